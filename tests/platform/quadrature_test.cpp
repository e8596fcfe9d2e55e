/*
 * Checks integrateAdaptive against integrals with known closed forms: smooth ones, ones infinite
 * at an end of the interval, and one that oscillates without end. The two numbers after the
 * interval are the absolute and the relative tolerance, and an optional last one limits the
 * subintervals.
 */
#include "platform/quadrature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/distributions.h"

namespace quelt {
namespace {

// For nu below 2 the power of x is negative and the density is infinite at 0, so an integrator
// that evaluates the end itself gets no finite sum.
double chiSquareDensity(double x, double nu) {
  return std::exp(-x / 2.0) * std::pow(x, nu / 2.0 - 1.0) /
         (gammaFunction(nu / 2.0) * std::pow(2.0, nu / 2.0));
}

TEST(IntegrateAdaptive, ChiSquareThreeDegreesMatchesTheClosedForm) {
  for (double x : {0.1, 0.5, 2.366, 7.8147, 20.0}) {
    bool touchedEnd = false;
    // Records whether an abscissa ever falls on or outside the ends; the integrator must stay
    // strictly inside.
    auto density = [&](double t) {
      touchedEnd = touchedEnd || t <= 0.0 || t >= x;
      return chiSquareDensity(t, 3.0);
    };
    const QuadratureResult r = integrateAdaptive(density, 0.0, x, 0.0, 1e-6);
    const double closed =
        std::erf(std::sqrt(x / 2.0)) - std::sqrt(2.0 * x / std::numbers::pi) * std::exp(-x / 2.0);
    EXPECT_NEAR(r.value, closed, 1e-6) << x;
    EXPECT_EQ(r.status, QuadratureStatus::Converged);
    EXPECT_FALSE(touchedEnd);
  }
}

TEST(IntegrateAdaptive, ChiSquareOneDegreeWithItsSingularityAtZero) {
  // The density x^(-1/2) e^(-x/2) / sqrt(2 pi) is infinite at 0; its integral is erf(sqrt(x/2)).
  for (double x : {1e-6, 0.01, 0.5, 7.8147}) {
    auto density = [](double t) { return chiSquareDensity(t, 1.0); };
    const QuadratureResult r = integrateAdaptive(density, 0.0, x, 0.0, 1e-6);
    const double closed = std::erf(std::sqrt(x / 2.0));
    // The bound scales with the result: at x = 1e-6 the integral is about 8e-4, so a fixed 1e-6
    // would let through an error of about 0.1 percent.
    EXPECT_NEAR(r.value, closed, 1e-6 * closed) << x;
    // Convergence is not demanded near the singularity, only a valid call whose error estimate
    // meets the tolerance.
    EXPECT_NE(r.status, QuadratureStatus::InvalidInput);
    EXPECT_LE(r.errorEstimate, 1e-6 * closed) << x;
  }
}

TEST(IntegrateAdaptive, ExtrapolatesALogarithmicSingularity) {
  // A classic test of the extrapolation: the integral of ln(x) / sqrt(x) over (0, 1] is -4.
  const QuadratureResult r =
      integrateAdaptive([](double x) { return std::log(x) / std::sqrt(x); }, 0.0, 1.0, 0.0, 1e-10);
  // The tolerance asked for allows 4 * 1e-10 = 4e-10, which fits within this bound.
  EXPECT_NEAR(r.value, -4.0, 1e-9);
  EXPECT_EQ(r.status, QuadratureStatus::Converged);
  EXPECT_LT(r.subintervals, 50);
}

TEST(IntegrateAdaptive, AbsoluteToleranceReversedIntervalAndBadInput) {
  auto cosine = [](double x) { return std::cos(x); };
  // The limits run from pi/2 down to 0, so the integral of the cosine is -1 and not 1.
  const QuadratureResult r = integrateAdaptive(cosine, std::numbers::pi / 2.0, 0.0, 1e-10, 0.0);
  EXPECT_NEAR(r.value, -1.0, 1e-10);
  EXPECT_EQ(r.evaluations, 21);  // a smooth integrand converges on the first rule
  // With no absolute tolerance, a relative one of 1e-20 is far below the precision of a double and
  // is refused.
  EXPECT_EQ(integrateAdaptive(cosine, 0.0, 1.0, 0.0, 1e-20).status, QuadratureStatus::InvalidInput);
  // sin(1/x) oscillates ever faster towards 0, so five subintervals cannot reach 1e-14.
  const QuadratureResult limited =
      integrateAdaptive([](double x) { return std::sin(1.0 / x); }, 0.0, 1.0, 0.0, 1e-14, 5);
  EXPECT_LE(limited.subintervals, 5);
  EXPECT_NE(limited.status, QuadratureStatus::Converged);
}

}  // namespace
}  // namespace quelt
