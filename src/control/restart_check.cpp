#include "control/restart_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "calibration/calibration_store_file.h"
#include "control/cumulative_files.h"
#include "control/init.h"
#include "control/init_defaults.h"
#include "control/output_tree.h"
#include "control/start_up.h"
#include "methods/sbew.h"
#include "platform/console.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/process_setup.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

using Lines = std::vector<std::string>;

// A refusal for a fault of `file` (a program path, shown as the file system sees it).
std::optional<RestartRefusal> refusal(std::string_view file, Lines why,
                                      int exitStatus = kExitRestartUnusable) {
  return RestartRefusal{shownPath(file), std::move(why), exitStatus};
}

std::optional<RestartRefusal> restartFileFault(Lines why) {
  return refusal(kRestartFileName, std::move(why));
}

// A folder text as the file system sees it, for comparison: normalised, without a final separator;
// an empty text is the working folder (as INIT makes a restored folder of length 0).
std::string folderKey(std::string_view text) {
  std::string key = hostPath(text).lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key.empty() ? std::string(".") : key;
}

std::string restoredText(const RestartFolderLine& line) { return std::string(line.text.head(line.length)); }

// The folders of the restart file against those of the cards. The working folder of a file that
// the restart step wrote (a run stopped before its cards placed the output folder, no data set
// begun) is taken too: the resumed run starts afresh there, and the cards move it to their folder.
std::optional<RestartRefusal> folderRefusal(const RunContext& cards, const RestartFile& file) {
  const std::string base = restoredText(file.basePath);
  const std::string output = restoredText(file.outputFolder);
  const std::string cardBase(cards.params.basePath.head(cards.params.basePathLength));
  const std::string cardOutput(cards.folders.outputFolder.text.head(cards.folders.outputFolder.length));
  const bool beforePlacement =
      folderKey(base) == "." && folderKey(output) == "." && file.counters[RestartFile::N_EVENT] <= 0;
  if (!beforePlacement &&
      (folderKey(base) != folderKey(cardBase) || folderKey(output) != folderKey(cardOutput))) {
    return restartFileFault({"Folder of RESTART.DAT not given by the cards: " + shownPath(base + output),
                             "The cards give the folder: " + shownPath(cardBase + cardOutput)});
  }
  if (!folderExists(base + output, cards.units.workingFolder())) {
    return restartFileFault({"Output folder of RESTART.DAT does not exist: " + shownPath(base + output)});
  }
  return std::nullopt;
}

// The counters against the input file: earthquake N_EVENT, read as the method-0 pass reads the
// earthquakes, has N_DATA data points and ends at line LN_REST (N_DATA -1: whatever it holds).
std::optional<RestartRefusal> inputFileRefusal(RunContext& cards) {
  const RunParameters& run = cards.params;
  const RestartCounters& counters = run.restartCounters;
  const std::string path = inputPath(run);
  const std::string shown = "\"" + shownPath(path) + "\"";
  std::optional<Format> format;
  try {
    format.emplace(run.eventFormat.view());
  } catch (const FormatError&) {
    return refusal(
        kCardFileName,
        {"The FORMATE format cannot be used to check the counters against the input file " + shown});
  }
  const int error = cards.units.open(kInputFileUnit, path, OpenStatus::Old);
  if (error != 0) return refusal(path, {unableToOpenMessage(path, error)});

  EarthquakeScan scan(cards.units, kInputFileUnit, run, *format);
  auto header = std::make_unique<EventHeader>();
  const int wanted = counters[RestartFile::N_EVENT];
  for (int id = 1; id <= wanted; ++id) {
    if (!scan.nextHeader(*header) || (id < wanted && !scan.readPastDataPoints(header->dataCount))) {
      return restartFileFault({"Earthquake " + std::to_string(wanted) +
                               " (N_EVENT) is not in the input file " + shown + ": it holds " +
                               std::to_string(id - 1)});
    }
  }
  const int headerLine = scan.linesRead();
  const int dataCount = header->dataCount;
  const bool whole = scan.readPastDataPoints(dataCount);
  const int lastLine = scan.linesRead();
  const int lastRead = counters[RestartFile::LN_REST];
  const int data = counters[RestartFile::N_DATA];
  if (whole && lastRead == lastLine && (data == -1 || data == dataCount)) return std::nullopt;
  return restartFileFault(
      {"Earthquake " + std::to_string(wanted) + " of the input file " + shown + ": header at line " +
           std::to_string(headerLine) + ", " + std::to_string(dataCount) + " data points" +
           (whole ? ", last line " : ", the file ends at line ") + std::to_string(lastLine),
       "The counters of RESTART.DAT: N_EVENT " + std::to_string(wanted) + ", LN_REST " +
           std::to_string(lastRead) + ", N_DATA " + std::to_string(data)});
}

