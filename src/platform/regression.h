#pragma once
// Least-squares regression: the straight line y = intercept + slope x with its statistics, and
// weighted multiple linear regression with intercept and its analysis of variance, with a text
// rendering of the statistics tables for the numerical library's output unit.
//
// Nothing throws. Results that cannot be computed (no data, too few points, zero spread, no error
// degrees of freedom) are NaN.
#include <Eigen/Core>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace quelt {

// Statistics of a straight-line fit, numbered as the callers index them (1-based in `stat`):
//  1 mean of x, 2 mean of y, 3 sample variance of x, 4 sample variance of y, 5 correlation
//  coefficient, 6 standard error of the intercept, 7 standard error of the slope, 8 degrees of
//  freedom for regression (1), 9 regression sum of squares, 10 degrees of freedom for error
//  (points - 2), 11 error sum of squares, 12 number of points left out because x or y is NaN.
struct LineFit {
  double intercept = 0.0;
  double slope = 0.0;
  std::array<double, 12> statistics{};
  double stat(int oneBased) const { return statistics[static_cast<std::size_t>(oneBased - 1)]; }
};

// Unweighted least-squares line through the points (x[i], y[i]); the spans must have equal sizes
// (the shorter size is used otherwise). Two points give the line through both, with NaN standard
// errors; fewer points, or all x equal, give NaN intercept and slope.
LineFit fitLine(std::span<const double> x, std::span<const double> y);

// Weighted multiple linear regression with intercept, y = b0 + b1 x1 + ... + bp xp, minimising
// sum w_i r_i^2. Rows whose regressors, y or weight are NaN, or whose weight is negative, are left
// out and counted as missing; rows of weight 0 take no part and are not counted as observations.
//
// Rank: the columns (intercept first, then x1, x2, ... in order) are orthogonalised in turn; a
// regressor whose part orthogonal to the columns before it has a (weighted) sum of squares of at
// most `tolerance` times its own sum of squares about the weighted mean is declared linearly
// dependent: its coefficient is 0 and its standard error, t, p-value, variance inflation and
// covariances are NaN. With no observation every coefficient is NaN.

// Analysis of variance, numbered as the callers index it (1-based in `anova`):
//  1 DF regression, 2 DF error, 3 DF corrected total, 4 SS regression, 5 SS error, 6 SS total,
//  7 mean square regression, 8 mean square error, 9 overall F, 10 p-value of F, 11 R^2 in percent,
//  12 adjusted R^2 in percent, 13 estimated standard deviation of the model error, 14 weighted mean
//  of y, 15 coefficient of variation in percent.
// Coefficient table, one row per coefficient (row 0 the intercept): column 0 estimate, 1 standard
// error, 2 t statistic, 3 two-sided p-value of t, 4 variance inflation factor (NaN for the
// intercept). Sequential statistics, one row per regressor in order: DF, sum of squares added, F,
// p-value of F.
struct WeightedRegression {
  Eigen::VectorXd coefficients;      // p + 1: b0, b1, ..., bp
  Eigen::MatrixXd coefficientTable;  // (p + 1) x 5
  Eigen::MatrixXd covariance;        // (p + 1) x (p + 1), s^2 (X'WX)^-1
  Eigen::MatrixXd sequential;        // p x 4
  std::array<double, 15> anova{};
  int rank = 0;          // number of independent columns, intercept included
  int observations = 0;  // rows with positive weight that took part
  int missingRows = 0;
  double errorDegreesOfFreedom = 0.0;
  double errorSumOfSquares = 0.0;
  Eigen::VectorXd regressorMinimum;  // p, over the rows that took part (NaN when none)
  Eigen::VectorXd regressorMaximum;
  double aov(int oneBased) const { return anova[static_cast<std::size_t>(oneBased - 1)]; }
};

// regressors: n rows, p columns (x1..xp; p may be 0); response: n values of y; weights: n weights,
// or empty for all 1; tolerance: see above (100 * machine epsilon is the usual choice).
WeightedRegression fitWeightedRegression(Eigen::Ref<const Eigen::MatrixXd> regressors,
                                         Eigen::Ref<const Eigen::VectorXd> response,
                                         Eigen::Ref<const Eigen::VectorXd> weights,
                                         double tolerance = 2.220446049250313e-14);

// The statistics tables of a weighted regression as text lines (analysis of variance, model
// summary, sequential statistics, inference on the coefficients and their covariance matrix).
// `regressorNames` names x1..xp (missing names become "x1", "x2", ...). NaN is written "NaN",
// infinities "Infinity" / "-Infinity".
std::vector<std::string> renderRegressionReport(const WeightedRegression& fit,
                                                const std::vector<std::string>& regressorNames = {});

}  // namespace quelt
