// Uncertainty figures of one earthquake: presence tests, names, records, segments.
#include "plotscripts/gmtgen3er.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/box.h"
#include "platform/namenotbm.h"
#include "plotscripts/opengmtg.h"
#include "support/angles.h"
#include "support/plot_export_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::tabFields;

// Each case changes the event first, then calls run() once and reads the files by name. run()
// closes the units at its end, so the files are complete when they are read.
class ErrorFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.presentEvent();
    fx.run().gmtSwitches.fill(true);
  }
  // Opens the summary set of method m (all families) and runs the figures of both kinds.
  void run(int m, std::initializer_list<int> kinds = {1, 2}) {
    fx.run().methodEnabled[static_cast<std::size_t>(m)] = true;
    fx.event().outputMethod = m;
    UnitWords& u = fx.run().unitWords;
    // The unit numbers depend on the method, so they are filled in before OPENGMTG opens the
    // summary files on them.
    NAMENOTBGMT(m, u.outfull, u.summaryGmt, u.eventGmt);
    GmtKindSwitches all{};
    all.fill(true);
    // The dashes stand for no error piece while the whole summary set is opened; the loop below
    // puts in the piece of each kind before its figures are written.
    fx.work().names.prefix3 = "---";
    OPENGMTG(fx.ctx(), fx.work(), m, false, all);
    for (int kind : kinds) {
      // Kind 1 is named "err_" for method 0 and "erh_" for the other methods, kind 2 "bst_" for
      // all of them. The names that the cases look up depend on this choice.
      fx.work().names.prefix3 = kind == 1 ? (m == 0 ? "err_" : "erh_") : "bst_";
      GMTGEN3ER(fx.ctx(), fx.work(), kind);
    }
    fx.ctx().units.closeAll();
  }
  std::vector<std::string> summary(std::string_view name) {
    return fx.lines("out\\GMT\\SUMMARY\\" + std::string(name));
  }
  std::string single(std::string_view name) {
    return "out\\GMT\\INDIVIDUAL\\1905_03_12_Foo_bar\\" + std::string(name);
  }
  test::PlotExportFixture fx;
};

TEST_F(ErrorFiguresTest, MissingEllipseAzimuthsFallBackOnTheLocationErrors) {
  // 999 marks a missing value. With the whole ellipse missing, the errors in latitude and
  // longitude serve as half axes, and the azimuth becomes 0.
  fx.event().ellipse2D = {999.0, 999.0, 999.0, 999.0, 999.0};
  fx.event().latitudeErrH = 3.2;
  fx.event().longitudeErrH = 4.5;
  run(1, {1});
  const auto lines = summary("F_epi_erh_m1_catalog.gmt");
  ASSERT_EQ(lines.size(), 1u);
  const auto f = tabFields(lines[0]);
  ASSERT_EQ(f.size(), 36u);
  EXPECT_EQ(f[0], "  12.0000");
  EXPECT_EQ(f[1], "  44.0000");
  EXPECT_EQ(f[2], "  0.0");
  EXPECT_EQ(f[3], "  3.2");
  EXPECT_EQ(f[4], "  4.5");
  EXPECT_EQ(f[7], "1905-03-12 06:52,00");
  EXPECT_EQ(f[25], " 999.000");  // no scaled length in an ellipse record
  BoxCorners r;
  // BOXPLANE takes full sides, so the half axes are doubled: 2 x 3.2 = 6.4 and 2 x 4.5 = 9.0. The
  // dip is passed as missing.
  BOXPLANE(44.0, 12.0, 0.0, 999.0, 6.4, 9.0, r);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%8.3f", r.latitude[0]);
  EXPECT_EQ(f[32], expected);
  std::snprintf(expected, sizeof expected, "%8.3f", r.longitude[2]);
  EXPECT_EQ(f[35], expected);
}

TEST_F(ErrorFiguresTest, EllipseOffWhenItsFallBackIsMissingToo) {
  // The second axis is given (3.0 at azimuth 130), but the first is missing and so is the latitude
  // error that would replace it. Half an ellipse is not drawn, and no file is made for the single
  // earthquake.
  fx.event().ellipse2D = {999.0, 999.0, 3.0, 130.0, 999.0};
  fx.event().latitudeErrH = 999.0;
  run(1, {1});
  EXPECT_TRUE(summary("F_epi_erh_m1_catalog.gmt").empty());
  EXPECT_FALSE(fx.exists(single("F_ep_erh_m1_1905_03_12_Foo_bar.gmt")));
}

