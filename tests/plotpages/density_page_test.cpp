#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/bootstrap_page_fixture.h"
#include "support/page_regions.h"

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
  // 6901 by 7401 nodes at 0.001 degrees: the grid takes 0.01.
  EXPECT_NE(grid->find(" -R009.80/016.70/036.80/044.20 -JM10 -I0.01 > NUL"), std::string::npos) << *grid;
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
  // 801 by 1751 nodes at 0.001 degrees: the grid takes 0.002.
  EXPECT_NE(grid->find(" -R015.23/016.03/037.85/039.60 -JM10 -I0.002 > NUL"), std::string::npos) << *grid;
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

// The grid lines of a batch (triangulate, and xyz2grd and surface in their comment lines), each
// as its words.
std::vector<std::vector<std::string>> gridLinesOf(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> grids;
  for (const std::string& line : lines) {
    if (!line.starts_with("triangulate ") && !line.starts_with("rem xyz2grd ") &&
        !line.starts_with("rem surface "))
      continue;
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    grids.push_back(words);
  }
  return grids;
}

// The grids of a batch's grid lines: the -I step of each and its nodes over its -R region.
struct Grid {
  std::string step;
  double nodes = 0.0;
};

std::vector<Grid> gridsOf(const std::vector<std::string>& lines) {
  std::vector<Grid> grids;
  for (const std::vector<std::string>& words : gridLinesOf(lines)) {
    Grid grid;
    for (const std::string& word : words) {
      if (word.starts_with("-I")) grid.step = word.substr(2);
    }
    grid.nodes = test::gridNodesOf(words);
    EXPECT_GT(grid.nodes, 0.0) << "a grid line without its region or step: " << words[0];
    grids.push_back(grid);
  }
  return grids;
}

// At 89.5 N, the samples all round the pole and an error circle of 500 km about it.
void samplesAroundThePole(BootstrapPageFixture& f) {
  ExportEvent& e = f.event();
  e.latitude = 89.5;
  e.longitude = 0.0;
  for (int i = 0; i < 40; ++i) {
    e.sampleLatitude[i] = 89.0 + 0.1 * (i % 8);
    e.sampleLongitude[i] = -180.0 + 9.0 * i;
  }
  presetSampleRanges(e);
  f.area().drawn.event.addCircle(0.0, 89.5, 500.0);
}

// The grid steps of the density page and of the regional map's block: 0.001 and, for the commented
// grids, 0.01 over an ordinary earthquake; over the region of an earthquake near the pole (its
// samples all round it, its error figure reaching every longitude) and of one whose points stand at
// one place (error figures 20 degrees wide), the steps that keep each grid within a million nodes.
TEST(DensityPageTest, EveryGridStaysWithinAMillionNodes) {
  constexpr double kMillion = 1.0e6;
  const struct {
    const char* name;
    void (*set)(BootstrapPageFixture&);
    const char* region;
    const char* triangulateStep;
    const char* commentedStep;
  } cases[] = {
      {"Messina", [](BootstrapPageFixture&) {}, "015.23/016.03/037.85/038.55", "0.001", "0.01"},
      // At 89.5 N: the samples all round the pole span a whole turn, and the region evened out
      // from it a whole turn by 176 degrees (6e10 nodes at 0.001), about the central meridians.
      {"near the pole", samplesAroundThePole, "-94.50/265.50/-88.00/088.00", "0.5", "0.5"},
      // 4e8 nodes at 0.001; the region widened from -01.86/019.86/036.58/055.42 to whole steps of 0.05.
      {"points at one place",
       [](BootstrapPageFixture& f) {
         ExportEvent& e = f.event();
         for (int i = 0; i < 40; ++i) {
           e.sampleLatitude[i] = 38.2;
           e.sampleLongitude[i] = 15.6;
         }
         presetSampleRanges(e);
         f.area().drawn.event.add(-1.66, 36.78);
         f.area().drawn.event.add(19.66, 55.22);
       },
       "-01.90/019.90/036.55/055.45", "0.05", "0.05"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BootstrapPageFixture f;
    c.set(f);
    const std::vector<std::string> density = densityPage(f);
    const std::vector<std::string> regional = f.lines("CARDS/" + f.regionalBatch());
    for (const std::vector<std::string>* lines : {&density, &regional}) {
      const std::vector<Grid> grids = gridsOf(*lines);
      // The density page's grid lines and the event block's, on the density page; the block's alone
      // on the regional map.
      EXPECT_EQ(grids.size(), lines == &density ? 6u : 3u);
      for (const Grid& grid : grids) {
        EXPECT_LE(grid.nodes, kMillion) << grid.step;
        EXPECT_TRUE(grid.step == c.triangulateStep || grid.step == c.commentedStep) << grid.step;
      }
    }
    const std::string* grid = startingWith(density, "triangulate ");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->ends_with(" -R" + std::string(c.region) + " -JM10 -I" + c.triangulateStep + " > NUL"))
        << *grid;
    EXPECT_TRUE(startingWith(density, "rem xyz2grd ")->ends_with(std::string(" -I") + c.commentedStep));
  }
}

