/*
 * Checks the error ellipse or ellipsoid that MVARCOV fits to a cloud of bootstrap replicates,
 * against covariances that can be worked by hand. Displacements in km are turned into degrees by
 * Cloud::add, packed into a ReplicateCloud by input, and passed on by runMvarcov, which returns
 * the axes and, on request, the report written to kOutfullUnit. Results sit in three slots: major
 * axis first, minor axis last, and the middle slot carries -1 when the cloud has two dimensions.
 * The centre is given by the caller and not taken from the replicates, so a test must hand input
 * the same point it displaced from.
 */
#include "methods/mvarcov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/angles.h"
#include "support/elongated_field.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::kKmPerDegree;

using test::kRadiansPerDegree;

using test::UnitsFolder;
using testing::SeededRandom;

// Replicates held as three parallel vectors; a test that fills them directly instead of through
// add must keep their lengths equal, since input takes the count from lat alone.
struct Cloud {
  std::vector<double> lat, lon, dep;
  // lat0 serves both as centre and as reference latitude, matching the cosine used in add, so
  // displacements in km come back as axes in km.
  ReplicateCloud input(int d, double lat0, double lon0, double dep0 = 10.0) const {
    ReplicateCloud c;
    c.dimensions = d;
    c.n = static_cast<int>(lat.size());
    c.latitudes = lat;
    c.longitudes = lon;
    c.depths = dep;
    c.centreLatitude = lat0;
    c.centreLongitude = lon0;
    c.centreDepth = dep0;
    c.referenceLatitude = lat0;
    return c;
  }
  // Adds a replicate displaced by (north, east, down) km from (lat0, lon0, dep0).
  void add(double lat0, double lon0, double dep0, double north, double east, double down) {
    lat.push_back(lat0 + north / kKmPerDegree);
    // A degree of longitude shrinks with the cosine of the latitude: at 60 N, 1 km east takes
    // twice as many degrees as 1 km north. lat0 must stay clear of the poles, where the divisor
    // goes to zero.
    lon.push_back(lon0 + east / (kKmPerDegree * std::cos(lat0 * kRadiansPerDegree)));
    dep.push_back(dep0 + down);
  }
};

// Each call gets its own folder, so the lines read back belong to this run alone; they are copied
// out before the folder goes out of scope. The bootstrap flag defaults to true because the other
// flag is fixed at false, and with both off MVARCOV leaves the result as it was.
ErrorEllipsoid runMvarcov(const ReplicateCloud& c, int level = 1, std::vector<std::string>* lines = nullptr,
                          bool bootstrap = true) {
  UnitsFolder folder;
  ErrorEllipsoid e;
  MVARCOV(c, e, level, false, bootstrap, folder.units(), kOutfullUnit);
  if (lines) *lines = folder.lines(kOutfullUnit);
  return e;
}

TEST(MvarcovTest, ReplicatesWithAKnownCovariance) {
  // 20000 replicates: 10 km along azimuth 30, 4 km across it, at latitude 45.
  SeededRandom rng(3);
  Cloud c;
  const double az = 30.0 * kRadiansPerDegree;
  for (int k = 0; k < 20000; ++k) {
    const double a = 10.0 * rng.normal(), b = 4.0 * rng.normal();
    // Rotates the pair into north and east: a runs along azimuth 30, b along the perpendicular at
    // 120, which is why the minor axis is expected at 120.
    c.add(45.0, 7.0, 10.0, a * std::cos(az) - b * std::sin(az), a * std::sin(az) + b * std::cos(az), 0.0);
  }
  const ErrorEllipsoid e = runMvarcov(c.input(2, 45.0, 7.0));
  // The standard error of a deviation is about sigma / sqrt(2n), here 10 / 200 = 0.05 km, so the
  // tolerance of 0.2 leaves four of them.
  EXPECT_NEAR(e.axis[0], 10.0, 0.2);
  EXPECT_NEAR(e.axis[2], 4.0, 0.1);
  EXPECT_EQ(e.axis[1], -1.0);
  EXPECT_EQ(e.azimuth[1], 0.0);
  EXPECT_NEAR(e.azimuth[0], 30.0, 1.0);
  EXPECT_NEAR(e.azimuth[2], 120.0, 1.0);
  EXPECT_EQ(e.plunge[0], 0.0);
  EXPECT_EQ(e.plunge[2], 0.0);
  EXPECT_NEAR(e.eccentricity, std::sqrt(1.0 - 0.16), 0.01);
}

