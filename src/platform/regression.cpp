/*
 * Fits straight lines and weighted multiple regressions by least squares, and turns the second
 * kind of fit into a text report. The line fit works from sums about the means. The multiple fit
 * scales the rows by the root of their weight, orthogonalises the columns in order and reads
 * coefficients, sums of squares and covariances off the triangular factor. Results that are not
 * defined are mostly set to NaN, which flows on through later arithmetic into the report. The
 * report first makes short texts of most numbers and then places them in fixed columns.
 */
#include "platform/regression.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/distributions.h"
#include "platform/fortran_format.h"

namespace quelt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A zero, negative or NaN denominator gives NaN, so a variance from one observation (n - 1 = 0) is
// not defined rather than infinite.
double divideOrNaN(double numerator, double denominator) {
  return denominator > 0.0 ? numerator / denominator : kNaN;
}

}  // namespace

// Skips a pair when either value is NaN and ignores the tail of the longer span without counting
// it as missing. For x = 1, 2, 3 and y = 2, 4, 7: sxx = 2, sxy = 5, slope 2.5, intercept -2/3 and
// error sum of squares 1/6.
LineFit fitLine(std::span<const double> x, std::span<const double> y) {
  LineFit fit;
  fit.statistics.fill(kNaN);
  const std::size_t count = std::min(x.size(), y.size());
  double n = 0.0, sumX = 0.0, sumY = 0.0;
  int missing = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) {
      ++missing;
      continue;
    }
    n += 1.0;
    sumX += x[i];
    sumY += y[i];
  }
  // Values without spread (all the same) have a sum of squares about their mean of exactly 0: the
  // slope or the correlation is then not defined every time rather than a ratio of rounding errors.
  bool constantX = true, constantY = true;
  // NaN marks "no pair seen yet"; this works because pairs with a NaN are passed over before the
  // test.
  double firstX = kNaN, firstY = kNaN;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) continue;
    if (std::isnan(firstX)) {
      firstX = x[i];
      firstY = y[i];
    }
    constantX = constantX && x[i] == firstX;
    constantY = constantY && y[i] == firstY;
  }
  // The common value itself is the mean of a constant column: 0.1 three times sums to
  // 0.30000000000000004, and a third of that is not 0.1.
  const double meanX = n > 0.0 ? (constantX ? firstX : sumX / n) : kNaN;
  const double meanY = n > 0.0 ? (constantY ? firstY : sumY / n) : kNaN;
  double sxx = 0.0, syy = 0.0, sxy = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) continue;
    const double dx = x[i] - meanX, dy = y[i] - meanY;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
  }
  // One point, or points that share one x, give no slope; the NaN then carries into the intercept.
  fit.slope = n >= 2.0 && sxx > 0.0 ? sxy / sxx : kNaN;
  fit.intercept = meanY - fit.slope * meanX;
  double sse = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) continue;
    const double r = y[i] - (fit.intercept + fit.slope * x[i]);
    sse += r * r;
  }
  // Needed when no pair took part: the loop above then adds nothing and would leave an error sum
  // of 0, as if the fit were perfect.
  if (std::isnan(fit.slope)) sse = kNaN;
  const double errorDf = n - 2.0;
  // Two degrees of freedom go to slope and intercept. Two points therefore have a slope but a NaN
  // variance, and so NaN standard errors.
  const double s2 = errorDf > 0.0 ? sse / errorDf : kNaN;
  fit.statistics[0] = meanX;
  fit.statistics[1] = meanY;
  fit.statistics[2] = divideOrNaN(sxx, n - 1.0);
  fit.statistics[3] = divideOrNaN(syy, n - 1.0);
  fit.statistics[4] = sxx > 0.0 && syy > 0.0 ? sxy / std::sqrt(sxx * syy) : kNaN;
  // Standard error of the intercept, that is, of the line at x = 0, which grows with the distance
  // of the mean x from 0. With the numbers above: sqrt(1/6 * (1/3 + 4/2)) = 0.624.
  fit.statistics[5] = std::sqrt(s2 * (1.0 / n + meanX * meanX / sxx));
  fit.statistics[6] = std::sqrt(s2 / sxx);
  fit.statistics[7] = 1.0;
  // Sum of squares explained by the line: 2.5 * 5 = 12.5 in the example, which with the error sum
  // 1/6 makes up syy = 12.667.
  fit.statistics[8] = std::isnan(fit.slope) ? kNaN : fit.slope * sxy;
  fit.statistics[9] = n >= 2.0 ? errorDf : kNaN;
  fit.statistics[10] = sse;
  fit.statistics[11] = missing;
  return fit;
}

