// An interrupted run resumed with "y" leaves the same files as a run that went through.
//
// The program (seeded per earthquake, so that a resumed earthquake draws the samples it draws in
// the run that went through) ends itself with SIGKILL at a chosen record, as a kill from outside
// would end it: the records it held in its buffers are lost, those handed to the system stay. Kill
// points are records, so each case is killed at the same place every time, and a kill point the
// run does not reach fails the case. They are spread over the run: inside the first data set, in
// the samples and final passes of every kind of earthquake, at the rows of the tables without a
// line counter (RESUME\, BeW\), at the end of the processing and of the calibration stage, in the
// export, and in a resumed run killed again. Every file the run leaves (the output tree and the
// working folder) must be byte for byte that of the uninterrupted run, "outfull.dat" (which tells of
// the restart) apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "control/restart_step.h"
#include "run/restart_file.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::KillPoint;
using test::TempFolder;

// Methods 0, 2 and 4 (so that the method index and the count of methods begun differ); bootstrap
// samples (10 a pass, parameter 2.0, at least 10 usable points) with their tables; the old-format
// tables beside the new ones; the comparison tables of every method and at the last method; the
// depth-relation, MATLAB, intensity-point and grid-search files; the volcanic exclusion; the
// temporary result files kept; MapInfo and GMT export.
// The cards that open both cases: the administrator's cards, the output folder, the temporary
// files kept and the old-format tables beside the new ones.
std::string commonCards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        1\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n";
}

std::string cards() {
  return commonCards() +
         "RELDEP\n"
         "MATLAB\n"
         "PQMDPS\n"
         "BEW\n"
         "RESUMEF\n"
         "RESUMEC\n"
         "RESUMEM\n"
         "EXCLVOLC\n"
         "ATTLOC       10    0    1    0    1    0    0\n"
         "BTSTRP       10  2.0            0.0   10  all\n"
         "SECBTSTRP\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n";
}

// Every method (0 to 6) with 25 samples a pass and every table of a data set: the "_new" and
// old-format tables, the bootstrap tables with their .xls twin, the MATLAB tables, the
// depth-relation tables, the comparison tables and the grid-search listings.
std::string everyMethodCards() {
  return commonCards() +
         "RELDEP\n"
         "MATLAB\n"
         "BEW\n"
         "RESUMEF\n"
         "ATTLOC       10    1    1    1    1    1    1\n"
         "BTSTRP       10   25  0.0\n"
         "SECBTSTRP\n";
}

// A calibration run (bootstrap is off in it): the magnitude coefficients and the attenuation
// function calibrated over eight earthquakes of magnitudes 4.6 to 6.7, one of them without a
// method-0 solution; methods 0 and 2; the temporary files kept, the calibration stores among them;
// MapInfo export.
std::string calibrationCards() {
  return commonCards() +
         "RESUMEF\n"
         "ATTLOC       10    0    1    0    0    0    0\n"
         "COMPCOEF      3\n"
         "COMPCATT      3\n"
         "ATTMAG\n"
         "MAPINFO   1111100\n";
}

std::string calibrationInputText() {
  std::vector<test::InputEvent> events;
  for (int k = 0; k < 8; ++k) {
    const testing::SyntheticSource source{
        .latitude = 41.5 + 0.4 * k, .longitude = 12.0 + 0.5 * k, .intensity = 6.5 + 0.5 * (k % 5)};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source,
        {.count = 24 + 3 * k, .maxDistance = 90.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(40 + k)});
    test::InputEvent event = test::syntheticEvent(quake, "Calib" + std::to_string(k + 1), 1880 + 5 * k);
    event.magnitude = 4.6 + 0.3 * k;
    if (k == 3) {
      for (test::InputPoint& p : event.points) p.intensity = 1.5;  // below INTRANGE: no solution
    }
    events.push_back(event);
  }
  return test::inputFileText(events);
}

// The cards and the input file of a case.
struct Scenario {
  std::string (*cards)();
  std::string (*input)();
};

// Bootstrap samples without their tables and blocks (no SECBTSTRP), the temporary result files kept:
// the map extent of the GENERAL record, which the epicentres of the samples widen, is that of the run
// that went through; so are the regions of the GMT summary maps drawn over it.
std::string samplesWithoutBlocksCards() {
  return commonCards() +
         "ATTLOC       10    0    1    0    1    0    0\n"
         "BTSTRP       10  2.0            0.0   10  all\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n";
}

