#pragma once
// Unconstrained minimisation of a smooth function of 1 to 7 variables (the callers use 2 and 4) by
// the quasi-Newton method of bounded_min.h with every bound infinite: BFGS with a finite-difference
// gradient (forward, then central near the solution) and a finite-difference starting Hessian.
// The result is the best point found with the objective value there, whatever the status.
#include "platform/bounded_min.h"

namespace quelt {

MinimizerResult minimizeFree(Objective f, Eigen::Ref<const Eigen::VectorXd> start,
                             const QuasiNewtonOptions& options = {});

}  // namespace quelt
