// Earthquakes that the processing leaves in an unusual way keep their rows or are reported: an
// empty bootstrap population, a later-method copy without points, an event id beyond the
// reference records of the HEAD card, an earthquake cut short by the end of the input file, one
// excluded by EXCLVOLC while its samples run, and the count of the closing messages. The program
// runs in a temporary folder (seeded, with the gated cards through the tests' administrator
// setting) on small input files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "run/restart_writes.h"
#include "support/admin_setting.h"
#include "support/event_input_file.h"
#include "support/restart_run.h"
#include "support/synthetic_quake.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using test::InputEvent;
using test::TempFolder;
using Lines = std::vector<std::string>;

InputEvent exitsSynthetic(int k, int points, double latitude, double longitude) {
  const testing::SyntheticSource source{.latitude = latitude, .longitude = longitude};
  const testing::SyntheticQuake quake = testing::makeSyntheticQuake(
      source,
      {.count = points, .maxDistance = 80.0, .noise = 0.4, .seed = static_cast<std::uint64_t>(30 + k)});
  return test::syntheticEvent(quake, "Quake" + std::to_string(k + 1), 1920 + k);
}

// The first six columns of the lines of a table that begin with a digit: its rows' ids.
Lines rowKeys(const fs::path& file, int columns = 9) {
  Lines keys;
  for (const std::string& line : test::readLines(file)) {
    if (!line.empty() && line[0] >= '0' && line[0] <= '9') keys.push_back(line.substr(0, columns));
  }
  return keys;
}

struct SeededRun {
  SeededRun(const std::string& cards, const std::vector<InputEvent>& events) {
    test::writeFile(folder / "inpparm.dat", std::string(test::ScopedAdminSetting::kPassword) + "\n" + cards);
    test::writeFile(folder / "input.dat", test::inputFileText(events));
  }
  void run(std::string_view answer = "") { result = test::runSeeded(folder.path(), answer, 5); }
  Lines outfull() const { return test::readLines(folder / "outfull.dat"); }
  test::ScopedAdminSetting admin;
  TempFolder folder;
  test::RunResult result;
};

// Earthquake 1: a point of 12 whose latitude is missing lifts the floor of the method-0 draw
// (largest intensity less the BTSTRP parameter 2.0) above every other point, and cannot be drawn
// itself: no sample is drawn, the pass runs
// as one with too few points. Earthquake 2: every intensity is 2.0, the lower INTRANGE bound, so
// the later-method copy keeps none: methods 1 and 2 leave rows without a solution. Both keep their
// rows in every table, the comparison tables too; the reasons stand in outfull.dat.
TEST(EventExitsE2E, EmptyPopulationAndEmptyLaterCopyKeepTheirRows) {
  InputEvent lifted = exitsSynthetic(0, 24, 42.2, 12.6);
  for (test::InputPoint& p : lifted.points) p.intensity = std::min(p.intensity, 9.0);
  lifted.points.front().intensity = 12.0;
  lifted.points.front().latitude = 0.0;
  InputEvent flat = exitsSynthetic(1, 14, 42.6, 12.9);
  for (test::InputPoint& p : flat.points) p.intensity = 2.0;
  SeededRun r(
      "OUTPUT        1\n"
      "OUTLOOK       3\n"
      "OUTSUMM       3\n"
      "RESUMEF\n"
      "RESUMEC\n"
      "ATTLOC       10    1    1    0    0    0    0\n"
      "BTSTRP       10  2.0            0.0   10  all\n",
      {lifted, flat, exitsSynthetic(2, 30, 43.0, 13.2)});
  r.run();
  ASSERT_EQ(r.result.exitStatus, 0) << r.result.out;
  const fs::path& f = r.folder.path();
  const Lines finals = {"000001  0", "000001  1", "000001  2", "000002  0", "000002  1",
                        "000002  2", "000003  0", "000003  1", "000003  2"};
  EXPECT_EQ(rowKeys(f / "outsummary_new.dat"), finals);
  Lines xlsKeys;
  for (const std::string& row : test::readLines(f / "outsummary_new.xls")) {
    const Lines fields = test::tabFields(row);
    if (fields.size() > 1 && fields[0].starts_with("0")) xlsKeys.push_back(fields[0] + " " + fields[1]);
  }
  EXPECT_EQ(xlsKeys, finals);
  EXPECT_EQ(test::readLines(f / "outsummary.dat").size(), 4U);  // head and one row each
  for (const char* table :
       {"resume_m0.xls", "resume_m1.xls", "resume_m2.xls", "resume_hypocenter_comp.xls"}) {
    const Lines keys = rowKeys(f / "RESUME" / table, 6);
    EXPECT_TRUE(std::find(keys.begin(), keys.end(), "000001") != keys.end()) << table;
    EXPECT_TRUE(std::find(keys.begin(), keys.end(), "000002") != keys.end()) << table;
  }
  // The rows of earthquake 2's methods 1 and 2 are those without a solution.
  const Lines summary = test::readLines(f / "outsummary_new.dat");
  EXPECT_TRUE(test::contains(summary[5], "             -         -")) << summary[5];
  // Earthquake 1 has a method-0 result without samples, its later methods have samples.
  EXPECT_EQ(summary[1].substr(0, 9), "000001  0");
  const Lines outfull = r.outfull();
  EXPECT_EQ(std::count(outfull.begin(), outfull.end(),
                       " Bootstrap skipped     : no data point to draw samples from (method 0)"),
            1);
  EXPECT_EQ(std::count(outfull.begin(), outfull.end(),
                       " No data point for methods 1 to 6: none of the   14 data points of the earthquake"),
            2);
  EXPECT_FALSE(test::contains(test::readFile(f / "outfull.dat"), "No. of intensity data=0"));
  EXPECT_TRUE(
      test::contains(r.result.out, " Earthquakes read:      3, processed:      3, skipped:      0\n"));
}

