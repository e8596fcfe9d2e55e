/*
 * Checks the chi-square probability, density and quantile functions against closed forms and
 * tabulated values. The functions share a ChiSquareData record: PCHISQ leaves its degrees of
 * freedom there, CCHISQ reads them from it, and CHISQX stores the quantile and degrees it inverts.
 */
#include "methods/pchisq.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelt {
namespace {

TEST(Pchisq, EvenSeriesAndOddQuadrature) {
  ChiSquareData data;
  EXPECT_NEAR(PCHISQ(data, 2.0, 2), 1.0 - std::exp(-1.0), 1e-15);
  EXPECT_EQ(data.chiDegrees, 2.0);
  // For 4 degrees the series has two terms: 1 - exp(-2) * (1 + 2).
  EXPECT_NEAR(PCHISQ(data, 4.0, 4), 1.0 - 3.0 * std::exp(-2.0), 1e-15);
  EXPECT_EQ(PCHISQ(data, 3.0, 0), 1.0);
  EXPECT_EQ(PCHISQ(data, 100.0, 0), 1.0);
  // Odd degrees: P(chi2_1 <= 1) = erf(1/sqrt 2); P(chi2_3 <= 2.366) = 0.5.
  EXPECT_NEAR(PCHISQ(data, 1.0, 1), std::erf(1.0 / std::sqrt(2.0)), 1e-6);
  EXPECT_NEAR(PCHISQ(data, 7.8147, 3), 0.95, 1e-5);
  EXPECT_NEAR(PCHISQ(data, 11.0705, 5), 0.95, 1e-5);
}

TEST(Cchisq, Density) {
  ChiSquareData data;
  // The density takes its degrees from the record, so they must be set before each call.
  data.chiDegrees = 2.0;
  EXPECT_NEAR(CCHISQ(data, 2.0), 0.5 * std::exp(-1.0), 1e-15);
  data.chiDegrees = 3.0;
  EXPECT_NEAR(CCHISQ(data, 1.0), std::exp(-0.5) / (std::tgamma(1.5) * std::pow(2.0, 1.5)), 1e-15);
}

TEST(Xchisq, QuantilesUsedForEllipseScaling) {
  ChiSquareData data;
  struct Case {
    double p;
    int nu;
    double x;
    double tol;
  };
  // For 2 degrees the quantile is -2 ln(1 - p): p = 0.68 gives -2 ln 0.32 = 2.27887.
  const Case cases[] = {
      {0.68, 2, 2.27887, 1e-5},
      {0.68, 3, 3.50588, 1e-5},
      {0.95, 2, 5.9915, 1e-4},
      {0.95, 3, 7.8147, 1e-4},
      {0.5, 3, 2.3660, 1e-4},
      {1.0 - std::exp(-0.5), 2, 1.0, 1e-6},
      {0.39, 2, -2.0 * std::log(0.61), 1e-6},
      {0.99, 3, 11.3449, 1e-4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(XCHISQ(data, c.p, c.nu), c.x, c.tol) << c.p << " " << c.nu;
    EXPECT_NEAR(XCHISQ1(data, c.p, c.nu), c.x, c.tol) << c.p << " " << c.nu;
  }
  EXPECT_NEAR(std::sqrt(XCHISQ(data, 0.95, 2)), 2.4477, 1e-4);
  EXPECT_NEAR(std::sqrt(XCHISQ(data, 0.95, 3)), 2.7955, 1e-4);
}

TEST(Chisqx, FindsTheLevelOfAQuantile) {
  ChiSquareData data;
  // XCHISQ(y, 2) = 2 gives y = 1 - exp(-1).
  EXPECT_NEAR(CHISQX(data, 2.0, 2), 1.0 - std::exp(-1.0), 1e-4);
  EXPECT_EQ(data.quantileDegrees, 2);
  EXPECT_EQ(data.quantileTarget, 2.0);
}

}  // namespace
}  // namespace quelt