// The cards of a scenario without the TEMPFILE card: the temporary result files and the
// calibration stores are scratch files that the complete end removes.
std::string withoutTempFile(std::string text) {
  const std::size_t at = text.find("TEMPFILE\n");
  if (at != std::string::npos) text.erase(at, 9);
  return text;
}
std::string cardsWithoutTempFile() { return withoutTempFile(cards()); }
std::string calibrationCardsWithoutTempFile() { return withoutTempFile(calibrationCards()); }

// The input file followed by an earthquake that its end cuts short (its header announces more data
// points than the file holds): the interrupted run reads it after its last data set.
std::string withACutShortEarthquake(std::string text) {
  test::InputEvent last = test::fivePointEvent();
  last.locality = "Cut Short";
  last.announcedCount = 12;
  return text + test::inputFileText({last});
}
std::string everyKindCutShort() { return withACutShortEarthquake(test::earthquakesOfEveryKind()); }
std::string calibrationInputCutShort() { return withACutShortEarthquake(calibrationInputText()); }

const Scenario kProcessing{cards, test::earthquakesOfEveryKind};
const Scenario kCalibration{calibrationCards, calibrationInputText};
const Scenario kEveryMethod{everyMethodCards, test::earthquakesOfEveryKind};
const Scenario kProcessingScratch{cardsWithoutTempFile, test::earthquakesOfEveryKind};
const Scenario kCalibrationScratch{calibrationCardsWithoutTempFile, calibrationInputText};
const Scenario kProcessingCutShort{cards, everyKindCutShort};
const Scenario kSamplesWithoutBlocks{samplesWithoutBlocksCards, test::earthquakesOfEveryKind};
const Scenario kCalibrationCutShort{calibrationCards, calibrationInputCutShort};

void writeCase(const fs::path& folder, const Scenario& scenario = kProcessing) {
  test::writeFile(folder / "inpparm.dat", scenario.cards());
  test::writeFile(folder / "input.dat", scenario.input());
}

// The tables without a line counter as an earlier run in the same folders left them, its rows
// numbered like this run's.
void writeEarlierRunTables(const fs::path& folder) {
  test::writeFile(folder / "RUN" / "RESUME" / "resume_m0.xls", "ID\tMT\n000001\t0\n000002\t0\n000009\t0\n");
  test::writeFile(folder / "RUN" / "RESUME" / "resume_m6.xls", "ID\tMT\n000001\t6\n");
  test::writeFile(folder / "RUN" / "BeW" / "BeW_outsummary.txt", "000001 1900/01/01 00:00\n\nStart values\n");
  test::writeFile(folder / "fort.26", "000003 1902/01/01 00:00\nS1 1 2 3\n");
}

// Every file the run left, by its path in the folder, without "outfull.dat" (it tells of the
// restart) and the restart file.
std::map<std::string, std::string> resultFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    if (name.ends_with("outfull.dat") || name == "RESTART.DAT") continue;
    files[name] = test::readFile(entry.path());
  }
  return files;
}

// The lines of the calibration report in "outfull.dat": from the opening of the last calibration
// stage to its last card (a run killed in that stage and resumed tells it twice).
std::string calibrationReport(const fs::path& folder) {
  const std::vector<std::string> lines = test::splitLines(test::readFile(folder / "RUN" / "outfull.dat"));
  std::size_t first = lines.size();
  std::size_t last = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find("Computation of magnitude coefficients") != std::string::npos) first = i;
    if (lines[i].starts_with(" M-IECATT")) last = i;
  }
  std::string report;
  for (std::size_t i = first; i <= last && i < lines.size(); ++i) report += lines[i] + "\n";
  return report;
}

// The run that went through, made once per scenario: its files and the records it wrote.
struct Uninterrupted {
  std::map<std::string, std::string> files;
  std::string calibrationReport;
  std::set<std::string> cutShortReports;
  test::RecordCounts records;
};

// The distinct lines of "outfull.dat" that name an earthquake cut short by the end of the input file
// (a run killed after it and resumed may tell it twice, under the same number).
std::set<std::string> cutShortReports(const fs::path& folder) {
  std::set<std::string> reports;
  for (const std::string& line : test::splitLines(test::readFile(folder / "RUN" / "outfull.dat"))) {
    if (line.find("EVENT cut short") != std::string::npos) reports.insert(line);
  }
  return reports;
}