TEST(MvarcovTest, DeviationsAreTakenAboutTheGivenCentre) {
  Cloud c;
  c.add(40.0, 10.0, 0.0, 3.0, 0.0, 0.0);
  c.add(40.0, 10.0, 0.0, 5.0, 0.0, 0.0);
  // About the true centre: sum of squares 9 + 25 over n - 1 = 1; about the mean it would be 2.
  const ErrorEllipsoid e = runMvarcov(c.input(2, 40.0, 10.0));
  EXPECT_NEAR(e.axis[0], std::sqrt(34.0), 1e-9);
  EXPECT_NEAR(e.azimuth[0], 0.0, 1e-9);  // spread north-south only
  EXPECT_NEAR(e.axis[2], 0.0, 1e-9);
  // With a minor axis of zero the eccentricity is given as the missing value 999, not as 1.
  EXPECT_EQ(e.eccentricity, 999.0);

  // A single replicate: the squared deviation itself, not divided.
  Cloud one;
  one.add(40.0, 10.0, 0.0, 0.0, 6.0, 0.0);
  const ErrorEllipsoid f = runMvarcov(one.input(2, 40.0, 10.0));
  EXPECT_NEAR(f.axis[0], 6.0, 1e-9);
  EXPECT_NEAR(f.azimuth[0], 90.0, 1e-9);
}

TEST(MvarcovTest, EastWestSpreadAtLatitudeSixtyIsHalfInKm) {
  Cloud c;
  c.lat = {60.0, 60.0, 60.0};
  c.lon = {9.9, 10.0, 10.1};
  c.dep = {0, 0, 0};
  const ErrorEllipsoid e = runMvarcov(c.input(2, 60.0, 10.0));
  // Deviations of -0.1, 0 and 0.1 degrees give 0.02 / (3 - 1) = 0.01, whose root is 0.1 degrees;
  // the factor 0.5 is cos 60.
  EXPECT_NEAR(e.axis[0], kKmPerDegree * 0.1 * 0.5, 1e-9);
  EXPECT_NEAR(e.azimuth[0], 90.0, 1e-9);
  // South-west to north-east and north-east to south-west give the same azimuth.
  Cloud d;
  d.add(0.0, 0.0, 0.0, -3.0, -3.0, 0.0);
  d.add(0.0, 0.0, 0.0, 3.0, 3.0, 0.0);
  EXPECT_NEAR(runMvarcov(d.input(2, 0.0, 0.0)).azimuth[0], 45.0, 1e-9);
}

TEST(MvarcovTest, ReplicatesAcrossTheDateLineAreTheirShortWayRound) {
  // Replicates at 179.99 E and 179.99 W about a centre on the meridian: 0.01 degrees each side,
  // not 359.98.
  Cloud c;
  c.lat = {-17.0, -17.0};
  // Taken plainly, -179.99 - 180 is -359.99 degrees; it has to be brought to +0.01 before it is
  // squared. The two squares over n - 1 = 1 then give 0.01 * sqrt(2).
  c.lon = {179.99, -179.99};
  c.dep = {0, 0};
  const ErrorEllipsoid e = runMvarcov(c.input(2, -17.0, 180.0));
  EXPECT_NEAR(e.axis[0], kKmPerDegree * std::cos(17.0 * kRadiansPerDegree) * 0.01 * std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(e.azimuth[0], 90.0, 1e-9);
}

TEST(MvarcovTest, AnUndefinedCovarianceGivesAxesOfMinusOne) {
  // A replicate that is not a number makes every eigenvalue undefined: no axis becomes NaN, each is
  // -1 with azimuth and plunge 0, and the eccentricity is missing.
  for (const int d : {2, 3}) {
    Cloud c;
    c.add(40.0, 10.0, 10.0, 3.0, 1.0, 2.0);
    c.add(40.0, 10.0, 10.0, -2.0, 4.0, 1.0);
    // One bad latitude is enough, because the sums run over all replicates.
    c.lat[1] = std::nan("");
    const ErrorEllipsoid e = runMvarcov(c.input(d, 40.0, 10.0));
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(e.axis[i], -1.0) << d << " " << i;
      EXPECT_EQ(e.azimuth[i], 0.0) << d << " " << i;
      EXPECT_EQ(e.plunge[i], 0.0) << d << " " << i;
    }
    EXPECT_EQ(e.eccentricity, 999.0) << d;
  }
}

