#include "mapexport/polyellipse.h"

#include <algorithm>
#include <cmath>

#include "platform/angles.h"

namespace quelt {

namespace {

constexpr int kStepsPerHalf = 359;
constexpr int kPointsPerHalf = kStepsPerHalf + 1;

}  // namespace

// The point count per half is fixed at 360: counting the steps by a truncated quotient of
// floating-point values can lose the last point of a half.
void POLYELLIPSE(double a, double b, double theta, double latitude, double longitude, int& lastIndex,
                 std::array<double, kEllipsePolygonSize>& x, std::array<double, kEllipsePolygonSize>& y) {
  lastIndex = -1;
  const double A = std::asin(a / kEarthRadiusKm) * 180.0 / kPi;
  const double B = std::asin(b / kEarthRadiusKm) * 180.0 / kPi;
  const double x1 = std::cos(180.0 * kRadiansPerDegree) * A;
  const double x0 = std::cos(0.0) * A;
  const double step = (x0 - x1) / kStepsPerHalf;
  if (!(step > 0.0) || !std::isfinite(step)) return;
  // The minor semi-axis as well: negative, beyond the earth's radius or not a number gives no point.
  if (!(B >= 0.0) || !std::isfinite(B)) return;

  const double phi = (90.0 - theta) * kRadiansPerDegree;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  auto store = [&](double px, double sign) {
    double q = (1.0 - px * px / (A * A)) * B * B;
    if (q < 0.0) q = 0.0;
    const double py = sign * std::sqrt(q);
    ++lastIndex;
    x[static_cast<std::size_t>(lastIndex)] = c * px - s * py + longitude;
    // Near a pole the figure stops at it: no point of it lies beyond.
    y[static_cast<std::size_t>(lastIndex)] = std::clamp(s * px + c * py + latitude, -90.0, 90.0);
  };
  for (int k = 0; k < kPointsPerHalf; ++k) store(x1 + k * step, 1.0);
  for (int k = 0; k < kPointsPerHalf; ++k) store(x0 - k * step, -1.0);
}

}  // namespace quelt
