#include "control/restart_step.h"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>

#include "control/card_reader.h"
#include "control/correctiondirend.h"
#include "control/init.h"
#include "control/init_defaults.h"
#include "platform/console_io.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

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

}  // namespace quelt
