// The checks of a restart. An interrupted run (the seeded program killed in its third earthquake)
// is copied for each case, one thing in it is changed so that RESTART.DAT no longer fits the cards
// or the files, and the program is started with the answer yes: every such restart is refused
// with status 3 and a line that says why, RESTART.DAT stays byte for byte as it was, and no file or
// folder is made or changed (in the working folder, the output folder and a folder outside), but the
// temporary files of the replacements of RESTART.DAT and RESTART_STATE.DAT left by a killed run,
// which go.
#include "control/restart_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/check_value.h"
#include "platform/fortran_format.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "support/admin_setting.h"
#include "support/catalogue_load.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/shared_folder.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Methods 0 and 2, no bootstrap, the old-format tables beside the new ones and the MATLAB tables:
// every table that a restart cuts back to a count of lines; and the grid search, whose node
// listing "fort.26" in the working folder a restart cuts back too.
constexpr char kCheckCards[] =
    "OUTFOLDER RUN\n"
    "OUTPUT        1\n"
    "OUTLOOK       3\n"
    "OUTSUMM       3\n"
    "MATLAB\n"
    "BEW\n"
    "ATTLOC       10    0    1    0    0    0    0\n";

// The interrupted runs of the cases, each made once and killed in the middle of its processing:
// `plain` with the cards above; `bootstrap` with bootstrap samples and their temporary result file
// (SECBTSTRP); `threshold` the same with a threshold card, in the tagged output folder
// RUN_MWmn00045; `calibration` with the calibration of the attenuation function, whose stores go to
// "OUT_TEMP_CALIBRATION.DAT" earthquake by earthquake; `referenceFiles` with the files read whole
// before the first earthquake: "intcor.txt" (TEMPREAD t), the zone file (POLY), the reference
// catalogues (RESUMEM with HYPO and CPTI) and a NOMARE list ("fort.44") that is not there;
// `tables` with the tables that have no line counter of their own besides the grid-search
// listings: the comparison tables under RESUME\ (RESUMEF, RESUMEC), the depth-relation tables
// (RELDEP) and the fault tables, which stay empty (MONDRIAN); `tablesAfterProcessing` the same,
// killed after its processing (before it removes RESTART.DAT at its end); `listings` with bootstrap
// samples and GMT export, whose processing lists the samples of each earthquake in files of its
// folder that the export reads back, and `listingsAfterProcessing` the same, killed after its
// processing.
enum class Interrupted {
  plain,
  bootstrap,
  threshold,
  calibration,
  referenceFiles,
  tables,
  tablesAfterProcessing,
  listings,
  listingsAfterProcessing
};

bool afterProcessing(Interrupted run) {
  return run == Interrupted::tablesAfterProcessing || run == Interrupted::listingsAfterProcessing;
}

std::string cardsOf(Interrupted run) {
  switch (run) {
    case Interrupted::referenceFiles:
      return std::string(test::ScopedAdminSetting::kPassword) + "\n" + kCheckCards +
             "TEMPREAD  t\n"
             "NOMARE\n"
             "POLY      zones.txt\n"
             "RESUMEM\n"
             "HYPO\n"
             "CPTI\n";
    case Interrupted::bootstrap:
      return std::string(kCheckCards) + "BTSTRP       10   15  0.0\nSECBTSTRP\n";
    case Interrupted::threshold:
      return std::string(kCheckCards) + "BTSTRP       10   15  0.0\nSECBTSTRP\nTHRMAG    4.5\n";
    case Interrupted::calibration:
      return std::string(kCheckCards) + "COMPCATT      3\n";
    case Interrupted::listings:
    case Interrupted::listingsAfterProcessing:
      return std::string(kCheckCards) + "BTSTRP       10   15  0.0\nSECBTSTRP\nGMT       1111100\n";
    case Interrupted::tables:
    case Interrupted::tablesAfterProcessing:
      return std::string(test::ScopedAdminSetting::kPassword) + "\n" + kCheckCards +
             "RELDEP\n"
             "RESUMEF\n"
             "RESUMEC\n"
             "MONDRIAN\n";
    case Interrupted::plain:
      break;
  }
  return kCheckCards;
}

// The cards and files of a run in `folder`.
void writeRun(const fs::path& folder, Interrupted run) {
  test::writeFile(folder / "inpparm.dat", cardsOf(run));
  test::writeFile(folder / "input.dat", test::earthquakesOfEveryKind());
  if (run != Interrupted::referenceFiles) return;
  test::writeFile(folder / "intcor.txt", "6-7   6.5\n");
  test::writeFile(folder / "zones.txt",
                  "> ***\n" + testing::zoneVertexLines(testing::unitSquare(10, 5, 40)) + ">\n");
  test::writeFile(folder / "merge2.prn", test::merge2Line(test::Merge2Record{}) + "\n");
  test::MergedLine merged;
  merged[1] = "1997";
  merged[2] = "9";
  merged[3] = "26";
  merged[8] = "43.08";
  merged[10] = "12.81";
  merged[21] = "5.9";
  test::writeFile(folder / "MERGE_CPTIe_csd.txt", merged.text(21) + "\n");
}

// The name of a run kind among the shared folders.
std::string nameOf(Interrupted run) {
  switch (run) {
    case Interrupted::plain:
      return "plain";
    case Interrupted::bootstrap:
      return "bootstrap";
    case Interrupted::threshold:
      return "threshold";
    case Interrupted::calibration:
      return "calibration";
    case Interrupted::referenceFiles:
      return "referenceFiles";
    case Interrupted::tables:
      return "tables";
    case Interrupted::tablesAfterProcessing:
      return "tablesAfterProcessing";
    case Interrupted::listings:
      return "listings";
    case Interrupted::listingsAfterProcessing:
      return "listingsAfterProcessing";
  }
  return "unknown";
}

// Each run in `work` (the working folder, with the output folder RUN) beside `outside` (a folder
// that holds a file of its own), made once for all the test processes of the build: the cases copy
// it.
fs::path interruptedRun(Interrupted run = Interrupted::plain) {
  return test::sharedFolder("RefusedRestart-" + nameOf(run), [run](const fs::path& root) {
    const fs::path work = root / "work";
    writeRun(work, run);
    test::writeFile(root / "outside" / "own.txt", "a file of another run\n");
    test::ScopedAdminSetting admin;
    test::KillPoint at{10, "RESTART.DAT"};
    if (afterProcessing(run)) {
      at = {.fileText = "RESTART.DAT", .kind = test::KillPoint::Kind::removal};
    } else if (run != Interrupted::plain && run != Interrupted::tables) {
      // Halfway through the counters lines of the run that goes through.
      TempFolder through;
      writeRun(through.path(), run);
      at.ordinal = test::countSeededRecords(through.path(), "").of("RESTART.DAT") / 2;
    }
    std::string missed;
    EXPECT_TRUE(test::runSeededKilledAt(work, "", at, &missed)) << missed;
  });
}

// The lines of a restart file and its counters, written back with the counters they hold.
class RestartLines {
 public:
  explicit RestartLines(const fs::path& file) : file_(file), lines_(test::readLines(file)) {}
  std::vector<std::string>& lines() { return lines_; }
  RestartCounters& counters() {
    if (!counters_) counters_ = parseRestartCounters(lines_.back());
    return counters_.value();
  }
  void write() {
    if (counters_) lines_.back() = formatRestartCounters(*counters_);
    test::writeFile(file_, test::joinLines(lines_));
  }

 private:
  fs::path file_;
  std::vector<std::string> lines_;
  std::optional<RestartCounters> counters_;
};

// Changes the counters of the restart file in `work`.
void changeCounters(const fs::path& work, const std::function<void(RestartCounters&)>& change) {
  RestartLines file(work / "RESTART.DAT");
  change(file.counters());
  file.write();
}

// Replaces line `index` (0-based) of the restart file in `work`.
void changeLine(const fs::path& work, std::size_t index, const std::string& line) {
  RestartLines file(work / "RESTART.DAT");
  file.lines().at(index) = line;
  file.write();
}

// The card file of the case with line `index` (0-based) of kCheckCards replaced by `line`, or removed
// when `line` is empty, and `added` appended.
void changeCards(const fs::path& work, std::size_t index, const std::string& line,
                 const std::string& added = "") {
  std::vector<std::string> lines = test::splitLines(kCheckCards);
  if (line.empty()) {
    lines.erase(lines.begin() + static_cast<long>(index));
  } else {
    lines.at(index) = line;
  }
  test::writeFile(work / "inpparm.dat", test::joinLines(lines) + added);
}

// "RESTART_STATE.DAT" of the case as a run writes it (its check value fitting its lines), with what
// `change` makes of its contents.
void changeState(const fs::path& work, const std::function<void(RestartState&)>& change) {
  StateFault why;
  std::optional<RestartState> state = parseRestartState(test::readFile(work / kRestartStateName), why);
  ASSERT_TRUE(state.has_value()) << why.why;
  change(*state);
  test::writeFile(work / kRestartStateName, restartStateText(*state));
}

// "RESTART_STATE.DAT" of the case changed by hand: its lines as `change` makes them (line 1 the
// check value, line 2 the layout, lines 3 and 4 the output folder, lines 5 and 6 the points, lines 7
// and 8 their tables without a line counter, lines 9 and 10 their listings of bootstrap samples,
// line 11 the number of files read whole (none in the plain run), then the cards).
void editState(const fs::path& work, const std::function<void(std::vector<std::string>&)>& change) {
  std::vector<std::string> lines = test::readLines(work / kRestartStateName);
  ASSERT_GE(lines.size(), 4U);
  change(lines);
  test::writeFile(work / kRestartStateName, test::joinLines(lines));
}

// Replaces columns [from, from + width) of line `index` of the state by `value`, right-aligned.
void editStateField(const fs::path& work, std::size_t index, std::size_t from, std::size_t width,
                    const std::string& value) {
  editState(work, [&](std::vector<std::string>& lines) {
    lines.at(index).replace(from, width, std::string(width - value.size(), ' ') + value);
  });
}

// A point line of the state: the kind (1 column), 30 integers of 11 columns, 4 reals of 25.
constexpr std::size_t kPointInteger = 11;
constexpr std::size_t kPointReal = 25;
std::size_t pointInteger(std::size_t k) { return 1 + k * kPointInteger; }
std::size_t pointReal(std::size_t k) { return 1 + 30 * kPointInteger + k * kPointReal; }

// The reason of every refusal of a state changed by hand.
const std::vector<std::string> kStateChanged = {
    "RESTART_STATE.DAT cannot be used: its lines are not those the run wrote (their check value in line 1 "
    "does not fit them): it was changed or cut short since",
    "It keeps the cards of the interrupted run and what its files held when its earthquake began"};

// The ways out that the refusals end with: what to put back, or the answer n.
std::string putBack(const std::string& what) {
  return "Put back " + what +
         ", or answer n: a new run starts and overwrites the output of the interrupted one";
}
std::string putBackFile(const std::string& file) {
  return putBack("\"" + file + "\" as the interrupted run left it");
}
// A link at a work file: the file back to resume, or the link removed for a new run, which refuses
// the link too.
std::string putBackInPlaceOfTheLink(const std::string& file) {
  return "Put back the file \"" + file +
         "\" that the interrupted run left, in place of the link: the restart goes on from its lines; or "
         "remove the link and answer n: a new run starts and overwrites the output of the interrupted one";
}
const std::string kPutBackRestartFile = putBack("RESTART.DAT as the interrupted run left it");
const std::string kPutBackRestartFiles =
    putBack("RESTART.DAT and RESTART_STATE.DAT as the interrupted run left them");
const std::string kPutBackState = putBack("RESTART_STATE.DAT as the interrupted run left it");
const std::string kPutBackCards = putBack("the cards the interrupted run was started with");
const std::string kPutBackFolderCards = putBack(
    "the folder cards (PATHCD, OUTFOLDER, the thresholds) and RESTART.DAT as the interrupted run had them");
const std::string kPutBackInputBeforeEarthquake =
    putBack("the input file \"input.dat\" as the interrupted run read it before earthquake <N>");
const std::string kStartOver =
    "Answer n to start over: a new run starts and overwrites the output of the interrupted one";

std::vector<std::string> withAdvice(std::vector<std::string> why, const std::string& advice) {
  why.push_back(advice);
  return why;
}

