#pragma once
// Adaptive integration of a function over a finite interval, for integrands that may have
// integrable end-point singularities: global adaptive bisection with the 21-point Gauss-Kronrod
// rule and Wynn's epsilon algorithm to extrapolate the sequence of sums (the QAGS scheme of
// QUADPACK, Piessens et al. 1983, re-implemented here). The integrand is never evaluated at the
// ends of the interval. Nothing throws; the result is the best estimate reached, with the status.
#include "platform/function_ref.h"

namespace quelt {

enum class QuadratureStatus {
  Converged,         // error estimate within max(absoluteTolerance, relativeTolerance * |value|)
  SubintervalLimit,  // the limit on subintervals was reached
  RoundOff,          // round-off prevents the requested tolerance
  BadIntegrand,      // extremely bad integrand behaviour somewhere in the interval
  NoConvergence,     // the extrapolation does not converge; the value is the best estimate
  Divergent,         // the integral is probably divergent or converges too slowly
  InvalidInput,      // absoluteTolerance <= 0 and relativeTolerance < max(50 eps, 5e-29)
};

struct QuadratureResult {
  double value = 0.0;
  double errorEstimate = 0.0;  // estimate of |value - integral|
  QuadratureStatus status = QuadratureStatus::Converged;
  int evaluations = 0;
  int subintervals = 0;
};

inline constexpr int kMaxQuadratureSubintervals = 500;

// Integral of f from a to b (a > b gives the negative of the integral from b to a).
QuadratureResult integrateAdaptive(FunctionRef<double(double)> f, double a, double b,
                                   double absoluteTolerance, double relativeTolerance,
                                   int maxSubintervals = kMaxQuadratureSubintervals);

}  // namespace quelt
