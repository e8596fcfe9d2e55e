/*
 * Evaluates how much intensity drops with distance from the source, either by a two-segment line
 * or by a linear plus logarithmic law; DIEX only supplies stored coefficients to DIEX6.
 */
#include "methods/diex.h"

#include <cmath>

namespace quelt {

double DIEX_BILI(const std::array<double, 3>& coeffs, double D) {
  const double r = std::sqrt(D * D + 100.0);
  if (r < 45.0) return coeffs[0] + coeffs[1] * r;
  // Both branches give a0 + 45 a1 at r = 45, so the curve is continuous and only its slope
  // changes.
  return coeffs[0] + 45.0 * coeffs[1] + coeffs[2] * (r - 45.0);
}

double DIEX_BILI(const LocationData& data, double D) { return DIEX_BILI(data.bilinearCoeffs, D); }

double DIEX(const LocationData& data, double D, double h) {
  return DIEX6(D, h, data.attenuationLinear, data.attenuationLog);
}

// h must be positive for the logarithm; at D = 0 the drop is 0.
double DIEX6(double D, double h, double a, double b) {
  const double r = std::sqrt(D * D + h * h);
  return a * (r - h) + b * (std::log(r) - std::log(h));
}

double DIEXM6(double D, double h, double a, double b, double h0) {
  const double r = std::sqrt(D * D + h * h);
  return a * (r - h0) + b * (std::log(r) - std::log(h0));
}

}  // namespace quelt
