#pragma once
// Gradient of an objective by finite differences from function values, with probe points that
// never leave a box [lower, upper] (infinite bounds allowed).
//
// Step rules (eta = relative noise of the function values, at least the machine epsilon;
// size_i = max(|x_i|, typical_i)):
// - Forward: h_i = sqrt(eta) * size_i, taken upwards when x_i + h_i is inside the box, otherwise
//   downwards; if neither fits, the larger room to a bound is used.
// - Central: h_i = cbrt(eta) * size_i, (f(x + h) - f(x - h)) / 2h when both probes fit; next to a
//   bound the one-sided second-order rule (-3 f(x) + 4 f(x + h) - f(x + 2h)) / 2h pointing into the
//   box; with no room for that either, the forward rule.
// Each step is rounded so that x + h is exactly representable.
#include "platform/minimizer_types.h"

namespace quelt {

enum class DifferenceRule { Forward, Central };

struct FiniteDifferenceBox {
  const ParameterVector& lower;
  const ParameterVector& upper;
};

// Fills `gradient` (resized to x.size()) at x, where f(x) = fx is already known; `probe` is work
// space. Returns the number of objective calls made. Each call is also reported to `onCall`
// (point and value), which the minimisers use to keep the best point seen.
int finiteDifferenceGradient(Objective f, const ParameterVector& x, double fx, FiniteDifferenceBox box,
                             DifferenceRule rule, double relativeNoise, const ParameterVector& typical,
                             ParameterVector& gradient, ParameterVector& probe,
                             FunctionRef<void(const ParameterVector&, double)> onCall);

}  // namespace quelt
