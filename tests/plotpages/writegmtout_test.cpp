/*
 * Checks which page batches, call lines, summary records and service boxes the page writer
 * produces for one earthquake, and which it leaves out when a value is missing. Each test builds a
 * fixture, changes its event or run parameters, calls write and then finish, and reads the output
 * tree. The unit words are the exception: they can be read straight after write. The event is
 * shared state, since write also resets its spreads to the missing value 999.0 in most of the
 * cases here. The stages depend on different values, so a test often expects one group of files
 * and the absence of another.
 */
#include "plotpages/writegmtout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/bootstrap_page_fixture.h"
#include "support/golden.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;
using test::kAzimuthBatch;
using test::kDensityBatch;
using test::kDepthBatch;
using test::kEpicentreBatch;
using test::kEpicentreList;
using test::kMagnitudeBatch;
using test::kRoseList;

// Folder of the fixture's earthquake. Its absence is the proof, in several tests, that no page
// batch was written.
const std::string kEvent = "CARDS/1908_12_28_Messina/";

// Lines of a master batch without the four lines that end it.
std::vector<std::string> callLines(const BootstrapPageFixture& f, int kind) {
  // Call this after finish, when the four end lines are in the batch: the size is unsigned, so the
  // subtraction below needs at least four lines. An empty result means that the master batch
  // exists but calls no page.
  std::vector<std::string> lines = f.lines("CARDS/" + f.masterBatch(kind));
  lines.resize(lines.size() - 4);
  return lines;
}

// True when every spread, the eccentricities and both ellipsoids hold the missing value. Exact
// comparison works because 999.0 has an exact double representation. The box limits are not
// covered and are checked separately.
bool allSpreadsMissing(const ExportEvent& e) {
  for (double v : {e.latitudeBst, e.longitudeBst, e.depthBst, e.magnitudeBst, e.lengthBst, e.widthBst,
                   e.azimuthBst, e.ellipsoidEccentricity, e.ellipsoidEccentricityBst}) {
    if (v != 999.0) return false;
  }
  return std::all_of(e.ellipsoid.begin(), e.ellipsoid.end(), [](double v) { return v == 999.0; }) &&
         std::all_of(e.ellipsoidBst.begin(), e.ellipsoidBst.end(), [](double v) { return v == 999.0; });
}

// Compares the whole OUT tree with the stored one; an empty text means no difference. The console
// stays empty because the fixture's azimuth spread of 5.2 is far below the warning limit of 90.
TEST(WriteGmtOutTest, AllPagesOfOneEarthquakeAsTheCaseExpects) {
  BootstrapPageFixture f;
  // The export wrote every per-earthquake GMT file that the event plot layers draw.
  for (const char* object :
       {"bx_", "ci_", "bx_bst_", "ci_bst_", "bx_err_", "ci_err_", "ep_", "ep_bst_", "ep_err_"}) {
    // The paths are entered in the batch form, with backslashes and a leading .\OUT, and before
    // write is called.
    f.area().eventGmtFiles.insert(std::string(".\\OUT\\GMT\\INDIVIDUAL\\1908_12_28_Messina\\F_") + object +
                                  "m0_1908_12_28_Messina.gmt");
  }
  f.write();
  f.finish();
  EXPECT_EQ(test::compareWithGolden(f.root() / "OUT", "plotpages_messina"), "");
  EXPECT_EQ(f.consoleText(), "");
}