const Uninterrupted& uninterrupted(const Scenario& scenario = kProcessing) {
  static std::map<const Scenario*, Uninterrupted> runs;
  if (const auto it = runs.find(&scenario); it != runs.end()) return it->second;
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), scenario);
  Uninterrupted u;
  u.records = test::countSeededRecords(folder.path(), "");
  u.files = resultFiles(folder.path());
  if (&scenario == &kCalibration) u.calibrationReport = calibrationReport(folder.path());
  u.cutShortReports = cutShortReports(folder.path());
  return runs[&scenario] = std::move(u);
}

// The first line of `text` that differs from `expected`, for the failure message.
std::string firstDifference(const std::string& text, const std::string& expected) {
  const std::vector<std::string> a = test::splitLines(text);
  const std::vector<std::string> b = test::splitLines(expected);
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string got = i < a.size() ? a[i] : "<none>";
    const std::string want = i < b.size() ? b[i] : "<none>";
    if (got != want) {
      std::size_t column = 0;
      while (column < got.size() && column < want.size() && got[column] == want[column]) ++column;
      const std::size_t from = column < 40 ? 0 : column - 40;
      return "line " + std::to_string(i + 1) + " of " + std::to_string(a.size()) + " (expected " +
             std::to_string(b.size()) + "), from column " + std::to_string(from + 1) +
             ":\n  got:      " + got.substr(from, 140) + "\n  expected: " + want.substr(from, 140);
    }
  }
  return "";
}

// Every file of the run that went through, byte for byte, and no other file but those named in
// `leftOver`.
void expectSameFiles(const fs::path& folder, const Scenario& scenario = kProcessing,
                     const std::vector<std::string>& leftOver = {}) {
  const std::map<std::string, std::string>& expected = uninterrupted(scenario).files;
  std::map<std::string, std::string> got = resultFiles(folder);
  for (const std::string& name : leftOver) {
    EXPECT_EQ(got.erase(name), 1u) << name << " is not left over";
  }
  for (const auto& [name, text] : expected) {
    const auto it = got.find(name);
    if (it == got.end()) {
      ADD_FAILURE() << name << " is missing";
      continue;
    }
    EXPECT_TRUE(it->second == text) << name << " differs at " << firstDifference(it->second, text);
  }
  for (const auto& [name, text] : got) {
    if (!expected.contains(name)) ADD_FAILURE() << name << " is left over";
  }
}

// A kill point given against the records of the uninterrupted run: the `ordinal`-th record of the
// files whose name holds `fileText`, counted from the last one when `fromEnd`, or at `fraction` of
// them when that is above 0.
struct Point {
  long long ordinal = 0;
  std::string fileText;
  double fraction = 0.0;
  bool fromEnd = false;

  KillPoint resolve(const Scenario& scenario = kProcessing) const {
    const test::RecordCounts& records = uninterrupted(scenario).records;
    const long long all = fileText.empty() ? records.total : records.of(fileText);
    long long at = ordinal;
    if (fraction > 0.0) at = static_cast<long long>(fraction * static_cast<double>(all));
    if (fromEnd) at = all - ordinal;
    EXPECT_GE(at, 1) << "no record of " << fileText;
    return {at, fileText};
  }
};

