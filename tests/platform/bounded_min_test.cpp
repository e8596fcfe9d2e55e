/*
 * Exercises minimizeBounded on Rosenbrock's function, a quadratic, a one-variable residual and a
 * location likelihood, where the right answer is known, bracketed by bisection or taken from a
 * longer run. Objectives are lambdas that take the point, or the point and a gradient to fill; the
 * first kind leaves the minimiser to form differences itself. Many of them also count calls,
 * record points or note probes outside the box, and the test compares these records with the
 * returned MinimizerResult. The replaced operator new feeds one counter shared by the whole
 * binary, so the allocation test reads differences of it, not its value.
 */
#include "platform/bounded_min.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "support/eigen_vector.h"
#include "support/location_standin.h"

// Counting allocator for this test binary: the fits must not allocate. (GCC cannot see that the
// replaced operators pair malloc with free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Constant-initialised, so allocations made by static initialisers that run before main are
// counted correctly too. Atomic because any thread of the binary may allocate.
std::atomic<long> allocationCount{0};
}  // namespace

// Replaces the global operator for the whole binary, gtest included; the default array form
// forwards here, so new[] is counted as well. It must report failure by throwing, since callers of
// this form do not test for null.
void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc(0) may return null, which would be taken for exhausted memory, so an empty request asks
  // for one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory from the operator above comes from malloc, so both the plain and the sized form must hand
// it to free. Null is allowed, as free ignores it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quelt {
namespace {

using Vec = Eigen::VectorXd;

// Chained form for any number of variables: each neighbouring pair adds one term, and a single
// variable gives 0. The lowest value is 0 with all variables at 1. At (-1.2, 1) the inner
// difference is 1 - 1.44 = -0.44, so the value is 100 * 0.1936 + 2.2 * 2.2 = 24.2.
double rosenbrock(Eigen::Ref<const Eigen::VectorXd> x) {
  double f = 0.0;
  for (Eigen::Index i = 0; i + 1 < x.size(); ++i)
    f += 100.0 * std::pow(x[i + 1] - x[i] * x[i], 2) + std::pow(1.0 - x[i], 2);
  return f;
}

// Rosenbrock's function with its gradient.
double rosenbrockWithGradient(Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
  // A variable in the middle of the chain gets a share from two pairs, so the loop adds to g and
  // has to begin from zero whatever the caller left there.
  g.setZero();
  for (Eigen::Index i = 0; i + 1 < x.size(); ++i) {
    const double inner = x[i + 1] - x[i] * x[i];
    // At (-1.2, 1), with inner = -0.44, this adds -211.2 - 4.4 = -215.6 to the first entry, and
    // the next line adds -88 to the second.
    g[i] += -400.0 * x[i] * inner - 2.0 * (1.0 - x[i]);
    g[i + 1] += 200.0 * inner;
  }
  // The value comes from the same function the tests compare with, so a result found with the
  // gradient can be checked against rosenbrock(r.x) exactly.
  return rosenbrock(x);
}

using test::vectorOf;

// One row of the table: a start, the box and the known minimum in it, all of the same length. The
// name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct BoundedCase {
  std::string name;
  Vec start, lower, upper, expected;
};

class BoundedRosenbrock : public ::testing::TestWithParam<BoundedCase> {};

