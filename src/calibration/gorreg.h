#pragma once
// General orthogonal regression y = c + d x through points whose x and y both carry errors, with
// the ratio eta of the error variance of y to that of x given.
//
// Moments are population moments (divided by n). Nothing is validated: n <= 2 divides by zero or
// a negative count, and Sxy = 0 leaves the slope infinite or NaN unless eta Sxx exceeds Syy (then
// the line is horizontal); such results are returned as they come. The terms of GOREGR are
// computed in forms free of cancellation, so points on a line give errors of 0 (not NaN) and
// eta = 0 gives the least-squares line of x on y.
//
// GORREG(x, y, n, error of x, error of y): means and moments of the first n points, eta =
//   (error of y / error of x)^2, then GOREGR. Returns c, d, their standard errors, the regression
//   standard deviation s and eta.
// GOREGR(n, xm, ym, Sxx, Syy, Sxy, eta): the line from the moments (Fuller's errors-in-variables
//   estimator), with the standard errors of c and d, their covariance and s.
// VARCOV(n, u, v, mean u, mean v): (sum of u_i v_i) / n - mean u * mean v.
// SREGR(n, xm, ym, Sxx, Syy, Sxy): ordinary least squares of y on x from the same moments, with
//   residual-based standard errors: s^2 = n (Syy - 2 d Sxy + d^2 Sxx) / (n - 2), var d =
//   s^2 / (n Sxx), se c = sqrt(s^2 / n + xm^2 var d), cov(c, d) = -xm var d.

#include <span>

namespace quelt {

struct MomentsRegression {
  double intercept = 0.0;            // c
  double coefficient = 0.0;          // d
  double interceptStdError = 0.0;    // standard error of c
  double coefficientStdError = 0.0;  // standard error of d
  double covariance = 0.0;           // covariance of c and d
  double regressionStd = 0.0;        // s
};

struct OrthogonalRegression {
  double intercept = 0.0;
  double coefficient = 0.0;
  double interceptStdError = 0.0;
  double coefficientStdError = 0.0;
  double regressionStd = 0.0;
  double eta = 0.0;
};

double VARCOV(int n, std::span<const double> u, std::span<const double> v, double meanU, double meanV);

MomentsRegression GOREGR(int n, double xm, double ym, double sxx, double syy, double sxy, double eta);

MomentsRegression SREGR(int n, double xm, double ym, double sxx, double syy, double sxy);

OrthogonalRegression GORREG(std::span<const double> x, std::span<const double> y, int n, double errorX,
                            double errorY);

}  // namespace quelt
