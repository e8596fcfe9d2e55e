#include "methods/likel_sim6.h"

#include <cmath>

#include "methods/diex.h"
#include "methods/distgeo.h"

namespace quelt {

namespace {
// Standard normal distribution function.
inline double normalCdf(double z) { return 0.5 * std::erfc(-z * 0.70710678118654752440); }

// Negative log-likelihood of the observed classes given the model (k model parameters known):
// ie, depth, a, b of the prediction, sigma. Every data point counts once (no weights).
double classLikelihood(const LocationData& data, double lat, double lon, double ie, double depth, double a,
                       double b, double sigma) {
  double L = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = DISTGEO(lat, lon, data.mdpLatitude[i], data.mdpLongitude[i]);
    const double intensity = data.referenceIntensity - data.mdpDecrement[i];
    const double cA = std::trunc(intensity + 0.5 + 0.01);
    const double cB = std::trunc(intensity + 0.01);
    const double predicted = ie - DIEX6(d, depth, a, b);
    const double pA = classProbability(cA, predicted, sigma);
    const double pB = cB == cA ? pA : classProbability(cB, predicted, sigma);
    if (pA > 0.0)
      L += 0.5 * std::log(pA);
    else
      L -= 1e300;
    if (pB > 0.0)
      L += 0.5 * std::log(pB);
    else
      L -= 1e300;
    if (L < -1e299) L = -1e10;  // the sum so far is replaced
  }
  return data.mdpCount * std::log(sigma) - L;
}
}  // namespace

double classProbability(double c, double predicted, double sigma) {
  const double z = (c - predicted) / sigma;
  return normalCdf(z + 0.5) - normalCdf(z - 0.5);
}

double FEPC_SIM6(LocationData& data, int n, std::span<const double> x) {
  const double ie = x[2];
  if (n >= 4) data.currentDepth = x[3];
  const double a = n >= 5 ? x[4] : data.attenuationLinear;
  const double b = n >= 6 ? x[5] : data.attenuationLog;
  const double depth = data.currentDepth;
  double s = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = DISTGEO(x[0], x[1], data.mdpLatitude[i], data.mdpLongitude[i]);
    const double intensity = data.referenceIntensity - data.mdpDecrement[i];
    const double r = intensity - (ie - DIEX6(d, depth, a, b));
    s += data.mdpWeight[i] * r * r;
  }
  return s;
}

double FEPC_SIMI(LocationData& data, int n, std::span<const double> x) {
  if (n > 2) data.currentDepth = x[2];
  const double depth = data.currentDepth;
  double s = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = DISTGEO(x[0], x[1], data.mdpLatitude[i], data.mdpLongitude[i]);
    const double r = DIEX(data, d, depth) - data.mdpDecrement[i];
    s += data.mdpWeight[i] * r * r;
  }
  return s;
}

double FEPC_MET6(LocationData& data, int n, std::span<const double> x) {
  const int k = n - 1;
  const double sigma = x[n - 1];
  if (k >= 4) data.currentDepth = x[3];
  const double a = k >= 5 ? x[4] : data.attenuationLinear;
  const double b = k >= 6 ? x[5] : data.attenuationLog;
  return classLikelihood(data, x[0], x[1], x[2], data.currentDepth, a, b, sigma);
}

double FEPC_METI(LocationData& data, int n, std::span<const double> x) {
  const int k = n - 1;
  const double sigma = x[n - 1];
  if (k > 2) data.currentDepth = x[2];
  return classLikelihood(data, x[0], x[1], data.referenceIntensity, data.currentDepth, data.attenuationLinear,
                         data.attenuationLog, sigma);
}

double LIKEL_SIM6(LocationData& data, int n, std::span<const double> x) {
  if (data.likelihoodFlag == 0) return (data.mdpCount / 2.0) * std::log(FEPC_SIM6(data, n, x));
  return FEPC_MET6(data, n, x);
}

double LIKEL_SIMI(LocationData& data, int n, std::span<const double> x) {
  if (data.likelihoodFlag == 0) return (data.mdpCount / 2.0) * std::log(FEPC_SIMI(data, n, x));
  return FEPC_METI(data, n, x);
}

}  // namespace quelt
