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
#include <random>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "control/restart_step.h"
#include "platform/check_value.h"
#include "run/restart_file.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/shared_folder.h"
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

// The cards and the input file of a case, and its name among the shared runs.
struct Scenario {
  const char* name;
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

// The calibration run with bootstrap samples and their tables (SECBTSTRP), MapInfo and GMT export:
// its end of the processing, calibration stage and GENERAL record come after many records of
// every kind.
std::string calibrationWithSamplesCards() {
  return calibrationCards() +
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n"
         "GMT       1111100\n";
}

// The run with bootstrap samples, MapInfo and GMT of the sweep, kept small: methods 0 and 2, five
// samples a pass, the temporary result files kept.
std::string sweepSamplesCards() {
  return commonCards() +
         "ATTLOC       10    0    1    0    0    0    0\n"
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n";
}

// The SELMAG threshold of 5.00 with the seventh MAPINFO switch on (the intensity points of each
// earthquake), methods 0 and 2 with samples and their blocks, the temporary result files kept:
// earthquake 5 (every intensity 2.0, magnitude 3.95) and earthquake 6 (no magnitude) fall below it,
// which clears the switch for the rest of the run. So earthquakes 1, 3 and 4 have F_qt_ files and
// the later ones none, and the flag lines of their blocks in OUT_TEMP.DAT hold the switch off.
std::string thresholdSwitchCards() {
  return commonCards() +
         "ATTLOC       10    0    1    0    0    0    0\n"
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n"
         "EXCLVOLC\n"
         "MAPINFO   1111111\n"
         "SELMAG     5.00\n";
}

// The same with FSELECTIONF listing earthquakes 5 and 7, which sets the per-earthquake switches
// anew at every data set: the switch is on again for earthquake 7, off for 6 and 8.
std::string selectedThresholdSwitchCards() {
  const std::string dateLine = "EVENTSF" + std::string(39, ' ');  // the date from column 47
  return thresholdSwitchCards() + "FSELECTIONF    2    2\n" + dateLine + "1904 05 12 10 30\n" + dateLine +
         "1906 05 12 10 30\n";
}

// STATREAD: the intensity statistics of the whole input file, which a resumed run writes whole
// again (the run killed may have been writing them).
std::string statisticsCards() { return sweepSamplesCards() + "STATREAD\n"; }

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

const Scenario kProcessing{"processing", cards, test::earthquakesOfEveryKind};
const Scenario kCalibration{"calibration", calibrationCards, calibrationInputText};
const Scenario kEveryMethod{"everyMethod", everyMethodCards, test::earthquakesOfEveryKind};
const Scenario kProcessingScratch{"processingScratch", cardsWithoutTempFile, test::earthquakesOfEveryKind};
const Scenario kCalibrationScratch{"calibrationScratch", calibrationCardsWithoutTempFile,
                                   calibrationInputText};
const Scenario kProcessingCutShort{"processingCutShort", cards, everyKindCutShort};
const Scenario kSamplesWithoutBlocks{"samplesWithoutBlocks", samplesWithoutBlocksCards,
                                     test::earthquakesOfEveryKind};
const Scenario kCalibrationCutShort{"calibrationCutShort", calibrationCards, calibrationInputCutShort};
const Scenario kCalibrationWithSamples{"calibrationWithSamples", calibrationWithSamplesCards,
                                       calibrationInputText};
const Scenario kStatistics{"statistics", statisticsCards, test::earthquakesOfEveryKind};
const Scenario kSweepSamples{"sweepSamples", sweepSamplesCards, test::earthquakesOfEveryKind};
const Scenario kThresholdSwitch{"thresholdSwitch", thresholdSwitchCards, test::earthquakesOfEveryKind};
const Scenario kSelectedThresholdSwitch{"selectedThresholdSwitch", selectedThresholdSwitchCards,
                                        test::earthquakesOfEveryKind};

// The sweep's cases of each kind (scenario, two or three kills).
constexpr int kSweepCasesPerKind = 6;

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

// The run that went through, made once per scenario: its files, what it wrote in its order (its
// records and console lines) and its count of the earthquakes read, processed and skipped.
struct Uninterrupted {
  std::map<std::string, std::string> files;
  std::string calibrationReport;
  std::set<std::string> cutShortReports;
  std::vector<std::string> trace;
  test::RecordCounts records;
  std::string countLine;
  std::vector<std::string> methodLines;  // the closing lines per method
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

// The console line that counts the earthquakes of the run, and the closing lines per method.
constexpr std::string_view kCountLine = " Earthquakes read:";
constexpr std::string_view kMethodLine = " Method m";
std::string countLine(const std::string& out) {
  const std::size_t at = out.find(kCountLine);
  return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
}

const Uninterrupted& uninterrupted(const Scenario& scenario = kProcessing) {
  static std::map<const Scenario*, Uninterrupted> runs;
  if (const auto it = runs.find(&scenario); it != runs.end()) return it->second;
  // The run itself is made once for all the test processes of the build ("run"), its trace beside it.
  const fs::path shared =
      test::sharedFolder(std::string("RestartE2E-") + scenario.name, [&scenario](const fs::path& made) {
        test::ScopedAdminSetting admin;
        writeCase(made / "run", scenario);
        test::writeFile(made / "trace.txt", test::joinLines(test::traceSeededRun(made / "run", "")));
      });
  const fs::path folder = shared / "run";
  Uninterrupted u;
  u.trace = test::splitLines(test::readFile(shared / "trace.txt"));
  for (const std::string& event : u.trace) {
    if (event.starts_with("r ")) {
      ++u.records.total;
      ++u.records.perFile[event.substr(2)];
    } else if (event.starts_with("c " + std::string(kCountLine))) {
      u.countLine = event.substr(2);
    } else if (event.starts_with("c " + std::string(kMethodLine))) {
      u.methodLines.push_back(event.substr(2));
    }
  }
  u.files = resultFiles(folder);
  u.calibrationReport = calibrationReport(folder);
  u.cutShortReports = cutShortReports(folder);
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

// The files `got`, by their paths, are `expected`, byte for byte: none missing, none left over.
void expectFiles(const std::map<std::string, std::string>& got,
                 const std::map<std::string, std::string>& expected) {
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

// Every file of the run that went through, byte for byte, and no other file but those named in
// `leftOver`.
void expectSameFiles(const fs::path& folder, const Scenario& scenario = kProcessing,
                     const std::vector<std::string>& leftOver = {}) {
  std::map<std::string, std::string> got = resultFiles(folder);
  for (const std::string& name : leftOver) {
    EXPECT_EQ(got.erase(name), 1u) << name << " is not left over";
  }
  expectFiles(got, uninterrupted(scenario).files);
}

// A kill point given against the records of the uninterrupted run: the `ordinal`-th record of the
// files whose name holds `fileText`, counted from the last one when `fromEnd`, or at `fraction` of
// them when that is above 0.
// Other kinds of points (a console line, the first record of one file after a record of another)
// are given by `kind`; for recordAfter the ordinal, fraction and fromEnd count the records of
// `afterText`.
struct Point {
  long long ordinal = 0;
  std::string fileText;
  double fraction = 0.0;
  bool fromEnd = false;
  KillPoint::Kind kind = KillPoint::Kind::record;
  std::string afterText = {};

  KillPoint resolve(const Scenario& scenario = kProcessing) const {
    if (kind != KillPoint::Kind::record && kind != KillPoint::Kind::recordAfter) {
      return {ordinal, fileText, kind};
    }
    const std::string& counted = kind == KillPoint::Kind::recordAfter ? afterText : fileText;
    const test::RecordCounts& records = uninterrupted(scenario).records;
    const long long all = counted.empty() ? records.total : records.of(counted);
    long long at = ordinal;
    if (fraction > 0.0) at = static_cast<long long>(fraction * static_cast<double>(all));
    if (fromEnd) at = all - ordinal;
    EXPECT_GE(at, 1) << "no record of " << counted;
    return {at, fileText, kind, afterText};
  }
};

// The console line that ends the run once it is out.
Point atLine(std::string text) {
  return {.ordinal = 1, .fileText = std::move(text), .kind = KillPoint::Kind::consoleLine};
}
// The first record of `file` after the `ordinal`-th record of `after`; counted from the last record of
// `after` when `fromEnd`.
Point recordAfter(long long ordinal, std::string after, std::string file, bool fromEnd = false) {
  return {.ordinal = ordinal,
          .fileText = std::move(file),
          .fromEnd = fromEnd,
          .kind = KillPoint::Kind::recordAfter,
          .afterText = std::move(after)};
}

struct RestartCase {
  const char* name;
  Point first;
  std::optional<Point> second = std::nullopt;  // the resumed run killed again, from its own start
  bool earlierRunTables = false;               // the folders hold the tables of an earlier run
  const Scenario* scenario = &kProcessing;
  bool afterACompleteRun = false;             // the folders hold every file of a complete run of the case
  std::optional<Point> third = std::nullopt;  // killed once more
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class KilledAndResumed : public ::testing::TestWithParam<RestartCase> {};

// The closing lines per method of a resumed run give the figures of the run that went through,
// then what the resumed run counted itself: "...:     3,     1 of them since the restart (see
// outfull.dat)" where that run says "...:     3 (see outfull.dat)".
void expectWholeRunMethodLines(const std::string& out, const std::vector<std::string>& through) {
  std::vector<std::string> resumed;
  for (const std::string& line : test::splitLines(out)) {
    if (line.starts_with(kMethodLine)) resumed.push_back(line);
  }
  ASSERT_EQ(resumed.size(), through.size()) << out;
  const std::string end = " (see outfull.dat)";
  const std::regex since(R"(,( {0,5}[0-9]+) of them since the restart \(see outfull\.dat\)$)");
  for (std::size_t k = 0; k < resumed.size(); ++k) {
    ASSERT_TRUE(through[k].ends_with(end)) << through[k];
    const std::string figure = through[k].substr(0, through[k].size() - end.size());
    EXPECT_TRUE(resumed[k].starts_with(figure + ",")) << resumed[k] << "\nexpected: " << through[k];
    std::smatch match;
    const std::string rest = resumed[k].substr(std::min(figure.size(), resumed[k].size()));
    EXPECT_TRUE(std::regex_match(rest, match, since)) << resumed[k];
  }
}

// The run resumed to its end after its kills: it leaves the files of the run that went through,
// tells the same earthquakes cut short, ends with the same calibration report and counts the
// earthquakes of the whole run as that run does.
void expectResumedToTheEnd(const fs::path& folder, const Scenario& scenario) {
  const test::RunResult resumed = test::runSeededBinary(folder, "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_TRUE(resumed.out.find(" RESTART ->T") != std::string::npos);
  expectSameFiles(folder, scenario);
  const Uninterrupted& through = uninterrupted(scenario);
  EXPECT_EQ(cutShortReports(folder), through.cutShortReports);
  if (!through.calibrationReport.empty()) {
    const std::string report = calibrationReport(folder);
    EXPECT_TRUE(report == through.calibrationReport)
        << "the calibration report differs at " << firstDifference(report, through.calibrationReport);
  }
  ASSERT_FALSE(through.countLine.empty());
  EXPECT_EQ(countLine(resumed.out), through.countLine);
  expectWholeRunMethodLines(resumed.out, through.methodLines);
  EXPECT_EQ(resumed.out.find("STATISTICS NOT AVAILABLE"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
}

// Kills the run at the case's point (and, with a second and a third point, the resumed run too),
// resumes it to its end, then compares its files with those of the run that went through.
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
  for (const std::optional<Point>& again : {c.second, c.third}) {
    if (!again) continue;
    const KillPoint at = again->resolve(scenario);
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "y\n", at, &missed))
        << "the resumed run never reached its kill point " << at.argument() << ": " << missed;
  }
  expectResumedToTheEnd(folder.path(), scenario);
}

INSTANTIATE_TEST_SUITE_P(
    RestartE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{.name = "InsideTheFirstDataSet",
                    .first = {12, "outfull_bootstrap.dat"},
                    .earlierRunTables = true},
        RestartCase{"BeforeTheCardsPlaceTheOutputFolder", {2, "RESTART.DAT"}},
        RestartCase{"BeforeTheFirstCountersLineIsInPlace", {3, "RESTART.DAT"}},
        RestartCase{"AtTheRowOfTheEarthquakeWithoutSolution", {3, "outsummary.dat"}},
        RestartCase{.name = "InTheSamplesOfALaterMethod",
                    .first = {0, "RESTART.DAT", 0.12},
                    .earlierRunTables = true},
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
        RestartCase{"AtTheGeneralRecordAfterTheCalibrationStage",
                    {.ordinal = 0, .fileText = "OUT_TEMP.DAT", .fromEnd = true}},
        RestartCase{"AtTheEndOfTheCalibrationStage",
                    {.ordinal = 0, .fileText = "RESTART.DAT", .fromEnd = true}},
        RestartCase{"AtTheStartOfTheMapInfoExport", {5, "MAPINFO"}},
        RestartCase{"InTheGmtExport", {0, "GMT", 0.5}},
        RestartCase{"AtTheLastRecordOfTheRun", {.ordinal = 0, .fileText = "", .fromEnd = true}},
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
    ::testing::Values(RestartCase{.name = "AtTheFirstSampleOfTheResumedRun",
                                  .first = {7, "outsummary_new.dat"},
                                  .second = Point{3, "RESTART.DAT"},
                                  .scenario = &kEveryMethod},
                      RestartCase{.name = "InTheMethodZeroSamplesOfTheResumedRun",
                                  .first = {7, "outsummary_new.dat"},
                                  .second = Point{12, "RESTART.DAT"},
                                  .scenario = &kEveryMethod},
                      RestartCase{.name = "AtTheMethodZeroRowOfTheResumedRun",
                                  .first = {0, "RESTART.DAT", 0.4},
                                  .second = Point{1, "outsummary_new.dat"},
                                  .scenario = &kEveryMethod},
                      RestartCase{.name = "InTheSamplesOfAResumedLaterMethod",
                                  .first = {0, "RESTART.DAT", 0.45},
                                  .second = Point{4, "outsummary_new_bootstrap.dat"},
                                  .scenario = &kEveryMethod},
                      RestartCase{.name = "AtTheFirstSampleOfARunAfterACompleteOne",
                                  .first = {5, "RESTART.DAT"},
                                  .scenario = &kEveryMethod,
                                  .afterACompleteRun = true},
                      RestartCase{.name = "BeforeTheFirstCountersOfARunAfterACompleteOneAndAgain",
                                  .first = {3, "RESTART.DAT"},
                                  .second = Point{4, "RESTART.DAT"},
                                  .scenario = &kEveryMethod,
                                  .afterACompleteRun = true},
                      // The start of an earthquake recorded beside RESTART.DAT, the run killed before
                      // RESTART.DAT names it; the resumed run killed at the same step of the next
                      // earthquake it reaches, and again.
                      RestartCase{.name = "BeforeRestartDatNamesTheEarthquakeRecordedTwice",
                                  .first = recordAfter(4, "RESTART_STATE.DAT", "RESTART.DAT"),
                                  .second = recordAfter(1, "RESTART_STATE.DAT", "RESTART.DAT"),
                                  .scenario = &kSweepSamples},
                      RestartCase{.name = "BeforeRestartDatNamesTheEarthquakeRecordedThreeTimes",
                                  .first = recordAfter(3, "RESTART_STATE.DAT", "RESTART.DAT"),
                                  .second = recordAfter(1, "RESTART_STATE.DAT", "RESTART.DAT"),
                                  .scenario = &kSweepSamples,
                                  .third = recordAfter(1, "RESTART_STATE.DAT", "RESTART.DAT")},
                      // The listings of an earthquake added to RESTART_LISTINGS.DAT, the run killed
                      // before the point that counts them is recorded (the lines after the point that
                      // RESTART.DAT names are not read); the resumed run killed once it has brought
                      // the file back to that point, before it records its own first point, and again.
                      RestartCase{.name = "AfterListingsAreAddedBeforeThePointCountsThem",
                                  .first = recordAfter(3, "RESTART_LISTINGS.DAT", "RESTART_STATE.DAT"),
                                  .second = recordAfter(1, "RESTART_LISTINGS.DAT", "RESTART_STATE.DAT"),
                                  .scenario = &kSweepSamples,
                                  .third = recordAfter(2, "RESTART_LISTINGS.DAT", "RESTART_STATE.DAT")},
                      // At the GENERAL record of OUT_TEMP.DAT (after the end of the processing is
                      // recorded, before N_DATA is -1), twice.
                      RestartCase{
                          .name = "AtTheGeneralRecordTwice",
                          .first = recordAfter(0, "RESTART_STATE.DAT", "OUT_TEMP.DAT", /*fromEnd=*/true),
                          .second = recordAfter(1, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                          .scenario = &kSweepSamples},
                      // The calibration stage of a calibration run with samples, MapInfo and GMT.
                      RestartCase{.name = "InTheAttenuationCalibrationTwice",
                                  .first = atLine("Computing Pasolini"),
                                  .second = atLine("Computing Pasolini"),
                                  .scenario = &kCalibrationWithSamples},
                      RestartCase{.name = "InTheAttenuationThenInTheMagnitudeCalibration",
                                  .first = atLine("Computing Pasolini"),
                                  .second = atLine("Computing Sibol"),
                                  .scenario = &kCalibrationWithSamples},
                      RestartCase{.name = "InTheMagnitudeCalibrationThreeTimes",
                                  .first = atLine("Computing Sibol"),
                                  .second = atLine("Computing Sibol"),
                                  .scenario = &kCalibrationWithSamples,
                                  .third = atLine("Computing Sibol")}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// The calibration stores of the earthquakes processed before the kill reach the calibration of the
// resumed run: its cards (outparm.dat), its table of used earthquakes, its stores on file and its
// report are those of the run that went through.
INSTANTIATE_TEST_SUITE_P(
    RestartCalibrationE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{.name = "InTheStoresOfTheThirdEarthquake",
                    .first = {0, "OUT_TEMP_CALIBRATION", 0.3},
                    .scenario = &kCalibration},
        RestartCase{.name = "AtTheEarthquakeWithoutSolution",
                    .first = {5, "outsummary.dat"},
                    .scenario = &kCalibration},
        RestartCase{
            .name = "InTheLastEarthquake", .first = {0, "RESTART.DAT", 0.95}, .scenario = &kCalibration},
        RestartCase{
            .name = "InALaterEarthquake", .first = {0, "RESTART.DAT", 0.75}, .scenario = &kCalibration},
        RestartCase{.name = "InTheMagnitudeCoefficientCards",
                    .first = {.ordinal = 3, .fileText = "outparm.dat", .fromEnd = true},
                    .scenario = &kCalibration},
        RestartCase{
            .name = "InTheAttenuationCalibration", .first = {2, "Ie_values"}, .scenario = &kCalibration},
        RestartCase{.name = "AfterTheCalibrationStage",
                    .first = {.ordinal = 0, .fileText = "OUT_TEMP.DAT", .fromEnd = true},
                    .scenario = &kCalibration},
        RestartCase{.name = "InTheMapInfoExport", .first = {0, "MAPINFO", 0.5}, .scenario = &kCalibration},
        RestartCase{.name = "ResumedRunKilledAgainInItsCalibration",
                    .first = {0, "RESTART.DAT", 0.5},
                    .second = Point{2, "Ie_values"},
                    .scenario = &kCalibration}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// A resumed run counts as the run that went through: killed where the interrupted run was killed
// (in the calibration stage, after the end of the processing is recorded), it leaves RESTART.DAT and
// RESTART_STATE.DAT byte for byte as that run left them, the line counters of the files that the
// cards switch off (MATLAB_PQ.DAT here) and the counts of the earthquakes included.
TEST(RestartE2E, AResumedRunCountsAsTheRunThatWentThrough) {
  const Scenario& scenario = kCalibrationWithSamples;
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), scenario);
  const KillPoint at = atLine("Computing Pasolini").resolve(scenario);
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", at, &missed)) << missed;
  const std::string restart = test::readFile(folder / "RESTART.DAT");
  const std::string state = test::readFile(folder / "RESTART_STATE.DAT");
  for (int again = 1; again <= 2; ++again) {
    SCOPED_TRACE("resumed and killed again, " + std::to_string(again));
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "y\n", at, &missed)) << missed;
    EXPECT_EQ(test::readFile(folder / "RESTART.DAT"), restart);
    EXPECT_EQ(test::readFile(folder / "RESTART_STATE.DAT"), state);
  }
}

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
      expectFiles(got, expected);
    }
  }
}

// A new intensity for the data point at line `line` (from 0) of an input file (its columns 16-20).
void newIntensity(std::vector<std::string>& lines, std::size_t line) {
  lines.at(line).replace(15, 5, "9.5  ");
}

// An earthquake put at the end of an input file.
std::string addedEarthquake() {
  test::InputEvent added = test::fivePointEvent();
  added.locality = "Added Later";
  return test::inputFileText({added});
}

// The input file from the earthquake the resume starts from on may change (a run that ended on a
// bad record is mended and resumed): the resumed run leaves the files of a run on the edited file,
// whether the earthquake of the resume changed, a later one, or one was added at the end. The part
// before it is compared (see the checks of RestartCheck): a change there is refused.
TEST(RestartE2E, InputEditedFromTheEarthquakeOfTheResumeOn) {
  const Scenario& scenario = kSweepSamples;
  test::ScopedAdminSetting admin;
  TempFolder killed;  // the interrupted run, copied for each edit
  writeCase(killed.path(), scenario);
  std::string missed;
  ASSERT_TRUE(
      test::runSeededKilledAt(killed.path(), "", Point{0, "RESTART.DAT", 0.4}.resolve(scenario), &missed))
      << missed;
  const std::optional<RestartCounters> counters =
      parseRestartCounters(test::readLines(killed / "RESTART.DAT").back());
  ASSERT_TRUE(counters.has_value());
  ASSERT_GT((*counters)[RestartFile::N_EVENT], 1);
  ASSERT_LT((*counters)[RestartFile::N_EVENT], 8);
  // The header of the earthquake of the resume: after LN_REST - N_DATA - 1 lines.
  const auto header =
      static_cast<std::size_t>((*counters)[RestartFile::LN_REST] - (*counters)[RestartFile::N_DATA] - 1);
  struct Edit {
    const char* name;
    // Edits the lines of the input file; `header`: the line (from 0) of the earthquake of the resume.
    void (*apply)(std::vector<std::string>& lines, std::size_t header);
  };
  const Edit edits[] = {
      {"the earthquake of the resume",
       [](std::vector<std::string>& lines, std::size_t header) { newIntensity(lines, header + 1); }},
      {"the last earthquake",  // its 25 data points end the file
       [](std::vector<std::string>& lines, std::size_t) { newIntensity(lines, lines.size() - 25); }},
      {"an earthquake added at the end",
       [](std::vector<std::string>& lines, std::size_t) {
         for (const std::string& line : test::splitLines(addedEarthquake())) lines.push_back(line);
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    TempFolder folder;
    fs::copy(killed.path(), folder.path(), fs::copy_options::recursive);
    std::vector<std::string> lines = test::readLines(folder / "input.dat");
    edit.apply(lines, header);
    const std::string edited = test::joinLines(lines);
    ASSERT_NE(edited, test::readFile(folder / "input.dat"));
    test::writeFile(folder / "input.dat", edited);

    TempFolder through;
    writeCase(through.path(), scenario);
    test::writeFile(through / "input.dat", edited);
    std::string throughOut;
    test::countSeededRecords(through.path(), "", &throughOut);

    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_NE(resumed.out.find(" RESTART ->T"), std::string::npos);
    expectFiles(resultFiles(folder.path()), resultFiles(through.path()));
    EXPECT_EQ(countLine(resumed.out), countLine(throughOut));
  }
}

// Three earthquakes of 25 data points, methods 0 and 4 with five bootstrap samples a pass, the
// listings of the samples (SECBTSTRP with GMT), the intensity-point and intensity-distance files of
// each earthquake (PQMDPS, RELDEP), MapInfo and GMT export: every kind of file that an earthquake
// writes of its own.
std::string ownFilesCards() {
  return "OUTFOLDER RUN\n"
         "ATTLOC       10    0    0    0    1    0    0\n"
         "BTSTRP       10    5  0.0\n"
         "SECBTSTRP\n"
         "PQMDPS\n"
         "RELDEP\n"
         "MAPINFO   1111100\n"
         "GMT       1111100\n";
}

std::vector<test::InputEvent> ownFilesEarthquakes() {
  std::vector<test::InputEvent> events;
  const char* localities[] = {"Alpha", "Beta", "Gamma"};
  for (int k = 0; k < 3; ++k) {
    const testing::SyntheticSource source{
        .latitude = 42.0 + 0.6 * k, .longitude = 12.5 + 0.4 * k, .intensity = 8.0};
    const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
        source, {.count = 25, .maxDistance = 60.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(52 + k)});
    events.push_back(test::syntheticEvent(quake, localities[k], 1900 + k));
  }
  return events;
}

// The files that a run leaves but those of `through`, by their paths.
std::vector<std::string> filesBeyond(const std::map<std::string, std::string>& files,
                                     const std::map<std::string, std::string>& through) {
  std::vector<std::string> beyond;
  for (const auto& [name, text] : files) {
    if (!through.contains(name) && name != "RESTART_STATE.DAT") beyond.push_back(name);
  }
  return beyond;
}

// The kill point of the cases of the earthquakes' own files: in the final pass of method 4 of the
// earthquake of `date` (its listings, intensity-point and intensity-distance files written).
KillPoint ownFilesKillPoint(std::string_view date) {
  return KillPoint{1, "OUT_TEMP.DAT", KillPoint::Kind::recordAfter, std::string(date) + "_10_30_m4_MDPs.dat"};
}

// The earthquake of the resume edited (as a run that ended on a bad record is mended) so that it
// writes other files of its own than the interrupted run wrote for it from the old data: the
// resumed run leaves exactly the files of a run on the edited input, none of the old ones. Killed in
// the final pass of method 4 of the second earthquake (its listings, intensity-point and
// intensity-distance files written), the earthquake is edited:
// - an intensity made 9.0: the azimuths of its method-0 samples no longer give a spread, and the
//   run on the edited input writes no azimuth listing for them;
// - cut to 5 data points: too few for samples, it writes no listing and no folder of listings;
// - its date changed, then (the resumed run killed again at the same place, its files under the
//   new names) cut to 5 data points: the files under both names go.
TEST(RestartE2E, AnEarthquakeEditedAtTheResumeLeavesOnlyTheFilesOfTheEditedInput) {
  test::ScopedAdminSetting admin;
  const auto killPoint = ownFilesKillPoint;
  const auto intensityMadeNine = [](std::vector<test::InputEvent>& events) {
    events[1].points[6].intensity = 9.0;
  };
  const auto cutToFivePoints = [](std::vector<test::InputEvent>& events) { events[1].points.resize(5); };
  const auto dateChanged = [](std::vector<test::InputEvent>& events) { events[1].day = 13; };
  struct Edit {
    const char* name;
    std::vector<void (*)(std::vector<test::InputEvent>&)> edits;  // the second after a second kill
  };
  const Edit cases[] = {{"an intensity made 9.0", {intensityMadeNine}},
                        {"cut to 5 data points", {cutToFivePoints}},
                        {"its date changed, then cut to 5 data points", {dateChanged, cutToFivePoints}}};
  for (const Edit& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    test::writeFile(folder / "inpparm.dat", ownFilesCards());
    std::vector<test::InputEvent> events = ownFilesEarthquakes();
    test::writeFile(folder / "input.dat", test::inputFileText(events));
    std::string missed;
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", killPoint("1901_05_12"), &missed)) << missed;
    for (std::size_t k = 0; k < c.edits.size(); ++k) {
      c.edits[k](events);
      test::writeFile(folder / "input.dat", test::inputFileText(events));
      if (k + 1 == c.edits.size()) break;
      ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "y\n", killPoint("1901_05_13"), &missed)) << missed;
    }
    TempFolder through;
    test::writeFile(through / "inpparm.dat", ownFilesCards());
    test::writeFile(through / "input.dat", test::inputFileText(events));
    ASSERT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
    const std::map<std::string, std::string> expected = resultFiles(through.path());
    // The interrupted run left files of the earthquake that the run on the edited input does not
    // write.
    const std::vector<std::string> old = filesBeyond(resultFiles(folder.path()), expected);
    ASSERT_FALSE(old.empty());
    SCOPED_TRACE("the interrupted run left " + test::joinLines(old));

    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_NE(resumed.out.find(" RESTART ->T"), std::string::npos);
    expectFiles(resultFiles(folder.path()), expected);
  }
}

// The run of ownFilesCards killed in the second earthquake (Beta, 1901), in `folder`.
void killOwnFilesRun(const fs::path& folder, const std::string& cards) {
  test::writeFile(folder / "inpparm.dat", cards);
  test::writeFile(folder / "input.dat", test::inputFileText(ownFilesEarthquakes()));
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder, "", ownFilesKillPoint("1901_05_12"), &missed)) << missed;
}

