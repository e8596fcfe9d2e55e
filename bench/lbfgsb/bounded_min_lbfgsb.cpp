/*
 * Runs LBFGSpp's box-constrained solver on an objective that supplies no gradient. The entry
 * function checks the box, clamps the start into it and gives the solver an adapter that answers
 * each request with one objective value and a finite-difference gradient. The adapter writes its
 * counts and the best point straight into the result, so they survive when an exception ends the
 * solve.
 */
#include "lbfgsb/bounded_min_lbfgsb.h"

#include <LBFGSB.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/fd_gradient.h"

namespace quelt {

namespace {

// Thrown by the adapter to leave the solver from inside a callback. It does not derive from
// std::exception, so the handler for solver failures cannot take it; it also carries the
// non-finite status.
struct LimitReached {
  MinimizerStatus status;
};

class GradientAdapter {
 public:
  // The options, bounds and result are held by reference and must outlive the adapter. A
  // typicalSize whose length is not n is replaced by ones.
  GradientAdapter(Objective f, const QuasiNewtonOptions& options, const ParameterVector& lower,
                  const ParameterVector& upper, MinimizerResult& result)
      : f_(f), options_(options), lower_(lower), upper_(upper), result_(result) {
    const Eigen::Index n = lower.size();
    typical_ = options.typicalSize.size() == n ? options.typicalSize : ParameterVector::Ones(n);
  }

  double operator()(const Eigen::VectorXd& x, Eigen::VectorXd& grad) {
    if (result_.functionEvaluations >= options_.limits.maxFunctionEvaluations)
      throw LimitReached{MinimizerStatus::FunctionEvaluationLimit};
    // The objective sees only the clamped point, even if the solver asks for one slightly outside
    // the box.
    point_ = x.cwiseMax(lower_).cwiseMin(upper_);
    ++result_.functionEvaluations;
    const double value = f_(point_);
    record(point_, value);
    // Tested after the value is recorded, so the last point still counts towards the best one
    // although no gradient follows.
    if (result_.gradientEvaluations >= options_.limits.maxGradientEvaluations)
      throw LimitReached{MinimizerStatus::GradientEvaluationLimit};
    ++result_.gradientEvaluations;
    const DifferenceRule rule =
        options_.gradientRule == GradientRule::Forward ? DifferenceRule::Forward : DifferenceRule::Central;
    // The probes are recorded too: each adds to objectiveCalls but not to functionEvaluations, and
    // may become the best point.
    finiteDifferenceGradient(f_, point_, value, FiniteDifferenceBox{lower_, upper_}, rule,
                             options_.relativeNoise, typical_, gradient_, probe_,
                             [this](const ParameterVector& p, double v) { record(p, v); });
    grad = gradient_;
    if (!std::isfinite(value) || !gradient_.allFinite()) throw LimitReached{MinimizerStatus::NonFiniteValue};
    return value;
  }

  void record(const ParameterVector& p, double v) {
    ++result_.objectiveCalls;
    // v == v is false for NaN, and a NaN stored value gives way to the first number. Values NaN,
    // 5, 7, 3 leave 5, 5, 3 in turn; a tie keeps the earlier point.
    if (v == v && (!(result_.value == result_.value) || v < result_.value)) {
      result_.value = v;
      result_.x = p;
    }
  }

 private:
  Objective f_;
  const QuasiNewtonOptions& options_;
  const ParameterVector& lower_;
  const ParameterVector& upper_;
  MinimizerResult& result_;
  ParameterVector typical_, point_, gradient_, probe_;
};

}  // namespace

MinimizerResult minimizeBoundedLbfgsb(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                                      Eigen::Ref<const Eigen::VectorXd> lower,
                                      Eigen::Ref<const Eigen::VectorXd> upper,
                                      const QuasiNewtonOptions& options) {
  MinimizerResult result;
  result.value = std::numeric_limits<double>::quiet_NaN();
  const Eigen::Index n = start.size();
  // Negating all() also rejects NaN bounds, since a comparison with NaN is false.
  if (n < 1 || n > kMaxFitVariables || lower.size() != n || upper.size() != n ||
      !(lower.array() <= upper.array()).all()) {
    result.status = MinimizerStatus::InvalidInput;
    result.x = start.head(std::clamp<Eigen::Index>(n, 0, kMaxFitVariables));
    return result;
  }
  const ParameterVector lo = lower, hi = upper;
  Eigen::VectorXd x = start.cwiseMax(lower).cwiseMin(upper);
  // If the solve ends before a usable value is recorded, the result still holds a point, with NaN
  // as its value.
  result.x = x;

  LBFGSpp::LBFGSBParam<double> param;
  param.epsilon = 1e-6;
  param.epsilon_rel = 1e-8;
  param.max_iterations = options.limits.maxIterations;
  GradientAdapter adapter(f, options, lo, hi, result);
  try {
    // Constructed inside the try because LBFGSpp checks the parameters here and throws on bad
    // ones.
    LBFGSpp::LBFGSBSolver<double> solver(param);
    double fx = 0.0;
    const Eigen::VectorXd lb = lower, ub = upper;
    // The final x and fx are not copied to the result, which keeps the best recorded point.
    result.iterations = solver.minimize(adapter, x, fx, lb, ub);
    result.status = result.iterations >= options.limits.maxIterations ? MinimizerStatus::IterationLimit
                                                                      : MinimizerStatus::Converged;
  } catch (const LimitReached& limit) {
    result.status = limit.status;
  } catch (const std::exception&) {
    result.status = MinimizerStatus::SolverFailure;
  }
  return result;
}

}  // namespace quelt
