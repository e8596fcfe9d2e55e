/*
 * Checks a minimiser that works from function values alone and stays within a given distance of
 * the guess; guess 0.5 and bound 0.5 give the range 0 to 1. The result carries the best point, its
 * value, the evaluations used and a status that tells convergence from a stop at the bound, at the
 * limit or on bad input.
 */
#include "platform/univariate_min.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/distributions.h"

namespace quelt {
namespace {

TEST(MinimizeUnivariate, FindsAnInteriorMinimumToTheRequestedAccuracy) {
  // Guess 0.5, step 0.01, bound 0.5, accuracy 1e-6, 5000 evaluations.
  for (double target : {0.05, 0.3, 0.5, 0.77, 0.999}) {
    // The fourth power keeps f from being a pure parabola; both terms vanish at target, so the
    // minimum stays there.
    auto f = [&](double y) { return std::pow(y - target, 2) + 0.1 * std::pow(y - target, 4); };
    const UnivariateResult r = minimizeUnivariate(f, 0.5, 0.01, 0.5, 1e-6, 5000);
    EXPECT_NEAR(r.x, target, 1e-6) << target;
    EXPECT_EQ(r.status, UnivariateStatus::Converged);
    EXPECT_LT(r.evaluations, 200);
  }
}

TEST(MinimizeUnivariate, FindsTheProbabilityLevelOfAQuantile) {
  // The level y whose chi-square quantile (2 degrees: -2 ln(1 - y)) equals 5.991464547107979 is
  // 0.95, found from function values only.
  auto f = [](double y) { return std::pow(5.991464547107979 + 2.0 * std::log(1.0 - y), 2); };
  const UnivariateResult r = minimizeUnivariate(f, 0.5, 0.01, 0.5, 1e-6, 5000);
  EXPECT_NEAR(r.x, 0.95, 1e-6);
  EXPECT_NEAR(chiSquareCdf(5.991464547107979, 2.0), 0.95, 1e-12);
}

TEST(MinimizeUnivariate, StopsAtTheEndOfTheRangeAndOnTheEvaluationLimit) {
  const UnivariateResult down = minimizeUnivariate([](double y) { return -y; }, 0.5, 0.01, 0.5, 1e-6, 5000);
  EXPECT_EQ(down.status, UnivariateStatus::AtBound);
  // The function falls all the way, so the search must end exactly on 0.5 + 0.5 = 1.
  EXPECT_EQ(down.x, 1.0);
  int calls = 0;
  const UnivariateResult limited = minimizeUnivariate(
      [&](double y) {
        ++calls;
        return std::pow(y - 0.123, 2);
      },
      0.5, 0.01, 0.5, 1e-6, 7);
  EXPECT_EQ(limited.status, UnivariateStatus::EvaluationLimit);
  EXPECT_EQ(limited.evaluations, 7);
  EXPECT_EQ(calls, 7);
  EXPECT_LT(limited.x, 0.5);  // the best point so far, downhill from the guess
  EXPECT_EQ(limited.value, std::pow(limited.x - 0.123, 2));
}

TEST(MinimizeUnivariate, NaNValuesCountAsWorseAndBadInputIsRejected) {
  auto f = [](double y) {
    return y > 0.6 ? std::numeric_limits<double>::quiet_NaN() : std::pow(y - 0.59, 2);
  };
  // The minimum lies only 0.01 below the region where f is NaN.
  const UnivariateResult r = minimizeUnivariate(f, 0.5, 0.01, 0.5, 1e-6, 5000);
  EXPECT_NEAR(r.x, 0.59, 1e-6);
  // A zero bound leaves no range to search; a zero accuracy is refused as well.
  EXPECT_EQ(minimizeUnivariate(f, 0.5, 0.01, 0.0, 1e-6, 5000).status, UnivariateStatus::InvalidInput);
  EXPECT_EQ(minimizeUnivariate(f, 0.5, 0.01, 0.5, 0.0, 5000).status, UnivariateStatus::InvalidInput);
}

}  // namespace
}  // namespace quelt
