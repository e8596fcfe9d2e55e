#include "platform/fd_hessian.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/eigen_vector.h"

namespace quelt {
namespace {

using test::vectorOf;

// f = x' A x / 2 + b' x + 1, with |f| near 1 at the test point, and its gradient.
struct Quadratic {
  Eigen::Matrix3d a;
  Eigen::Vector3d b{1.0, -2.0, 0.5};
  Quadratic() {
    a << 4.0, 1.0, -0.5,  //
        1.0, 3.0, 0.25,   //
        -0.5, 0.25, 2.0;
  }
  double value(Eigen::Ref<const Eigen::VectorXd> x) const { return 0.5 * x.dot(a * x) + b.dot(x) + 1.0; }
  double withGradient(Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) const {
    g = a * x + b;
    return value(x);
  }
};

// Accuracy of each rule: absolute on a quadratic with |f| near 1, relative on exp/log entries.
struct RuleCase {
  HessianRule rule;
  double quadraticTolerance;
  double relativeTolerance;
};

class HessianRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(HessianRules, QuadraticWithinTolerance) {
  const Quadratic q;
  const Eigen::Matrix3d& a = q.a;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return q.value(x); };
  const Eigen::VectorXd x = vectorOf({0.3, -0.2, 0.4});
  HessianOptions options;
  options.rule = GetParam().rule;
  int calls = 0;
  const ParameterMatrix h = finiteDifferenceHessian(f, x, f(x), options, &calls);
  ASSERT_EQ(h.rows(), 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(h(i, j), a(i, j), GetParam().quadraticTolerance) << i << "," << j;
  EXPECT_EQ(h, h.transpose());  // upper triangle copied from the lower
  EXPECT_EQ(calls, GetParam().rule == HessianRule::Forward ? 3 * 6 / 2 : 2 * 9);
}

TEST_P(HessianRules, ExpAndLogWithinRelativeTolerance) {
  // f = exp(x y) + log(x + 2 z) + x^2 z
  auto f = [](Eigen::Ref<const Eigen::VectorXd> v) {
    return std::exp(v[0] * v[1]) + std::log(v[0] + 2.0 * v[2]) + v[0] * v[0] * v[2];
  };
  const double x = 0.7, y = -1.3, z = 1.9;
  const double e = std::exp(x * y), s = x + 2.0 * z;
  Eigen::Matrix3d exact;
  exact(0, 0) = y * y * e - 1.0 / (s * s) + 2.0 * z;
  exact(1, 1) = x * x * e;
  exact(2, 2) = -4.0 / (s * s);
  exact(0, 1) = exact(1, 0) = e * (1.0 + x * y);
  exact(0, 2) = exact(2, 0) = -2.0 / (s * s) + 2.0 * x;
  exact(1, 2) = exact(2, 1) = 0.0;
  const Eigen::VectorXd point = vectorOf({x, y, z});
  HessianOptions options;
  options.rule = GetParam().rule;
  const ParameterMatrix h = finiteDifferenceHessian(f, point, f(point), options);
  const double scale = exact.cwiseAbs().maxCoeff();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Entries that vanish are compared on the scale of the matrix.
      const double size = exact(i, j) != 0.0 ? std::abs(exact(i, j)) : scale;
      EXPECT_NEAR(h(i, j), exact(i, j), GetParam().relativeTolerance * size) << i << "," << j;
    }
}

// The central rule (the default) meets 1e-6 and 1e-4; the forward rule is about 6e-6 * |f| / h^2
// scale off, hence its wider tolerances.
INSTANTIATE_TEST_SUITE_P(Rules, HessianRules,
                         ::testing::Values(RuleCase{HessianRule::Central, 1e-6, 1e-4},
                                           RuleCase{HessianRule::Forward, 5e-5, 2e-3}),
                         [](const ::testing::TestParamInfo<RuleCase>& info) {
                           return info.param.rule == HessianRule::Forward ? std::string("Forward")
                                                                          : std::string("Central");
                         });

TEST(FiniteDifferenceHessian, DefaultIsTheCentralRule) {
  EXPECT_EQ(HessianOptions{}.rule, HessianRule::Central);
}

TEST(FiniteDifferenceHessian, ForwardProbesStayInsideTheBox) {
  // At an upper bound the forward steps go downwards.
  const Eigen::VectorXd upper = vectorOf({1.0, 2.0});
  bool outside = false;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    outside = outside || x[0] > upper[0] || x[1] > upper[1];
    return x[0] * x[0] * x[1] + 3.0 * x[1] * x[1];
  };
  HessianOptions options;
  options.rule = HessianRule::Forward;
  options.lower = vectorOf({-5.0, -5.0});
  options.upper = upper;
  const ParameterMatrix h = finiteDifferenceHessian(f, upper, f(upper), options);
  EXPECT_FALSE(outside);
  EXPECT_NEAR(h(0, 0), 4.0, 1e-4);
  EXPECT_NEAR(h(0, 1), 2.0, 1e-4);
  EXPECT_NEAR(h(1, 1), 6.0, 1e-4);
}

TEST(FiniteDifferenceHessian, ForwardProbesInANarrowBoxOrOnAFixedVariable) {
  const Eigen::VectorXd lower = vectorOf({0.999999, 2.0}), upper = vectorOf({1.000001, 2.0});
  bool outside = false;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    outside = outside || (x.array() < lower.array()).any() || (x.array() > upper.array()).any();
    return x[0] * x[0] * x[0] + x[0] * x[1];
  };
  HessianOptions options;
  options.rule = HessianRule::Forward;
  options.lower = lower;
  options.upper = upper;
  const Eigen::VectorXd x = vectorOf({1.0, 2.0});
  const ParameterMatrix h = finiteDifferenceHessian(f, x, f(x), options);
  EXPECT_FALSE(outside);
  EXPECT_NEAR(h(0, 0), 6.0, 1e-2);  // steps of 5e-7: coarse but inside
  EXPECT_EQ(h(1, 1), 0.0);          // the fixed variable
  EXPECT_EQ(h(0, 1), 0.0);
}

