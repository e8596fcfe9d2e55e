// The extent of what a map draws, on every side of the equator and of Greenwich and across the
// 180th meridian.
#include "platform/geo_extent.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/angles.h"

namespace quelt {
namespace {

TEST(GeoExtent, PointsOfEveryQuadrantAndMissingValues) {
  GeoExtent e;
  EXPECT_TRUE(e.empty());
  e.add(-71.599, -33.011);
  e.add(-70.2, -34.5);
  e.add(999.0, -30.0);   // a missing longitude: the point is left out
  e.add(-70.0, -999.0);  // a missing latitude too
  ASSERT_FALSE(e.empty());
  EXPECT_DOUBLE_EQ(e.west, -71.599);
  EXPECT_DOUBLE_EQ(e.east, -70.2);
  EXPECT_DOUBLE_EQ(e.south, -34.5);
  EXPECT_DOUBLE_EQ(e.north, -33.011);
}

TEST(GeoExtent, PointsOnBothSidesOfTheDateLineStayTogether) {
  GeoExtent e;
  e.add(179.9, -17.0);
  e.add(-179.8, -17.2);  // 0.3 degrees east of the first point
  EXPECT_DOUBLE_EQ(e.west, 179.9);
  EXPECT_NEAR(e.east, 180.2, 1e-12);
  GeoExtent w;
  w.add(-179.8, -17.2);
  w.add(179.9, -17.0);
  EXPECT_NEAR(w.west, -180.1, 1e-12);
  EXPECT_DOUBLE_EQ(w.east, -179.8);
  // The one extent moved by whole turns next to the other.
  GeoExtent joined = e;
  joined.add(w);
  EXPECT_DOUBLE_EQ(joined.west, e.west);
  EXPECT_NEAR(joined.east, e.east, 1e-12);
  EXPECT_NEAR(w.around(180.0).west, 179.9, 1e-12);
  EXPECT_DOUBLE_EQ(w.around(-179.0).west, w.west);
}

TEST(GeoExtent, CirclesTakeTheirRadius) {
  GeoExtent e;
  e.addCircle(13.0, 60.0, test::kKmPerDegree);  // one degree of latitude; two degrees of longitude at 60 N
  EXPECT_NEAR(e.south, 59.0, 1e-9);
  EXPECT_NEAR(e.north, 61.0, 1e-9);
  // The longitude reach is taken at the circle's poleward edge, 61 N.
  EXPECT_NEAR(e.east - 13.0, 1.0 / std::cos(61.0 * test::kRadiansPerDegree), 1e-9);
  EXPECT_NEAR(13.0 - e.west, e.east - 13.0, 1e-9);

  GeoExtent polar;
  polar.addCircle(0.0, 89.5, 200.0);  // over the pole: every longitude, latitudes stop at 90
  EXPECT_DOUBLE_EQ(polar.north, 90.0);
  EXPECT_DOUBLE_EQ(polar.west, -180.0);
  EXPECT_DOUBLE_EQ(polar.east, 180.0);

  GeoExtent point;  // a missing radius adds the centre alone
  point.addCircle(13.0, 42.0, 999.0);
  EXPECT_DOUBLE_EQ(point.west, 13.0);
  EXPECT_DOUBLE_EQ(point.east, 13.0);
}

// A side narrower than 0.02 degrees holds a single value and spans a tenth of a degree around its
// middle, within the poles; latitudes beyond a pole stop there; a wider side, and an empty extent,
// stay as they are.
TEST(GeoExtent, ASingleValueSpansATenthOfADegree) {
  struct Case {
    GeoExtent given;
    GeoExtent spanned;
  };
  for (const Case& c : {
           Case{{13.0, 13.0, 43.0, 43.0}, {12.95, 13.05, 42.95, 43.05}},             // one place
           Case{{-71.6, -71.6, -34.0, -33.0}, {-71.65, -71.55, -34.0, -33.0}},       // one meridian
           Case{{179.99, 180.0, -17.0, -17.0}, {179.945, 180.045, -17.05, -16.95}},  // across 180
           Case{{20.0, 20.0, 90.0, 90.0}, {19.95, 20.05, 89.9, 90.0}},               // at a pole
           Case{{20.0, 20.0, -89.99, -89.98}, {19.95, 20.05, -90.0, -89.9}},
           Case{{13.0, 13.03, 43.0, 43.03}, {13.0, 13.03, 43.0, 43.03}},  // 0.03: two values
           Case{{-40.0, 10.0, 80.0, 96.0}, {-40.0, 10.0, 80.0, 90.0}},    // beyond a pole
           Case{{-40.0, 10.0, -97.0, -85.0}, {-40.0, 10.0, -90.0, -85.0}},
       }) {
    const GeoExtent s = c.given.spanned();
    EXPECT_NEAR(s.west, c.spanned.west, 1e-9) << c.given.west;
    EXPECT_NEAR(s.east, c.spanned.east, 1e-9) << c.given.west;
    EXPECT_NEAR(s.south, c.spanned.south, 1e-9) << c.given.south;
    EXPECT_NEAR(s.north, c.spanned.north, 1e-9) << c.given.south;
  }
  EXPECT_TRUE(GeoExtent{}.spanned().empty());
  const GeoExtent margin = GeoExtent{13.0, 14.0, -1.0, 1.0}.widened(0.5);
  EXPECT_EQ(margin, (GeoExtent{12.5, 14.5, -1.5, 1.5}));
}

}  // namespace
}  // namespace quelt
