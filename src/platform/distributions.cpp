/*
 * Computes tail probabilities, gamma and factorials from Boost.Math and the standard library.
 * Guards at the head of the functions settle arguments outside the domain, and QuietPolicy turns
 * the errors that Boost itself detects into returned values. The functions share only constants
 * and can be called in any order.
 */
#include "platform/distributions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/factorials.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>

namespace quelt {

namespace {

namespace bmp = boost::math::policies;
// Boost.Math reports errors by the values IEEE arithmetic would give instead of throwing.
using QuietPolicy =
    bmp::policy<bmp::domain_error<bmp::ignore_error>, bmp::pole_error<bmp::ignore_error>,
                bmp::overflow_error<bmp::ignore_error>, bmp::underflow_error<bmp::ignore_error>,
                bmp::denorm_error<bmp::ignore_error>, bmp::evaluation_error<bmp::ignore_error>,
                bmp::rounding_error<bmp::ignore_error>, bmp::indeterminate_result_error<bmp::ignore_error>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSqrtHalf = 0.70710678118654752440;
constexpr double kInvSqrtTwoPi = 0.39894228040143267794;

}  // namespace

double normalCdf(double x) { return 0.5 * std::erfc(-x * kSqrtHalf); }

double normalDensity(double x) { return kInvSqrtTwoPi * std::exp(-0.5 * x * x); }

double gammaFunction(double x) {
  if (std::isnan(x)) return kNaN;
  // A whole number equals its floor: -2.0 is a pole, while -2.5 has the floor -3 and goes on to
  // Boost.
  if (x <= 0.0 && x == std::floor(x)) return kNaN;  // poles
  return boost::math::tgamma(x, QuietPolicy());
}

double factorial(int n) {
  if (n < 0) return kNaN;
  // unchecked_factorial indexes a table without testing n, so both ends of the range must be
  // settled first.
  if (n > static_cast<int>(boost::math::max_factorial<double>::value))
    return std::numeric_limits<double>::infinity();
  return boost::math::unchecked_factorial<double>(static_cast<unsigned>(n));
}

double chiSquareCdf(double x, double degrees) {
  if (std::isnan(x) || std::isnan(degrees) || !(degrees > 0.0)) return kNaN;
  if (x <= 0.0) return 0.0;
  if (std::isinf(x)) return 1.0;
  return boost::math::cdf(boost::math::chi_squared_distribution<double, QuietPolicy>(degrees), x);
}

double studentTTwoSidedP(double t, double degrees) {
  if (std::isnan(t) || std::isnan(degrees) || !(degrees > 0.0)) return kNaN;
  if (std::isinf(t)) return 0.0;
  const boost::math::students_t_distribution<double, QuietPolicy> dist(degrees);
  // The complement computes the upper tail directly, where 1 - cdf would round to 0 for a large t.
  // Symmetry gives the factor 2: t = 0 yields 2 * 0.5 = 1.
  return 2.0 * boost::math::cdf(boost::math::complement(dist, std::abs(t)));
}

double fisherFUpperP(double f, double numeratorDegrees, double denominatorDegrees) {
  // NaN degrees fail the comparison with 0, so they need no isnan test of their own.
  if (std::isnan(f) || !(numeratorDegrees > 0.0) || !(denominatorDegrees > 0.0)) return kNaN;
  if (f <= 0.0) return 1.0;
  if (std::isinf(f)) return 0.0;
  const boost::math::fisher_f_distribution<double, QuietPolicy> dist(numeratorDegrees, denominatorDegrees);
  return boost::math::cdf(boost::math::complement(dist, f));
}

}  // namespace quelt
