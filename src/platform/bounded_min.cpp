#include "platform/bounded_min.h"

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/fd_gradient.h"
#include "platform/fd_hessian.h"

namespace quelt {

const char* minimizerStatusName(MinimizerStatus status) {
  switch (status) {
    case MinimizerStatus::Converged:
      return "converged";
    case MinimizerStatus::SmallStep:
      return "small step";
    case MinimizerStatus::IterationLimit:
      return "iteration limit";
    case MinimizerStatus::FunctionEvaluationLimit:
      return "function evaluation limit";
    case MinimizerStatus::GradientEvaluationLimit:
      return "gradient evaluation limit";
    case MinimizerStatus::LineSearchFailed:
      return "line search failed";
    case MinimizerStatus::NonFiniteValue:
      return "non-finite value";
    case MinimizerStatus::SolverFailure:
      return "solver failure";
    case MinimizerStatus::InvalidInput:
      return "invalid input";
  }
  return "unknown";
}

namespace {

constexpr double kArmijo = 1.0e-4;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class ProjectedBfgs {
 public:
  // Exactly one of f and fg is given: the objective alone (finite-difference gradients) or with its
  // gradient.
  ProjectedBfgs(const Objective* f, const ObjectiveWithGradient* fg, const QuasiNewtonOptions& options,
                const ParameterVector& lower, const ParameterVector& upper)
      : f_(f), fg_(fg), options_(options), lower_(lower), upper_(upper) {}

  MinimizerResult run(const ParameterVector& start);

 private:
  void record(Eigen::Ref<const Eigen::VectorXd> point, double value) {
    ++result_.objectiveCalls;
    if (value < result_.value || !(result_.value == result_.value)) {
      if (value == value) {
        result_.value = value;
        result_.x = point;
      }
    }
  }
  // The value at `point`; with the objective's own gradient, also the gradient there, into
  // `gradient`.
  double evaluate(const ParameterVector& point, ParameterVector& gradient) {
    ++result_.functionEvaluations;
    double value = 0.0;
    if (fg_ != nullptr) {
      gradient.resize(point.size());
      value = (*fg_)(point, gradient);
    } else {
      value = (*f_)(point);
    }
    record(point, value);
    return value;
  }
  // The gradient at `point` (value `value` there). With the objective's own gradient,
  // `evaluated` is the gradient that the evaluation of `point` gave.
  bool gradientAt(const ParameterVector& point, double value, const ParameterVector& evaluated,
                  ParameterVector& gradient) {
    ++result_.gradientEvaluations;
    if (fg_ != nullptr) {
      gradient = evaluated;
    } else {
      finiteDifferenceGradient(*f_, point, value, FiniteDifferenceBox{lower_, upper_}, rule_,
                               options_.relativeNoise, typical_, gradient, probe_,
                               [this](const ParameterVector& p, double v) { record(p, v); });
    }
    return gradient.allFinite();
  }
  double scaledProjectedGradient(const ParameterVector& x, double fx, const ParameterVector& g) const {
    double worst = 0.0;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
      if (onBlockedBound(x, g, i)) continue;
      const double size = std::max(std::abs(x[i]), typical_[i]);
      worst = std::max(worst, std::abs(g[i]) * size);
    }
    return worst / std::max(std::abs(fx), options_.functionScale);
  }
  bool onBlockedBound(const ParameterVector& x, const ParameterVector& g, Eigen::Index i) const {
    return lower_[i] == upper_[i] || (x[i] <= lower_[i] && g[i] > 0.0) || (x[i] >= upper_[i] && g[i] < 0.0);
  }
  double scaledNorm(const ParameterVector& v, const ParameterVector& x) const {
    double worst = 0.0;
    for (Eigen::Index i = 0; i < v.size(); ++i)
      worst = std::max(worst, std::abs(v[i]) / std::max(std::abs(x[i]), typical_[i]));
    return worst;
  }
  bool searchDirection(const ParameterVector& x, const ParameterVector& g, ParameterVector& d);
  // Derivative of f along the projected path P(x + alpha d) at alpha, from the gradient there
  // (variables held on a bound do not move).
  double pathSlope(const ParameterVector& x, const ParameterVector& d, double alpha,
                   const ParameterVector& gradient) const {
    double slope = 0.0;
    for (Eigen::Index i = 0; i < x.size(); ++i) {
      const double xi = x[i] + alpha * d[i];
      if (xi > lower_[i] && xi < upper_[i]) slope += gradient[i] * d[i];
    }
    return slope;
  }
  void resetHessian(const ParameterVector& x, double fx, const ParameterVector& g);
  // The gradient at x again, after a switch of the difference rule. False, with the status that
  // ends the search, when the gradient budget is spent or the gradient is not finite.
  bool regradient(const ParameterVector& x, double fx, ParameterVector& g) {
    if (result_.gradientEvaluations >= options_.limits.maxGradientEvaluations) {
      result_.status = MinimizerStatus::GradientEvaluationLimit;
      return false;
    }
    if (!gradientAt(x, fx, g, g)) {
      result_.status = MinimizerStatus::NonFiniteValue;
      return false;
    }
    return true;
  }
  bool switchToCentral() {
    if (options_.gradientRule != GradientRule::ForwardThenCentral || rule_ == DifferenceRule::Central)
      return false;
    rule_ = DifferenceRule::Central;
    return true;
  }