TEST_P(BoundedRosenbrock, FindsTheConstrainedMinimumTo1e6) {
  const BoundedCase& c = GetParam();
  int outside = 0;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    // Counted rather than asserted here, so a stray minimiser gives one failure for a row instead
    // of one for each probe. The comparison is strict: a point exactly on a bound is inside.
    if (((x - c.lower).array() < 0.0).any() || ((c.upper - x).array() < 0.0).any()) ++outside;
    return rosenbrock(x);
  };
  QuasiNewtonOptions options;
  // In order: iterations, function evaluations, gradient evaluations. They are set high so that
  // the fit ends by its own criteria.
  options.limits = {400, 4000, 4000};
  const MinimizerResult r = minimizeBounded(f, c.start, c.lower, c.upper, options);
  EXPECT_EQ(outside, 0) << "probe outside the box";
  // Stops the test on a wrong length, because the loop below indexes both vectors.
  ASSERT_EQ(r.x.size(), c.expected.size());
  for (Eigen::Index i = 0; i < r.x.size(); ++i)
    EXPECT_NEAR(r.x[i], c.expected[i], 1e-6) << c.name << " x" << i;
  EXPECT_DOUBLE_EQ(r.value, rosenbrock(r.x));
  // It stopped by itself, not on a limit (at the noise floor the last line search may fail).
  EXPECT_TRUE(r.status == MinimizerStatus::Converged || r.status == MinimizerStatus::SmallStep ||
              r.status == MinimizerStatus::LineSearchFailed)
      << minimizerStatusName(r.status);
}

// With the function's own gradient: the same minima, more closely, in far fewer calls, all inside
// the box.
TEST_P(BoundedRosenbrock, WithItsGradientFindsTheConstrainedMinimumTo1e8) {
  const BoundedCase& c = GetParam();
  int outside = 0, calls = 0;
  auto fg = [&](Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
    if (((x - c.lower).array() < 0.0).any() || ((c.upper - x).array() < 0.0).any()) ++outside;
    ++calls;
    return rosenbrockWithGradient(x, g);
  };
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return rosenbrock(x); };
  QuasiNewtonOptions options;
  options.limits = {400, 4000, 4000};
  const MinimizerResult r = minimizeBounded(fg, c.start, c.lower, c.upper, options);
  // The same problem without the gradient, as the yardstick for the value reached and the number
  // of calls.
  const MinimizerResult differences = minimizeBounded(f, c.start, c.lower, c.upper, options);
  EXPECT_EQ(outside, 0) << "probe outside the box";
  ASSERT_EQ(r.x.size(), c.expected.size());
  for (Eigen::Index i = 0; i < r.x.size(); ++i)
    EXPECT_NEAR(r.x[i], c.expected[i], 1e-8) << c.name << " x" << i;
  EXPECT_DOUBLE_EQ(r.value, rosenbrock(r.x));
  EXPECT_LE(r.value, differences.value + 1e-15);
  EXPECT_EQ(r.objectiveCalls, calls);
  // Forming a gradient from differences costs extra objective calls for the variables, while fg
  // delivers value and gradient in one call; hence less than half the calls is demanded.
  EXPECT_LT(r.objectiveCalls, differences.objectiveCalls / 2) << c.name;
  EXPECT_TRUE(r.status == MinimizerStatus::Converged || r.status == MinimizerStatus::SmallStep ||
              r.status == MinimizerStatus::LineSearchFailed)
      << minimizerStatusName(r.status);
}

// The rows run through both TEST_P bodies, and the lambda at the end names each instance after its
// row. The startOnBound row begins in a corner of the box with its minimum inside, so the
// minimiser must be able to leave a bound again.
INSTANTIATE_TEST_SUITE_P(
    Table, BoundedRosenbrock,
    ::testing::Values(
        BoundedCase{"inside", vectorOf({-1.2, 1.0}), vectorOf({-2.0, -2.0}), vectorOf({2.0, 2.0}),
                    vectorOf({1.0, 1.0})},
        // x1 <= 0.5 is active: the minimum is at (0.5, 0.25) with the gradient pushing out of the box.
        BoundedCase{"activeUpper", vectorOf({-1.2, 1.0}), vectorOf({-2.0, -2.0}), vectorOf({0.5, 2.0}),
                    vectorOf({0.5, 0.25})},
        // x2 >= 1.5 is active: minimise (x1 - 1)^2 + 100 (1.5 - x1^2)^2 over x1.
        BoundedCase{"activeLower", vectorOf({0.0, 2.0}), vectorOf({-2.0, 1.5}), vectorOf({2.0, 3.0}),
                    vectorOf({1.2243707487363525, 1.5})},
        // Seven variables, x7 <= 0.25 active (solution polished to 17 digits by a root finder).
        BoundedCase{"sevenVariables", vectorOf({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5}),
                    vectorOf({-2, -2, -2, -2, -2, -2, -2}), vectorOf({2, 2, 2, 2, 2, 2, 0.25}),
                    vectorOf({0.97952274197177061, 0.95936027532933169, 0.92010585420614716,
                              0.84601592284539658, 0.71449077799958223, 0.5076228178638641, 0.25})},
        BoundedCase{"startOnBound", vectorOf({2.0, -2.0}), vectorOf({-2.0, -2.0}), vectorOf({2.0, 2.0}),
                    vectorOf({1.0, 1.0})}),
    [](const ::testing::TestParamInfo<BoundedCase>& info) { return info.param.name; });

