/*
 * Checks the conversions between a point's coordinates and its distance and azimuth from a
 * reference point. REFPT must fill the GeoReference first, since DELAZ and BACK both take it; BACK
 * then turns the delta and azimuth of DELAZ into the point again. Angles, delta included, are in
 * radians, while x and y are in kilometres.
 */
#include "methods/delaz.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/angles.h"

namespace quelt {
namespace {

using test::kRadiansPerDegree;

TEST(Delaz, ReferencePointItself) {
  GeoReference ref;
  REFPT(ref, 42.0 * kRadiansPerDegree, 13.0 * kRadiansPerDegree);
  EXPECT_DOUBLE_EQ(ref.refCosLat, std::cos(42.0 * kRadiansPerDegree));
  EXPECT_DOUBLE_EQ(ref.refSinLat, std::sin(42.0 * kRadiansPerDegree));
  const DelazResult r = DELAZ(ref, 42.0 * kRadiansPerDegree, 13.0 * kRadiansPerDegree);
  EXPECT_EQ(r.delta, 0.0);
  EXPECT_EQ(r.az, 0.0);
  EXPECT_EQ(r.baz, 0.0);
  EXPECT_EQ(r.x, 0.0);
  EXPECT_EQ(r.y, 0.0);
}

TEST(Delaz, EastwardPoint) {
  GeoReference ref;
  REFPT(ref, 42.0 * kRadiansPerDegree, 13.0 * kRadiansPerDegree);
  const DelazResult r = DELAZ(ref, 42.0 * kRadiansPerDegree, 13.5 * kRadiansPerDegree);
  // The great circle to a point on the same parallel starts slightly north of east, here by about
  // 0.25 deg * sin(42 deg) = 0.003 rad, hence the wide tolerance.
  EXPECT_NEAR(r.az, 3.1415926535897 / 2, 0.01);
  EXPECT_GT(r.x, 0.0);
  EXPECT_NEAR(r.y, 0.0, 0.5);
  EXPECT_NEAR(std::fabs(r.baz - r.az), 3.1415926535897, 0.01);
  EXPECT_NEAR(r.x, 0.5 * 111.2 * std::cos(42.0 * kRadiansPerDegree), 0.5);
}

TEST(Back, InvertsDelaz) {
  GeoReference ref;
  REFPT(ref, 41.0 * kRadiansPerDegree, 15.0 * kRadiansPerDegree);
  // The points cover all four quadrants around the reference, so a lost sign in the azimuth would
  // show.
  const double pts[][2] = {{41.5, 15.5}, {40.2, 14.1}, {45.0, 9.0}, {30.0, 40.0}, {-10.0, -20.0}};
  for (const auto& p : pts) {
    const DelazResult r = DELAZ(ref, p[0] * kRadiansPerDegree, p[1] * kRadiansPerDegree);
    double lat = 0.0;
    double lon = 0.0;
    BACK(ref, r.delta, r.az, lat, lon);
    EXPECT_NEAR(lat / kRadiansPerDegree, p[0], 1e-9);
    EXPECT_NEAR(lon / kRadiansPerDegree, p[1], 1e-9);
  }
}

TEST(Back, WrapsTheLongitude) {
  GeoReference ref;
  REFPT(ref, 0.0, 179.0 * kRadiansPerDegree);
  double lat = 0.0;
  double lon = 0.0;
  BACK(ref, 2.0 * kRadiansPerDegree, 3.1415926535897 / 2, lat, lon);  // two degrees east across the date line
  // 179 + 2 = 181 degrees has to come back as 181 - 360 = -179.
  EXPECT_NEAR(lon / kRadiansPerDegree, -179.0, 1e-6);
  EXPECT_NEAR(lat, 0.0, 1e-12);
}

TEST(Cvrtop, Polar) {
  double r = 0.0;
  double t = 0.0;
  CVRTOP(3.0, 4.0, r, t);
  EXPECT_DOUBLE_EQ(r, 5.0);
  EXPECT_DOUBLE_EQ(t, std::atan2(4.0, 3.0));
  // A plain atan(y / x) would give 0 here; the sign of x is what makes the angle pi.
  CVRTOP(-1.0, 0.0, r, t);
  EXPECT_DOUBLE_EQ(t, std::atan2(0.0, -1.0));
}

TEST(Ggtogc, Examples) {
  EXPECT_EQ(GGTOGC(0.0), 0.0f);
  EXPECT_NEAR(GGTOGC(1.57079632679485), 1.57079632679485, 1e-6);
  EXPECT_NEAR(GGTOGC(-1.57079632679485), -1.57079632679485, 1e-6);
  EXPECT_NEAR(45.0 * kRadiansPerDegree - GGTOGC(45.0 * kRadiansPerDegree), 0.00336, 2e-5);
  // Single precision: the result is exactly a float.
  const double g = GGTOGC(0.7);
  EXPECT_EQ(g, static_cast<double>(static_cast<float>(g)));
}

}  // namespace
}  // namespace quelt
