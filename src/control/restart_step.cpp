#include "control/restart_step.h"

#include <string>

#include "control/init_defaults.h"
#include "control/run_context.h"
#include "control/run_messages.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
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

void reportUnusable(Console& console) {
  console.list(std::string(50, '-'));
  console.list(" FILE - RESTART.DAT - UNUSABLE");
  console.list("     RESTART NOT POSSIBLE ");
  console.list("         END PROGRAM ");
  console.list(std::string(50, '-'));
}

void writeLines(RunContext& ctx, const RestartFile& file) {
  const int unit = ctx.params.restartUnit;
  ctx.units.rewind(unit);
  ctx.units.writeLine(unit, formatRestartFolderLine(file.basePath.length, file.basePath.text.view()));
  ctx.units.writeLine(unit, formatRestartFolderLine(file.outputFolder.length, file.outputFolder.text.view()));
  // Line 3 is "H" alone, or the header line of 500 characters once event processing wrote it.
  std::string_view header = file.header.view();
  const std::size_t last = header.find_last_not_of(' ');
  ctx.units.writeLine(unit, last == std::string_view::npos || last == 0 ? std::string_view("H") : header);
  ctx.units.writeLine(unit, formatRestartCounters(file.counters));
}

// A new file: ".\" folders, "H" and zero counters.
void writeNewFile(RunContext& ctx) {
  RestartFile fresh;
  fresh.basePath = {2, FixedText<200>(kCurrentFolder)};
  fresh.outputFolder = {2, FixedText<200>(kCurrentFolder)};
  fresh.header = "H";
  fresh.counters.fill(0);
  ctx.params.restartCounters.fill(0);
  writeLines(ctx, fresh);
  ctx.restart = fresh;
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

}  // namespace

std::string formatRestartCounters(const RestartCounters& counters) {
  return writeText(Format(kCountersLayout), std::span<const int>(counters));
}

std::optional<RestartCounters> parseRestartCounters(std::string_view line) {
  RestartCounters counters{};
  if (readRecord(Format(kCountersLayout), line, std::span<int>(counters)) == ReadStatus::error)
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

RestartOutcome restartStep(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const int unit = run.restartUnit;
  if (ctx.units.open(unit, kRestartFileName, OpenStatus::Old) != 0) {
    if (ctx.units.open(unit, kRestartFileName, OpenStatus::Unknown) != 0) stopOnFile(ctx, kRestartFileName);
    ctx.units.setSyncEveryWrite(unit, true);
    writeNewFile(ctx);
    return RestartOutcome::newRun;
  }
  ctx.units.setSyncEveryWrite(unit, true);

  askTheQuestion(ctx.console);
  const std::string answer = ctx.console.ask("n");
  if (answer.empty() || (answer[0] != 'y' && answer[0] != 'Y')) {
    writeNewFile(ctx);
    return RestartOutcome::newRun;
  }

  std::optional<RestartFile> file = readFile(ctx);
  if (!file) {
    ctx.units.close(unit);
    reportUnusable(ctx.console);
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
  writeLines(ctx, *file);

  ctx.console.list(std::string(50, '-'));
  ctx.console.list(" RESTART ->", run.restartMode);
  ctx.console.list(std::string(50, '-'));
  return RestartOutcome::restart;
}

void rewriteRestartFile(RunContext& ctx, std::string_view headerLine) {
  RestartFile file;
  file.basePath.length = ctx.params.basePathLength;
  file.basePath.text = ctx.params.basePath.view();
  file.outputFolder = {ctx.folders.outputFolder.length, ctx.folders.outputFolder.text};
  file.header = headerLine;
  file.counters = ctx.params.restartCounters;
  writeLines(ctx, file);
  ctx.restart = file;
}

void restartNdataStep(RunContext& ctx) {
  RunParameters& run = ctx.params;
  const int unit = run.restartUnit;
  ctx.units.rewind(unit);
  std::string line;
  bool read = true;
  for (int skipped = 0; skipped < 3 && read; ++skipped) read = ctx.units.readLine(unit, line);
  std::optional<RestartCounters> counters;
  if (read && ctx.units.readLine(unit, line)) counters = parseRestartCounters(line);
  if (!counters) {
    run.restartCounters[RestartFile::N_DATA] = -1;
    rewriteRestartFile(ctx, ctx.restart.header.view());
    return;
  }
  run.restartCounters = *counters;
  run.restartCounters[RestartFile::N_DATA] = -1;
  ctx.units.backspace(unit);
  ctx.units.writeLine(unit, formatRestartCounters(run.restartCounters));
  ctx.restart.counters = run.restartCounters;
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

void deleteRestartFile(RunContext& ctx) { ctx.units.close(ctx.params.restartUnit, CloseStatus::Delete); }

}  // namespace quelt
