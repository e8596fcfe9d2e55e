/*
 * Checks how a data set is located and how the result is scaled and reported. The helpers for
 * scale factors, axes, the volcanic zone and the warning lines are called directly, while the
 * other tests load points into a ChainStage, run locateDataSet and read the cells it leaves in the
 * work area and the lines it writes. For the attenuation methods a method-0 solution has to be in
 * place first, as the start of the fit. Throughout, 999 stands for a value that is missing, and
 * much of what is checked is that it is neither scaled nor left stale.
 */
#include "processing/location_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "processing/exclusion_report.h"
#include "support/angles.h"
#include "support/chain_stage.h"
#include "support/report_capture.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

// A value strictly between 0 and 1 is a probability, and the factor is the square root of the
// chi-square quantile: for 0.68 in two dimensions sqrt(2.2789) = 1.5096. Both 0 and 1 leave the
// axes unscaled, and 2.0 is taken as the factor itself.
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
    // The tolerance allows for the three-dimensional quantile being given to four decimals only.
    EXPECT_NEAR(s2, c.scale2D, 1e-3) << c.p;
    EXPECT_NEAR(s3, c.scale3D, 1e-3) << c.p;
  }
  // New variables at zero, a value no case above yields, so that an untouched output can be told
  // from a written one.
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
  // An axis counts as missing when it is negative, NaN or close to 999 (998.5 here). Zero is a
  // valid length and keeps its direction, and 5.0 doubles to 10.0. Without the check a missing 999
  // would come out as 1998 and pass for a real axis.
  const Case cases[] = {
      {-1.0, 999.0, 999.0}, {998.5, 999.0, 999.0}, {NAN, 999.0, 999.0}, {0.0, 0.0, 30.0}, {5.0, 10.0, 30.0}};
  for (const Case& c : cases) {
    double axis = c.axis;
    double azimuth = 30.0;
    double plunge = 10.0;
    scaleAxis(2.0, axis, azimuth, &plunge);
    EXPECT_EQ(axis, c.expected) << c.axis;
    EXPECT_EQ(azimuth, c.azimuth) << c.axis;
    // The expected azimuth also tells whether the axis is missing, so the plunge needs no column
    // of its own: it is either 999 as well or still the 10.0 it started with.
    EXPECT_EQ(plunge, c.azimuth == 999.0 ? 999.0 : 10.0) << c.axis;
  }
}

TEST(VolcanicExclusion, TwentyFiveKilometresAroundTheCentre) {
  RunParameters run;
  run.excludeVolcanic = true;
  const ProcessSetup setup;
  const double kmPerDegree = test::kKmPerDegreeOfArc;
  // Moves along a meridian, where the distance is simply the difference in latitude times the
  // length of a degree of arc. The points at 24.999 and 25.01 km can then bracket the limit
  // closely.
  auto north = [&](double km) { return setup.volcanicLatitude + km / kmPerDegree; };
  EXPECT_TRUE(volcanicExclusion(run, setup, 37.73, 15.0));
  EXPECT_TRUE(volcanicExclusion(run, setup, north(24.999), 15.0));
  EXPECT_FALSE(volcanicExclusion(run, setup, north(25.01), 15.0));
  EXPECT_FALSE(volcanicExclusion(run, setup, 999.0, 999.0));  // no epicentre
  // A NaN latitude must give false too, so an epicentre that could not be computed is not reported
  // as lying in the zone.
  EXPECT_FALSE(volcanicExclusion(run, setup, NAN, 15.0));
  // The same point as in the first check, so only the switch can account for the different answer.
  run.excludeVolcanic = false;
  EXPECT_FALSE(volcanicExclusion(run, setup, 37.73, 15.0));
}

