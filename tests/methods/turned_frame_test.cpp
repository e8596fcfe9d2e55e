#include "methods/turned_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "methods/distgeo.h"
#include "support/angles.h"

namespace quelt {
namespace {

TEST(TurnedFrame, ReachesNearPoleWithinADegree) {
  struct Case {
    double latitude, halfRange;
    bool near;
  };
  for (const Case& c :
       {Case{87.0, 2.0, false}, Case{87.01, 2.0, true}, Case{-88.5, 0.6, true}, Case{89.0, 0.0, false},
        Case{89.5, 0.0, true}, Case{-90.0, 0.0, true}, Case{45.0, 2.0, false}, Case{0.0, 89.5, true},
        Case{999.0, 2.0, false}, Case{NAN, 2.0, false}})
    EXPECT_EQ(reachesNearPole(c.latitude, c.halfRange), c.near) << c.latitude << " " << c.halfRange;
}

// Points round a pole: one within a degree of it is enough (a missing 999 is none); their mean place
// is the direction of their sum, at the pole for points all round it at one latitude, none for no
// point or two opposite ones.
TEST(TurnedFrame, PointsNearAPoleAndTheirMeanPlace) {
  EXPECT_TRUE(anyNearPole(std::vector<double>{45.0, 88.0, -89.5}));
  EXPECT_FALSE(anyNearPole(std::vector<double>{45.0, 89.0, 999.0, -89.0}));
  EXPECT_FALSE(anyNearPole({}));
  double latitude = 1.0, longitude = 2.0;
  EXPECT_TRUE(meanPlace(std::vector<double>{89.9, 89.9, 89.9, 89.9},
                        std::vector<double>{0.0, 90.0, 180.0, -90.0}, latitude, longitude));
  EXPECT_NEAR(latitude, 90.0, 1e-9);
  EXPECT_TRUE(
      meanPlace(std::vector<double>{10.0, 20.0}, std::vector<double>{30.0, 30.0}, latitude, longitude));
  EXPECT_NEAR(latitude, 15.0, 1e-9);
  EXPECT_NEAR(longitude, 30.0, 1e-9);
  latitude = longitude = 7.0;
  EXPECT_FALSE(
      meanPlace(std::vector<double>{10.0, -10.0}, std::vector<double>{30.0, -150.0}, latitude, longitude));
  EXPECT_FALSE(meanPlace({}, {}, latitude, longitude));
  EXPECT_EQ(latitude, 7.0);
  EXPECT_EQ(longitude, 7.0);
}

// Centres at the poles, on the equator, on the 180th meridian and between: the centre lies at (0, 0)
// of its frame; every place comes back where it was; distances are those of the globe; the azimuth
// of one place seen from another is the frame's less the north azimuth there; the derivatives of
// the globe's latitude and longitude are those of turnBack.
TEST(TurnedFrame, ATurnOfTheSphere) {
  const double centres[][2] = {{90.0, 20.0}, {-90.0, -100.0}, {89.9, 200.0}, {-89.5, 0.0},
                               {0.0, 180.0}, {45.0, -13.0},   {89.99, 355.0}};
  for (const auto& c : centres) {
    SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
    const TurnedFrame frame(c[0], c[1]);
    double lat0 = 1.0, lon0 = 1.0;
    frame.turn(c[0], c[1], lat0, lon0);
    EXPECT_NEAR(lat0, 0.0, 1e-12);
    EXPECT_NEAR(lon0, 0.0, 1e-9);  // undefined at a pole: any longitude of the centre is the centre
    const double places[][2] = {
        {c[0], c[1] + 90.0}, {89.95, 10.0}, {-89.95, 250.0}, {c[0] - 0.3, c[1] - 0.2}};
    for (const auto& p : places) {
      double tLat = 0.0, tLon = 0.0, lat = 0.0, lon = 0.0;
      frame.turn(p[0], p[1], tLat, tLon);
      frame.turnBack(tLat, tLon, lat, lon);
      EXPECT_LT(DISTGEO(p[0], p[1], lat, lon), 1e-3);  // within the digits of DISTGEO at 0
      // The distance from the centre, and between two places.
      EXPECT_NEAR(DISTGEO(0.0, 0.0, tLat, tLon), DISTGEO(c[0], c[1], p[0], p[1]), 1e-6);
      double qLat = 0.0, qLon = 0.0;
      frame.turn(c[0] - 0.01, c[1] + 0.3, qLat, qLon);
      const double d = DISTGEO(tLat, tLon, qLat, qLon);
      EXPECT_NEAR(d, DISTGEO(p[0], p[1], c[0] - 0.01, c[1] + 0.3), 1e-6);
      if (std::abs(p[0]) < 89.999 && d > 1.0) {
        const double inFrame = AZIMU1(tLat, tLon, qLat, qLon, d);
        const double onGlobe = AZIMU1(p[0], p[1], c[0] - 0.01, c[1] + 0.3, d);
        EXPECT_NEAR(std::remainder(inFrame - frame.northAzimuth(tLat, tLon) - onGlobe, 360.0), 0.0, 1e-6);
      }
      if (std::abs(tLat) < 80.0 && std::abs(p[0]) < 89.99) {
        const auto dd = frame.globeDerivatives(tLat, tLon);
        const double h = 1e-6;
        double latA = 0.0, lonA = 0.0, latB = 0.0, lonB = 0.0;
        for (int j = 0; j < 2; ++j) {
          frame.turnBack(tLat + (j == 0 ? h : 0.0), tLon + (j == 1 ? h : 0.0), latA, lonA);
          frame.turnBack(tLat - (j == 0 ? h : 0.0), tLon - (j == 1 ? h : 0.0), latB, lonB);
          const double scale = 1.0 / std::cos(p[0] * test::kRadiansPerDegree);
          EXPECT_NEAR(dd[0][j], (latA - latB) / (2.0 * h), 1e-6);
          EXPECT_NEAR(dd[1][j], std::remainder(lonA - lonB, 360.0) / (2.0 * h), 1e-6 * scale * scale);
        }
      }
    }
  }
}

}  // namespace
}  // namespace quelt
