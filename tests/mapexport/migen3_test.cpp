/*
 * Checks the MapInfo objects that MIGEN3 draws for one earthquake: intensity points, epicentre,
 * box or circle, and azimuth line. Each test builds an Objects fixture, which opens the summary
 * pairs and fills a sample event, then changes a few fields, calls write() and compares the text
 * read back from disk. A figure can land both in a summary file and in a per-earthquake file. The
 * per-earthquake files of plain results are complete when write() returns, but the summary files
 * stay open, so a test calls closeSummaries() before it reads them.
 */
#include "mapexport/migen3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapexport/openmapg.h"
#include "methods/box.h"
#include "platform/namenotbm.h"
#include "platform/unit_numbers.h"
#include "support/export_fixture.h"

namespace quelt {
namespace {

using test::ExportFixture;
using test::mifObjects;

constexpr MapinfoFamilySwitches kAll = {true, true, true, true, true, true, true, true, true, true, true};
using test::kMapInfoSummaryFolder;
using test::kOldMillMapInfoFolder;

// One run with its summary files already open. The bootstrap flag chooses the unit numbers, the
// name prefix and the summary folder together, and write() hands the same flag to MIGEN3, so the
// four cannot disagree.
struct Objects {
  ExportFixture f;
  bool bootstrap = false;