  const Objective* f_;
  const ObjectiveWithGradient* fg_;
  const QuasiNewtonOptions& options_;
  const ParameterVector& lower_;
  const ParameterVector& upper_;
  ParameterVector typical_;
  ParameterVector probe_;
  ParameterVector extended_;
  ParameterVector trialGradient_;     // with the objective's gradient: at the trial point
  ParameterVector extendedGradient_;  // and at the extended trial point
  ParameterMatrix hessian_;           // BFGS estimate of the Hessian
  bool hessianScaled_ = false;
  double firstStep_ = 1.0;
  DifferenceRule rule_ = DifferenceRule::Forward;
  MinimizerResult result_;
};

void ProjectedBfgs::resetHessian(const ParameterVector& x, double fx, const ParameterVector& g) {
  const Eigen::Index n = g.size();
  if (options_.initialHessian == InitialHessian::FiniteDifference) {
    HessianOptions hessianOptions;
    hessianOptions.rule = HessianRule::Forward;  // probes inside the box; a rough start is enough
    hessianOptions.relativeNoise = options_.relativeNoise;
    hessianOptions.typicalSize = typical_;
    hessianOptions.lower = lower_;
    hessianOptions.upper = upper_;
    const ParameterMatrix h =
        fg_ != nullptr
            ? finiteDifferenceHessian(
                  [this](Eigen::Ref<const Eigen::VectorXd> p, Eigen::Ref<Eigen::VectorXd> gradient) {
                    const double value = (*fg_)(p, gradient);
                    record(p, value);
                    return value;
                  },
                  x, g, hessianOptions)
            : finiteDifferenceHessian(
                  [this](Eigen::Ref<const Eigen::VectorXd> p) {
                    const double value = (*f_)(p);
                    record(p, value);
                    return value;
                  },
                  x, fx, hessianOptions);
    if (h.allFinite()) {
      Eigen::SelfAdjointEigenSolver<ParameterMatrix> eigen(h);
      if (eigen.info() == Eigen::Success) {
        ParameterVector values = eigen.eigenvalues().cwiseAbs();
        const double largest = values.maxCoeff();
        if (largest > 0.0 && std::isfinite(largest)) {
          values = values.cwiseMax(1e-8 * largest);
          hessian_ = eigen.eigenvectors() * values.asDiagonal() * eigen.eigenvectors().transpose();
          hessianScaled_ = true;
          return;
        }
      }
    }
  }
  // Identity scaled so that the first quasi-Newton step has the length firstStep_; the scaling is
  // replaced by y'y / s'y at the first update.
  const double gnorm = g.norm();
  const double scale = (gnorm > 0.0 && std::isfinite(gnorm)) ? gnorm / firstStep_ : 1.0;
  hessian_.setIdentity(n, n);
  hessian_ *= scale;
  hessianScaled_ = false;
}

bool ProjectedBfgs::searchDirection(const ParameterVector& x, const ParameterVector& g, ParameterVector& d) {
  const Eigen::Index n = x.size();
  Eigen::Matrix<bool, Eigen::Dynamic, 1, Eigen::ColMajor, kMaxFitVariables, 1> fixed(n);
  for (Eigen::Index i = 0; i < n; ++i) fixed[i] = onBlockedBound(x, g, i);

  ParameterMatrix reduced;
  ParameterVector rhs;
  Eigen::Matrix<int, Eigen::Dynamic, 1, Eigen::ColMajor, kMaxFitVariables, 1> index(n);
  for (int attempt = 0; attempt <= n; ++attempt) {
    int m = 0;
    for (Eigen::Index i = 0; i < n; ++i)
      if (!fixed[i]) index[m++] = static_cast<int>(i);
    d.setZero(n);
    if (m == 0) return false;
    reduced.resize(m, m);
    rhs.resize(m);
    for (int a = 0; a < m; ++a) {
      rhs[a] = -g[index[a]];
      for (int b = 0; b < m; ++b) reduced(a, b) = hessian_(index[a], index[b]);
    }
    Eigen::LLT<ParameterMatrix> llt(reduced);
    if (llt.info() != Eigen::Success) return false;
    rhs = llt.solve(rhs);
    if (!rhs.allFinite()) return false;
    for (int a = 0; a < m; ++a) d[index[a]] = rhs[a];
    // A variable on a bound that the step would push further out is held there, and the step is
    // solved again on the remaining variables.
    bool changed = false;
    for (Eigen::Index i = 0; i < n; ++i) {
      if (!fixed[i] && ((x[i] <= lower_[i] && d[i] < 0.0) || (x[i] >= upper_[i] && d[i] > 0.0))) {
        fixed[i] = true;
        changed = true;
      }
    }
    if (!changed) return g.dot(d) < 0.0;
  }
  return false;
}

MinimizerResult ProjectedBfgs::run(const ParameterVector& start) {
  const Eigen::Index n = start.size();
  result_.x = start;
  result_.value = std::numeric_limits<double>::quiet_NaN();
  typical_ = options_.typicalSize.size() == n ? options_.typicalSize : ParameterVector::Ones(n);
  for (Eigen::Index i = 0; i < n; ++i)
    if (!(typical_[i] > 0.0)) typical_[i] = 1.0;
  // The objective's own gradient counts as the final (central) rule from the start.
  rule_ = options_.gradientRule == GradientRule::Central || fg_ != nullptr ? DifferenceRule::Central
                                                                           : DifferenceRule::Forward;

  ParameterVector x = start;
  double fx = evaluate(x, trialGradient_);
  if (!std::isfinite(fx)) {
    result_.status = MinimizerStatus::NonFiniteValue;
    return result_;
  }
  const double maxStep = options_.maxStep > 0.0
                             ? options_.maxStep
                             : 1000.0 * std::max(scaledNorm(x, ParameterVector::Zero(n)), 1.0);
  // Length of the first (steepest-descent) step: a tenth of the smallest finite box width or
  // variable size, so that the first trial stays near the start.
  firstStep_ = kInfinity;
  for (Eigen::Index i = 0; i < n; ++i) {
    const double width = upper_[i] - lower_[i];
    firstStep_ = std::min(firstStep_, std::max(std::abs(x[i]), typical_[i]));
    if (width > 0.0) firstStep_ = std::min(firstStep_, width);
  }
  firstStep_ *= 0.1;

  ParameterVector g, gNew, d, trial, s, y, bs;
  if (result_.gradientEvaluations >= options_.limits.maxGradientEvaluations) {
    result_.status = MinimizerStatus::GradientEvaluationLimit;
    return result_;
  }
  if (!gradientAt(x, fx, trialGradient_, g)) {
    result_.status = MinimizerStatus::NonFiniteValue;
    return result_;
  }
  resetHessian(x, fx, g);
  bool freshHessian = true;

  for (;;) {
    if (scaledProjectedGradient(x, fx, g) <= options_.gradientTolerance) {
      if (switchToCentral()) {
        if (!regradient(x, fx, g)) break;
        continue;
      }
      result_.status = MinimizerStatus::Converged;
      break;
    }
    if (result_.iterations >= options_.limits.maxIterations) {
      result_.status = MinimizerStatus::IterationLimit;
      break;
    }

    if (!searchDirection(x, g, d)) {
      resetHessian(x, fx, g);
      freshHessian = true;
      if (!searchDirection(x, g, d)) {
        result_.status = MinimizerStatus::LineSearchFailed;
        break;
      }
    }
    const double length = scaledNorm(d, x);
    if (length > maxStep) d *= maxStep / length;

    // Backtracking along the projected path x(alpha) = P(x + alpha d).
    double alpha = 1.0;
    bool accepted = false;
    bool limitHit = false;
    double fTrial = 0.0;
    for (;;) {
      if (result_.functionEvaluations >= options_.limits.maxFunctionEvaluations) {
        limitHit = true;
        break;
      }
      trial = (x + alpha * d).cwiseMax(lower_).cwiseMin(upper_);
      s = trial - x;
      if (scaledNorm(s, x) <= options_.stepTolerance * 1e-3 || s.isZero(0.0)) break;
      fTrial = evaluate(trial, trialGradient_);
      const double predicted = g.dot(s);
      if (std::isfinite(fTrial) && fTrial <= fx + kArmijo * predicted) {
        accepted = true;
        break;
      }
      double next = 0.2 * alpha;
      if (std::isfinite(fTrial)) {
        const double slope = g.dot(d);
        const double curvature = fTrial - fx - slope * alpha;
        if (curvature > 0.0) next = -slope * alpha * alpha / (2.0 * curvature);
        if (fg_ != nullptr) {
          // The cubic through the values and slopes at 0 and alpha.
          const double slopeTrial = pathSlope(x, d, alpha, trialGradient_);
          const double d1 = slope + slopeTrial - 3.0 * (fTrial - fx) / alpha;
          const double root = d1 * d1 - slope * slopeTrial;
          if (std::isfinite(slopeTrial) && root >= 0.0) {
            const double d2 = std::sqrt(root);
            const double denominator = slopeTrial - slope + 2.0 * d2;
            if (denominator != 0.0) next = alpha - alpha * (slopeTrial + d2 - d1) / denominator;
          }
        }
        next = std::clamp(next, 0.1 * alpha, 0.5 * alpha);
      }
      alpha = next;
    }
    if (limitHit) {
      result_.status = MinimizerStatus::FunctionEvaluationLimit;
      break;
    }
    if (accepted && alpha == 1.0 && options_.extrapolate) {
      // A full step that decreased f: try longer steps along the same path while they keep
      // decreasing it (curved valleys make quasi-Newton steps short).
      for (int k = 0; k < 4 && result_.functionEvaluations < options_.limits.maxFunctionEvaluations; ++k) {
        if (fg_ != nullptr && !(pathSlope(x, d, alpha, trialGradient_) < 0.9 * g.dot(d))) break;
        extended_ = (x + 2.0 * alpha * d).cwiseMax(lower_).cwiseMin(upper_);
        if (extended_ == trial) break;
        const double fExtended = evaluate(extended_, extendedGradient_);
        if (!(fExtended < fTrial)) break;
        alpha *= 2.0;
        trial = extended_;
        fTrial = fExtended;
        trialGradient_.swap(extendedGradient_);
        s = trial - x;
      }
    }
    if (!accepted) {
      // No decrease: first trust a central-difference gradient, then a fresh Hessian estimate.
      if (switchToCentral()) {
        if (!regradient(x, fx, g)) break;
        continue;
      }
      if (!freshHessian) {
        resetHessian(x, fx, g);
        freshHessian = true;
        continue;
      }
      result_.status = MinimizerStatus::LineSearchFailed;
      break;
    }

    ++result_.iterations;
    x = trial;
    fx = fTrial;
    const bool smallStep = scaledNorm(s, x) <= options_.stepTolerance;

    if (result_.gradientEvaluations >= options_.limits.maxGradientEvaluations) {
      result_.status = MinimizerStatus::GradientEvaluationLimit;
      break;
    }
    if (smallStep) switchToCentral();
    if (!gradientAt(x, fx, trialGradient_, gNew)) {
      result_.status = MinimizerStatus::NonFiniteValue;
      break;
    }
    if (smallStep && rule_ == DifferenceRule::Central &&
        scaledProjectedGradient(x, fx, gNew) > options_.gradientTolerance) {
      // A tiny step that does not end at a stationary point: stop rather than creep.
      result_.status = MinimizerStatus::SmallStep;
      break;
    }

    // Damped BFGS update (Powell), which keeps the estimate positive definite.
    y = gNew - g;
    g = gNew;
    double sy = s.dot(y);
    if (!hessianScaled_ && sy > 0.0) {
      hessian_.setIdentity(n, n);
      hessian_ *= y.squaredNorm() / sy;
      hessianScaled_ = true;
    }
    bs = hessian_ * s;
    const double sbs = s.dot(bs);
    if (sbs > 0.0 && std::isfinite(sbs)) {
      if (sy < 0.2 * sbs) {
        const double theta = 0.8 * sbs / (sbs - sy);
        y = theta * y + (1.0 - theta) * bs;
        sy = s.dot(y);
      }
      if (sy > 0.0) {
        hessian_ -= (bs * bs.transpose()) / sbs;
        hessian_ += (y * y.transpose()) / sy;
      }
    }
    freshHessian = false;
  }
  return result_;
}

}  // namespace

