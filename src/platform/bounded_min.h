#pragma once
// Minimisation of a smooth function of 1 to 7 variables under simple bounds, by a projected
// quasi-Newton (BFGS) method with a finite-difference gradient or the function's own gradient.
//
// Method: the start point is clamped into the box. Each iteration fixes the variables that sit on
// a bound with the gradient pointing out of the box (and those the quasi-Newton step would push
// out), solves the quasi-Newton system on the other variables, and backtracks (Armijo) along the
// path projected onto the box, so every trial point lies inside the box; after a full step that
// lowered f it tries 2, 4, 8 and 16 times the step while f keeps falling. The Hessian estimate is a
// dense BFGS matrix with Powell damping, started from a finite-difference Hessian made positive
// definite (or from a scaled identity, see InitialHessian). The gradient comes from
// finite differences whose probes never leave the box (fd_gradient.h): forward differences while
// far from the solution, central differences once the forward gradient can no longer make progress
// or claims convergence (GradientRule::ForwardThenCentral), so a converged result always rests on a
// central-difference gradient. With the function's own gradient (the second overload) every trial
// point brings its gradient: a rejected step is shortened by the minimum of the cubic through the
// values and slopes at both ends, and a full step is lengthened only while the slope at its end is
// still at least 0.9 times the slope at its start. Everything lives in fixed-size storage: a fit
// does not allocate.
//
// The result is always the best point seen (lowest objective value among all calls, probes
// included), inside the bounds, with the objective value there, whatever the status says. The last
// call of the objective is not necessarily made at that point: a caller whose objective leaves state
// behind (a trial depth, say) must set it from the result.
//
// Chosen over the L-BFGS-B solver of LBFGSpp 0.1.0 (bench/lbfgsb/) by measurement on a
// seven-variable location likelihood; see bench/numerics_bench.cpp.
#include "platform/minimizer_types.h"

namespace quelt {

enum class GradientRule { Forward, Central, ForwardThenCentral };

// Start of the Hessian estimate (also after a restart): a multiple of the identity, rescaled after
// the first step, or a forward-difference Hessian (fd_hessian.h; n (n + 3) / 2 calls, probes inside
// the box) with its eigenvalues made positive (absolute values, at least 1e-8 of the largest).
enum class InitialHessian { ScaledIdentity, FiniteDifference };

struct QuasiNewtonOptions {
  MinimizerLimits limits;
  GradientRule gradientRule = GradientRule::ForwardThenCentral;
  InitialHessian initialHessian = InitialHessian::FiniteDifference;
  // Converged when max_i |pg_i| * max(|x_i|, typical_i) / max(|f|, functionScale) <= this, where pg
  // is the gradient with the components of variables held on a bound set to zero.
  double gradientTolerance = 1.0e-8;
  // Stops (SmallStep) when an accepted step has max_i |s_i| / max(|x_i|, typical_i) <= this.
  double stepTolerance = 3.666852862501036e-11;  // eps^(2/3)
  // Longest step, in the same scaled norm; 0 means 1000 * max(scaled norm of the start, 1).
  double maxStep = 0.0;
  // Relative noise of the objective values; sets the finite-difference steps (fd_gradient.h).
  double relativeNoise = 2.220446049250313e-16;
  double functionScale = 1.0;
  // After a full step that decreased f, try 2, 4, 8, 16 times the step while f keeps decreasing.
  bool extrapolate = true;
  // Typical magnitude of each variable (sets the scaling of the steps); empty means 1.0 for every
  // variable.
  ParameterVector typicalSize;
};

// Minimises f over lower <= x <= upper from `start` (clamped into the box). Bounds may be infinite;
// lower == upper fixes a variable. Sizes must agree and lie in 1..7, and lower <= upper, else the
// status is InvalidInput with the clamped start as result (value NaN, no call made).
MinimizerResult minimizeBounded(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                                Eigen::Ref<const Eigen::VectorXd> lower,
                                Eigen::Ref<const Eigen::VectorXd> upper,
                                const QuasiNewtonOptions& options = {});

// The same with the objective's own gradient, returned by fg with each value: every trial point
// brings its gradient, so no finite differences are taken (gradientRule does not apply; the
// gradient counts as the final one from the start), and the starting Hessian estimate
// (InitialHessian::FiniteDifference) comes from forward differences of the gradient (n calls,
// probes inside the box). Function evaluations count the calls of fg for trial points, gradient
// evaluations the gradients used at accepted points; objectiveCalls counts every call.
MinimizerResult minimizeBounded(ObjectiveWithGradient fg, Eigen::Ref<const Eigen::VectorXd> start,
                                Eigen::Ref<const Eigen::VectorXd> lower,
                                Eigen::Ref<const Eigen::VectorXd> upper,
                                const QuasiNewtonOptions& options = {});

}  // namespace quelt