// With the HEAD card the headers fill the reference records by event id, 10,000 of them: an
// earthquake numbered beyond is processed all the same, only its record is not stored. The
// numbering goes on from a restart file after 10,000 earthquakes without data points, as a long
// catalogue would reach it.
TEST(EventExitsE2E, HeadCardProcessesAnEventIdBeyondTheReferenceRecords) {
  std::vector<InputEvent> events(10000);
  for (InputEvent& event : events) event.announcedCount = 0;
  events.push_back(test::fivePointEvent());
  const std::string cards = "OUTPUT        1\nOUTSUMM       2\nHEAD\nRESUMEF\nRESUMEM\n";
  SeededRun r(cards, events);
  RestartCounters counters{};
  counters[RestartFile::N_EVENT] = 10001;
  counters[RestartFile::LN_REST] = 10006;
  counters[RestartFile::N_DATA] = 5;
  test::writeFile(r.folder / "RESTART.DAT",
                  "    2.\\\n    2.\\\nH\n" + formatRestartCounters(counters) + "\n");
  ProcessingPoint start;  // the earthquakes before it wrote nothing
  start.kind = ProcessingPoint::Kind::earthquakeStart;
  start.eventNumber = 10001;
  test::writeRestartState(r.folder.path(), cards, start);
  r.run("y\n");
  ASSERT_EQ(r.result.exitStatus, 0) << r.result.out;
  EXPECT_EQ(rowKeys(r.folder / "outsummary_new.dat"), (Lines{"010001  0"}));
  EXPECT_EQ(rowKeys(r.folder / "RESUME" / "resume_m0.xls", 6), (Lines{"010001"}));
  const Lines outfull = r.outfull();
  EXPECT_EQ(std::count(outfull.begin(), outfull.end(),
                       " EVENT id > maximum :  10001 > 10000: no reference record (HEAD)"),
            1);
  EXPECT_TRUE(
      test::contains(r.result.out, " Earthquakes read:      1, processed:      1, skipped:      0\n"));
}

// Skipped earthquakes are named in outfull.dat and counted on the console before the last word:
// one whose epicentre falls in the volcanic exclusion while its bootstrap samples run (the report
// reaches outfull.dat, not only the samples' scratch narrative), and a last one cut short by the end
// of the input file. (A header of more than 2,500 points is refused at its line: see the input
// faults.)
TEST(EventExitsE2E, SkippedExcludedAndCutShortEarthquakesAreReported) {
  InputEvent volcanic = exitsSynthetic(2, 25, 37.73, 15.0);
  InputEvent cut = exitsSynthetic(3, 25, 43.0, 13.0);
  cut.announcedCount = 40;
  SeededRun r("OUTPUT        1\nEXCLVOLC\nBTSTRP       10   12  0.0\n",
              {exitsSynthetic(0, 30, 42.0, 12.5), volcanic, cut});
  r.run();
  ASSERT_EQ(r.result.exitStatus, 0) << r.result.out;
  EXPECT_EQ(rowKeys(r.folder / "outsummary_new.dat"), (Lines{"000001  0"}));
  const std::string outfull = test::readFile(r.folder / "outfull.dat");
  EXPECT_TRUE(test::contains(outfull, " EVENT EXCLUDED :           2\n"));
  const std::string cutShort =
      " EVENT cut short    :      3 1923/05/12 Quake4              \n"
      " by the end of the input file after   25 of its   40 data points: not processed\n";
  EXPECT_TRUE(test::contains(outfull, cutShort));
  EXPECT_TRUE(test::contains(r.result.out, cutShort));
  const std::string last =
      " Earthquakes read:      3, processed:      1, skipped:      2 (named in outfull.dat)\n\n"
      " Program completed successfully\n";
  EXPECT_TRUE(test::contains(r.result.out, last)) << r.result.out;
}

}  // namespace
}  // namespace quelt
