#include "control/restart_step.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>

#include "control/card_reader.h"
#include "control/correctiondirend.h"
#include "control/init.h"
#include "control/init_defaults.h"
#include "control/run_context.h"
#include "control/run_messages.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

// Layouts of the file's lines.
constexpr std::string_view kCountersLayout = "(1X,20(1X,I11))";
constexpr std::string_view kFolderLineReadLayout = "(I5,A200)";
constexpr std::string_view kFolderLineWriteLayout = "(I5,A)";

void askTheQuestion(Console& console) {
  console.list(std::string(50, '*'));
  console.list(" RESTART (y/n): (default: n) ");
  console.list(std::string(50, '*'));
}

void reportUnusable(Console& console, const std::optional<std::string>& folder = std::nullopt) {
  console.list(std::string(50, '-'));
  console.list(" FILE - RESTART.DAT - UNUSABLE");
  if (folder) console.list(" FOLDER OUTSIDE THE BASE FOLDER: ", *folder);
  console.list("     RESTART NOT POSSIBLE ");
  console.list("         END PROGRAM ");
  console.list(std::string(50, '-'));
}

std::string fileText(const RestartFile& file) {
  // Line 3 is "H" alone, or the header line of 500 characters once event processing wrote it.
  const std::string_view header = file.header.view();
  const std::size_t last = header.find_last_not_of(' ');
  std::string text = formatRestartFolderLine(file.basePath.length, file.basePath.text.view());
  text += '\n';
  text += formatRestartFolderLine(file.outputFolder.length, file.outputFolder.text.view());
  text += '\n';
  text += last == std::string_view::npos || last == 0 ? std::string_view("H") : header;
  text += '\n';
  text += formatRestartCounters(file.counters);
  text += '\n';
  return text;
}

// A new file: ".\" folders, "H" and zero counters.
void writeNewFile(RunContext& ctx) {
  RestartFile fresh;
  fresh.basePath = {2, FixedText<200>(kCurrentFolder)};
  fresh.outputFolder = {2, FixedText<200>(kCurrentFolder)};
  fresh.header = "H";
  fresh.counters.fill(0);
  ctx.params.restartCounters.fill(0);
  ctx.restart = fresh;
  writeRestartFile(ctx, true);
}

// Reads the four lines (or three, without the header line). Empty when the file is unusable.
std::optional<RestartFile> readFile(RunContext& ctx) {
  const int unit = ctx.params.restartUnit;
  RestartFile file;
  std::string line;
  if (!ctx.units.readLine(unit, line)) return std::nullopt;
  std::optional<RestartFolderLine> base = parseRestartFolderLine(line);
  if (!ctx.units.readLine(unit, line)) return std::nullopt;
  std::optional<RestartFolderLine> output = parseRestartFolderLine(line);
  if (!base || !output) return std::nullopt;
  if (!ctx.units.readLine(unit, line)) return std::nullopt;
  if (!line.empty() && line[0] == 'H') {
    file.header = line;
    if (!ctx.units.readLine(unit, line)) return std::nullopt;
  } else {
    file.header = "H";  // no header line: this line is the counters line
  }
  std::optional<RestartCounters> counters = parseRestartCounters(line);
  if (!counters) return std::nullopt;
  file.basePath = *base;
  file.outputFolder = *output;
  file.counters = *counters;
  return file;
}

// The value of the last PATHCD card of the card file, as the card reader keeps it (ending in '\');
// empty without the card.
std::string cardBasePath(RunContext& ctx) {
  constexpr int kCardScanUnit = 1037;
  std::string value;
  if (ctx.units.open(kCardScanUnit, kCardFileName, OpenStatus::Old) != 0) return value;
  std::string line;
  while (ctx.units.readLine(kCardScanUnit, line)) {
    std::string keyword = line.substr(0, 7);
    for (char& c : keyword) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keyword != "PATHCD " || line.size() <= static_cast<std::size_t>(kKeywordColumns)) continue;
    FixedText<200> text(std::string_view(line).substr(static_cast<std::size_t>(kKeywordColumns)));
    int length = 0;
    CORRECTIONDIREND(200, text, ' ', length);
    value = std::string(text.head(length));
  }
  ctx.units.close(kCardScanUnit);
  return value;
}

// A path relative to its base that stays inside it: not absolute and never above its start.
bool staysInside(const std::filesystem::path& path) {
  if (path.is_absolute() || path.has_root_name()) return false;
  int depth = 0;
  for (const std::filesystem::path& part : path) {
    if (part == "..") {
      if (--depth < 0) return false;
    } else if (part != "." && !part.empty()) {
      ++depth;
    }
  }
  return true;
}

}  // namespace

std::string formatRestartCounters(const RestartCounters& counters) {
  return writeText(Format(kCountersLayout), std::span<const int>(counters));
}

std::optional<RestartCounters> parseRestartCounters(std::string_view line) {
  RestartCounters counters{};
  if (readRecord(Format(kCountersLayout), line, std::span<int>(counters)) == ReadStatus::error)
    return std::nullopt;
  // Only the program's own layout: the values written back must give the line again.
  const std::size_t end = line.find_last_not_of(' ');
  if (formatRestartCounters(counters) != line.substr(0, end == std::string_view::npos ? 0 : end + 1))
    return std::nullopt;
  return counters;
}

std::string formatRestartFolderLine(int length, std::string_view text) {
  const std::size_t kept =
      length <= 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(length), text.size());
  return writeText(Format(kFolderLineWriteLayout), length, text.substr(0, kept));
}

