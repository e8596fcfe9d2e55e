#include "methods/box.h"

#include <algorithm>
#include <cmath>

#include "platform/missing_value.h"

namespace quelt {

namespace {
constexpr double kRad = 0.017453292519943295;
constexpr double kKmPerDegree = 111.195;
// cos(45 deg) as the dip factor of the default and of a missing dip.
constexpr double kDip45Factor = 0.7071067811865475;
}  // namespace

void BOX(double latitude, double longitude, double azimuth, double dip, double length, double width,
         BoxCorners& corners) {
  const double theta = (90.0 - azimuth) * kRad;
  const double dipFactor =
      (dip > kPresentLimit || dip == 45.0) ? kDip45Factor : std::cos(std::min(dip, 80.0) * kRad);
  const double kmPerLonDegree = kKmPerDegree * std::cos(latitude * kRad);

  const double halfLength = length / 2.0;
  const double halfWidth = dipFactor * width / 2.0;
  const double dLonL = halfLength * std::cos(theta) / kmPerLonDegree;
  const double dLatL = halfLength * std::sin(theta) / kKmPerDegree;
  const double dLonW = halfWidth * std::sin(theta) / kmPerLonDegree;
  const double dLatW = halfWidth * std::cos(theta) / kKmPerDegree;

  corners.latitude = {latitude - dLatL + dLatW, latitude + dLatL + dLatW, latitude + dLatL - dLatW,
                      latitude - dLatL - dLatW};
  corners.longitude = {longitude - dLonL - dLonW, longitude + dLonL - dLonW, longitude + dLonL + dLonW,
                       longitude - dLonL + dLonW};
}

void BOXPLANE(double latitude, double longitude, double azimuth, double dip, double length, double width,
              BoxCorners& corners) {
  BOX(latitude, longitude, azimuth, dip, length, width, corners);
}

void MIGEN2(double latitude, double longitude, double side, double /*width*/, BoxCorners& corners) {
  const double h = (side / 2.0) / kKmPerDegree;
  const double hLon = h / std::cos(latitude * kRad);
  corners.latitude = {latitude + h, latitude + h, latitude - h, latitude - h};
  corners.longitude = {longitude - hLon, longitude + hLon, longitude + hLon, longitude - hLon};
}

}  // namespace quelt