// The index is the page kind: 0 epicentre, 1 azimuth, 2 magnitude, 3 depth, 4 density. The other
// tests pass the same numbers to callLines. The file name is padded to 300 characters, so trailing
// blanks are part of the expected line.
TEST(WriteGmtOutTest, EachPageHasOneCallLineInItsMasterBatchWithTheNameAtFullWidth) {
  BootstrapPageFixture f;
  f.write();
  f.finish();
  const std::vector<std::string> names = {
      "H_bootst_epi_bst_m0_1908_12_28_Messina.bat", "H_bootst_azi_bst_m0_1908_12_28_Messina.bat",
      "H_bootst_mag_bst_m0_1908_12_28_Messina.bat", "H_bootst_dep_bst_m0_1908_12_28_Messina.bat",
      "Cards_Earthquake_bst_m0_1908_12_28_Messina.bat"};
  for (int kind = 0; kind < 5; ++kind) {
    EXPECT_EQ(callLines(f, kind), std::vector<std::string>{"call .\\OUT\\CARDS\\1908_12_28_Messina\\" +
                                                           test::padded(names[kind], 300)});
  }
  // The page kept by each batch.
  const std::vector<std::string> density = f.lines(kDensityBatch);
  EXPECT_NE(std::find(density.begin(), density.end(),
                      "del  PS\\Cards_Earthquake_m0_1908_12_28_Messina_azimuth_epicenter_density.ps"),
            density.end());
  const std::vector<std::string> epicentre = f.lines(kEpicentreBatch);
  EXPECT_NE(std::find(epicentre.begin(), epicentre.end(),
                      "del  PS\\H_epi_m0_1908_12_28_Messina_epicenter_histogram.ps"),
            epicentre.end());
  EXPECT_TRUE(allSpreadsMissing(f.event()));
  // The limits go back to an empty range: any real latitude is below 1.0e9 and any real longitude
  // above -1.0e9.
  EXPECT_EQ(f.event().boxLatitudeMin, 1.0e9);
  EXPECT_EQ(f.event().boxLongitudeMax, -1.0e9);
}

// This case leaves before the reset as well as before the output, so the spread of 5.2 and the
// ellipsoid value of 1.5 survive where other cases end with 999.0.
TEST(WriteGmtOutTest, AnEarthquakeWhoseLastBlockIsNotASampleGetsNothingAndKeepsItsValues) {
  BootstrapPageFixture f;
  f.event().samplesRunning = false;
  f.write();
  EXPECT_EQ(f.plotUnits()[5], kRegionalMapBatchUnitBase);  // the unit words are set all the same
  EXPECT_EQ(f.plotUnits()[8], kAzimuthSummaryUnitBase);
  f.finish();
  EXPECT_FALSE(f.exists(kEvent));
  EXPECT_TRUE(f.lines("HISTOGRAM/" + f.summaryFile()).empty());
  EXPECT_TRUE(f.lines("CARDS/" + f.regionalBatch()).empty());
  EXPECT_EQ(f.event().azimuthBst, 5.2);
  EXPECT_EQ(f.event().ellipsoid[0], 1.5);
}

// NaN is treated like a magnitude that is too small. The summary record is written before the
// magnitude decides, but its azimuth table is not, hence 12 lines; the spreads are reset all the
// same.
TEST(WriteGmtOutTest, AMagnitudeBelowTheBoxThresholdOrNotANumberGivesTheSummaryRecordOnly) {
  for (double magnitude : {4.99, std::numeric_limits<double>::quiet_NaN()}) {
    BootstrapPageFixture f;
    f.run().boxMagnitudeMin = 5.0;
    f.event().magnitude = magnitude;
    f.write();
    f.finish();
    EXPECT_FALSE(f.exists(kEvent));
    EXPECT_FALSE(f.exists("HISTOGRAM/1908_12_28_Messina"));
    EXPECT_EQ(f.lines("HISTOGRAM/" + f.summaryFile()).size(), 12u);
    EXPECT_TRUE(f.lines("CARDS/" + f.regionalBatch()).empty());
    EXPECT_TRUE(f.lines("CARDS/" + f.colouredBoxBatch()).empty());
    EXPECT_TRUE(allSpreadsMissing(f.event()));
  }
  // The threshold is inclusive: a magnitude equal to it still gets its pages.
  BootstrapPageFixture equal;
  equal.run().boxMagnitudeMin = 7.1;
  equal.write();
  equal.finish();
  EXPECT_TRUE(equal.exists(kDensityBatch));
}

