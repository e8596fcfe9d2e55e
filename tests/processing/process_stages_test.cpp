// Stages of the driver on a run context in a temporary folder: the NOMARE list and its marks, the
// intensity classes of STATREAD, the end banner with the magnitude comparison, the record-error
// exit while bootstrap samples run, and an earthquake passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "control/init_defaults.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/end_of_processing.h"
#include "processing/event_selection.h"
#include "processing/event_thresholds.h"
#include "processing/excluded_event_list.h"
#include "processing/intensity_statistics.h"
#include "processing/restart_counters.h"
#include "support/event_input_file.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

using Lines = std::vector<std::string>;

struct StageFixture : ::testing::Test {
  StageFixture() {
    setMainProgramDefaults(f.run(), f.folders());
    setDefaults(f.run(), f.folders(), f.ctx().catalogueCoefficientSets, f.ctx().bilinear);
    EXPECT_EQ(f.ctx().units.open(kOutfullUnit, "outfull.dat"), 0);
    EXPECT_EQ(f.ctx().units.openScratch(kOutfullBootstrapUnit), 0);
    f.run().unitWords.outfull = kOutfullUnit;
  }
  Lines outfull() {
    f.ctx().units.close(kOutfullUnit);
    return test::readLines(f.path("outfull.dat"));
  }
  test::RunFixture f;
  std::unique_ptr<ProcessWork> owner = std::make_unique<ProcessWork>();
  ProcessWork& work = *owner;
};

TEST_F(StageFixture, ExcludedEventListIsCutAtItsLimitAndMarksEachMatch) {
  std::string list;
  for (int id = 1; id <= 1005; ++id) list += test::joinLines({std::to_string(id)});
  list += "x\n";
  // Blank lines hold no id (a blank I5 field would read as 0, the id of a header without one).
  test::writeFile(f.path("fort.44"), "    3\n\n  \t\n    3\n  abc\n" + list);
  loadExcludedEventList(f.ctx(), work.setup);
  EXPECT_EQ(work.setup.excludedCount, 1000);
  const auto ids = std::span(work.setup.excludedIds).first(1000);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 0), 0);
  EXPECT_NE(f.consoleText().find("longer than 1000 ids"), std::string::npos);
  EXPECT_NE(f.consoleText().find(" WARNING! NOMARE list: record not read (\"fort.44\", line 5):   abc\n"
                                 " id (columns 1-5, I5): \"abc\": letters in a number\n"),
            std::string::npos);
  // Id 3 stands three times among the first 1000: three reports, letter K.
  work.event.eventId = 3;
  work.event.header.locality = std::string("Somewhere").append(31, ' ');
  work.event.header.dataCount = 12;
  f.folders().lawLetter = "S";
  markExcludedEvent(f.ctx(), work);
  EXPECT_EQ(f.folders().eventCodeLetter.view(), "K");
  const Lines out = outfull();
  int reports = 0;
  for (const std::string& line : out) reports += line == listDirected(" EVENT EXCLUDED :", 3) ? 1 : 0;
  EXPECT_EQ(reports, 6);  // each report names the id twice
  EXPECT_EQ(test::findLine(out, " No. of intensity data :    12"), 7);
}

TEST(IntensityStatistics, ClassSlots) {
  EXPECT_EQ(intensitySlot(6.5, 0.5), 13);
  EXPECT_EQ(intensitySlot(12.0, 0.5), 24);
  EXPECT_EQ(intensitySlot(4.6, 0.5), 25);
  EXPECT_EQ(intensitySlot(7.3, 0.5), 26);
  EXPECT_EQ(intensitySlot(12.5, 0.5), 26);  // beyond the table: with the others
}

