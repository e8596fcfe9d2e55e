#include "control/restart_tables.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "methods/sbew.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "run/restart_share.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

// The byte offset at which each line of the file starts, and the file's size at the end.
struct FileLines {
  std::vector<std::string> lines;
  std::vector<std::uintmax_t> starts;
};

FileLines readLines(const fs::path& file) {
  FileLines f;
  std::ifstream in(file, std::ios::binary);
  std::uintmax_t offset = 0;
  for (std::string line; std::getline(in, line);) {
    f.starts.push_back(offset);
    offset += line.size() + 1;
    if (line.ends_with('\r')) line.pop_back();
    f.lines.push_back(std::move(line));
  }
  f.starts.push_back(offset);
  return f;
}

bool startsWithDigits(const std::string& line) {
  if (line.size() < 6) return false;
  for (int i = 0; i < 6; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(line[static_cast<std::size_t>(i)]))) return false;
  }
  return true;
}

// Keeps the first `kept` lines of the file.
void keepLines(RunContext& ctx, const fs::path& file, const FileLines& f, std::size_t kept) {
  if (kept >= f.lines.size()) return;
  std::error_code ec;
  fs::resize_file(file, f.starts[kept], ec);
  if (ec) stopOnFile(ctx, file.string(), ec.value());
}

void cutResumeTable(RunContext& ctx, const fs::path& file, const std::string& key) {
  const FileLines f = readLines(file);
  std::size_t kept = f.lines.size();
  while (kept > 0 && f.lines[kept - 1].starts_with(key)) --kept;
  bool anyRow = false;
  for (std::size_t i = 0; i < kept && !anyRow; ++i) anyRow = startsWithDigits(f.lines[i]);
  keepLines(ctx, file, f, anyRow ? kept : 0);
}

void cutListing(RunContext& ctx, const fs::path& file, const std::string& key) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  const FileLines f = readLines(file);
  std::size_t kept = 0;
  while (kept < f.lines.size() && !f.lines[kept].starts_with(key)) ++kept;
  keepLines(ctx, file, f, kept);
}

}  // namespace

void prepareEventTables(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const bool afresh = !continuesProcessing(run);
  const InterruptedShare interrupted = interruptedShare(run.restartCounters);
  if (!afresh && !interrupted.resumed) return;
  const std::string key = writeText(Format("(I6.6)"), interrupted.eventNumber);
  const fs::path& working = ctx.units.workingFolder();
  const std::string output(run.outputPath.head(run.outputPathLength));
  std::error_code ec;

  const FolderText& resumeFolder = ctx.folders.resumeFolder;
  const fs::path resume =
      resolvePath(output + std::string(resumeFolder.text.head(resumeFolder.length)), working);
  if (resumeFolder.length > 0 && fs::is_directory(resume, ec)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(resume, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      if (afresh) {
        fs::remove(entry.path(), ec);
      } else {
        cutResumeTable(ctx, entry.path(), key);
      }
    }
  }
  if (run.bewMethod) {
    for (const fs::path& file : {resolvePath(output + kBewFolder + kBewSummaryName, working),
                                 resolvePath(kBewListingName, working)}) {
      if (afresh) {
        fs::remove(file, ec);
      } else {
        cutListing(ctx, file, key);
      }
    }
  }
}

}  // namespace quelt
