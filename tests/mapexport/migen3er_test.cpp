/*
 * Checks the error figures that MIGEN3ER draws around an epicentre: the ellipse, the boxes turned
 * by the azimuth error, the fan of their long axes, and the boxes or circles scaled by the
 * magnitude error. The Figures fixture opens the summary files and fills an event by hand, and
 * write() draws one kind of error, 1 for "err_" or 2 for "bst_". Expected corners come from
 * calling BOX and POLYELLIPSE directly, so the tests check which values are passed on and how they
 * are written, not the geometry itself. Summary files are read only after closeSummaries().
 */
#include "mapexport/migen3er.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "mapexport/openmapg.h"
#include "mapexport/polyellipse.h"
#include "methods/box.h"
#include "platform/namenotbm.h"
#include "platform/unit_numbers.h"
#include "support/export_fixture.h"

namespace quelt {
namespace {

using test::ExportFixture;
using test::mifObjects;

constexpr MapinfoFamilySwitches kAllFamilies = {true, true, true, true, true, true,
                                                true, true, true, true, true};
using test::kMapInfoSummaryFolder;
using test::kOldMillMapInfoFolder;

// Writes one corner as a region lists it, longitude first. The text is 20 characters (a blank,
// nine, a blank, nine), which fits the buffer for values in degrees.
std::string cornerLine(double longitude, double latitude) {
  char text[32];
  std::snprintf(text, sizeof text, " %9.4f %9.4f", longitude, latitude);
  return text;
}

// An event with a complete set of "err" values and a partly missing set of "bst" values, so that
// one fixture serves both the drawn and the skipped figures. Tests change single fields or
// switches before write().
struct Figures {
  ExportFixture f;