TEST_F(StageFixture, StatisticsCountTheWholeInputFile) {
  test::InputEvent old = test::fivePointEvent();  // 1781: century 17
  old.points[4].intensity = 4.6;
  test::InputEvent negative = test::fivePointEvent();
  negative.year = -50;
  negative.points = {{43.0, 13.0, 1.5, "Low"}, {43.0, 13.0, 6.5, "Mid"}};
  test::writeFile(f.path("input.dat"), test::inputFileText({old, negative}));
  f.run().statRead = true;
  work.setup.eventFormat.emplace(f.run().eventFormat.view());
  work.setup.intensityFormat.emplace(f.run().intensityFormat.view());
  ASSERT_EQ(writeIntensityStatistics(f.ctx(), work), Flow::next);
  const Lines table = test::readLines(f.path("intensity_statistics.xls"));
  ASSERT_EQ(table.size(), 27U + 22U * 29U);
  EXPECT_EQ(table[14], "  7.0\t       2");
  EXPECT_EQ(table[16], "  8.0\t       1");
  EXPECT_EQ(table[25], "  4.6\t       1");
  EXPECT_EQ(table[3], "  1.5\t       0");  // outside INTRANGE
  EXPECT_EQ(table[13], "  6.5\t       1");
  EXPECT_EQ(table[27 + 29 * 17 + 1], " 1700");
  EXPECT_EQ(table[27 + 29 * 17 + 2 + 16], "  8.0\t       1");
  EXPECT_EQ(table[27 + 2 + 13], "  6.5\t       1");  // century 0 holds the negative year
}

TEST_F(StageFixture, EndOfProcessingWritesTheBannerAndTheComparison) {
  f.run().version4 = true;
  f.run().outputLevel = 10;
  work.comparison[kAttenRadii] = {0.5, 0.25, 1};
  work.comparison[kMagNewClas] = {-1.0, 1.0, 2};
  endOfProcessing(f.ctx(), work);
  const Lines expected = {"",
                          "",
                          std::string(44, '%'),
                          "",
                          " END OF COMPUTATIONS ",
                          "",
                          std::string(44, '%'),
                          "",
                          " Comparison between magnitudes",
                          "",
                          " Atten-Radii      0.500    0.000    1",
                          " Mag New-Clas    -0.500    0.500    2"};
  EXPECT_EQ(outfull(), expected);
}

// An unreadable record while bootstrap samples run (narrative unit 64, a scratch twin) is still
// reported in "outfull.dat", and the narrative unit is left on it.
TEST_F(StageFixture, RecordErrorReachesOutfullDuringSamples) {
  f.run().unitWords.outfull = kOutfullBootstrapUnit;
  work.inputRecord = std::string("bad record").append(990, ' ');
  inputRecordErrorExit(f.ctx(), work);
  EXPECT_EQ(f.run().Ierrmod, 2);
  EXPECT_EQ(f.run().unitWords.outfull, kOutfullUnit);
  EXPECT_EQ(outfull(), (Lines{"  Input record error: ", work.inputRecord, "  Anomalous End Program", ""}));
}

// An earthquake passed over by a threshold: its records are read past without their values, but
// one with the layout of a header ends the run there, so that it swallows no other earthquake; with
// its true count the next header follows.
TEST_F(StageFixture, EarthquakePassedOverSwallowsNoOtherEarthquake) {
  for (const int announced : {5, 7}) {
    SCOPED_TRACE(announced);
    test::InputEvent low = test::fivePointEvent();
    low.magnitude = 5.0;
    low.announcedCount = announced;
    test::InputEvent next = test::fivePointEvent();
    next.year = 1783;
    next.points[1].latitude = 0.0;  // a point left out is no header
    test::writeFile(f.path("input.dat"), test::inputFileText({low, next}));
    f.ctx().units.close(kInputFileUnit);
    ASSERT_EQ(f.ctx().units.open(kInputFileUnit, "input.dat", OpenStatus::Old), 0);
    f.run().unitWords.inputFile = kInputFileUnit;
    f.run().magnitudeThreshold = 6.0;
    work.setup.eventFormat.emplace(f.run().eventFormat.view());
    work.setup.intensityFormat.emplace(f.run().intensityFormat.view());
    std::string header;
    ASSERT_TRUE(f.ctx().units.readLine(kInputFileUnit, header));  // the header, as the header read takes it
    work.progress.linesRead = 1;
    work.lastEarthquake = {1, announced};
    work.event.header.magnitude = low.magnitude;
    work.event.header.dataCount = announced;
    work.event.eventId = 1;
    work.pass.methodIndex = 0;
    if (announced == 5) {
      EXPECT_EQ(applyEventThresholds(f.ctx(), work), Flow::endEvent);
      EXPECT_EQ(work.progress.linesRead, 6);
      std::string line;
      ASSERT_TRUE(f.ctx().units.readLine(kInputFileUnit, line));
      EXPECT_EQ(line, test::headerLine(next));
      continue;
    }
    EXPECT_EQ(applyEventThresholds(f.ctx(), work), Flow::recordError);
    EXPECT_EQ(work.inputRecordLine, 7);
    EXPECT_EQ(
        work.inputRecordFault,
        "the earthquake of line 1 announces 7 data points but has fewer: this record, read as its data "
        "point 6, is not one: it has the layout of an earthquake header (the date 1783-06-03 21:10 and a "
        "count of 5 data points)");
  }
}

