/*
 * Fits straight lines from a point count, means and second moments. GORREG reduces raw points to
 * their means, gets the three moments from VARCOV and the variance ratio from the two errors, and
 * passes them to GOREGR. SREGR is a separate path for callers that already hold the moments. No
 * state is kept, and degenerate moments surface as infinities or NaN in the result.
 */
#include "calibration/gorreg.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>

namespace quelt {

// The means must be those of the same n values, or the product subtracted does not centre the sum.
// One series passed as both u and v gives its variance.
double VARCOV(int n, std::span<const double> u, std::span<const double> v, double meanU, double meanV) {
  assert(n <= 0 || (u.size() >= static_cast<std::size_t>(n) && v.size() >= static_cast<std::size_t>(n)));
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += u[static_cast<std::size_t>(i)] * v[static_cast<std::size_t>(i)];
  const double count = n;
  return sum / count - meanU * meanV;
}

MomentsRegression GOREGR(int n, double xm, double ym, double sxx, double syy, double sxy, double eta) {
  const double count = n;
  MomentsRegression line;
  const double spread = syy - eta * sxx;
  const double root = std::sqrt(spread * spread + 4.0 * eta * sxy * sxy);
  // d = (spread + root) / (2 Sxy), U = (root - spread) / (2 eta) and T = (eta Sxx + Syy - root) /
  // (2 eta), each written so that no two nearly equal terms are subtracted: on points that lie on
  // a line the direct forms leave T a rounding error below 0 and every error NaN.
  double u = 0.0;
  // With eta = 0 the spread is Syy, so this branch runs and avoids dividing by 2 eta. For Sxx =
  // Syy = 2, Sxy = 1 and eta = 1, spread is 0 and root 2, so d = 1 and U = 1.
  if (spread >= 0.0) {
    line.coefficient = (spread + root) / (2.0 * sxy);
    u = 2.0 * sxy * sxy / (spread + root);
  } else {
    line.coefficient = 2.0 * eta * sxy / (root - spread);
    u = (root - spread) / (2.0 * eta);
  }
  const double d = line.coefficient;
  line.intercept = ym - d * xm;
  // T is 2 (Sxx Syy - Sxy^2) / (eta Sxx + Syy + root), never negative but for rounding.
  const double t = std::max(2.0 * (sxx * syy - sxy * sxy) / (eta * sxx + syy + root), 0.0);
  // A NaN in T passes through std::max, which returns its first argument when the comparison
  // fails, so it still shows in the errors.
  const double s2 = (count - 1.0) * (eta + d * d) * t / (count - 2.0);
  const double v = -t * d;
  // t + u is Sxx again: in the example above 1 + 1 = 2.
  const double varianceD = ((t + u) * s2 - v * v) / ((count - 1.0) * u * u);
  line.coefficientStdError = std::sqrt(varianceD);
  line.interceptStdError =
      std::sqrt(xm * xm * line.coefficientStdError * line.coefficientStdError + s2 / count);
  line.covariance = -line.coefficientStdError * line.coefficientStdError * xm;
  line.regressionStd = std::sqrt(s2);
  return line;
}

MomentsRegression SREGR(int n, double xm, double ym, double sxx, double syy, double sxy) {
  const double count = n;
  MomentsRegression line;
  line.coefficient = sxy / sxx;
  const double d = line.coefficient;
  line.intercept = ym - d * xm;
  // The moments are divided by n, so the factor n restores the residual sum of squares. Points
  // (0,0), (1,1), (2,1) give d = 0.5 and s2 = (1/6) / (3 - 2).
  const double s2 = count * (syy - 2.0 * d * sxy + d * d * sxx) / (count - 2.0);
  const double varianceD = s2 / (count * sxx);
  line.coefficientStdError = std::sqrt(varianceD);
  line.interceptStdError = std::sqrt(s2 / count + xm * xm * varianceD);
  line.covariance = -xm * varianceD;
  line.regressionStd = std::sqrt(s2);
  return line;
}

OrthogonalRegression GORREG(std::span<const double> x, std::span<const double> y, int n, double errorX,
                            double errorY) {
  assert(n <= 0 || (x.size() >= static_cast<std::size_t>(n) && y.size() >= static_cast<std::size_t>(n)));
  double sumX = 0.0, sumY = 0.0;
  for (int i = 0; i < n; ++i) {
    sumX += x[static_cast<std::size_t>(i)];
    sumY += y[static_cast<std::size_t>(i)];
  }
  const double count = n;
  const double xm = sumX / count;
  const double ym = sumY / count;
  const double sxx = VARCOV(n, x, x, xm, xm);
  const double syy = VARCOV(n, y, y, ym, ym);
  const double sxy = VARCOV(n, x, y, xm, ym);
  OrthogonalRegression result;
  // Only the ratio counts: errors of 0.5 in y and 0.25 in x give eta = 4.
  result.eta = (errorY / errorX) * (errorY / errorX);
  const MomentsRegression line = GOREGR(n, xm, ym, sxx, syy, sxy, result.eta);
  result.intercept = line.intercept;
  result.coefficient = line.coefficient;
  result.interceptStdError = line.interceptStdError;
  result.coefficientStdError = line.coefficientStdError;
  result.regressionStd = line.regressionStd;
  return result;
}

}  // namespace quelt
