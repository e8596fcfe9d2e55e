#include "methods/distgeo.h"

#include <cmath>

#include "platform/angles.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {

// Holds a cosine or sine to [-1, 1]; a NaN fails "above 1" and then counts as below -1.
double clampUnit(double c) {
  if (c > 1.0) c = 1.0;
  if (!(c >= -1.0)) c = -1.0;
  return c;
}

// Sine of the azimuth at point 1 towards point 2, held to [-1, 1].
double azimuthSine(double dLon, double latTo, double sinDelta) {
  return clampUnit(std::sin(kRadiansPerDegree * dLon) * std::cos(kRadiansPerDegree * latTo) / sinDelta);
}
}  // namespace

double DISTGEO(double lat1, double lon1, double lat2, double lon2) {
  // A point and itself are 0 km apart; the cosine sum can miss 1 by an ulp, which would give
  // about 1e-4 km and defeat the callers' exact tests for a point at the epicentre.
  if (lat1 == lat2 && lon1 == lon2) return 0.0;
  const double c = std::cos(kRadiansPerDegree * lat1) * std::cos(kRadiansPerDegree * lat2) *
                       std::cos(kRadiansPerDegree * (lon1 - lon2)) +
                   std::sin(kRadiansPerDegree * lat1) * std::sin(kRadiansPerDegree * lat2);
  return std::acos(clampUnit(c)) * kEarthRadiusKm;
}

double DISTGEOD3D(double lat1, double lon1, double lat2, double lon2, double h) {
  const double d = DISTGEO(lat1, lon1, lat2, lon2);
  const double r = kEarthRadiusKm - std::fabs(h);
  const double theta = d / kEarthRadiusKm;
  const double chord = std::sqrt(r * r + 40589641.0 - std::cos(theta) * (12742.0 * r));
  if (chord < d) return d * std::sin(std::acos(h / d));
  return chord;
}

double AZIMUT(double lat1, double lon1, double lat2, double lon2, double D) {
  const double delta = D / kEarthRadiusKm;
  const double s = azimuthSine(lon2 - lon1, lat2, std::sin(delta));
  if (std::sin(kRadiansPerDegree * lat2) < std::sin(kRadiansPerDegree * lat1) * std::cos(delta))
    return -std::asin(s) / kRadiansPerDegree;
  return std::asin(s) / kRadiansPerDegree;
}

double AZIMU1(double lat1, double lon1, double lat2, double lon2, double D) {
  const double delta = D / kEarthRadiusKm;
  const double s = azimuthSine(lon2 - lon1, lat2, std::sin(delta));
  double a;
  if (std::sin(kRadiansPerDegree * lat2) < std::sin(kRadiansPerDegree * lat1) * std::cos(delta))
    a = 180.0 - std::asin(s) / kRadiansPerDegree;
  else
    a = std::asin(s) / kRadiansPerDegree;
  return std::fmod(a + 360.0, 360.0);
}

double AZIMUT_USED(double lat1, double lon1, double lat2, double lon2, double D) {
  const double delta = D / kEarthRadiusKm;
  const double s = azimuthSine(lon1 - lon2, lat1, std::sin(delta));
  if (std::sin(kRadiansPerDegree * lat1) < std::sin(kRadiansPerDegree * lat2) * std::cos(delta))
    return -std::asin(s) / kRadiansPerDegree;
  return std::asin(s) / kRadiansPerDegree;
}

bool positionGiven(double latitude, double longitude) {
  return latitude >= -90.0 && latitude <= 90.0 && longitude >= -360.0 && longitude <= 360.0;
}

}  // namespace quelt