TEST(RestartCounters, SaturateInsteadOfOverflowing) {
  EXPECT_EQ(saturatedAdd(2147483640, 7), 2147483647);
  EXPECT_EQ(saturatedAdd(2147483647, 7), 2147483647);
  EXPECT_EQ(saturatedAdd(5, 7), 12);
}

}  // namespace
}  // namespace quelt

namespace quelt {
namespace {

// With the HEAD card an id beyond the reference table is no reason to skip the earthquake (its
// record alone is not stored; see the end-to-end test of such an id).
TEST_F(StageFixture, HeadCardKeepsAnIdBeyondTheReferenceTable) {
  f.run().catalogueOptions[kCatalogueHead] = true;
  work.event.header.magnitude = 6.2;
  work.event.header.dataCount = 5;
  work.pass.methodIndex = 0;
  for (const int id : {10000, 10001, 250000}) {
    work.event.eventId = id;
    EXPECT_EQ(applyEventThresholds(f.ctx(), work), Flow::next) << id;
  }
  EXPECT_TRUE(outfull().empty());
}

// A resumed run names the earthquakes before its restart point as their method-0 passes named
// them: from their headers in the input file, only those that passed the filters, in file order.
TEST_F(StageFixture, ResumedRunClaimsTheNamesOfTheEarthquakesBeforeIt) {
  test::InputEvent reggio = test::fivePointEvent();
  reggio.year = 1908;
  reggio.month = 12;
  reggio.day = 28;
  reggio.hour = 4;
  reggio.minute = 20;
  reggio.locality = "Reggio & Messina";
  test::InputEvent few = reggio;
  few.points.resize(2);  // below THRNINT: skipped, its names are not taken
  test::InputEvent unnamed = reggio;
  unnamed.locality = "";
  std::string text =
      test::inputFileText({reggio, few}) + "\n" + test::inputFileText({reggio, unnamed, reggio});
  test::writeFile(f.path("input.dat"), text);
  ASSERT_EQ(f.ctx().units.open(kInputFileUnit, "input.dat", OpenStatus::Old), 0);
  f.run().unitWords.inputFile = kInputFileUnit;
  f.run().minIntensityPoints = 3;
  work.setup.eventFormat.emplace(f.run().eventFormat.view());
  work.progress.eventNumber = 4;  // the run goes on with earthquake 5

  claimEarlierEventNames(f.ctx(), work);
  EventNames& names = f.ctx().eventNames;
  const std::string scope = "1908_12_28_";
  EXPECT_EQ(names.nameOf(scope, "Reggio___Messina", 1, 40, false), "Reggio___Messina");
  EXPECT_EQ(names.nameOf(scope, "Reggio___Messina", 3, 40, false), "Reggio___Messina_ev3");
  EXPECT_EQ(names.nameOf(scope, "Reggio___Messina", 5, 40, true), "Reggio___Messina_ev5");
  EXPECT_EQ(names.nameOf(scope, "04_20", 4, 40, false), "04_20");  // "N.000004_04_20" without its number
  EXPECT_EQ(eventMinuteName(names, 3, "1908_12_28_04_20", false), "1908_12_28_04_20_ev3");
  EXPECT_EQ(eventMinuteName(names, 4, "1908_12_28_04_20", false), "1908_12_28_04_20_ev4");
  // Earthquake 2 took no name: earthquake 5 is the next to take a distinct minute name.
  EXPECT_EQ(eventMinuteName(names, 2, "1908_12_28_04_20", false), "1908_12_28_04_20_ev2");
  EXPECT_EQ(eventMinuteName(names, 5, "1908_12_28_04_20", true), "1908_12_28_04_20_ev5");
  EXPECT_FALSE(f.ctx().units.isOpen(kEarlierEventsUnit));
}

}  // namespace
}  // namespace quelt
