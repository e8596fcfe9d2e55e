#include "methods/maxlik.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "methods/likel_sim6.h"

namespace quelt {

namespace {
constexpr int kMaxIterations = 100;
constexpr int kMaxFunctionEvaluations = 800;
constexpr int kMaxGradientEvaluations = 800;
constexpr int kMaxVariables = 7;
constexpr double kGradientTolerance = 6.0554544523933395e-06;  // scaled gradient, ~ eps^(1/3)
constexpr double kStepTolerance = 3.6e-11;                      // relative step, ~ eps^(2/3)
constexpr double kFdStep = 6.0554544523933395e-06;              // relative difference step

using Vector = std::array<double, kMaxVariables>;
using Matrix = std::array<Vector, kMaxVariables>;

// Bounded quasi-Newton minimiser for the location objectives: a dense BFGS update of the inverse
// Hessian, an active set for variables held at a bound, a projected backtracking line search
// and a central-difference gradient (one-sided at a bound). The central differences also give
// the diagonal curvature that scales the first step. No allocation.
class BoundedFit {
 public:
  BoundedFit(LocationData& data, int method, int nv, const Vector& lower, const Vector& upper,
             MaxlikResult& result)
      : data_(data), method_(method), nv_(nv), lower_(lower), upper_(upper), result_(result) {}

  void run(Vector x) {
    for (int i = 0; i < nv_; ++i) x[i] = std::clamp(x[i], lower_[i], upper_[i]);
    double f = value(x);
    ++result_.functionEvaluations;
    Vector g{};
    Vector curvature{};
    gradient(x, f, g, curvature);
    Matrix h{};
    for (int i = 0; i < nv_; ++i) {
      const double scale = std::max(std::fabs(x[i]), 1.0);
      h[i][i] = curvature[i] > 0.0 && std::isfinite(curvature[i]) ? 1.0 / curvature[i] : 1e-4 * scale * scale;
    }
    keep(x, f);

    for (int iter = 0; iter < kMaxIterations; ++iter) {
      result_.iterations = iter + 1;
      // Active set: a variable at a bound whose gradient pushes it outwards stays there.
      std::array<bool, kMaxVariables> free{};
      double scaledGradient = 0.0;
      for (int i = 0; i < nv_; ++i) {
        free[i] = !((x[i] <= lower_[i] && g[i] > 0.0) || (x[i] >= upper_[i] && g[i] < 0.0));
        if (free[i])
          scaledGradient =
              std::max(scaledGradient, std::fabs(g[i]) * std::max(std::fabs(x[i]), 1.0) / std::max(std::fabs(f), 1.0));
      }
      if (!(scaledGradient > kGradientTolerance)) return;  // converged (or not a number)

      Vector d{};
      double slope = 0.0;
      for (int i = 0; i < nv_; ++i) {
        if (!free[i]) continue;
        for (int j = 0; j < nv_; ++j)
          if (free[j]) d[i] -= h[i][j] * g[j];
        slope += d[i] * g[i];
      }
      if (!(slope < 0.0)) {  // not a descent direction: restart from the scaled steepest descent
        for (int i = 0; i < nv_; ++i) {
          for (int j = 0; j < nv_; ++j) h[i][j] = i == j ? h[i][i] > 0.0 ? h[i][i] : 1e-4 : 0.0;
          d[i] = free[i] ? -h[i][i] * g[i] : 0.0;
        }
        slope = 0.0;
        for (int i = 0; i < nv_; ++i) slope += d[i] * g[i];
        if (!(slope < 0.0)) return;
      }

      // Projected backtracking line search (Armijo).
      Vector xNew{};
      double fNew = f;
      double t = 1.0;
      bool accepted = false;
      for (int tries = 0; tries < 40; ++tries) {
        if (result_.functionEvaluations >= kMaxFunctionEvaluations) return;
        double decrease = 0.0;
        bool moved = false;
        for (int i = 0; i < nv_; ++i) {
          xNew[i] = std::clamp(x[i] + t * d[i], lower_[i], upper_[i]);
          decrease += g[i] * (xNew[i] - x[i]);
          if (std::fabs(xNew[i] - x[i]) > kStepTolerance * std::max(std::fabs(x[i]), 1.0)) moved = true;
        }
        if (!moved) return;  // the step has become negligible
        fNew = value(xNew);
        ++result_.functionEvaluations;
        if (fNew <= f + 1e-4 * decrease) {
          accepted = true;
          break;
        }
        // Quadratic interpolation of the step, kept within [0.1, 0.5] of the last one.
        const double denom = 2.0 * (fNew - f - decrease);
        double factor = denom > 0.0 ? -decrease / denom : 0.5;
        if (!(factor >= 0.1)) factor = 0.1;
        if (factor > 0.5) factor = 0.5;
        t *= factor;
      }
      if (!accepted) return;
      keep(xNew, fNew);

      if (result_.gradientEvaluations >= kMaxGradientEvaluations) return;
      Vector gNew{};
      gradient(xNew, fNew, gNew, curvature);

      // BFGS update of the inverse Hessian with s = xNew - x, y = gNew - g.
      Vector s{};
      Vector y{};
      double sy = 0.0;
      double yy = 0.0;
      for (int i = 0; i < nv_; ++i) {
        s[i] = xNew[i] - x[i];
        y[i] = gNew[i] - g[i];
        sy += s[i] * y[i];
        yy += y[i] * y[i];
      }
      if (sy > 1e-12 * std::sqrt(yy) * std::sqrt(std::max(sy, 0.0)) && std::isfinite(sy)) {
        Vector hy{};
        double yhy = 0.0;
        for (int i = 0; i < nv_; ++i) {
          for (int j = 0; j < nv_; ++j) hy[i] += h[i][j] * y[j];
          yhy += y[i] * hy[i];
        }
        const double rho = 1.0 / sy;
        for (int i = 0; i < nv_; ++i)
          for (int j = 0; j < nv_; ++j)
            h[i][j] += rho * ((1.0 + rho * yhy) * s[i] * s[j] - hy[i] * s[j] - s[i] * hy[j]);
      }
      x = xNew;
      f = fNew;
      g = gNew;
    }
  }