namespace {

// Checks the input, clamps the start into the box and runs the solver with f or fg.
MinimizerResult minimizeWith(const Objective* f, const ObjectiveWithGradient* fg,
                             Eigen::Ref<const Eigen::VectorXd> start, Eigen::Ref<const Eigen::VectorXd> lower,
                             Eigen::Ref<const Eigen::VectorXd> upper, const QuasiNewtonOptions& options) {
  const Eigen::Index n = start.size();
  MinimizerResult invalid;
  invalid.value = std::numeric_limits<double>::quiet_NaN();
  invalid.status = MinimizerStatus::InvalidInput;
  if (n < 1 || n > kMaxFitVariables || lower.size() != n || upper.size() != n) {
    invalid.x = start.head(std::min<Eigen::Index>(std::max<Eigen::Index>(n, 0), kMaxFitVariables));
    return invalid;
  }
  const ParameterVector lo = lower;
  const ParameterVector hi = upper;
  ParameterVector x0 = start;
  for (Eigen::Index i = 0; i < n; ++i) {
    if (!(lo[i] <= hi[i])) {
      invalid.x = x0;
      return invalid;
    }
    // A start outside the box is moved onto the nearest bound; a NaN start onto a finite bound
    // (the lower one first), or 0 when both are infinite.
    if (std::isnan(x0[i])) x0[i] = std::isfinite(lo[i]) ? lo[i] : (std::isfinite(hi[i]) ? hi[i] : 0.0);
    x0[i] = std::clamp(x0[i], lo[i], hi[i]);
  }
  ProjectedBfgs solver(f, fg, options, lo, hi);
  return solver.run(x0);
}

}  // namespace

MinimizerResult minimizeBounded(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                                Eigen::Ref<const Eigen::VectorXd> lower,
                                Eigen::Ref<const Eigen::VectorXd> upper, const QuasiNewtonOptions& options) {
  return minimizeWith(&f, nullptr, start, lower, upper, options);
}

MinimizerResult minimizeBounded(ObjectiveWithGradient fg, Eigen::Ref<const Eigen::VectorXd> start,
                                Eigen::Ref<const Eigen::VectorXd> lower,
                                Eigen::Ref<const Eigen::VectorXd> upper, const QuasiNewtonOptions& options) {
  return minimizeWith(nullptr, &fg, start, lower, upper, options);
}

}  // namespace quelt