// Solves the weighted problem as an ordinary one: each row that takes part is multiplied by
// sqrt(w), so squared residuals carry the weight w. Column 0 is the intercept and regressor j sits
// in column j + 1, an offset that the coefficients, the coefficient table and the covariance
// share, while the sequential table and the minima and maxima are indexed by regressor. An empty
// weight vector means weight 1 for every row.
WeightedRegression fitWeightedRegression(Eigen::Ref<const Eigen::MatrixXd> regressors,
                                         Eigen::Ref<const Eigen::VectorXd> response,
                                         Eigen::Ref<const Eigen::VectorXd> weights, double tolerance) {
  const Eigen::Index p = regressors.cols();
  const Eigen::Index cols = p + 1;
  Eigen::Index rows = std::min(regressors.rows(), response.size());
  const bool weighted = weights.size() > 0;
  if (weighted) rows = std::min(rows, weights.size());

  WeightedRegression fit;
  fit.anova.fill(kNaN);
  fit.coefficients = Eigen::VectorXd::Constant(cols, kNaN);
  fit.coefficientTable = Eigen::MatrixXd::Constant(cols, 5, kNaN);
  fit.covariance = Eigen::MatrixXd::Constant(cols, cols, kNaN);
  fit.sequential = Eigen::MatrixXd::Constant(p, 4, kNaN);
  fit.regressorMinimum = Eigen::VectorXd::Constant(p, kNaN);
  fit.regressorMaximum = Eigen::VectorXd::Constant(p, kNaN);
  fit.errorDegreesOfFreedom = kNaN;
  fit.errorSumOfSquares = kNaN;

  // Rows that take part, as sqrt(w) times [1 x] and sqrt(w) y.
  std::vector<Eigen::Index> used;
  used.reserve(static_cast<std::size_t>(rows));
  for (Eigen::Index i = 0; i < rows; ++i) {
    const double w = weighted ? weights[i] : 1.0;
    // A negative or NaN weight makes the row count as missing. This test comes before the one for
    // zero, so a row of weight 0 with a NaN response is also counted as missing.
    if (std::isnan(w) || w < 0.0 || std::isnan(response[i]) || regressors.row(i).hasNaN()) {
      ++fit.missingRows;
      continue;
    }
    // A row of weight 0 is left out without being counted, neither as missing nor as an
    // observation, so it adds no degree of freedom.
    if (w == 0.0) continue;
    used.push_back(i);
  }
  const Eigen::Index m = static_cast<Eigen::Index>(used.size());
  fit.observations = static_cast<int>(m);
  // Without rows the tables keep their NaN filling; the code below reads used[0] and needs at
  // least one row.
  if (m == 0) return fit;

  Eigen::MatrixXd z(m, cols);
  Eigen::VectorXd yz(m), sqrtW(m);
  double sumW = 0.0, sumWY = 0.0;
  Eigen::VectorXd sumWX = Eigen::VectorXd::Zero(p);
  for (Eigen::Index k = 0; k < m; ++k) {
    const Eigen::Index i = used[static_cast<std::size_t>(k)];
    const double w = weighted ? weights[i] : 1.0;
    sqrtW[k] = std::sqrt(w);
    z(k, 0) = sqrtW[k];
    for (Eigen::Index j = 0; j < p; ++j) z(k, j + 1) = sqrtW[k] * regressors(i, j);
    yz[k] = sqrtW[k] * response[i];
    sumW += w;
    sumWY += w * response[i];
    sumWX += w * regressors.row(i).transpose();
  }
  // A response without spread (every y the same) has a total sum of squares of exactly 0, so that
  // its R^2 is not defined every time rather than a ratio of rounding errors.
  bool constantResponse = true;
  for (const Eigen::Index i : used) constantResponse = constantResponse && response[i] == response[used[0]];
  const double meanY = constantResponse ? response[used[0]] : sumWY / sumW;
  // Weighted sum of squares of each column about its mean, the yardstick for the dependence test
  // and later for the variance inflation. The intercept has no spread, so its entry is the squared
  // length of its own column, the sum of the weights.
  Eigen::VectorXd centredSS = Eigen::VectorXd::Zero(cols);
  centredSS[0] = sumW;
  double sst = 0.0;
  for (Eigen::Index k = 0; k < m; ++k) {
    const Eigen::Index i = used[static_cast<std::size_t>(k)];
    const double w = sqrtW[k] * sqrtW[k];
    sst += w * (response[i] - meanY) * (response[i] - meanY);
    for (Eigen::Index j = 0; j < p; ++j) {
      const double d = regressors(i, j) - sumWX[j] / sumW;
      centredSS[j + 1] += w * d * d;
    }
  }
  // The ranges cover the rows that take part, so an extreme value in a row of weight 0 does not
  // widen them.
  for (Eigen::Index j = 0; j < p; ++j) {
    fit.regressorMinimum[j] = regressors(used[0], j);
    fit.regressorMaximum[j] = regressors(used[0], j);
    for (const Eigen::Index i : used) {
      fit.regressorMinimum[j] = std::min(fit.regressorMinimum[j], regressors(i, j));
      fit.regressorMaximum[j] = std::max(fit.regressorMaximum[j], regressors(i, j));
    }
  }

  // Modified Gram-Schmidt with one re-orthogonalisation, columns in order.
  Eigen::MatrixXd q = Eigen::MatrixXd::Zero(m, cols);
  Eigen::MatrixXd r = Eigen::MatrixXd::Zero(cols, cols);
  std::vector<bool> independent(static_cast<std::size_t>(cols), false);
  std::vector<Eigen::Index> accepted;
  // Takes from each column its projections on the columns accepted so far. The second pass removes
  // what rounding left behind, and its corrections are added to r as well, so that q times r still
  // reproduces the accepted columns of z.
  for (Eigen::Index j = 0; j < cols; ++j) {
    Eigen::VectorXd v = z.col(j);
    for (int pass = 0; pass < 2; ++pass) {
      for (const Eigen::Index k : accepted) {
        // The projection uses the already reduced v, not the original column, which limits the
        // build-up of rounding errors.
        const double c = q.col(k).dot(v);
        r(k, j) += c;
        v -= c * q.col(k);
      }
    }
    const double residualSS = v.squaredNorm();
    // Once the intercept is accepted, residualSS / centredSS is the share of the column's spread
    // that earlier accepted columns do not explain. With a tolerance of 0.01, a regressor
    // explained to 99.5 % leaves 0.005 and is rejected. Of two collinear regressors the earlier is
    // kept, so column order matters.
    if (centredSS[j] > 0.0 && residualSS > tolerance * centredSS[j] && std::isfinite(residualSS)) {
      r(j, j) = std::sqrt(residualSS);
      q.col(j) = v / r(j, j);
      independent[static_cast<std::size_t>(j)] = true;
      accepted.push_back(j);
    }
  }
  const Eigen::Index rank = static_cast<Eigen::Index>(accepted.size());
  fit.rank = static_cast<int>(rank);

  // Coefficients from R b = Q'y on the independent columns; dependent columns get 0.
  Eigen::MatrixXd rr(rank, rank);
  Eigen::VectorXd qy(rank);
  // Packs the accepted columns into a dense triangle. Index a counts accepted columns and
  // accepted[a] gives the column number; the two differ as soon as a column has been rejected.
  for (Eigen::Index a = 0; a < rank; ++a) {
    qy[a] = q.col(accepted[static_cast<std::size_t>(a)]).dot(yz);
    for (Eigen::Index b = 0; b < rank; ++b)
      rr(a, b) = r(accepted[static_cast<std::size_t>(a)], accepted[static_cast<std::size_t>(b)]);
  }
  const Eigen::VectorXd solved = rr.triangularView<Eigen::Upper>().solve(qy);
  fit.coefficients.setZero();
  for (Eigen::Index a = 0; a < rank; ++a) fit.coefficients[accepted[static_cast<std::size_t>(a)]] = solved[a];
  if (!independent[0]) fit.coefficients.setConstant(kNaN);  // no usable observation weight

  // Summed from the residuals themselves, since the difference of total and regression sums would
  // lose digits when the fit is close.
  double sse = 0.0;
  for (Eigen::Index k = 0; k < m; ++k) {
    const Eigen::Index i = used[static_cast<std::size_t>(k)];
    double predicted = fit.coefficients[0];
    for (Eigen::Index j = 0; j < p; ++j) predicted += fit.coefficients[j + 1] * regressors(i, j);
    const double residual = sqrtW[k] * (response[i] - predicted);
    sse += residual * residual;
  }
  // The columns of q are orthonormal, so qy[a] squared is what column a explains. The intercept's
  // share belongs to the mean and is left out.
  double ssr = 0.0;
  for (Eigen::Index a = 0; a < rank; ++a)
    if (accepted[static_cast<std::size_t>(a)] != 0) ssr += qy[a] * qy[a];

  // Rejected columns use no degree of freedom: 10 rows and 3 regressors, one of them dependent,
  // have rank 3 and so 7 for error, 2 for regression and 9 in total.
  const double dfe = static_cast<double>(m - rank);
  const double dfr = static_cast<double>(rank - 1);
  const double dft = static_cast<double>(m - 1);
  // With as many independent columns as rows, nothing is left to estimate the error from; the NaN
  // here passes to F, the standard errors and the covariance.
  const double mse = divideOrNaN(sse, dfe);
  const double msr = divideOrNaN(ssr, dfr);
  fit.errorDegreesOfFreedom = dfe;
  fit.errorSumOfSquares = sse;
  fit.anova[0] = dfr;
  fit.anova[1] = dfe;
  fit.anova[2] = dft;
  fit.anova[3] = ssr;
  fit.anova[4] = sse;
  fit.anova[5] = sst;
  fit.anova[6] = msr;
  fit.anova[7] = mse;
  fit.anova[8] = msr / mse;
  fit.anova[9] = fisherFUpperP(fit.anova[8], dfr, dfe);
  fit.anova[10] = sst > 0.0 ? 100.0 * ssr / sst : kNaN;
  // Compares mean squares instead of sums, which charges for every column used. With 11 rows, rank
  // 3, sst = 100 and sse = 20, R-squared is 80 % but the adjusted value is 100 * (1 - 2.5 / 10) =
  // 75 %.
  fit.anova[11] = sst > 0.0 && dft > 0.0 ? 100.0 * (1.0 - mse / (sst / dft)) : kNaN;
  fit.anova[12] = std::sqrt(mse);
  fit.anova[13] = meanY;
  fit.anova[14] = 100.0 * std::sqrt(mse) / meanY;

  // Covariance s^2 (R'R)^-1 on the independent columns.
  const Eigen::MatrixXd rInverse =
      rr.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(rank, rank));
  // The inverse of R'R is the inverse of R times its own transpose, so R'R is never formed and its
  // poorer conditioning is avoided.
  const Eigen::MatrixXd unscaled = rInverse * rInverse.transpose();
  // Spreads the packed matrix back to the full column numbers; rows and columns of rejected
  // regressors stay NaN.
  for (Eigen::Index a = 0; a < rank; ++a)
    for (Eigen::Index b = 0; b < rank; ++b)
      fit.covariance(accepted[static_cast<std::size_t>(a)], accepted[static_cast<std::size_t>(b)]) =
          mse * unscaled(a, b);
  for (Eigen::Index j = 0; j < cols; ++j) {
    fit.coefficientTable(j, 0) = fit.coefficients[j];
    // A rejected column shows its coefficient 0 and NaN in the other places, which tells it apart
    // from an estimate that happens to be 0.
    if (!independent[static_cast<std::size_t>(j)]) continue;
    const double se = std::sqrt(fit.covariance(j, j));
    const double t = fit.coefficients[j] / se;
    fit.coefficientTable(j, 1) = se;
    fit.coefficientTable(j, 2) = t;
    fit.coefficientTable(j, 3) = studentTTwoSidedP(t, dfe);
  }
  for (Eigen::Index a = 0; a < rank; ++a) {
    const Eigen::Index j = accepted[static_cast<std::size_t>(a)];
    // The diagonal element is 1 / (centredSS * (1 - R2)), with R2 from regressing this column on
    // the other accepted ones, so the product is 1 / (1 - R2): R2 = 0.8 gives 5. The intercept
    // keeps its NaN.
    if (j > 0) fit.coefficientTable(j, 4) = unscaled(a, a) * centredSS[j];
  }
  // Sum of squares that each regressor adds to those before it. The parts add up to the regression
  // sum of squares, but each depends on the order of the columns.
  for (Eigen::Index j = 0; j < p; ++j) {
    const auto it = std::find(accepted.begin(), accepted.end(), j + 1);
    if (it == accepted.end()) {
      fit.sequential(j, 0) = 0.0;
      fit.sequential(j, 1) = 0.0;
      continue;
    }
    // The position in the accepted list, not the column number, is the index into qy.
    const double ss = qy[it - accepted.begin()] * qy[it - accepted.begin()];
    fit.sequential(j, 0) = 1.0;
    fit.sequential(j, 1) = ss;
    fit.sequential(j, 2) = ss / mse;
    fit.sequential(j, 3) = fisherFUpperP(ss / mse, 1.0, dfe);
  }
  return fit;
}

