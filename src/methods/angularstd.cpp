#include "methods/angularstd.h"

#include <algorithm>
#include <cmath>

#include "platform/angles.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {
constexpr double kMaxResultant = 0.999999;
}  // namespace

void ANGULARSTD(std::span<const double> azimuths, int n, double limit, double fallback, double& mean,
                int& count, double& spread) {
  // The doubled-angle sines and cosines are recomputed in a second pass rather than kept in tables,
  // so any n is accepted.
  const int used = std::clamp(n, 0, static_cast<int>(azimuths.size()));
  double sumSin = 0.0;
  double sumCos = 0.0;
  int m = 0;
  for (int i = 0; i < used; ++i) {
    if (azimuths[i] < limit) {
      sumSin += std::sin(2.0 * azimuths[i] * kRadiansPerDegree);
      sumCos += std::cos(2.0 * azimuths[i] * kRadiansPerDegree);
      ++m;
    }
  }
  count = m;
  mean = kMissing;
  const int share = n > 0 ? (100 * m) / n : 0;

  if (m > 0 && share >= 25 && !(sumSin == 0.0 && sumCos == 0.0)) {
    const double s = sumSin / m;
    const double c = sumCos / m;
    mean = std::atan2(s, c) / kRadiansPerDegree / 2.0;
    double r = std::sqrt(s * s + c * c);
    const double unitSin = s / r;
    const double unitCos = c / r;
    double sumCos2d = 0.0;
    for (int i = 0; i < used; ++i) {
      if (azimuths[i] < limit) {
        const double si = std::sin(2.0 * azimuths[i] * kRadiansPerDegree);
        const double ci = std::cos(2.0 * azimuths[i] * kRadiansPerDegree);
        // Doubled deviation from the doubled mean, from the unit vector components.
        const double d = std::atan2(si * unitCos - ci * unitSin, ci * unitCos + si * unitSin);
        sumCos2d += std::cos(2.0 * d);
      }
    }
    if (r > kMaxResultant) r = kMaxResultant;
    spread = 0.5 * std::sqrt((1.0 - sumCos2d / m) / (2.0 * r * r)) / kRadiansPerDegree;
  }
  if (spread > 180.0) spread = fallback;
}

}  // namespace quelt
