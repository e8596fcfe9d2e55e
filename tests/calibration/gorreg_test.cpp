/*
 * Checks straight-line fits with errors in both variables (GORREG, GOREGR) and ordinary least
 * squares (SREGR). GORREG starts from the points and the two errors, while GOREGR and SREGR take
 * means and moments, which the tests build with VARCOV. Expected values come from closed forms,
 * limiting cases and residuals summed point by point.
 */
#include "calibration/gorreg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quelt {
namespace {

// With no scatter the weighting of the two errors cannot matter; eta runs here from 0.0004 to 100.
TEST(Gorreg, PointsOnTheLineGiveAnExactFitForAnyEta) {
  const std::vector<double> v = {1.0, 2.0, 3.0};
  for (const double errorY : {0.01, 0.22, 0.5, 1.0, 5.0}) {
    SCOPED_TRACE(errorY);
    const OrthogonalRegression r = GORREG(v, v, 3, 0.5, errorY);
    EXPECT_NEAR(r.coefficient, 1.0, 1e-12);
    EXPECT_NEAR(r.intercept, 0.0, 1e-12);
    // Looser than the slope's tolerance because a standard error is a square root: a rounding
    // residue of 1e-16 becomes 1e-8.
    EXPECT_NEAR(r.regressionStd, 0.0, 1e-7);
    EXPECT_NEAR(r.coefficientStdError, 0.0, 1e-7);
    EXPECT_NEAR(r.interceptStdError, 0.0, 1e-7);
  }
}

TEST(Gorreg, EtaOfTheCalibrationAndPopulationMoments) {
  const std::vector<double> x = {6.0, 7.0, 8.0, 9.0};
  const std::vector<double> y = {4.6, 5.5, 5.9, 6.6};
  const OrthogonalRegression r = GORREG(x, y, 4, 0.5, 0.22);
  // eta is the squared ratio of the y error to the x error: (0.22 / 0.5)^2 = 0.1936.
  EXPECT_NEAR(r.eta, 0.1936, 1e-15);
  // Moments divided by n (not n - 1).
  EXPECT_NEAR(VARCOV(4, x, x, 7.5, 7.5), 1.25, 1e-14);
  // The line from the closed form with those moments.
  const double sxx = 1.25, xm = 7.5, ym = (4.6 + 5.5 + 5.9 + 6.6) / 4.0;
  const double sxy = VARCOV(4, x, y, xm, ym), syy = VARCOV(4, y, y, ym, ym);
  const double eta = 0.1936;
  // The root with the plus sign gives the slope the sign of sxy, which must not be zero. Here sxy
  // = 0.8 and syy = 0.5225, so d is about 0.649, between 0.64 (y on x) and 0.653 (x on y).
  const double d =
      (syy - eta * sxx + std::sqrt((syy - eta * sxx) * (syy - eta * sxx) + 4 * eta * sxy * sxy)) / (2 * sxy);
  EXPECT_NEAR(r.coefficient, d, 1e-12);
  EXPECT_NEAR(r.intercept, ym - d * xm, 1e-12);
  EXPECT_GT(r.regressionStd, 0.0);
}

TEST(Gorreg, EtaMovesBetweenTheTwoLeastSquaresLines) {
  const std::vector<double> x = {1.0, 2.0, 3.0, 4.0, 5.0};
  const std::vector<double> y = {1.2, 1.9, 3.4, 3.8, 5.3};
  const int n = 5;
  const double xm = 3.0, ym = (1.2 + 1.9 + 3.4 + 3.8 + 5.3) / 5.0;
  const double sxx = VARCOV(n, x, x, xm, xm), syy = VARCOV(n, y, y, ym, ym), sxy = VARCOV(n, x, y, xm, ym);
  const double yOnX = sxy / sxx;  // least squares of y on x
  const double xOnY = syy / sxy;  // least squares of x on y, as a slope of y against x
  // A huge eta puts all the error in y, a tiny one all in x; the slope moves from 1.01 to about
  // 1.036.
  EXPECT_NEAR(GOREGR(n, xm, ym, sxx, syy, sxy, 1e8).coefficient, yOnX, 1e-6);
  EXPECT_NEAR(GOREGR(n, xm, ym, sxx, syy, sxy, 1e-8).coefficient, xOnY, 1e-6);
  // At eta = 0 the closed form reduces to syy / sxy exactly, hence the tighter tolerance.
  EXPECT_NEAR(GOREGR(n, xm, ym, sxx, syy, sxy, 0.0).coefficient, xOnY, 1e-12);
  // eta = 1: the orthogonal line, whose slope solves Sxy d^2 + (Sxx - Syy) d - Sxy = 0.
  const double d = GOREGR(n, xm, ym, sxx, syy, sxy, 1.0).coefficient;
  EXPECT_NEAR(sxy * d * d + (sxx - syy) * d - sxy, 0.0, 1e-12);
}

TEST(Gorreg, TwoPointsDivideByZero) {
  const std::vector<double> x = {1.0, 2.0};
  const std::vector<double> y = {3.0, 5.0};
  const OrthogonalRegression r = GORREG(x, y, 2, 0.5, 0.22);
  EXPECT_NEAR(r.coefficient, 2.0, 1e-12);
  // Not finite covers both outcomes: a zero residual gives 0/0, a rounding residue gives infinity.
  EXPECT_FALSE(std::isfinite(r.regressionStd));  // divided by n - 2 = 0
}

TEST(Sregr, OrdinaryLeastSquaresWithResidualErrors) {
  const std::vector<double> x = {1.0, 2.0, 3.0, 4.0, 5.0};
  const std::vector<double> y = {1.2, 1.9, 3.4, 3.8, 5.3};
  const int n = 5;
  const double xm = 3.0, ym = (1.2 + 1.9 + 3.4 + 3.8 + 5.3) / 5.0;
  const MomentsRegression r =
      SREGR(n, xm, ym, VARCOV(n, x, x, xm, xm), VARCOV(n, y, y, ym, ym), VARCOV(n, x, y, xm, ym));
  // Textbook values: slope 1.01, intercept 0.09, SSE 0.359, s^2 = SSE / 3, se slope = sqrt(s^2 / 10).
  EXPECT_NEAR(r.coefficient, 1.01, 1e-12);
  EXPECT_NEAR(r.intercept, 0.09, 1e-12);
  double sse = 0.0;
  // Summed from the points themselves, so the check does not lean on the moments given to SREGR.
  for (int i = 0; i < n; ++i) sse += std::pow(y[i] - (0.09 + 1.01 * x[i]), 2);
  EXPECT_NEAR(r.regressionStd, std::sqrt(sse / 3.0), 1e-12);
  EXPECT_NEAR(r.coefficientStdError, std::sqrt(sse / 3.0 / 10.0), 1e-12);
  EXPECT_NEAR(r.interceptStdError, std::sqrt(sse / 3.0 * (1.0 / 5.0 + 9.0 / 10.0)), 1e-12);
  // Minus the x mean times the slope's variance; 10 is the sum of squared x deviations. With a
  // positive x mean, a steeper slope goes with a lower intercept.
  EXPECT_NEAR(r.covariance, -3.0 * sse / 3.0 / 10.0, 1e-12);
}

}  // namespace
}  // namespace quelt
