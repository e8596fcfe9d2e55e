#include "methods/turned_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/angles.h"

namespace quelt {

namespace {
constexpr double kPoleMargin = 1.0;  // degrees: the search reaches this near a pole

using Vector = std::array<double, 3>;

Vector unitVector(double latitude, double longitude) {
  const double phi = latitude * kRadiansPerDegree;
  const double lambda = longitude * kRadiansPerDegree;
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

void placeOf(const Vector& v, double& latitude, double& longitude) {
  latitude = std::atan2(v[2], std::hypot(v[0], v[1])) / kRadiansPerDegree;
  longitude = std::atan2(v[1], v[0]) / kRadiansPerDegree;
}
}  // namespace

bool reachesNearPole(double latitude, double halfRange) {
  // A latitude beyond the poles (the missing 999) is no place to turn about.
  return std::abs(latitude) <= 90.0 && std::abs(latitude) + std::abs(halfRange) > 90.0 - kPoleMargin;
}

bool anyNearPole(std::span<const double> latitudes) {
  for (const double latitude : latitudes) {
    if (reachesNearPole(latitude, 0.0)) return true;
  }
  return false;
}

bool meanPlace(std::span<const double> latitudes, std::span<const double> longitudes, double& latitude,
               double& longitude) {
  const std::size_t n = std::min(latitudes.size(), longitudes.size());
  double sx = 0.0, sy = 0.0, sz = 0.0;
  for (std::size_t j = 0; j < n; ++j) {
    const Vector v = unitVector(latitudes[j], longitudes[j]);
    sx += v[0];
    sy += v[1];
    sz += v[2];
  }
  const double across = std::hypot(sx, sy);
  if (!(std::hypot(across, sz) > 1e-9 * static_cast<double>(n))) return false;
  latitude = std::atan2(sz, across) / kRadiansPerDegree;
  longitude = std::atan2(sy, sx) / kRadiansPerDegree;
  return true;
}

TurnedFrame::TurnedFrame(double latitude, double longitude) {
  const double phi = latitude * kRadiansPerDegree;
  const double lambda = longitude * kRadiansPerDegree;
  sinLatitude_ = std::sin(phi);
  cosLatitude_ = std::cos(phi);
  const double sinLambda = std::sin(lambda);
  const double cosLambda = std::cos(lambda);
  rows_[0] = {cosLatitude_ * cosLambda, cosLatitude_ * sinLambda, sinLatitude_};
  rows_[1] = {-sinLambda, cosLambda, 0.0};
  rows_[2] = {-sinLatitude_ * cosLambda, -sinLatitude_ * sinLambda, cosLatitude_};
}

void TurnedFrame::turn(double latitude, double longitude, double& turnedLatitude,
                       double& turnedLongitude) const {
  const Vector v = unitVector(latitude, longitude);
  Vector t{};
  for (int i = 0; i < 3; ++i) t[i] = rows_[i][0] * v[0] + rows_[i][1] * v[1] + rows_[i][2] * v[2];
  placeOf(t, turnedLatitude, turnedLongitude);
}

void TurnedFrame::turnBack(double turnedLatitude, double turnedLongitude, double& latitude,
                           double& longitude) const {
  const Vector t = unitVector(turnedLatitude, turnedLongitude);
  Vector v{};
  for (int j = 0; j < 3; ++j) v[j] = rows_[0][j] * t[0] + rows_[1][j] * t[1] + rows_[2][j] * t[2];
  placeOf(v, latitude, longitude);
}

double TurnedFrame::northAzimuth(double turnedLatitude, double turnedLongitude) const {
  // The globe's axis in the frame is (sin, 0, cos) of the centre's latitude; its components along
  // the frame's east and north at the place give the direction of the globe's north there.
  const double phi = turnedLatitude * kRadiansPerDegree;
  const double lambda = turnedLongitude * kRadiansPerDegree;
  const double east = -sinLatitude_ * std::sin(lambda);
  const double north = cosLatitude_ * std::cos(phi) - sinLatitude_ * std::sin(phi) * std::cos(lambda);
  if (east == 0.0 && north == 0.0) return 0.0;
  return std::atan2(east, north) / kRadiansPerDegree;
}

std::array<std::array<double, 2>, 2> TurnedFrame::globeDerivatives(double turnedLatitude,
                                                                   double turnedLongitude) const {
  // A step of the frame (north', east' in km) is a step of the globe turned by the north azimuth
  // gamma: north = cos(gamma) north' + sin(gamma) east', east = cos(gamma) east' - sin(gamma) north'.
  // Degrees: north' = dlat', east' = cos(lat') dlon', and dlat = north, dlon = east / cos(lat).
  double latitude = 0.0;
  double longitude = 0.0;
  turnBack(turnedLatitude, turnedLongitude, latitude, longitude);
  const double gamma = northAzimuth(turnedLatitude, turnedLongitude) * kRadiansPerDegree;
  const double c = std::cos(gamma);
  const double s = std::sin(gamma);
  const double cosTurned = std::cos(turnedLatitude * kRadiansPerDegree);
  const double cosGlobe = std::cos(latitude * kRadiansPerDegree);
  return {{{c, s * cosTurned}, {-s / cosGlobe, c * cosTurned / cosGlobe}}};
}

}  // namespace quelt