struct RestartCase {
  const char* name;
  Point first;
  std::optional<Point> second = std::nullopt;  // the resumed run killed again, from its own start
  bool earlierRunTables = false;               // the folders hold the tables of an earlier run
  const Scenario* scenario = &kProcessing;
  bool afterACompleteRun = false;  // the folders hold every file of a complete run of the case
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class KilledAndResumed : public ::testing::TestWithParam<RestartCase> {};

// Kills the run at the case's point (and, with a second point, the resumed run too), resumes it to
// its end, then compares its files with those of the run that went through.
TEST_P(KilledAndResumed, LeavesTheFilesOfTheUninterruptedRun) {
  const RestartCase& c = GetParam();
  const Scenario& scenario = *c.scenario;
  ASSERT_FALSE(uninterrupted(scenario).files.empty());
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), scenario);
  if (c.earlierRunTables) writeEarlierRunTables(folder.path());
  if (c.afterACompleteRun) {
    ASSERT_EQ(test::runSeededBinary(folder.path(), "").exitStatus, 0);
  }
  const KillPoint first = c.first.resolve(scenario);
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", first, &missed))
      << "the run never reached its kill point " << first.argument() << ": " << missed;
  ASSERT_TRUE(fs::exists(folder / "RESTART.DAT"));
  if (c.second) {
    const KillPoint second = c.second->resolve(scenario);
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "y\n", second, &missed))
        << "the resumed run never reached its kill point " << second.argument() << ": " << missed;
  }
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_TRUE(resumed.out.find(" RESTART ->T") != std::string::npos);
  expectSameFiles(folder.path(), scenario);
  EXPECT_EQ(cutShortReports(folder.path()), uninterrupted(scenario).cutShortReports);
  if (&scenario == &kCalibration) {
    const std::string& expected = uninterrupted(scenario).calibrationReport;
    ASSERT_FALSE(expected.empty());
    const std::string report = calibrationReport(folder.path());
    EXPECT_TRUE(report == expected) << "the calibration report differs at "
                                    << firstDifference(report, expected);
  }
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
}

