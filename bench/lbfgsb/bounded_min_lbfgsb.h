#pragma once
// The same contract as minimizeBounded (bounded_min.h), solved by the L-BFGS-B method of LBFGSpp
// with the finite-difference gradient of fd_gradient.h (central differences, probes inside the box).
// Kept with the benchmarks as a second engine for comparison: the program uses minimizeBounded and
// does not link this one.
//
// LBFGSpp reports failures (line search, subspace minimisation) by exceptions and has no limit on
// function evaluations; this wrapper counts the calls, ends the solve when a limit is reached,
// catches every exception and returns the best point seen with a status.
#include "platform/bounded_min.h"

namespace quelt {

MinimizerResult minimizeBoundedLbfgsb(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                                      Eigen::Ref<const Eigen::VectorXd> lower,
                                      Eigen::Ref<const Eigen::VectorXd> upper,
                                      const QuasiNewtonOptions& options = {});

}  // namespace quelt