std::optional<RestartFolderLine> parseRestartFolderLine(std::string_view line) {
  int length = 0;
  std::string text(200, ' ');
  if (readRecord(Format(kFolderLineReadLayout), line, length, text) == ReadStatus::error) return std::nullopt;
  if (length < 0 || length > 200) return std::nullopt;
  RestartFolderLine folder;
  folder.length = length;
  folder.text = text;
  return folder;
}

std::optional<std::string> restartFolderOutside(std::string_view basePath, std::string_view outputFolder,
                                                std::string_view cardBasePath) {
  const std::filesystem::path base = hostPath(basePath).lexically_normal();
  const bool cardBase = !cardBasePath.empty() && base == hostPath(cardBasePath).lexically_normal();
  if (!cardBase && !staysInside(base)) return std::string(basePath);
  if (!staysInside(hostPath(outputFolder))) return std::string(outputFolder);
  return std::nullopt;
}

RestartOutcome restartStep(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const int unit = run.restartUnit;
  if (ctx.units.open(unit, kRestartFileName, OpenStatus::Old) != 0) {
    writeNewFile(ctx);
    return RestartOutcome::newRun;
  }

  askTheQuestion(ctx.console);
  const std::string answer = ctx.console.ask("n");
  if (answer.empty() || (answer[0] != 'y' && answer[0] != 'Y')) {
    ctx.units.close(unit);
    writeNewFile(ctx);
    return RestartOutcome::newRun;
  }

  std::optional<RestartFile> file = readFile(ctx);
  ctx.units.close(unit);
  if (!file) {
    reportUnusable(ctx.console);
    return RestartOutcome::unusable;
  }
  const std::optional<std::string> outside =
      restartFolderOutside(file->basePath.text.head(file->basePath.length),
                           file->outputFolder.text.head(file->outputFolder.length), cardBasePath(ctx));
  if (outside) {
    reportUnusable(ctx.console, outside);
    return RestartOutcome::unusable;
  }
  run.restartMode = true;
  ctx.openMode.status = OpenStatus::Unknown;
  ctx.openMode.access = OpenAccess::Append;
  run.basePathLength = file->basePath.length;
  run.basePath = file->basePath.text.view();
  ctx.folders.outputFolder.length = file->outputFolder.length;
  ctx.folders.outputFolder.text = file->outputFolder.text.view();
  run.restartCounters = file->counters;
  ctx.restart = *file;
  writeRestartFile(ctx, true);

  ctx.console.list(std::string(50, '-'));
  ctx.console.list(" RESTART ->", run.restartMode);
  ctx.console.list(std::string(50, '-'));
  return RestartOutcome::restart;
}

void writeRestartFile(RunContext& ctx, bool durable) {
  if (durable) {
    ctx.units.syncAll();
    ctx.lastRestartSync = std::chrono::steady_clock::now();
  } else {
    ctx.units.flushAll();
  }
  ctx.units.replaceFile(kRestartFileName, fileText(ctx.restart), durable);
}

void rewriteRestartFile(RunContext& ctx, std::string_view headerLine) {
  RestartFile file;
  file.basePath.length = ctx.params.basePathLength;
  file.basePath.text = ctx.params.basePath.view();
  file.outputFolder = {ctx.folders.outputFolder.length, ctx.folders.outputFolder.text};
  file.header = headerLine;
  file.counters = ctx.params.restartCounters;
  ctx.restart = file;
  writeRestartFile(ctx, true);
}

void writeRestartCounters(RunContext& ctx, bool withHeader) {
  if (withHeader) ctx.restart.header = ctx.params.restartHeader.view();
  ctx.restart.counters = ctx.params.restartCounters;
  writeRestartFile(ctx, false);
}

void syncRestartFile(RunContext& ctx) {
  const auto now = std::chrono::steady_clock::now();
  if (std::chrono::duration<double>(now - ctx.lastRestartSync).count() < kRestartSyncSeconds) return;
  // The counters of the last data set stand in the file already: it only goes to the disk, with
  // the files it counts. (Writing it again would make what the run writes depend on the clock.)
  ctx.units.syncAll();
  ctx.units.syncFile(kRestartFileName);
  ctx.lastRestartSync = now;
}

void restartNdataStep(RunContext& ctx) {
  ctx.params.restartCounters = ctx.restart.counters;
  ctx.params.restartCounters[RestartFile::N_DATA] = -1;
  ctx.restart.counters = ctx.params.restartCounters;
  writeRestartFile(ctx, true);
}

bool continuesProcessing(const RunParameters& run) {
  return run.restartMode && run.restartCounters[RestartFile::N_EVENT] > 0;
}

void writeRestartNotice(RunContext& ctx, int unit) {
  ctx.units.writeLine(unit, "");
  ctx.units.writeLine(unit, std::string(33, '+'));
  ctx.units.writeLine(unit, " PROBLEMS IN PREVIOUS PROCESSING ");
  ctx.units.writeLine(unit, "     RESTART QUELT PROGRAM");
  ctx.units.writeLine(unit, std::string(33, '+'));
  ctx.units.writeLine(unit, "");
}

void deleteRestartFile(RunContext& ctx) { ctx.units.removeFile(kRestartFileName); }

void endRestartFileWrites(RunContext& ctx) { ctx.units.removeFile(kRestartFileName, true); }

}  // namespace quelt
