// Isoseismal radii of the intensity classes and the calibration stores of the method-0 pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/angles.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::StagePoint;

constexpr double kLat = 43.0;
constexpr double kLon = 13.0;

// A point `d` km north of the epicentre.
StagePoint at(double d, double intensity) { return {kLat + d / test::kKmPerDegreeOfArc, kLon, intensity}; }

void radii(ChainStage& s, const std::vector<StagePoint>& points, double ie, int method = 0) {
  s.finalPass(method, points, kLat, kLon, ie);
  dataPointDistances(s.ctx(), s.work());
  isoseismalRadii(s.ctx(), s.work());
}

// The default class table: rows 1..10 from 1, 2, 3, 4, 4.6, 5, 5.5, 6, 6.5, 7 (upper bound 7.5).
TEST(IsoseismalRadii, ClassMembersCountsAndTrimmedRadii) {
  ChainStage s;
  radii(s,
        {at(5, 5.0),                            // alone in [5, 5.5): no radius
         at(10, 5.5), at(20, 5.5),              // [5.5, 6): mean of two
         at(12, 6.0), at(14, 6.0), at(0, 6.0),  // at the bound of [6, 6.5), one at the epicentre
         at(10, 7.0), at(20, 7.0), at(30, 7.0), at(40, 7.0), at(100, 7.0),  // trimmed: 20, 30, 40
         at(50, 7.5), at(60, 0.5)},                                         // in no class
        9.0);
  const IsoseismalClasses& c = s.work().chain.classes;
  EXPECT_EQ(c.radius[5], 0.0);
  EXPECT_EQ(c.count[5], 0);
  EXPECT_NEAR(c.radius[6], 15.0, 1e-9);
  EXPECT_EQ(c.count[6], 2);
  EXPECT_NEAR(c.radius[7], 26.0 / 3.0, 1e-9);  // the point at distance 0 counts for the radius
  EXPECT_EQ(c.count[7], 3);
  EXPECT_NEAR(c.radius[9], 30.0, 1e-9);
  EXPECT_EQ(c.count[9], 5);
  EXPECT_EQ(c.countBelowIe[9], 5);
  for (std::size_t k : {0U, 1U, 2U, 3U, 4U, 8U}) EXPECT_EQ(c.radius[k], 0.0) << k;
  EXPECT_TRUE(c.radiusFound);
  EXPECT_TRUE(c.calibrationClassFound);  // 5 points below Ie with the default minimum of 5
  EXPECT_EQ(c.sigma[9], 0.0);            // without COMPCOEF
  // The point at the epicentre has no azimuth and stays out of the range.
  EXPECT_EQ(s.work().chain.geometry.azimuth[5], 999.0);
}

TEST(IsoseismalRadii, NoSolutionLeavesNoRadius) {
  ChainStage s;
  radii(s, {at(10, 5.5), at(20, 5.5)}, 9.0);
  s.finalPass(0, {at(10, 5.5), at(20, 5.5)}, 999.0, 999.0, 0.0);
  isoseismalRadii(s.ctx(), s.work());
  const IsoseismalClasses& c = s.work().chain.classes;
  EXPECT_EQ(c.radius[6], 0.0);
  EXPECT_FALSE(c.radiusFound);
  EXPECT_FALSE(c.calibrationClassFound);
}

TEST(IsoseismalRadii, MagnitudeCalibrationStoresClassesWithEnoughPointsBelowIe) {
  ChainStage s("OUTPUT        3\n");
  RunParameters& run = s.run();
  run.computeMagCoefficients = true;
  // Class [7, 7.5): 5 points below Ie 9; class [6, 6.5): 4 points, kept with its count only.
  radii(s,
        {at(10, 7.0), at(20, 7.0), at(30, 7.0), at(40, 7.0), at(100, 7.0), at(10, 6.0), at(20, 6.0),
         at(30, 6.0), at(40, 6.0)},
        9.0);
  s.work().event.header.magnitude = 5.8;
  s.work().event.header.magnitudeError = 0.2;
  storeCalibrationData(s.ctx(), s.work());
  EXPECT_EQ(run.calibrationCounters[kCalibrationEventCount], 1);
  const CalibrationData& d = s.ctx().calibration;
  EXPECT_EQ(d.eventIntensity[0], 9.0);
  EXPECT_EQ(d.eventMagnitude[0], 5.8);
  EXPECT_EQ(d.eventMagnitudeSigma[0], 0.2);
  EXPECT_EQ(d.classDataCount[0][9], 5);
  EXPECT_NEAR(d.classRadius[0][9], 30.0, 1e-9);
  EXPECT_NEAR(d.classWeight[0][9], 5.0, 1e-9);  // 1/sigma^2 = n
  EXPECT_EQ(d.classDataCount[0][7], 4);
  EXPECT_EQ(d.classRadius[0][7], 0.0);
  EXPECT_NEAR(s.work().chain.classes.storedWeight[9], 5.0, 1e-9);
  const std::vector<std::string> out = s.outfull();
  const auto head = std::find(out.begin(), out.end(), " isoseismal radii used:");
  ASSERT_NE(head, out.end());
  EXPECT_EQ(*(head + 2), "   i     r     area      n    wgt");
  EXPECT_EQ(*(head + 3), "   7.0   30.0    2827.    5   5.0000");
  EXPECT_EQ(head + 4, out.end());
}

TEST(IsoseismalRadii, CalibrationStoresNothingWithoutHeaderMagnitudeOrOutsideMethodZero) {
  ChainStage s;
  s.run().computeMagCoefficients = true;
  const std::vector<StagePoint> points = {at(10, 7.0), at(20, 7.0), at(30, 7.0), at(40, 7.0), at(50, 7.0)};
  radii(s, points, 9.0);
  storeCalibrationData(s.ctx(), s.work());  // header magnitude 0
  radii(s, points, 9.0, 4);
  s.work().event.header.magnitude = 5.8;
  storeCalibrationData(s.ctx(), s.work());  // method 4
  EXPECT_EQ(s.run().calibrationCounters[kCalibrationEventCount], 0);
}

}  // namespace
}  // namespace quelt