// The refusal of an input file changed before the earthquake the run resumes at.
const std::vector<std::string> kInputChangedBefore = {
    "The input file \"input.dat\" is not the one the interrupted run read before earthquake <N>, where the "
    "run resumes: a line among its lines 1 to <K> was changed, added or removed since",
    "The earthquakes before it would keep the results of the file as it was (the input from earthquake <N> "
    "on "
    "may change)",
    kPutBackInputBeforeEarthquake};

// Replaces columns [from, from + text's length) of line `number` (from 1) of the input file of the
// case.
void changeInputLine(const fs::path& root, std::size_t number, std::size_t from, const std::string& text) {
  const fs::path input = root / "work" / "input.dat";
  std::vector<std::string> lines = test::readLines(input);
  lines.at(number - 1).replace(from, text.size(), text);
  test::writeFile(input, test::joinLines(lines));
}

// The refusal of a file read whole before the first earthquake and changed since.
std::string putBackFileRead(const std::string& file) {
  return putBack("\"" + file + "\" as the interrupted run read it");
}
std::vector<std::string> fileChanged(const std::string& file) {
  return {"File \"" + file +
              "\" is not the one the interrupted run read before its first earthquake: it was "
              "changed since",
          "The resumed run would mix what the two versions give", putBackFileRead(file)};
}

// "RESTART_STATE.DAT" as the build before wrote it: a check value, then the two lines of points
// (A1,15I11,4E25.17E3), then the cards, those of the case.
void writeEarlierBuildState(const fs::path& work) {
  StateFault fault;
  const std::optional<RestartState> state =
      parseRestartState(test::readFile(work / kRestartStateName), fault);
  ASSERT_TRUE(state.has_value()) << fault.why;
  std::string lines;
  for (const ProcessingPoint& p : state->points) {
    const EarthquakeTally& t = p.earthquakes;
    const GeoExtent& e = p.geoExtent;
    lines += writeText(Format("(A1,15I11,4E25.17E3)"), std::string(1, static_cast<char>(p.kind)),
                       p.eventNumber, p.lines, p.calibrationStoreLines, t.read, t.processed, t.skipped,
                       e.west, e.east, e.south, e.north) +
             "\n";
  }
  for (const std::string& card : state->cards) lines += card + "\n";
  test::writeFile(work / kRestartStateName, checkValue(lines) + "\n" + lines);
}

// Keeps the first half of the bytes of the file `name` of the case.
void cutShort(const fs::path& root, const std::string& name) {
  fs::resize_file(root / name, fs::file_size(root / name) / 2);
}

// Deletes line `number` (from 1) of the file `name` of the case.
void deleteLine(const fs::path& root, const std::string& name, std::size_t number) {
  std::vector<std::string> lines = test::readLines(root / name);
  lines.erase(lines.begin() + static_cast<long>(number - 1));
  test::writeFile(root / name, test::joinLines(lines));
}

// Moves the file `name` of the case to the folder outside and puts a link to it in its place.
void replaceByLink(const fs::path& root, const std::string& name) {
  const fs::path target = root / "outside" / fs::path(name).filename();
  fs::rename(root / name, target);
  fs::create_symlink(target, root / name);
}

// "RESTART_LISTINGS.DAT" of the case with the listings of bootstrap samples that the points bound as
// `change` makes them (as many of them), and the check value of the lines of each point
// recomputed in RESTART_STATE.DAT, as anyone can recompute it.
void changeListings(const fs::path& work, const std::function<void(std::vector<TableLines>&)>& change) {
  StateFault why;
  std::optional<RestartState> state = parseRestartState(test::readFile(work / kRestartStateName), why);
  ASSERT_TRUE(state.has_value()) << why.why;
  const ProcessingPoint& later = state->points[1];
  std::optional<std::vector<TableLines>> listings =
      parseSampleListings(test::readFile(work / kSampleListingsName), later, why);
  ASSERT_TRUE(listings.has_value()) << why.why;
  change(*listings);
  for (ProcessingPoint& point : state->points) {
    if (point.kind == ProcessingPoint::Kind::none) continue;
    const auto end = listings->begin() + static_cast<std::ptrdiff_t>(point.listingLines);
    point.listingCheck = checkValue(sampleListingsText({listings->begin(), end}));
  }
  test::writeFile(work / kSampleListingsName, sampleListingsText(*listings));
  test::writeFile(work / kRestartStateName, restartStateText(*state));
}

// The listing of the first earthquake's longitudes (kFirstLongitudeListing) as RESTART_LISTINGS.DAT
// records it, changed by `change`.
void changeFirstLongitudeListing(const fs::path& root, const std::function<void(TableLines&)>& change) {
  changeListings(root / "work", [&change](std::vector<TableLines>& listings) {
    for (TableLines& listing : listings) {
      if (listing.name == ".\\1900_05_12_Quake1\\H_epi_lon_bst_m0_1900_05_12_Quake1.xls") change(listing);
    }
  });
}

// The first longitude listing named `name` in RESTART_LISTINGS.DAT, with `lines` lines.
std::function<void(const fs::path&)> listingNamed(const std::string& name, long long lines) {
  return [name, lines](const fs::path& root) {
    changeFirstLongitudeListing(root, [&](TableLines& listing) { listing = {name, lines}; });
  };
}

// The number of the earthquake that RESTART.DAT of the case names, as the rows of the tables begin.
std::string resumedEarthquakeKey(const fs::path& root) {
  return writeText(Format("(I6.6)"),
                   RestartLines(root / "work" / "RESTART.DAT").counters()[RestartFile::N_EVENT]);
}

// Cuts the table `name` of the case (rows beginning with the earthquake's number) within the last row
// of an earlier earthquake: the rows of the earthquake of the restart go, and the row before them
// loses its line end and `bytes` bytes more.
void cutInAnEarlierRow(const fs::path& root, const std::string& name, std::size_t bytes) {
  std::vector<std::string> lines = test::readLines(root / name);
  const std::string key = resumedEarthquakeKey(root);
  while (!lines.empty() && lines.back().starts_with(key)) lines.pop_back();
  ASSERT_FALSE(lines.empty());
  const std::string text = test::joinLines(lines);
  test::writeFile(root / name, text.substr(0, text.size() - 1 - bytes));
}

// Takes away the last `bytes` bytes of the file `name` of the case.
void cutEnd(const fs::path& root, const std::string& name, std::size_t bytes) {
  fs::resize_file(root / name, fs::file_size(root / name) - bytes);
}

// A file of the case replaced by a FIFO.
void replaceByFifo(const fs::path& root, const std::string& name) {
  fs::remove(root / name);
  ASSERT_EQ(::mkfifo((root / name).c_str(), 0644), 0);
}

struct RefusalCase {
  const char* name;
  // Changes the copy of the interrupted run (`root`, with `root`/work the working folder).
  std::function<void(const fs::path& root)> change;
  std::vector<std::string> why;      // the console lines that say why (after the leading blank)
  std::string file = "RESTART.DAT";  // the file at fault, as the heading names it
  int exitStatus = 3;
  Interrupted run = Interrupted::plain;  // the interrupted run changed
  int timeoutSeconds = 300;              // the refusal comes within it (a FIFO is not waited on)
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A table (its path in the working folder) changed by `change`, so that the cut of the restart
// would keep `kept` lines of it where the interrupted run wrote what `wrote` says.
RefusalCase tableMismatch(const char* name, const std::string& table,
                          std::function<void(const fs::path& root)> change, const std::string& kept,
                          const std::string& wrote, Interrupted run) {
  return RefusalCase{
      name,
      std::move(change),
      {"File \"" + table + "\" keeps " + kept + " lines at the restart, " + wrote, putBackFile(table)},
      table,
      3,
      run};
}

constexpr char kEarlierEarthquakesWrote[] = "the earthquakes before earthquake <N> wrote <m>";

// Listings of the bootstrap samples of method 0 of the first earthquake (its latitudes, longitudes
// and magnitudes), in its folder below the output folder.
constexpr char kFirstLatitudeListing[] = "RUN/1900_05_12_Quake1/H_epi_lat_bst_m0_1900_05_12_Quake1.xls";
constexpr char kFirstLongitudeListing[] = "RUN/1900_05_12_Quake1/H_epi_lon_bst_m0_1900_05_12_Quake1.xls";
constexpr char kFirstMagnitudeListing[] = "RUN/1900_05_12_Quake1/H_mag_bst_m0_1900_05_12_Quake1.xls";

// A table that lost a row of an earlier earthquake: the resumed run would finish it without the row.
RefusalCase rowDeleted(const char* name, const std::string& table, Interrupted run) {
  return tableMismatch(
      name, table, [table](const fs::path& root) { deleteLine(root, "work/" + table, 2); }, "<k>",
      kEarlierEarthquakesWrote, run);
}

// A file whose lines RESTART_STATE.DAT records removed: the restart would find none of them.
RefusalCase fileRemoved(const char* name, const std::string& file, const std::string& wrote,
                        Interrupted run) {
  return tableMismatch(
      name, file, [file](const fs::path& root) { fs::remove(root / "work" / file); }, "0", wrote, run);
}

// The advice of a refusal of RESTART_LISTINGS.DAT, after the line that says what it keeps.
const std::vector<std::string> kListingsOfTheState = {
    "It keeps the listings of bootstrap samples that the earthquakes of the interrupted run wrote",
    putBack("RESTART_LISTINGS.DAT as the interrupted run left it")};

// RESTART_LISTINGS.DAT of the listings run as `change` leaves it, refused for the reason `why`.
RefusalCase listingsOfTheStateFault(const char* name, const std::string& why,
                                    std::function<void(const fs::path& root)> change) {
  std::vector<std::string> lines = {why};
  lines.insert(lines.end(), kListingsOfTheState.begin(), kListingsOfTheState.end());
  return RefusalCase{name, std::move(change), lines, "RESTART_LISTINGS.DAT", 3, Interrupted::listings, 30};
}

// The first longitude listing named `listing` with `lines` lines in RESTART_LISTINGS.DAT (after
// `before` changes the run), the check values recomputed: a name the run does not give.
RefusalCase listingNameEdited(const char* name, const std::string& listing, long long lines,
                              std::function<void(const fs::path& root)> before = {}) {
  return listingsOfTheStateFault(
      name,
      "RESTART_LISTINGS.DAT cannot be used: line <n> names a listing of bootstrap samples otherwise than the "
      "run names them",
      [=](const fs::path& root) {
        if (before) before(root);
        listingNamed(listing, lines)(root);
      });
}

// The first longitude listing of the listings run as `change` leaves it, named with `why`.
RefusalCase listingFault(const char* name, const std::string& why,
                         std::function<void(const fs::path& root)> change) {
  const std::string file = kFirstLongitudeListing;
  return RefusalCase{name,
                     std::move(change),
                     {"File \"" + file + "\"" + (why.starts_with(":") ? "" : " ") + why, putBackFile(file)},
                     file,
                     3,
                     Interrupted::listings,
                     30};
}

// The file `file` (its path in the working folder) whose last line that the restart keeps lost its
// line end by `change`.
RefusalCase lineEndLost(const char* name, const std::string& file,
                        std::function<void(const fs::path& root)> change, Interrupted run) {
  return RefusalCase{name,
                     std::move(change),
                     {"File \"" + file +
                          "\" has lost the line end of its line <k>, the last that the restart keeps: "
                          "it was cut short",
                      putBackFile(file)},
                     file,
                     3,
                     run};
}

// The UNUSABLE report of `file` with the lines that say why, as a pattern: "<root>" stands for the
// folder of the case, "<TAB>" for itself (a TAB shown by name), any other "<...>" for a number taken
// from the files.
std::regex reportPattern(const std::string& file, const std::vector<std::string>& why, const fs::path& root) {
  auto literal = [](std::string_view text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(std::string(text), special, R"(\$&)");
  };
  std::string pattern =
      literal(" --------------------------------------------------\n  FILE - " + file + " - UNUSABLE\n");
  for (std::string line : why) {
    for (std::size_t at; (at = line.find("<root>")) != std::string::npos;) line.replace(at, 6, root.string());
    pattern += literal(" ");
    for (std::size_t from = 0;;) {
      const std::size_t open = line.find('<', from);
      pattern += literal(line.substr(from, open == std::string::npos ? std::string::npos : open - from));
      if (open == std::string::npos) break;
      from = line.find('>', open) + 1;
      const std::string name = line.substr(open, from - open);
      pattern += name == "<TAB>" ? literal(name) : std::string("-?[0-9]+");
    }
    pattern += "\n";
  }
  pattern += literal("      RESTART NOT POSSIBLE \n");
  return std::regex(pattern);
}

// A table that the restart cuts back (or "outfull.dat", which it goes on writing) moved to the
// folder outside, a link to it in its place: the restart would cut the file outside back.
RefusalCase linkAtTable(const char* name, const std::string& table, Interrupted run = Interrupted::plain) {
  return RefusalCase{
      name,
      [table](const fs::path& root) { replaceByLink(root, "work/" + table); },
      {"File \"" + table + "\": a symbolic link stands in its place: the restart would write through it",
       putBack("the file \"" + table + "\" in place of the link")},
      table,
      3,
      run};
}

// A folder of the output tree moved to the folder outside, a link to it in its place: the restart
// would cut the tables in it back there; refused at the first file it would reach through it.
RefusalCase linkedFolder(const char* name, const std::string& folder, const std::string& file,
                         Interrupted run) {
  return RefusalCase{
      name,
      [folder](const fs::path& root) { replaceByLink(root, "work/" + folder); },
      {"Folder \"" + folder +
           "\": a symbolic link stands in its place: the restart would write through it to \"" + file + "\"",
       putBack("the folder \"" + folder + "\" in place of the link")},
      folder,
      3,
      run};
}

// Something that no run makes at the name of the temporary file of a replacement of the restart
// file `file` ("RESTART.DAT", "RESTART_STATE.DAT" or "RESTART_LISTINGS.DAT"): a link to the file
// outside, a folder or a FIFO, which the replacement would fail on once the restart had cut and
// removed files. It is refused first, neither followed nor opened (the file outside as it was).
RefusalCase obstacleAtTemporaryFile(const char* name, const std::string& file, const std::string& kind) {
  const std::string temporary = file + ".tmp";
  const std::string what = kind == "link"     ? ": a symbolic link stands in its place"
                           : kind == "folder" ? ": a folder stands in its place"
                                              : ": a FIFO stands in its place";
  return RefusalCase{
      name,
      [temporary, kind](const fs::path& root) {
        const fs::path at = root / "work" / temporary;
        if (kind == "link") {
          fs::create_symlink(root / "outside" / "own.txt", at);
        } else if (kind == "folder") {
          fs::create_directory(at);
        } else {
          ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        }
      },
      {"File \"" + temporary + "\"" + what + ": the run makes a file of that name itself as it replaces " +
           file + ", never through what stands there",
       "Move \"" + temporary +
           "\" out of the way and start again: a resumed run and a new run both make that file"},
      temporary,
      3,
      Interrupted::plain,
      30};
}

class RefusedRestart : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedRestart, EndsWithStatusThreeAndTouchesNothing) {
  const RefusalCase& c = GetParam();
  TempFolder root;
  fs::copy(interruptedRun(c.run), root.path(), fs::copy_options::recursive);
  const fs::path work = root / "work";
  ASSERT_TRUE(fs::exists(work / "RESTART.DAT"));
  c.change(root.path());
  // The temporary files of the replacements of RESTART.DAT and RESTART_STATE.DAT that a killed run
  // left go: nothing needs them (where the case puts nothing else in their place).
  std::vector<std::string> leftovers;
  for (const char* name : {"RESTART.DAT.tmp", "RESTART_STATE.DAT.tmp"}) {
    if (fs::symlink_status(work / name).type() != fs::file_type::not_found) continue;
    test::writeFile(work / name, "left by a killed run\n");
    leftovers.push_back(std::string("work/") + name);
  }
  std::map<std::string, std::string> before = test::treeSnapshot(root.path());
  for (const std::string& leftover : leftovers) before.erase(leftover);
  test::ScopedAdminSetting admin;
  const test::RunResult result = test::runSeededBinary(work, "y\n", c.timeoutSeconds);
  for (const std::string& leftover : leftovers) EXPECT_FALSE(fs::exists(root / leftover)) << leftover;
  EXPECT_EQ(result.exitStatus, c.exitStatus) << result.out;
  EXPECT_TRUE(std::regex_search(result.out, reportPattern(c.file, c.why, root.path())))
      << "expected the report with:\n"
      << test::joinLines(c.why) << "got:\n"
      << result.out;
  EXPECT_TRUE(test::treeSnapshot(root.path()) == before) << "a file or folder was made or changed";
  // A line that could be the administrator password is never shown, whatever file holds it.
  EXPECT_EQ(result.out.find(test::ScopedAdminSetting::kPassword), std::string::npos) << result.out;
}

