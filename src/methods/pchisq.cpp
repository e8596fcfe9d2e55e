#include "methods/pchisq.h"

#include <cmath>

#include "platform/distributions.h"
#include "platform/quadrature.h"
#include "platform/univariate_min.h"

namespace quelt {

namespace {
// Integral of the density from 0 to x (adaptive quadrature with extrapolation, which never
// evaluates the end points, so the singularity of nu = 1 at 0 is harmless); absolute error bound
// 0, relative 1e-6. The error estimate is not used.
double integrateDensity(const ChiSquareData& data, double x) {
  return integrateAdaptive([&data](double t) { return CCHISQ(data, t); }, 0.0, x, 0.0, 1.0e-6).value;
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
  return std::exp(-x / 2.0) * std::pow(x, nu / 2.0 - 1.0) /
         (gammaFunction(nu / 2.0) * std::pow(2.0, nu / 2.0));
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
  return newtonQuantile(data, p, nu, [nu](double x) { return chiSquareCdf(x, nu); });
}

double CCHISQX(ChiSquareData& data, double y) {
  const double diff = data.quantileTarget - XCHISQ(data, y, data.quantileDegrees);
  return diff * diff;
}

double CHISQX(ChiSquareData& data, double p, int nu) {
  data.quantileTarget = p;
  data.quantileDegrees = nu;
  // Start 0.5, step 0.01, change from the start at most 0.5, accuracy 1e-6, 5000 evaluations.
  return minimizeUnivariate([&data](double y) { return CCHISQX(data, y); }, 0.5, 0.01, 0.5, 1.0e-6, 5000).x;
}

}  // namespace quelt
