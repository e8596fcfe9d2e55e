#include "platform/regression.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/distributions.h"

namespace quelt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double divideOrNaN(double numerator, double denominator) {
  return denominator > 0.0 ? numerator / denominator : kNaN;
}

}  // namespace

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
  fit.slope = n >= 2.0 && sxx > 0.0 ? sxy / sxx : kNaN;
  fit.intercept = meanY - fit.slope * meanX;
  double sse = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::isnan(x[i]) || std::isnan(y[i])) continue;
    const double r = y[i] - (fit.intercept + fit.slope * x[i]);
    sse += r * r;
  }
  if (std::isnan(fit.slope)) sse = kNaN;
  const double errorDf = n - 2.0;
  const double s2 = errorDf > 0.0 ? sse / errorDf : kNaN;
  fit.statistics[0] = meanX;
  fit.statistics[1] = meanY;
  fit.statistics[2] = divideOrNaN(sxx, n - 1.0);
  fit.statistics[3] = divideOrNaN(syy, n - 1.0);
  fit.statistics[4] = sxx > 0.0 && syy > 0.0 ? sxy / std::sqrt(sxx * syy) : kNaN;
  fit.statistics[5] = std::sqrt(s2 * (1.0 / n + meanX * meanX / sxx));
  fit.statistics[6] = std::sqrt(s2 / sxx);
  fit.statistics[7] = 1.0;
  fit.statistics[8] = std::isnan(fit.slope) ? kNaN : fit.slope * sxy;
  fit.statistics[9] = n >= 2.0 ? errorDf : kNaN;
  fit.statistics[10] = sse;
  fit.statistics[11] = missing;
  return fit;
}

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
    if (std::isnan(w) || w < 0.0 || std::isnan(response[i]) || regressors.row(i).hasNaN()) {
      ++fit.missingRows;
      continue;
    }
    if (w == 0.0) continue;
    used.push_back(i);
  }
  const Eigen::Index m = static_cast<Eigen::Index>(used.size());
  fit.observations = static_cast<int>(m);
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
  for (Eigen::Index j = 0; j < cols; ++j) {
    Eigen::VectorXd v = z.col(j);
    for (int pass = 0; pass < 2; ++pass) {
      for (const Eigen::Index k : accepted) {
        const double c = q.col(k).dot(v);
        r(k, j) += c;
        v -= c * q.col(k);
      }
    }
    const double residualSS = v.squaredNorm();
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
  for (Eigen::Index a = 0; a < rank; ++a) {
    qy[a] = q.col(accepted[static_cast<std::size_t>(a)]).dot(yz);
    for (Eigen::Index b = 0; b < rank; ++b)
      rr(a, b) = r(accepted[static_cast<std::size_t>(a)], accepted[static_cast<std::size_t>(b)]);
  }
  const Eigen::VectorXd solved = rr.triangularView<Eigen::Upper>().solve(qy);
  fit.coefficients.setZero();
  for (Eigen::Index a = 0; a < rank; ++a) fit.coefficients[accepted[static_cast<std::size_t>(a)]] = solved[a];
  if (!independent[0]) fit.coefficients.setConstant(kNaN);  // no usable observation weight

  double sse = 0.0;
  for (Eigen::Index k = 0; k < m; ++k) {
    const Eigen::Index i = used[static_cast<std::size_t>(k)];
    double predicted = fit.coefficients[0];
    for (Eigen::Index j = 0; j < p; ++j) predicted += fit.coefficients[j + 1] * regressors(i, j);
    const double residual = sqrtW[k] * (response[i] - predicted);
    sse += residual * residual;
  }
  double ssr = 0.0;
  for (Eigen::Index a = 0; a < rank; ++a)
    if (accepted[static_cast<std::size_t>(a)] != 0) ssr += qy[a] * qy[a];

  const double dfe = static_cast<double>(m - rank);
  const double dfr = static_cast<double>(rank - 1);
  const double dft = static_cast<double>(m - 1);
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
  fit.anova[11] = sst > 0.0 && dft > 0.0 ? 100.0 * (1.0 - mse / (sst / dft)) : kNaN;
  fit.anova[12] = std::sqrt(mse);
  fit.anova[13] = meanY;
  fit.anova[14] = 100.0 * std::sqrt(mse) / meanY;

  // Covariance s^2 (R'R)^-1 on the independent columns.
  const Eigen::MatrixXd rInverse =
      rr.triangularView<Eigen::Upper>().solve(Eigen::MatrixXd::Identity(rank, rank));
  const Eigen::MatrixXd unscaled = rInverse * rInverse.transpose();
  for (Eigen::Index a = 0; a < rank; ++a)
    for (Eigen::Index b = 0; b < rank; ++b)
      fit.covariance(accepted[static_cast<std::size_t>(a)], accepted[static_cast<std::size_t>(b)]) =
          mse * unscaled(a, b);
  for (Eigen::Index j = 0; j < cols; ++j) {
    fit.coefficientTable(j, 0) = fit.coefficients[j];
    if (!independent[static_cast<std::size_t>(j)]) continue;
    const double se = std::sqrt(fit.covariance(j, j));
    const double t = fit.coefficients[j] / se;
    fit.coefficientTable(j, 1) = se;
    fit.coefficientTable(j, 2) = t;
    fit.coefficientTable(j, 3) = studentTTwoSidedP(t, dfe);
  }
  for (Eigen::Index a = 0; a < rank; ++a) {
    const Eigen::Index j = accepted[static_cast<std::size_t>(a)];
    if (j > 0) fit.coefficientTable(j, 4) = unscaled(a, a) * centredSS[j];
  }
  for (Eigen::Index j = 0; j < p; ++j) {
    const auto it = std::find(accepted.begin(), accepted.end(), j + 1);
    if (it == accepted.end()) {
      fit.sequential(j, 0) = 0.0;
      fit.sequential(j, 1) = 0.0;
      continue;
    }
    const double ss = qy[it - accepted.begin()] * qy[it - accepted.begin()];
    fit.sequential(j, 0) = 1.0;
    fit.sequential(j, 1) = ss;
    fit.sequential(j, 2) = ss / mse;
    fit.sequential(j, 3) = fisherFUpperP(ss / mse, 1.0, dfe);
  }
  return fit;
}