// One missing spread, here the latitude's, is enough to drop both pages that need the epicentre
// scatter. The other three pages do not depend on it.
TEST(WriteGmtOutTest, MissingEpicentreSpreadsLeaveOutTheEpicentreAndDensityPagesOnly) {
  BootstrapPageFixture f;
  f.event().latitudeBst = 999.0;
  f.write();
  f.finish();
  EXPECT_FALSE(f.exists(kEpicentreBatch));
  EXPECT_FALSE(f.exists(kEpicentreList));
  EXPECT_FALSE(f.exists(kDensityBatch));
  EXPECT_TRUE(f.exists(kAzimuthBatch));
  EXPECT_TRUE(f.exists(kMagnitudeBatch));
  EXPECT_TRUE(f.exists(kDepthBatch));
  EXPECT_TRUE(callLines(f, 0).empty());
  EXPECT_TRUE(callLines(f, 4).empty());
  // The regional block and the service boxes still come, without the density layers.
  const std::vector<std::string> regional = f.lines("CARDS/" + f.regionalBatch());
  // The head carries the unit number of the regional batch, 6330 for method 0.
  EXPECT_EQ(regional.front(), "rem     6330");
  EXPECT_EQ(std::count_if(regional.begin(), regional.end(),
                          [](const std::string& l) { return l.rfind("triangulate", 0) == 0; }),
            0);
  EXPECT_FALSE(f.lines("CARDS/" + f.colouredBoxBatch()).empty());
}

// The missing test is strictly greater than 998, so 998.0 still gives a page and 998.01 does not.
// Values are set on each side of that limit for several spreads.
TEST(WriteGmtOutTest, SpreadsOfExactly998CountAsPresentAndAbove998AsMissing) {
  BootstrapPageFixture present;
  present.event().azimuthBst = 998.0;
  present.event().magnitudeBst = 998.0;
  present.event().depthBst = 998.0;
  present.event().latitudeBst = 998.0;
  present.write();
  present.finish();
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(callLines(present, kind).size(), 1u) << kind;
  EXPECT_TRUE(present.exists(kRoseList));

  BootstrapPageFixture missing;
  missing.event().azimuthBst = 999.0;
  missing.event().magnitudeBst = 998.01;
  missing.event().depthBst = 999.0;
  missing.write();
  missing.finish();
  EXPECT_FALSE(missing.exists(kRoseList));
  EXPECT_FALSE(missing.exists(kAzimuthBatch));
  EXPECT_FALSE(missing.exists(kMagnitudeBatch));
  EXPECT_FALSE(missing.exists(kDepthBatch));
  for (int kind : {1, 2, 3}) EXPECT_TRUE(callLines(missing, kind).empty()) << kind;
  // No azimuth table in the summary file and no sector outlines.
  EXPECT_EQ(missing.lines("HISTOGRAM/" + missing.summaryFile()).size(), 12u);
  EXPECT_TRUE(missing.lines("CARDS/" + missing.bootstrapBoxBatch()).empty());
  // The density page keeps the two origin shifts of the rose and histogram panels without them.
  const std::vector<std::string> density = missing.lines(kDensityBatch);
  EXPECT_EQ(std::count_if(density.begin(), density.end(),
                          [](const std::string& l) {
                            return l.rfind("psrose", 0) == 0 || l.rfind("pshistogram", 0) == 0;
                          }),
            0);
  // In GMT, -X and -Y move the origin relative to the previous plot, so leaving out the shifts
  // along with the panels would displace everything drawn after them.
  EXPECT_NE(
      std::find(
          density.begin(), density.end(),
          "psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X00005.70 -Y-0000.20 -O -K "
          ">> temp.ps"),
      density.end());
}

// The sign does not matter: -998.01 is as missing as 998.01. The depth page exists because the
// histogram pages come before the epicentre check, and the spreads are still reset on this early
// way out.
TEST(WriteGmtOutTest, AMissingEpicentreEndsTheCallAfterTheHistogramPages) {
  // The unary plus turns each lambda into a plain function pointer. Without it the lambdas have
  // different types and the braced list has no common element type for the loop.
  for (auto set :
       {+[](ExportEvent& e) { e.latitude = -998.01; }, +[](ExportEvent& e) { e.longitude = 998.01; }}) {
    BootstrapPageFixture f;
    set(f.event());
    f.write();
    f.finish();
    EXPECT_TRUE(f.exists(kDepthBatch));
    EXPECT_FALSE(f.exists(kDensityBatch));
    EXPECT_TRUE(callLines(f, 4).empty());
    EXPECT_TRUE(f.lines("CARDS/" + f.regionalBatch()).empty());
    EXPECT_TRUE(f.lines("CARDS/" + f.colouredBoxBatch()).empty());
    EXPECT_TRUE(f.lines("CARDS/" + f.bootstrapBoxBatch()).empty());
    EXPECT_TRUE(allSpreadsMissing(f.event()));
  }
  // Every other epicentre has its density page: on the equator, west of Greenwich, at 998.
  for (auto set :
       {+[](ExportEvent& e) { e.latitude = 0.0; }, +[](ExportEvent& e) { e.longitude = 0.0; },
        +[](ExportEvent& e) { e.longitude = -15.6; }, +[](ExportEvent& e) { e.latitude = 998.0; }}) {
    // Zero and negative coordinates are valid values, and 998.0 is still on the present side of
    // the limit.
    BootstrapPageFixture f;
    set(f.event());
    f.write();
    f.finish();
    EXPECT_TRUE(f.exists(kDensityBatch));
    EXPECT_FALSE(f.lines("CARDS/" + f.regionalBatch()).empty());
  }
}