// From differences of the gradient: on a quadratic both rules are exact up to rounding and closer
// than the central rule on values; on exp/log the central rule is far closer than on values; the
// forward rule keeps its probes in the box and leaves a fixed variable out.
TEST(GradientDifferenceHessian, QuadraticAndExpLogMoreAccurateThanFromValues) {
  const Quadratic q;
  const ParameterMatrix a = q.a;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return q.value(x); };
  auto fg = [&](Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
    return q.withGradient(x, g);
  };
  const Eigen::VectorXd x = vectorOf({0.3, -0.2, 0.4});
  Eigen::VectorXd gx(3);
  fg(x, gx);
  const ParameterMatrix fromValues = finiteDifferenceHessian(f, x, f(x));
  const double valueError = (fromValues - a).cwiseAbs().maxCoeff();
  for (HessianRule rule : {HessianRule::Central, HessianRule::Forward}) {
    HessianOptions options;
    options.rule = rule;
    int calls = 0;
    const ParameterMatrix h = finiteDifferenceHessian(fg, x, gx, options, &calls);
    EXPECT_EQ(calls, rule == HessianRule::Central ? 6 : 3);
    EXPECT_EQ(h, h.transpose());
    const double error = (h - a).cwiseAbs().maxCoeff();
    EXPECT_LT(error, 1e-8);
    EXPECT_LE(error, valueError);
  }

  auto g = [](Eigen::Ref<const Eigen::VectorXd> v, Eigen::Ref<Eigen::VectorXd> grad) {
    const double e = std::exp(v[0] * v[1]), s = v[0] + 2.0 * v[2];
    grad[0] = v[1] * e + 1.0 / s + 2.0 * v[0] * v[2];
    grad[1] = v[0] * e;
    grad[2] = 2.0 / s + v[0] * v[0];
    return e + std::log(s) + v[0] * v[0] * v[2];
  };
  auto value = [&](Eigen::Ref<const Eigen::VectorXd> v) {
    Eigen::VectorXd unused(3);
    return g(v, unused);
  };
  const double px = 0.7, py = -1.3, pz = 1.9;
  const double e = std::exp(px * py), s = px + 2.0 * pz;
  Eigen::Matrix3d exact;
  exact << py * py * e - 1.0 / (s * s) + 2.0 * pz, e * (1.0 + px * py), -2.0 / (s * s) + 2.0 * px,  //
      e * (1.0 + px * py), px * px * e, 0.0,                                                        //
      -2.0 / (s * s) + 2.0 * px, 0.0, -4.0 / (s * s);
  const Eigen::VectorXd point = vectorOf({px, py, pz});
  Eigen::VectorXd gp(3);
  g(point, gp);
  const double gradientError =
      (finiteDifferenceHessian(g, point, gp) - ParameterMatrix(exact)).cwiseAbs().maxCoeff();
  const double valuesError =
      (finiteDifferenceHessian(value, point, value(point)) - ParameterMatrix(exact)).cwiseAbs().maxCoeff();
  EXPECT_LT(gradientError, 1e-9);
  EXPECT_LT(gradientError, 0.01 * valuesError);

  // Forward rule at an upper bound and with a fixed variable: probes inside, zero row and column.
  const Eigen::VectorXd lower = vectorOf({-5.0, 2.0, -5.0}), upper = vectorOf({1.0, 2.0, 5.0});
  bool outside = false;
  auto boxed = [&](Eigen::Ref<const Eigen::VectorXd> v, Eigen::Ref<Eigen::VectorXd> grad) {
    outside = outside || (v.array() < lower.array()).any() || (v.array() > upper.array()).any();
    grad << 2.0 * v[0] * v[1], v[0] * v[0] + v[2], v[1] + 2.0 * v[2];
    return v[0] * v[0] * v[1] + v[1] * v[2] + v[2] * v[2];
  };
  HessianOptions forward;
  forward.rule = HessianRule::Forward;
  forward.lower = lower;
  forward.upper = upper;
  const Eigen::VectorXd corner = vectorOf({1.0, 2.0, 0.5});
  Eigen::VectorXd gc(3);
  boxed(corner, gc);
  const ParameterMatrix h = finiteDifferenceHessian(boxed, corner, gc, forward);
  EXPECT_FALSE(outside);
  EXPECT_NEAR(h(0, 0), 4.0, 1e-6);
  EXPECT_NEAR(h(2, 2), 2.0, 1e-6);
  EXPECT_NEAR(h(0, 2), 0.0, 1e-6);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h(1, i), 0.0) << i;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(h(i, 1), 0.0) << i;
}

TEST(FiniteDifferenceHessian, NonFiniteValuesGiveNonFiniteEntriesWithoutThrowing) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd> x) {
    return x[0] > 1.0 ? std::numeric_limits<double>::quiet_NaN() : x[0] * x[0];
  };
  EXPECT_TRUE(std::isnan(finiteDifferenceHessian(f, vectorOf({1.0}), 1.0)(0, 0)));
  HessianOptions forward;
  forward.rule = HessianRule::Forward;
  EXPECT_TRUE(std::isnan(finiteDifferenceHessian(f, vectorOf({1.0}), 1.0, forward)(0, 0)));
}

}  // namespace
}  // namespace quelt
