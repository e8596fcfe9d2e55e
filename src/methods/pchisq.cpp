#include "methods/pchisq.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>

namespace quelt {

namespace {
double factorial(int k) {
  double f = 1.0;
  for (int i = 2; i <= k; ++i) f *= i;
  return f;
}

// Integral of the density from 0 to x to a relative accuracy of 1e-6 (adaptive Gauss-Kronrod,
// which never evaluates the end points, so the singularity of nu = 1 at 0 is harmless).
double integrateDensity(const ChiSquareData& data, double x) {
  if (std::isnan(x)) return x;
  if (!(x > 0.0)) return 0.0;
  auto f = [&data](double t) { return CCHISQ(data, t); };
  return boost::math::quadrature::gauss_kronrod<double, 21>::integrate(f, 0.0, x, 30, 1.0e-6);
}

template <class Cdf>
double newtonQuantile(ChiSquareData& data, double p, int nu, Cdf cdf) {
  data.chiDegrees = nu;
  double x = 0.5;
  for (int step = 0; step < 14; ++step) {
    const double d = -(cdf(x) - p) / CCHISQ(data, x);
    x = x + d;
    if (std::fabs(d) < 1.0e-6) break;
  }
  return x;
}
}  // namespace

double CCHISQ(const ChiSquareData& data, double x) {
  const double nu = data.chiDegrees;
  return std::exp(-x / 2.0) * std::pow(x, nu / 2.0 - 1.0) / (std::tgamma(nu / 2.0) * std::pow(2.0, nu / 2.0));
}

double PCHISQ(ChiSquareData& data, double x, int nu) {
  data.chiDegrees = nu;
  if (nu % 2 == 0) {
    double sum = 0.0;
    for (int k = 0; k <= nu / 2 - 1; ++k) sum += std::pow(x / 2.0, k) / factorial(k);
    return 1.0 - std::exp(-x / 2.0) * sum;
  }
  return integrateDensity(data, x);
}

double XCHISQ(ChiSquareData& data, double p, int nu) {
  return newtonQuantile(data, p, nu, [&data, nu](double x) { return PCHISQ(data, x, nu); });
}

double XCHISQ1(ChiSquareData& data, double p, int nu) {
  return newtonQuantile(data, p, nu, [nu](double x) {
    if (!(x > 0.0)) return 0.0;
    if (std::isinf(x)) return 1.0;
    if (std::isnan(x)) return x;
    return boost::math::cdf(boost::math::chi_squared_distribution<double>(nu), x);
  });
}

double CCHISQX(ChiSquareData& data, double y) {
  const double diff = data.quantileTarget - XCHISQ(data, y, data.quantileDegrees);
  return diff * diff;
}

double CHISQX(ChiSquareData& data, double p, int nu) {
  data.quantileTarget = p;
  data.quantileDegrees = nu;
  // Start 0.5, change from the start at most 0.5, accuracy 1e-6, at most 5000 evaluations.
  std::uintmax_t maxIter = 5000;
  auto f = [&data](double y) { return CCHISQX(data, y); };
  const auto best = boost::math::tools::brent_find_minima(f, 0.0, 1.0, 20, maxIter);
  return best.first;
}

}  // namespace quelt
