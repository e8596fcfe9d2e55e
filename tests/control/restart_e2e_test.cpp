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
#include <string>
#include <vector>

#include "control/restart_file.h"
#include "control/restart_step.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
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
std::string cards() {
  return std::string(test::ScopedAdminSetting::kPassword) +
         "\n"
         "OUTFOLDER RUN\n"
         "OUTPUT        1\n"
         "TEMPFILE\n"
         "OUTLOOK       3\n"
         "OUTSUMM       3\n"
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

void writeCase(const fs::path& folder) {
  test::writeFile(folder / "inpparm.dat", cards());
  test::writeFile(folder / "input.dat", test::earthquakesOfEveryKind());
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

// The run that went through, made once: its files and the records it wrote.
struct Uninterrupted {
  std::map<std::string, std::string> files;
  test::RecordCounts records;
};

const Uninterrupted& uninterrupted() {
  static const Uninterrupted run = [] {
    test::ScopedAdminSetting admin;
    TempFolder folder;
    writeCase(folder.path());
    Uninterrupted u;
    u.records = test::countSeededRecords(folder.path(), "");
    u.files = resultFiles(folder.path());
    return u;
  }();
  return run;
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

void expectSameFiles(const fs::path& folder) {
  const std::map<std::string, std::string>& expected = uninterrupted().files;
  const std::map<std::string, std::string> got = resultFiles(folder);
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

  KillPoint resolve() const {
    const test::RecordCounts& records = uninterrupted().records;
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
  std::optional<Point> second;  // the resumed run killed again, counted from its own start
  bool earlierRunTables = false;  // the folders hold the tables of an earlier run
};

void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class KilledAndResumed : public ::testing::TestWithParam<RestartCase> {};

// Kills the run at the case's point (and, with a second point, the resumed run too), resumes it to
// its end, then compares its files with those of the run that went through.
TEST_P(KilledAndResumed, LeavesTheFilesOfTheUninterruptedRun) {
  const RestartCase& c = GetParam();
  ASSERT_FALSE(uninterrupted().files.empty());
  test::ScopedAdminSetting admin;
  TempFolder folder;
  writeCase(folder.path());
  if (c.earlierRunTables) writeEarlierRunTables(folder.path());
  const KillPoint first = c.first.resolve();
  std::string missed;
  ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "", first, &missed))
      << "the run never reached its kill point " << first.spec() << ": " << missed;
  ASSERT_TRUE(fs::exists(folder / "RESTART.DAT"));
  if (c.second) {
    const KillPoint second = c.second->resolve();
    ASSERT_TRUE(test::runSeededKilledAt(folder.path(), "y\n", second, &missed))
        << "the resumed run never reached its kill point " << second.spec() << ": " << missed;
  }
  const test::RunResult resumed = test::runSeededBinary(folder.path(), "y\n");
  ASSERT_EQ(resumed.exitStatus, 0) << resumed.out;
  EXPECT_TRUE(resumed.out.find(" RESTART ->T") != std::string::npos);
  expectSameFiles(folder.path());
  EXPECT_FALSE(fs::exists(folder / "RESTART.DAT"));
}

INSTANTIATE_TEST_SUITE_P(
    RestartE2E, KilledAndResumed,
    ::testing::Values(
        RestartCase{"InsideTheFirstDataSet", {12, "outfull_bootstrap.dat"}, std::nullopt, true},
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

}  // namespace
}  // namespace quelt