TEST(MvarcovTest, EllipsoidAxesPointUpwardsWithTheirPlunge) {
  Cloud c;
  const double p = 30.0 * kRadiansPerDegree;
  // Four points on a line that deepens to the north at 30 degrees. Their squares add up to 36 + 4
  // + 4 + 36 = 80, and with the two points east and west n - 1 is 5, so the major axis is sqrt(16)
  // = 4 km.
  for (double t : {-6.0, -2.0, 2.0, 6.0}) c.add(42.0, 12.0, 10.0, t * std::cos(p), 0.0, t * std::sin(p));
  c.add(42.0, 12.0, 10.0, 0.0, 1.0, 0.0);
  c.add(42.0, 12.0, 10.0, 0.0, -1.0, 0.0);
  const ErrorEllipsoid e = runMvarcov(c.input(3, 42.0, 12.0, 10.0));
  EXPECT_NEAR(e.axis[0], std::sqrt(80.0 / 5.0), 1e-9);
  EXPECT_NEAR(e.azimuth[0], 0.0, 1e-6);
  EXPECT_NEAR(e.plunge[0], 30.0, 1e-6);
  EXPECT_NEAR(e.axis[1], std::sqrt(2.0 / 5.0), 1e-9);
  EXPECT_NEAR(e.azimuth[1], 90.0, 1e-6);
  EXPECT_NEAR(e.plunge[1], 0.0, 1e-6);
  // The third direction has no spread, so its plunge is held to its range and not to a value.
  EXPECT_GE(e.plunge[2], 0.0);
  EXPECT_LE(e.plunge[2], 90.0);
}

TEST(MvarcovTest, BothFlagsOffTouchNothing) {
  Cloud c;
  c.add(40.0, 10.0, 0.0, 3.0, 0.0, 0.0);
  UnitsFolder folder;
  ErrorEllipsoid e;
  // Values that a run would overwrite, so that an early write shows up. Level 4 asks for the long
  // report, yet no line may appear.
  e.axis = {1, 2, 3};
  e.eccentricity = 0.5;
  MVARCOV(c.input(2, 40.0, 10.0), e, 4, false, false, folder.units(), kOutfullUnit);
  EXPECT_EQ(e.axis, (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(e.eccentricity, 0.5);
  EXPECT_TRUE(folder.lines(kOutfullUnit).empty());
}

TEST(MvarcovTest, ReportOfAnEllipse) {
  Cloud c;
  c.add(0.0, 0.0, 0.0, 3.0, 0.0, 0.0);
  c.add(0.0, 0.0, 0.0, -3.0, 0.0, 0.0);
  c.add(0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  std::vector<std::string> lines;
  runMvarcov(c.input(2, 0.0, 0.0), 2, &lines);
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "Bootstrap Epicenter Error Ellipse");
  EXPECT_EQ(lines[2], "               Lat        Lon");
  EXPECT_EQ(lines[3].substr(0, 7), "  Lat  ");
  EXPECT_EQ(lines[11], "         Max        Med        Min");
  // North-south: (9 + 9) / 2 = 9, an axis of 3 km; east-west: 1 / 2, an axis of 0.7071 km.
  EXPECT_EQ(lines[12], "   Er    3.000     -1.000     0.7071    ");
  EXPECT_EQ(lines[13], "   Az    0.000      0.000      90.00    ");
  EXPECT_EQ(lines[16], " Epi. semi-major axis  :    3.0000   0.0000   0.0000");
  EXPECT_EQ(lines[17], " Epi. semi-medium axis :   -1.0000   0.0000   0.0000");
  EXPECT_EQ(lines[19], " Epi. eccentricity     :    0.9718");  // sqrt(1 - 0.5 / 9)

  runMvarcov(c.input(2, 0.0, 0.0), 4, &lines);
  // Nine lines more than at level 2, with the degrees and km blocks at the head.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "            Bootstrap");
  EXPECT_EQ(lines[1], "             Degrees");
  EXPECT_EQ(lines[5], "                Km  ");

  runMvarcov(c.input(2, 0.0, 0.0), 2, &lines, false);
  EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace quelt