// The files of the run of `cards` on ownFilesEarthquakes that goes through.
std::map<std::string, std::string> ownFilesRunThrough(const std::string& cards) {
  TempFolder through;
  test::writeFile(through / "inpparm.dat", cards);
  test::writeFile(through / "input.dat", test::inputFileText(ownFilesEarthquakes()));
  EXPECT_EQ(test::runSeededBinary(through.path(), "").exitStatus, 0);
  return resultFiles(through.path());
}

// "RESTART_STATE.DAT" in `folder` with the names of the earthquakes from the one "RESTART.DAT"
// names on (those by which a resume removes their files) as `folder` and `minute` make them, under
// a check value that fits (anyone can compute it).
void renameEarthquakesInState(const fs::path& folder, const std::string& folderName,
                              const std::string& minute) {
  const std::optional<RestartCounters> counters =
      parseRestartCounters(test::readLines(folder / "RESTART.DAT").back());
  ASSERT_TRUE(counters.has_value());
  StateFault why;
  std::optional<RestartState> state = parseRestartState(test::readFile(folder / kRestartStateName), why);
  ASSERT_TRUE(state.has_value()) << why.why;
  int renamed = 0;
  for (ProcessingPoint& point : state->points) {
    if (point.names.empty() || point.eventNumber < (*counters)[RestartFile::N_EVENT]) continue;
    point.names = {folderName.empty() ? point.names.folder : folderName,
                   minute.empty() ? point.names.minute : minute};
    ++renamed;
  }
  ASSERT_GT(renamed, 0);
  test::writeFile(folder / kRestartStateName, restartStateText(*state));
}