// The interrupted runs above are made once for all the test processes that ask for one, however many
// ask at the same time: one of them makes the folder while the others wait, and each finds it whole.
// A folder whose making failed is not shared: the next process to ask makes it again.
TEST(SharedFolder, IsMadeOnceForProcessesThatAskAtTheSameTimeAndFoundWhole) {
  TempFolder log;
  const auto askInChildren = [&log](const std::string& name, int processes, bool fail) {
    std::vector<pid_t> children;
    for (int k = 0; k < processes; ++k) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // A failure of the child's test is meant: its report goes nowhere.
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
        const fs::path folder = test::sharedFolder(name, [&](const fs::path& made) {
          std::ofstream(log / (name + ".made"), std::ios::app) << ::getpid() << '\n';
          test::writeFile(made / "first.txt", "first\n");
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          test::writeFile(made / "last.txt", "last\n");
          if (fail) ADD_FAILURE() << "the making failed";
        });
        const bool whole = test::readFile(folder / "first.txt") == "first\n" &&
                           test::readFile(folder / "last.txt") == "last\n";
        ::_exit(whole ? 0 : 1);
      }
      children.push_back(child);
    }
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a process found the folder unmade";
    }
  };
  const std::string name = "SharedFolderTest-" + std::to_string(::getpid());
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail ? "the making fails" : "the making goes through");
    const std::string asked = name + (fail ? "-failed" : "");
    askInChildren(asked, 6, fail);
    askInChildren(asked, 1, fail);
    EXPECT_EQ(test::readLines(log / (asked + ".made")).size(), fail ? 7U : 1U);
  }
  // This test's own folders go.
  const fs::path root = test::sharedFolder(name, [](const fs::path&) {}).parent_path();
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.path().filename().string().starts_with(name)) fs::remove_all(entry.path());
  }
}

// The same copies, unchanged but for comments added to the cards, are resumed to their end: the
// changes above are what the checks refuse.
TEST(RefusedRestart, TheInterruptedRunItselfResumes) {
  test::ScopedAdminSetting admin;
  for (Interrupted run :
       {Interrupted::plain, Interrupted::bootstrap, Interrupted::threshold, Interrupted::calibration,
        Interrupted::referenceFiles, Interrupted::tables, Interrupted::tablesAfterProcessing,
        Interrupted::listings, Interrupted::listingsAfterProcessing}) {
    SCOPED_TRACE(cardsOf(run));
    TempFolder root;
    fs::copy(interruptedRun(run), root.path(), fs::copy_options::recursive);
    RestartLines file(root / "work" / "RESTART.DAT");
    ASSERT_GE(file.counters()[RestartFile::N_EVENT], 3) << "killed too early for the cases";
    ASSERT_EQ(file.counters()[RestartFile::N_DATA] < 0, afterProcessing(run));
    test::writeFile(root / "work" / "inpparm.dat", "# resumed\n" + cardsOf(run) + "% the end\n");
    const test::RunResult result = test::runSeededBinary(root / "work", "y\n");
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    EXPECT_NE(result.out.find("  RESTART ->T\n"), std::string::npos);
  }
}

// Beside the refusals of something else at the name of a temporary file of the replacements of the
// restart files: a regular file at each of them, as a killed run leaves one, goes, and the run is
// resumed to its end.
TEST(RefusedRestart, TemporaryFilesThatAKilledRunLeftGoAndTheRunResumes) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  fs::copy(interruptedRun(Interrupted::plain), root.path(), fs::copy_options::recursive);
  const fs::path work = root / "work";
  const std::vector<std::string> leftovers = {"RESTART.DAT.tmp", "RESTART_STATE.DAT.tmp",
                                              "RESTART_LISTINGS.DAT.tmp"};
  for (const std::string& name : leftovers) test::writeFile(work / name, "left by a killed run\n");
  const test::RunResult result = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(result.exitStatus, 0) << result.out;
  EXPECT_NE(result.out.find("  RESTART ->T\n"), std::string::npos);
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(work / name)) << name;
}

// The links that the restart does not cut through stay, and the run is resumed to its end: one at
// the name of a table that the cards do not write (the bootstrap tables, without bootstrap), the
// link and the file it names as they were; and the output folder itself a link (the place the user
// gives the output), the resumed run writing its files in the folder it names.
TEST(RefusedRestart, LinksThatTheRestartDoesNotCutThroughStay) {
  test::ScopedAdminSetting admin;
  for (const bool outputFolderLinked : {false, true}) {
    SCOPED_TRACE(outputFolderLinked ? "the output folder a link"
                                    : "a link at a table the cards do not write");
    TempFolder root;
    fs::copy(interruptedRun(Interrupted::plain), root.path(), fs::copy_options::recursive);
    const fs::path work = root / "work";
    const fs::path link = outputFolderLinked ? work / "RUN" : work / "RUN" / "outsummary_new_bootstrap.dat";
    if (outputFolderLinked) {
      replaceByLink(root.path(), "work/RUN");
    } else {
      fs::create_symlink(root / "outside" / "own.txt", link);
    }
    const std::string own = test::readFile(root / "outside" / "own.txt");
    const test::RunResult result = test::runSeededBinary(work, "y\n");
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    EXPECT_NE(result.out.find("  RESTART ->T\n"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::readFile(root / "outside" / "own.txt"), own);
    if (outputFolderLinked) {
      EXPECT_TRUE(test::contains(test::readFile(root / "outside" / "RUN" / "outsummary_new.dat"), "000004"));
    }
  }
}

// A link at the name of a work file is one obstacle with one way to a new run: remove the link. A
// new run refuses it (status 4) saying so, and goes through once it is removed. A resume that goes
// on from the file's lines refuses it (status 3) with both ways out, and each goes through: the file
// put back in place of the link and y, or the link removed and n. A resume that writes the file
// afresh (counters before the first earthquake) asks only for the link removed, and then goes through.
TEST(RefusedRestart, ALinkAtAWorkFileGetsAdviceThatCanBeFollowed) {
  test::ScopedAdminSetting admin;
  const std::string file = "RUN/OUT_TEMP.DAT";
  const auto refusedWith = [&](const fs::path& work, std::string_view answer, int status,
                               const std::string& words) {
    const test::RunResult refused = test::runSeededBinary(work, answer);
    EXPECT_EQ(refused.exitStatus, status) << refused.out;
    EXPECT_TRUE(test::contains(refused.out, words)) << refused.out;
  };
  const auto goesThrough = [](const fs::path& work, std::string_view answer) {
    const test::RunResult result = test::runSeededBinary(work, answer);
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    return result.out;
  };

  {
    SCOPED_TRACE("a new run");
    TempFolder root;
    writeRun(root / "work", Interrupted::plain);
    test::writeFile(root / "outside" / "own.txt", "a file of another run\n");
    fs::create_directories(root / "work" / "RUN");
    fs::create_symlink(root / "outside" / "own.txt", root / "work" / file);
    refusedWith(
        root / "work", "", 4,
        " Unable to open file \"" + file +
            "\": a symbolic link stands in its place, which the run does not follow: remove the link\n");
    EXPECT_EQ(test::readFile(root / "outside" / "own.txt"), "a file of another run\n");
    fs::remove(root / "work" / file);
    goesThrough(root / "work", "");
  }
  for (const bool putBack : {true, false}) {
    SCOPED_TRACE(putBack ? "a resume, the file put back" : "the link removed, a new run");
    TempFolder root;
    fs::copy(interruptedRun(Interrupted::plain), root.path(), fs::copy_options::recursive);
    const fs::path work = root / "work";
    replaceByLink(root.path(), "work/" + file);
    refusedWith(work, "y\n", 3, " " + putBackInPlaceOfTheLink(file) + "\n");
    fs::remove(work / file);
    if (putBack) {
      fs::rename(root / "outside" / "OUT_TEMP.DAT", work / file);
      EXPECT_TRUE(test::contains(goesThrough(work, "y\n"), "  RESTART ->T\n"));
    } else {
      EXPECT_FALSE(test::contains(goesThrough(work, "n\n"), "  RESTART ->T\n"));
    }
  }
  {
    SCOPED_TRACE("a resume that writes the file afresh");
    TempFolder root;
    fs::copy(interruptedRun(Interrupted::plain), root.path(), fs::copy_options::recursive);
    const fs::path work = root / "work";
    changeCounters(work, [](RestartCounters& counters) { counters.fill(0); });
    replaceByLink(root.path(), "work/" + file);
    refusedWith(work, "y\n", 3,
                " Remove the link: the restart, or a new run (answer n, which overwrites the output of the "
                "interrupted one), makes its own file there\n");
    fs::remove(work / file);
    EXPECT_TRUE(test::contains(goesThrough(work, "y\n"), "  RESTART ->T\n"));
  }
}

// A run resumed in its processing keeps the listings of bootstrap samples that the interrupted run
// wrote before the point it resumed at: killed again after its processing, it refuses a resume
// once a listing of the first earthquake (written by the first run) is removed, naming it; with the
// listing in place it resumes to its end.
TEST(RefusedRestart, AListingOfTheFirstRunIsCheckedAfterASecondKill) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  fs::copy(interruptedRun(Interrupted::listings), root.path(), fs::copy_options::recursive);
  const fs::path work = root / "work";
  ASSERT_TRUE(fs::exists(work / kFirstLongitudeListing));
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(
      work, "y\n", {.fileText = "RESTART.DAT", .kind = test::KillPoint::Kind::removal}, &missed))
      << missed;
  ASSERT_LT(RestartLines(work / "RESTART.DAT").counters()[RestartFile::N_DATA], 0);
  const std::string listing = test::readFile(work / kFirstLongitudeListing);
  fs::remove(work / kFirstLongitudeListing);
  const test::RunResult refused = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(refused.exitStatus, 3) << refused.out;
  EXPECT_TRUE(std::regex_search(
      refused.out, reportPattern(kFirstLongitudeListing,
                                 {"File \"" + std::string(kFirstLongitudeListing) +
                                      "\" keeps 0 lines at the restart, the processing wrote <m>",
                                  putBackFile(kFirstLongitudeListing)},
                                 root.path())))
      << refused.out;
  test::writeFile(work / kFirstLongitudeListing, listing);
  const test::RunResult resumed = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(resumed.exitStatus, 0) << resumed.out;
}

