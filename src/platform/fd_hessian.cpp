/*
 * Estimates second derivatives by difference quotients, either from function values or from
 * gradients. Both public functions limit the number of variables, then settle the typical sizes
 * and the noise level that fix the steps. From function values, a helper for the chosen rule fills
 * the diagonal and the lower triangle, and the caller mirrors them; from gradients, whole columns
 * are built and averaged with their transpose. Throughout, one probe vector is moved a coordinate
 * or two at a time and must be put back to the base point before the next variable.
 */
#include "platform/fd_hessian.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quelt {

namespace {

ParameterMatrix forwardHessian(Objective f, const ParameterVector& x, double fx,
                               const HessianOptions& options, const ParameterVector& typical, double eta,
                               int& calls) {
  const Eigen::Index n = x.size();
  // The box counts only when both bounds have one entry for each variable; otherwise the steps are
  // unrestricted.
  const bool boxed = options.lower.size() == n && options.upper.size() == n;
  ParameterVector step(n), fStep(n), probe = x;
  const double scale = std::cbrt(eta);
  for (Eigen::Index i = 0; i < n; ++i) {
    double h = scale * std::max(std::abs(x[i]), typical[i]);
    if (x[i] < 0.0) h = -h;
    if (boxed) {
      // Both probes x + h and x + 2h must lie in the box: turn the step round, or shorten it to half
      // the room on the wider side; a variable with no room (lower == upper) gets no step.
      const double roomUp = options.upper[i] - x[i];
      const double roomDown = x[i] - options.lower[i];
      auto fits = [&](double step) { return step > 0.0 ? 2.0 * step <= roomUp : -2.0 * step <= roomDown; };
      if (!fits(h)) h = -h;
      // Example: with 6e-7 of room above, 4e-7 below and a wanted step of 6e-6, neither direction
      // fits, so h becomes 3e-7 and x + 2h lands on the upper bound.
      if (!fits(h)) h = roomUp >= roomDown ? 0.5 * roomUp : -0.5 * roomDown;
      // A NaN step fails this comparison too, and so ends as 0.
      if (!(std::abs(h) > 0.0)) h = 0.0;
    }
    step[i] = 0.0;
    fStep[i] = fx;
    if (h == 0.0) continue;
    probe[i] = x[i] + h;
    // The step is read back from the stored probe, because x + h is rounded and the quotients must
    // divide by the distance really moved.
    step[i] = probe[i] - x[i];
    fStep[i] = f(probe);
    ++calls;
    probe[i] = x[i];
  }
  ParameterMatrix hessian = ParameterMatrix::Zero(n, n);
  for (Eigen::Index i = 0; i < n; ++i) {
    if (step[i] == 0.0) continue;  // a fixed variable: its row and column stay 0
    probe[i] = x[i] + 2.0 * step[i];
    // Rounding may put x + 2h one unit beyond a bound that is only just wide enough.
    if (boxed) probe[i] = std::clamp(probe[i], options.lower[i], options.upper[i]);
    const double fii = f(probe);
    ++calls;
    // Nearby values are subtracted first to limit cancellation. For f = x^2 at x = 1 with step 1
    // the values are 1, 4 and 9, giving ((1 - 4) + (9 - 4)) / 1 = 2.
    hessian(i, i) = ((fx - fStep[i]) + (fii - fStep[i])) / (step[i] * step[i]);
    // Variable i stays one step out during the inner loop, so each fij is taken at x + h_i + h_j
    // while only probe[j] changes. The single-step values come from fStep, which is why the first
    // loop must be complete before this one.
    probe[i] = x[i] + step[i];
    for (Eigen::Index j = i + 1; j < n; ++j) {
      if (step[j] == 0.0) continue;
      probe[j] = x[j] + step[j];
      const double fij = f(probe);
      ++calls;
      hessian(j, i) = ((fx - fStep[i]) + (fij - fStep[j])) / (step[i] * step[j]);
      probe[j] = x[j];
    }
    probe[i] = x[i];
  }
  return hessian;
}

ParameterMatrix centralHessian(Objective f, const ParameterVector& x, double fx,
                               const ParameterVector& typical, double eta, int& calls) {
  const Eigen::Index n = x.size();
  ParameterVector step(n), probe = x;
  // The fourth root balances the two errors of a central second difference: noise grows like eta /
  // h^2 and truncation like h^2.
  const double scale = std::sqrt(std::sqrt(eta));
  for (Eigen::Index i = 0; i < n; ++i) {
    probe[i] = x[i] + scale * std::max(std::abs(x[i]), typical[i]);
    step[i] = probe[i] - x[i];
    probe[i] = x[i];
  }
  // Returns f with variables i and j moved by si and sj steps. The probe must equal x on entry;
  // both coordinates are restored from x itself, so no rounding from the additions builds up.
  auto at = [&](Eigen::Index i, double si, Eigen::Index j, double sj) {
    probe[i] += si * step[i];
    probe[j] += sj * step[j];
    const double value = f(probe);
    ++calls;
    probe[i] = x[i];
    probe[j] = x[j];
    return value;
  };
  // The entries above the diagonal stay unset here until finiteDifferenceHessian copies the lower
  // triangle over them.
  ParameterMatrix hessian(n, n);
  for (Eigen::Index i = 0; i < n; ++i) {
    probe[i] = x[i] + step[i];
    const double up = f(probe);
    probe[i] = x[i] - step[i];
    const double down = f(probe);
    probe[i] = x[i];
    calls += 2;
    hessian(i, i) = ((up - fx) + (down - fx)) / (step[i] * step[i]);
    for (Eigen::Index j = i + 1; j < n; ++j) {
      const double pp = at(i, 1.0, j, 1.0), pm = at(i, 1.0, j, -1.0);
      const double mp = at(i, -1.0, j, 1.0), mm = at(i, -1.0, j, -1.0);
      // For f = x * y at (0, 0) with steps of 1, the four values are 1, -1, -1 and 1, giving ((1 +
      // 1) - (-1 - 1)) / 4 = 1.
      hessian(j, i) = ((pp - pm) - (mp - mm)) / (4.0 * step[i] * step[j]);
    }
  }
  return hessian;
}

// The room for a step from x[i] upwards and downwards within the box of `options` (infinite without
// a box).
void roomOf(const HessianOptions& options, const ParameterVector& x, Eigen::Index i, double& up,
            double& down) {
  const bool boxed = options.lower.size() == x.size() && options.upper.size() == x.size();
  up = boxed ? options.upper[i] - x[i] : std::numeric_limits<double>::infinity();
  down = boxed ? x[i] - options.lower[i] : std::numeric_limits<double>::infinity();
}

ParameterVector typicalOf(const HessianOptions& options, Eigen::Index n) {
  // A list of the wrong length is replaced as a whole by ones, while a zero, negative or NaN entry
  // is replaced singly. A positive size keeps the step from vanishing at x_i = 0.
  ParameterVector typical = options.typicalSize.size() == n ? options.typicalSize : ParameterVector::Ones(n);
  for (Eigen::Index i = 0; i < n; ++i)
    if (!(typical[i] > 0.0)) typical[i] = 1.0;
  return typical;
}

}  // namespace