TEST_F(ErrorFiguresTest, MissingAzimuthErrorDropsBoxesAndFanButKeepsTheEllipse) {
  // Boxes and fan are turned by this error and cannot be drawn without it. Their batches are left
  // out as well, while the ellipse takes its shape from other values.
  fx.event().azimuthErr = 999.0;
  run(2, {1});
  EXPECT_EQ(summary("F_epi_erh_m2_catalog.gmt").size(), 1u);
  EXPECT_TRUE(summary("F_box_erh_m2_catalog.gmt").empty());
  EXPECT_TRUE(summary("F_azi_erh_m2_catalog.gmt").empty());
  EXPECT_FALSE(fx.exists(single("F_bx_erh_m2_1905_03_12_Foo_bar.bat")));
  EXPECT_FALSE(fx.exists(single("F_az_erh_m2_1905_03_12_Foo_bar.bat")));
  EXPECT_TRUE(fx.exists(single("F_ep_erh_m2_1905_03_12_Foo_bar.bat")));
}

TEST_F(ErrorFiguresTest, BoxesAndFanAreTwoSegmentsTurnedByTheError) {
  run(2, {1});
  const auto boxes = summary("F_box_erh_m2_catalog.gmt");
  ASSERT_EQ(boxes.size(), 14u);  // two segments of header, five vertices, end
  EXPECT_EQ(boxes[0], "> 1905-03-12 06:52,00");
  EXPECT_EQ(boxes[6], "> ");
  BoxCorners c;
  BOX(44.0, 12.0, 20.0, 999.0, 20.0, 10.0, c);
  char expected[32];
  std::snprintf(expected, sizeof expected, " %9.4f %9.4f", c.longitude[1], c.latitude[1]);
  EXPECT_EQ(boxes[2], expected);
  const auto fan = summary("F_azi_erh_m2_catalog.gmt");
  // Each segment is a header, two end points and the closing line, so the two take eight lines.
  ASSERT_EQ(fan.size(), 8u);
  // The second segment has azimuth 30 + 10 = 40. It starts at index 4, which puts its second end
  // point, the middle between corners 2 and 3, at index 6.
  BOXPLANE(44.0, 12.0, 40.0, 999.0, 20.0, 10.0, c);
  std::snprintf(expected, sizeof expected, " %9.4f %9.4f", (c.longitude[1] + c.longitude[2]) / 2,
                (c.latitude[1] + c.latitude[2]) / 2);
  EXPECT_EQ(fan[6], expected);
}

TEST_F(ErrorFiguresTest, SingleEarthquakeNamesCarryTheErrorPieceOfTheKind) {
  run(0);
  EXPECT_TRUE(fx.exists(single("F_ep_err_m0_1905_03_12_Foo_bar.gmt")));
  EXPECT_TRUE(fx.exists(single("F_bx_err_m0_1905_03_12_Foo_bar.bat")));
  EXPECT_TRUE(fx.exists(single("F_ep_bst_m0_1905_03_12_Foo_bar.bat")));
  EXPECT_TRUE(fx.exists(single("F_bx_M_bst_m0_1905_03_12_Foo_bar.gmt")));
  const auto batch = fx.lines(single("F_ep_err_m0_1905_03_12_Foo_bar.bat"));
  // Margin 2 around the epicentre; ellipse layer with the depth-class fill of 8 km.
  EXPECT_GE(
      test::findLine(batch, "pscoast -R0010/0014/0042/0046 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -K > temp.ps"),
      0);
  EXPECT_GE(test::findLine(batch,
                           "psxy F_ep_err_m0_1905_03_12_Foo_bar.gmt -R -J  -SE  -W001/000/000/000to  "
                           "-G255/170/000  -O -K >> temp.ps"),
            0);
  EXPECT_EQ(fx.lines(single("F_ep_err_m0_1905_03_12_Foo_bar.gmt")).size(), 1u);
}

