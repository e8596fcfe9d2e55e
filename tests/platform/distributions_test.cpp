/*
 * Checks the distribution functions against closed forms and high-precision reference values, and
 * at the edges of their domains, where they answer with NaN, zero, one or infinity. Very small
 * probabilities are compared as a ratio to the reference, since an absolute tolerance would accept
 * a plain zero.
 */
#include "platform/distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace quelt {
namespace {

TEST(NormalCdf, ReferenceValuesIncludingTheFarLowerTail) {
  EXPECT_EQ(normalCdf(0.0), 0.5);
  EXPECT_NEAR(normalCdf(1.96), 0.9750021, 1e-7);
  EXPECT_NEAR(normalCdf(1.96), 0.97500210485177956, 1e-15);
  EXPECT_NEAR(normalCdf(-1.0), 0.15865525393145705, 1e-15);
  // Reference values from 40-digit arithmetic.
  EXPECT_NEAR(normalCdf(-10.0) / 7.6198530241605261e-24, 1.0, 1e-10);
  // The value lies just above the smallest normal double, about 2.2e-308, hence the wider
  // tolerance; at -40 the true value is below even the subnormals and gives exactly 0.
  EXPECT_NEAR(normalCdf(-37.5) / 4.6053530095819548e-308, 1.0, 1e-6);  // near the underflow
  EXPECT_EQ(normalCdf(-40.0), 0.0);
  EXPECT_EQ(normalCdf(40.0), 1.0);
  EXPECT_TRUE(std::isnan(normalCdf(std::nan(""))));
}

TEST(NormalCdf, ClassProbabilityAsTheLikelihoodWritesIt) {
  // Phi(z + 0.5) - Phi(z - 0.5) at z = 0 is 0.3829; far in the tail it stays positive.
  EXPECT_NEAR(normalCdf(0.5) - normalCdf(-0.5), 0.38292492254802624, 1e-15);
  // The lower tail keeps this difference: at +20 both terms would round to 1 and cancel to 0.
  EXPECT_GT(normalCdf(-20.0 + 0.5) - normalCdf(-20.0 - 0.5), 0.0);
}

TEST(GammaAndFactorial, ReferenceValuesAndPoles) {
  EXPECT_NEAR(gammaFunction(0.5), std::sqrt(std::numbers::pi), 1e-15);
  EXPECT_NEAR(gammaFunction(1.5), 0.5 * std::sqrt(std::numbers::pi), 1e-15);
  EXPECT_DOUBLE_EQ(gammaFunction(5.0), 24.0);
  EXPECT_TRUE(std::isnan(gammaFunction(0.0)));
  EXPECT_TRUE(std::isnan(gammaFunction(-2.0)));
  EXPECT_EQ(gammaFunction(200.0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(factorial(0), 1.0);
  EXPECT_EQ(factorial(1), 1.0);
  EXPECT_EQ(factorial(5), 120.0);
  EXPECT_EQ(factorial(20), 2432902008176640000.0);
  // 170! is about 7.3e306, the last factorial that a double holds; 171! is about 1.2e309 and
  // overflows.
  EXPECT_TRUE(std::isfinite(factorial(170)));
  EXPECT_EQ(factorial(171), std::numeric_limits<double>::infinity());
  EXPECT_TRUE(std::isnan(factorial(-1)));
}

TEST(ChiSquareCdf, ClosedFormsAndDomain) {
  // With 2 degrees of freedom the value is 1 - exp(-x/2); with 4 it is 1 - (1 + x/2) exp(-x/2), so
  // x = 4 gives the factor 3.
  EXPECT_NEAR(chiSquareCdf(2.0, 2.0), 1.0 - std::exp(-1.0), 1e-15);
  EXPECT_NEAR(chiSquareCdf(4.0, 4.0), 1.0 - 3.0 * std::exp(-2.0), 1e-15);
  EXPECT_NEAR(chiSquareCdf(2.366, 3.0), 0.50000490963401463, 1e-14);
  EXPECT_NEAR(chiSquareCdf(0.5, 1.0), 0.52049987781304654, 1e-14);
  EXPECT_EQ(chiSquareCdf(0.0, 3.0), 0.0);
  EXPECT_EQ(chiSquareCdf(-1.0, 3.0), 0.0);
  EXPECT_TRUE(std::isnan(chiSquareCdf(1.0, 0.0)));
  EXPECT_TRUE(std::isnan(chiSquareCdf(std::nan(""), 2.0)));
}

TEST(TestDistributions, TwoSidedTAndUpperF) {
  // 40-digit references (regularised incomplete beta).
  EXPECT_NEAR(studentTTwoSidedP(12.567969792477119, 5.0), 5.6618914846773005e-5, 1e-17);
  EXPECT_NEAR(studentTTwoSidedP(-12.567969792477119, 5.0), 5.6618914846773005e-5, 1e-17);
  EXPECT_EQ(studentTTwoSidedP(0.0, 5.0), 1.0);
  EXPECT_TRUE(std::isnan(studentTTwoSidedP(1.0, 0.0)));
  // With 2 and 5 degrees of freedom the upper tail is (1 + 2F/5)^(-5/2), here about 14148.6^(-2.5)
  // = 4.2e-11.
  EXPECT_NEAR(fisherFUpperP(35369.071581902246, 2.0, 5.0) / 4.1996599932716608e-11, 1.0, 1e-9);
  EXPECT_TRUE(std::isnan(fisherFUpperP(1.0, 2.0, 0.0)));
}

}  // namespace
}  // namespace quelt