// The limits are given as iterations, function evaluations, gradient evaluations. In each row one
// of them is tight and the other two are roomy, so the status tells which one ended the run.
struct LimitCase {
  MinimizerLimits limits;
  MinimizerStatus expected;
};

// With finite differences and with the objective's own gradient (which needs fewer function
// evaluations, hence the lower limit there).
TEST(BoundedMin, HonoursEachLimitAndReturnsTheBestPointSeen) {
  const Vec lower = vectorOf({-2.0, -2.0}), upper = vectorOf({2.0, 2.0});
  for (const bool withGradient : {false, true}) {
    for (const LimitCase& c :
         {LimitCase{{100, withGradient ? 5 : 10, 800}, MinimizerStatus::FunctionEvaluationLimit},
          LimitCase{{100, 800, 3}, MinimizerStatus::GradientEvaluationLimit},
          LimitCase{{2, 800, 800}, MinimizerStatus::IterationLimit}}) {
      int calls = 0;
      // Starts at infinity so that the first finite value replaces it.
      double lowest = std::numeric_limits<double>::infinity();
      auto fg = [&](Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
        ++calls;
        const double value = rosenbrockWithGradient(x, g);
        lowest = std::min(lowest, value);
        return value;
      };
      // Goes through fg so that one pair of records, calls and lowest, serves both kinds of run;
      // the gradient is thrown away.
      auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
        Eigen::Vector2d unused;
        return fg(x, unused);
      };
      QuasiNewtonOptions options;
      options.limits = c.limits;
      const MinimizerResult r = withGradient
                                    ? minimizeBounded(fg, vectorOf({-1.2, 1.0}), lower, upper, options)
                                    : minimizeBounded(f, vectorOf({-1.2, 1.0}), lower, upper, options);
      EXPECT_EQ(r.status, c.expected) << minimizerStatusName(r.status) << " gradient " << withGradient;
      EXPECT_LE(r.functionEvaluations, c.limits.maxFunctionEvaluations);
      EXPECT_LE(r.gradientEvaluations, c.limits.maxGradientEvaluations);
      EXPECT_LE(r.iterations, c.limits.maxIterations);
      EXPECT_EQ(r.objectiveCalls, calls);
      // Exact equality is meant: the result has to be a point that was really evaluated, and the
      // lowest of them all, probes for differences included.
      EXPECT_EQ(r.value, lowest);
      EXPECT_EQ(r.value, rosenbrock(r.x));
      EXPECT_LT(r.value, rosenbrock(vectorOf({-1.2, 1.0})));
      EXPECT_TRUE((r.x.array() >= lower.array()).all() && (r.x.array() <= upper.array()).all());
    }
  }
}