// A data set of method m over a synthetic earthquake of 100 points, started from its true
// epicentre as the method-0 solution, located with the ellipse scale factors given.
void locateSynthetic(test::ChainStage& s, int method, double scale2D, double scale3D, int points = 100) {
  testing::SyntheticOptions options;
  options.count = points;
  // With a fixed seed, two calls with the same arguments locate the same points. The tests below
  // depend on this when they compare a scaled run with a plain one or locate again on the same
  // stage.
  options.seed = 4;
  const testing::SyntheticQuake q = testing::makeSyntheticQuake({}, options);
  std::vector<test::StagePoint> p;
  for (std::size_t i = 0; i < q.intensity.size(); ++i)
    p.push_back({q.latitude[i], q.longitude[i], q.intensity[i]});
  s.run().attenuationLocation = true;
  // The data set starts without an epicentre of its own (999, 999, intensity 0); the start of the
  // fit comes from the method-0 values set next.
  s.finalPass(method, p, 999.0, 999.0, 0.0);
  EventWork& event = s.work().event;
  event.methodZeroMissing = false;
  event.methodZeroLatitude = 43.0;
  event.methodZeroLongitude = 13.0;
  event.methodZeroIntensity = 9.0;
  event.methodZeroMaxIntensity = 9.0;
  // Set directly instead of being derived from a confidence, so a test can choose factors that are
  // easy to recognise in the result.
  s.work().setup.ellipseScale2D = scale2D;
  s.work().setup.ellipseScale3D = scale3D;
  locateDataSet(s.ctx(), s.work());
}

// A barycentre whose points reach within a degree of a pole is taken about the north at their
// centre, and says so in outfull.dat every time and on the console for the observed data; one of
// points away from the poles says nothing.
TEST(BarycentreLocation, NearAPoleItSaysSo) {
  const std::string line =
      " Barycentre near a pole: trimmed means about the north at the centre of its points";
  // Two latitudes close to the poles, one in each hemisphere, and 43.0 as the control that must
  // stay silent. Around a pole, points a few kilometres apart can differ by up to 180 degrees in
  // longitude, so plain means of the coordinates would not give their centre.
  for (const double latitude : {89.9, -89.5, 43.0}) {
    testing::SyntheticSource source;
    source.latitude = latitude;
    testing::SyntheticOptions options;
    options.count = 60;
    options.greatCircles = true;
    const testing::SyntheticQuake q = testing::makeSyntheticQuake(source, options);
    std::vector<test::StagePoint> p;
    for (std::size_t i = 0; i < q.intensity.size(); ++i)
      p.push_back({q.latitude[i], q.longitude[i], q.intensity[i]});
    test::ChainStage s;
    s.finalPass(0, p, 999.0, 999.0, 0.0);
    locateDataSet(s.ctx(), s.work());
    const std::vector<std::string> out = s.outfull();
    const bool near = latitude != 43.0;
    // Counted rather than searched for, so a line written twice fails as well.
    EXPECT_EQ(std::count(out.begin(), out.end(), line), near ? 1 : 0) << latitude;
    // The console is searched for the text without its leading blank, which substr(1) removes.
    EXPECT_EQ(s.fixture().consoleText().find(line.substr(1)) != std::string::npos, near) << latitude;
    // The notice alone is not enough: the barycentre must also lie within 10 km of the true
    // source, measured on the globe because differences in longitude mean little near a pole.
    EXPECT_LT(DISTGEO(latitude, source.longitude, s.work().dataSet.location.latitude,
                      s.work().dataSet.location.longitude),
              10.0)
        << latitude;
  }
}

TEST(AttenuationLocation, EllipsoidScaleByDimensionEllipseScaleAlwaysTwoDimensional) {
  // Methods 1 and 3 fit no depth: their figure is an ellipse and takes the 2-D factor; methods 2 and
  // 4 to 6 an ellipsoid with the 3-D factor. The horizontal ellipse always takes the 2-D factor.
  for (int method = 1; method <= 6; ++method) {
    test::ChainStage plain;
    locateSynthetic(plain, method, 1.0, 1.0);
    test::ChainStage scaled;
    // The factors differ from each other and from 1, so the ratio to the plain run shows which of
    // them was applied to each axis.
    locateSynthetic(scaled, method, 2.0, 3.0);
    const LocationCells& a = plain.work().dataSet.location;
    const LocationCells& b = scaled.work().dataSet.location;
    ASSERT_EQ(b.status, 2) << method;
    const double figure = (method == 1 || method == 3) ? 2.0 : 3.0;
    for (std::size_t i = 0; i < 3; ++i) {
      // A missing axis has to stay exactly 999 in the scaled run, not become 1998 or 2997, and it
      // is left out of the ratio check.
      if (a.ellipsoidAxis[i] > 998.0) {
        EXPECT_EQ(b.ellipsoidAxis[i], 999.0) << method << " " << i;  // the medium axis of an ellipse
        continue;
      }
      EXPECT_DOUBLE_EQ(b.ellipsoidAxis[i], figure * a.ellipsoidAxis[i]) << method << " " << i;
    }
    // Without this, a major axis of zero in both runs would satisfy the doubled comparison below.
    EXPECT_GT(a.ellipseMajor, 0.0) << method;
    EXPECT_DOUBLE_EQ(b.ellipseMajor, 2.0 * a.ellipseMajor) << method;
    EXPECT_DOUBLE_EQ(b.ellipseMinor, 2.0 * a.ellipseMinor) << method;
    // Scaling changes lengths only; the direction must be identical in both runs.
    EXPECT_EQ(b.ellipseMajorAzimuth, a.ellipseMajorAzimuth) << method;
  }
}