namespace {

std::string number(double value, int width, int precision, char style = 'g') {
  char buffer[64];
  if (std::isnan(value)) {
    std::snprintf(buffer, sizeof buffer, "%*s", width, "NaN");
  } else if (std::isinf(value)) {
    std::snprintf(buffer, sizeof buffer, "%*s", width, value > 0 ? "Infinity" : "-Infinity");
  } else if (style == 'e') {
    std::snprintf(buffer, sizeof buffer, "%*.*E", width, precision, value);
  } else if (style == 'f') {
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision, value);
  } else {
    std::snprintf(buffer, sizeof buffer, "%*.*G", width, precision, value);
  }
  return buffer;
}

std::string degrees(double value, int width) {
  if (std::isfinite(value) && value == std::floor(value)) return number(value, width, 0, 'f');
  return number(value, width, 2, 'f');
}

std::string padded(const std::string& text, std::size_t width) {
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

}  // namespace

std::vector<std::string> renderRegressionReport(const WeightedRegression& fit,
                                                const std::vector<std::string>& regressorNames) {
  const Eigen::Index p = fit.coefficients.size() - 1;
  std::vector<std::string> names;
  names.push_back("intercept");
  for (Eigen::Index j = 0; j < p; ++j) {
    const auto k = static_cast<std::size_t>(j);
    names.push_back(k < regressorNames.size() && !regressorNames[k].empty() ? regressorNames[k]
                                                                            : "x" + std::to_string(j + 1));
  }
  std::vector<std::string> lines;
  auto add = [&lines](std::string line) { lines.push_back(std::move(line)); };

  add("");
  add("                    * * * Analysis of Variance * * *");
  add("");
  add("                            Sum of            Mean                     Prob. of");
  add(" Source            DF      Squares          Square     Overall F     Larger F");
  add(" Regression   " + degrees(fit.aov(1), 7) + number(fit.aov(4), 14, 6, 'e') + number(fit.aov(7), 16, 6, 'e') +
      number(fit.aov(9), 14, 6) + number(fit.aov(10), 13, 4, 'f'));
  add(" Error        " + degrees(fit.aov(2), 7) + number(fit.aov(5), 14, 6, 'e') + number(fit.aov(8), 16, 6, 'e'));
  add(" Total        " + degrees(fit.aov(3), 7) + number(fit.aov(6), 14, 6, 'e'));
  add("");
  add("                 * * * Information about the Model * * *");
  add("");
  add("   Multiple R-squared (%)    Adjusted R-squared (%)    Est. Std. Dev. of Model Error");
  add(number(fit.aov(11), 25, 4, 'f') + number(fit.aov(12), 26, 4, 'f') + number(fit.aov(13), 33, 6));
  add("   Overall Mean of Y         Coefficient of Variation (%)");
  add(number(fit.aov(14), 25, 6) + number(fit.aov(15), 26, 4, 'f'));
  add("");
  add("                   * * * Sequential Statistics * * *");
  add("");
  add(" Variable         DF  Sum of Squares             F  Prob. of Larger F");
  for (Eigen::Index j = 0; j < p; ++j) {
    add(" " + padded(names[static_cast<std::size_t>(j + 1)], 12) + degrees(fit.sequential(j, 0), 7) +
        number(fit.sequential(j, 1), 16, 6, 'e') + number(fit.sequential(j, 2), 14, 6) +
        number(fit.sequential(j, 3), 19, 4, 'f'));
  }
  add("");
  add("                  * * * Inference on Coefficients * * *");
  add("");
  add(" Coefficient        Estimate    Std. Error   t-statistic  Prob. of Larger |t|  Variance Inflation");
  for (Eigen::Index j = 0; j <= p; ++j) {
    add(" " + padded(names[static_cast<std::size_t>(j)], 12) + number(fit.coefficientTable(j, 0), 14, 6, 'e') +
        number(fit.coefficientTable(j, 1), 14, 6, 'e') + number(fit.coefficientTable(j, 2), 14, 6) +
        number(fit.coefficientTable(j, 3), 21, 4, 'f') +
        (j == 0 ? std::string() : number(fit.coefficientTable(j, 4), 20, 6)));
  }
  add("");
  add("    * * * Estimated Variance-Covariance Matrix of the Estimated Coefficients * * *");
  add("");
  std::string head = "             ";
  for (Eigen::Index j = 0; j <= p; ++j) {
    const std::string name = names[static_cast<std::size_t>(j)];
    head += std::string(name.size() < 14 ? 14 - name.size() : 1, ' ') + name.substr(0, 13);
  }
  add(head);
  for (Eigen::Index i = 0; i <= p; ++i) {
    std::string row = " " + padded(names[static_cast<std::size_t>(i)], 12);
    for (Eigen::Index j = 0; j <= p; ++j) row += number(fit.covariance(i, j), 14, 6, 'e');
    add(row);
  }
  add("");
  return lines;
}

}  // namespace quelt