// A convex quadratic in seven variables of very different scales, two of them held on a bound:
// the exact minimum, in few iterations.
TEST(BoundedMin, WithTheGradientSolvesAQuadratic) {
  Eigen::Matrix<double, 7, 7> a = Eigen::Matrix<double, 7, 7>::Identity();
  const double scale[7] = {30.0, 30.0, 1.0, 0.1, 300.0, 3.0, 10.0};
  // Symmetric, with 2 * scale² on the diagonal: a(0, 0) is 1800 and a(3, 3) is 0.02, while a(0, 1)
  // is 0.15 * 30 * 30 = 135. With the scales divided out, the off-diagonal entries of a row sum to
  // less than 0.5 against 2 on the diagonal, so the matrix is positive definite and the minimum
  // unique.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) a(i, j) = (i == j ? 2.0 : 0.3 / (1 + i + j)) * scale[i] * scale[j];
  const Vec centre = vectorOf({43.0, 13.0, 8.0, 10.0, 0.008, 1.1, 0.6});
  auto fg = [&](Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
    const Vec d = x - centre;
    // a * d is the gradient of half d·(a d) because the matrix is symmetric; an uneven change to
    // the entries above would make value and gradient disagree.
    g = a * d;
    return 0.5 * d.dot(a * d);
  };
  // Free: the centre. With b held at 1.0 from above (its bound lies below the centre) the others
  // move to the minimum of the quadratic on that face.
  const Vec lower = vectorOf({41.0, 11.0, -1.0, 1.0, 1e-5, 0.25, 0.1});
  // Not const: the second run lowers one entry.
  Vec upper = vectorOf({45.0, 15.0, 14.0, 250.0, 0.15, 4.0, 4.0});
  MinimizerResult r =
      minimizeBounded(fg, vectorOf({43.5, 12.5, 9.0, 4.27, 0.0085, 1.049, 1.0}), lower, upper);
  // Relative above 1 and absolute below it: 4.3e-8 for the centre at 43, 1e-9 for the one at
  // 0.008.
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(r.x[i], centre[i], 1e-9 * std::max(1.0, std::abs(centre[i]))) << i;
  EXPECT_LE(r.iterations, 3);
  upper[5] = 1.0;
  r = minimizeBounded(fg, vectorOf({43.5, 12.5, 9.0, 4.27, 0.0085, 1.0, 1.0}), lower, upper);
  EXPECT_EQ(r.x[5], 1.0);
  Vec g(7);
  fg(r.x, g);
  for (int i = 0; i < 7; ++i) {
    if (i != 5) {
      // Dividing by scale² puts the variables on one footing: an error e in variable i alone gives
      // 2e here, whatever its scale.
      EXPECT_NEAR(g[i] / (scale[i] * scale[i]), 0.0, 1e-8) << i;
    }
  }
  EXPECT_LT(g[5], 0.0);  // pushing against the bound
}

TEST(BoundedMin, ClampsAStartOutsideTheBounds) {
  std::vector<Vec> points;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    // Stores a copy, since x is merely a view of the minimiser's own storage.
    points.emplace_back(x);
    return rosenbrock(x);
  };
  const MinimizerResult r = minimizeBounded(f, vectorOf({5.0, std::numeric_limits<double>::quiet_NaN()}),
                                            vectorOf({-2.0, -2.0}), vectorOf({2.0, 2.0}));
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(points.front(), vectorOf({2.0, -2.0}));  // the start moved onto the nearest bounds (NaN: lower)
  // The absolute value covers both bounds because the box is symmetric about zero.
  for (const Vec& p : points) EXPECT_TRUE((p.array().abs() <= 2.0).all());
  EXPECT_NEAR(r.x[0], 1.0, 1e-6);
  EXPECT_NEAR(r.x[1], 1.0, 1e-6);
}

TEST(BoundedMin, KeepsTheBestFinitePointWhenTheObjectiveTurnsNaN) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd> x) {
    // The unconstrained minimum (1, 1) lies in the NaN region, so the descent is drawn towards it
    // and has to turn back to finite points.
    return x[0] > 0.8 ? std::numeric_limits<double>::quiet_NaN() : rosenbrock(x);
  };
  const MinimizerResult r =
      minimizeBounded(f, vectorOf({-1.2, 1.0}), vectorOf({-2.0, -2.0}), vectorOf({2.0, 2.0}));
  EXPECT_TRUE(std::isfinite(r.value));
  EXPECT_LE(r.x[0], 0.8);
  EXPECT_EQ(r.value, rosenbrock(r.x));
  EXPECT_LT(r.value, 0.05);  // close to the constrained minimum on x1 = 0.8 (value 0.04)
}