ParameterMatrix finiteDifferenceHessian(ObjectiveWithGradient fg, Eigen::Ref<const Eigen::VectorXd> x,
                                        Eigen::Ref<const Eigen::VectorXd> gx, const HessianOptions& options,
                                        int* calls) {
  // Variables beyond kMaxFitVariables are left out, so the result may have fewer rows than x.
  const Eigen::Index n = std::min<Eigen::Index>(x.size(), kMaxFitVariables);
  const ParameterVector point = x.head(n);
  const ParameterVector typical = typicalOf(options, n);
  const double eta = std::max(options.relativeNoise, std::numeric_limits<double>::epsilon());
  const bool central = options.rule == HessianRule::Central;
  const double scale = central ? std::cbrt(eta) : std::sqrt(eta);
  ParameterVector probe = point, up(n), down(n);
  ParameterMatrix columns = ParameterMatrix::Zero(n, n);
  Eigen::Matrix<bool, Eigen::Dynamic, 1, Eigen::ColMajor, kMaxFitVariables, 1> fixed =
      Eigen::Matrix<bool, Eigen::Dynamic, 1, Eigen::ColMajor, kMaxFitVariables, 1>::Constant(n, false);
  int count = 0;
  for (Eigen::Index i = 0; i < n; ++i) {
    double h = scale * std::max(std::abs(point[i]), typical[i]);
    if (central) {
      probe[i] = point[i] + h;
      const double hUp = probe[i] - point[i];
      fg(probe, up);
      probe[i] = point[i] - hUp;
      fg(probe, down);
      count += 2;
      columns.col(i) = (up - down) / (2.0 * hUp);
    } else {
      double roomUp = 0.0, roomDown = 0.0;
      roomOf(options, point, i, roomUp, roomDown);
      fixed[i] = !(roomUp > 0.0) && !(roomDown > 0.0);
      if (fixed[i]) continue;
      // Prefers the full step upwards, then the full step downwards, then the distance to the
      // farther bound. At an upper bound with ample room below, h simply changes sign.
      if (h > roomUp) h = (h <= roomDown) ? -h : (roomUp >= roomDown ? roomUp : -roomDown);
      probe[i] = point[i] + h;
      h = probe[i] - point[i];
      if (h == 0.0) {
        probe[i] = point[i];
        continue;
      }
      fg(probe, up);
      ++count;
      columns.col(i) = (up - gx.head(n)) / h;
    }
    probe[i] = point[i];
  }
  if (calls != nullptr) *calls = count;
  // Entries (i, j) and (j, i) estimate the same derivative from different steps: 2.0 and 2.2 both
  // become 2.1.
  ParameterMatrix hessian = 0.5 * (columns + columns.transpose());
  // The averaging has put half of the other columns' entries into a fixed variable's row and
  // column: 4 against 0 would leave 2. They are cleared again here.
  for (Eigen::Index i = 0; i < n; ++i) {
    if (!fixed[i]) continue;
    hessian.row(i).setZero();
    hessian.col(i).setZero();
  }
  return hessian;
}

ParameterMatrix finiteDifferenceHessian(Objective f, Eigen::Ref<const Eigen::VectorXd> x, double fx,
                                        const HessianOptions& options, int* calls) {
  const Eigen::Index n = std::min<Eigen::Index>(x.size(), kMaxFitVariables);
  const ParameterVector point = x.head(n);
  const ParameterVector typical = typicalOf(options, n);
  const double eta = std::max(options.relativeNoise, std::numeric_limits<double>::epsilon());
  int count = 0;
  ParameterMatrix hessian = options.rule == HessianRule::Central
                                ? centralHessian(f, point, fx, typical, eta, count)
                                : forwardHessian(f, point, fx, options, typical, eta, count);
  for (Eigen::Index j = 1; j < n; ++j)
    for (Eigen::Index i = 0; i < j; ++i) hessian(i, j) = hessian(j, i);
  if (calls != nullptr) *calls = count;
  return hessian;
}

}  // namespace quelt