INSTANTIATE_TEST_SUITE_P(
    RestartE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{"InsideTheFirstDataSet", {12, "outfull_bootstrap.dat"}, std::nullopt, true},
        RestartCase{"BeforeTheCardsPlaceTheOutputFolder", {2, "RESTART.DAT"}},
        RestartCase{"BeforeTheFirstCountersLineIsInPlace", {3, "RESTART.DAT"}},
        RestartCase{"AtTheRowOfTheEarthquakeWithoutSolution", {3, "outsummary.dat"}},
        RestartCase{"InTheSamplesOfALaterMethod", {0, "RESTART.DAT", 0.12}, std::nullopt, true},
        RestartCase{"AtAFifthOfTheDataSets", {0, "RESTART.DAT", 0.2}},
        RestartCase{"AtTwoFifthsOfTheDataSets", {0, "RESTART.DAT", 0.4}},
        RestartCase{"AtThreeFifthsOfTheDataSets", {0, "RESTART.DAT", 0.6}},
        RestartCase{"AtFourFifthsOfTheDataSets", {0, "RESTART.DAT", 0.8}},
        RestartCase{"InTheLastEarthquake", {0, "RESTART.DAT", 0.97}},
        RestartCase{"AtAComparisonTableRow", {4, "resume_magnitude.xls"}},
        RestartCase{"AtTheComparisonRowOfALaterMethod", {3, "resume_m4.xls"}},
        RestartCase{"InTheGridSearchListing", {6, "BeW_outsummary.txt"}},
        RestartCase{"InTheMatlabRows", {60, "MATLAB_PQ.DAT"}},
        RestartCase{"InTheIntensityPointFiles", {2, "PQ"}},
        RestartCase{"InTheBootstrapResultBlocks", {0, "OUT_TEMP_BOOTSTRAP.DAT", 0.5}},
        RestartCase{"AtTheGeneralRecordAfterTheCalibrationStage", {0, "OUT_TEMP.DAT", 0.0, true}},
        RestartCase{"AtTheEndOfTheCalibrationStage", {0, "RESTART.DAT", 0.0, true}},
        RestartCase{"AtTheStartOfTheMapInfoExport", {5, "MAPINFO"}},
        RestartCase{"InTheGmtExport", {0, "GMT", 0.5}},
        RestartCase{"AtTheLastRecordOfTheRun", {0, "", 0.0, true}},
        RestartCase{
            "ResumedRunKilledAgainInItsSamples", {0, "RESTART.DAT", 0.3}, Point{0, "RESTART.DAT", 0.3}},
        RestartCase{"ResumedRunKilledAgainInItsExport", {0, "RESTART.DAT", 0.5}, Point{40, "GMT"}}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// A resumed run killed again before it has written its first row, or among its first rows, leaves
// the files that the next restart cuts back as the first restart did: the rows of the interrupted
// earthquake that the first run wrote are gone, whatever the counters of the resumed run say. So
// does a new run over the files of a complete earlier run, killed before it wrote its first row to
// some of them.
INSTANTIATE_TEST_SUITE_P(
    RestartTwiceE2E, KilledAndResumed,
    ::testing::Values(RestartCase{"AtTheFirstSampleOfTheResumedRun",
                                  {7, "outsummary_new.dat"},
                                  Point{3, "RESTART.DAT"},
                                  false,
                                  &kEveryMethod},
                      RestartCase{"InTheMethodZeroSamplesOfTheResumedRun",
                                  {7, "outsummary_new.dat"},
                                  Point{12, "RESTART.DAT"},
                                  false,
                                  &kEveryMethod},
                      RestartCase{"AtTheMethodZeroRowOfTheResumedRun",
                                  {0, "RESTART.DAT", 0.4},
                                  Point{1, "outsummary_new.dat"},
                                  false,
                                  &kEveryMethod},
                      RestartCase{"InTheSamplesOfAResumedLaterMethod",
                                  {0, "RESTART.DAT", 0.45},
                                  Point{4, "outsummary_new_bootstrap.dat"},
                                  false,
                                  &kEveryMethod},
                      RestartCase{"AtTheFirstSampleOfARunAfterACompleteOne",
                                  {5, "RESTART.DAT"},
                                  std::nullopt,
                                  false,
                                  &kEveryMethod,
                                  true},
                      RestartCase{"BeforeTheFirstCountersOfARunAfterACompleteOneAndAgain",
                                  {3, "RESTART.DAT"},
                                  Point{4, "RESTART.DAT"},
                                  false,
                                  &kEveryMethod,
                                  true}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// The calibration stores of the earthquakes processed before the kill reach the calibration of the
// resumed run: its cards (outparm.dat), its table of used earthquakes, its stores on file and its
// report are those of the run that went through.
INSTANTIATE_TEST_SUITE_P(
    RestartCalibrationE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{"InTheStoresOfTheThirdEarthquake",
                    {0, "OUT_TEMP_CALIBRATION", 0.3},
                    std::nullopt,
                    false,
                    &kCalibration},
        RestartCase{
            "AtTheEarthquakeWithoutSolution", {5, "outsummary.dat"}, std::nullopt, false, &kCalibration},
        RestartCase{"InTheLastEarthquake", {0, "RESTART.DAT", 0.95}, std::nullopt, false, &kCalibration},
        RestartCase{"InALaterEarthquake", {0, "RESTART.DAT", 0.75}, std::nullopt, false, &kCalibration},
        RestartCase{"InTheMagnitudeCoefficientCards",
                    {3, "outparm.dat", 0.0, true},
                    std::nullopt,
                    false,
                    &kCalibration},
        RestartCase{"InTheAttenuationCalibration", {2, "Ie_values"}, std::nullopt, false, &kCalibration},
        RestartCase{
            "AfterTheCalibrationStage", {0, "OUT_TEMP.DAT", 0.0, true}, std::nullopt, false, &kCalibration},
        RestartCase{"InTheMapInfoExport", {0, "MAPINFO", 0.5}, std::nullopt, false, &kCalibration},
        RestartCase{"ResumedRunKilledAgainInItsCalibration",
                    {0, "RESTART.DAT", 0.5},
                    Point{2, "Ie_values"},
                    false,
                    &kCalibration}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// A run that ends on card errors writes no row: the tables of a complete earlier run in the same
// folders, those without a line counter included, stay as that run left them.
TEST(RestartE2E, ARunEndedByCardErrorsLeavesTheFilesOfAnEarlierRun) {
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), kEveryMethod);
  ASSERT_EQ(test::runSeededBinary(folder.path(), "").exitStatus, 0);
  std::map<std::string, std::string> complete = resultFiles(folder.path());
  ASSERT_TRUE(complete.contains("RUN/RESUME/resume_m0.xls"));
  ASSERT_TRUE(complete.contains("RUN/BeW/BeW_outsummary.txt"));
  test::writeFile(folder / "inpparm.dat", everyMethodCards() + "NOSUCHCARD\n");
  const test::RunResult stopped = test::runSeededBinary(folder.path(), "");
  ASSERT_EQ(stopped.exitStatus, 1) << stopped.out;
  std::map<std::string, std::string> left = resultFiles(folder.path());
  complete.erase("inpparm.dat");
  left.erase("inpparm.dat");
  for (const auto& [name, text] : complete) {
    EXPECT_TRUE(left.contains(name) && left.at(name) == text) << name << " changed";
  }
}

// A run whose output folder is not below the working folder: an absolute OUTFOLDER (its last folder
// the output folder, the rest its base path) and one that climbs out with ".."; and one whose
// folders are relative ones of PATHCD and INPFOLDER, the input file below them. Killed in its
// samples, in a later earthquake, and (resumed) killed again, each is resumed in the folder of its
// cards and leaves the files of a run that went through: the files of the output folder and those
// of the working folder, "outfull.dat" and RESTART.DAT apart.
TEST(RestartE2E, OutputFolderOutsideTheWorkingFolder) {
  test::ScopedAdminSetting admin;
  // Every file of `work` and of the output folder `output`, by their paths below each.
  auto filesOf = [](const fs::path& work, const fs::path& output) {
    std::map<std::string, std::string> files = resultFiles(output);
    for (const auto& [name, text] : resultFiles(work)) files["work/" + name] = text;
    files.erase("work/inpparm.dat");  // it names the folder of each case
    return files;
  };
  struct Kind {
    const char* name;
    std::string (*outfolder)(const fs::path& root);  // the OUTFOLDER value for a case under `root`
    fs::path (*output)(const fs::path& root);        // where it puts the output folder
    std::string folderCards = {};                    // PATHCD and INPFOLDER
    std::string input = "input.dat";                 // the input file below the working folder
  };
  const Kind kinds[] = {
      {"absolute", [](const fs::path& root) { return (root / "data" / "quakes" / "run1").string(); },
       [](const fs::path& root) { return root / "data" / "quakes" / "run1"; }},
      {"climbing", [](const fs::path&) { return std::string("../elsewhere/RUN"); },
       [](const fs::path& root) { return root / "elsewhere" / "RUN"; }},
      {"relative PATHCD and INPFOLDER", [](const fs::path&) { return std::string("RUN"); },
       [](const fs::path& root) { return root / "work" / "base" / "RUN"; }, "PATHCD    base\nINPFOLDER inp\n",
       "base/inp/input.dat"},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    auto writeRun = [&kind](const fs::path& root) {
      test::writeFile(root / "work" / "inpparm.dat", std::string(test::ScopedAdminSetting::kPassword) + "\n" +
                                                         kind.folderCards + "OUTFOLDER " +
                                                         kind.outfolder(root) +
                                                         "\n"
                                                         "OUTPUT        1\n"
                                                         "TEMPFILE\n"
                                                         "OUTLOOK       3\n"
                                                         "OUTSUMM       3\n"
                                                         "MATLAB\n"
                                                         "RESUMEF\n"
                                                         "ATTLOC       10    0    1    0    0    0    0\n"
                                                         "BTSTRP       10  2.0            0.0   10  all\n"
                                                         "SECBTSTRP\n");
      test::writeFile(root / "work" / kind.input, test::earthquakesOfEveryKind());
    };
    TempFolder through;
    writeRun(through.path());
    const test::RecordCounts records = test::countSeededRecords(through / "work", "");
    const std::map<std::string, std::string> expected =
        filesOf(through / "work", kind.output(through.path()));
    ASSERT_TRUE(expected.contains("outsummary_new.dat"));
    const long long counters = records.of("RESTART.DAT");
    const std::vector<std::vector<KillPoint>> killPoints = {
        {{counters / 5, "RESTART.DAT"}},
        {{counters * 3 / 4, "RESTART.DAT"}},
        {{counters / 2, "RESTART.DAT"}, {counters / 4, "RESTART.DAT"}},
    };
    for (const std::vector<KillPoint>& kills : killPoints) {
      SCOPED_TRACE("killed at " + kills.front().argument() + (kills.size() > 1 ? " and again" : ""));
      TempFolder root;
      writeRun(root.path());
      const fs::path work = root / "work";
      std::string stdinText;  // the first run is new, the others resume it
      for (const KillPoint& at : kills) {
        std::string missed;
        ASSERT_TRUE(test::runSeededKilledAt(work, stdinText, at, &missed)) << missed;
        stdinText = "y\n";
      }
      const test::RunResult resumed = test::runSeededBinary(work, "y\n");
      ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
      EXPECT_NE(resumed.out.find(" RESTART ->T"), std::string::npos);
      const std::map<std::string, std::string> got = filesOf(work, kind.output(root.path()));
      for (const auto& [name, text] : expected) {
        const auto it = got.find(name);
        if (it == got.end()) {
          ADD_FAILURE() << name << " is missing";
        } else {
          EXPECT_TRUE(it->second == text) << name << " differs at " << firstDifference(it->second, text);
        }
      }
      for (const auto& [name, text] : got) {
        if (!expected.contains(name)) ADD_FAILURE() << name << " is left over";
      }
    }
  }
}

// A run stopped before its first data set left zero counters and its tables with their heads, or
// without them had it stopped before they were written, and perhaps the comparison tables and
// grid-search listings of an earlier run: the resumed run starts its tables, its counters and the
// numbering of earthquakes afresh in the restored folders.
TEST(RestartE2E, RunStoppedBeforeItsFirstDataSet) {
  const std::map<std::string, std::string>& expected = uninterrupted().files;
  for (const bool headsWritten : {false, true}) {
    SCOPED_TRACE(headsWritten ? "heads written" : "no heads");
    test::ScopedAdminSetting admin;
    TempFolder folder;
    writeCase(folder.path());
    test::writeFile(folder / "RESTART.DAT",
                    "    2.\\\n    4RUN\\\nH\n" + formatRestartCounters(RestartCounters{}) + "\n");
    for (const char* name :
         {"RUN/outsummary_new.dat", "RUN/outsummary_new.xls", "RUN/outsummary.dat",
          "RUN/outsummary_new_bootstrap.dat", "RUN/outsummary_new_bootstrap.xls", "RUN/DISINT/DEPREL.xls",
          "RUN/DISINT/ROSETTAh.xls", "RUN/DISINT/ROSETTAm.xls", "RUN/RESUME/resume_m0.xls"}) {
      const std::string head = test::splitLines(expected.at(name)).front();
      test::writeFile(folder / name, headsWritten ? head + "\n" : "");
    }
    if (headsWritten) writeEarlierRunTables(folder.path());
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    expectSameFiles(folder.path());
  }
}

// An earthquake cut short by the end of the input file, after the last data set: a run killed
// after its processing (in the export) and resumed reads no earthquake again, so that earthquake is
// neither numbered again nor stored twice for the calibration.
INSTANTIATE_TEST_SUITE_P(
    RestartAfterTheProcessingE2E, KilledAndResumed,
    ::testing::Values(RestartCase{"InTheMapInfoExportWithAnEarthquakeCutShort",
                                  {50, "F_box_m0_input.mif"},
                                  std::nullopt,
                                  false,
                                  &kProcessingCutShort},
                      RestartCase{"InTheGmtExportWithAnEarthquakeCutShort",
                                  {0, "GMT", 0.5},
                                  std::nullopt,
                                  false,
                                  &kProcessingCutShort},
                      RestartCase{"InTheLastEarthquakeBeforeOneCutShort",
                                  {0, "RESTART.DAT", 0.97},
                                  std::nullopt,
                                  false,
                                  &kProcessingCutShort},
                      RestartCase{"InTheMapInfoExportOfACalibrationRunWithAnEarthquakeCutShort",
                                  {0, "MAPINFO", 0.5},
                                  std::nullopt,
                                  false,
                                  &kCalibrationCutShort}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    RestartMapExtentE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{"InTheSamplesOfTheSecondEarthquake",
                    {0, "RESTART.DAT", 0.15},
                    std::nullopt,
                    false,
                    &kSamplesWithoutBlocks},
        RestartCase{
            "AtTwoFifthsOfTheDataSets", {0, "RESTART.DAT", 0.4}, std::nullopt, false, &kSamplesWithoutBlocks},
        RestartCase{"AtThreeFifthsOfTheDataSets",
                    {0, "RESTART.DAT", 0.6},
                    std::nullopt,
                    false,
                    &kSamplesWithoutBlocks},
        RestartCase{
            "InTheLastEarthquake", {0, "RESTART.DAT", 0.9}, std::nullopt, false, &kSamplesWithoutBlocks},
        RestartCase{"InTheExport", {0, "GMT", 0.5}, std::nullopt, false, &kSamplesWithoutBlocks},
        RestartCase{"InTheExportOfAResumedRun",
                    {0, "RESTART.DAT", 0.5},
                    Point{0, "GMT", 0.3},
                    false,
                    &kSamplesWithoutBlocks}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// The end of a run, step by step: every output is written whole and closed, then RESTART.DAT goes,
// then the scratch files (the temporary result files and calibration stores without TEMPFILE, and
// "outfull_bootstrap.dat"), then the success line is shown. A run killed at any of these steps
// leaves either RESTART.DAT, from which the resume writes the files of the run that went through,
// or those files complete (with the scratch files it had not yet removed).
struct EndCase {
  const char* name;
  KillPoint at;
  const Scenario* scenario;
  bool resumable;                          // RESTART.DAT is left: the run is resumed
  std::vector<std::string> leftOver = {};  // scratch files left beside the complete files
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class KilledAtTheEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(KilledAtTheEnd, LeavesAResumableRunOrTheCompleteFiles) {
  const EndCase& c = GetParam();
  const Scenario& scenario = *c.scenario;
  ASSERT_FALSE(uninterrupted(scenario).files.empty());
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), scenario);
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", c.at, &missed))
      << "the run never reached its kill point " << c.at.argument() << ": " << missed;
  ASSERT_EQ(fs::exists(folder / "RESTART.DAT"), c.resumable);
  if (c.resumable) {
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_TRUE(resumed.out.find(" RESTART ->T") != std::string::npos);
    EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
  }
  expectSameFiles(folder.path(), scenario, c.leftOver);
}

using Kind = KillPoint::Kind;

INSTANTIATE_TEST_SUITE_P(
    RunEndE2E, KilledAtTheEnd,
    ::testing::Values(
        // Without TEMPFILE: the temporary result files go at the end.
        EndCase{"AtTheRemovalOfTheRestartFile", {1, "RESTART.DAT", Kind::removal}, &kProcessingScratch, true},
        EndCase{"AtTheRemovalOfTheRestartStateFile",
                {1, "RESTART_STATE.DAT", Kind::removal},
                &kProcessingScratch,
                false,
                {"RESTART_STATE.DAT", "RUN/OUT_TEMP.DAT", "RUN/OUT_TEMP_BOOTSTRAP.DAT",
                 "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheTemporaryResultFile",
                {1, "OUT_TEMP.DAT", Kind::removal},
                &kProcessingScratch,
                false,
                {"RUN/OUT_TEMP.DAT", "RUN/OUT_TEMP_BOOTSTRAP.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheBootstrapResultFile",
                {1, "OUT_TEMP_BOOTSTRAP.DAT", Kind::removal},
                &kProcessingScratch,
                false,
                {"RUN/OUT_TEMP_BOOTSTRAP.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheSampleNarrative",
                {1, "outfull_bootstrap.dat", Kind::removal},
                &kProcessingScratch,
                false,
                {"RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheSuccessLine",
                {1, "Program completed successfully", Kind::consoleLine},
                &kProcessingScratch,
                false},
        EndCase{"AtTheExit", {1, "", Kind::exit}, &kProcessingScratch, false},
        // With TEMPFILE: the temporary result files stay.
        EndCase{"TempFileKeptAtTheRemovalOfTheRestartFile",
                {1, "RESTART.DAT", Kind::removal},
                &kProcessing,
                true},
        EndCase{"TempFileKeptAtTheRemovalOfTheSampleNarrative",
                {1, "outfull_bootstrap.dat", Kind::removal},
                &kProcessing,
                false,
                {"RUN/outfull_bootstrap.dat"}},
        EndCase{"TempFileKeptAtTheRemovalOfTheRestartStateFile",
                {1, "RESTART_STATE.DAT", Kind::removal},
                &kProcessing,
                false,
                {"RESTART_STATE.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"TempFileKeptAtTheExit", {1, "", Kind::exit}, &kProcessing, false},
        EndCase{"TempFileKeptAtTheSuccessLine",
                {1, "Program completed successfully", Kind::consoleLine},
                &kProcessing,
                false},
        // A calibration run without TEMPFILE: its calibration stores go at the end too.
        EndCase{"CalibrationAtTheRemovalOfTheRestartFile",
                {1, "RESTART.DAT", Kind::removal},
                &kCalibrationScratch,
                true},
        EndCase{"CalibrationAtTheRemovalOfTheCalibrationStores",
                {1, "OUT_TEMP_CALIBRATION.DAT", Kind::removal},
                &kCalibrationScratch,
                false,
                {"RUN/OUT_TEMP_CALIBRATION.DAT", "RUN/outfull_bootstrap.dat"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelt
