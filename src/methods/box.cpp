#include "methods/box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "methods/delaz.h"
#include "platform/angles.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {
// cos(45 deg) as the dip factor of the default and of a missing dip.
constexpr double kDip45Factor = 0.7071067811865475;

// Whether the flat conversion holds: the centre lies further from a pole than twice the half
// diagonal of the figure (km), and no flat corner passes a pole or lies more than a quarter turn of
// longitude from the centre (a centre at a pole gives non-finite longitudes, which fail).
bool flatHolds(double latitude, double longitude, double halfDiagonal, const BoxCorners& corners) {
  if (!((90.0 - std::abs(latitude)) * kKmPerDegree >= 2.0 * halfDiagonal)) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!(std::abs(corners.latitude[i]) <= 90.0 && std::abs(corners.longitude[i] - longitude) <= 90.0))
      return false;
  }
  return true;
}

// Each corner as the point its offset (north and east, km) reaches from the centre along a great
// circle of the sphere of DISTGEO (BACK from the centre, with its longitude counted from the centre's).
void greatCircleCorners(double latitude, double longitude, const std::array<double, 4>& north,
                        const std::array<double, 4>& east, BoxCorners& corners) {
  GeoReference centre;
  REFPT(centre, latitude * kRadiansPerDegree, 0.0);
  for (std::size_t i = 0; i < 4; ++i) {
    double lat = 0.0;
    double dLon = 0.0;
    BACK(centre, std::hypot(north[i], east[i]) / kEarthRadiusKm, std::atan2(east[i], north[i]), lat, dLon);
    corners.latitude[i] = lat / kRadiansPerDegree;
    corners.longitude[i] = longitude + dLon / kRadiansPerDegree;
  }
}
}  // namespace

void BOX(double latitude, double longitude, double azimuth, double dip, double length, double width,
         BoxCorners& corners) {
  const double theta = (90.0 - azimuth) * kRadiansPerDegree;
  const double dipFactor =
      (dip > kPresentLimit || dip == 45.0) ? kDip45Factor : std::cos(std::min(dip, 80.0) * kRadiansPerDegree);
  const double kmPerLonDegree = kKmPerDegree * std::cos(latitude * kRadiansPerDegree);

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
  if (flatHolds(latitude, longitude, std::hypot(halfLength, halfWidth), corners) ||
      !std::isfinite(latitude) || !std::isfinite(longitude))
    return;
  // The same corners by their offsets in km, north and east.
  const double northL = halfLength * std::sin(theta), eastL = halfLength * std::cos(theta);
  const double northW = halfWidth * std::cos(theta), eastW = halfWidth * std::sin(theta);
  greatCircleCorners(latitude, longitude,
                     {-northL + northW, northL + northW, northL - northW, -northL - northW},
                     {-eastL - eastW, eastL - eastW, eastL + eastW, -eastL + eastW}, corners);
}

void BOXPLANE(double latitude, double longitude, double azimuth, double dip, double length, double width,
              BoxCorners& corners) {
  BOX(latitude, longitude, azimuth, dip, length, width, corners);
}

void MIGEN2(double latitude, double longitude, double side, double /*width*/, BoxCorners& corners) {
  const double h = (side / 2.0) / kKmPerDegree;
  const double hLon = h / std::cos(latitude * kRadiansPerDegree);
  corners.latitude = {latitude + h, latitude + h, latitude - h, latitude - h};
  corners.longitude = {longitude - hLon, longitude + hLon, longitude + hLon, longitude - hLon};
  const double km = side / 2.0;
  if (flatHolds(latitude, longitude, std::hypot(km, km), corners) || !std::isfinite(latitude) ||
      !std::isfinite(longitude))
    return;
  greatCircleCorners(latitude, longitude, {km, km, -km, -km}, {-km, km, km, -km}, corners);
}

}  // namespace quelt