// With the bootstrap switched off, the event folder and summary record are left out, yet the
// regional block and coloured box are written and the spreads reset.
TEST(WriteGmtOutTest, WithoutBootstrapOnlyTheRegionalBlockAndTheBoxAreWritten) {
  BootstrapPageFixture f;
  f.run().bootstrapEnabled = false;
  f.write();
  f.finish();
  EXPECT_FALSE(f.exists(kEvent));
  EXPECT_TRUE(f.lines("HISTOGRAM/" + f.summaryFile()).empty());
  const std::vector<std::string> regional = f.lines("CARDS/" + f.regionalBatch());
  const auto bootstrapHead = std::find(regional.begin(), regional.end(), "rem Bootstrap box, epicenter plot");
  // Stops the test before the iterator is used. The next head follows three lines after this one,
  // so the bootstrap head stays while its drawing lines are gone.
  ASSERT_NE(bootstrapHead, regional.end());
  EXPECT_EQ(*(bootstrapHead + 2), "rem");
  EXPECT_EQ(*(bootstrapHead + 3), "rem box, epicenter plot");
  // The coloured box keeps the colour of the triple, black at the start.
  const std::vector<std::string> box = f.lines("CARDS/" + f.colouredBoxBatch());
  ASSERT_EQ(box.size(), 10u);
  EXPECT_EQ(box[8], "psxy box_RGB.dat -M -L -R -J -G000/000/000 -O -K >> temp.ps");
  EXPECT_TRUE(allSpreadsMissing(f.event()));
}

// The year takes four characters. Year 5 is filled with zeros to 0005, -217 fits as it is, and
// -1217 keeps its sign and last three digits.
TEST(WriteGmtOutTest, YearTextsOfNegativeAndShortYears) {
  struct Case {
    int year;
    const char* folder;
  };
  for (const Case& c :
       {Case{-217, "-217_12_28_Messina"}, Case{5, "0005_12_28_Messina"}, Case{-1217, "-217_12_28_Messina"}}) {
    BootstrapPageFixture f;
    f.event().eventYear = c.year;
    f.write();
    f.finish();
    EXPECT_TRUE(f.exists("CARDS/" + std::string(c.folder) + "/H_bootst_epi_bst_m0_" + c.folder + ".bat"))
        << c.year;
  }
}

// The fixture's argument is the method number. It is added to each unit base, so the regional head
// reads 6330 + 3 = 6333, and it appears as m3 in the file names.
TEST(WriteGmtOutTest, MethodUnitsFollowTheMethodNumber) {
  BootstrapPageFixture f(3);
  f.write();
  EXPECT_EQ(f.plotUnits()[5], kRegionalMapBatchUnitBase + 3);
  EXPECT_EQ(f.plotUnits()[6], kColouredBoxServiceUnitBase + 3);
  EXPECT_EQ(f.plotUnits()[7], kBootstrapBoxServiceUnitBase + 3);
  EXPECT_EQ(f.plotUnits()[8], kAzimuthSummaryUnitBase + 3);
  f.finish();
  EXPECT_EQ(f.lines("CARDS/" + f.regionalBatch()).front(), "rem     6333");
  EXPECT_TRUE(f.exists("CARDS/1908_12_28_Messina/H_bootst_epi_bst_m3_1908_12_28_Messina.bat"));
}

}  // namespace
}  // namespace quelt