// The names under which an earthquake files what it writes of its own, as "RESTART_STATE.DAT" keeps
// them, edited: each is refused as a changed state (status 3) before anything is touched, whatever
// files its names would reach: a name that climbs out of the output folder with ".." (with '\' and
// with '/') to a folder beside it, a name of the user's own ("USERKEEP", whose files the user keeps
// in PQ\INDIVIDUAL\), and the names of the first earthquake, before the one of the resume, whose
// files are finished. Every file and folder stays as it was (the working folder and the folder SENT
// beside the output, compared whole). The state as the run left it is resumed to the files of the run
// that went through.
TEST(RestartE2E, EditedNamesOfTheEarthquakesFilesInTheStateAreRefusedTouchingNothing) {
  const std::string cards = ownFilesCards();
  const std::map<std::string, std::string> expected = ownFilesRunThrough(cards);
  TempFolder killed;
  killOwnFilesRun(killed.path(), cards);
  // The files that each of the names would reach, put there.
  const std::vector<std::string> pieces = {"hypo_MDPs.dat",
                                           "m0_MDPs.dat",
                                           "m4_MDPs.dat",
                                           "Hypo_DisInt_Range_MDPs.dat",
                                           "m0_DisInt_Range_MDPs.dat",
                                           "m4_DisInt_Range_MDPs.dat",
                                           "Hypo_DisInt_Range.dat",
                                           "m0_DisInt_Range.dat",
                                           "m4_DisInt_Range.dat"};
  const auto sentFiles = [&pieces](const fs::path& folder) {
    for (const std::string& piece : pieces) test::writeFile(folder / "SENT" / ("victim_" + piece), "sent\n");
  };
  const auto userFiles = [&pieces](const fs::path& folder) {
    for (const std::string& piece : pieces) {
      const char* tree =
          piece.find("DisInt") == std::string::npos ? "RUN/PQ/INDIVIDUAL" : "RUN/DISINT/INDIVIDUAL";
      test::writeFile(folder / tree / ("USERKEEP_" + piece), "the user's\n");
    }
  };
  const auto otherwise = [](int line) {
    return "RESTART_STATE.DAT cannot be used: line " + std::to_string(line) +
           " names the files of earthquake 2 otherwise than the run names them";
  };
  struct Edit {
    const char* name;
    std::string folder;  // empty: as the run wrote it
    std::string minute;
    std::string why;  // after the heading of RESTART_STATE.DAT
  };
  const Edit edits[] = {
      {"climbing out with \\", "", "..\\..\\..\\SENT\\victim", otherwise(6)},
      {"climbing out with /", "", "../../../SENT/victim", otherwise(6)},
      {"a folder climbing out", "..\\..\\..\\SENT\\victim", "", otherwise(6)},
      {"the user's USERKEEP", "", "USERKEEP", otherwise(6)},
      {"the first earthquake's", "1900_05_12_Alpha", "1900_05_12_10_30",
       "RESTART_STATE.DAT cannot be used: line 6 names the files of earthquake 2 by the names of earthquake "
       "1, "
       "which the restart does not process again"},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    TempFolder folder;
    fs::copy(killed.path(), folder.path(), fs::copy_options::recursive);
    sentFiles(folder.path());
    userFiles(folder.path());
    renameEarthquakesInState(folder.path(), edit.folder, edit.minute);
    const std::map<std::string, std::string> before = test::treeSnapshot(folder.path());
    ASSERT_TRUE(before.contains("RUN/PQ/INDIVIDUAL/1900_05_12_10_30_m4_MDPs.dat"));
    const test::RunResult refused = test::runSeededBinary(folder.path(), "y\n");
    EXPECT_EQ(refused.exitStatus, 3) << refused.out;
    EXPECT_TRUE(test::contains(refused.out, "  FILE - RESTART_STATE.DAT - UNUSABLE\n " + edit.why + "\n"))
        << refused.out;
    EXPECT_TRUE(test::contains(refused.out, "RESTART NOT POSSIBLE")) << refused.out;
    EXPECT_TRUE(test::treeSnapshot(folder.path()) == before)
        << "a file or folder was made, removed or changed";
  }
  // The state as the run left it, beside the same files of the user and of the folder SENT.
  sentFiles(killed.path());
  userFiles(killed.path());
  const test::RunResult resumed = test::runSeededBinary(killed.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  std::map<std::string, std::string> files = resultFiles(killed.path());
  for (const std::string& piece : pieces) {
    EXPECT_EQ(files.erase("SENT/victim_" + piece), 1U) << piece;
    const char* tree =
        piece.find("DisInt") == std::string::npos ? "RUN/PQ/INDIVIDUAL/" : "RUN/DISINT/INDIVIDUAL/";
    EXPECT_EQ(files.erase(tree + ("USERKEEP_" + piece)), 1U) << piece;
  }
  expectFiles(files, expected);
}

// Files of the user's own under RESUME\ beside the comparison tables (a note, and a link to a file
// outside the working folder), through a new run, an answer n after a kill and a resume: the run
// leaves both as they are, and the file the link names, and writes its tables as a run that went
// through without them. A link at the name of a table is refused: a new run ends naming it (status
// 4) before it opens any table, the link and the file it names and every file of the interrupted
// run as they were, and a resume refuses it in its checks (see RestartCheck).
TEST(RestartE2E, FilesOfTheUserUnderResumeAreLeftAsTheyAre) {
  test::ScopedAdminSetting admin;
  const std::string cards =
      std::string(test::ScopedAdminSetting::kPassword) + "\n" + ownFilesCards() + "RESUMEF\nBEW\n";
  const std::map<std::string, std::string> expected = ownFilesRunThrough(cards);
  ASSERT_TRUE(expected.contains("RUN/RESUME/resume_m4.xls"));
  const std::string note = "the user's notes\n";
  const std::string outside = "a file outside the working folder\n";
  const auto plant = [&](const fs::path& root) {
    test::writeFile(root / "work" / "RUN" / "RESUME" / "notes.txt", note);
    test::writeFile(root / "outside.txt", outside);
    fs::create_symlink(root / "outside.txt", root / "work" / "RUN" / "RESUME" / "elsewhere.xls");
  };
  struct Flow {
    const char* name;
    bool killed;  // killed in the second earthquake first
    std::string answer;
    std::string linkAtTable = {};  // a link to the outside file at the name of this table too
  };
  const Flow flows[] = {
      {"a new run", false, ""},
      {"the answer n", true, "n\n"},
      {"a resume", true, "y\n"},
      {"a new run with a link at a table", false, "", "RUN/RESUME/resume_m0.xls"},
      {"the answer n with a link at a table", true, "n\n", "RUN/BeW/BeW_outsummary.txt"},
      {"the answer n with a link at a RESUME\\ table", true, "n\n", "RUN/RESUME/resume_m4.xls"}};
  for (const Flow& flow : flows) {
    SCOPED_TRACE(flow.name);
    TempFolder root;
    const fs::path work = root / "work";
    if (flow.killed) {
      killOwnFilesRun(work, cards);
    } else {
      test::writeFile(work / "inpparm.dat", cards);
      test::writeFile(work / "input.dat", test::inputFileText(ownFilesEarthquakes()));
    }
    plant(root.path());
    if (!flow.linkAtTable.empty()) {
      fs::remove(work / flow.linkAtTable);
      fs::create_directories((work / flow.linkAtTable).parent_path());
      fs::create_symlink(root / "outside.txt", work / flow.linkAtTable);
    }
    // Every file and link but those that the refusal writes (the narrative, the restart file); the
    // folders of the output tree are made before the checks.
    const auto untold = [&root] {
      std::map<std::string, std::string> files = test::treeSnapshot(root.path());
      std::erase_if(files, [](const auto& entry) { return entry.second == "<folder>"; });
      for (const char* name : {"work/RUN/outfull.dat", "work/RESTART.DAT"}) files.erase(name);
      return files;
    };
    const std::map<std::string, std::string> before = untold();
    const test::RunResult result = test::runSeededBinary(work, flow.answer);
    const fs::path notes = work / "RUN" / "RESUME" / "notes.txt";
    if (!flow.linkAtTable.empty()) {
      EXPECT_EQ(result.exitStatus, 4) << result.out;
      const std::map<std::string, std::string> after = untold();
      for (const auto& [name, text] : before) {
        EXPECT_TRUE(after.contains(name) && after.at(name) == text) << name << " changed or gone";
      }
      for (const auto& [name, text] : after) EXPECT_TRUE(before.contains(name)) << name << " made";
      EXPECT_TRUE(test::contains(result.out, " Unable to open file \"" + flow.linkAtTable +
                                                 "\": a symbolic link stands in its place, which the run "
                                                 "does not follow: remove the link\n"))
          << result.out;
      EXPECT_TRUE(fs::is_symlink(work / flow.linkAtTable));
      EXPECT_EQ(test::readFile(root / "outside.txt"), outside);
      EXPECT_EQ(test::readFile(notes), note);
      continue;
    }
    ASSERT_EQ(result.exitStatus, 0) << result.out;
    EXPECT_TRUE(fs::is_regular_file(notes) && test::readFile(notes) == note)
        << "the note was removed or changed";
    std::error_code ec;
    EXPECT_EQ(fs::read_symlink(work / "RUN" / "RESUME" / "elsewhere.xls", ec), root / "outside.txt")
        << "the link is gone";
    EXPECT_EQ(test::readFile(root / "outside.txt"), outside);
    std::map<std::string, std::string> files = resultFiles(work);
    EXPECT_EQ(files.erase("RUN/RESUME/notes.txt"), 1U);
    EXPECT_EQ(files.erase("../outside.txt"), 1U);  // the link, which resultFiles reads as the file it names
    expectFiles(files, expected);
  }
}

// After the processing the resumed run reads no earthquake again: the whole input file must be the
// one the interrupted run read, and any change of it is refused, every file left as it was.
TEST(RestartE2E, InputEditedAfterTheProcessingIsRefused) {
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path());
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", Point{5, "MAPINFO"}.resolve(), &missed)) << missed;
  test::writeFile(folder / "input.dat", test::readFile(folder / "input.dat") + addedEarthquake());
  std::map<std::string, std::string> before = resultFiles(folder.path());
  before["RESTART.DAT"] = test::readFile(folder / "RESTART.DAT");
  const test::RunResult refused = test::runSeededBinary(folder.path(), "y\n");
  EXPECT_EQ(refused.exitStatus, 3) << refused.out;
  EXPECT_NE(
      refused.out.find("  FILE - input.dat - UNUSABLE\n The input file \"input.dat\" is not the one the "
                       "interrupted run read: it was changed since the run read it to its end\n"),
      std::string::npos)
      << refused.out;
  std::map<std::string, std::string> after = resultFiles(folder.path());
  after["RESTART.DAT"] = test::readFile(folder / "RESTART.DAT");
  EXPECT_TRUE(after == before) << "a file was changed";
}

