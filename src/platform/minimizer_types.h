#pragma once
// Types shared by the multivariate minimisers, the finite-difference gradient and the
// finite-difference Hessian: small vectors and matrices of fixed maximum size (no heap), the
// objective reference, limits, status and result.
#include <Eigen/Core>

#include "platform/function_ref.h"

namespace quelt {

// The largest number of variables of a multivariate fit (six model parameters and sigma).
inline constexpr int kMaxFitVariables = 7;

using ParameterVector = Eigen::Matrix<double, Eigen::Dynamic, 1, Eigen::ColMajor, kMaxFitVariables, 1>;
using ParameterMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor,
                                      kMaxFitVariables, kMaxFitVariables>;

// Objective function of a fit: the value at the point x (x.size() variables). The vectors the
// routines pass are ParameterVector objects, which bind to the Ref without a copy. A non-finite
// value is allowed: the minimisers treat it as worse than any finite value.
using Objective = FunctionRef<double(Eigen::Ref<const Eigen::VectorXd> x)>;

// Objective function with its gradient: returns the value at x and writes the x.size() partial
// derivatives there into `gradient` (which has that size).
using ObjectiveWithGradient =
    FunctionRef<double(Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> gradient)>;

// Limits of one minimisation. Function evaluations count the calls made for function values
// (start point and line-search trials); gradient evaluations count the finite-difference gradients
// formed (with the objective's own gradient: the gradients used at accepted points). The probes of
// a gradient (n or 2n calls of the objective) and of the starting Hessian estimate (n (n + 3) / 2
// calls, or n calls with the objective's own gradient) are counted in `objectiveCalls` of the
// result, not against `maxFunctionEvaluations`.
struct MinimizerLimits {
  int maxIterations = 100;
  int maxFunctionEvaluations = 400;
  int maxGradientEvaluations = 400;
};

enum class MinimizerStatus {
  Converged,  // scaled projected gradient below the gradient tolerance
  SmallStep,  // the last step was below the step tolerance (usually converged)
  IterationLimit,
  FunctionEvaluationLimit,
  GradientEvaluationLimit,
  LineSearchFailed,  // no decrease found along the search direction, also after a restart
  NonFiniteValue,    // the objective is not finite at the start, or the gradient is not
  SolverFailure,     // the solver itself failed (an exception inside a third-party solver)
  InvalidInput,      // sizes out of range or lower bound above upper bound
};

const char* minimizerStatusName(MinimizerStatus status);

// Result of a minimisation: always the best point found (inside the bounds for the bounded
// minimiser) and the objective value there, whatever the status.
struct MinimizerResult {
  ParameterVector x;
  double value = 0.0;
  MinimizerStatus status = MinimizerStatus::Converged;
  int iterations = 0;
  int functionEvaluations = 0;
  int gradientEvaluations = 0;
  int objectiveCalls = 0;  // every call of the objective, finite-difference probes included
};

}  // namespace quelt
