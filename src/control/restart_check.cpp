#include "control/restart_check.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "calibration/calibration_store_file.h"
#include "control/card_reader.h"
#include "control/cumulative_files.h"
#include "control/filout.h"
#include "control/init.h"
#include "control/input_file_checks.h"
#include "control/lost_line_end.h"
#include "control/output_tree.h"
#include "control/restart_tables.h"
#include "control/start_checks.h"
#include "control/start_up.h"
#include "platform/admin_gate.h"
#include "platform/console.h"
#include "platform/fortran_format.h"
#include "platform/path_entry.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/regular_file.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_files.h"
#include "processing/event_selection.h"
#include "processing/process_setup.h"
#include "run/earthquake_selection.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kOrStartOver =
    "or answer n: a new run starts and overwrites the output of the interrupted one";

// A refusal for a fault of `file` (a program path, shown as the file system sees it).
RestartRefusal refusal(std::string_view file, Lines why, std::string advice,
                       int exitStatus = kExitRestartUnusable) {
  return RestartRefusal{shownPath(file), std::move(why), std::move(advice), exitStatus};
}

std::string quotedPath(std::string_view path) { return "\"" + shownPath(path) + "\""; }

std::string restartFileAdvice() { return putBackAdvice("RESTART.DAT as the interrupted run left it"); }

