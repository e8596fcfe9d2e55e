#include "processing/location_stage.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "processing/exclusion_report.h"
#include "support/report_capture.h"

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

TEST(EdgeOfModelLines, ParametersOnABoundAndIntensityAboveTwelve) {
  testing::ReportCapture report;
  BoundsReached bounds;
  bounds.count = 4;
  bounds.variable[0] = {FitVariable::latitude, false, 42.5};
  bounds.variable[1] = {FitVariable::longitude, true, 14.5};
  bounds.variable[2] = {FitVariable::depth, true, 250.0};
  bounds.variable[3] = {FitVariable::depth, false, 1.0};
  writeEdgeOfModelLines(report.units(), report.unit(), 4, bounds, 13.57);
  bounds.count = 2;
  bounds.variable[0] = {FitVariable::linear, false, 1e-5};
  bounds.variable[1] = {FitVariable::intensity, true, 14.0};
  writeEdgeOfModelLines(report.units(), report.unit(), 6, bounds, 14.0);
  writeEdgeOfModelLines(report.units(), report.unit(), 2, BoundsReached{}, 13.0);  // m2 does not fit Ie
  writeEdgeOfModelLines(report.units(), report.unit(), 3, BoundsReached{}, 12.0);  // XII itself stands
  EXPECT_EQ(
      report.lines(),
      (std::vector<std::string>{
          " Parameter on bound    : Latitude           42.50000, lower bound (start - ATTLOC half-range)",
          " Parameter on bound    : Longitude          14.50000, upper bound (start + ATTLOC half-range)",
          " Parameter on bound    : Depth (km)        250.00000, upper bound (ATTLOC maximum depth)",
          " Parameter on bound    : Depth (km)          1.00000, lower bound",
          " Beyond the scale      : Ie                 13.57000, above the intensity scale (XII)",
          " Parameter on bound    : Att. coeff. lin.    0.00001, lower bound",
          " Parameter on bound    : Ie                 14.00000, upper bound",
          " Beyond the scale      : Ie                 14.00000, above the intensity scale (XII)",
      }));
}

TEST(EdgeOfModelLines, AxisThatCouldNotBeComputedBesideOneThatWas) {
  testing::ReportCapture report;
  constexpr std::array<const char*, 2> kNames = {"major axis", "minor axis"};
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{12.5, 999.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{999.0, 999.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{12.5, 3.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{999.0, 0.4}, kNames);
  EXPECT_EQ(report.lines(), (std::vector<std::string>{" Axis not computed     : minor axis",
                                                      " Axis not computed     : major axis"}));
}

}  // namespace
}  // namespace quelt
