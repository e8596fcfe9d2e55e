#include "calibration/fcn_itgr_imeanlik.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/distributions.h"

namespace quelt {
namespace {

TEST(IntensityClassTerm, WholeAndHalfDegreesAtTheirMean) {
  // Whole degree 7 under N(7, 1): ln(Phi(0.5) - Phi(-0.5)) = ln 0.3829.
  EXPECT_NEAR(intensityClassTerm(7.0, 7.0, 1.0), std::log(0.38292492254802624), 1e-12);
  EXPECT_NEAR(intensityClassTerm(7.0, 7.0, 1.0), -0.9599, 5e-5);
  // Half degree 6.5: the mean of the probabilities of classes 6 and 7, 0.3413 each.
  EXPECT_NEAR(intensityClassTerm(6.5, 6.5, 1.0), -1.0749, 5e-5);
}

TEST(IntensityClassTerm, TailIsClampedOnlyForHalfDegrees) {
  // Far in the tail: the class probability underflows in double precision and is floored at 1e-20.
  const double whole = intensityClassTerm(12.0, 0.0, 0.5);
  EXPECT_NEAR(whole, std::log(1.0e-20), 1e-9);
  // A probability positive but far below 1e-20 keeps its own logarithm, beyond -100.
  const double deep = intensityClassTerm(-5.0, 5.0, 0.5);  // Phi(-19) - Phi(-21)
  EXPECT_LT(deep, -150.0);
  EXPECT_NEAR(deep, std::log(normalCdf(-19.0) - normalCdf(-21.0)), 1e-9);
  // A half degree at the same distance: both neighbouring classes clamp at -100 first.
  EXPECT_NEAR(intensityClassTerm(-4.5, 5.0, 0.5), -100.0, 1e-9);
}

TEST(DensnorintgrOne, FloorAndNaN) {
  EXPECT_DOUBLE_EQ(DENSNORINTGR1(-1.0, 7.0, 7.0), 1.0e-20);  // negative sigma: a negative difference
  EXPECT_NEAR(DENSNORINTGR1(1.0, 7.0, 7.0), normalCdf(0.5) - normalCdf(-0.5), 1e-15);
  EXPECT_TRUE(std::isnan(DENSNORINTGR1(0.0, 7.0, 7.5)));  // 0/0: NaN passes the floor
  EXPECT_DOUBLE_EQ(DENSNORINTGR(1.0, 7.0, 7.0), std::log(DENSNORINTGR1(1.0, 7.0, 7.0)));
}

// Two earthquakes with two and one selected points.
LikelihoodData twoEarthquakes() {
  LikelihoodData d;
  d.usedEventCount = 2;
  d.firstSel = {0, 2};
  d.lastSel = {1, 2};
  d.eventLevel = {8.0, 6.0};
  d.selCount = 3;
  d.selIntensity = {8.0, 6.5, 6.0};
  d.selDistance = {0.0, 30.0, 10.0};
  d.selMeanR.assign(3, 0.0);
  d.selMeanLnR.assign(3, 0.0);
  d.selLevel.assign(3, 0.0);
  return d;
}

TEST(FcnItgrImeanlik, RecomputesTheEarthquakeMeansForEveryDepth) {
  LikelihoodData d = twoEarthquakes();
  const std::array<double, 4> x1 = {-0.005, -1.0, 5.0, 0.8};
  const double f1 = FCN_ITGR_IMEANLIK(d, x1);
  const double r0 = 5.0, r1 = std::sqrt(900.0 + 25.0);
  EXPECT_NEAR(d.selMeanR[0], (r0 + r1) / 2.0, 1e-12);
  EXPECT_NEAR(d.selMeanR[1], (r0 + r1) / 2.0, 1e-12);
  EXPECT_NEAR(d.selMeanLnR[0], (std::log(r0) + std::log(r1)) / 2.0, 1e-12);
  EXPECT_NEAR(d.selMeanR[2], std::sqrt(125.0), 1e-12);
  EXPECT_DOUBLE_EQ(d.selLevel[0], 8.0);
  EXPECT_DOUBLE_EQ(d.selLevel[2], 6.0);

  // The value is minus the sum of the class terms under the centred model.
  double expected = 0.0;
  const double rs[3] = {r0, r1, std::sqrt(125.0)};
  for (int j = 0; j < 3; ++j) {
    const double mu =
        (std::log(rs[j]) - d.selMeanLnR[j]) * x1[1] + (rs[j] - d.selMeanR[j]) * x1[0] + d.selLevel[j];
    expected += intensityClassTerm(d.selIntensity[j], mu, x1[3]);
  }
  EXPECT_NEAR(f1, -expected, 1e-12);

  const std::array<double, 4> x2 = {-0.005, -1.0, 15.0, 0.8};
  FCN_ITGR_IMEANLIK(d, x2);
  EXPECT_NEAR(d.selMeanR[0], (15.0 + std::sqrt(900.0 + 225.0)) / 2.0, 1e-12);
  // A single-point earthquake sits at its own mean: its expected intensity is its level.
  EXPECT_NEAR(d.selMeanR[2], std::sqrt(325.0), 1e-12);
}

TEST(FcnMediaIoss, SumsTheClassTermsOfTheFittedEarthquake) {
  LikelihoodData d;
  d.fitIntensity = {7.0, 6.5, 8.0, 0.0};
  d.fitCount = 3;
  const std::array<double, 2> x = {7.2, 0.9};
  const double expected = intensityClassTerm(7.0, 7.2, 0.9) + intensityClassTerm(6.5, 7.2, 0.9) +
                          intensityClassTerm(8.0, 7.2, 0.9);
  EXPECT_NEAR(FCN_MEDIA_IOSS(d, x), -expected, 1e-12);
}

}  // namespace
}  // namespace quelt
