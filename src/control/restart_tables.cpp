#include "control/restart_tables.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "control/lost_line_end.h"
#include "methods/sbew.h"
#include "platform/block_line_reader.h"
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

bool startsWithDigits(std::string_view line) {
  if (line.size() < 6) return false;
  for (int i = 0; i < 6; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[static_cast<std::size_t>(i)]))) return false;
  }
  return true;
}

// The first lines of a file that a cut keeps, their bytes, and whether the last of them ended with
// its line end (as the cut leaves it; so does no line).
struct KeptPart {
  long long lines = 0;
  std::uintmax_t bytes = 0;
  bool ended = true;
};

// What the cut by the earthquake's number `key` keeps of `file` (nothing of a file that cannot be
// read): a RESUME\ table all but its last lines while they begin with the key, and nothing when no
// row (a line that begins with six digits) is left; a listing its lines before the first that
// begins with the key. Without a key (no earthquake is processed again) every line.
KeptPart keptPart(const fs::path& file, bool listing, const std::string& key) {
  BlockLineReader in(file);
  KeptPart all;        // the lines read so far
  KeptPart beforeRun;  // a table's lines before the last lines that begin with the key
  long long firstRow = -1;
  const auto part = [&in](const KeptPart& kept) {
    return KeptPart{kept.lines, kept.bytes, in.endedLine(kept.lines)};
  };
  for (std::string_view read; in.next(read);) {
    const KeptPart next{in.lines(), in.bytes()};
    const std::string_view line = withoutCarriageReturn(read);
    const bool keyed = !key.empty() && line.starts_with(key);
    if (listing && keyed) return part(all);
    if (!keyed) beforeRun = next;
    if (firstRow < 0 && startsWithDigits(line)) firstRow = all.lines;
    all = next;
  }
  if (listing || key.empty()) return part(all);
  return firstRow >= 0 && firstRow < beforeRun.lines ? part(beforeRun) : KeptPart();
}

// Keeps the part of the file that the cut keeps, never through a link: the file is opened without
// following one, and cut only when it is a regular file.
void keepPart(RunContext& ctx, const fs::path& file, const KeptPart& kept) {
  struct stat entry {};
  if (::lstat(file.c_str(), &entry) != 0 || !S_ISREG(entry.st_mode) ||
      kept.bytes >= static_cast<std::uintmax_t>(entry.st_size)) {
    return;
  }
  const int fd = ::open(file.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) stopOnFile(ctx, file.string(), errno);
  struct stat st {};
  int error = ::fstat(fd, &st) != 0 ? errno : 0;
  if (error == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, static_cast<off_t>(kept.bytes)) != 0)
    error = errno;
  ::close(fd);
  if (error != 0) stopOnFile(ctx, file.string(), error);
}

// What stands at the path of a table, without following a link.
fs::file_type entryType(const fs::path& file) {
  std::error_code ec;
  return fs::symlink_status(file, ec).type();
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
  // The tables by their names: any other file or link beside them is not the run's. A link at a
  // table's name is not the run's either: the checks at the start of the run refused it, before any
  // table was opened (those of a restart that continues the processing, in its checks).
  const std::vector<EventTable> tables = eventTables(ctx);
  for (const EventTable& table : tables) {
    const fs::path file = resolvePath(table.path, working);
    const fs::file_type type = entryType(file);
    if (afresh) {
      // The table of an earlier run goes.
      std::error_code ec;
      if (type == fs::file_type::regular) fs::remove(file, ec);
    } else if (type == fs::file_type::regular) {
      // (The checks of the restart refused a link at the name.)
      keepPart(ctx, file, keptPart(file, table.listing, key));
    }
  }
}

TableShortfall eventTableMismatch(const RunContext& ctx, const ProcessingPoint& point) {
  const fs::path& working = ctx.units.workingFolder();
  const std::string key = cutKey(ctx.params);
  for (const EventTable& table : eventTables(ctx)) {
    const fs::path file = resolvePath(table.path, working);
    const KeptPart kept =
        entryType(file) == fs::file_type::regular ? keptPart(file, table.listing, key) : KeptPart();
    TableShortfall mismatch = keptLinesMismatch(table.path, kept.lines, point.tableLines(table.name), point);
    if (mismatch.why.empty() && !kept.ended) mismatch = lineEndLost(table.path, kept.lines);
    if (!mismatch.why.empty()) return mismatch;
  }
  return {};
}

}  // namespace quelt
