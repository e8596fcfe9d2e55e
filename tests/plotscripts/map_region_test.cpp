// Regions of the map pages on every side of the equator, of Greenwich and of the 180th meridian:
// the bounds enclose the extent and what the page draws; bounds of 0 and more keep the texts they
// always had.
#include "plotscripts/map_region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quelt {
namespace {

// The one-point pages of an earthquake (margin 1): the epicentre inside, as the bound texts show.
TEST(MapRegion, OnePointPagesOfEveryQuadrant) {
  struct Case {
    const char* quake;
    double latitude, longitude;
    const char* region;
  };
  for (const Case& c : {
           Case{"Norcia", 42.83, 13.11, "0012/0014/0042/0044"},
           Case{"New Madrid", 36.6, -89.6, "-91/-89/0036/0038"},
           Case{"Napier", -39.5, 176.9, "0176/0178/-40/-38"},
           Case{"Valparaiso", -33.011, -71.599, "-73/-71/-34/-32"},  // was -72/-70/-33/-31
           Case{"date line, east side", -17.0, 179.999, "0179/0181/-18/-16"},
           Case{"date line, west side", -17.0, -179.999, "-181/-179/-18/-16"},
           Case{"Greenwich", 51.48, -0.3, "-1/0001/0050/0052"},
           Case{"equator", -0.4, 30.0, "0029/0031/-1/0001"},
       }) {
    const MapRegion r = mapRegion(1.0, {c.longitude, c.longitude, c.latitude, c.latitude});
    EXPECT_EQ(regionText(r), c.region) << c.quake;
    EXPECT_LE(r.bounds.west, c.longitude) << c.quake;
    EXPECT_GE(r.bounds.east, c.longitude) << c.quake;
    EXPECT_LE(r.bounds.south, c.latitude) << c.quake;
    EXPECT_GE(r.bounds.north, c.latitude) << c.quake;
  }
}

// Every extent lies inside its region with the margin less half a degree to spare (all of it
// when the bound falls on a whole degree); a bound of -0.5 or more is what it always was, the bound
// plus 0.5 truncated toward zero.
TEST(MapRegion, BoundsKeepTheMarginLessHalfADegreeAndTheirFormerValuesFromMinusOneHalfUp) {
  for (double margin : {0.5, 1.0, 2.0}) {
    const double spare = margin - 0.5;
    for (double x = -182.0; x <= 182.0; x += 0.0625) {
      const double lat = x / 2.5;
      const MapRegion r = mapRegion(margin, {x, x + 0.3, lat, lat + 0.2});
      EXPECT_LE(r.bounds.west, x - spare) << x;
      EXPECT_GE(r.bounds.east, x + 0.3 + spare) << x;
      EXPECT_LE(r.bounds.south, lat - spare) << x;
      EXPECT_GE(r.bounds.north, lat + 0.2 + spare) << x;
      const double bounds[4] = {x - margin, x + 0.3 + margin, lat - margin, lat + 0.2 + margin};
      const double written[4] = {r.bounds.west, r.bounds.east, r.bounds.south, r.bounds.north};
      for (int k = 0; k < 4; ++k) {
        if (bounds[k] >= -0.5) {
          EXPECT_EQ(written[k], std::trunc(bounds[k] + 0.5)) << x;
        }
      }
    }
  }
}

TEST(MapRegion, WhatThePageDrawsWidensOnlyTheSidesItReaches) {
  // A box reaching 1.8 degrees north and 0.3 west of an epicentre at 44.0 N 12.0 E.
  GeoExtent box;
  box.add(11.7, 44.0);
  box.add(12.1, 45.8);
  EXPECT_EQ(regionText(mapRegion(1.0, {12.0, 12.0, 44.0, 44.0}, box)), "0011/0013/0043/0046");
  // Inside the rounded margin: nothing changes.
  GeoExtent small;
  small.add(12.4, 44.4);
  EXPECT_EQ(regionText(mapRegion(1.0, {12.0, 12.0, 44.0, 44.0}, small)), "0011/0013/0043/0045");
  // Across the 180th meridian: a box given in the longitudes west of it widens the east bound
  // beyond 180, as the page's own extent runs.
  GeoExtent dateLine;
  dateLine.add(179.6, -17.0);
  dateLine.add(-178.7, -16.2);
  EXPECT_EQ(regionText(mapRegion(1.0, {179.9, 179.9, -17.0, -17.0}, dateLine)), "0179/0182/-18/-16");
  // Near a pole the latitudes stop where a Mercator map can reach, 88 degrees: an extent beyond it
  // leaves the page the strip of one degree next to it.
  EXPECT_EQ(regionText(mapRegion(1.0, {20.0, 20.0, 89.7, 89.7})), "0019/0021/0087/0088");
  EXPECT_EQ(regionText(mapRegion(1.0, {20.0, 20.0, -89.7, -89.7})), "0019/0021/-88/-87");
}

// Regions that GMT refused: an earthquake at 85 N whose box reaches 89 N, an earthquake at 85 S, and
// a summary page of a polar catalogue that runs over more than a turn and up to both poles.
TEST(MapRegion, MercatorRegionsStopShortOfThePolesAndWithinOneTurn) {
  GeoExtent box;
  box.add(-40.0, 85.0);
  box.add(-25.0, 89.1);
  EXPECT_EQ(regionText(mapRegion(1.0, {-40.0, -40.0, 85.0, 85.0}, box)), "-41/-25/0084/0088");
  EXPECT_EQ(regionText(mapRegion(1.0, {30.0, 30.0, -85.0, -85.0})), "0029/0031/-86/-84");
  const MapRegion polar = mapRegion(1.0, {-53.5, 365.7, -89.9, 89.9});
  EXPECT_EQ(regionText(polar), "-24/0336/-88/0088");
  // Fractional regions (the density pages) keep their fractions; a turn is kept around the middle.
  const GeoExtent density = mercatorRegion({-43.7, -31.29, 78.2, 91.1}, 0.1);
  EXPECT_EQ(density, (GeoExtent{-43.7, -31.29, 78.2, 88.0}));
  const GeoExtent wide = mercatorRegion({-10.25, 370.25, -91.8, -78.9}, 0.1);
  EXPECT_EQ(wide, (GeoExtent{0.0, 360.0, -88.0, -78.9}));
  // A turn made far west of the central meridians (a pole's samples and error figures) is moved to them.
  EXPECT_EQ(mercatorRegion({-700.5, 150.5, 80.0, 89.0}, 0.1), (GeoExtent{-95.0, 265.0, 80.0, 88.0}));
  // So is less than a turn beyond the longitudes GMT reads, -360 to 360 (a bootstrap page of an
  // earthquake at 89.99 S, the density page of another); within them a region keeps its longitudes,
  // across the 180th meridian as well.
  EXPECT_EQ(regionText(MapRegion{mercatorRegion({-376.0, -26.0, -88.0, -87.0}, 1.0)}), "-16/0334/-88/-87");
  EXPECT_EQ(mercatorRegion({133.18, 406.69, -88.0, 88.0}, 0.1), (GeoExtent{-226.82, 46.69, -88.0, 88.0}));
  EXPECT_EQ(mercatorRegion({-359.5, -10.0, 80.0, 85.0}, 0.1), (GeoExtent{-359.5, -10.0, 80.0, 85.0}));
  EXPECT_EQ(mercatorRegion({175.0, 195.0, -20.0, -10.0}, 0.1), (GeoExtent{175.0, 195.0, -20.0, -10.0}));
  EXPECT_EQ(mercatorRegion({10.0, 10.5, 89.2, 89.6}, 0.1), (GeoExtent{10.0, 10.5, 87.9, 88.0}));
}

// The height of a Mercator map and the width that keeps it on its sheet: the pages of the 80 N, 85 N
// and Icelandic earthquakes were 65.5 and more cm tall with the width rule.
TEST(MapRegion, MercatorMapsStandOnTheirSheet) {
  EXPECT_NEAR(mercatorHeight(17.0, {19.0, 22.0, 79.0, 81.0}), 65.5, 0.05);
  EXPECT_NEAR(mercatorHeight(10.0, {0.0, 10.0, -5.0, 5.0}), 10.0, 0.05);  // nearly square at the equator
  struct Case {
    const char* quake;
    double latitude;
    double width;  // after the fit
  };
  for (const Case& c : {Case{"Norcia", 42.83, 17.0}, Case{"Iceland", 64.1, 13.0}, Case{"80 N", 80.0, 5.1},
                        Case{"78 S", -78.0, 6.1}, Case{"85 N", 85.0, 2.5}, Case{"85 S", -85.0, 2.5}}) {
    MapRegion r = mapRegion(1.0, {20.0, 20.0, c.latitude, c.latitude});
    ASSERT_EQ(r.width, 17.0) << c.quake;  // the width rule of a one-point page
    fitMapOnSheet(r, 0.0);
    EXPECT_DOUBLE_EQ(r.width, c.width) << c.quake;
    EXPECT_LE(mercatorHeight(r.width, r.bounds), kSheetLongSide) << c.quake;
    if (r.width < 17.0) {
      EXPECT_GT(mercatorHeight(r.width + 0.1, r.bounds), kSheetLongSide) << c.quake;
    }
  }
  // A landscape page stands on the sheet turned: 21 cm tall.
  MapRegion wide = mapRegion(1.0, {10.0, 20.0, 70.0, 73.0});
  ASSERT_FALSE(wide.portrait);
  fitMapOnSheet(wide, 3.0);
  EXPECT_LE(mercatorHeight(wide.width, wide.bounds), kSheetShortSide - 3.0);
  EXPECT_GT(mercatorHeight(wide.width + 0.1, wide.bounds), kSheetShortSide - 3.0);
  EXPECT_EQ(mapWidthText(17.0), "017");
  EXPECT_EQ(mapWidthText(5.0), "005");
  EXPECT_EQ(mapWidthText(4.7), "004.7");
  EXPECT_EQ(mapWidthText(12.6), "012.6");
}

// A strip of longitudes next to the latitude limit, where even a map of 0.1 cm would be taller
// than its frame, widens about its middle until that map fits; a region that fits stays.
TEST(MapRegion, ARegionWidensItsLongitudesWhereTheLeastMapWouldNotFit) {
  const GeoExtent strip{-95.3703, -95.3493, -88.0, -87.9};
  ASSERT_GT(mercatorHeight(0.1, strip), 9.2);
  const GeoExtent wider = mercatorRegionWithin(strip, 9.2);
  EXPECT_LE(mercatorHeight(0.1, wider), 9.2 + 1e-9);
  EXPECT_NEAR(wider.middleLongitude(), strip.middleLongitude(), 1e-5);
  EXPECT_EQ(wider.south, strip.south);
  EXPECT_EQ(wider.north, strip.north);
  EXPECT_EQ(mercatorWidth(4.3, 9.2, wider), 0.1);
  const GeoExtent square{13.0, 14.0, 42.0, 43.0};
  EXPECT_EQ(mercatorRegionWithin(square, 9.2), square);
}

TEST(MapRegion, LimitTextsStayNumbersBeyondTheirField) {
  EXPECT_EQ(regionLimitText(12.8, 6, 2), "012.80");  // as F6.2 made blank-free
  EXPECT_EQ(regionLimitText(-0.5, 6, 2), "-00.50");
  EXPECT_EQ(regionLimitText(-71.88, 6, 2), "-71.88");
  EXPECT_EQ(regionLimitText(-120.25, 6, 2), "-120.25");  // F6.2 gives ******
  EXPECT_EQ(regionLimitText(-180.28, 6, 2), "-180.28");
  EXPECT_EQ(regionLimitText(-180.01234, 9, 5), "-180.01234");
  EXPECT_EQ(regionLimitText(179.97, 9, 5), "179.97000");
}

TEST(MapRegion, LimitsOnAGridRoundOutwards) {
  EXPECT_DOUBLE_EQ(limitBelow(12.346, 0.01), 12.34);
  EXPECT_DOUBLE_EQ(limitAbove(12.341, 0.01), 12.35);
  EXPECT_DOUBLE_EQ(limitBelow(-1.501, 0.01), -1.51);
  EXPECT_DOUBLE_EQ(limitAbove(-1.509, 0.01), -1.5);
  // Values already on the grid keep their value.
  EXPECT_DOUBLE_EQ(limitBelow(12.34, 0.01), 12.34);
  EXPECT_DOUBLE_EQ(limitAbove(15.0, 0.01), 15.0);
}

// The grid steps of the density pages: 0.001 (0.01 for the commented grid lines) wherever the grid
// holds at most a million nodes, as over every ordinary earthquake; over a wider region the
// smallest step of the 1-2-5 ladder whose grid stays within. A step up to 0.01 keeps the region as
// its hundredths are written; a coarser one widens it outward to its multiples, which GMT 4 needs.
TEST(MapRegion, GridStepsKeepTheGridWithinAMillionNodes) {
  const struct {
    const char* name;
    GeoExtent region;
    double finest;
    const char* step;
    GeoExtent grid;
    double nodes;
  } cases[] = {
      {"an ordinary earthquake",
       {12.90, 13.59, 42.43, 43.13},
       0.001,
       "0.001",
       {12.90, 13.59, 42.43, 43.13},
       691.0 * 701.0},
      {"the same, commented grid",
       {12.90, 13.59, 42.43, 43.13},
       0.01,
       "0.01",
       {12.90, 13.59, 42.43, 43.13},
       70.0 * 71.0},
      // Bounds between hundredths are gridded as their texts give them.
      {"bounds as written",
       {12.8951, 13.5949, 42.4349, 43.1251},
       0.01,
       "0.01",
       {12.90, 13.59, 42.43, 43.13},
       70.0 * 71.0},
      {"within a million nodes",
       {0.0, 0.99, 10.0, 11.0},
       0.001,
       "0.001",
       {0.0, 0.99, 10.0, 11.0},
       991.0 * 1001.0},
      {"one step beyond", {0.0, 1.0, 10.0, 11.0}, 0.001, "0.002", {0.0, 1.0, 10.0, 11.0}, 501.0 * 501.0},
      // 0.999 is written 1.00: one step beyond too.
      {"a bound as written",
       {0.0, 0.999, 10.0, 10.999},
       0.001,
       "0.002",
       {0.0, 1.0, 10.0, 11.0},
       501.0 * 501.0},
      // F w.2 writes a half hundredth of an exact double to even: 41.125 is 41.12, and the grid of
      // 012.93/014.03/041.12/042.03 at 0.001 would hold 1101 by 911 nodes. 41.135, a little below
      // in binary, is 41.13: 1101 by 901 nodes at 0.001.
      {"a half hundredth written to even",
       {12.9278, 14.0277, 41.125, 42.0326},
       0.001,
       "0.002",
       {12.93, 14.03, 41.12, 42.03},
       551.0 * 456.0},
      {"a half hundredth written down",
       {12.9278, 14.0277, 41.135, 42.0326},
       0.001,
       "0.001",
       {12.93, 14.03, 41.13, 42.03},
       1101.0 * 901.0},
      {"a wide earthquake", {-1.5, 0.5, 40.0, 41.5}, 0.001, "0.002", {-1.5, 0.5, 40.0, 41.5}, 1001.0 * 751.0},
      {"a wide earthquake, commented grid",
       {-1.5, 0.5, 40.0, 41.5},
       0.01,
       "0.01",
       {-1.5, 0.5, 40.0, 41.5},
       201.0 * 151.0},
      // 25 points at one place: the error figures span the region (4e8 nodes at 0.001); at 0.02 the
      // grid would hold 1087 by 943 nodes. Widened to 0.05 from -1.86 and 55.42.
      {"points at one place",
       {-1.86, 19.86, 36.58, 55.42},
       0.001,
       "0.05",
       {-1.9, 19.9, 36.55, 55.45},
       437.0 * 379.0},
      {"points at one place, commented grid",
       {-1.86, 19.86, 36.58, 55.42},
       0.01,
       "0.05",
       {-1.9, 19.9, 36.55, 55.45},
       437.0 * 379.0},
      // The region of the grid line: 7.40 to 25.12 by 26.97 to 56.44 is no whole number of 0.05.
      {"odd hundredths",
       {7.40, 25.12, 26.97, 56.44},
       0.001,
       "0.05",
       {7.40, 25.15, 26.95, 56.45},
       356.0 * 591.0},
      // A whole turn by 176 degrees (6e10 nodes at 0.001; 1801 by 881 at 0.2).
      {"a whole turn",
       {-180.0, 180.0, -88.0, 88.0},
       0.001,
       "0.5",
       {-180.0, 180.0, -88.0, 88.0},
       721.0 * 353.0},
      {"whole degrees", {-180.0, 180.0, -88.0, 88.0}, 1.0, "1", {-180.0, 180.0, -88.0, 88.0}, 361.0 * 177.0},
      // A whole turn off the steps stays one turn, about the central meridians: at 0.5 it would be
      // 360.5 degrees wide, and -360 to 0 its middle at -180.
      {"a turn off the steps",
       {-161.95, 198.05, -88.0, 88.0},
       0.001,
       "0.5",
       {-162.0, 198.0, -88.0, 88.0},
       721.0 * 353.0},
      {"a turn at -360",
       {-359.99, 0.01, -87.9, 87.9},
       0.001,
       "0.5",
       {0.0, 360.0, -88.0, 88.0},
       721.0 * 353.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridLayout grid = gridLayout(c.region, c.finest);
    EXPECT_EQ(grid.step, c.step);
    EXPECT_EQ(grid.widened, std::stod(c.step) > 0.01);
    EXPECT_EQ(regionLimitsText(grid.region, 6, 2), regionLimitsText(c.grid, 6, 2));
    // The nodes are counted on the region the page writes.
    if (!grid.widened && !grid.turnKept) {
      EXPECT_EQ(regionLimitsText(grid.region, 6, 2), regionLimitsText(c.region, 6, 2));
    }
    EXPECT_DOUBLE_EQ(gridNodes(grid.region, std::stod(c.step)), c.nodes);
    EXPECT_LE(c.nodes, kMaxGridNodes);
  }
}

// A whole turn gridded at a hundredth or finer, whose bounds lie between hundredths: rounded each
// outward it would be 360.01 degrees wide (-334.38/25.63), beyond a turn. It stays one turn, its east
// bound a turn from its west bound as written, about the central meridians; the grid and the page
// take that region. A region a few degrees short of a turn keeps its bounds as written.
TEST(MapRegion, AWholeTurnBetweenHundredthsStaysOneTurn) {
  const struct {
    const char* name;
    GeoExtent region;
    const char* text;  // the region's texts as the page writes them (F6.2)
    bool turnKept;
  } cases[] = {
      {"a turn from -334.375", {-334.375, 25.625, 87.9, 88.0}, "-334.38/025.62/087.90/088.00", true},
      {"a turn from -359.995", {-359.995, 0.005, 87.9, 88.0}, "000.00/360.00/087.90/088.00", true},
      {"five degrees short of a turn", {-334.375, 20.625, 87.9, 88.0}, "-334.38/020.62/087.90/088.00", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GridLayout grid = gridLayout(c.region, 0.001);
    EXPECT_EQ(grid.step, "0.01");
    EXPECT_FALSE(grid.widened);
    EXPECT_EQ(grid.turnKept, c.turnKept);
    EXPECT_EQ(regionLimitsText(grid.region, 6, 2), c.text);
    if (!c.turnKept) {
      EXPECT_EQ(regionLimitsText(c.region, 6, 2), c.text);
    } else {
      EXPECT_DOUBLE_EQ(grid.region.east - grid.region.west, 360.0);
      EXPECT_DOUBLE_EQ(gridNodes(grid.region, 0.01), 36001.0 * 11.0);
    }
    EXPECT_LE(gridNodes(grid.region, 0.01), kMaxGridNodes);
  }
}

}  // namespace
}  // namespace quelt
