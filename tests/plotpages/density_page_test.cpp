#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/bootstrap_page_fixture.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;
using test::kDensityBatch;

std::vector<std::string> densityPage(BootstrapPageFixture& f) {
  f.write();
  f.finish();
  return f.lines(kDensityBatch);
}

const std::string* startingWith(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& line : lines) {
    if (line.rfind(start, 0) == 0) return &line;
  }
  return nullptr;
}

TEST(DensityPageTest, RangesThatDifferByMoreThanFourDegreesWidenTheRegion) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) {
    f.event().sampleLatitude[i] = i % 2 ? 41.0 : 40.0;
    f.event().sampleLongitude[i] = i % 2 ? 16.5 : 10.0;
  }
  presetSampleRanges(f.event());  // no box corner read back
  const std::vector<std::string> lines = densityPage(f);
  const std::string* grid = startingWith(lines, "triangulate ");
  ASSERT_NE(grid, nullptr);
  EXPECT_NE(grid->find(" -R009.80/016.70/036.80/044.20 -JM10 -I0.001 > NUL"), std::string::npos) << *grid;
}

TEST(DensityPageTest, ABoxCornerOutsideTheSamplesExtendsTheRegion) {
  BootstrapPageFixture f;
  f.event().boxLatitudeMin = 37.5;
  f.event().boxLongitudeMax = 16.0;
  const std::vector<std::string> lines = densityPage(f);
  const std::string* grid = startingWith(lines, "triangulate ");
  ASSERT_NE(grid, nullptr);
  EXPECT_NE(grid->find(" -R015.23/016.20/037.30/038.55 "), std::string::npos) << *grid;
}

TEST(DensityPageTest, AMissingAzimuthLooksNorthAndEastAndLeavesOutTheAzimuthPanels) {
  BootstrapPageFixture f;
  f.event().azimuth = 999.0;
  const std::vector<std::string> lines = densityPage(f);
  int views = 0;
  for (const std::string& line : lines) {
    if (line.rfind("pscoast  -R0", 0) == 0) {
      EXPECT_NE(line.find(views == 0 ? " -E000/0015 " : " -E090/0015 "), std::string::npos) << line;
      ++views;
    }
  }
  EXPECT_EQ(views, 2);
  EXPECT_EQ(startingWith(lines, "psrose"), nullptr);
  EXPECT_EQ(startingWith(lines, "pshistogram"), nullptr);
}

TEST(DensityPageTest, AReliefGridAddsTheShadedReliefAndThePaletteCardItsRange) {
  BootstrapPageFixture f;
  f.run().demPath = "C:\\DEM\\italy.grd";
  f.run().demPathLength = 16;
  f.run().percentPaletteRange = "001/100/005";
  const std::vector<std::string> lines = densityPage(f);
  const auto coast = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind("pscoast -R015.23", 0) == 0; });
  ASSERT_NE(coast, lines.end());
  const std::vector<std::string> relief(coast + 1, coast + 9);
  EXPECT_EQ(
      relief,
      (std::vector<std::string>{
          "IF EXIST multiple GOTO yesmultipledem1", "del quelt_dem_gradient.grd",
          "grdgradient C:\\DEM\\italy.grd -Gquelt_dem_gradient.grd -A4 -Nt", ":yesmultipledem1",
          "grdimage C:\\DEM\\italy.grd -Cdempalette.cpt -R -JM -Iquelt_dem_gradient.grd -O -K >> temp.ps",
          "IF EXIST multiple GOTO yesmultipledem2", "del quelt_dem_gradient.grd", ":yesmultipledem2"}));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "makecpt -Cseis -T001/100/005 -Z -I > palette_epiperc.cpt"),
            lines.end());

  BootstrapPageFixture blankRange;
  blankRange.run().percentPaletteRange = "    00/1/1";
  const std::vector<std::string> plain = densityPage(blankRange);
  EXPECT_NE(std::find(plain.begin(), plain.end(), "makecpt -Cseis -T0/100/10 -Z -I > palette_epiperc.cpt"),
            plain.end());
  EXPECT_EQ(startingWith(plain, "IF EXIST multiple GOTO yesmultipledem1"), nullptr);
}

TEST(DensityPageTest, TheGridFilesAreDeletedAtFullWidthAndTheLastDrawingLineClosesThePage) {
  BootstrapPageFixture f;
  const std::vector<std::string> lines = densityPage(f);
  const std::string* grid = startingWith(lines, "del H_epi_bst_m0_1908_12_28_Messina.grd");
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->size(), 304u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "pscoast -R -JM -Dh -Na1 -W1/0/0/0 -O >> temp.ps"),
            lines.end());
  EXPECT_EQ(lines.back().substr(0, 52), "del H_epi_bst_m0_1908_12_28_Messina_gradient.grd    ");
}

// What the event plot block draws of the earthquake's own files (an error ellipse reaching north
// of the samples and boxes) extends the density map; the regional map takes in the earthquake's
// objects and its coloured box.
TEST(DensityPageTest, TheEarthquakesOwnObjectsExtendTheRegion) {
  BootstrapPageFixture f;
  f.area().drawn.event.add(15.5, 39.4);
  const std::vector<std::string> lines = densityPage(f);
  const std::string* grid = startingWith(lines, "triangulate ");
  ASSERT_NE(grid, nullptr);
  EXPECT_NE(grid->find("/039.60 -JM10 -I0.001 > NUL"), std::string::npos) << *grid;
  const GeoExtent& regional = f.area().drawn.regional;
  EXPECT_DOUBLE_EQ(regional.north, 39.4);
  EXPECT_DOUBLE_EQ(regional.west, 15.3);  // the box corner of the coloured box
  // Messina lies in the inset's own frame.
  EXPECT_NE(startingWith(lines, "pscoast -R%limitsr% -B%framer% -J%pror% "), nullptr);
}

// An earthquake 120 degrees west of Greenwich: the inset shows it in a frame of its own, and every
// limit of the density page reads as a number (F6.2 and F9.5 alone would give asterisks).
TEST(DensityPageTest, AnEarthquakeFarWestGetsAnInsetOfItsOwnAndLimitsThatRead) {
  BootstrapPageFixture f;
  ExportEvent& e = f.event();
  constexpr double kShift = -136.0;
  e.longitude += kShift;
  for (int i = 0; i < 40; ++i) {
    e.sampleLongitude[i] += kShift;
    for (double& x : e.sampleBoxLongitude[i]) x += kShift;
  }
  for (double& x : e.boxCornerLongitude) x += kShift;
  e.boxLongitudeMin += kShift;
  e.boxLongitudeMax += kShift;
  const std::vector<std::string> lines = densityPage(f);
  EXPECT_NE(startingWith(lines, "pscoast -R-126/-114/0032/0044 -B%framer% -J%pror% "), nullptr);
  for (const char* start : {"triangulate ", "pscoast  -R", "pscoast -R-"}) {
    const std::string* line = startingWith(lines, start);
    ASSERT_NE(line, nullptr) << start;
    EXPECT_EQ(line->find('*'), std::string::npos) << *line;
  }
  EXPECT_NE(startingWith(lines, "triangulate ")->find(" -R-120.77/"), std::string::npos)
      << *startingWith(lines, "triangulate ");
}

}  // namespace
}  // namespace quelt
