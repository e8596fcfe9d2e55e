#include "control/restart_tables.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "methods/sbew.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "run/restart_share.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"
#include "summary/resume.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

bool startsWithDigits(const std::string& line) {
  if (line.size() < 6) return false;
  for (int i = 0; i < 6; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[static_cast<std::size_t>(i)]))) return false;
  }
  return true;
}

// The first lines of a file that a cut keeps, and their bytes.
struct KeptPart {
  long long lines = 0;
  std::uintmax_t bytes = 0;
};

// What the cut by the earthquake's number `key` keeps of `file` (nothing of a file that cannot be
// read): a RESUME\ table all but its last lines while they begin with the key, and nothing when no
// row (a line that begins with six digits) is left; a listing its lines before the first that
// begins with the key. Without a key (no earthquake is processed again) every line.
KeptPart keptPart(const fs::path& file, bool listing, const std::string& key) {
  std::ifstream in(file, std::ios::binary);
  KeptPart all;        // the lines read so far
  KeptPart beforeRun;  // a table's lines before the last lines that begin with the key
  long long firstRow = -1;
  for (std::string line; std::getline(in, line);) {
    const KeptPart next{all.lines + 1, all.bytes + line.size() + (in.eof() ? 0 : 1)};
    if (line.ends_with('\r')) line.pop_back();
    const bool keyed = !key.empty() && line.starts_with(key);
    if (listing && keyed) return all;
    if (!keyed) beforeRun = next;
    if (firstRow < 0 && startsWithDigits(line)) firstRow = all.lines;
    all = next;
  }
  if (listing || key.empty()) return all;
  return firstRow >= 0 && firstRow < beforeRun.lines ? beforeRun : KeptPart();
}

// Keeps the part of the file that the cut keeps.
void keepPart(RunContext& ctx, const fs::path& file, const KeptPart& kept) {
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || kept.bytes >= size) return;
  fs::resize_file(file, kept.bytes, ec);
  if (ec) stopOnFile(ctx, file.string(), ec.value());
}

// The key of the cuts: the number of the earthquake processed again (I6.6); none when no earthquake
// is.
std::string cutKey(const RunParameters& run) {
  const InterruptedShare interrupted = interruptedShare(run.restartCounters);
  return interrupted.resumed ? writeText(Format("(I6.6)"), interrupted.eventNumber) : std::string();
}

std::string outputPath(const RunContext& ctx) {
  return std::string(ctx.params.outputPath.head(ctx.params.outputPathLength));
}

std::string resumeFolderText(const RunContext& ctx) {
  const FolderText& folder = ctx.folders.resumeFolder;
  return std::string(folder.text.head(folder.length));
}

}  // namespace

std::vector<EventTable> eventTables(const RunContext& ctx) {
  const std::string output = outputPath(ctx);
  std::vector<EventTable> tables;
  if (ctx.folders.resumeFolder.length > 0) {
    const auto summary = std::make_unique<SummaryState>();
    for (const SummaryTable* table : summary->tables()) {
      const std::string name = resumeFolderText(ctx) + std::string(table->fileName);
      tables.push_back({name, output + name, table->unit, false});
    }
  }
  if (ctx.params.bewMethod) {
    const std::string summaryName = std::string(kBewFolder) + kBewSummaryName;
    tables.push_back({summaryName, output + summaryName, kBewSummaryUnit, true});
    tables.push_back({kBewListingName, kBewListingName, kBewListingUnit, true});
  }
  return tables;
}

void prepareEventTables(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const bool afresh = !continuesProcessing(run);
  if (!afresh && !interruptedShare(run.restartCounters).resumed) return;
  const std::string key = cutKey(run);
  const fs::path& working = ctx.units.workingFolder();
  std::error_code ec;

  const fs::path resume = resolvePath(outputPath(ctx) + resumeFolderText(ctx), working);
  if (ctx.folders.resumeFolder.length > 0 && fs::is_directory(resume, ec)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(resume, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      if (afresh) {
        fs::remove(entry.path(), ec);
      } else {
        keepPart(ctx, entry.path(), keptPart(entry.path(), false, key));
      }
    }
  }
  for (const EventTable& table : eventTables(ctx)) {
    if (!table.listing) continue;
    const fs::path file = resolvePath(table.path, working);
    if (afresh) {
      fs::remove(file, ec);
    } else if (fs::is_regular_file(file, ec)) {
      keepPart(ctx, file, keptPart(file, true, key));
    }
  }
}

TableShortfall eventTableMismatch(const RunContext& ctx, const ProcessingPoint& point) {
  const fs::path& working = ctx.units.workingFolder();
  std::vector<EventTable> tables = eventTables(ctx);
  // Any other file under RESUME\: the cut takes it for a table, which held no line at the point.
  std::map<std::string, std::string> others;
  std::error_code ec;
  const fs::path resume = resolvePath(outputPath(ctx) + resumeFolderText(ctx), working);
  if (ctx.folders.resumeFolder.length > 0 && fs::is_directory(resume, ec)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(resume, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      const std::string name = resumeFolderText(ctx) + entry.path().filename().string();
      others.emplace(name, outputPath(ctx) + name);
    }
  }
  for (const EventTable& table : tables) others.erase(table.name);
  for (const auto& [name, path] : others) tables.push_back({name, path, 0, false});

  const std::string key = cutKey(ctx.params);
  for (const EventTable& table : tables) {
    const fs::path file = resolvePath(table.path, working);
    const long long kept = fs::is_regular_file(file, ec) ? keptPart(file, table.listing, key).lines : 0;
    TableShortfall mismatch = keptLinesMismatch(table.path, kept, point.tableLines(table.name), point);
    if (!mismatch.why.empty()) return mismatch;
  }
  return {};
}

}  // namespace quelt