TEST(AttenuationLocation, ADiscardedLocationLeavesNothingOfTheDataSetBefore) {
  // The same data set located, then located again with a minimum of points it cannot meet: the
  // second, discarded, keeps none of the first's cells.
  test::ChainStage s;
  locateSynthetic(s, 5, 2.0, 3.0);
  // A reference to the cells inside the stage, so after the second run the same name shows the new
  // values.
  const LocationCells& loc = s.work().dataSet.location;
  ASSERT_EQ(loc.status, 2);
  // Proves that the first run left real values, without which finding 999 later would not show
  // that anything had been reset.
  ASSERT_LT(loc.ellipseMajor, 998.0);
  // The synthetic earthquake has 100 points, so a minimum of 1000 cannot be met and the second fit
  // is discarded.
  s.run().attLocMinData = 1000;
  locateSynthetic(s, 5, 2.0, 3.0);
  const DataSetState& set = s.work().dataSet;
  EXPECT_EQ(loc.status, 0);
  EXPECT_TRUE(set.epicentreMissing);
  EXPECT_FALSE(set.attenuationPermitted);
  EXPECT_FALSE(set.zones.inSea);
  EXPECT_EQ(set.zoneLetters.inSea, ' ');
  // Coordinates, errors, axes and spreads are reset to 999, while the counts, intensities and
  // magnitudes checked further down are reset to 0. Code that reads a discarded location has to
  // know which of the two marks a cell uses.
  for (const double value : {loc.latitude,
                             loc.longitude,
                             loc.latErrorDeg,
                             loc.lonErrorDeg,
                             loc.latErrorKm,
                             loc.lonErrorKm,
                             loc.depth,
                             loc.depthError,
                             loc.intensityError,
                             loc.stdDev,
                             loc.gap,
                             loc.ellipsoidEccentricity,
                             loc.ellipseMajor,
                             loc.ellipseMajorAzimuth,
                             loc.ellipseMinor,
                             loc.ellipseMinorAzimuth,
                             loc.ellipseEccentricity,
                             loc.attenuationAError,
                             loc.attenuationBError,
                             loc.dataMagnitudeStd,
                             loc.dataMagnitudeTrimmedStd}) {
    EXPECT_EQ(value, 999.0);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(loc.ellipsoidAxis[i], 999.0) << i;
    EXPECT_EQ(loc.ellipsoidAzimuth[i], 999.0) << i;
    EXPECT_EQ(loc.ellipsoidPlunge[i], 999.0) << i;
  }
  EXPECT_EQ(loc.usedCount, 0);
  EXPECT_EQ(loc.intensity, 0.0);
  EXPECT_EQ(loc.maxIntensity, 0.0);
  EXPECT_EQ(loc.nearestDistance, 0.0);
  EXPECT_EQ(loc.dataMagnitudeMean, 0.0);
  EXPECT_EQ(loc.dataMagnitudeTrimmed, 0.0);
  // The coefficients go back to the configured values rather than to 999, although their errors
  // above are marked missing.
  EXPECT_EQ(loc.attenuationA, s.ctx().location.attenuationLinear);
  EXPECT_EQ(loc.attenuationB, s.ctx().location.attenuationLog);
  EXPECT_EQ(loc.parameterCount, 5);
  const std::vector<std::string> out = s.outfull();
  EXPECT_NE(std::find(out.begin(), out.end(), " Solution unreliable, discarded"), out.end());
}