  double value(const Vector& x) {
    ++result_.objectiveCalls;
    return locationObjective(data_, method_, nv_, std::span<const double>(x.data(), nv_));
  }

 private:
  void keep(const Vector& x, double f) {
    if (!haveBest_ || f < result_.f) {
      haveBest_ = true;
      result_.f = f;
      result_.x = x;
    }
  }

  // Central differences (one-sided at a bound); curvature(i) = second difference along i.
  void gradient(Vector x, double f, Vector& g, Vector& curvature) {
    ++result_.gradientEvaluations;
    for (int i = 0; i < nv_; ++i) {
      const double xi = x[i];
      const double step = kFdStep * std::max(std::fabs(xi), 1.0);
      double hi = xi + step;
      double lo = xi - step;
      if (hi > upper_[i]) hi = xi;
      if (lo < lower_[i]) lo = xi;
      x[i] = hi;
      const double fHi = hi == xi ? f : value(x);
      x[i] = lo;
      const double fLo = lo == xi ? f : value(x);
      x[i] = xi;
      g[i] = hi > lo ? (fHi - fLo) / (hi - lo) : 0.0;
      curvature[i] = hi > xi && lo < xi ? (fHi - 2.0 * f + fLo) / (step * step) : 0.0;
    }
  }

  LocationData& data_;
  int method_;
  int nv_;
  const Vector& lower_;
  const Vector& upper_;
  MaxlikResult& result_;
  bool haveBest_ = false;
};
}  // namespace

MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start) {
  MaxlikResult result;
  const int k = start.k;
  const int nv = data.likelihoodFlag == 1 ? k + 1 : k;
  result.nv = nv;

  Vector x0{};
  Vector lower{};
  Vector upper{};
  auto set = [&](int i, double value, double lo, double hi) {
    x0[i] = value;
    lower[i] = lo;
    upper[i] = hi;
  };
  set(0, start.latitude, start.latitude - start.latHalfRange, start.latitude + start.latHalfRange);
  set(1, start.longitude, start.longitude - start.lonHalfRange, start.longitude + start.lonHalfRange);
  if (start.method >= 3) {
    set(2, start.intensity, -1.0, 14.0);
  } else if (start.method == 2) {
    set(2, start.depth, 1.0, start.maxDepth);
  }
  if (k >= 4) set(3, start.depth, 1.0, start.maxDepth);
  if (k >= 5) set(4, start.a, 1e-5, 0.15);
  if (k >= 6) set(5, start.b, 0.25, 4.0);
  if (nv > k) set(k, 1.0, 0.1, 4.0);

  // A start outside its bounds (the intensity is not clamped by the caller) is moved onto them.
  BoundedFit fit(data, start.method, nv, lower, upper, result);
  fit.run(x0);
  // Leave the record as at the best point (the last trial may have been another depth).
  fit.value(result.x);
  return result;
}

}  // namespace quelt