  Figures() {
    f.makePlotFolders();
    UnitWords& u = f.run().unitWords;
    NAMENOTBMAP(0, u.outfull, u.summaryMapinfo, u.eventMapinfo);
    ExportNames& names = f.work().names;
    names.prefix1 = "F_";
    OPENMAPG(f.ctx().units, 0, f.run().inputFileName.view(), names, f.run().outputPath.view(),
             f.work().plotFolders.folder[kMapinfoSummaryFolder].text.view(), true, kAllFamilies,
             u.summaryMapinfo, f.run().methodEnabled);
    for (bool& s : f.run().mapinfoSwitches) s = true;
    ExportEvent& e = f.event();
    e.eventYear = 1905;
    e.eventMonth = 3;
    e.eventDay = 12;
    e.locality = "Old Mill (Upper)";
    e.dateText = "1905-03-12 06:52,00";
    e.latitude = 43.5;
    e.longitude = 12.25;
    e.depth = 10.0;
    e.azimuth = 30.0;
    e.boxDip = 45.0;
    e.boxLength = 24.0;
    e.boxWidth = 12.0;
    e.latitudeErrH = 3.0;
    e.longitudeErrH = 2.0;
    // 999 stands for a missing value, here and in the fields below. The ellipse of the "err" kind
    // is therefore absent, and the one drawn for it has to come from latitudeErrH and
    // longitudeErrH.
    e.ellipse2D = {999.0, 999.0, 999.0, 999.0, 999.0};
    e.ellipse2DBst = {4.0, 20.0, 1.5, 110.0, 0.5};
    e.azimuthErr = 10.0;
    e.azimuthBst = 999.0;
    e.magnitudeErrH = 0.3;
    e.magnitudeBst = 999.0;
    e.latitudeBst = e.longitudeBst = 999.0;
  }
  // The third prefix must follow the error kind, because it goes into the names of the
  // per-earthquake files; a stale one would file bootstrap figures under "err_".
  void write(int errorKind) {
    f.work().names.prefix3 = errorKind == 1 ? "err_" : "bst_";
    MIGEN3ER(f.ctx(), f.work(), errorKind);
  }
  void closeSummaries() {
    CLOSEMAPG(f.ctx().units, f.ctx().console, 0, true, kAllFamilies, f.run().unitWords.summaryMapinfo,
              f.run().methodEnabled, 0, 10.0, 4.27);
  }
  // Returns the objects without the head. An empty result means that nothing was drawn, although
  // the file itself is there since OPENMAPG.
  std::vector<std::string> summary(const std::string& name) {
    return mifObjects(f.lines(kMapInfoSummaryFolder + name));
  }
  bool eventFile(const std::string& name) { return f.exists(kOldMillMapInfoFolder + name); }
};

TEST(Migen3erTest, ErrorBoxesFanAndMagnitudeBoxes) {
  Figures g;
  g.write(1);
  g.closeSummaries();
  const ExportEvent& e = g.f.event();

  // Two boxes turned by -10 and +10 degrees, each a region with its pen and brush.
  const std::vector<std::string> boxes = g.summary("F_box_err_m0_sample.mif");
  ASSERT_EQ(boxes.size(), 20u);
  BoxCorners minus;
  BoxCorners plus;
  // Azimuth 30 less and plus the error of 10 gives 20 and 40; dip, length and width stay as they
  // are.
  BOX(e.latitude, e.longitude, 20.0, 45.0, 24.0, 12.0, minus);
  BOX(e.latitude, e.longitude, 40.0, 45.0, 24.0, 12.0, plus);
  // Each box takes ten lines with its corners from the fourth on, so index 3 is corner 0 of the
  // first box, index 14 is corner 1 of the second and index 18 is the pen of the second.
  EXPECT_EQ(boxes[3], cornerLine(minus.longitude[0], minus.latitude[0]));
  EXPECT_EQ(boxes[14], cornerLine(plus.longitude[1], plus.latitude[1]));
  EXPECT_EQ(boxes[18], "Pen(02,02,0       )");

  // The fan: the long axes of the two boxes.
  const std::vector<std::string> fan = g.summary("F_azi_err_m0_sample.mif");
  ASSERT_EQ(fan.size(), 4u);
  char line[64];
  // An axis runs between the middles of two opposite sides: from halfway between corners 0 and 3
  // to halfway between corners 1 and 2.
  std::snprintf(line, sizeof line, "Line   %9.4f %9.4f %9.4f %9.4f",
                (minus.longitude[0] + minus.longitude[3]) / 2, (minus.latitude[0] + minus.latitude[3]) / 2,
                (minus.longitude[1] + minus.longitude[2]) / 2, (minus.latitude[1] + minus.latitude[2]) / 2);
  EXPECT_EQ(fan[0], line);

  // Magnitude-scaled boxes: length and width -/+ 10^(b sigma + a).
  const std::vector<std::string> scaled = g.summary("F_box_M_err_m0_sample.mif");
  ASSERT_EQ(scaled.size(), 20u);
  BoxCorners small;
  // With a magnitude error of 0.3 the length shrinks by 10^-2.263, about 0.0055, and the width by
  // 10^-0.914, about 0.122. The azimuth stays at 30, so only the size of the box changes.
  BOX(e.latitude, e.longitude, 30.0, 45.0, 24.0 - std::pow(10.0, 0.59 * 0.3 - 2.44),
      12.0 - std::pow(10.0, 0.32 * 0.3 - 1.01), small);
  EXPECT_EQ(scaled[4], cornerLine(small.longitude[1], small.latitude[1]));
  EXPECT_TRUE(g.summary("F_cir_M_err_m0_sample.mif").empty());

  // Per-earthquake pairs of the families drawn, closed after each family.
  EXPECT_TRUE(g.eventFile("F_bx_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_TRUE(g.eventFile("F_az_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_TRUE(g.eventFile("F_bx_M_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_FALSE(g.eventFile("F_ci_M_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  // Ten units in steps of ten. One left open would still be taken when the next earthquake needs
  // it.
  for (int unit = kEventMapinfoUnitBase + 120; unit <= kEventMapinfoUnitBase + 210; unit += 10)
    EXPECT_FALSE(g.f.ctx().units.isOpen(unit)) << unit;
  EXPECT_EQ(mifObjects(
                g.f.lines(std::string(kOldMillMapInfoFolder) + "F_bx_err_m0_1905_03_12_Old_Mill__Upper.mif")),
            boxes);

  // The error ellipse: semi-axes twice the latitude and longitude errors, north-south.
  int last = -1;
  std::array<double, kEllipsePolygonSize> x{};
  std::array<double, kEllipsePolygonSize> y{};
  // The semi-axes are 2 x 3.0 = 6 and 2 x 2.0 = 4, with no rotation. POLYELLIPSE returns the index
  // of the last point, not the count, and -1 remains if there is none.
  POLYELLIPSE(6.0, 4.0, 0.0, e.latitude, e.longitude, last, x, y);
  const std::vector<std::string> ellipse = g.summary("F_epi_err_m0_sample.mif");
  if (last < 0) {
    EXPECT_TRUE(ellipse.empty());  // a polygon without points draws nothing
    EXPECT_FALSE(g.eventFile("F_ep_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  } else {
    // Three lines before the points, last + 1 points, the first point again to close the ring, the
    // pen and the brush: 3 + (last + 1) + 1 + 2 = last + 7. The closing point is therefore at
    // index last + 4.
    ASSERT_EQ(ellipse.size(), static_cast<std::size_t>(last) + 7u);
    EXPECT_EQ(ellipse[1], "Region 1");
    char first[64];
    std::snprintf(first, sizeof first, "   %14.8f   %14.8f", x[0], y[0]);
    EXPECT_EQ(ellipse[3], first);
    EXPECT_EQ(ellipse[static_cast<std::size_t>(last) + 4], first);
  }
}

TEST(Migen3erTest, BootstrapKindAndMissingValues) {
  Figures g;
  g.write(2);  // azimuthBst and magnitudeBst missing: no boxes, fan or scaled figures
  g.closeSummaries();
  EXPECT_TRUE(g.summary("F_box_bst_m0_sample.mif").empty());
  EXPECT_TRUE(g.summary("F_azi_bst_m0_sample.mif").empty());
  EXPECT_TRUE(g.summary("F_box_M_bst_m0_sample.mif").empty());
  EXPECT_FALSE(g.eventFile("F_bx_bst_m0_1905_03_12_Old_Mill__Upper.mif"));

  // An azimuth error of exactly 998 does not count.
  Figures h;
  // The limit itself is already out of range. The magnitude boxes do not use the azimuth error, so
  // they are still drawn.
  h.f.event().azimuthErr = 998.0;
  h.write(1);
  h.closeSummaries();
  EXPECT_TRUE(h.summary("F_box_err_m0_sample.mif").empty());
  EXPECT_TRUE(h.summary("F_azi_err_m0_sample.mif").empty());
  EXPECT_EQ(h.summary("F_box_M_err_m0_sample.mif").size(), 20u);
}

// Without an azimuth a box has no direction, so the magnitude error is shown as two circles of
// five lines each, and the boxes and the fan are dropped. Without an epicentre neither kind draws
// anything.
TEST(Migen3erTest, WithoutAzimuthOrEpicentre) {
  Figures g;
  g.f.event().noAzimuth = true;
  g.write(1);
  g.closeSummaries();
  EXPECT_TRUE(g.summary("F_box_err_m0_sample.mif").empty());
  EXPECT_TRUE(g.summary("F_azi_err_m0_sample.mif").empty());
  EXPECT_TRUE(g.summary("F_box_M_err_m0_sample.mif").empty());
  const std::vector<std::string> circles = g.summary("F_cir_M_err_m0_sample.mif");
  ASSERT_EQ(circles.size(), 10u);
  EXPECT_EQ(circles[1].substr(0, 9), "Roundrect");
  EXPECT_EQ(circles[2], "100");
  EXPECT_TRUE(g.eventFile("F_ci_M_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_FALSE(g.eventFile("F_bx_M_err_m0_1905_03_12_Old_Mill__Upper.mif"));

  Figures h;
  h.f.event().noEpicentre = true;
  h.write(1);
  h.write(2);
  h.closeSummaries();
  for (const char* name :
       {"F_epi_err_m0_sample.mif", "F_box_err_m0_sample.mif", "F_azi_err_m0_sample.mif",
        "F_box_M_err_m0_sample.mif", "F_cir_M_err_m0_sample.mif", "F_epi_bst_m0_sample.mif"}) {
    EXPECT_TRUE(h.summary(name).empty()) << name;
  }
  // Not even the earthquake's folder is there: it is made only when a first file has to be opened
  // in it.
  EXPECT_FALSE(h.f.exists(std::string(kOldMillMapInfoFolder)));
}

// Summary and per-earthquake output of a family have separate switches, 10 and 20 being one of
// each sort. Turning off one side must leave the other side's file complete.
TEST(Migen3erTest, SummaryAndPerEarthquakeSwitchesApart) {
  Figures g;
  g.f.run().mapinfoSwitches[10] = false;  // error boxes: per-earthquake only
  g.f.run().mapinfoSwitches[20] = false;  // fan: summary only
  g.write(1);
  g.closeSummaries();
  EXPECT_TRUE(g.summary("F_box_err_m0_sample.mif").empty());
  EXPECT_TRUE(g.eventFile("F_bx_err_m0_1905_03_12_Old_Mill__Upper.mif"));
  EXPECT_EQ(g.summary("F_azi_err_m0_sample.mif").size(), 4u);
  EXPECT_FALSE(g.eventFile("F_az_err_m0_1905_03_12_Old_Mill__Upper.mif"));
}

}  // namespace
}  // namespace quelt