TEST_F(ErrorFiguresTest, NoAzimuthGivesOnlyTheEllipseAndScaledCircles) {
  fx.event().noAzimuth = true;
  fx.run().lengthCoefB = 0.5;
  fx.run().lengthCoefA = -1.8;
  run(3, {1});
  EXPECT_TRUE(summary("F_box_erh_m3_catalog.gmt").empty());
  EXPECT_TRUE(summary("F_azi_erh_m3_catalog.gmt").empty());
  EXPECT_TRUE(summary("F_box_M_erh_m3_catalog.gmt").empty());
  const auto circles = summary("F_cir_M_erh_m3_catalog.gmt");
  ASSERT_EQ(circles.size(), 2u);
  // The exponent is -1.8 + 0.5 x 0.3 = -1.65, from the two coefficients set above and a magnitude
  // error of 0.3. The step is about 0.022, so the lengths are 19.978 and 20.022.
  const double step = std::pow(10.0, -1.65);
  for (int k = 0; k < 2; ++k) {
    const double length = 20.0 + (k == 0 ? -step : step);
    const auto f = tabFields(circles[static_cast<std::size_t>(k)]);
    char text[16];
    std::snprintf(text, sizeof text, "%8.3f", length);
    EXPECT_EQ(f[25], text);
    std::snprintf(text, sizeof text, "%5.1f", length / 2);
    // Half of either length prints as 10.0, so the length in field 25 is what tells the two
    // circles apart.
    EXPECT_EQ(f[3], text);
    EXPECT_EQ(f[2], "  0.0");
  }
  EXPECT_EQ(fx.lines(single("F_ci_M_erh_m3_1905_03_12_Foo_bar.gmt")).size(), 2u);
  const auto batch = fx.lines(single("F_ci_M_erh_m3_1905_03_12_Foo_bar.bat"));
  EXPECT_GE(
      test::findLine(batch,
                     "psxy F_ci_M_erh_m3_1905_03_12_Foo_bar.gmt -R -J  -SE  -W001/000/000/255to   -O -K "
                     ">> temp.ps"),
      0);
}

TEST_F(ErrorFiguresTest, NoEpicentreDrawsNothing) {
  fx.event().noEpicentre = true;
  run(1);
  for (const char* name :
       {"F_epi_erh_m1_catalog.gmt", "F_box_erh_m1_catalog.gmt", "F_cir_M_erh_m1_catalog.gmt",
        "F_epi_bst_m1_catalog.gmt", "F_box_M_bst_m1_catalog.gmt"}) {
    EXPECT_TRUE(summary(name).empty()) << name;
  }
  // Not even the folder of the earthquake may appear, so the epicentre has to be tested before
  // anything is created.
  EXPECT_FALSE(fx.exists("out\\GMT\\INDIVIDUAL\\1905_03_12_Foo_bar"));
}

TEST_F(ErrorFiguresTest, MagnitudeErrorOutsideItsRangeDropsTheScaledFigure) {
  // The magnitude error affects just the figure scaled by magnitude; the box turned by the azimuth
  // error keeps both its segments.
  fx.event().magnitudeErrH = 9.95;
  run(1, {1});
  EXPECT_TRUE(summary("F_box_M_erh_m1_catalog.gmt").empty());
  EXPECT_EQ(summary("F_box_erh_m1_catalog.gmt").size(), 14u);
}

// Error figures that reach beyond the margin of their page: the page takes them in, and so do the
// summary pages (through the extents of their files) and the earthquake's own pages.
TEST_F(ErrorFiguresTest, PagesEncloseTheErrorFiguresTheyDraw) {
  fx.event().ellipse2D = {600.0, 40.0, 100.0, 130.0, 0.9};  // psxy -SE axes: 300 km around
  fx.event().boxLength = 400.0;                             // boxes turned by 30 +- 10 degrees
  run(1, {1});
  const auto region = [&](const char* name) {
    for (const std::string& line : fx.lines(single(name))) {
      if (line.starts_with("pscoast -R")) return line.substr(10, line.find(' ', 10) - 10);
    }
    return std::string();
  };
  // 300 km is about 2.7 degrees of latitude and 3.75 of longitude at 44 N. The ellipse spans 41.3
  // to 46.7 and 8.25 to 15.75, and the bounds go outward to whole degrees.
  EXPECT_EQ(region("F_ep_erh_m1_1905_03_12_Foo_bar.bat"), "0008/0016/0041/0047");
  // The turned boxes reach about 1.7 degrees from the epicentre, less than the margin of 2, so
  // this page keeps its usual region.
  EXPECT_EQ(region("F_bx_erh_m1_1905_03_12_Foo_bar.bat"), "0010/0014/0042/0046");
  const GeoExtent& ellipses = fx.work().drawn.summary[0][8];  // "epi_erh_"
  EXPECT_NEAR(ellipses.north, 44.0 + 300.0 / test::kKmPerDegree, 1e-9);
  // The ellipse goes farther south than the boxes, so it sets the bound of the whole earthquake.
  EXPECT_NEAR(fx.work().drawn.event.south, ellipses.south, 1e-12);
}

}  // namespace
}  // namespace quelt