TEST(EdgeOfModelLines, ParametersOnABoundAndIntensityAboveTwelve) {
  testing::ReportCapture report;
  BoundsReached bounds;
  // Only the first count entries are meant to be read. Each entry holds the parameter, whether it
  // is the upper bound that was reached, and the value there.
  bounds.count = 4;
  bounds.variable[0] = {FitVariable::latitude, false, 42.5};
  bounds.variable[1] = {FitVariable::longitude, true, 14.5};
  bounds.variable[2] = {FitVariable::depth, true, 250.0};
  bounds.variable[3] = {FitVariable::depth, false, 1.0};
  // The last argument is the fitted intensity: 13.57 lies above 12, so a line about the scale
  // follows the four bounds even though the intensity is on no bound itself.
  writeEdgeOfModelLines(report.units(), report.unit(), 4, bounds, 13.57);
  // Entries 2 and 3 still hold the depths from above; lowering the count must keep them out of the
  // output.
  bounds.count = 2;
  bounds.variable[0] = {FitVariable::linear, false, 1e-5};
  bounds.variable[1] = {FitVariable::intensity, true, 14.0};
  // An intensity of 14.0 is both on its upper bound and above the scale, so it is named in two
  // lines.
  writeEdgeOfModelLines(report.units(), report.unit(), 6, bounds, 14.0);
  writeEdgeOfModelLines(report.units(), report.unit(), 2, BoundsReached{}, 13.0);  // m2 does not fit Ie
  writeEdgeOfModelLines(report.units(), report.unit(), 3, BoundsReached{}, 12.0);  // XII itself stands
  // A fit near a pole: its latitude and longitude bounds are offsets from the start in the frame
  // turned off the pole; its other bounds read as anywhere.
  BoundsReached nearPole;
  // This flag changes the wording for latitude and longitude only: 2.0 is then degrees from the
  // start, not a latitude. The depth line reads exactly as in the first call.
  nearPole.offsetsFromStart = true;
  nearPole.count = 3;
  nearPole.variable[0] = {FitVariable::latitude, true, 2.0};
  nearPole.variable[1] = {FitVariable::longitude, false, -2.0};
  nearPole.variable[2] = {FitVariable::depth, true, 250.0};
  writeEdgeOfModelLines(report.units(), report.unit(), 4, nearPole, 9.0);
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
          " Parameter on bound    : Latitude            2.00000, upper bound (start + ATTLOC half-range, "
          "degrees from the start, frame turned off the pole)",
          " Parameter on bound    : Longitude          -2.00000, lower bound (start - ATTLOC half-range, "
          "degrees from the start, frame turned off the pole)",
          " Parameter on bound    : Depth (km)        250.00000, upper bound (ATTLOC maximum depth)",
      }));
}

TEST(EdgeOfModelLines, AxisThatCouldNotBeComputedBesideOneThatWas) {
  testing::ReportCapture report;
  constexpr std::array<const char*, 2> kNames = {"major axis", "minor axis"};
  // An axis is named only when it is missing while another was computed: "minor axis" here, "major
  // axis" in the last call. The two calls between them, with both missing and with neither
  // missing, write nothing, so four calls give two lines.
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{12.5, 999.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{999.0, 999.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{12.5, 3.0}, kNames);
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{999.0, 0.4}, kNames);
  EXPECT_EQ(report.lines(), (std::vector<std::string>{" Axis not computed     : minor axis",
                                                      " Axis not computed     : major axis"}));
}

// A fit without errors (no more used data than fitted parameters) names every axis, after the line
// that says why.
TEST(EdgeOfModelLines, FitWithoutErrorsNamesEveryAxis) {
  testing::ReportCapture report;
  constexpr std::array<const char*, 2> kNames = {"major axis", "minor axis"};
  writeWithoutFreedomLine(report.units(), report.unit(), 3, 7);
  // The final true asks for every missing axis to be named. Without it this same pair of 999
  // values writes nothing, as the test above shows.
  writeMissingAxisLines(report.units(), report.unit(), std::array<double, 2>{999.0, 999.0}, kNames, true);
  EXPECT_EQ(report.lines(),
            (std::vector<std::string>{" Errors not computed   : 3 used data for 7 fitted parameters",
                                      " Axis not computed     : major axis",
                                      " Axis not computed     : minor axis"}));
}

}  // namespace
}  // namespace quelt
