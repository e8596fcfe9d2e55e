/*
 * Runs minimizeFree on functions whose minimum is known by hand and checks the point, the value
 * and the status it returns. Each test passes a lambda over an Eigen vector and a start point, and
 * two of them also set limits through QuasiNewtonOptions.
 */
#include "platform/free_min.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelt {
namespace {

TEST(MinimizeFree, TwoVariablesRosenbrock) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd> x) {
    return 100.0 * std::pow(x[1] - x[0] * x[0], 2) + std::pow(1.0 - x[0], 2);
  };
  const MinimizerResult r = minimizeFree(f, Eigen::Vector2d(-1.2, 1.0));
  EXPECT_NEAR(r.x[0], 1.0, 1e-6);
  EXPECT_NEAR(r.x[1], 1.0, 1e-6);
  // Exact equality on purpose: the value has to belong to the very point returned, not to a
  // neighbouring trial.
  EXPECT_EQ(r.value, f(r.x));
}

TEST(MinimizeFree, FourVariablesWoodFunction) {
  // Wood's function: minimum 0 at (1, 1, 1, 1), with a saddle region that slows simple methods.
  auto wood = [](Eigen::Ref<const Eigen::VectorXd> x) {
    return 100.0 * std::pow(x[1] - x[0] * x[0], 2) + std::pow(1.0 - x[0], 2) +
           90.0 * std::pow(x[3] - x[2] * x[2], 2) + std::pow(1.0 - x[2], 2) +
           10.1 * (std::pow(x[1] - 1.0, 2) + std::pow(x[3] - 1.0, 2)) + 19.8 * (x[1] - 1.0) * (x[3] - 1.0);
  };
  QuasiNewtonOptions options;
  options.limits = {1000, 4000, 4000};
  // The function is 19192 at this start, so the descent is long.
  const MinimizerResult r = minimizeFree(wood, Eigen::Vector4d(-3.0, -1.0, -3.0, -1.0), options);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(r.x[i], 1.0, 1e-5) << i;
  EXPECT_LE(r.functionEvaluations, 4000);
}

TEST(MinimizeFree, LimitStillReturnsTheBestPoint) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd> x) {
    return std::pow(x[0] - 3.0, 4) + std::pow(x[1] + 1.0, 2);
  };
  QuasiNewtonOptions options;
  // The first limit counts iterations, and three are too few for the flat quartic term. The start
  // value is 81 + 1 = 82, which the point returned must beat.
  options.limits = {3, 400, 400};
  const MinimizerResult r = minimizeFree(f, Eigen::Vector2d(0.0, 0.0), options);
  EXPECT_EQ(r.status, MinimizerStatus::IterationLimit);
  EXPECT_EQ(r.iterations, 3);
  EXPECT_LT(r.value, f(Eigen::Vector2d(0.0, 0.0)));
  EXPECT_EQ(r.value, f(r.x));
}

}  // namespace
}  // namespace quelt