// Beside the refusals of a last kept line without its line end: a row of the earthquake that the
// restart processes again may end anywhere (a kill can tear it as it is written), and it goes with
// the rest of that earthquake's rows. A table with a line counter and one without, their last row
// of that earthquake cut within its line, resume to the files of the same copy resumed untouched.
TEST(RefusedRestart, ARowOfTheEarthquakeProcessedAgainMayHaveLostItsLineEnd) {
  test::ScopedAdminSetting admin;
  for (const auto& [run, table] : {std::pair{Interrupted::plain, "RUN/outsummary_new.dat"},
                                   std::pair{Interrupted::tables, "RUN/RESUME/resume_m0.xls"}}) {
    SCOPED_TRACE(table);
    std::map<std::string, std::string> resumed[2];
    for (const bool torn : {false, true}) {
      TempFolder root;
      fs::copy(interruptedRun(run), root.path(), fs::copy_options::recursive);
      const fs::path file = root / "work" / table;
      if (torn) {
        std::vector<std::string> lines = test::readLines(file);
        const std::string key = resumedEarthquakeKey(root.path());
        while (!lines.empty() && lines.back().starts_with(key)) lines.pop_back();
        test::writeFile(file, test::joinLines(lines) + key + "    17");
      }
      const test::RunResult result = test::runSeededBinary(root / "work", "y\n");
      ASSERT_EQ(result.exitStatus, 0) << result.out;
      resumed[torn ? 1 : 0] = test::treeSnapshot(root / "work" / "RUN");
    }
    EXPECT_FALSE(resumed[0].empty());
    EXPECT_TRUE(resumed[1] == resumed[0]) << "the resumed files differ";
  }
}

// A run killed at the first write of RESTART_STATE.DAT leaves only its temporary file (killed before
// the rename). A resume refused (the cards place the output elsewhere) removes it, as it holds
// nothing any run needs, and changes nothing else; with the cards of the run, the restart (no
// earthquake begun) starts the run afresh and goes through.
TEST(RefusedRestart, KilledAtTheFirstWriteOfTheStateLeavesNothingForTheRefusal) {
  test::ScopedAdminSetting admin;
  TempFolder root;
  const fs::path work = root / "work";
  writeRun(work, Interrupted::plain);
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(work, "", {1, "RESTART_STATE.DAT"}, &missed)) << missed;
  ASSERT_TRUE(fs::exists(work / "RESTART_STATE.DAT.tmp"));
  ASSERT_FALSE(fs::exists(work / "RESTART_STATE.DAT"));
  test::writeFile(work / "inpparm.dat", std::string("OUTFOLDER RUN2\n") + (kCheckCards + 14));
  std::map<std::string, std::string> before = test::treeSnapshot(root.path());
  before.erase("work/RESTART_STATE.DAT.tmp");
  const test::RunResult refused = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(refused.exitStatus, 3) << refused.out;
  EXPECT_NE(
      refused.out.find("  FILE - RESTART.DAT - UNUSABLE\n Folder of RESTART.DAT not given by the cards"),
      std::string::npos)
      << refused.out;
  EXPECT_TRUE(test::treeSnapshot(root.path()) == before) << "a file or folder was made or changed";

  test::writeFile(work / "inpparm.dat", kCheckCards);
  const test::RunResult resumed = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_NE(resumed.out.find("  RESTART ->T\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(work / "RESTART_STATE.DAT.tmp"));
}

// The line of the administrator password is no card: it is neither kept beside RESTART.DAT nor
// compared, and no refusal shows it.
TEST(RefusedRestart, ThePasswordLineIsNeitherKeptNorShown) {
  test::ScopedAdminSetting admin;
  const std::string password(test::ScopedAdminSetting::kPassword);
  TempFolder root;
  const fs::path work = root / "work";
  test::writeFile(work / "inpparm.dat", password + "\nTEMPFILE\n" + kCheckCards);
  test::writeFile(work / "input.dat", test::earthquakesOfEveryKind());
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(work, "", {10, "RESTART.DAT"}, &missed)) << missed;
  const std::string state = test::readFile(work / "RESTART_STATE.DAT");
  EXPECT_NE(state.find("TEMPFILE\n"), std::string::npos);
  EXPECT_EQ(state.find(password), std::string::npos);

  test::writeFile(work / "inpparm.dat",
                  password + "\nTEMPFILE\n" + std::string(kCheckCards) + "NOSUCHCARD\n");
  const test::RunResult refused = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(refused.exitStatus, 3) << refused.out;
  // A line that is not a card is named by its number, never by its text.
  EXPECT_NE(refused.out.find("Line 10 of inpparm.dat was not read by the interrupted run:\n"
                             "   now:  (not a card, not shown)\n"),
            std::string::npos)
      << refused.out;
  EXPECT_EQ(refused.out.find("NOSUCHCARD"), std::string::npos);
  EXPECT_EQ(refused.out.find(password), std::string::npos);

  // The same cards without the administrator setting: TEMPFILE becomes a card error, which the
  // resumed run would meet after cutting its tables back.
  test::writeFile(work / "inpparm.dat", password + "\nTEMPFILE\n" + kCheckCards);
  {
    test::ScopedAdminSetting uninstalled(false);
    const test::RunResult errors = test::runSeededBinary(work, "y\n");
    EXPECT_EQ(errors.exitStatus, 3) << errors.out;
    // The card is named with its line and the report a new run gives; the password line is named
    // by its number only.
    EXPECT_NE(errors.out.find(
                  "  FILE - inpparm.dat - UNUSABLE\n"
                  " The cards of inpparm.dat hold errors, which a new run reports so:\n"
                  "    WARNING !\n"
                  "    Line 1 of inpparm.dat not accepted (it could be the administrator-password line, "
                  "so it is not shown): Administrator setting not installed ("),
              std::string::npos)
        << errors.out;
    EXPECT_NE(
        errors.out.find(" Line 2 of inpparm.dat: TEMPFILE\n"
                        "    WARNING !\n"
                        "    unrecognized parameter card: TEMPFILE\n"
                        "    TEMPFILE (line 2 of inpparm.dat): it is an advanced card: Administrator setting "
                        "not installed ("),
        std::string::npos)
        << errors.out;
    EXPECT_NE(
        errors.out.find(" The resumed run would end on them after cutting its tables back\n"
                        " Put back the cards as the interrupted run read them, without errors, or answer n: "
                        "a new run starts and overwrites the output of the interrupted one\n"
                        "      RESTART NOT POSSIBLE \n"),
        std::string::npos)
        << errors.out;
    EXPECT_EQ(errors.out.find(password), std::string::npos);
  }

  // The password line taken out: TEMPFILE is an error again, named.
  test::writeFile(work / "inpparm.dat", "TEMPFILE\n" + std::string(kCheckCards));
  const test::RunResult withoutPassword = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(withoutPassword.exitStatus, 3) << withoutPassword.out;
  EXPECT_NE(withoutPassword.out.find(
                " Line 1 of inpparm.dat: TEMPFILE\n    WARNING !\n"
                "    unrecognized parameter card: TEMPFILE\n    TEMPFILE (line 1 of inpparm.dat): it is an "
                "advanced card: "),
            std::string::npos)
      << withoutPassword.out;

  // The same cards with the password line moved: the run resumes.
  test::writeFile(work / "inpparm.dat", "TEMPFILE\n" + std::string(kCheckCards) + password + "\n");
  const test::RunResult resumed = test::runSeededBinary(work, "y\n");
  EXPECT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_NE(resumed.out.find("  RESTART ->T\n"), std::string::npos);
}