  // The order matters: the folders must exist, and the unit words and prefix1 must be set, before
  // OPENMAPG opens the summary files in that folder, on those units and under that prefix.
  explicit Objects(bool bootstrapKind = false) : bootstrap(bootstrapKind) {
    f.makePlotFolders();
    UnitWords& u = f.run().unitWords;
    if (bootstrap)
      NAMEYESBMAP(0, u.outfull, u.summaryMapinfo, u.eventMapinfo);
    else
      NAMENOTBMAP(0, u.outfull, u.summaryMapinfo, u.eventMapinfo);
    ExportNames& names = f.work().names;
    names.prefix1 = bootstrap ? "Bootstrap_" : "F_";
    OPENMAPG(f.ctx().units, 0, f.run().inputFileName.view(), names, f.run().outputPath.view(),
             f.work()
                 .plotFolders.folder[bootstrap ? kMapinfoSummaryBootstrapFolder : kMapinfoSummaryFolder]
                 .text.view(),
             true, kAll, u.summaryMapinfo, f.run().methodEnabled);
    // A third prefix that starts with three dashes is left out of the file name, so the epicentre
    // file is F_ep_m0_... with nothing between "ep_" and the method tag.
    names.prefix3 = "---";
    for (int k = 0; k <= 7; ++k) {
      f.run().mapinfoSwitches[k] = true;
      f.run().bootstrapMapinfoSwitches[k] = true;
    }
    f.oldMillEvent();
  }
  void write() { MIGEN3(f.ctx(), f.work(), bootstrap); }
  void closeSummaries() {
    CLOSEMAPG(f.ctx().units, f.ctx().console, 0, true, kAll, f.run().unitWords.summaryMapinfo,
              f.run().methodEnabled, 0, 10.0, 4.27);
  }
};

TEST(Migen3Test, IntensityPointSymbolsByClass) {
  Objects o;
  ExportEvent& e = o.f.event();
  // The expected classes are twice the intensity, cut to a whole number: 4.5 gives 9, 3.5 gives 7,
  // 0.7 gives 1 and 12.0 gives 24. 4.6 gives 9 as well but is drawn a second time as class 23, a
  // negative value falls to class 0, and 15.5 lies above the last class.
  const std::vector<double> intensities = {4.6, 4.5, 0.7, 12.0, 15.5, -1.0, 3.5};
  e.usedPointCount = static_cast<int>(intensities.size());
  for (std::size_t i = 0; i < intensities.size(); ++i) {
    e.pointLatitude[i] = 43.0;
    e.pointLongitude[i] = 12.0 + static_cast<double>(i);
    e.pointIntensity[i] = intensities[i];
    e.pointName[i] = "Place " + std::to_string(i);
  }
  e.pointName[1] = "Bo\"rgo";
  o.write();
  const std::vector<std::string> mif =
      o.f.lines(std::string(kOldMillMapInfoFolder) + "F_qt_1905_03_12_Old_Mill__Upper.mif");
  // Nine head lines, one Point line for each of the seven places, and seven pairs of Symbol lines:
  // two pairs for 4.6, none for 15.5 and one for each of the other five.
  ASSERT_EQ(mif.size(), 9u + 7u + 2u * 7u);
  const std::vector<std::string> expected = {
      "Point    12.0000   43.0000",  // 4.6: class 9, then class 23
      "Symbol (34,65535   ,10)",    "Symbol (40,65280   ,10)",
      "Symbol (34,15790320,10)",    "Symbol (40,65535   ,10)",
      "Point    13.0000   43.0000",  // 4.5: class 9 only
      "Symbol (34,65535   ,10)",    "Symbol (40,65280   ,10)",
      "Point    14.0000   43.0000",  // 0.7: class 1, the fill of class 0 and the outline of class 2
      "Symbol (34,13684944,10)",    "Symbol (40,16777215,10)",
      "Point    15.0000   43.0000",  // 12.0: class 24, the colours of class 22
      "Symbol (34,0       ,10)",    "Symbol (40,0       ,10)",
      "Point    16.0000   43.0000",  // 15.5: no class
      "Point    17.0000   43.0000",  // negative: class 0
      "Symbol (34,13684944,10)",    "Symbol (40,13684944,10)",
      "Point    18.0000   43.0000",  // 3.5: class 7
      "Symbol (34,16777215,10)",    "Symbol (40,65535   ,10)",
  };
  EXPECT_EQ(std::vector<std::string>(mif.begin() + 9, mif.end()), expected);
  const std::vector<std::string> mid =
      o.f.lines(std::string(kOldMillMapInfoFolder) + "F_qt_1905_03_12_Old_Mill__Upper.mid");
  ASSERT_EQ(mid.size(), 7u);
  // The row holds latitude, longitude, intensity and name, separated by tabs; the name is padded
  // to the 20 characters that the head declares for it.
  EXPECT_EQ(mid[0], "   43.0000\t  12.0000\t   4.6\tPlace 0             ");
  // A name with a double quote is one quoted field.
  EXPECT_EQ(mid[1], "   43.0000\t  13.0000\t   4.5\t\"Bo\"\"rgo              \"");
  // A point without a class keeps its Point line and its MID row, so the console message is the
  // one place where the missing symbol is reported.
  EXPECT_EQ(o.f.console(),
            "  EVENT: 1905-03-12 06:52,00\n  Intensity class not present:    15.5000000000000     \n");
}

TEST(Migen3Test, EpicentreBoxAndAzimuthLine) {
  Objects o;
  ExportEvent& e = o.f.event();
  // The method index differs from the output method on purpose: the expected names all carry m0,
  // so the 6 must not show up in them.
  e.methodIndex = 6;
  e.outputMethod = 0;
  o.write();
  o.closeSummaries();
  EXPECT_EQ(e.dateText.view(), "1905-03-12 06:52,00");
  // One point with four symbols laid over each other. The summary file and the per-earthquake file
  // must hold the same five lines.
  const std::vector<std::string> epicentre = {"Point   12.2500  43.5000", "Symbol (49,16750640,10)",
                                              "Symbol (36,16750640,10)", "Symbol (49,0,10)",
                                              "Symbol (42,0,10)"};
  EXPECT_EQ(mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_epi_m0_sample.mif")), epicentre);
  EXPECT_EQ(
      mifObjects(o.f.lines(std::string(kOldMillMapInfoFolder) + "F_ep_m0_1905_03_12_Old_Mill__Upper.mif")),
      epicentre);

  const std::vector<std::string> box =
      mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_box_m0_sample.mif"));
  // A box takes ten lines: a blank, "Region 1", the number of corners, five corner lines, the pen
  // and the brush. Four corners make five lines because a MapInfo region is written here as a
  // closed ring.
  ASSERT_EQ(box.size(), 10u);
  EXPECT_EQ(box[0], "");
  EXPECT_EQ(box[1], "Region 1");
  EXPECT_EQ(box[2], "5");
  EXPECT_EQ(box[3], box[7]);  // corner 1 closes the ring
  EXPECT_EQ(box[8], "Pen(02,02,0       )");
  EXPECT_EQ(box[9], "Brush(01,00,0       )");
  EXPECT_EQ(
      mifObjects(o.f.lines(std::string(kOldMillMapInfoFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.mif")),
      box);

  const std::vector<std::string> line =
      mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_azi_m0_sample.mif"));
  ASSERT_EQ(line.size(), 2u);
  EXPECT_EQ(line[0].substr(0, 7), "Line   ");
  // Seven characters for the word and its blanks, four numbers of nine characters and three blanks
  // between them: 7 + 36 + 3 = 46.
  EXPECT_EQ(line[0].size(), 46u);
  // No circles for an earthquake with an azimuth.
  EXPECT_TRUE(mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_cir_m0_sample.mif")).empty());
  EXPECT_FALSE(o.f.exists(std::string(kOldMillMapInfoFolder) + "F_ci_m0_1905_03_12_Old_Mill__Upper.mif"));
  // Every per-earthquake pair is closed at the end of the call.
  for (int unit = kEventMapinfoUnitBase; unit <= kEventMapinfoUnitBase + 110; unit += 10)
    EXPECT_FALSE(o.f.ctx().units.isOpen(unit)) << unit;
}

TEST(Migen3Test, CircleWithoutAzimuth) {
  Objects o;
  ExportEvent& e = o.f.event();
  e.noAzimuth = true;
  // Copied before the call, because write() leaves recomputed corner latitudes in the event, as
  // the end of this test checks. The expected circle has to be built from the values that were
  // there before.
  const std::array<double, 4> storedLatitude = e.boxCornerLatitude;
  o.f.run().mapinfoSwitches[2] = false;  // no summary circle: the per-earthquake one keeps the stored corners
  o.f.run().mapinfoSwitches[3] = false;
  o.write();
  const std::vector<std::string> circle =
      mifObjects(o.f.lines(std::string(kOldMillMapInfoFolder) + "F_ci_m0_1905_03_12_Old_Mill__Upper.mif"));
  ASSERT_EQ(circle.size(), 5u);
  EXPECT_EQ(circle[0], "");
  EXPECT_EQ(circle[2], "100");
  char expected[64];
  // The circle is a Roundrect spanned by two opposite corners of the box, numbers 0 and 2, and
  // rounded by the 100 on the line after it.
  std::snprintf(expected, sizeof expected, "Roundrect %9.4f %9.4f %9.4f %9.4f", e.boxCornerLongitude[0],
                storedLatitude[0], e.boxCornerLongitude[2], storedLatitude[2]);
  EXPECT_EQ(circle[1], expected);
  // The azimuth circle recomputes the corners whatever the switches.
  BoxCorners c;
  // The arguments are the sample event's epicentre, azimuth 30, dip 45, length 24 and width 12.
  // The comparison below is exact, so MIGEN3 has to reach the corners by the same calculation and
  // not merely come close.
  BOXPLANE(43.5, 12.25, 30.0, 45.0, 24.0, 12.0, c);
  EXPECT_EQ(e.boxCornerLatitude, c.latitude);
  EXPECT_TRUE(o.f.exists(std::string(kOldMillMapInfoFolder) + "F_ac_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_FALSE(o.f.exists(std::string(kOldMillMapInfoFolder) + "F_bx_m0_1905_03_12_Old_Mill__Upper.mif"));
}

// Without an epicentre there is nothing to centre a figure on, but the intensity points have
// coordinates of their own and are still written. The summary files exist with their heads, so the
// test looks for missing objects there and for a missing file among the per-earthquake ones.
TEST(Migen3Test, NoEpicentreKeepsTheIntensityPointsOnly) {
  Objects o;
  ExportEvent& e = o.f.event();
  e.noEpicentre = true;
  e.usedPointCount = 1;
  e.pointIntensity[0] = 6.0;
  o.write();
  o.closeSummaries();
  EXPECT_TRUE(o.f.exists(std::string(kOldMillMapInfoFolder) + "F_qt_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_FALSE(o.f.exists(std::string(kOldMillMapInfoFolder) + "F_ep_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_TRUE(mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_epi_m0_sample.mif")).empty());
  EXPECT_TRUE(mifObjects(o.f.lines(std::string(kMapInfoSummaryFolder) + "F_box_m0_sample.mif")).empty());
}

// A pair of files stays open across calls: it is opened by the first sample that has something to
// draw and closed by the sample whose number equals bootstrapSamples. Here sample 1 draws nothing,
// sample 2 opens the pair and sample 3 closes it, yet the files carry the label of sample 1.
TEST(Migen3Test, BootstrapSamplesCollectIntoOnePairPerEarthquake) {
  Objects o(true);
  ExportEvent& e = o.f.event();
  o.f.run().bootstrapSamples = 3;
  e.usedPointCount = 2;  // never drawn for bootstrap results
  // The sample label of sample 1 names the earthquake's files ("B." forms are not generated names).
  const std::string folder = "OUT\\MAPINFO\\INDIVIDUAL\\BOOTSTRAP\\1905_03_12_B_____1_Old_Mill__Upper\\";
  for (int sample = 1; sample <= 3; ++sample) {
    e.sampleNumber = sample;
    e.locality = "B.    " + std::to_string(sample) + "_Old Mill (Upper)";
    e.noEpicentre = sample == 1;  // the first sample has no epicentre
    e.longitude = 12.0 + sample;
    o.write();
    EXPECT_EQ(o.f.ctx().units.isOpen(kEventMapinfoBootstrapUnitBase + 30), sample == 2)
        << sample;  // the "ep_" MIF until the last sample
  }
  const std::vector<std::string> points =
      mifObjects(o.f.lines(folder + "Bootstrap_ep_m0_1905_03_12_B_____1_Old_Mill__Upper.mif"));
  // Samples 2 and 3 at longitudes 14 and 15 give three lines each, a point and two symbols, so the
  // second point is at index 3. Plain results get four symbols of size 10 instead.
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[0], "Point   14.0000  43.5000");
  EXPECT_EQ(points[1], "Symbol (49,16750640,06)");
  EXPECT_EQ(points[3], "Point   15.0000  43.5000");
  const std::vector<std::string> boxes =
      mifObjects(o.f.lines(folder + "Bootstrap_bx_m0_1905_03_12_B_____1_Old_Mill__Upper.mif"));
  // Two boxes of ten lines; the pen of the first is at index 8, with a pattern that differs from
  // the 02 of plain results.
  ASSERT_EQ(boxes.size(), 20u);
  EXPECT_EQ(boxes[8], "Pen(02,09,0       )");
  EXPECT_FALSE(o.f.exists(folder + "Bootstrap_qt_1905_03_12_B_____1_Old_Mill__Upper.mif"));
}

}  // namespace
}  // namespace quelt
