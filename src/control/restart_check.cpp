#include "control/restart_check.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "calibration/calibration_store_file.h"
#include "control/cumulative_files.h"
#include "control/init.h"
#include "control/output_tree.h"
#include "control/start_up.h"
#include "methods/sbew.h"
#include "platform/admin_gate.h"
#include "platform/console.h"
#include "platform/fortran_format.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_scan.h"
#include "processing/process_setup.h"
#include "run/restart_state.h"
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
    const bool read = scan.nextHeader(*header);
    if (!read && !scan.fault().empty()) {
      return refusal(
          path, {"Earthquake " + std::to_string(wanted) + " (N_EVENT) is not reached in the input file " +
                 shown + ": the header of earthquake " + std::to_string(id) + " at line " +
                 std::to_string(scan.linesRead()) + " is refused: " + scan.fault()});
    }
    if (!read || (id < wanted && !scan.readPastDataPoints(header->dataCount))) {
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

// "RESTART_STATE.DAT" of the interrupted run, read without following a link, and only a regular
// file (a FIFO would hold the run up, a device give endless bytes), whole and as the run wrote it.
std::optional<RestartRefusal> readRestartState(const RunContext& cards, RestartState& state) {
  const std::filesystem::path path = resolvePath(kRestartStateName, cards.units.workingFolder());
  std::error_code ec;
  const std::filesystem::file_status entry = std::filesystem::symlink_status(path, ec);
  const std::string keeps =
      "It keeps the cards of the interrupted run and what its files held when its earthquake began";
  const auto fault = [&keeps](std::string why) {
    return refusal(kRestartStateName, {std::move(why), keeps});
  };
  switch (entry.type()) {
    case std::filesystem::file_type::regular:
      break;
    case std::filesystem::file_type::symlink:
      return fault("RESTART_STATE.DAT is a symbolic link: it is not read");
    case std::filesystem::file_type::directory:
      return fault("RESTART_STATE.DAT is a folder");
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::none:
      return fault(unableToOpenMessage(kRestartStateName, ENOENT));
    default:
      return fault("RESTART_STATE.DAT is not a regular file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return fault(unableToOpenMessage(kRestartStateName, errno));
  std::ostringstream text;
  text << in.rdbuf();
  std::string why;
  std::optional<RestartState> read = parseRestartState(text.str(), why);
  if (!read) return fault("RESTART_STATE.DAT cannot be used: " + why);
  state = std::move(*read);
  return std::nullopt;
}

// The name of a card line in a message: its keyword columns.
std::string cardName(std::string_view line) {
  std::string_view keyword = line.substr(0, std::min<std::size_t>(line.size(), 10));
  const std::size_t end = keyword.find_last_not_of(' ');
  keyword = keyword.substr(0, end == std::string_view::npos ? 0 : end + 1);
  return keyword.empty() ? std::string("(no keyword)") : std::string(keyword);
}

// A card line of the interrupted run as a message shows it: never a line that could be the
// administrator password (a state written by this program holds none, but its lines are shown only
// as they stand).
std::string shownCardOfThen(std::string_view line) {
  return couldBePasswordLine(line)
             ? std::string("(a line that could be the administrator password, not shown)")
             : std::string(line);
}

// The cards of "inpparm.dat" against those the interrupted run read: the first that differs.
std::optional<RestartRefusal> cardsRefusal(const std::vector<CardLine>& now,
                                           const std::vector<std::string>& then) {
  for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
    if (i < now.size() && i < then.size() && now[i].text == then[i]) continue;
    Lines why;
    if (i < now.size()) {
      const std::string where =
          "Card " + cardName(now[i].text) + " at line " + std::to_string(now[i].number) + " of inpparm.dat";
      why.push_back(i < then.size() ? where + " is not the card the interrupted run read there:"
                                    : where + " was not read by the interrupted run:");
      why.push_back("  now:  " + now[i].text);
    } else {
      const std::string name =
          couldBePasswordLine(then[i]) ? std::string("A line") : "Card " + cardName(then[i]);
      why.push_back(name + " of the interrupted run is no longer in inpparm.dat:");
    }
    if (i < then.size()) why.push_back("  then: " + shownCardOfThen(then[i]));
    why.push_back("A run is resumed only with the cards it was started with (the first difference is shown)");
    return refusal(kCardFileName, std::move(why));
  }
  return std::nullopt;
}

std::optional<RestartRefusal> cardErrorsRefusal() {
  return refusal(kCardFileName, {"The cards of inpparm.dat hold errors (a new run, answer n, shows them): "
                                 "the resumed run would end on them after cutting its tables back"});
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
  prepareRun(c);
  try {
    if (!startUp(c, StartUpMode::check)) {
      const int error = c.units.open(kCardFileOrSettingBatUnit, kCardFileName, OpenStatus::Old);
      return refusal(kCardFileName, {unableToOpenMessage(kCardFileName, error)}, kExitErrors);
    }
  } catch (const ProgramStop&) {
    return refusal(kCardFileName, {"The cards of inpparm.dat end the run before they are all read"});
  }

  // A card error before the placement leaves no output folder to compare RESTART.DAT's with.
  if (!c.folders.placed) return cardErrorsRefusal();
  if (auto folders = folderRefusal(c, file)) return folders;
  if (auto negative = negativeCounterRefusal(file.counters)) return negative;
  c.params.restartMode = true;
  c.params.restartCounters = file.counters;
  const bool continues = continuesProcessing(c.params);
  RestartState state;
  if (continues) {
    if (auto unread = readRestartState(c, state)) return unread;
    if (auto cardsDiffer = cardsRefusal(c.cardLines, state.cards)) return cardsDiffer;
    // The cards of the interrupted run, with an error now (the administrator setting changed).
    if (c.params.Ierrmod != 0) return cardErrorsRefusal();
  }
  if (auto links = workFileLinkRefusal(c)) return links;
  if (!continues) return std::nullopt;
  if (auto input = inputFileRefusal(c)) return input;
  if (const TableShortfall shortfall = restartTableShortfall(c); !shortfall.why.empty()) {
    return refusal(shortfall.file, {shortfall.why});
  }
  const RestartCounters& counters = file.counters;
  const std::optional<ProcessingPoint> point = resumePoint(state, counters);
  if (!point) {
    const std::string at = counters[RestartFile::N_DATA] < 0
                               ? "the end of the processing"
                               : "the start of earthquake " + std::to_string(counters[RestartFile::N_EVENT]);
    return refusal(kRestartStateName,
                   {"RESTART_STATE.DAT holds no record of what the files held at " + at + " (N_EVENT " +
                    std::to_string(counters[RestartFile::N_EVENT]) + ", N_DATA " +
                    std::to_string(counters[RestartFile::N_DATA]) + " of RESTART.DAT)"});
  }
  if (const TableShortfall mismatch = restartPointMismatch(c, *point); !mismatch.why.empty()) {
    return refusal(mismatch.file, {mismatch.why});
  }
  if (const int kept = keptCalibrationStoreLines(c); kept != point->calibrationStoreLines) {
    const std::string path = calibrationStorePath(c);
    return refusal(
        path, {"File \"" + shownPath(path) + "\" keeps " + std::to_string(kept) + " lines at the restart, " +
               (point->kind == ProcessingPoint::Kind::processingEnd
                    ? "the processing wrote "
                    : "the earthquakes before earthquake " + std::to_string(point->eventNumber) + " wrote ") +
               std::to_string(point->calibrationStoreLines)});
  }
  ctx.restartState = std::move(state);
  return std::nullopt;
}

}  // namespace quelt