TEST(BoundedMin, InvalidInputMakesNoCall) {
  int calls = 0;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    ++calls;
    return rosenbrock(x);
  };
  // Three kinds of bad input: a crossed pair of bounds, too many variables in an otherwise valid
  // box, and bounds shorter than the start. The count after them shows that each is refused before
  // the objective is called.
  EXPECT_EQ(minimizeBounded(f, vectorOf({0.0, 0.0}), vectorOf({1.0, 0.0}), vectorOf({0.0, 1.0})).status,
            MinimizerStatus::InvalidInput);  // lower above upper
  EXPECT_EQ(minimizeBounded(f, Vec::Zero(8), Vec::Constant(8, -1.0), Vec::Constant(8, 1.0)).status,
            MinimizerStatus::InvalidInput);  // more than 7 variables
  EXPECT_EQ(minimizeBounded(f, vectorOf({0.0, 0.0}), vectorOf({-1.0}), vectorOf({1.0})).status,
            MinimizerStatus::InvalidInput);
  EXPECT_EQ(calls, 0);
}

TEST(BoundedMin, NonFiniteStartValueEndsAtTheStart) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd>) { return std::numeric_limits<double>::infinity(); };
  const MinimizerResult r =
      minimizeBounded(f, vectorOf({0.5, 0.5}), vectorOf({0.0, 0.0}), vectorOf({1.0, 1.0}));
  EXPECT_EQ(r.status, MinimizerStatus::NonFiniteValue);
  EXPECT_EQ(r.x, vectorOf({0.5, 0.5}));
}

// One variable, as the depth fits use it: a squared equation residual whose root lies inside the
// box, or beyond a bound (then the bound is the minimum).
TEST(BoundedMin, OneVariableRootOrBound) {
  const double radius = 20.0, coefA = 0.0061, coefB = 3.2761, c = 0.4342944819032518;
  // The three values cover the three outcomes. At h = 0.1 the terms before the subtraction come to
  // about 2.354, at h = 250 to about 0.0035. 2.0 subtracts 0.61, so the root is inside; 0.01
  // subtracts 0.0031, so the term is still positive at the upper bound; 40.0 subtracts 12.2, so it
  // is negative already at the lower bound.
  for (const double decrement : {2.0, 0.01, 40.0}) {
    auto term = [&](double h) {
      const double r = std::sqrt(h * h + radius * radius);
      return std::log10(r) - std::log10(h) + coefA * c * (r - h) - decrement / coefB;
    };
    auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return std::pow(term(x[0]), 2); };
    QuasiNewtonOptions options;
    options.limits = {200, 800, 800};
    const MinimizerResult r =
        minimizeBounded(f, vectorOf({10.0}), vectorOf({0.1}), vectorOf({250.0}), options);
    // The bracketed term falls as h grows: bisection gives the root, or the bound it lies beyond.
    double lo = 0.1, hi = 250.0;
    // Without a change of sign in the box, the square is smallest at the bound nearest the root.
    // Setting both ends to that bound makes the midpoint used below equal to it.
    if (term(hi) > 0.0) {
      lo = hi;
    } else if (term(lo) < 0.0) {
      hi = lo;
    } else {
      // The conditional picks which end to move: a positive term at the midpoint means the root
      // lies higher, so lo moves up. 200 halvings go far past the resolution of a double; the
      // surplus ones change nothing that matters.
      for (int k = 0; k < 200; ++k) (term(0.5 * (lo + hi)) > 0.0 ? lo : hi) = 0.5 * (lo + hi);
    }
    EXPECT_NEAR(r.x[0], 0.5 * (lo + hi), 1e-6 * std::max(1.0, lo)) << decrement;
  }
}

