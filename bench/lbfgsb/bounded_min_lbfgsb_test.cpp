#include "lbfgsb/bounded_min_lbfgsb.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/location_standin.h"

namespace quelt {
namespace {

// The sum is zero where all coordinates are 1, so a box that excludes that point forces the
// minimum onto a bound.
double rosenbrock(Eigen::Ref<const Eigen::VectorXd> x) {
  double f = 0.0;
  for (Eigen::Index i = 0; i + 1 < x.size(); ++i)
    f += 100.0 * std::pow(x[i + 1] - x[i] * x[i], 2) + std::pow(1.0 - x[i], 2);
  return f;
}

bool inside(const Eigen::VectorXd& x, const Eigen::VectorXd& lower, const Eigen::VectorXd& upper) {
  return (x.array() >= lower.array()).all() && (x.array() <= upper.array()).all();
}

// The comparison engine on active bounds: whatever LBFGSpp does (it throws on failed line searches
// in this release), the wrapper returns a point in the box, the value there, and a status.
TEST(MinimizeBoundedLbfgsb, ActiveBoundsNeverEscapeTheBox) {
  struct Case {
    Eigen::VectorXd start, lower, upper;
  };
  // The first two boxes and the last exclude the point of all ones. The third contains it but
  // starts outside, so (5, -5) is clamped to (2, -2); in the last, the seventh coordinate starts
  // at 0.5 and is clamped to 0.25.
  const Case cases[] = {
      {Eigen::Vector2d(-1.2, 1.0), Eigen::Vector2d(-2.0, -2.0), Eigen::Vector2d(0.5, 2.0)},
      {Eigen::Vector2d(0.0, 2.0), Eigen::Vector2d(-2.0, 1.5), Eigen::Vector2d(2.0, 3.0)},
      {Eigen::Vector2d(5.0, -5.0), Eigen::Vector2d(-2.0, -2.0), Eigen::Vector2d(2.0, 2.0)},
      {Eigen::VectorXd::Constant(7, 0.5), Eigen::VectorXd::Constant(7, -2.0),
       (Eigen::VectorXd(7) << 2, 2, 2, 2, 2, 2, 0.25).finished()},
  };
  for (const Case& c : cases) {
    bool escaped = false;
    auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
      // Once set, the flag stays set, so a single call outside the box, gradient probes included,
      // fails the case.
      escaped = escaped || !inside(x, c.lower, c.upper);
      return rosenbrock(x);
    };
    const MinimizerResult r = minimizeBoundedLbfgsb(f, c.start, c.lower, c.upper);
    EXPECT_FALSE(escaped);
    EXPECT_TRUE(inside(r.x, c.lower, c.upper));
    // Exact equality holds because the value was computed by the same function at the same point.
    EXPECT_EQ(r.value, rosenbrock(r.x));
    // Equality is allowed, since a solve that fails early may return the clamped start itself.
    EXPECT_LE(r.value, rosenbrock(c.start.cwiseMax(c.lower).cwiseMin(c.upper)));
  }
}

TEST(MinimizeBoundedLbfgsb, LocationLikelihoodVariantsReturnABoxedBestPoint) {
  testing::StandInSource shallow;
  shallow.depth = 0.3;
  testing::StandInSource noLinearTerm;
  noLinearTerm.linear = 0.0;
  noLinearTerm.logarithmic = 1.6;
  for (const testing::StandInSource& source : {testing::StandInSource{}, shallow, noLinearTerm}) {
    const testing::StandInLocationLikelihood likelihood(source, 777);
    const Eigen::VectorXd lower = likelihood.lower(), upper = likelihood.upper();
    auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return likelihood(x); };
    QuasiNewtonOptions options;
    options.limits = {100, 800, 800};
    const MinimizerResult r = minimizeBoundedLbfgsb(f, likelihood.start(), lower, upper, options);
    EXPECT_TRUE(inside(r.x, lower, upper));
    EXPECT_EQ(r.value, likelihood(r.x));
    // Strictly less, unlike the Rosenbrock cases: here the fit has to improve on the start.
    EXPECT_LT(r.value, likelihood(likelihood.start()));
    // This counts the solver's requests; the gradient probes appear only in objectiveCalls, which
    // may exceed 800.
    EXPECT_LE(r.functionEvaluations, 800);
  }
}

}  // namespace
}  // namespace quelt
