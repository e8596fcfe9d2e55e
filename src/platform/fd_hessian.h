#pragma once
// Hessian of an objective by finite differences of function values.
//
// Central rule (the default) and forward rule, both from function values only. The forward rule is
// cheaper but its error, of order eta^(1/3) (about 6e-6) times |f| / (h_i h_j) scale, is too coarse
// for standard errors taken from the inverse; the central rule is accurate to about eta^(1/2).
//
// Forward rule (Dennis and Schnabel, Numerical Methods for Unconstrained Optimization,
// algorithm A5.6.2): with eta the relative noise of f (at least the machine epsilon) and
// h_i = eta^(1/3) * max(|x_i|, typical_i), signed like x_i (upwards for x_i = 0), each rounded so
// that x_i + h_i is representable; with a box, turned round when x_i + 2 h_i would leave it,
// shortened to half the room when neither side has room, and 0 (row and column left 0) for a
// variable with lower == upper:
//   H_ii = (f(x + 2 h_i e_i) - 2 f(x + h_i e_i) + f(x)) / h_i^2
//   H_ij = (f(x + h_i e_i + h_j e_j) - f(x + h_i e_i) - f(x + h_j e_j) + f(x)) / (h_i h_j)
// n (n + 3) / 2 calls of f. Error O(eta^(1/3)) relative to the scale of f and x.
//
// Central rule (default): h_i = eta^(1/4) * max(|x_i|, typical_i), rounded like the forward steps;
//   H_ii = (f(x + h_i e_i) - 2 f(x) + f(x - h_i e_i)) / h_i^2
//   H_ij = (f(++) - f(+-) - f(-+) + f(--)) / (4 h_i h_j)
// 2 n^2 calls of f. Error O(eta^(1/2)); probes on both sides of x (no box: at a point on a bound
// of a fit, half the probes lie just outside it, where the objective must still be defined).
//
// The lower triangle and the diagonal are computed; the upper triangle is a copy of the lower, so
// the matrix is exactly symmetric. Non-finite function values give non-finite entries; nothing
// throws.
#include <limits>

#include "platform/minimizer_types.h"

namespace quelt {

enum class HessianRule { Forward, Central };

struct HessianOptions {
  HessianRule rule = HessianRule::Central;
  double relativeNoise = 0.0;   // 0 means the default: machine epsilon
  ParameterVector typicalSize;  // empty: 1.0 for every variable
  // Forward rule only: a box the probes must stay in (empty: none).
  ParameterVector lower;
  ParameterVector upper;
};

// Hessian of f at x, where fx = f(x) was computed by the caller. Returns the n x n matrix (n = 1..7);
// `calls`, when given, receives the number of calls of f made.
ParameterMatrix finiteDifferenceHessian(Objective f, Eigen::Ref<const Eigen::VectorXd> x, double fx,
                                        const HessianOptions& options = {}, int* calls = nullptr);

// Hessian of f at x from differences of its gradient, where gx is the gradient at x (computed by
// the caller). Column i is (g(x + h_i e_i) - g(x - h_i e_i)) / 2 h_i with h_i = eta^(1/3) *
// max(|x_i|, typical_i) (Central: 2 n calls, error O(eta^(2/3)), probes on both sides of x, no box)
// or (g(x + h_i e_i) - g(x)) / h_i with h_i = eta^(1/2) * max(|x_i|, typical_i) (Forward: n calls,
// error O(eta^(1/2)); with a box, the probe is turned round or shortened to stay in it, and a
// variable with lower == upper gets a zero row and column). Each step is rounded so that x + h_i
// is representable. The result is the symmetric part (H + H') / 2. Non-finite gradients give
// non-finite entries; nothing throws.
ParameterMatrix finiteDifferenceHessian(ObjectiveWithGradient fg, Eigen::Ref<const Eigen::VectorXd> x,
                                        Eigen::Ref<const Eigen::VectorXd> gx,
                                        const HessianOptions& options = {}, int* calls = nullptr);

}  // namespace quelt