// A run with a threshold card and without OUTFOLDER writes to the tagged folder "._MWmn00045" (below
// PATHCD with that card). Killed at each write of RESTART.DAT (the first before its rename: no
// RESTART.DAT is left, and the next run is new; the second before it names the tagged folder) and
// resumed, it leaves the folders and files of the run that went through, nothing in the working
// folder but its cards and input.
TEST(RestartE2E, ThresholdRunWithoutOutfolderKilledAtEachWriteOfRestartDat) {
  test::ScopedAdminSetting admin;
  for (const std::string pathcd : {"", "PATHCD    base\n"}) {
    SCOPED_TRACE(pathcd);
    const auto writeRun = [&pathcd](const fs::path& folder) {
      test::writeFile(folder / "inpparm.dat", pathcd +
                                                  "OUTPUT        1\n"
                                                  "THRMAG    4.5\n"
                                                  "ATTLOC       10    0    1    0    0    0    0\n");
      std::vector<test::InputEvent> events(3, test::fivePointEvent());
      events[1].magnitude = 4.0;  // below the threshold: read over
      events[2].locality = "Third";
      test::writeFile(folder / "input.dat", test::inputFileText(events));
    };
    TempFolder through;
    writeRun(through.path());
    const long long writes = test::countSeededRecords(through.path(), "").of("RESTART.DAT");
    const std::map<std::string, std::string> expected = resultFiles(through.path());
    const std::string tagged = pathcd.empty() ? "._MWmn00045/" : "base/._MWmn00045/";
    ASSERT_TRUE(expected.contains(tagged + "outsummary_new.dat"));
    ASSERT_GE(writes, 4);
    for (long long k = 1; k <= writes; ++k) {
      SCOPED_TRACE("killed at write " + std::to_string(k) + " of " + std::to_string(writes));
      TempFolder folder;
      writeRun(folder.path());
      std::string missed;
      ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", {k, "RESTART.DAT"}, &missed)) << missed;
      const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
      ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
      expectFiles(resultFiles(folder.path()), expected);
      EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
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
    ::testing::Values(RestartCase{.name = "InTheMapInfoExportWithAnEarthquakeCutShort",
                                  .first = {50, "F_box_m0_input.mif"},
                                  .scenario = &kProcessingCutShort},
                      RestartCase{.name = "InTheGmtExportWithAnEarthquakeCutShort",
                                  .first = {0, "GMT", 0.5},
                                  .scenario = &kProcessingCutShort},
                      RestartCase{.name = "InTheLastEarthquakeBeforeOneCutShort",
                                  .first = {0, "RESTART.DAT", 0.97},
                                  .scenario = &kProcessingCutShort},
                      RestartCase{.name = "InTheMapInfoExportOfACalibrationRunWithAnEarthquakeCutShort",
                                  .first = {0, "MAPINFO", 0.5},
                                  .scenario = &kCalibrationCutShort}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// STATREAD: the resumed run writes the statistics of the whole input file again, as the run that
// went through writes them, without a warning or a pause.
INSTANTIATE_TEST_SUITE_P(
    RestartStatisticsE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{
            .name = "InTheStatistics", .first = {100, "intensity_statistics.xls"}, .scenario = &kStatistics},
        RestartCase{.name = "InTheProcessing", .first = {0, "RESTART.DAT", 0.5}, .scenario = &kStatistics},
        RestartCase{.name = "InTheExport", .first = {0, "GMT", 0.5}, .scenario = &kStatistics}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(RestartMapExtentE2E, KilledAndResumed,
                         ::testing::Values(RestartCase{.name = "InTheSamplesOfTheSecondEarthquake",
                                                       .first = {0, "RESTART.DAT", 0.15},
                                                       .scenario = &kSamplesWithoutBlocks},
                                           RestartCase{.name = "AtTwoFifthsOfTheDataSets",
                                                       .first = {0, "RESTART.DAT", 0.4},
                                                       .scenario = &kSamplesWithoutBlocks},
                                           RestartCase{.name = "AtThreeFifthsOfTheDataSets",
                                                       .first = {0, "RESTART.DAT", 0.6},
                                                       .scenario = &kSamplesWithoutBlocks},
                                           RestartCase{.name = "InTheLastEarthquake",
                                                       .first = {0, "RESTART.DAT", 0.9},
                                                       .scenario = &kSamplesWithoutBlocks},
                                           RestartCase{.name = "InTheExport",
                                                       .first = {0, "GMT", 0.5},
                                                       .scenario = &kSamplesWithoutBlocks},
                                           RestartCase{.name = "InTheExportOfAResumedRun",
                                                       .first = {0, "RESTART.DAT", 0.5},
                                                       .second = Point{0, "GMT", 0.3},
                                                       .scenario = &kSamplesWithoutBlocks}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                           return std::string(info.param.name);
                         });

// The SELMAG threshold clears the seventh MAPINFO switch at earthquake 5 for the rest of the run:
// the run that went through writes F_qt_ files for earthquakes 1, 3 and 4 alone. Under FSELECTIONF
// (earthquakes 5 and 7) the switch is on again for earthquake 7, which writes them.
TEST(RestartE2E, TheThresholdClearsTheSwitchOfTheIntensityPointsForTheRestOfTheRun) {
  const auto pointFiles = [](const Scenario& scenario) {
    std::set<std::string> earthquakes;
    for (const auto& [name, text] : uninterrupted(scenario).files) {
      const std::size_t at = name.find("/F_qt_");
      if (at != std::string::npos && name.ends_with(".mif")) earthquakes.insert(name.substr(at + 6 + 11, 6));
    }
    return earthquakes;
  };
  EXPECT_EQ(pointFiles(kThresholdSwitch), (std::set<std::string>{"Quake1", "Quake3", "Quake4"}));
  EXPECT_EQ(pointFiles(kSelectedThresholdSwitch), (std::set<std::string>{"Quake7"}));
}

// Killed before the threshold clears the switch, in the data sets where it clears it, after it (the
// start of an earthquake recorded beside RESTART.DAT too), in the export, and killed again once
// resumed: the resumed run starts each earthquake with the switch as the run that went through had
// it there, and leaves its files (its F_qt_ files and the flag lines of OUT_TEMP.DAT among them).
// The first record of RESTART_STATE.DAT starts the run, the k + 1-th the earthquake k.
INSTANTIATE_TEST_SUITE_P(
    RestartThresholdSwitchE2E, KilledAndResumed,
    ::testing::Values(RestartCase{.name = "InTheFourthEarthquakeBeforeTheThreshold",
                                  .first = recordAfter(5, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "InTheSamplesOfTheEarthquakeBelowTheThreshold",
                                  .first = recordAfter(6, "RESTART_STATE.DAT", "OUT_TEMP_BOOTSTRAP.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "AtTheBlockOfTheEarthquakeBelowTheThreshold",
                                  .first = recordAfter(6, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "InTheSeventhEarthquakeAfterTheThreshold",
                                  .first = recordAfter(8, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "BeforeRestartDatNamesTheSeventhEarthquake",
                                  .first = recordAfter(8, "RESTART_STATE.DAT", "RESTART.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "InTheMapInfoExport",
                                  .first = {0, "MAPINFO", 0.5},
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "ResumedAtTheSeventhEarthquakeKilledAgainInTheEighth",
                                  .first = recordAfter(8, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .second = recordAfter(2, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "ResumedAtTheFourthEarthquakeKilledAgainInTheExport",
                                  .first = recordAfter(5, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .second = Point{0, "MAPINFO", 0.3},
                                  .scenario = &kThresholdSwitch},
                      RestartCase{.name = "UnderASelectionInTheSeventhEarthquake",
                                  .first = recordAfter(8, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kSelectedThresholdSwitch},
                      RestartCase{.name = "UnderASelectionInTheLastEarthquake",
                                  .first = recordAfter(9, "RESTART_STATE.DAT", "OUT_TEMP.DAT"),
                                  .scenario = &kSelectedThresholdSwitch}),
    [](const ::testing::TestParamInfo<RestartCase>& info) { return std::string(info.param.name); });

// "RESTART_STATE.DAT" of this build as the build before writes it: in layout 7, whose lines of points
// (lines 5 and 6) lack the seventh MAPINFO switch (" T" or " F" after their fixed part).
std::string asTheBuildBeforeWroteIt(const std::string& text) {
  constexpr std::size_t kSwitchAt = 1 + 30 * 11 + 4 * 25 + 1 + 32;
  std::vector<std::string> lines = test::splitLines(text.substr(text.find('\n') + 1));
  lines.at(0) = std::string(kEarlierRestartStateLayout);
  for (std::size_t k : {3, 4}) lines.at(k).erase(kSwitchAt, 2);
  const std::string rest = test::joinLines(lines);
  return checkValue(rest) + "\n" + rest;
}

// A run interrupted under the build before, whose RESTART_STATE.DAT does not keep the seventh
// MAPINFO switch, resumes with the switch of its cards where that is the switch the run had: the
// SELMAG run killed in its first earthquake, before a data set could clear it, and the run under
// FSELECTIONF, which sets it anew at every data set, killed after the threshold cleared it; each
// leaves the files of the run that went through. Killed after an earthquake whose data sets may
// have cleared it, without FSELECTIONF (in the third earthquake, before the threshold cleared it, as
// in the seventh, after it: the state cannot tell the two apart), it is refused as a state of an
// earlier build (the run must start again), and nothing is changed.
TEST(RestartE2E, AStateOfTheBuildBeforeResumesWhereItsCardsGiveTheSwitch) {
  test::ScopedAdminSetting admin;
  struct Case {
    const char* name;
    const Scenario* scenario;
    Point at;
    int refusedAt = 0;  // the earthquake where the resume is refused (0: it resumes)
  };
  for (const Case& c : {Case{"in the first earthquake", &kThresholdSwitch,
                             recordAfter(2, "RESTART_STATE.DAT", "OUT_TEMP.DAT")},
                        Case{"under FSELECTIONF after the threshold", &kSelectedThresholdSwitch,
                             recordAfter(8, "RESTART_STATE.DAT", "OUT_TEMP.DAT")},
                        Case{"in the third earthquake", &kThresholdSwitch,
                             recordAfter(4, "RESTART_STATE.DAT", "OUT_TEMP.DAT"), 3},
                        Case{"after the threshold", &kThresholdSwitch,
                             recordAfter(8, "RESTART_STATE.DAT", "OUT_TEMP.DAT"), 7}}) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    writeCase(folder.path(), *c.scenario);
    std::string missed;
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", c.at.resolve(*c.scenario), &missed)) << missed;
    const fs::path state = folder / "RESTART_STATE.DAT";
    test::writeFile(state, asTheBuildBeforeWroteIt(test::readFile(state)));
    if (c.refusedAt == 0) {
      expectResumedToTheEnd(folder.path(), *c.scenario);
      continue;
    }
    const std::map<std::string, std::string> before = test::treeSnapshot(folder.path());
    const test::RunResult refused = test::runSeededBinary(folder.path(), "y\n");
    EXPECT_EQ(refused.exitStatus, 3) << refused.out;
    EXPECT_TRUE(test::contains(
        refused.out,
        "  FILE - RESTART_STATE.DAT - UNUSABLE\n"
        " RESTART_STATE.DAT was kept by an earlier build of the program, which did not keep whether the "
        "SELMAG threshold had switched off the MAPINFO files of the intensity points (switch 7 of the card) "
        "before earthquake " +
            std::to_string(c.refusedAt) +
            ", where the run resumes, so the resumed run cannot write the files of the run that went "
            "through\n"
            " The run must start again\n"
            " Answer n to start over: a new run starts and overwrites the output of the interrupted one\n"))
        << refused.out;
    EXPECT_EQ(test::treeSnapshot(folder.path()), before);
  }
}

// The seeded sweep: runs killed two or three times in a row, each kill drawn from a fixed seed among
// the records of RESTART.DAT, RESTART_STATE.DAT, the temporary result files and the calibration
// stores, the first record of RESTART.DAT after one of RESTART_STATE.DAT (the start of an
// earthquake recorded, RESTART.DAT not yet naming it), the first record of OUT_TEMP.DAT after one of
// RESTART_STATE.DAT (the GENERAL record after the end of the processing), and the console lines of
// the calibration stage; then resumed to the end.
//
// The kills are drawn against what the run that went through does, in its order (its trace), so
// that each lands: a resumed run does again everything the run that went through does after the
// point it resumes at, which lies before the kill. So a kill drawn among what comes after the
// previous kill (at most where it landed) is reached.
constexpr std::uint64_t kSweepSeed = 20240639;

// A kind of kill point and where it lands in the trace: per occurrence the place that counts it
// (the record of `afterText` for recordAfter) and the place it kills at.
struct SweepFamily {
  std::string text;
  KillPoint::Kind kind = KillPoint::Kind::record;
  std::string afterText = {};
  std::vector<std::pair<std::size_t, std::size_t>> places = {};  // (counted at, killed at)
};

std::vector<SweepFamily> sweepFamilies(const std::vector<std::string>& trace, bool calibration) {
  using Kind = KillPoint::Kind;
  std::vector<SweepFamily> families = {{"RESTART.DAT"},
                                       {"RESTART_STATE.DAT"},
                                       {"OUT_TEMP.DAT"},
                                       {"OUT_TEMP_BOOTSTRAP.DAT"},
                                       {"RESTART.DAT", Kind::recordAfter, "RESTART_STATE.DAT"},
                                       {"OUT_TEMP.DAT", Kind::recordAfter, "RESTART_STATE.DAT"}};
  if (calibration) {
    families.push_back({"OUT_TEMP_CALIBRATION.DAT"});
    families.push_back({"Computing Sibol", Kind::consoleLine});
    families.push_back({"Computing Pasolini", Kind::consoleLine});
  }
  const auto isRecordOf = [&trace](std::size_t i, const std::string& text) {
    return trace[i].starts_with("r ") && trace[i].find(text) != std::string::npos;
  };
  for (SweepFamily& family : families) {
    for (std::size_t i = 0; i < trace.size(); ++i) {
      if (family.kind == Kind::consoleLine) {
        if (trace[i].starts_with("c ") && trace[i].find(family.text) != std::string::npos) {
          family.places.emplace_back(i, i);
        }
      } else if (family.kind == Kind::recordAfter) {
        if (!isRecordOf(i, family.afterText)) continue;
        for (std::size_t j = i + 1; j < trace.size(); ++j) {
          if (isRecordOf(j, family.text)) {
            family.places.emplace_back(i, j);
            break;
          }
        }
      } else if (isRecordOf(i, family.text)) {
        family.places.emplace_back(i, i);
      }
    }
  }
  return families;
}

// The kills of sweep case `index`: `count` of them, each drawn after the place where the one before
// landed at the latest (a draw that leaves no place for the next kill is drawn again). The first
// run is new: its first record of RESTART.DAT (the new file) is not a kill point, as a kill before
// its rename leaves no RESTART.DAT.
std::vector<KillPoint> sweepKills(const std::vector<std::string>& trace, bool calibration, int index,
                                  int count) {
  std::mt19937_64 draw(kSweepSeed + static_cast<std::uint64_t>(index));
  const std::vector<SweepFamily> families = sweepFamilies(trace, calibration);
  std::size_t start = 0;
  while (start < trace.size() && !(trace[start].starts_with("r ") && trace[start].ends_with("RESTART.DAT"))) {
    ++start;
  }
  std::vector<KillPoint> kills;
  for (int attempt = 0; attempt < 100 && kills.size() < static_cast<std::size_t>(count); ++attempt) {
    kills.clear();
    std::size_t after = start;
    for (int k = 0; k < count; ++k) {
      // The families with an occurrence counted after the place `after`, with the occurrences before.
      std::vector<std::pair<const SweepFamily*, std::size_t>> open;
      for (const SweepFamily& family : families) {
        std::size_t before = 0;
        while (before < family.places.size() && family.places[before].first <= after) ++before;
        if (before < family.places.size()) open.emplace_back(&family, before);
      }
      if (open.empty()) break;
      const auto& [family, before] = open[draw() % open.size()];
      const std::size_t left = family->places.size() - before;
      const std::size_t ordinal = family->kind == KillPoint::Kind::consoleLine ? 1 : 1 + draw() % left;
      kills.push_back({static_cast<long long>(ordinal), family->text, family->kind, family->afterText});
      after = family->places[before + ordinal - 1].second;
    }
  }
  return kills;
}

struct SweepCase {
  std::string name;
  const Scenario* scenario;
  int index;  // of the draw
  int kills;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class KilledAgainAndAgain : public ::testing::TestWithParam<SweepCase> {};

TEST_P(KilledAgainAndAgain, ResumesToTheFilesOfTheUninterruptedRun) {
  const SweepCase& c = GetParam();
  const Scenario& scenario = *c.scenario;
  const Uninterrupted& through = uninterrupted(scenario);
  ASSERT_FALSE(through.files.empty());
  const std::vector<KillPoint> kills =
      sweepKills(through.trace, !through.calibrationReport.empty(), c.index, c.kills);
  ASSERT_EQ(kills.size(), static_cast<std::size_t>(c.kills));
  std::string points;
  for (const KillPoint& at : kills) points += " " + at.argument();
  SCOPED_TRACE("killed at" + points);
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path(), scenario);
  std::string stdinText;  // the first run is new, the others resume it
  for (const KillPoint& at : kills) {
    std::string missed;
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), stdinText, at, &missed))
        << "the run never reached its kill point " << at.argument() << ": " << missed;
    ASSERT_TRUE(fs::exists(folder / "RESTART.DAT"));
    stdinText = "y\n";
  }
  expectResumedToTheEnd(folder.path(), scenario);
}

std::vector<SweepCase> sweepCases() {
  std::vector<SweepCase> cases;
  int index = 0;
  for (const auto& [name, scenario] :
       {std::pair{"Calibration", &kCalibrationWithSamples}, std::pair{"Samples", &kSweepSamples}}) {
    for (const int kills : {2, 3}) {
      for (int k = 1; k <= kSweepCasesPerKind; ++k) {
        cases.push_back({std::string(name) + (kills == 2 ? "Double" : "Triple") + std::to_string(k), scenario,
                         index++, kills});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RestartSweepE2E, KilledAgainAndAgain, ::testing::ValuesIn(sweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

// The end of a run, step by step: every output is written whole and closed, then RESTART.DAT goes,
// then RESTART_STATE.DAT, then the scratch files (the temporary result files and calibration stores
// without TEMPFILE, and "outfull_bootstrap.dat"), then the success line is shown. A run killed at
// any of these steps leaves either RESTART.DAT, from which the resume writes the files of the run
// that went through, or those files complete (with RESTART_STATE.DAT and the scratch files it had
// not yet removed).
enum class LeftByTheKill {
  restartFile,    // RESTART.DAT: the run is resumed
  completeFiles,  // the files of the run that went through
};

struct EndCase {
  const char* name;
  KillPoint at;
  const Scenario* scenario;
  LeftByTheKill left;
  std::vector<std::string> leftOver = {};  // the files left beside the complete files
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
  const bool resumable = c.left == LeftByTheKill::restartFile;
  ASSERT_EQ(fs::exists(folder / "RESTART.DAT"), resumable);
  if (resumable) {
    const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
    ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
    EXPECT_TRUE(resumed.out.find(" RESTART ->T") != std::string::npos);
    EXPECT_EQ(countLine(resumed.out), uninterrupted(scenario).countLine);
    EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
  }
  expectSameFiles(folder.path(), scenario, c.leftOver);
}

using Kind = KillPoint::Kind;

INSTANTIATE_TEST_SUITE_P(
    RunEndE2E, KilledAtTheEnd,
    ::testing::Values(
        // Without TEMPFILE: the temporary result files go at the end.
        EndCase{"AtTheRemovalOfTheRestartFile",
                {1, "RESTART.DAT", Kind::removal},
                &kProcessingScratch,
                LeftByTheKill::restartFile},
        EndCase{"AtTheRemovalOfTheRestartStateFile",
                {1, "RESTART_STATE.DAT", Kind::removal},
                &kProcessingScratch,
                LeftByTheKill::completeFiles,
                {"RESTART_STATE.DAT", "RUN/OUT_TEMP.DAT", "RUN/OUT_TEMP_BOOTSTRAP.DAT",
                 "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheTemporaryResultFile",
                {1, "OUT_TEMP.DAT", Kind::removal},
                &kProcessingScratch,
                LeftByTheKill::completeFiles,
                {"RUN/OUT_TEMP.DAT", "RUN/OUT_TEMP_BOOTSTRAP.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheBootstrapResultFile",
                {1, "OUT_TEMP_BOOTSTRAP.DAT", Kind::removal},
                &kProcessingScratch,
                LeftByTheKill::completeFiles,
                {"RUN/OUT_TEMP_BOOTSTRAP.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheRemovalOfTheSampleNarrative",
                {1, "outfull_bootstrap.dat", Kind::removal},
                &kProcessingScratch,
                LeftByTheKill::completeFiles,
                {"RUN/outfull_bootstrap.dat"}},
        EndCase{"AtTheSuccessLine",
                {1, "Program completed successfully", Kind::consoleLine},
                &kProcessingScratch,
                LeftByTheKill::completeFiles},
        EndCase{"AtTheExit", {1, "", Kind::exit}, &kProcessingScratch, LeftByTheKill::completeFiles},
        // With TEMPFILE: the temporary result files stay.
        EndCase{"TempFileKeptAtTheRemovalOfTheRestartFile",
                {1, "RESTART.DAT", Kind::removal},
                &kProcessing,
                LeftByTheKill::restartFile},
        EndCase{"TempFileKeptAtTheRemovalOfTheSampleNarrative",
                {1, "outfull_bootstrap.dat", Kind::removal},
                &kProcessing,
                LeftByTheKill::completeFiles,
                {"RUN/outfull_bootstrap.dat"}},
        EndCase{"TempFileKeptAtTheRemovalOfTheRestartStateFile",
                {1, "RESTART_STATE.DAT", Kind::removal},
                &kProcessing,
                LeftByTheKill::completeFiles,
                {"RESTART_STATE.DAT", "RUN/outfull_bootstrap.dat"}},
        EndCase{"TempFileKeptAtTheExit", {1, "", Kind::exit}, &kProcessing, LeftByTheKill::completeFiles},
        EndCase{"TempFileKeptAtTheSuccessLine",
                {1, "Program completed successfully", Kind::consoleLine},
                &kProcessing,
                LeftByTheKill::completeFiles},
        // A calibration run without TEMPFILE: its calibration stores go at the end too.
        EndCase{"CalibrationAtTheRemovalOfTheRestartFile",
                {1, "RESTART.DAT", Kind::removal},
                &kCalibrationScratch,
                LeftByTheKill::restartFile},
        EndCase{"CalibrationAtTheRemovalOfTheCalibrationStores",
                {1, "OUT_TEMP_CALIBRATION.DAT", Kind::removal},
                &kCalibrationScratch,
                LeftByTheKill::completeFiles,
                {"RUN/OUT_TEMP_CALIBRATION.DAT", "RUN/outfull_bootstrap.dat"}}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quelt