// The work files that the restart cuts back or writes over, none of them through a link: the
// temporary result files, the calibration stores beside them, the narrative of the bootstrap
// samples and, when the restart continues its tables (a restart that starts them afresh removes
// it), the grid-search node listing in the working folder.
std::optional<RestartRefusal> workFileLinkRefusal(const RunContext& cards) {
  const RunParameters& run = cards.params;
  const FolderText& tempFolder = cards.folders.tempFolder;
  const std::string temp =
      std::string(run.outputPath.head(run.outputPathLength)) +
      std::string(tempFolder.text.head(std::clamp(tempFolder.length, 0, kFolderTextLength)));
  std::vector<std::string> files = {temp + "OUT_TEMP.DAT", outputFolderPath(cards, "outfull_bootstrap.dat")};
  if (run.secondaryBootstrap) files.push_back(temp + "OUT_TEMP_BOOTSTRAP.DAT");
  if (run.computeMagCoefficients || run.computeAttCoefficients) files.push_back(temp + kCalibrationStoreName);
  if (run.bewMethod && continuesProcessing(run)) files.emplace_back(kBewListingName);
  for (const std::string& file : files) {
    std::error_code ec;
    if (std::filesystem::is_symlink(
            std::filesystem::symlink_status(resolvePath(file, cards.units.workingFolder()), ec))) {
      return refusal(file, {"Work file \"" + shownPath(file) +
                            "\" is a symbolic link: the restart would write through it"});
    }
  }
  return std::nullopt;
}

// Counters that no run writes: a negative one but N_DATA, which is -1 once the calibration stage was
// over (a cut by a negative count would remove the lines of earlier earthquakes).
std::optional<RestartRefusal> negativeCounterRefusal(const RestartCounters& counters) {
  for (std::size_t k = 0; k < counters.size(); ++k) {
    const int lowest = k == RestartFile::N_DATA ? -1 : 0;
    if (counters[k] < lowest) {
      return restartFileFault({"Counter " + std::string(kRestartCounterNames[k]) + " of RESTART.DAT is " +
                               std::to_string(counters[k]) + ": no run counts below " +
                               std::to_string(lowest)});
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RestartRefusal> restartRefusal(RunContext& ctx, const RestartFile& file) {
  // The start-up of the run, into a run context of its own whose console and narrative file are
  // sinks.
  std::istringstream noInput;
  std::ostringstream noOutput;
  Console quiet(noInput, noOutput);
  auto cards = std::make_unique<RunContext>(quiet, ctx.units.workingFolder());
  RunContext& c = *cards;
  c.adminSettingFile = ctx.adminSettingFile;
  setMainProgramDefaults(c.params, c.folders);
  c.units.openDiscard(c.params.unitWords.outfull);
  try {
    if (!startUp(c, StartUpMode::check)) {
      const int error = c.units.open(kCardFileOrSettingBatUnit, kCardFileName, OpenStatus::Old);
      return refusal(kCardFileName, {unableToOpenMessage(kCardFileName, error)}, kExitErrors);
    }
  } catch (const ProgramStop&) {
    return refusal(kCardFileName, {"The cards of inpparm.dat end the run before they are all read"});
  }

  if (auto folders = folderRefusal(c, file)) return folders;
  if (auto negative = negativeCounterRefusal(file.counters)) return negative;
  c.params.restartMode = true;
  c.params.restartCounters = file.counters;
  const bool continues = continuesProcessing(c.params);
  if (continues) {
    if (c.params.Ierrmod != 0) {
      return refusal(kCardFileName,
                     {"The cards of inpparm.dat hold errors (a new run, answer n, shows them): "
                      "the resumed run would end on them after cutting its tables back"});
    }
  }
  if (auto links = workFileLinkRefusal(c)) return links;
  if (!continues) return std::nullopt;
  if (auto input = inputFileRefusal(c)) return input;
  if (const TableShortfall shortfall = restartTableShortfall(c); !shortfall.why.empty()) {
    return refusal(shortfall.file, {shortfall.why});
  }
  return std::nullopt;
}

}  // namespace quelt
