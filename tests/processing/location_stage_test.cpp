#include "processing/location_stage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "processing/exclusion_report.h"

namespace quelt {
namespace {

TEST(EllipseScaleFactors, FollowTheConfidence) {
  ChiSquareData chi;
  struct Case {
    double p;
    double scale2D;
    double scale3D;
  };
  // The 0.68 quantiles of chi-square with 2 and 3 degrees of freedom: -2 ln(0.32) and 3.5059.
  const Case cases[] = {{0.0, 1.0, 1.0},
                        {1.0, 1.0, 1.0},
                        {2.0, 2.0, 2.0},
                        {0.68, std::sqrt(-2.0 * std::log(0.32)), std::sqrt(3.5059)}};
  for (const Case& c : cases) {
    double s2 = 0.0;
    double s3 = 0.0;
    ellipseScaleFactors(c.p, chi, s2, s3);
    EXPECT_NEAR(s2, c.scale2D, 1e-3) << c.p;
    EXPECT_NEAR(s3, c.scale3D, 1e-3) << c.p;
  }
  double s2 = 0.0;
  double s3 = 0.0;
  ellipseScaleFactors(-1.0, chi, s2, s3);  // below 0: neither factor is set
  EXPECT_EQ(s2, 0.0);
  EXPECT_EQ(s3, 0.0);
}

TEST(ScaleAxis, MissingAxesBecome999WithAzimuthAndPlunge) {
  struct Case {
    double axis;
    double expected;
    double azimuth;
  };
  const Case cases[] = {
      {-1.0, 999.0, 999.0}, {998.5, 999.0, 999.0}, {NAN, 999.0, 999.0}, {0.0, 0.0, 30.0}, {5.0, 10.0, 30.0}};
  for (const Case& c : cases) {
    double axis = c.axis;
    double azimuth = 30.0;
    double plunge = 10.0;
    scaleAxis(2.0, axis, azimuth, &plunge);
    EXPECT_EQ(axis, c.expected) << c.axis;
    EXPECT_EQ(azimuth, c.azimuth) << c.axis;
    EXPECT_EQ(plunge, c.azimuth == 999.0 ? 999.0 : 10.0) << c.axis;
  }
}

TEST(VolcanicExclusion, TwentyFiveKilometresAroundTheCentre) {
  RunParameters run;
  run.excludeVolcanic = true;
  const ProcessSetup setup;
  const double kmPerDegree = 6371.0 * 0.017453292519943295;
  auto north = [&](double km) { return setup.volcanicLatitude + km / kmPerDegree; };
  EXPECT_TRUE(volcanicExclusion(run, setup, 37.73, 15.0));
  EXPECT_TRUE(volcanicExclusion(run, setup, north(24.999), 15.0));
  EXPECT_FALSE(volcanicExclusion(run, setup, north(25.01), 15.0));
  EXPECT_FALSE(volcanicExclusion(run, setup, 999.0, 999.0));  // no epicentre
  EXPECT_FALSE(volcanicExclusion(run, setup, NAN, 15.0));
  run.excludeVolcanic = false;
  EXPECT_FALSE(volcanicExclusion(run, setup, 37.73, 15.0));
}

}  // namespace
}  // namespace quelt
