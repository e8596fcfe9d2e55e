#include "control/restart_step.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "control/init_defaults.h"
#include "control/restart_check.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
#include "platform/path_entry.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

void askTheQuestion(Console& console) {
  console.list(
      "An interrupted run left RESTART.DAT: y resumes it; n starts a new run, which overwrites the "
      "output of the interrupted one");
  console.list(std::string(50, '*'));
  console.list(" RESTART (y/n): (default: n) ");
  console.list(std::string(50, '*'));
}

// The report of a restart that cannot be made: the heading names the file at fault, then the lines
// that say why and the line that says what to do; the run ends with its exit status.
[[noreturn]] void refuse(Console& console, const RestartRefusal& refused) {
  console.list(std::string(50, '-'));
  console.list(" FILE - " + refused.file + " - UNUSABLE");
  for (const std::string& line : refused.why) console.list(tabsNamed(line));
  console.list(tabsNamed(refused.advice));
  console.list("     RESTART NOT POSSIBLE ");
  console.list("         END PROGRAM ");
  console.list(std::string(50, '-'));
  throw ProgramStop(refused.exitStatus, "restart refused");
}

[[noreturn]] void refuseRestartFile(Console& console, std::vector<std::string> why, std::string advice) {
  refuse(console, RestartRefusal{kRestartFileName, std::move(why), std::move(advice)});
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

// A folder line whose length is that of the text after it (trailing blanks aside).
bool lengthFitsText(const RestartFolderLine& folder, std::string_view line) {
  const std::string_view text = line.size() > 5 ? line.substr(5) : std::string_view();
  const std::size_t last = text.find_last_not_of(' ');
  return folder.length == (last == std::string_view::npos ? 0 : static_cast<int>(last + 1));
}

// A line of the file shown in a reason: at most its first 60 characters, between double quotes.
std::string shownLine(std::string_view line) {
  return "\"" + std::string(line.substr(0, 60)) + (line.size() > 60 ? "...\"" : "\"");
}

// Reads the four lines (or three, without the header line). Empty when the file is unusable, with
// the lines that say why in `why`.
std::optional<RestartFile> readFile(RunContext& ctx, std::vector<std::string>& why) {
  const int unit = ctx.params.restartUnit;
  RestartFile file;
  std::string line;
  int lineNumber = 0;
  auto next = [&](std::string_view what) {
    ++lineNumber;
    if (ctx.units.readLine(unit, line)) return true;
    why.push_back("RESTART.DAT ends after line " + std::to_string(lineNumber - 1) + ", before its " +
                  std::string(what));
    return false;
  };
  std::optional<RestartFolderLine> folders[2];
  for (int k = 0; k < 2; ++k) {
    if (!next(k == 0 ? "base path line" : "output folder line")) return std::nullopt;
    folders[k] = parseRestartFolderLine(line);
    if (!folders[k]) {
      why.push_back(
          "Line " + std::to_string(k + 1) +
          " of RESTART.DAT is no folder line: columns 1-5 hold no length from 0 to 200: " + shownLine(line));
      return std::nullopt;
    }
    if (!lengthFitsText(*folders[k], line)) {
      why.push_back("Line " + std::to_string(k + 1) + " of RESTART.DAT gives the length " +
                    std::to_string(folders[k]->length) + " to the folder text: " + line.substr(5));
      return std::nullopt;
    }
  }
  if (!next("counters line")) return std::nullopt;
  if (!line.empty() && line[0] == 'H') {
    file.header = line;
    if (!next("counters line")) return std::nullopt;
  } else {
    file.header = "H";  // no header line: this line is the counters line
  }
  std::optional<RestartCounters> counters = parseRestartCounters(line);
  if (!counters) {
    why.push_back("Line " + std::to_string(lineNumber) +
                  " of RESTART.DAT is not its counters line: " + restartCountersFault(line));
    return std::nullopt;
  }
  file.basePath = *folders[0];
  file.outputFolder = *folders[1];
  file.counters = *counters;
  return file;
}

// What stands at the name "RESTART.DAT" when it is no file the restart step may open: a link (its
// target is never opened), a folder or anything else that is not a regular file. Empty for a
// regular file or when nothing can be told (the open then tells).
std::optional<std::string> notARegularFile(const RunContext& ctx) {
  const PathEntry entry = whatStandsAt(resolvePath(kRestartFileName, ctx.units.workingFolder()));
  switch (entry.kind) {
    case EntryKind::regular:
    case EntryKind::missing:
      return std::nullopt;
    case EntryKind::link:
      return "RESTART.DAT: " + standsInItsPlace(entry, false) +
             ": neither the link nor the file it names is used";
    default:
      return "RESTART.DAT: " + standsInItsPlace(entry);
  }
}

}  // namespace

RestartOutcome restartStep(RunContext& ctx, RestartChecks checks) {
  RunParameters& run = ctx.params;
  const int unit = run.restartUnit;
  // A link or a folder in the place of the file is refused whatever the answer would be: a new run
  // would have to replace it, a restart to read through it.
  if (const std::optional<std::string> what = notARegularFile(ctx)) {
    refuseRestartFile(ctx.console, {*what},
                      "Move it out of the way: the next start then begins a new run, which overwrites the "
                      "output of the interrupted one");
  }
  const int openError =
      ctx.units.open(unit, kRestartFileName, OpenStatus::Old, OpenAccess::Sequential, Links::Refuse);
  if (openError == ENOENT) {
    writeNewFile(ctx);
    ctx.restartFileMade = true;
    return RestartOutcome::newRun;
  }

  askTheQuestion(ctx.console);
  const std::string answer = ctx.console.ask("n");
  if (answer.empty() || (answer[0] != 'y' && answer[0] != 'Y')) {
    ctx.units.close(unit);
    writeNewFile(ctx);
    return RestartOutcome::newRun;
  }
  if (openError != 0) {
    refuseRestartFile(
        ctx.console, {"RESTART.DAT cannot be read: " + std::generic_category().message(openError)},
        "Make RESTART.DAT readable, or answer n: a new run starts and overwrites the output of the "
        "interrupted one");
  }

  std::vector<std::string> why;
  std::optional<RestartFile> file = readFile(ctx, why);
  ctx.units.close(unit);
  if (!file) refuseRestartFile(ctx.console, why, putBackAdvice("RESTART.DAT as the interrupted run left it"));
  if (checks == RestartChecks::made) {
    RestartVerdict verdict = checkRestart(ctx, *file);
    if (verdict.refusal) refuse(ctx.console, *verdict.refusal);
    if (verdict.state) ctx.restartState = std::move(*verdict.state);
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

}  // namespace quelt
