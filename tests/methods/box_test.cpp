#include "methods/box.h"

#include <gtest/gtest.h>

#include <cmath>

#include "methods/distgeo.h"
#include "support/angles.h"

namespace quelt {
namespace {

using test::kKmPerDegree;

using test::kRadiansPerDegree;

TEST(BoxTest, AzimuthZeroRunsSouthWestNorthWestNorthEastSouthEast) {
  BoxCorners c;
  // 22.239 km long, 10 km wide at the equator, dip 45: half-width offset 0.7071*5/111.195 deg.
  BOX(0.0, 10.0, 0.0, 45.0, 2 * kKmPerDegree * 0.1, 10.0, c);
  const double w = 0.7071067811865475 * 5.0 / kKmPerDegree;
  const double expLat[4] = {-0.1, 0.1, 0.1, -0.1};
  const double expLon[4] = {10.0 - w, 10.0 - w, 10.0 + w, 10.0 + w};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(c.latitude[k], expLat[k], 1e-12) << "corner " << k + 1;
    EXPECT_NEAR(c.longitude[k], expLon[k], 1e-12) << "corner " << k + 1;
  }
}

TEST(BoxTest, AzimuthNinetyPutsCornerOneNorthWest) {
  BoxCorners c;
  BOX(0.0, 0.0, 90.0, 999.0, 2 * kKmPerDegree * 0.2, 4 * kKmPerDegree * 0.05 / 0.7071067811865475, c);
  // Long sides east-west; half width 0.1 deg of latitude after the dip factor.
  EXPECT_NEAR(c.latitude[0], 0.1, 1e-12);
  EXPECT_NEAR(c.longitude[0], -0.2, 1e-12);
  EXPECT_NEAR(c.latitude[1], 0.1, 1e-12);
  EXPECT_NEAR(c.longitude[1], 0.2, 1e-12);
  EXPECT_NEAR(c.latitude[2], -0.1, 1e-12);
  EXPECT_NEAR(c.longitude[2], 0.2, 1e-12);
  EXPECT_NEAR(c.latitude[3], -0.1, 1e-12);
  EXPECT_NEAR(c.longitude[3], -0.2, 1e-12);
}

TEST(BoxTest, DipFactorTable) {
  struct Case {
    double dip;
    double factor;
  };
  const Case cases[] = {
      {45.0, 0.7071067811865475},  {999.0, 0.7071067811865475}, {60.0, std::cos(60.0 * kRadiansPerDegree)},
      {80.0, 0.17364817766693041}, {85.0, 0.17364817766693041}, {0.0, 1.0}};
  for (const Case& k : cases) {
    BoxCorners c;
    // Zero length: a segment of length f*W across the azimuth (azimuth 90: north-south).
    BOX(0.0, 0.0, 90.0, k.dip, 0.0, 2 * kKmPerDegree, c);
    EXPECT_NEAR(c.latitude[0] - c.latitude[3], 2 * k.factor, 1e-12) << "dip " << k.dip;
    EXPECT_NEAR(c.longitude[0], 0.0, 1e-12);
  }
}

TEST(BoxTest, ZeroSizeCollapsesToCentreAndPlaneTwinAgrees) {
  BoxCorners c, p;
  BOX(42.5, 13.25, 137.0, 45.0, 0.0, 0.0, c);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.latitude[k], 42.5);
    EXPECT_EQ(c.longitude[k], 13.25);
  }
  BOX(42.5, 13.25, 137.0, 30.0, 12.6, 8.1, c);
  BOXPLANE(42.5, 13.25, 137.0, 30.0, 12.6, 8.1, p);
  EXPECT_EQ(c.latitude, p.latitude);
  EXPECT_EQ(c.longitude, p.longitude);
}

TEST(BoxTest, LongitudeOffsetsDoubleAtLatitudeSixty) {
  BoxCorners eq, sixty;
  BOX(0.0, 0.0, 90.0, 45.0, 20.0, 0.0, eq);
  BOX(60.0, 0.0, 90.0, 45.0, 20.0, 0.0, sixty);
  EXPECT_NEAR(sixty.longitude[1], 2 * eq.longitude[1], 1e-12);
}

TEST(Migen2Test, SquareCornersClockwiseFromNorthWest) {
  BoxCorners c;
  MIGEN2(60.0, 10.0, 2 * kKmPerDegree, 123.0, c);
  const double hLon = 1.0 / std::cos(60.0 * kRadiansPerDegree);
  EXPECT_NEAR(c.latitude[0], 61.0, 1e-12);
  EXPECT_NEAR(c.longitude[0], 10.0 - hLon, 1e-12);
  EXPECT_NEAR(c.latitude[1], 61.0, 1e-12);
  EXPECT_NEAR(c.longitude[1], 10.0 + hLon, 1e-12);
  EXPECT_NEAR(c.latitude[2], 59.0, 1e-12);
  EXPECT_NEAR(c.longitude[2], 10.0 + hLon, 1e-12);
  EXPECT_NEAR(c.latitude[3], 59.0, 1e-12);
  EXPECT_NEAR(c.longitude[3], 10.0 - hLon, 1e-12);

  MIGEN2(60.0, 10.0, 0.0, 5.0, c);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(c.latitude[k], 60.0);
    EXPECT_EQ(c.longitude[k], 10.0);
  }
}

// Near a pole the flat conversion would put corners beyond it and longitudes several turns away:
// there each corner lies at its offset from the centre along a great circle (the diagonal of half
// the length and half the projected width), on the sphere. The same box at 80 N, where the flat
// corners stay within a quarter turn, keeps them.
TEST(BoxTest, CornersNearAPoleLieOnTheSphereAtTheirDistance) {
  const double halfDiagonal = std::hypot(15.0, 0.7071067811865475 * 10.0 / 2.0);  // 30 by 10 km, dip 45
  struct Case {
    double latitude;
    bool flat;
  };
  for (const Case& k : {Case{89.99, false}, Case{-89.9, false}, Case{90.0, false}, Case{80.0, true}}) {
    for (double azimuth : {0.0, 37.0, 90.0}) {
      BoxCorners c;
      BOX(k.latitude, 350.0, azimuth, 45.0, 30.0, 10.0, c);
      for (int i = 0; i < 4; ++i) {
        EXPECT_LE(std::abs(c.latitude[i]), 90.0) << k.latitude << " " << azimuth << " corner " << i + 1;
        EXPECT_LE(std::abs(c.longitude[i] - 350.0), 180.0) << k.latitude << " " << azimuth;
        if (!k.flat) {
          EXPECT_NEAR(DISTGEO(k.latitude, 350.0, c.latitude[i], c.longitude[i]), halfDiagonal, 1e-6)
              << k.latitude << " " << azimuth << " corner " << i + 1;
        }
      }
      if (k.flat) {  // the flat conversion, as at any other latitude
        const double theta = (90.0 - azimuth) * kRadiansPerDegree;
        EXPECT_EQ(c.latitude[1], k.latitude + 15.0 * std::sin(theta) / kKmPerDegree +
                                     0.7071067811865475 * 5.0 * std::cos(theta) / kKmPerDegree);
      }
    }
    BoxCorners square;
    MIGEN2(k.latitude, 350.0, 30.0, 0.0, square);
    for (int i = 0; i < 4; ++i) {
      EXPECT_LE(std::abs(square.latitude[i]), 90.0) << k.latitude;
      if (!k.flat) {
        EXPECT_NEAR(DISTGEO(k.latitude, 350.0, square.latitude[i], square.longitude[i]),
                    15.0 * std::sqrt(2.0), 1e-6);
      }
    }
  }
}

}  // namespace
}  // namespace quelt