RestartRefusal restartFileFault(Lines why) {
  return refusal(kRestartFileName, std::move(why), restartFileAdvice());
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
// begun) is taken too: the resumed run places its output from the cards, and the narrative moves
// there.
std::optional<RestartRefusal> folderRefusal(const RunContext& cards, const RestartFile& file) {
  const std::string base = restoredText(file.basePath);
  const std::string output = restoredText(file.outputFolder);
  const std::string cardBase(cards.params.basePath.head(cards.params.basePathLength));
  const std::string cardOutput(cards.folders.outputFolder.text.head(cards.folders.outputFolder.length));
  const bool beforePlacement =
      folderKey(base) == "." && folderKey(output) == "." && file.counters[RestartFile::N_EVENT] <= 0;
  if (!beforePlacement &&
      (folderKey(base) != folderKey(cardBase) || folderKey(output) != folderKey(cardOutput))) {
    return refusal(
        kRestartFileName,
        {"Folder of RESTART.DAT not given by the cards: " + shownPath(base + output),
         "The cards give the folder: " + shownPath(cardBase + cardOutput)},
        putBackAdvice("the folder cards (PATHCD, OUTFOLDER, the thresholds) and RESTART.DAT as the "
                      "interrupted run had them"));
  }
  // Folder lines of length 0 stand for the working folder (INIT makes them ".\").
  if (!folderExists((base + output).empty() ? std::string(".") : base + output,
                    cards.units.workingFolder())) {
    return refusal(
        kRestartFileName, {"Output folder of RESTART.DAT does not exist: " + shownPath(base + output)},
        putBackAdvice("the output folder " + quotedPath(base + output) + " of the interrupted run"));
  }
  return std::nullopt;
}

// The output folder that "RESTART_STATE.DAT" keeps (the one the cards of the interrupted run gave)
// against that of "RESTART.DAT".
std::optional<RestartRefusal> stateFolderRefusal(const RestartState& state, const RestartFile& file) {
  const std::string kept = restoredText(state.basePath) + restoredText(state.outputFolder);
  const std::string named = restoredText(file.basePath) + restoredText(file.outputFolder);
  if (folderKey(restoredText(state.basePath)) == folderKey(restoredText(file.basePath)) &&
      folderKey(restoredText(state.outputFolder)) == folderKey(restoredText(file.outputFolder))) {
    return std::nullopt;
  }
  return restartFileFault(
      {"Folder of RESTART.DAT not that of the interrupted run: " + shownPath(named),
       "The interrupted run wrote to the folder: " + shownPath(kept) + " (as RESTART_STATE.DAT keeps it)"});
}

// The folders that lie on the way from the output folder `output` to the file `path` (program
// paths), outermost first, each without its final separator; none for a file that does not lie
// below the output folder (the node listing of the working folder).
std::vector<std::string> foldersOnTheWay(const std::string& output, const std::string& path) {
  std::vector<std::string> folders;
  if (!path.starts_with(output)) return folders;
  for (std::size_t end = path.find_first_of("\\/", output.size()); end != std::string::npos;
       end = path.find_first_of("\\/", end + 1)) {
    folders.push_back(path.substr(0, end));
  }
  return folders;
}

std::optional<RestartRefusal> linkAtFile(const std::string& file, std::string_view what, std::string advice) {
  return refusal(
      file,
      {std::string(what) + " " + quotedPath(file) + ": " +
       standsInItsPlace(PathEntry{EntryKind::link}, false) + ": the restart would write through it"},
      std::move(advice));
}

// The way out of a link at the name of a work file, or of a table that a new run starts afresh. A
// new run refuses the link as well, and says "remove the link" (unableToOpenMessage of
// platform/paths.h): the answer n goes through once the link is removed. A restart that goes on
// from the lines of the file needs, in place of the link, the file that the interrupted run left
// there; one that writes the file afresh, as a new run does, needs only the link removed.
std::string workFileLinkAdvice(const std::string& file, bool continues) {
  if (!continues) {
    return "Remove the link: the restart, or a new run (answer n, which overwrites the output of the "
           "interrupted one), makes its own file there";
  }
  return "Put back the file " + quotedPath(file) +
         " that the interrupted run left, in place of the link: the restart goes on from its lines; or "
         "remove the link and answer n: a new run starts and overwrites the output of the interrupted one";
}

// The files that the restart cuts back or writes over, none of them through a link: the work files
// (workFilesNotFollowed of start_checks.h) and, when the restart continues the processing, the
// tables without a line counter of their own under RESUME\ and BeW\ and the grid-search node
// listing in the working folder (a restart that starts them afresh refuses a link at their names at
// its start, as a new run does), the tables it cuts back (restartCutFiles of cumulative_files.h) and
// "outfull.dat", which it goes on writing. The restart that continues the processing reaches none of
// them through a link at a folder on its way below the output folder either (RESUME\, TEMP\, ...):
// the folder of the output tree would have the cut made out of it. Nor is any of them a FIFO, a
// socket or a device, which the checks would wait on as they count its lines.
std::optional<RestartRefusal> workFileLinkRefusal(const RunContext& cards) {
  const bool continues = continuesProcessing(cards.params);
  std::vector<std::string> files = workFilesNotFollowed(cards);
  if (continues) {
    for (EventTable& table : eventTables(cards)) files.push_back(std::move(table.path));
  }
  for (const std::string& file : files) {
    if (isSymbolicLink(file, cards.units.workingFolder()))
      return linkAtFile(file, "Work file", workFileLinkAdvice(file, continues));
  }
  if (!continues) return std::nullopt;
  std::vector<std::string> tables = restartCutFiles(cards);
  tables.push_back(outputFolderPath(cards, "outfull.dat"));
  for (const std::string& file : tables) {
    // A new run writes these tables through a link (fileWriteObstacle): the answer n goes through.
    if (isSymbolicLink(file, cards.units.workingFolder()))
      return linkAtFile(file, "File",
                        putBackAdvice("the file " + quotedPath(file) + " in place of the link"));
  }
  files.insert(files.end(), tables.begin(), tables.end());
  // The checks count the lines of each: a FIFO there would hold the restart up.
  for (const std::string& file : files) {
    const PathEntry entry = whatStandsAt(resolvePath(file, cards.units.workingFolder()));
    if (!entry.special()) continue;
    return refusal(file,
                   {"File " + quotedPath(file) + ": " + standsInItsPlace(entry) +
                    ": the restart reads and cuts back only the files the run wrote"},
                   putBackAdvice("the file " + quotedPath(file) + " in its place"));
  }
  const std::string output = outputFolderPath(cards, "");
  for (const std::string& file : files) {
    for (const std::string& folder : foldersOnTheWay(output, file)) {
      if (!isSymbolicLink(folder, cards.units.workingFolder())) continue;
      return refusal(
          folder,
          {"Folder " + quotedPath(folder) + ": " + standsInItsPlace(PathEntry{EntryKind::link}, false) +
           ": the restart would write through it to " + quotedPath(file)},
          putBackAdvice("the folder " + quotedPath(folder) + " in place of the link"));
    }
  }
  return std::nullopt;
}

// The temporary files of the replacements of "RESTART.DAT", "RESTART_STATE.DAT" and
// "RESTART_LISTINGS.DAT", beside them: a regular file there is one that a killed run left, which goes
// at every end. Anything else (a symbolic link, a folder, a FIFO, a socket, a device) is not the
// run's, and the replacement, which makes its temporary file afresh and never through what stands
// there, would fail on it (that of the state or of the listings only once the restart had cut and
// removed files): it is refused first, neither followed nor opened.
std::optional<RestartRefusal> temporaryFileRefusal(const RunContext& cards) {
  for (const std::string_view name : {kRestartFileName, kRestartStateName, kSampleListingsName}) {
    const std::string temporary = std::string(name) + ".tmp";
    const PathEntry entry = whatStandsAt(resolvePath(temporary, cards.units.workingFolder()));
    if (entry.kind == EntryKind::regular || entry.kind == EntryKind::missing) continue;
    return refusal(temporary,
                   {"File " + quotedPath(temporary) + ": " + standsInItsPlace(entry, false) +
                    ": the run makes a file of that name itself as it replaces " + std::string(name) +
                    ", never through what stands there"},
                   "Move " + quotedPath(temporary) +
                       " out of the way and start again: a resumed run and a new run both make that file");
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

constexpr std::string_view kStateKeeps =
    "It keeps the cards of the interrupted run and what its files held when its earthquake began";

// "RESTART_STATE.DAT" of the interrupted run, read without following a link, and only a regular
// file (a FIFO would hold the run up, a device give endless bytes), whole, as the run wrote it and
// in this build's layout.
std::optional<RestartRefusal> readRestartState(const RunContext& cards, RestartState& state) {
  const RegularFileText file = readRegularFile(resolvePath(kRestartStateName, cards.units.workingFolder()));
  const std::string putBack = putBackAdvice("RESTART_STATE.DAT as the interrupted run left it");
  const auto fault = [&putBack](std::string why) {
    return refusal(kRestartStateName, {std::move(why), std::string(kStateKeeps)}, putBack);
  };
  switch (file.kind) {
    case RegularFileText::Kind::regular:
      break;
    case RegularFileText::Kind::link:
      return fault("RESTART_STATE.DAT: " + standsInItsPlace(file.entry, false) + ", which is not read");
    case RegularFileText::Kind::folder:
      return fault("RESTART_STATE.DAT: " + standsInItsPlace(file.entry));
    case RegularFileText::Kind::missing:
      return refusal(kRestartStateName,
                     {"RESTART_STATE.DAT is missing beside RESTART.DAT: the run cannot be resumed without it",
                      std::string(kStateKeeps),
                      "(a run interrupted by a build that did not write it can only be started over)"},
                     putBack);
    case RegularFileText::Kind::notRegular:
      return fault("RESTART_STATE.DAT: " + standsInItsPlace(file.entry) + ", which is not read");
    case RegularFileText::Kind::unreadable:
      return fault(unableToOpenMessage(kRestartStateName, file.error, cards.units.workingFolder()));
  }
  StateFault why;
  std::optional<RestartState> read = parseRestartState(file.text, why);
  if (read) {
    state = std::move(*read);
    return std::nullopt;
  }
  if (why.kind == StateFault::Kind::otherLayout) {
    return refusal(kRestartStateName,
                   {"RESTART_STATE.DAT cannot be used: " + why.why + ", which this build does not read",
                    "A run interrupted by another build of the program can only be started over"},
                   startOverAdvice());
  }
  return fault("RESTART_STATE.DAT cannot be used: " + why.why);
}

// "RESTART_LISTINGS.DAT" of the interrupted run, read without following a link and only as a regular
// file (none there is a file without a line): the listings of bootstrap samples that `point` records,
// as the run wrote them and each named as the run names a listing (processing/earthquake_files.h),
// which go to `point`.
std::optional<RestartRefusal> readSampleListings(const RunContext& cards, ProcessingPoint& point) {
  const auto fault = [](std::string why) {
    return refusal(
        kSampleListingsName,
        {std::move(why),
         "It keeps the listings of bootstrap samples that the earthquakes of the interrupted run wrote"},
        putBackAdvice("RESTART_LISTINGS.DAT as the interrupted run left it"));
  };
  const RegularFileText file = readRegularFile(resolvePath(kSampleListingsName, cards.units.workingFolder()));
  switch (file.kind) {
    case RegularFileText::Kind::regular:
      break;
    case RegularFileText::Kind::missing:
      if (point.listingLines > 0) return fault("RESTART_LISTINGS.DAT is missing beside RESTART_STATE.DAT");
      break;
    case RegularFileText::Kind::link:
      return fault("RESTART_LISTINGS.DAT: " + standsInItsPlace(file.entry, false) + ", which is not read");
    case RegularFileText::Kind::folder:
      return fault("RESTART_LISTINGS.DAT: " + standsInItsPlace(file.entry));
    case RegularFileText::Kind::notRegular:
      return fault("RESTART_LISTINGS.DAT: " + standsInItsPlace(file.entry) + ", which is not read");
    case RegularFileText::Kind::unreadable:
      return fault(unableToOpenMessage(kSampleListingsName, file.error));
  }
  StateFault why;
  std::optional<std::vector<TableLines>> listings = parseSampleListings(file.text, point, why);
  if (!listings) return fault("RESTART_LISTINGS.DAT cannot be used: " + why.why);
  // The checks read each listing by its name: only a name in the form the run gives it.
  for (std::size_t k = 0; k < listings->size(); ++k) {
    if (!isSampleListingName(cards, (*listings)[k].name)) {
      return fault("RESTART_LISTINGS.DAT cannot be used: line " + std::to_string(k + 1) +
                   " names a listing of bootstrap samples otherwise than the run names them");
    }
  }
  point.listings = std::move(*listings);
  return std::nullopt;
}

// The name of a card line in a message: its keyword columns.
std::string cardName(std::string_view line) {
  std::string_view keyword = line.substr(0, std::min<std::size_t>(line.size(), 10));
  const std::size_t end = keyword.find_last_not_of(' ');
  keyword = keyword.substr(0, end == std::string_view::npos ? 0 : end + 1);
  return keyword.empty() ? std::string("(no keyword)") : std::string(keyword);
}

// The refusal of a state whose row, kept as an earlier build kept the rows (as read, with the notes
// after their values), does not read as the row that the card reads at its place now (`k` of `now`):
// the cards cannot be compared with those of the interrupted run.
RestartRefusal earlierBuildRowRefusal(const std::vector<CardLine>& now, std::size_t k) {
  std::string card = "a card";
  for (std::size_t i = k; i-- > 0;) {
    if (now[i].row != nullptr || !now[i].textKept || !isCardLine(now[i].text)) continue;
    card = cardName(now[i].text);
    break;
  }
  return refusal(kRestartStateName,
                 {"RESTART_STATE.DAT was kept by an earlier build of the program, which kept the rows of "
                  "the cards as they were read: the row of " +
                      card + " that it keeps for line " + std::to_string(now[k].number) +
                      " of inpparm.dat does not read as the row that this build reads there, so the cards "
                      "cannot be compared with those of the interrupted run",
                  "The run must start again"},
                 startOverAdvice());
}

// The cards of "inpparm.dat" against those the interrupted run read: the first that differs. A line
// is shown only as a card (its columns 1-10 hold a card's keyword) or as the values of a row; any
// other line is named by its number. A row is compared by the values that it reads (CardLine::row): a
// state written by an earlier build kept the rows whole, as they were read (with the notes after
// their values), and the lines that are no card too, which may hold anything; one of its rows that
// does not read as the row read now at its place cannot be compared, and the run starts again.
std::optional<RestartRefusal> cardsRefusal(const std::vector<CardLine>& now,
                                           const std::vector<std::string>& then) {
  for (std::size_t i = 0; i < std::max(now.size(), then.size()); ++i) {
    // The values of the row kept then, read as the row that the card reads now at its place.
    std::optional<std::string> thenValues;
    if (i < now.size() && i < then.size()) {
      if (now[i].textKept && now[i].text == then[i]) continue;
      if (now[i].row != nullptr) {
        thenValues = now[i].row(then[i]);
        if (thenValues && now[i].textKept && *thenValues == now[i].text) continue;
        // A card kept there: the cards differ.
        if (!thenValues && !isCardLine(then[i])) return earlierBuildRowRefusal(now, i);
      }
    }
    Lines why;
    if (i < now.size()) {
      const std::string number = std::to_string(now[i].number);
      const bool card = now[i].textKept && isCardLine(now[i].text);
      const std::string where =
          card ? "Card " + cardName(now[i].text) + " at line " + number + " of inpparm.dat"
               : "Line " + number + " of inpparm.dat";
      why.push_back(i < then.size() ? where + " is not the card the interrupted run read there:"
                                    : where + " was not read by the interrupted run:");
      why.push_back("  now:  " + (now[i].textKept ? now[i].text : std::string("(not a card, not shown)")));
    } else {
      const std::string name = isCardLine(then[i]) ? "Card " + cardName(then[i]) : std::string("A line");
      why.push_back(name + " of the interrupted run is no longer in inpparm.dat:");
    }
    if (i < then.size()) {
      const std::optional<CardText> card = cardTextOf(then[i]);
      why.push_back("  then: " + (card         ? card->text()
                                  : thenValues ? *thenValues
                                               : std::string("(not a card line, not shown)")));
    }
    why.push_back("A run is resumed only with the cards it was started with (the first difference is shown)");
    return refusal(kCardFileName, std::move(why),
                   putBackAdvice("the cards the interrupted run was started with"));
  }
  return std::nullopt;
}

// The card errors as a new run reports them on the console (`console`: the lines the start-up of
// the checks showed), each after the card line it names (a line that is not a card is named by its
// number only, in its report).
std::optional<RestartRefusal> cardErrorsRefusal(const CardErrorReports& errors, const Lines& console,
                                                bool continues) {
  Lines why = {"The cards of inpparm.dat hold errors, which a new run reports so:"};
  for (std::size_t k = 0; k < errors.reports.size(); ++k) {
    const CardErrorReport& report = errors.reports[k];
    if (report.text)
      why.push_back("Line " + std::to_string(report.line) + " of inpparm.dat: " + report.text->text());
    const std::size_t end =
        k + 1 < errors.reports.size() ? errors.reports[k + 1].firstConsoleLine : errors.consoleLinesAfter;
    for (std::size_t i = report.firstConsoleLine; i < std::min(end, console.size()); ++i) {
      if (console[i] == Console::kPausePrompt) continue;
      std::string line = console[i];
      line.erase(line.find_last_not_of(' ') + 1);
      why.push_back("  " + line);
    }
  }
  why.emplace_back(continues ? "The resumed run would end on them after cutting its tables back"
                             : "Without the cards that place it, the output folder of RESTART.DAT cannot be "
                               "checked");
  return refusal(kCardFileName, std::move(why),
                 putBackAdvice("the cards as the interrupted run read them, without errors"));
}

Lines consoleLines(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each file read whole before the first earthquake as the interrupted run found it.
std::optional<RestartRefusal> filesReadWholeRefusal(const RunContext& cards, const RestartState& state) {
  const std::vector<FileCheck> now = filesReadWhole(cards);
  for (const FileCheck& then : state.files) {
    const auto it =
        std::find_if(now.begin(), now.end(), [&then](const FileCheck& f) { return f.path == then.path; });
    const std::string value = it == now.end() ? std::string() : it->value;
    if (value == then.value) continue;
    const std::string file = quotedPath(then.path);
    std::string why;
    if (then.value.empty()) {
      why = "File " + file + " is there now: the interrupted run found none before its first earthquake";
    } else if (value.empty()) {
      why =
          "File " + file + ", which the interrupted run read before its first earthquake, cannot be read now";
    } else {
      why = "File " + file +
            " is not the one the interrupted run read before its first earthquake: it was "
            "changed since";
    }
    return refusal(then.path, {why, "The resumed run would mix what the two versions give"},
                   then.value.empty() ? "Take away " + file + ", which the interrupted run did not find, " +
                                            std::string(kOrStartOver)
                                      : putBackAdvice(file + " as the interrupted run read it"));
  }
  return std::nullopt;
}

// The input file as the interrupted run read it before the point the restart resumes at: the
// lines before the header of earthquake N_EVENT, or (the processing over) the whole file.
std::optional<RestartRefusal> inputFileRefusal(const RunContext& cards, const ProcessingPoint& point) {
  const std::string path = inputPath(cards.params);
  const std::string file = quotedPath(path);
  const std::filesystem::path host = resolvePath(path, cards.units.workingFolder());
  if (const PathEntry entry = whatStandsAt(host); entry.reached != EntryKind::regular) {
    const int error = entry.reached == EntryKind::missing  ? ENOENT
                      : entry.reached == EntryKind::folder ? EISDIR
                                                           : kNotRegularFile;
    return refusal(path, {unableToOpenMessage(path, error, cards.units.workingFolder())},
                   putBackAdvice("the input file " + file));
  }
  LeadingLinesCheck lines(host);
  const bool whole = point.inputLines == kWholeInput;
  const std::optional<std::string> value = whole ? lines.wholeFile() : lines.leadingLines(point.inputLines);
  if (value && *value == point.inputCheck) return std::nullopt;
  const std::string earthquake = "earthquake " + std::to_string(point.eventNumber);
  if (whole) {
    return refusal(
        path,
        {"The input file " + file +
             " is not the one the interrupted run read: it was changed since "
             "the run read it to its end",
         "The run resumes after its processing, reading no earthquake again: its results would not "
         "be those of the file as it is"},
        putBackAdvice("the input file " + file + " as the interrupted run read it"));
  }
  // The state keeps a check value of those lines, not the lines: which of them differs cannot be
  // told.
  const std::string changed = point.inputLines == 1
                                  ? std::string("its line 1 was changed since")
                                  : "a line among its lines 1 to " + std::to_string(point.inputLines) +
                                        " was changed, added or removed since";
  return refusal(
      path,
      {"The input file " + file + " is not the one the interrupted run read before " + earthquake +
           ", where the run resumes: " + changed,
       "The earthquakes before it would keep the results of the file as it was (the input from " +
           earthquake + " on may change)"},
      putBackAdvice("the input file " + file + " as the interrupted run read it before " + earthquake));
}

// The counters of "RESTART.DAT" put the header of earthquake N_EVENT where the interrupted run read
// it (LN_REST - N_DATA - 1 lines before it: the lines the resumed run reads past).
std::optional<RestartRefusal> countersRefusal(const RestartCounters& counters, const ProcessingPoint& point) {
  if (point.inputLines == kWholeInput) return std::nullopt;
  const int before = counters[RestartFile::LN_REST] - counters[RestartFile::N_DATA] - 1;
  if (before == point.inputLines) return std::nullopt;
  return restartFileFault({"The counters of RESTART.DAT (LN_REST " +
                               std::to_string(counters[RestartFile::LN_REST]) + ", N_DATA " +
                               std::to_string(counters[RestartFile::N_DATA]) + ") put earthquake " +
                               std::to_string(counters[RestartFile::N_EVENT]) + " after line " +
                               std::to_string(before) + " of the input file",
                           "The interrupted run read it after line " + std::to_string(point.inputLines) +
                               " (as RESTART_STATE.DAT keeps it)"});
}

// The names of the files of their own that the earthquakes the restart processes again made (those
// of each point of the state from the one it resumes at on), by which it removes them first: none
// may be the name of an earthquake before that point, whose files stay. Those earthquakes are given
// their names again as the resumed run gives them, from their headers in the input file (its lines
// before the point are those the interrupted run read). The form of the names was checked as the
// state was read.
std::optional<RestartRefusal> earthquakeNamesRefusal(RunContext& cards, const RestartState& state,
                                                     const ProcessingPoint& resumed) {
  if (resumed.kind != ProcessingPoint::Kind::earthquakeStart) return std::nullopt;
  std::optional<Format> eventFormat;
  try {
    eventFormat.emplace(cards.params.eventFormat.view());
  } catch (const FormatError&) {
    return std::nullopt;  // a card error, refused before
  }
  claimEventNames(cards, inputPath(cards.params), *eventFormat, resumed.eventNumber - 1);
  for (std::size_t k = 0; k < state.points.size(); ++k) {
    const ProcessingPoint& point = state.points[k];
    if (point.kind != ProcessingPoint::Kind::earthquakeStart || point.eventNumber < resumed.eventNumber ||
        point.names.empty()) {
      continue;
    }
    const int owner = std::max(cards.eventNames.folderOwner(point.names.folder),
                               cards.eventNames.minuteOwner(point.names.minute));
    if (owner == 0) continue;
    // The lines of the points are lines 5 and 6 of the file.
    return refusal(kRestartStateName,
                   {"RESTART_STATE.DAT cannot be used: line " + std::to_string(k + 5) +
                        " names the files of earthquake " + std::to_string(point.eventNumber) +
                        " by the names of earthquake " + std::to_string(owner) +
                        ", which the restart does not process again",
                    std::string(kStateKeeps)},
                   putBackAdvice("RESTART_STATE.DAT as the interrupted run left it"));
  }
  return std::nullopt;
}

// A point of a state of the build before keeps no seventh MAPINFO switch, which the resumed run then
// takes as the cards give it. That is the switch the run had at the point unless the SELMAG threshold
// may have cleared it at an earthquake before (the cards give SELMAG and the switch on, without
// FSELECTIONF, which sets it anew at every data set): the resumed run could then write the files of
// the intensity points that the run that went through does not write, and only a new run can tell.
std::optional<RestartRefusal> thresholdSwitchRefusal(const RunContext& cards, const ProcessingPoint& point) {
  const RunParameters& run = cards.params;
  if (point.thresholdMapSwitch.has_value() || point.kind != ProcessingPoint::Kind::earthquakeStart ||
      point.earthquakes.read == 0 || !run.boxesAboveMagnitude || !run.mapinfoSwitches[kThresholdMapSwitch] ||
      !unlistedSelection(run).mapFiles) {
    return std::nullopt;
  }
  return refusal(kRestartStateName,
                 {"RESTART_STATE.DAT was kept by an earlier build of the program, which did not keep whether "
                  "the SELMAG threshold had switched off the MAPINFO files of the intensity points (switch 7 "
                  "of the card) before earthquake " +
                      std::to_string(point.eventNumber) +
                      ", where the run resumes, so the resumed run cannot write the files of the run that "
                      "went through",
                  "The run must start again"},
                 startOverAdvice());
}

// The way out of a refusal of the file `file` that the interrupted run left (RESTART.DAT among them).
std::string tableAdvice(std::string_view file) {
  if (file == kRestartFileName) return restartFileAdvice();
  return putBackAdvice(quotedPath(file) + " as the interrupted run left it");
}

}  // namespace

std::string putBackAdvice(std::string_view what) {
  return "Put back " + std::string(what) + ", " + std::string(kOrStartOver);
}

std::string startOverAdvice() {
  return "Answer n to start over: a new run starts and overwrites the output of the interrupted one";
}

RestartVerdict checkRestart(const RunContext& ctx, const RestartFile& file) {
  // The start-up of the run, into a run context of its own whose narrative file is a sink and whose
  // console is kept, for the reports of card errors.
  std::istringstream noInput;
  std::ostringstream shown;
  Console quiet(noInput, shown);
  auto cards = std::make_unique<RunContext>(quiet, ctx.units.workingFolder());
  RunContext& c = *cards;
  c.adminSettingFile = ctx.adminSettingFile;
  prepareRun(c);
  try {
    if (!startUp(c, StartUpMode::check)) {
      const int error = c.units.openToRead(kCardFileOrSettingBatUnit, kCardFileName);
      return {refusal(kCardFileName, {unableToOpenMessage(kCardFileName, error)},
                      putBackAdvice("inpparm.dat, the cards of the interrupted run"), kExitErrors),
              std::nullopt};
    }
  } catch (const ProgramStop&) {
    return {refusal(kCardFileName, {"The cards of inpparm.dat end the run before they are all read"},
                    putBackAdvice("the cards the interrupted run was started with")),
            std::nullopt};
  }
  const Lines console = consoleLines(shown.str());
  const bool continues = file.counters[RestartFile::N_EVENT] > 0;

  // A card error before the placement leaves no output folder to compare RESTART.DAT's with.
  if (!c.folders.placed) return {cardErrorsRefusal(c.cardErrors, console, continues), std::nullopt};
  if (auto folders = folderRefusal(c, file)) return {folders, std::nullopt};
  if (auto negative = negativeCounterRefusal(file.counters)) return {negative, std::nullopt};
  c.params.restartMode = true;
  c.params.restartCounters = file.counters;
  RestartState state;
  if (continues) {
    if (auto unread = readRestartState(c, state)) return {unread, std::nullopt};
    if (auto folder = stateFolderRefusal(state, file)) return {folder, std::nullopt};
    if (auto cardsDiffer = cardsRefusal(c.cardLines, state.cards)) return {cardsDiffer, std::nullopt};
    // The cards of the interrupted run, with an error now (the administrator setting changed).
    if (c.params.Ierrmod != 0) return {cardErrorsRefusal(c.cardErrors, console, continues), std::nullopt};
  }
  if (auto leftover = temporaryFileRefusal(c)) return {leftover, std::nullopt};
  if (auto links = workFileLinkRefusal(c)) return {links, std::nullopt};
  if (!continues) return {};

  const RestartCounters& counters = file.counters;
  std::optional<ProcessingPoint> point = resumePoint(state, counters);
  if (!point) {
    const std::string at = counters[RestartFile::N_DATA] < 0
                               ? "the end of the processing"
                               : "the start of earthquake " + std::to_string(counters[RestartFile::N_EVENT]);
    return {refusal(kRestartStateName,
                    {"RESTART_STATE.DAT holds no record of what the files held at " + at + " (N_EVENT " +
                     std::to_string(counters[RestartFile::N_EVENT]) + ", N_DATA " +
                     std::to_string(counters[RestartFile::N_DATA]) + " of RESTART.DAT)"},
                    putBackAdvice("RESTART.DAT and RESTART_STATE.DAT as the interrupted run left them")),
            std::nullopt};
  }
  if (auto unknown = thresholdSwitchRefusal(c, *point)) return {unknown, std::nullopt};
  if (auto listings = readSampleListings(c, *point)) return {listings, std::nullopt};
  if (auto files = filesReadWholeRefusal(c, state)) return {files, std::nullopt};
  if (auto input = inputFileRefusal(c, *point)) return {input, std::nullopt};
  if (auto misplaced = countersRefusal(counters, *point)) return {misplaced, std::nullopt};
  if (auto names = earthquakeNamesRefusal(c, state, *point)) return {names, std::nullopt};
  if (const TableShortfall shortfall = restartTableShortfall(c); !shortfall.why.empty()) {
    return {refusal(shortfall.file, {shortfall.why}, tableAdvice(shortfall.file)), std::nullopt};
  }
  if (const TableShortfall mismatch = restartPointMismatch(c, *point); !mismatch.why.empty()) {
    return {refusal(mismatch.file, {mismatch.why}, tableAdvice(mismatch.file)), std::nullopt};
  }
  const int kept = keptCalibrationStoreLines(c);
  if (kept != point->calibrationStoreLines) {
    const std::string path = calibrationStorePath(c);
    return {
        refusal(
            path,
            {"File " + quotedPath(path) + " keeps " + std::to_string(kept) + " lines at the restart, " +
             (point->kind == ProcessingPoint::Kind::processingEnd
                  ? "the processing wrote "
                  : "the earthquakes before earthquake " + std::to_string(point->eventNumber) + " wrote ") +
             std::to_string(point->calibrationStoreLines)},
            tableAdvice(path)),
        std::nullopt};
  }
  if (const TableShortfall cut = lostLineEnd(c, calibrationStorePath(c), kept); !cut.why.empty()) {
    return {refusal(cut.file, {cut.why}, tableAdvice(cut.file)), std::nullopt};
  }
  // The resumed run goes on from the listings read back (those of each point that records them).
  for (ProcessingPoint& p : state.points) {
    if (p.listingLines == point->listingLines && p.listingCheck == point->listingCheck)
      p.listings = point->listings;
  }
  return {std::nullopt, std::move(state)};
}

}  // namespace quelt
