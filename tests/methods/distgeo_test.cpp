#include "methods/distgeo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "support/angles.h"

namespace quelt {
namespace {

TEST(Distgeo, Examples) {
  EXPECT_EQ(DISTGEO(43.1, 13.2, 43.1, 13.2), 0.0);
  EXPECT_EQ(DISTGEO(0.0, 0.0, 0.0, 0.0), 0.0);
  // Latitudes where the cosine sum of a point with itself misses 1 by an ulp.
  for (double lat : {40.0, 42.83, -37.1, 61.7}) EXPECT_EQ(DISTGEO(lat, 13.109, lat, 13.109), 0.0) << lat;
  EXPECT_NEAR(DISTGEO(0.0, 0.0, 0.0, 1.0), 111.19492664455873, 1e-9);
  EXPECT_NEAR(DISTGEO(0.0, 0.0, 1.0, 0.0), 111.19492664455873, 1e-9);
  // Antipodes: 6371 pi, also when the rounded cosine falls below -1.
  EXPECT_NEAR(DISTGEO(0.0, 0.0, 0.0, 180.0), 20015.086796020572, 1e-8);
  EXPECT_NEAR(DISTGEO(30.0, 20.0, -30.0, -160.0), 20015.086796020572, 1e-6);
  EXPECT_NEAR(DISTGEO(90.0, 0.0, -90.0, 0.0), 20015.086796020572, 1e-8);
  // Symmetric and no special case at a pole.
  EXPECT_DOUBLE_EQ(DISTGEO(42.0, 12.0, 44.5, 15.5), DISTGEO(44.5, 15.5, 42.0, 12.0));
  EXPECT_NEAR(DISTGEO(90.0, 0.0, 89.0, 123.0), 111.19492664455873, 1e-8);
}

TEST(Distgeo, NotANumberBecomesAntipodal) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_NEAR(DISTGEO(nan, 0.0, 0.0, 0.0), test::kEarthRadiusKm * std::numbers::pi, 1e-8);
}

TEST(Distgeod3d, Examples) {
  // h = 0 gives the arc itself.
  const double d = DISTGEO(42.0, 13.0, 43.0, 14.0);
  EXPECT_NEAR(DISTGEOD3D(42.0, 13.0, 43.0, 14.0, 0.0), d, 1e-6);
  // Coincident points: |h|.
  EXPECT_NEAR(DISTGEOD3D(42.0, 13.0, 42.0, 13.0, 10.0), 10.0, 1e-6);
  EXPECT_NEAR(DISTGEOD3D(42.0, 13.0, 42.0, 13.0, -7.0), 7.0, 1e-6);
  // h = 10, D = 300 km: the chord is shorter than D, so sqrt(300^2 - 10^2).
  const double lon300 = 300.0 / 111.19492664455873;
  EXPECT_NEAR(DISTGEOD3D(0.0, 0.0, 0.0, lon300, 10.0), std::sqrt(300.0 * 300.0 - 100.0), 1e-6);
  EXPECT_NEAR(DISTGEOD3D(0.0, 0.0, 0.0, lon300, 10.0), 299.833, 5e-4);
  // h = 30, D = 20 km: the chord, about 36.03 km.
  const double lon20 = 20.0 / 111.19492664455873;
  EXPECT_NEAR(DISTGEOD3D(0.0, 0.0, 0.0, lon20, 30.0), 36.03, 0.01);
}

TEST(Azimuth, CardinalDirections) {
  struct Case {
    double lat2, lon2, azimu1, azimut;
  };
  const Case cases[] = {{0, 1, 90, 90}, {1, 0, 0, 0}, {0, -1, 270, -90}, {-1, 0, 180, 0}};
  for (const auto& c : cases) {
    const double d = DISTGEO(0, 0, c.lat2, c.lon2);
    EXPECT_NEAR(AZIMU1(0, 0, c.lat2, c.lon2, d), c.azimu1, 1e-9) << c.lat2 << "," << c.lon2;
    EXPECT_NEAR(std::fabs(AZIMUT(0, 0, c.lat2, c.lon2, d)), std::fabs(c.azimut), 1e-9);
    if (c.azimut != 0.0) {
      EXPECT_NEAR(AZIMUT(0, 0, c.lat2, c.lon2, d), c.azimut, 1e-9);
    }
  }
  // North-east, south-west: the axial azimuth folds them together.
  const double d = DISTGEO(0, 0, 1, 1);
  EXPECT_NEAR(AZIMU1(0, 0, 1, 1, d), 45.0, 0.01);
  EXPECT_NEAR(AZIMU1(0, 0, -1, -1, d), 225.0, 0.01);
  EXPECT_NEAR(AZIMUT(0, 0, 1, 1, d), AZIMUT(0, 0, -1, -1, d), 1e-9);
  EXPECT_NEAR(AZIMU1(0, 0, 1, -1, d), 315.0, 0.01);
  EXPECT_NEAR(AZIMUT(0, 0, 1, -1, d), -45.0, 0.01);
}

TEST(Azimuth, ZeroDistanceGivesTheClampedSine) {
  // 0/0 is not a number: the sine becomes -1.
  EXPECT_EQ(AZIMUT(43.0, 12.0, 43.0, 12.0, 0.0), -90.0);
  EXPECT_EQ(AZIMU1(43.0, 12.0, 43.0, 12.0, 0.0), 270.0);
  EXPECT_EQ(AZIMUT_USED(43.0, 12.0, 43.0, 12.0, 0.0), -90.0);
}

TEST(Azimuth, RangeAndPoles) {
  // Just west of north stays below 360; due north is 0.
  const double d1 = DISTGEO(40, 10, 41, 9.9999999);
  const double a1 = AZIMU1(40, 10, 41, 9.9999999, d1);
  EXPECT_LT(a1, 360.0);
  EXPECT_TRUE(a1 > 359.9 || a1 == 0.0);
  const double d2 = DISTGEO(40, 10, 41, 10);
  EXPECT_NEAR(AZIMU1(40, 10, 41, 10, d2), 0.0, 1e-9);
  EXPECT_NEAR(AZIMU1(40, 10, 90, 0, DISTGEO(40, 10, 90, 0)), 0.0, 1e-6);
  EXPECT_NEAR(AZIMU1(40, 10, -90, 0, DISTGEO(40, 10, -90, 0)), 180.0, 1e-6);
  for (double lon = -179.0; lon < 180.0; lon += 17.0)
    for (double lat = -80.0; lat <= 80.0; lat += 23.0) {
      const double d = DISTGEO(10.0, 20.0, lat, lon);
      const double a = AZIMU1(10.0, 20.0, lat, lon, d);
      EXPECT_GE(a, 0.0);
      EXPECT_LT(a, 360.0);
      const double ax = AZIMUT(10.0, 20.0, lat, lon, d);
      EXPECT_GE(ax, -90.0);
      EXPECT_LE(ax, 90.0);
    }
}

TEST(Azimuth, UsedIsSeenFromTheSecondPoint) {
  const double d = DISTGEO(42.0, 13.0, 42.5, 13.8);
  EXPECT_DOUBLE_EQ(AZIMUT_USED(42.0, 13.0, 42.5, 13.8, d), AZIMUT(42.5, 13.8, 42.0, 13.0, d));
}

}  // namespace
}  // namespace quelt
