// Error-ellipse polygon: point count, orientation, rotation, degenerate axes.
#include "mapexport/polyellipse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/angles.h"

namespace quelt {
namespace {

constexpr double kTenthDegreeKm = 11.1195;

struct Polygon {
  int last = -2;
  std::array<double, kEllipsePolygonSize> lon{};
  std::array<double, kEllipsePolygonSize> lat{};
};

Polygon make(double a, double b, double theta, double lat = 45.0, double lon = 12.0) {
  Polygon p;
  POLYELLIPSE(a, b, theta, lat, lon, p.last, p.lon, p.lat);
  return p;
}

TEST(PolyEllipse, CircleRunsFromSouthThroughWestToNorthAndBack) {
  const Polygon p = make(kTenthDegreeKm, kTenthDegreeKm, 0.0);
  ASSERT_EQ(p.last, 719);
  const double r = std::asin(kTenthDegreeKm / test::kEarthRadiusKm) / test::kRadiansPerDegree;
  for (int k = 0; k <= p.last; ++k) {
    EXPECT_NEAR(std::hypot(p.lon[k] - 12.0, p.lat[k] - 45.0), r, 1e-12) << k;
  }
  EXPECT_NEAR(p.lat[0], 45.0 - r, 1e-12);
  EXPECT_NEAR(p.lon[0], 12.0, 1e-12);
  EXPECT_LT(p.lon[180], 12.0);  // upper half lies west
  EXPECT_NEAR(p.lat[359], 45.0 + r, 1e-12);
  EXPECT_GT(p.lon[540], 12.0);               // lower half lies east
  EXPECT_NEAR(p.lat[719], 45.0 - r, 1e-12);  // closed
}

TEST(PolyEllipse, AzimuthNinetyLaysTheMajorAxisEastWest) {
  const Polygon p = make(2 * kTenthDegreeKm, kTenthDegreeKm, 90.0);
  double maxLon = 0.0;
  double maxLat = 0.0;
  for (int k = 0; k <= p.last; ++k) {
    maxLon = std::max(maxLon, std::fabs(p.lon[k] - 12.0));
    maxLat = std::max(maxLat, std::fabs(p.lat[k] - 45.0));
  }
  EXPECT_NEAR(maxLon, 0.2, 1e-3);
  EXPECT_NEAR(maxLat, 0.1, 1e-3);
}

// An ellipse around a point near a pole stops at the pole: the points that would lie beyond it
// are held at 90, the others are as anywhere else.
TEST(PolyEllipse, StopsAtThePole) {
  for (const double lat : {89.95, -89.95}) {
    const Polygon p = make(2 * kTenthDegreeKm, kTenthDegreeKm, 0.0, lat);
    const Polygon away = make(2 * kTenthDegreeKm, kTenthDegreeKm, 0.0, 45.0);
    ASSERT_EQ(p.last, 719);
    int held = 0;
    for (int k = 0; k <= p.last; ++k) {
      EXPECT_LE(std::abs(p.lat[k]), 90.0) << k;
      const double unheld = away.lat[k] - 45.0 + lat;
      if (std::abs(unheld) > 90.0) {
        ++held;
        EXPECT_EQ(p.lat[k], lat > 0 ? 90.0 : -90.0);
      } else {
        EXPECT_NEAR(p.lat[k], unheld, 1e-9);
      }
    }
    EXPECT_GT(held, 0);
  }
}

TEST(PolyEllipse, DegenerateAxesGiveNoPoint) {
  EXPECT_EQ(make(0.0, 5.0, 30.0).last, -1);
  EXPECT_EQ(make(7000.0, 5.0, 30.0).last, -1);  // no angular size
  EXPECT_EQ(make(std::nan(""), 5.0, 30.0).last, -1);
  // The minor semi-axis is guarded the same way: no polygon of NaN points.
  EXPECT_EQ(make(7000.0, 6500.0, 30.0).last, -1);
  EXPECT_EQ(make(20.0, 6500.0, 30.0).last, -1);
  EXPECT_EQ(make(20.0, -1.0, 30.0).last, -1);
  EXPECT_EQ(make(20.0, std::nan(""), 30.0).last, -1);
  EXPECT_EQ(make(20.0, 0.0, 30.0).last, 719);  // a flat ellipse is still a polygon
}

}  // namespace
}  // namespace quelt
