/*
 * Runs the bounded minimiser with infinite bounds on every variable, so the search is free.
 */
#include "platform/free_min.h"

#include <limits>

namespace quelt {

MinimizerResult minimizeFree(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                             const QuasiNewtonOptions& options) {
  const Eigen::Index n = start.size();
  // The size is tested before any bound vector is built from it; start serves as both bounds in
  // this call.
  if (n < 1 || n > kMaxFitVariables) return minimizeBounded(f, start, start, start, options);  // InvalidInput
  const ParameterVector lower = ParameterVector::Constant(n, -std::numeric_limits<double>::infinity());
  const ParameterVector upper = ParameterVector::Constant(n, std::numeric_limits<double>::infinity());
  return minimizeBounded(f, start, lower, upper, options);
}

}  // namespace quelt
