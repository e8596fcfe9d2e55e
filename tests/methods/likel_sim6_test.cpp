#include "methods/likel_sim6.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "methods/diex.h"
#include "methods/distgeo.h"

namespace quelt {
namespace {

double phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// One data point at a chosen distance east of the trial epicentre (0, 0).
void onePoint(LocationData& data, double intensity, double distanceKm) {
  data.mdpCount = 1;
  data.mdpLatitude[0] = 0.0;
  data.mdpLongitude[0] = distanceKm / 111.19492664455873;
  data.referenceIntensity = 8.0;
  data.mdpDecrement[0] = data.referenceIntensity - intensity;
  data.mdpWeight[0] = 1.0;
}

TEST(ClassProbability, BandOfWidthSigma) {
  EXPECT_NEAR(classProbability(6.0, 6.0, 1.0), 0.38292492254802624, 1e-14);
  // The half width is added to the standardised deviate: a band of width sigma, not of width 1.
  EXPECT_NEAR(classProbability(7.0, 6.0, 2.0), phi(1.0) - phi(0.0), 1e-15);
  EXPECT_EQ(classProbability(12.0, 2.0, 0.1), 0.0);
}

TEST(ClassLikelihood, WholeAndHalfDegrees) {
  LocationData data;
  data.likelihoodFlag = 1;
  const double depth = 4.27;
  const double D = 20.0;
  const std::array<double, 4> x{0.0, 0.0, 9.0, 1.3};  // lat, lon, Ie, sigma: method 3
  const double predicted = 9.0 - DIEX6(DISTGEO(0, 0, 0, D / 111.19492664455873), depth, 0.0085, 1.049);
  const double sigma = 1.3;

  onePoint(data, 6.0, D);  // both classes are 6: ln P(6)
  EXPECT_NEAR(LIKEL_SIM6(data, 4, x), std::log(sigma) - std::log(classProbability(6.0, predicted, sigma)), 1e-12);

  onePoint(data, 6.5, D);  // classes 7 and 6, half each
  EXPECT_NEAR(LIKEL_SIM6(data, 4, x),
              std::log(sigma) - 0.5 * std::log(classProbability(7.0, predicted, sigma)) -
                  0.5 * std::log(classProbability(6.0, predicted, sigma)),
              1e-12);
  // Method 3 takes depth, a and b from the record; the depth is not touched.
  EXPECT_EQ(data.currentDepth, 4.27);
}

TEST(ClassLikelihood, WeightsPlayNoPart) {
  LocationData data;
  onePoint(data, 6.0, 15.0);
  const std::array<double, 4> x{0.0, 0.0, 8.5, 0.9};
  const double f1 = LIKEL_SIM6(data, 4, x);
  data.mdpWeight[0] = 123.0;
  EXPECT_EQ(LIKEL_SIM6(data, 4, x), f1);
}

TEST(ClassLikelihood, ZeroProbabilityReplacesTheSum) {
  LocationData data;
  data.mdpCount = 3;
  data.referenceIntensity = 8.0;
  for (int i = 0; i < 3; ++i) {
    data.mdpLatitude[i] = 0.0;
    data.mdpLongitude[i] = 0.0;  // at the epicentre: predicted = Ie
  }
  data.mdpDecrement[0] = 8.0 - 11.0;  // intensity 11: far from Ie 2 with sigma 0.1
  data.mdpDecrement[1] = 8.0 - 2.0;   // exact
  data.mdpDecrement[2] = 8.0 - 2.0;
  const std::array<double, 4> x{0.0, 0.0, 2.0, 0.1};
  const double p = classProbability(2.0, 2.0, 0.1);
  // After the first point L is -1e10; the two good points then add ln p each.
  EXPECT_DOUBLE_EQ(LIKEL_SIM6(data, 4, x), 3.0 * std::log(0.1) - (-1e10 + 2.0 * std::log(p)));
}

TEST(LeastSquares, WeightedResidualsAndZeroSum) {
  LocationData data;
  data.likelihoodFlag = 0;
  onePoint(data, 6.0, 30.0);
  data.mdpWeight[0] = 0.5;
  const std::array<double, 3> x{0.0, 0.0, 9.0};  // method 3 without sigma
  const double d = DISTGEO(0, 0, 0, 30.0 / 111.19492664455873);
  const double r = 6.0 - (9.0 - DIEX6(d, 4.27, 0.0085, 1.049));
  EXPECT_NEAR(FEPC_SIM6(data, 3, x), 0.5 * r * r, 1e-14);
  EXPECT_NEAR(LIKEL_SIM6(data, 3, x), 0.5 * std::log(0.5 * r * r), 1e-12);
  // All residuals zero: ln 0.
  onePoint(data, 6.0, 30.0);
  data.mdpDecrement[0] = DIEX6(d, 4.27, 0.0085, 1.049);
  const std::array<double, 2> m1{0.0, 0.0};
  EXPECT_EQ(LIKEL_SIMI(data, 2, m1), -std::numeric_limits<double>::infinity());
}

TEST(DepthVariable, WrittenAtEveryEvaluation) {
  LocationData data;
  onePoint(data, 6.0, 25.0);
  struct Case {
    int flag;
    bool ieFree;
    int n;
    std::array<double, 7> x;
    double depthAfter;
  };
  const Case cases[] = {
      {1, false, 3, {0, 0, 1.2}, 4.27},             // m1 with sigma: x(3) is sigma
      {0, false, 3, {0, 0, 11.0}, 11.0},            // m2 least squares
      {1, false, 4, {0, 0, 12.0, 1.0}, 12.0},       // m2 with sigma
      {1, true, 4, {0, 0, 8, 1.0}, 4.27},           // m3 with sigma
      {1, true, 5, {0, 0, 8, 13.0, 1.0}, 13.0},     // m4 with sigma
      {0, true, 4, {0, 0, 8, 14.0}, 14.0},          // m4 least squares
      {1, true, 7, {0, 0, 8, 15.0, 0.01, 1.2, 1.0}, 15.0},  // m6 with sigma
  };
  for (const auto& c : cases) {
    data.likelihoodFlag = c.flag;
    data.currentDepth = 4.27;
    const double f = c.ieFree ? LIKEL_SIM6(data, c.n, c.x) : LIKEL_SIMI(data, c.n, c.x);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_EQ(data.currentDepth, c.depthAfter) << c.n << " " << c.flag;
  }
}

TEST(FixedIntensity, SameModelBothForms) {
  // With Ie fixed at referenceIntensity and the record's coefficients, the fixed-Ie objective
  // equals the free-Ie one evaluated at Ie = referenceIntensity.
  LocationData data;
  data.mdpCount = 3;
  data.referenceIntensity = 8.0;
  const double lats[] = {0.1, -0.2, 0.3};
  const double lons[] = {0.2, 0.1, -0.4};
  const double ints[] = {6.5, 6.0, 5.0};
  for (int i = 0; i < 3; ++i) {
    data.mdpLatitude[i] = lats[i];
    data.mdpLongitude[i] = lons[i];
    data.mdpDecrement[i] = 8.0 - ints[i];
    data.mdpWeight[i] = 1.0 / 3;
  }
  for (int flag : {0, 1}) {
    data.likelihoodFlag = flag;
    const std::array<double, 3> xi{0.05, 0.02, 1.1};
    const std::array<double, 4> x6{0.05, 0.02, 8.0, 1.1};
    const int ni = flag == 1 ? 3 : 2;
    EXPECT_NEAR(LIKEL_SIMI(data, ni, xi), LIKEL_SIM6(data, ni + 1, x6), 1e-12) << flag;
  }
}

}  // namespace
}  // namespace quelt
