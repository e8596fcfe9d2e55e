#include "methods/likel_sim6.h"

#include <cmath>


namespace quelt {

namespace {
constexpr double kDegToRad = 0.017453292519943295;

// Standard normal distribution function.
inline double normalCdf(double z) { return 0.5 * std::erfc(-z * 0.70710678118654752440); }

// The trial epicentre with the trigonometric values that DISTGEO would compute for it at every
// data point; distanceTo gives DISTGEO's value (same operations in the same order), except at a
// data point on the trial epicentre itself, where DISTGEO gives exactly 0 and this the rounding
// residue of the cosine sum (about 1e-4 km).
struct TrialPoint {
  double cosLat, sinLat, lon;
  TrialPoint(double lat, double lon_)
      : cosLat(std::cos(kDegToRad * lat)), sinLat(std::sin(kDegToRad * lat)), lon(lon_) {}
  double distanceTo(double lat2, double lon2) const {
    double c = cosLat * std::cos(kDegToRad * lat2) * std::cos(kDegToRad * (lon - lon2)) +
               sinLat * std::sin(kDegToRad * lat2);
    if (c > 1.0) c = 1.0;
    if (!(c >= -1.0)) c = -1.0;
    return std::acos(c) * 6371.0;
  }
};

// DIEX6 with ln h taken once per evaluation (the same value as DIEX6's own).
struct Decrement {
  double h, a, b, logH;
  Decrement(double h_, double a_, double b_) : h(h_), a(a_), b(b_), logH(std::log(h_)) {}
  double at(double d) const {
    const double r = std::sqrt(d * d + h * h);
    return a * (r - h) + b * (std::log(r) - logH);
  }
};

// Negative log-likelihood of the observed classes given the model (k model parameters known):
// ie, depth, a, b of the prediction, sigma. Every data point counts once (no weights).
double classLikelihood(const LocationData& data, double lat, double lon, double ie, double depth, double a,
                       double b, double sigma) {
  const TrialPoint trial(lat, lon);
  const Decrement decrement(depth, a, b);
  double L = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = trial.distanceTo(data.mdpLatitude[i], data.mdpLongitude[i]);
    const double intensity = data.referenceIntensity - data.mdpDecrement[i];
    const double cA = std::trunc(intensity + 0.5 + 0.01);
    const double cB = std::trunc(intensity + 0.01);
    const double predicted = ie - decrement.at(d);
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

// Weighted residual sum of squares of the model.
double residualSquares(const LocationData& data, double lat, double lon, double ie, double depth, double a,
                       double b) {
  const TrialPoint trial(lat, lon);
  const Decrement decrement(depth, a, b);
  double s = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = trial.distanceTo(data.mdpLatitude[i], data.mdpLongitude[i]);
    const double intensity = data.referenceIntensity - data.mdpDecrement[i];
    const double r = intensity - (ie - decrement.at(d));
    s += data.mdpWeight[i] * r * r;
  }
  return s;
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
  return residualSquares(data, x[0], x[1], ie, data.currentDepth, a, b);
}

// r(i) = DIEX(D, depth) - decrement(i), the same residual as I(i) - (Ie - DIEX) with Ie fixed.
double FEPC_SIMI(LocationData& data, int n, std::span<const double> x) {
  if (n > 2) data.currentDepth = x[2];
  const TrialPoint trial(x[0], x[1]);
  const Decrement decrement(data.currentDepth, data.attenuationLinear, data.attenuationLog);
  double s = 0.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    const double d = trial.distanceTo(data.mdpLatitude[i], data.mdpLongitude[i]);
    const double r = decrement.at(d) - data.mdpDecrement[i];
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

namespace quelt {

double locationObjective(LocationData& data, int method, int n, std::span<const double> x) {
  return method >= 3 ? LIKEL_SIM6(data, n, x) : LIKEL_SIMI(data, n, x);
}

}  // namespace quelt