namespace {

// The report's lines. Statistics are written in three forms: scientific (1P,E14.6 with an exponent
// of two digits, or three when it needs them), general (six significant digits without trailing
// zeros, scientific for exponents below -4 or above 5) and fixed (Fw.d); degrees of freedom are
// whole numbers without decimals, other values with two. Scientific and general texts are made
// by `scientificText` and `generalText` and placed with A fields: none is wider than its field.
struct ReportFormats {
  Format analysisHead{
      "(/,'                    * * * Analysis of Variance * * *',/,/,"
      "'                            Sum of            Mean                     Prob. of',/,"
      "' Source            DF      Squares          Square     Overall F     Larger F')"};
  Format regressionRow{"(' Regression   ',A7,A14,A16,A14,F13.4)"};
  Format errorRow{"(' Error        ',A7,A14,A16)"};
  Format totalRow{"(' Total        ',A7,A14)"};
  Format modelHead{
      "(/,'                 * * * Information about the Model * * *',/,/,"
      "'   Multiple R-squared (%)    Adjusted R-squared (%)    Est. Std. Dev. of Model Error')"};
  Format modelRow{"(F25.4,F26.4,A33)"};
  Format meanHead{"('   Overall Mean of Y         Coefficient of Variation (%)')"};
  Format meanRow{"(A25,F26.4)"};
  Format sequentialHead{
      "(/,'                   * * * Sequential Statistics * * *',/,/,"
      "' Variable         DF  Sum of Squares             F  Prob. of Larger F')"};
  // Names are cut to 12 characters and the values start in column 14.
  Format sequentialRow{"(1X,A,T14,A7,A16,A14,F19.4)"};
  Format coefficientHead{
      "(/,'                  * * * Inference on Coefficients * * *',/,/,"
      "' Coefficient        Estimate    Std. Error   t-statistic  Prob. of Larger |t|  Variance Inflation')"};
  // The intercept's row ends before the variance inflation.
  Format coefficientRow{"(1X,A,T14,3A14,F21.4,A20)"};
  Format covarianceHead{
      "(/,'    * * * Estimated Variance-Covariance Matrix of the Estimated Coefficients * * *',/)"};
  // The 13 blanks here and T14 in the rows below both start the values in column 14, so the names
  // stand over their columns. The repeat count 999 is an upper limit, as output ends with the last
  // item.
  Format covarianceNames{"(13X,999A14)"};  // names cut to 13 characters
  Format covarianceRow{"(1X,A,T14,999A14)"};
  Format wholeDegrees{"(I7)"};
  Format partDegrees{"(F7.2)"};
  // The explicit three-digit exponent keeps the letter E in the text. Plain Ew.d drops it for
  // exponents of 100 and more in Fortran, and scientificParts splits at that letter.
  Format scientific{"(1P,E30.6E3)"};
  Format significant{"(1P,E30.5E3)"};  // the six significant digits of the general form
};

std::string trimmedText(const Format& format, double value) {
  std::string text = writeText(format, value);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// The mantissa and the decimal exponent of a value written with `format` (1P,Ew.dE3).
struct ScientificParts {
  std::string mantissa;
  int exponent = 0;
};

// Needs a finite value, since "NaN" has no E to split at. "1.234500E+003" gives the mantissa
// "1.234500" and the exponent 3.
ScientificParts scientificParts(const Format& format, double value) {
  const std::string text = trimmedText(format, value);
  const std::size_t letter = text.find('E');
  return {text.substr(0, letter), std::stoi(text.substr(letter + 1))};
}

// "E+05", "E-12", "E+100".
std::string exponentText(int exponent) {
  const int size = exponent < 0 ? -exponent : exponent;
  return std::string("E") + (exponent < 0 ? '-' : '+') + (size < 10 ? "0" : "") + std::to_string(size);
}

// "2.500" becomes "2.5" and "3.000" becomes "3". A text without a point is left alone, because the
// zeros of "100" are part of the number.
void dropTrailingZeros(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
}

// NaN is written "NaN", infinities "Infinity" / "-Infinity".
std::string scientificText(const ReportFormats& formats, double value) {
  if (!std::isfinite(value)) return trimmedText(formats.scientific, value);
  const ScientificParts parts = scientificParts(formats.scientific, value);
  return parts.mantissa + exponentText(parts.exponent);
}

// Chooses the form by the exponent after rounding to six digits: 999999.7 is first written
// 1.00000E+006, so its exponent is 6 and the result is "1E+06".
std::string generalText(const ReportFormats& formats, double value) {
  if (!std::isfinite(value)) return trimmedText(formats.significant, value);
  ScientificParts parts = scientificParts(formats.significant, value);
  if (parts.exponent < -4 || parts.exponent > 5) {
    dropTrailingZeros(parts.mantissa);
    return parts.mantissa + exponentText(parts.exponent);
  }
  std::string text;
  // 5 minus the exponent is the number of decimals that leaves six significant digits: 12.3456789
  // has exponent 1, hence 4 decimals and "12.3457". The range test above keeps the count between 0
  // and 9.
  editFixed(text, value, 40, 5 - parts.exponent);
  text.erase(0, text.find_first_not_of(' '));
  dropTrailingZeros(text);
  return text;
}

// NaN and fractions take the form with decimals. Both forms are 7 wide, which matches the A7
// fields of the rows.
std::string degreesText(const ReportFormats& formats, double value) {
  const bool whole = std::isfinite(value) && value == std::floor(value);
  return writeText(whole ? formats.wholeDegrees : formats.partDegrees, value);
}

void append(std::vector<std::string>& lines, std::vector<std::string> records) {
  for (std::string& record : records) lines.push_back(std::move(record));
}

}  // namespace

// Lays out the finished fit section by section without recomputing anything. Values for A fields
// are turned into text first, while probabilities and percentages under F fields go in as numbers.
std::vector<std::string> renderRegressionReport(const WeightedRegression& fit,
                                                const std::vector<std::string>& regressorNames) {
  const ReportFormats formats;
  const auto sci = [&formats](double value) { return scientificText(formats, value); };
  const auto gen = [&formats](double value) { return generalText(formats, value); };
  const auto df = [&formats](double value) { return degreesText(formats, value); };
  const Eigen::Index p = fit.coefficients.size() - 1;
  std::vector<std::string> names;
  names.push_back("intercept");
  for (Eigen::Index j = 0; j < p; ++j) {
    const auto k = static_cast<std::size_t>(j);
    // A name that is absent or empty is replaced by its position counted from 1: names "age" and
    // "" with three regressors give age, x2, x3.
    names.push_back(k < regressorNames.size() && !regressorNames[k].empty() ? regressorNames[k]
                                                                            : "x" + std::to_string(j + 1));
  }
  const auto name = [&names](Eigen::Index j, std::size_t width) {
    return names[static_cast<std::size_t>(j)].substr(0, width);
  };

  std::vector<std::string> lines;
  append(lines, writeRecords(formats.analysisHead));
  append(lines, writeRecords(formats.regressionRow, df(fit.aov(1)), sci(fit.aov(4)), sci(fit.aov(7)),
                             gen(fit.aov(9)), fit.aov(10)));
  append(lines, writeRecords(formats.errorRow, df(fit.aov(2)), sci(fit.aov(5)), sci(fit.aov(8))));
  append(lines, writeRecords(formats.totalRow, df(fit.aov(3)), sci(fit.aov(6))));
  append(lines, writeRecords(formats.modelHead));
  append(lines, writeRecords(formats.modelRow, fit.aov(11), fit.aov(12), gen(fit.aov(13))));
  append(lines, writeRecords(formats.meanHead));
  append(lines, writeRecords(formats.meanRow, gen(fit.aov(14)), fit.aov(15)));
  append(lines, writeRecords(formats.sequentialHead));
  for (Eigen::Index j = 0; j < p; ++j) {
    // Regressor j has name j + 1, because name 0 is the intercept, which has no sequential row.
    append(lines, writeRecords(formats.sequentialRow, name(j + 1, 12), df(fit.sequential(j, 0)),
                               sci(fit.sequential(j, 1)), gen(fit.sequential(j, 2)), fit.sequential(j, 3)));
  }
  append(lines, writeRecords(formats.coefficientHead));
  for (Eigen::Index j = 0; j <= p; ++j) {
    const auto& row = fit.coefficientTable;
    if (j == 0) {
      append(lines, writeRecords(formats.coefficientRow, name(j, 12), sci(row(j, 0)), sci(row(j, 1)),
                                 gen(row(j, 2)), row(j, 3)));
    } else {
      append(lines, writeRecords(formats.coefficientRow, name(j, 12), sci(row(j, 0)), sci(row(j, 1)),
                                 gen(row(j, 2)), row(j, 3), gen(row(j, 4))));
    }
  }
  append(lines, writeRecords(formats.covarianceHead));
  // Rows of p + 1 values: the texts live in `texts` while the items view them.
  std::vector<std::string> texts;
  // Room for the longest row, a name and p + 1 values. Without it, growth of the vector would move
  // the strings while earlier items still view them.
  texts.reserve(static_cast<std::size_t>(p + 2));
  OutputItems head;
  for (Eigen::Index j = 0; j <= p; ++j) head.add(texts.emplace_back(name(j, 13)));
  append(lines, head.write(formats.covarianceNames));
  for (Eigen::Index i = 0; i <= p; ++i) {
    // Clearing keeps the reserved capacity, and the items that viewed the old texts have been
    // written and destroyed by now.
    texts.clear();
    OutputItems row;
    row.add(texts.emplace_back(name(i, 12)));
    for (Eigen::Index j = 0; j <= p; ++j) row.add(texts.emplace_back(sci(fit.covariance(i, j))));
    append(lines, row.write(formats.covarianceRow));
  }
  // Closes the report with an empty line.
  lines.emplace_back();
  return lines;
}

}  // namespace quelt