// Samples spread over `spread` degrees of latitude and 1.3 times as many of longitude about
// Messina, no box corner read back.
void samplesSpreadOver(BootstrapPageFixture& f, double spread) {
  ExportEvent& e = f.event();
  for (int i = 0; i < 40; ++i) {
    e.sampleLatitude[i] = 38.2 + spread * (((i * 7) % 40) / 39.0 - 0.5);
    e.sampleLongitude[i] = 15.6 + 1.3 * spread * (((i * 11) % 40) / 39.0 - 0.5);
  }
  presetSampleRanges(e);
}

// Every grid line of the density page and of the regional map's block makes its grid over a region
// of a whole number of its steps, which GMT 4 requires, read exactly from the decimals of the line:
// over samples spread from a few hundredths of a degree (steps 0.001 and 0.01) to 24 degrees (0.1),
// with odd hundredths at their edges, and over the region of an earthquake near the pole (0.5). The
// region still holds the samples, within the latitudes of the map, and the grid at most a million
// nodes.
TEST(DensityPageTest, EveryGridRegionIsAWholeNumberOfItsSteps) {
  const double spreads[] = {0.07, 0.33, 0.71, 1.87, 4.31, 9.07, 15.3, 23.9, 0.0};
  int lines = 0;
  std::set<std::string> steps;
  for (const double spread : spreads) {
    SCOPED_TRACE("spread " + std::to_string(spread));
    BootstrapPageFixture f;
    if (spread > 0.0) {
      samplesSpreadOver(f, spread);
    } else {
      samplesAroundThePole(f);
    }
    const std::vector<std::string> density = densityPage(f);
    const std::vector<std::string> regional = f.lines("CARDS/" + f.regionalBatch());
    for (const std::vector<std::string>* page : {&density, &regional}) {
      for (const std::vector<std::string>& words : gridLinesOf(*page)) {
        std::string line;
        for (const std::string& word : words) line += word + " ";
        EXPECT_EQ(test::gridInWholeSteps(words), std::optional<bool>(true)) << line;
        EXPECT_LE(test::gridNodesOf(words), 1.0e6) << line;
        const auto region = std::find_if(words.begin(), words.end(),
                                         [](const std::string& w) { return w.starts_with("-R"); });
        ASSERT_NE(region, words.end());
        double west = 0.0, east = 0.0, south = 0.0, north = 0.0;
        char slash = '/';
        std::istringstream bounds(region->substr(2));
        bounds >> west >> slash >> east >> slash >> south >> slash >> north;
        if (spread > 0.0) {
          EXPECT_TRUE(west <= 15.6 - 0.65 * spread && east >= 15.6 + 0.65 * spread) << line;
          EXPECT_TRUE(south <= 38.2 - 0.5 * spread && north >= 38.2 + 0.5 * spread) << line;
        } else {
          EXPECT_EQ(east - west, 360.0) << line;
          EXPECT_TRUE(south == -88.0 && north == 88.0) << line;
        }
        const auto step = std::find_if(words.begin(), words.end(),
                                       [](const std::string& w) { return w.starts_with("-I"); });
        ASSERT_NE(step, words.end());
        steps.insert(step->substr(2));
        ++lines;
      }
    }
  }
  EXPECT_EQ(lines, 9 * 9);  // six on the density page, three on the regional map, per spread
  EXPECT_EQ(steps, (std::set<std::string>{"0.001", "0.002", "0.005", "0.01", "0.02", "0.05", "0.1", "0.5"}));
}

}  // namespace
}  // namespace quelt