// A run interrupted under the build before, whose MAGCOEF rows and FSELECTIONF date lines carry notes
// after their values and text in the columns that they skip, which that build kept as they were read.
// tests/cases/restart_noted_rows holds what it left, killed at the 10th record of RESTART.DAT (the
// cards, but the password line, which the test puts first, and the input file with it). The cards
// unchanged, it resumes and ends with the files of the run that went through; a row of other values
// is named with the values of both, never with its notes; a row kept so that does not read as the
// row at its place (here the state of that build with a row made so, its check value made again)
// cannot be compared: the state is told as one of an earlier build, and the run must start again.
// A refused restart changes nothing.
TEST(RefusedRestart, TheNotedRowsOfAnEarlierBuildAreComparedByTheirValues) {
  test::ScopedAdminSetting admin;
  const fs::path fixture = fs::path(QUELT_TEST_CASES) / "restart_noted_rows";
  const std::string cards =
      std::string(test::ScopedAdminSetting::kPassword) + "\n" + test::readFile(fixture / "inpparm.dat");
  const auto interrupted = [&](const fs::path& work, const std::string& cardText) {
    fs::copy(fixture, work, fs::copy_options::recursive);
    test::writeFile(work / "inpparm.dat", cardText);
  };
  const std::string state = test::readFile(fixture / "RESTART_STATE.DAT");
  const std::string noted =
      "            5.0          3.134          0.074          0.019  0.1500  1.0000   3";
  ASSERT_TRUE(test::contains(state, noted + "  revised 2011, see notes\n"));

  TempFolder through;
  test::writeFile(through / "inpparm.dat", cards);
  fs::copy_file(fixture / "input.dat", through / "input.dat");
  ASSERT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
  TempFolder resumed;
  interrupted(resumed.path(), cards);
  const test::RunResult run = test::runSeededBinary(resumed.path(), "y\n");
  ASSERT_EQ(run.exitStatus, 0) << run.out;
  EXPECT_TRUE(test::contains(run.out, "  RESTART ->T\n"));
  std::map<std::string, std::string> ended = test::treeSnapshot(resumed.path());
  std::map<std::string, std::string> wentThrough = test::treeSnapshot(through.path());
  for (auto* files : {&ended, &wentThrough}) files->erase("RUN/outfull.dat");  // it tells of the restart
  EXPECT_EQ(ended, wentThrough);

  // A row of other values: the values of both are shown.
  TempFolder changed;
  const std::string other =
      "            5.0          3.144          0.074          0.019  0.1500  1.0000   3";
  std::string changedCards = cards;
  changedCards.replace(changedCards.find(noted), noted.size(), other);
  interrupted(changed.path(), changedCards);
  std::map<std::string, std::string> before = test::treeSnapshot(changed.path());
  const test::RunResult differs = test::runSeededBinary(changed.path(), "y\n");
  EXPECT_EQ(differs.exitStatus, 3) << differs.out;
  EXPECT_TRUE(test::contains(differs.out,
                             "  FILE - inpparm.dat - UNUSABLE\n"
                             " Line 9 of inpparm.dat is not the card the interrupted run read there:\n"
                             "   now:  " +
                                 other +
                                 "\n"
                                 "   then: " +
                                 noted + "\n"))
      << differs.out;
  EXPECT_FALSE(test::contains(differs.out, "revised"));
  EXPECT_EQ(test::treeSnapshot(changed.path()), before);

  // A kept row that does not read as a MAGCOEF row.
  TempFolder unread;
  interrupted(unread.path(), cards);
  std::string lines = state.substr(state.find('\n') + 1);
  lines.replace(lines.find(noted), 30, "            5.0          3.1x4");
  test::writeFile(unread / "RESTART_STATE.DAT", checkValue(lines) + "\n" + lines);
  before = test::treeSnapshot(unread.path());
  const test::RunResult refused = test::runSeededBinary(unread.path(), "y\n");
  EXPECT_EQ(refused.exitStatus, 3) << refused.out;
  EXPECT_TRUE(test::contains(
      refused.out,
      "  FILE - RESTART_STATE.DAT - UNUSABLE\n"
      " RESTART_STATE.DAT was kept by an earlier build of the program, which kept the rows of the cards as "
      "they were read: the row of MAGCOEF that it keeps for line 9 of inpparm.dat does not read as the row "
      "that this build reads there, so the cards cannot be compared with those of the interrupted run\n"
      " The run must start again\n"
      " Answer n to start over: a new run starts and overwrites the output of the interrupted one\n"))
      << refused.out;
  EXPECT_FALSE(test::contains(refused.out, "3.1x4"));
  EXPECT_EQ(test::treeSnapshot(unread.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    RestartCheck, RefusedRestart,
    ::testing::Values(
        // Folder lines: the length field against its text.
        RefusalCase{"BasePathLengthOfAnotherText",
                    [](const fs::path& root) { changeLine(root / "work", 0, "    2.\\new"); },
                    {"Line 1 of RESTART.DAT gives the length 2 to the folder text: .\\new", kPutBackRestartFile}},
        RefusalCase{"OutputFolderLengthOfAnotherText",
                    [](const fs::path& root) { changeLine(root / "work", 1, "    3RUN\\"); },
                    {"Line 2 of RESTART.DAT gives the length 3 to the folder text: RUN\\", kPutBackRestartFile}},
        // Folders that the cards do not give.
        RefusalCase{
            "OutputFolderOfOtherCards",
            [](const fs::path& root) {
              test::writeFile(root / "work" / "inpparm.dat",
                              std::string("OUTFOLDER RUN2\n") + (kCheckCards + 14));
            },
            {"Folder of RESTART.DAT not given by the cards: RUN/", "The cards give the folder: RUN2/", kPutBackFolderCards}},
        RefusalCase{"PlantedBasePathElsewhere",
                    [](const fs::path& root) {
                      const std::string outside = (root / "outside").string() + "\\";
                      changeLine(root / "work", 0,
                                 formatRestartFolderLine(static_cast<int>(outside.size()), outside));
                    },
                    {"Folder of RESTART.DAT not given by the cards: <root>/outside/RUN/",
                     "The cards give the folder: RUN/", kPutBackFolderCards}},
        RefusalCase{
            "PlantedFolderClimbingOut",
            [](const fs::path& root) { changeLine(root / "work", 1, "   11..\\outside\\"); },
            {"Folder of RESTART.DAT not given by the cards: ../outside/", "The cards give the folder: RUN/", kPutBackFolderCards}},
        // The folder line blanked in a run that had begun processing: the run is not sent to the
        // working folder.
        RefusalCase{"OutputFolderLineBlanked",
                    [](const fs::path& root) { changeLine(root / "work", 1, "    0"); },
                    {"Folder of RESTART.DAT not given by the cards: .", "The cards give the folder: RUN/",
                     kPutBackFolderCards}},
        RefusalCase{"OutputFolderGone",
                    [](const fs::path& root) { fs::remove_all(root / "work" / "RUN"); },
                    {"Output folder of RESTART.DAT does not exist: RUN/", putBack("the output folder \"RUN/\" of the interrupted run")}},
        // Counters that the input file does not give.
        RefusalCase{
            "ReadLinesBeyondTheInputFile",
            [](const fs::path& root) {
              changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::LN_REST] = 99999; });
            },
            {"The counters of RESTART.DAT (LN_REST 99999, N_DATA <N_DATA>) put earthquake <N_EVENT> after line "
             "<K> of the input file",
             "The interrupted run read it after line <K> (as RESTART_STATE.DAT keeps it)", kPutBackRestartFile}},
        // The cards of a calibration run: the card reader of the checks writes no card copy.
        RefusalCase{
            "CardCopyOfACalibrationRunUntouched",
            [](const fs::path& root) {
              test::writeFile(root / "work" / "inpparm.dat", std::string(kCheckCards) + "COMPCOEF      3\n");
              test::writeFile(root / "work" / "RUN" / "outparm.dat",
                              "the card copy of the interrupted run\n");
              changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::LN_REST] = 99999; });
            },
            {"Card COMPCOEF at line 8 of inpparm.dat was not read by the interrupted run:",
             "  now:  COMPCOEF      3",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        RefusalCase{"EarthquakeBeyondTheInputFile",
                    [](const fs::path& root) {
                      changeCounters(root / "work",
                                     [](RestartCounters& c) { c[RestartFile::N_EVENT] = 99999; });
                    },
                    {"RESTART_STATE.DAT holds no record of what the files held at the start of earthquake 99999 "
                     "(N_EVENT 99999, N_DATA <D> of RESTART.DAT)",
                     kPutBackRestartFiles},
                    "RESTART_STATE.DAT"},
        RefusalCase{
            "NumberOfAnotherEarthquake",
            [](const fs::path& root) {
              changeCounters(root / "work", [](RestartCounters& c) { --c[RestartFile::N_EVENT]; });
            },
            // The earthquake before the one of RESTART.DAT, whose start the state no longer keeps.
            {"RESTART_STATE.DAT holds no record of what the files held at the start of earthquake <N> "
             "(N_EVENT <N>, N_DATA <D> of RESTART.DAT)",
             kPutBackRestartFiles},
            "RESTART_STATE.DAT"},
        RefusalCase{
            "DataPointsOfAnotherEarthquake",
            [](const fs::path& root) {
              changeCounters(root / "work", [](RestartCounters& c) { ++c[RestartFile::N_DATA]; });
            },
            {"The counters of RESTART.DAT (LN_REST <LN_REST>, N_DATA <N_DATA>) put earthquake <N_EVENT> after "
             "line <K> of the input file",
             "The interrupted run read it after line <K> (as RESTART_STATE.DAT keeps it)", kPutBackRestartFile}},
        // The input file changed before the earthquake the run resumes at: a header that the run
        // would now refuse, an intensity of another value, a line added.
        RefusalCase{"HeaderOfAnEarlierEarthquakeChanged",
                    [](const fs::path& root) {
                      const fs::path input = root / "work" / "input.dat";
                      std::vector<std::string> lines = test::readLines(input);
                      lines.at(31).replace(0, 7, " 190113");  // month 13
                      std::string text;
                      for (const std::string& line : lines) text += line + "\n";
                      test::writeFile(input, text);
                    },
                    kInputChangedBefore,
                    "input.dat"},
        RefusalCase{"IntensityOfAnEarlierEarthquakeChanged",
                    [](const fs::path& root) { changeInputLine(root, 33, 15, "9.0  "); },
                    kInputChangedBefore,
                    "input.dat"},
        RefusalCase{"IntensityOfAnEarlierCalibrationEarthquakeChanged",
                    [](const fs::path& root) { changeInputLine(root, 33, 15, "9.0  "); },
                    kInputChangedBefore,
                    "input.dat",
                    3,
                    Interrupted::calibration},
        RefusalCase{"LineAddedBeforeTheEarthquakeOfTheRestart",
                    [](const fs::path& root) {
                      const fs::path input = root / "work" / "input.dat";
                      test::writeFile(input, "\n" + test::readFile(input));
                    },
                    kInputChangedBefore,
                    "input.dat"},
        RefusalCase{"InputFileGone",
                    [](const fs::path& root) { fs::remove(root / "work" / "input.dat"); },
                    {"Unable to open file \"input.dat\": No such file or directory", putBack("the input file \"input.dat\"")},
                    "input.dat"},
        // Tables shorter than the lines their cut-back keeps.
        RefusalCase{
            "SummaryTableEmptied",
            [](const fs::path& root) { test::writeFile(root / "work" / "RUN" / "outsummary.dat", ""); },
            {"File \"RUN/outsummary.dat\" holds 0 lines, fewer than the restart keeps: <keep>", putBackFile("RUN/outsummary.dat")},
            "RUN/outsummary.dat"},
        RefusalCase{"MatlabTableCut",
                    [](const fs::path& root) {
                      test::writeFile(root / "work" / "RUN" / "MATLAB" / "MATLAB_PQ.DAT", "one line\n");
                    },
                    {"File \"RUN/MATLAB/MATLAB_PQ.DAT\" holds 1 lines, fewer than the restart keeps: <keep>", putBackFile("RUN/MATLAB/MATLAB_PQ.DAT")},
                    "RUN/MATLAB/MATLAB_PQ.DAT"},
        // A row of an earlier earthquake deleted from a table whose rows the restart cuts back by
        // the earthquake's number: the "_new" tables and their .xls companions alike, in the output
        // folder of a threshold run too.
        rowDeleted("SummaryRowDeleted", "RUN/outsummary_new.dat", Interrupted::plain),
        rowDeleted("SummaryXlsRowDeleted", "RUN/outsummary_new.xls", Interrupted::plain),
        rowDeleted("SummaryXlsRowDeletedInAThresholdFolder", "RUN_MWmn00045/outsummary_new.xls",
                   Interrupted::threshold),
        rowDeleted("BootstrapSummaryRowDeleted", "RUN_MWmn00045/outsummary_new_bootstrap.dat",
                   Interrupted::threshold),
        rowDeleted("BootstrapSummaryXlsRowDeleted", "RUN_MWmn00045/outsummary_new_bootstrap.xls",
                   Interrupted::threshold),
        // The tables without a line counter of their own, whose lines RESTART_STATE.DAT records:
        // a line of an earlier earthquake deleted from a comparison table under RESUME\, a
        // depth-relation table or a grid-search listing (the node listing in the working folder),
        // a comparison table removed, the rows of another run in a table under RESUME\ that the
        // interrupted run did not write, a line in a fault table, which stays empty.
        rowDeleted("ComparisonTableRowDeleted", "RUN/RESUME/resume_m0.xls", Interrupted::tables),
        rowDeleted("ComparisonTableOfTheLastMethodRowDeleted", "RUN/RESUME/resume_hypocenter_comp.xls",
                   Interrupted::tables),
        rowDeleted("DepthRelationRowDeleted", "RUN/DISINT/DEPREL.xls", Interrupted::tables),
        rowDeleted("RosettaRowDeleted", "RUN/DISINT/ROSETTAm.xls", Interrupted::tables),
        rowDeleted("GridSearchSummaryRowDeleted", "RUN/BeW/BeW_outsummary.txt", Interrupted::plain),
        rowDeleted("GridSearchNodeListingRowDeleted", "fort.26", Interrupted::plain),
        fileRemoved("ComparisonTableRemoved", "RUN/RESUME/resume_magnitude_Mwa.xls", kEarlierEarthquakesWrote,
                    Interrupted::tables),
        tableMismatch(
            "RowsOfAnotherRunUnderResume", "RUN/RESUME/resume_m5.xls",
            [](const fs::path& root) {
              test::writeFile(root / "work/RUN/RESUME/resume_m5.xls",
                              "ID\tLAT\n" + test::joinLines(test::tableRows(1, 2, "row")));
            },
            "3", "the earthquakes before earthquake <N> wrote 0", Interrupted::tables),
        tableMismatch(
            "LineInAFaultTable", "RUN/FAULT/ROSE.xls",
            [](const fs::path& root) {
              test::writeFile(root / "work/RUN/FAULT/ROSE.xls", test::joinLines(test::tableRows(1, 1, "row")));
            },
            "1", "the earthquakes before earthquake <N> wrote 0", Interrupted::tables),
        // After the processing every line of these tables stays: each must hold what the
        // processing wrote.
        tableMismatch(
            "ComparisonTableRowDeletedAfterTheProcessing", "RUN/RESUME/resume_m2.xls",
            [](const fs::path& root) { deleteLine(root, "work/RUN/RESUME/resume_m2.xls", 3); }, "<k>",
            "the processing wrote <m>", Interrupted::tablesAfterProcessing),
        tableMismatch(
            "NodeListingLineAddedAfterTheProcessing", "fort.26",
            [](const fs::path& root) {
              test::writeFile(root / "work/fort.26", test::readFile(root / "work/fort.26") + "r4  1.0 2.0 3.0\n");
            },
            "<k>", "the processing wrote <m>", Interrupted::tablesAfterProcessing),
        // The listings of bootstrap samples that the export reads back to draw the bootstrap pages
        // (the processing does not write them again): one of an earlier earthquake removed or cut
        // by a line before a resume in the processing, one removed or cut by a line, or given a
        // line more, after the processing.
        fileRemoved("SampleListingOfAnEarlierEarthquakeRemoved", kFirstLongitudeListing, kEarlierEarthquakesWrote,
                    Interrupted::listings),
        rowDeleted("SampleListingOfAnEarlierEarthquakeCut", kFirstMagnitudeListing, Interrupted::listings),
        fileRemoved("SampleListingRemovedAfterTheProcessing", kFirstLongitudeListing, "the processing wrote <m>",
                    Interrupted::listingsAfterProcessing),
        tableMismatch(
            "SampleListingCutAfterTheProcessing", kFirstLongitudeListing,
            [](const fs::path& root) { deleteLine(root, std::string("work/") + kFirstLongitudeListing, 7); },
            "<k>", "the processing wrote <m>", Interrupted::listingsAfterProcessing),
        tableMismatch(
            "SampleListingLineAddedAfterTheProcessing", kFirstMagnitudeListing,
            [](const fs::path& root) {
              const fs::path file = root / "work" / kFirstMagnitudeListing;
              test::writeFile(file, test::readFile(file) + "   5.50000\t   16\tQuake1\n");
            },
            "<k>", "the processing wrote <m>", Interrupted::listingsAfterProcessing),
        // The names of the listings that RESTART_LISTINGS.DAT keeps, edited with the check values
        // recomputed: taken only in the form the run gives them (in the folder of their earthquake,
        // named after it, of a quantity and a method that the run lists), whatever they name.
        listingNameEdited("ListingNameClimbingOutOfTheOutputFolder",
                          "..\\..\\..\\..\\..\\..\\etc\\hostname", 1),
        listingNameEdited("ListingNameOfADevice", "/dev/zero", 1),
        listingNameEdited("ListingNameOfAFifoInTheOutputFolder", "fifo", 0,
                          [](const fs::path& root) { replaceByFifo(root, "work/RUN/fifo"); }),
        listingNameEdited("ListingNameOfTheFolderOfItsEarthquake", ".\\1900_05_12_Quake1", 0),
        listingNameEdited("ListingNameOfAMethodTheCardsDoNotRun",
                          ".\\1900_05_12_Quake1\\H_epi_lon_bst_m4_1900_05_12_Quake1.xls", 0),
        listingNameEdited("ListingNameOfAnotherEarthquakeInTheFolderOfTheFirst",
                          ".\\1900_05_12_Quake1\\H_epi_lon_bst_m0_1900_05_12_Quake2.xls", 0),
        listingNameEdited("ListingNameWithAPointInItsFolder",
                          ".\\1900_05_12_Quake1\\..\\H_epi_lon_bst_m0_1900_05_12_Quake1.xls", 0),
        // A listing of the run by its name, but not the file the run wrote: a FIFO (not waited on), a
        // folder or nothing where the state records no line, a link to the file itself moved out of
        // the output folder, the folder of its earthquake a link out of it.
        listingFault("SampleListingIsAFifo", ": a FIFO stands in its place: a listing of bootstrap samples is read only "
                     "as the file the run wrote",
                     [](const fs::path& root) { replaceByFifo(root, std::string("work/") + kFirstLongitudeListing); }),
        listingFault("SampleListingIsAFolderOfNoLine", ": a folder stands in its place: a listing of bootstrap samples is "
                     "read only as the file the run wrote",
                     [](const fs::path& root) {
                       changeFirstLongitudeListing(root, [](TableLines& listing) { listing.lines = 0; });
                       fs::remove(root / "work" / kFirstLongitudeListing);
                       fs::create_directory(root / "work" / kFirstLongitudeListing);
                     }),
        listingFault("SampleListingOfNoLineMissing", "is missing: the earthquakes before earthquake <N> wrote 0 "
                     "lines to it",
                     [](const fs::path& root) {
                       changeFirstLongitudeListing(root, [](TableLines& listing) { listing.lines = 0; });
                       fs::remove(root / "work" / kFirstLongitudeListing);
                     }),
        listingFault("SampleListingIsALinkToItselfMovedOut", ": a symbolic link stands in its place: a listing of bootstrap samples "
                     "is read only as the file the run wrote",
                     [](const fs::path& root) { replaceByLink(root, std::string("work/") + kFirstLongitudeListing); }),
        RefusalCase{"FolderOfTheListingsIsALinkOut",
                    [](const fs::path& root) { replaceByLink(root, "work/RUN/1900_05_12_Quake1"); },
                    {"File \"" + std::string(kFirstLatitudeListing) + "\" is reached through a symbolic link "
                     "out of the output folder: a listing of bootstrap samples is read only as the file the run "
                     "wrote", putBackFile(kFirstLatitudeListing)},
                    kFirstLatitudeListing, 3, Interrupted::listings},
        // RESTART_LISTINGS.DAT itself.
        listingsOfTheStateFault("ListingsOfTheStateIsALink", "RESTART_LISTINGS.DAT: a symbolic link stands in its place, which is not read",
                                [](const fs::path& root) { replaceByLink(root, "work/RESTART_LISTINGS.DAT"); }),
        listingsOfTheStateFault("ListingsOfTheStateIsAFifo", "RESTART_LISTINGS.DAT: a FIFO stands in its place, which is not read",
                                [](const fs::path& root) { replaceByFifo(root, "work/RESTART_LISTINGS.DAT"); }),
        listingsOfTheStateFault("ListingsOfTheStateRemoved", "RESTART_LISTINGS.DAT is missing beside "
                                "RESTART_STATE.DAT",
                                [](const fs::path& root) { fs::remove(root / "work/RESTART_LISTINGS.DAT"); }),
        listingsOfTheStateFault("ListingsOfTheStateCutShort", "RESTART_LISTINGS.DAT cannot be used: it holds <k> "
                                "lines, fewer than the <m> that RESTART_STATE.DAT records before the point of "
                                "the restart: it was cut short since",
                                [](const fs::path& root) { cutShort(root, "work/RESTART_LISTINGS.DAT"); }),
        listingsOfTheStateFault("ListingsOfTheStateChanged", "RESTART_LISTINGS.DAT cannot be used: its lines are "
                                "not those the run wrote (their check value in RESTART_STATE.DAT does not fit "
                                "them): it was changed since",
                                [](const fs::path& root) {
                                  const fs::path file = root / "work/RESTART_LISTINGS.DAT";
                                  std::string text = test::readFile(file);
                                  text[10] = text[10] == '9' ? '8' : '9';
                                  test::writeFile(file, text);
                                }),
        // A last line that lost its line end (the file cut within it) counts as a line: a table, a
        // listing after the processing, or the last row of an earlier earthquake after a kill in the
        // processing, cut by a byte (the line end alone) or more, is named.
        lineEndLost("SummaryTableCutByFiveBytesAfterTheProcessing", "RUN/outsummary_new.dat",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/outsummary_new.dat", 5); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("SummaryTableCutByItsLastLineEndAfterTheProcessing", "RUN/outsummary_new.dat",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/outsummary_new.dat", 1); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("OutlookTableCutAfterTheProcessing", "RUN/outlook_new.dat",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/outlook_new.dat", 1); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("OldFormatSummaryTableCutAfterTheProcessing", "RUN/outsummary.dat",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/outsummary.dat", 3); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("MatlabTableCutAfterTheProcessing", "RUN/MATLAB/MATLAB_PQ.DAT",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/MATLAB/MATLAB_PQ.DAT", 1); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("ComparisonTableCutAfterTheProcessing", "RUN/RESUME/resume_m0.xls",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/RESUME/resume_m0.xls", 1); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("DepthRelationTableCutAfterTheProcessing", "RUN/DISINT/DEPREL.xls",
                    [](const fs::path& root) { cutEnd(root, "work/RUN/DISINT/DEPREL.xls", 1); },
                    Interrupted::tablesAfterProcessing),
        lineEndLost("NodeListingCutAfterTheProcessing", "fort.26",
                    [](const fs::path& root) { cutEnd(root, "work/fort.26", 1); }, Interrupted::tablesAfterProcessing),
        lineEndLost("SampleListingCutByFiveBytesAfterTheProcessing", kFirstLongitudeListing,
                    [](const fs::path& root) { cutEnd(root, std::string("work/") + kFirstLongitudeListing, 5); },
                    Interrupted::listingsAfterProcessing),
        lineEndLost("SampleListingCutByItsLastLineEnd", kFirstMagnitudeListing,
                    [](const fs::path& root) { cutEnd(root, std::string("work/") + kFirstMagnitudeListing, 1); },
                    Interrupted::listings),
        lineEndLost("SummaryRowOfAnEarlierEarthquakeCutAfterAKill", "RUN/outsummary_new.dat",
                    [](const fs::path& root) { cutInAnEarlierRow(root, "work/RUN/outsummary_new.dat", 4); },
                    Interrupted::plain),
        lineEndLost("OutlookRowOfAnEarlierEarthquakeCutAfterAKill", "RUN/outlook_new.dat",
                    [](const fs::path& root) { cutInAnEarlierRow(root, "work/RUN/outlook_new.dat", 0); },
                    Interrupted::plain),
        lineEndLost("BootstrapSummaryRowOfAnEarlierEarthquakeCutAfterAKill", "RUN/outsummary_new_bootstrap.dat",
                    [](const fs::path& root) { cutInAnEarlierRow(root, "work/RUN/outsummary_new_bootstrap.dat", 2); },
                    Interrupted::bootstrap),
        // Work files that the restart cuts back or writes over, in the output folder and in the
        // working folder, replaced by a link to the file of another run.
        RefusalCase{"LinkAtTheTemporaryResultFile",
                    [](const fs::path& root) { replaceByLink(root, "work/RUN/OUT_TEMP.DAT"); },
                    {"Work file \"RUN/OUT_TEMP.DAT\": a symbolic link stands in its place: the restart would write through it", putBackInPlaceOfTheLink("RUN/OUT_TEMP.DAT")},
                    "RUN/OUT_TEMP.DAT"},
        RefusalCase{"LinkAtTheGridSearchListing",
                    [](const fs::path& root) { replaceByLink(root, "work/fort.26"); },
                    {"Work file \"fort.26\": a symbolic link stands in its place: the restart would write through it", putBackInPlaceOfTheLink("fort.26")},
                    "fort.26"},
        // The tables without a line counter of their own, by their names: under RESUME\ (one that
        // the cards write, and one that they do not) and BeW\.
        RefusalCase{"LinkAtAComparisonTable",
                    [](const fs::path& root) { replaceByLink(root, "work/RUN/RESUME/resume_m0.xls"); },
                    {"Work file \"RUN/RESUME/resume_m0.xls\": a symbolic link stands in its place: the restart would write through it",
                     putBackInPlaceOfTheLink("RUN/RESUME/resume_m0.xls")},
                    "RUN/RESUME/resume_m0.xls",
                    3,
                    Interrupted::tables},
        RefusalCase{"LinkAtAComparisonTableTheCardsDoNotWrite",
                    [](const fs::path& root) {
                      fs::create_symlink(root / "outside" / "own.txt", root / "work/RUN/RESUME/resume_m5.xls");
                    },
                    {"Work file \"RUN/RESUME/resume_m5.xls\": a symbolic link stands in its place: the restart would write through it",
                     putBackInPlaceOfTheLink("RUN/RESUME/resume_m5.xls")},
                    "RUN/RESUME/resume_m5.xls",
                    3,
                    Interrupted::tables},
        RefusalCase{"LinkAtTheGridSearchSummary",
                    [](const fs::path& root) { replaceByLink(root, "work/RUN/BeW/BeW_outsummary.txt"); },
                    {"Work file \"RUN/BeW/BeW_outsummary.txt\": a symbolic link stands in its place: the restart would write through it",
                     putBackInPlaceOfTheLink("RUN/BeW/BeW_outsummary.txt")},
                    "RUN/BeW/BeW_outsummary.txt"},
        // The tables that the restart cuts back, and "outfull.dat", which it goes on writing, each
        // replaced by a link to it outside the working folder; a folder of the output tree made a
        // link out of it.
        linkAtTable("LinkAtTheNewSummaryTable", "RUN/outsummary_new.dat"),
        linkAtTable("LinkAtTheOldFormatSummaryTable", "RUN/outsummary.dat"),
        linkAtTable("LinkAtTheXlsTwinOfTheSummaryTable", "RUN/outsummary_new.xls"),
        linkAtTable("LinkAtTheOldFormatOutlookTable", "RUN/outlook.dat"),
        linkAtTable("LinkAtTheMatlabTable", "RUN/MATLAB/MATLAB_PQ.DAT"),
        linkAtTable("LinkAtTheNarrative", "RUN/outfull.dat"),
        linkAtTable("LinkAtTheBootstrapSummaryTable", "RUN_MWmn00045/outsummary_new_bootstrap.dat",
                    Interrupted::threshold),
        linkAtTable("LinkAtADepthRelationTable", "RUN/DISINT/DEPREL.xls", Interrupted::tables),
        RefusalCase{"FifoAtTheNewSummaryTable",
                    [](const fs::path& root) { replaceByFifo(root, "work/RUN/outsummary_new.dat"); },
                    {"File \"RUN/outsummary_new.dat\": a FIFO stands in its place: "
                     "the restart reads and cuts back only the files the run wrote",
                     putBack("the file \"RUN/outsummary_new.dat\" in its place")},
                    "RUN/outsummary_new.dat",
                    3,
                    Interrupted::plain,
                    30},
        // The temporary files of the replacements of the restart files, with something in their
        // place that no run left there.
        obstacleAtTemporaryFile("LinkAtTheTemporaryRestartFile", "RESTART.DAT", "link"),
        obstacleAtTemporaryFile("FolderAtTheTemporaryRestartFile", "RESTART.DAT", "folder"),
        obstacleAtTemporaryFile("FifoAtTheTemporaryRestartFile", "RESTART.DAT", "fifo"),
        obstacleAtTemporaryFile("LinkAtTheTemporaryStateFile", "RESTART_STATE.DAT", "link"),
        obstacleAtTemporaryFile("FolderAtTheTemporaryStateFile", "RESTART_STATE.DAT", "folder"),
        obstacleAtTemporaryFile("FifoAtTheTemporaryStateFile", "RESTART_STATE.DAT", "fifo"),
        obstacleAtTemporaryFile("LinkAtTheTemporaryListingsFile", "RESTART_LISTINGS.DAT", "link"),
        obstacleAtTemporaryFile("FolderAtTheTemporaryListingsFile", "RESTART_LISTINGS.DAT", "folder"),
        obstacleAtTemporaryFile("FifoAtTheTemporaryListingsFile", "RESTART_LISTINGS.DAT", "fifo"),
        linkedFolder("LinkedResumeFolder", "RUN/RESUME", "RUN/RESUME/resume_m0.xls", Interrupted::tables),
        linkedFolder("LinkedMatlabFolder", "RUN/MATLAB", "RUN/MATLAB/MATLAB_PQ.DAT", Interrupted::plain),
        // A file that cannot be read in its layout: a line says which and why.
        RefusalCase{"CountersLineUnreadable",
                    [](const fs::path& root) {
                      RestartLines file(root / "work" / "RESTART.DAT");
                      changeLine(root / "work", file.lines().size() - 1, "not a counters line");
                    },
                    {"Line 4 of RESTART.DAT is not its counters line: its field 1 (N_EVENT) is no integer "
                     "the counters can hold: \"not\"", kPutBackRestartFile}},
        RefusalCase{"ExtraNumberOnTheCountersLine",
                    [](const fs::path& root) {
                      RestartLines file(root / "work" / "RESTART.DAT");
                      changeLine(root / "work", 3, file.lines().back() + "           7");
                    },
                    {"Line 4 of RESTART.DAT is not its counters line: it holds 21 numbers, not the 20 "
                     "counters", kPutBackRestartFile}},
        RefusalCase{"CountersOfAnotherLayout",
                    [](const fs::path& root) {
                      RestartLines file(root / "work" / "RESTART.DAT");
                      std::string sevenColumns = " ";
                      for (int value : file.counters()) sevenColumns += writeText(Format("(1X,I7)"), value);
                      changeLine(root / "work", 3, sevenColumns);
                    },
                    {"Line 4 of RESTART.DAT is not its counters line: its 20 numbers do not stand in the "
                     "columns of the counters, 12 each after one blank (1X,20(1X,I11))", kPutBackRestartFile}},
        RefusalCase{"CounterBeyondTheIntegers",
                    [](const fs::path& root) {
                      RestartLines file(root / "work" / "RESTART.DAT");
                      std::string line = file.lines().back();
                      line.replace(line.size() - 11, 11, "99999999999");
                      changeLine(root / "work", 3, line);
                    },
                    {"Line 4 of RESTART.DAT is not its counters line: its field 20 (NMETHOD) is no integer "
                     "the counters can hold: \"99999999999\"", kPutBackRestartFile}},
        RefusalCase{"EndsBeforeTheCounters",
                    [](const fs::path& root) {
                      const std::vector<std::string> lines = test::readLines(root / "work" / "RESTART.DAT");
                      test::writeFile(root / "work" / "RESTART.DAT", test::joinLines({lines[0], lines[1]}));
                    },
                    {"RESTART.DAT ends after line 2, before its counters line", kPutBackRestartFile}},
        RefusalCase{"FolderLineWithoutLength",
                    [](const fs::path& root) { changeLine(root / "work", 1, "RUN\\"); },
                    {"Line 2 of RESTART.DAT is no folder line: columns 1-5 hold no length from 0 to 200: "
                     "\"RUN\\\"", kPutBackRestartFile}},
        // Without its card file the run ends as a run without cards ends, status 1, the file named.
        RefusalCase{"CardFileGone",
                    [](const fs::path& root) { fs::remove(root / "work" / "inpparm.dat"); },
                    {"Unable to open file \"inpparm.dat\": No such file or directory", putBack("inpparm.dat, the cards of the interrupted run")},
                    "inpparm.dat",
                    1},
        // Negative counters, which no run writes.
        RefusalCase{"NegativeLineCounter",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::NL_SUM] = -1; });
                    },
                    {"Counter NL_SUM of RESTART.DAT is -1: no run counts below 0", kPutBackRestartFile}},
        RefusalCase{"NegativeEarthquakeNumber",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::N_EVENT] = -5; });
                    },
                    {"Counter N_EVENT of RESTART.DAT is -5: no run counts below 0", kPutBackRestartFile}},
        RefusalCase{"DataCountBelowMinusOne",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::N_DATA] = -2; });
                    },
                    {"Counter N_DATA of RESTART.DAT is -2: no run counts below -1", kPutBackRestartFile}},
        // Line counters of RESTART.DAT lowered: the cut would remove a row of an earlier earthquake.
        RefusalCase{"SummaryRowCounterLowered",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { --c[RestartFile::NL_SUM]; });
                    },
                    {"Counter NL_SUM of RESTART.DAT (<n>) cuts \"RUN/outsummary.dat\" back to <k> lines, the "
                     "earthquakes before earthquake <N> wrote <m>: the cut would remove lines of an earlier "
                     "earthquake", kPutBackRestartFile}},
        RefusalCase{"SummaryRowCounterZero",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::NL_SUM] = 0; });
                    },
                    {"Counter NL_SUM of RESTART.DAT (0) cuts \"RUN/outsummary.dat\" back to 0 lines, the "
                     "earthquakes before earthquake <N> wrote <m>: the cut would remove lines of an earlier "
                     "earthquake", kPutBackRestartFile}},
        RefusalCase{"OutlookRowCounterLowered",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { --c[RestartFile::NL_LOK]; });
                    },
                    {"Counter NL_LOK of RESTART.DAT (<n>) cuts \"RUN/outlook.dat\" back to <k> lines, the "
                     "earthquakes before earthquake <N> wrote <m>: the cut would remove lines of an earlier "
                     "earthquake", kPutBackRestartFile}},
        RefusalCase{"OutlookRowCounterZero",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::NL_LOK] = 0; });
                    },
                    {"Counter NL_LOK of RESTART.DAT (0) cuts \"RUN/outlook.dat\" back to 0 lines, the "
                     "earthquakes before earthquake <N> wrote <m>: the cut would remove lines of an earlier "
                     "earthquake", kPutBackRestartFile}},
        RefusalCase{"NegativeMatlabRowCounter",
                    [](const fs::path& root) {
                      changeCounters(root / "work", [](RestartCounters& c) { c[RestartFile::NL_MTL] = -5; });
                    },
                    {"Counter NL_MTL of RESTART.DAT is -5: no run counts below 0", kPutBackRestartFile}},
        RefusalCase{
            "MatlabRowCounterLowered",
            [](const fs::path& root) {
              changeCounters(root / "work", [](RestartCounters& c) { --c[RestartFile::NL_MTL]; });
            },
            {"Counter NL_MTL of RESTART.DAT (<n>) cuts \"RUN/MATLAB/MATLAB_PQ.DAT\" back to <k> lines, "
             "the earthquakes before earthquake <N> wrote <m>: the cut would remove lines of an "
             "earlier earthquake", kPutBackRestartFile}},
        // Scratch files that do not hold the lines of the earthquakes before the interrupted one.
        RefusalCase{
            "TemporaryResultFileRemoved",
            [](const fs::path& root) { fs::remove(root / "work" / "RUN" / "OUT_TEMP.DAT"); },
            {"File \"RUN/OUT_TEMP.DAT\" keeps 0 lines at the restart, the earthquakes before earthquake "
             "<N> wrote <m>", putBackFile("RUN/OUT_TEMP.DAT")},
            "RUN/OUT_TEMP.DAT"},
        RefusalCase{"TemporaryResultFileCutShort",
                    [](const fs::path& root) { cutShort(root, "work/RUN/OUT_TEMP.DAT"); },
                    {"File \"RUN/OUT_TEMP.DAT\" keeps <k> lines at the restart, the earthquakes before "
                     "earthquake <N> wrote <m>", putBackFile("RUN/OUT_TEMP.DAT")},
                    "RUN/OUT_TEMP.DAT"},
        RefusalCase{
            "BootstrapResultFileRemoved",
            [](const fs::path& root) { fs::remove(root / "work" / "RUN" / "OUT_TEMP_BOOTSTRAP.DAT"); },
            {"File \"RUN/OUT_TEMP_BOOTSTRAP.DAT\" keeps 0 lines at the restart, the earthquakes before "
             "earthquake <N> wrote <m>", putBackFile("RUN/OUT_TEMP_BOOTSTRAP.DAT")},
            "RUN/OUT_TEMP_BOOTSTRAP.DAT",
            3,
            Interrupted::bootstrap},
        RefusalCase{"BootstrapResultFileCutShort",
                    [](const fs::path& root) { cutShort(root, "work/RUN/OUT_TEMP_BOOTSTRAP.DAT"); },
                    {"File \"RUN/OUT_TEMP_BOOTSTRAP.DAT\" keeps <k> lines at the restart, the earthquakes "
                     "before earthquake <N> wrote <m>", putBackFile("RUN/OUT_TEMP_BOOTSTRAP.DAT")},
                    "RUN/OUT_TEMP_BOOTSTRAP.DAT",
                    3,
                    Interrupted::bootstrap},
        RefusalCase{
            "CalibrationStoresRemoved",
            [](const fs::path& root) { fs::remove(root / "work" / "RUN" / "OUT_TEMP_CALIBRATION.DAT"); },
            {"File \"RUN/OUT_TEMP_CALIBRATION.DAT\" keeps 0 lines at the restart, the earthquakes "
             "before earthquake <N> wrote <m>", putBackFile("RUN/OUT_TEMP_CALIBRATION.DAT")},
            "RUN/OUT_TEMP_CALIBRATION.DAT",
            3,
            Interrupted::calibration},
        RefusalCase{"CalibrationStoresCutShort",
                    [](const fs::path& root) { cutShort(root, "work/RUN/OUT_TEMP_CALIBRATION.DAT"); },
                    {"File \"RUN/OUT_TEMP_CALIBRATION.DAT\" keeps <k> lines at the restart, the earthquakes "
                     "before earthquake <N> wrote <m>", putBackFile("RUN/OUT_TEMP_CALIBRATION.DAT")},
                    "RUN/OUT_TEMP_CALIBRATION.DAT",
                    3,
                    Interrupted::calibration},
        // The record of the interrupted run beside RESTART.DAT.
        RefusalCase{"RestartStateRemoved",
                    [](const fs::path& root) { fs::remove(root / "work" / "RESTART_STATE.DAT"); },
                    {"RESTART_STATE.DAT is missing beside RESTART.DAT: the run cannot be resumed without it",
                     "It keeps the cards of the interrupted run and what its files held when its earthquake "
                     "began",
                     "(a run interrupted by a build that did not write it can only be started over)", kPutBackState},
                    "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateOfOtherEarthquakes",
                    [](const fs::path& root) {
                      changeState(root / "work", [](RestartState& state) {
                        for (ProcessingPoint& point : state.points) point.eventNumber = 1;
                      });
                    },
                    {"RESTART_STATE.DAT holds no record of what the files held at the start of earthquake <N> "
                     "(N_EVENT <N>, N_DATA <D> of RESTART.DAT)", kPutBackRestartFiles},
                    "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateCutShort",
                    [](const fs::path& root) { cutShort(root, "work/RESTART_STATE.DAT"); }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateIsAFolder",
                    [](const fs::path& root) {
                      fs::remove(root / "work" / "RESTART_STATE.DAT");
                      fs::create_directory(root / "work" / "RESTART_STATE.DAT");
                    },
                    {"RESTART_STATE.DAT: a folder stands in its place",
                     "It keeps the cards of the interrupted run and what its files held when its earthquake "
                     "began", kPutBackState},
                    "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateIsAFifo",
                    [](const fs::path& root) {
                      fs::remove(root / "work" / "RESTART_STATE.DAT");
                      ASSERT_EQ(::mkfifo((root / "work" / "RESTART_STATE.DAT").c_str(), 0644), 0);
                    },
                    {"RESTART_STATE.DAT: a FIFO stands in its place, which is not read",
                     "It keeps the cards of the interrupted run and what its files held when its earthquake "
                     "began", kPutBackState},
                    "RESTART_STATE.DAT"},
        // RESTART_STATE.DAT changed by hand, each kind of its lines: any change is refused.
        RefusalCase{"RestartStateCheckValueChanged",
                    [](const fs::path& root) {
                      editState(root / "work",
                                [](std::vector<std::string>& lines) { lines[0][5] = lines[0][5] == '0' ? '1' : '0'; });
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateEarthquakeNumberChanged",
                    [](const fs::path& root) { editStateField(root / "work", 4, pointInteger(0), kPointInteger, "99"); }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateLineCounterChanged",
                    [](const fs::path& root) { editStateField(root / "work", 5, pointInteger(1), kPointInteger, "1"); }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateCalibrationStoreLinesChanged",
                    [](const fs::path& root) { editStateField(root / "work", 5, pointInteger(11), kPointInteger, "3"); }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateEarthquakeCountChanged",
                    [](const fs::path& root) { editStateField(root / "work", 5, pointInteger(13), kPointInteger, "9"); }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateMapExtentToAnotherValue",
                    [](const fs::path& root) {
                      editStateField(root / "work", 5, pointReal(3), kPointReal, "0.45000000000000000E+002");
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateMapExtentToTheWholeWorld",
                    [](const fs::path& root) {
                      editStateField(root / "work", 5, pointReal(1), kPointReal, "0.10000000000000000E+301");
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateCardNumberChanged",
                    [](const fs::path& root) {
                      editState(root / "work", [](std::vector<std::string>& lines) {
                        lines.at(17) = "ATTLOC       10    0    1    0    1    0    0";
                      });
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateCardLineRemoved",
                    [](const fs::path& root) {
                      editState(root / "work", [](std::vector<std::string>& lines) { lines.erase(lines.begin() + 13); });
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStateEmptyLineAddedAtItsEnd",
                    [](const fs::path& root) {
                      editState(root / "work", [](std::vector<std::string>& lines) { lines.emplace_back(); });
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        RefusalCase{"RestartStatePasswordLineInPlaceOfACard",
                    [](const fs::path& root) {
                      editState(root / "work", [](std::vector<std::string>& lines) {
                        lines.at(11) = std::string(test::ScopedAdminSetting::kPassword);
                      });
                    }, withAdvice(kStateChanged, kPutBackState), "RESTART_STATE.DAT"},
        // A state whose check value fits a line that is not a card (no run writes one; an earlier
        // build kept rows whole): the line is not shown.
        RefusalCase{
            "RestartStateWithAPasswordLineOfItsOwn",
            [](const fs::path& root) {
              changeState(root / "work", [](RestartState& state) {
                state.cards.at(0) = std::string(test::ScopedAdminSetting::kPassword);
              });
            },
            {"Card OUTFOLDER at line 1 of inpparm.dat is not the card the interrupted run read there:",
             "  now:  OUTFOLDER RUN", "  then: (not a card line, not shown)",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        // Cards other than those of the interrupted run, the first that differs named.
        RefusalCase{
            "MethodsOfAnotherRun",
            [](const fs::path& root) {
              changeCards(root / "work", 6, "ATTLOC       10    0    1    0    1    0    0");
            },
            {"Card ATTLOC at line 7 of inpparm.dat is not the card the interrupted run read there:",
             "  now:  ATTLOC       10    0    1    0    1    0    0",
             "  then: ATTLOC       10    0    1    0    0    0    0",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        RefusalCase{
            "BootstrapCardAdded",
            [](const fs::path& root) {
              changeCards(root / "work", 1, "OUTPUT        1", "BTSTRP       10   20  0.0\n");
            },
            {"Card BTSTRP at line 8 of inpparm.dat was not read by the interrupted run:",
             "  now:  BTSTRP       10   20  0.0",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        RefusalCase{
            "CardRemoved",
            [](const fs::path& root) { changeCards(root / "work", 6, ""); },
            {"Card ATTLOC of the interrupted run is no longer in inpparm.dat:",
             "  then: ATTLOC       10    0    1    0    0    0    0",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        // A TAB after a card, which a terminal does not show, is shown by name.
        RefusalCase{
            "TabAfterACard",
            [](const fs::path& root) { changeCards(root / "work", 1, "OUTPUT        1 \t"); },
            {"Card OUTPUT at line 2 of inpparm.dat is not the card the interrupted run read there:",
             "  now:  OUTPUT        1 <TAB>", "  then: OUTPUT        1",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        RefusalCase{
            "OutputLevelOfAnotherRun",
            [](const fs::path& root) { changeCards(root / "work", 1, "OUTPUT        2"); },
            {"Card OUTPUT at line 2 of inpparm.dat is not the card the interrupted run read there:",
             "  now:  OUTPUT        2", "  then: OUTPUT        1",
             "A run is resumed only with the cards it was started with (the first difference is shown)", kPutBackCards},
            "inpparm.dat"},
        // A TAB after the card that places the output folder: the card error named, as a new run
        // reports it.
        RefusalCase{"TabAfterTheOutputFolderCard",
                    [](const fs::path& root) { changeCards(root / "work", 0, "OUTFOLDER RUN\t"); },
                    {"The cards of inpparm.dat hold errors, which a new run reports so:",
                     "Line 1 of inpparm.dat: OUTFOLDER RUN<TAB>",
                     "   ICODE N.           1 OUTFOLDER  CODE -RUN<TAB>" + std::string(186, ' ') + "-",
                     "   OUTFOLDER (line 1 of inpparm.dat): the control character 0x09 (column 14) refused: the "
                     "value goes into batch lines, where cmd would act on it",
                     "The resumed run would end on them after cutting its tables back",
                     putBack("the cards as the interrupted run read them, without errors")},
                    "inpparm.dat"},
        // A state left by an earlier build: its layout is not this build's (no layout line, no check
        // value of the input file), which is no change by hand.
        RefusalCase{"RestartStateOfAnEarlierBuild",
                    [](const fs::path& root) { writeEarlierBuildState(root / "work"); },
                    {"RESTART_STATE.DAT cannot be used: it has the layout of an earlier build of the program, "
                     "which this build does not read",
                     "A run interrupted by another build of the program can only be started over", kStartOver},
                    "RESTART_STATE.DAT"},
        // The files read whole before the first earthquake, changed since.
        RefusalCase{"IntensityCodeFileChanged",
                    [](const fs::path& root) { test::writeFile(root / "work" / "intcor.txt", "6-7   7.0\n"); },
                    fileChanged("intcor.txt"),
                    "intcor.txt",
                    3,
                    Interrupted::referenceFiles},
        RefusalCase{"ZoneFileChanged",
                    [](const fs::path& root) {
                      const fs::path zones = root / "work" / "zones.txt";
                      test::writeFile(zones, test::readFile(zones) + "\n");
                    },
                    fileChanged("zones.txt"),
                    "zones.txt",
                    3,
                    Interrupted::referenceFiles},
        RefusalCase{"ZoneFileRemoved",
                    [](const fs::path& root) { fs::remove(root / "work" / "zones.txt"); },
                    {"File \"zones.txt\", which the interrupted run read before its first earthquake, cannot be "
                     "read now",
                     "The resumed run would mix what the two versions give", putBackFileRead("zones.txt")},
                    "zones.txt",
                    3,
                    Interrupted::referenceFiles},
        RefusalCase{"HypocentreListChanged",
                    [](const fs::path& root) {
                      test::Merge2Record record;
                      record.depth = 12.0;
                      test::writeFile(root / "work" / "merge2.prn", test::merge2Line(record) + "\n");
                    },
                    fileChanged("merge2.prn"),
                    "merge2.prn",
                    3,
                    Interrupted::referenceFiles},
        RefusalCase{"MergedCatalogueChanged",
                    [](const fs::path& root) {
                      const fs::path merged = root / "work" / "MERGE_CPTIe_csd.txt";
                      test::writeFile(merged, test::readFile(merged) + test::readFile(merged));
                    },
                    fileChanged("MERGE_CPTIe_csd.txt"),
                    "MERGE_CPTIe_csd.txt",
                    3,
                    Interrupted::referenceFiles},
        RefusalCase{"NomareListPutInPlace",
                    [](const fs::path& root) { test::writeFile(root / "work" / "fort.44", "    3\n"); },
                    {"File \"fort.44\" is there now: the interrupted run found none before its first earthquake",
                     "The resumed run would mix what the two versions give",
                     "Take away \"fort.44\", which the interrupted run did not find, or answer n: a new run starts "
                     "and overwrites the output of the interrupted one"},
                    "fort.44",
                    3,
                    Interrupted::referenceFiles}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelt
