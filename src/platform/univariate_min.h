#pragma once
// Minimum of a smooth function of one variable from function values only, within a bounded
// interval around a starting guess.
//
// Method: from the guess, steps of the given size (doubling) bracket a minimum inside
// [guess - bound, guess + bound]; Brent's method (golden section with parabolic interpolation)
// then narrows the bracket until it is known to within `accuracy`. Non-finite values count as
// worse than any finite value. The result is the best point evaluated, whatever the status.
#include "platform/function_ref.h"

namespace quelt {

enum class UnivariateStatus { Converged, EvaluationLimit, AtBound, InvalidInput };

struct UnivariateResult {
  double x = 0.0;
  double value = 0.0;
  UnivariateStatus status = UnivariateStatus::Converged;
  int evaluations = 0;
};

// f: the function; guess: starting point; step: first step of the search (its sign is a hint of
// the direction; 0 means 0.01 * max(|guess|, 1)); bound: largest change of x from the guess
// (> 0); accuracy: absolute accuracy wanted for x (> 0); maxEvaluations: limit on calls of f.
// AtBound: the best point lies on an end of [guess - bound, guess + bound].
UnivariateResult minimizeUnivariate(FunctionRef<double(double)> f, double guess, double step, double bound,
                                    double accuracy, int maxEvaluations);

}  // namespace quelt