TEST(BoundedMin, AVariableWithEqualBoundsStaysFixed) {
  auto f = [](Eigen::Ref<const Eigen::VectorXd> x) { return rosenbrock(x); };
  // The start of -1.0 lies outside the single allowed value 0.3 and has to be moved there first.
  // With x1 fixed, the minimum over x2 is at 0.3 * 0.3 = 0.09.
  const MinimizerResult r =
      minimizeBounded(f, vectorOf({-1.0, 1.0}), vectorOf({0.3, -2.0}), vectorOf({0.3, 2.0}));
  EXPECT_EQ(r.x[0], 0.3);
  EXPECT_NEAR(r.x[1], 0.09, 1e-6);
}

// The seven-variable location likelihood (400 points) with the limits of the location fit.
TEST(BoundedMin, LocationLikelihoodFitStaysInTheBoxAndReachesTheOptimum) {
  const testing::StandInLocationLikelihood likelihood;
  const Vec lower = likelihood.lower(), upper = likelihood.upper();
  int outside = 0;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) {
    if (((x - lower).array() < 0.0).any() || ((upper - x).array() < 0.0).any()) ++outside;
    return likelihood(x);
  };
  // The yardstick: central differences and far higher limits. The run under test below uses the
  // default gradient rule and has to come close to this one.
  QuasiNewtonOptions reference;
  reference.limits = {3000, 30000, 30000};
  reference.gradientRule = GradientRule::Central;
  const MinimizerResult best = minimizeBounded(f, likelihood.start(), lower, upper, reference);

  QuasiNewtonOptions options;
  options.limits = {100, 800, 800};
  const MinimizerResult r = minimizeBounded(f, likelihood.start(), lower, upper, options);
  EXPECT_EQ(outside, 0);
  // One-sided, because the shorter run may also end lower than the reference.
  EXPECT_LE(r.value, best.value + 1e-3);
  EXPECT_NEAR(r.x[0], best.x[0], 1e-3);  // latitude, degrees
  EXPECT_NEAR(r.x[1], best.x[1], 1e-3);  // longitude
  EXPECT_NEAR(r.x[6], best.x[6], 1e-3);  // sigma
  // Agreement with the true source is asked 50 times more loosely than agreement between the two
  // runs.
  EXPECT_NEAR(r.x[0], likelihood.source().latitude, 0.05);
  EXPECT_NEAR(r.x[1], likelihood.source().longitude, 0.05);
}

TEST(BoundedMin, AFitDoesNotAllocate) {
  const testing::StandInLocationLikelihood likelihood;
  // Fixed-size vectors hold their numbers in the object itself, without heap storage.
  const Eigen::Matrix<double, 7, 1> start = likelihood.start(), lower = likelihood.lower(),
                                    upper = likelihood.upper();
  QuasiNewtonOptions options;
  options.limits = {100, 800, 800};
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return likelihood(x); };
  const long before = allocationCount.load();
  const MinimizerResult r = minimizeBounded(f, start, lower, upper, options);
  // Taken before the checks below, whose own allocations must not be counted as the fit's.
  const long during = allocationCount.load() - before;
  EXPECT_EQ(during, 0);
  // Makes sure the zero above comes from a fit that really ran and not from an early return.
  EXPECT_GT(r.objectiveCalls, 100);
  auto fg = [&](Eigen::Ref<const Eigen::VectorXd> x, Eigen::Ref<Eigen::VectorXd> g) {
    // The call below fills the first two entries alone, so the other five are cleared here.
    g.setZero();
    return rosenbrockWithGradient(x.head(2), g.head(2)) + likelihood(x);
  };
  const long beforeGradient = allocationCount.load();
  // The result is dropped, as the allocation count is all that matters for this run.
  minimizeBounded(fg, start, lower, upper, options);
  EXPECT_EQ(allocationCount.load() - beforeGradient, 0);
  const std::vector<double> probe(3);  // the counter does see allocations
  EXPECT_GT(allocationCount.load() - before, during);
}
}  // namespace
}  // namespace quelt
