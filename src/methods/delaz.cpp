/*
 * Converts between latitude and longitude and a position relative to one reference point. REFPT
 * must fill the GeoReference before DELAZ or BACK reads it, because both take the stored sine and
 * cosine instead of computing them. DELAZ goes from coordinates to distance and azimuths, BACK
 * goes the other way, and both use CVRTOP to get angles in the right quadrant.
 */
#include "methods/delaz.h"

#include <cmath>

namespace quelt {

namespace {
// Written with these digits on purpose: the exact values are part of the results.
constexpr double kDelazPi = 3.1415926535897;
constexpr double kDelazHalfPi = 1.57079632679485;
constexpr double kDelazTwoPi = 6.2831853071794;
constexpr double kEquatorialRadius = 6378.137;                   // km
constexpr double kSecondEccentricitySq = 0.0067395018194729255;  // local radius in DELAZ
constexpr double kGeocentricTanRatio = 0.993305242609;           // GGTOGC
}  // namespace

void REFPT(GeoReference& ref, double lat0, double lon0) {
  ref.refCosLat = std::cos(lat0);
  ref.refSinLat = std::sin(lat0);
  ref.refLon = lon0;
  ref.refLat = lat0;
}

void CVRTOP(double x, double y, double& r, double& t) {
  r = std::sqrt(x * x + y * y);
  t = std::atan2(y, x);
}

DelazResult DELAZ(const GeoReference& ref, double lat, double lon) {
  DelazResult out;
  const double s0 = ref.refSinLat;
  const double c0 = ref.refCosLat;
  const double s = std::sin(lat);
  const double c = std::cos(lat);
  // A point on the reference itself has no direction, so distance and both azimuths keep their
  // preset 0 and x and y come out 0.
  if (!(s - s0 == 0.0 && lon - ref.refLon == 0.0)) {
    const double dlon = lon - ref.refLon;
    const double cosDelta = s * s0 + c * c0 * std::cos(dlon);
    double r = 0.0;
    // North component first, east component second: atan2 then measures the azimuth clockwise from
    // north.
    CVRTOP(c0 * s - s0 * c * std::cos(dlon), c * std::sin(dlon), r, out.az);
    // r is the sine of the distance; using it with the cosine stays accurate for very short
    // distances, where acos alone loses digits.
    out.delta = std::atan2(r, cosDelta);
    double ignored = 0.0;
    CVRTOP(c * s0 - s * c0 * std::cos(dlon), -std::sin(dlon) * c0, ignored, out.baz);
    if (out.az < 0.0) out.az += kDelazTwoPi;
    if (out.baz < 0.0) out.baz += kDelazTwoPi;
  }
  const double colat = kDelazHalfPi - (ref.refLat + lat) / 2.0;
  const double cosColat = std::cos(colat);
  // Radius at the mean latitude of the two points, since cosColat is the sine of that mean:
  // 6378.137 km at the equator, about 6356.75 km at a pole.
  const double localRadius = kEquatorialRadius / std::sqrt(1.0 + kSecondEccentricitySq * cosColat * cosColat);
  out.x = localRadius * out.delta * std::sin(out.az);
  out.y = localRadius * out.delta * std::cos(out.az);
  return out;
}

void BACK(const GeoReference& ref, double delta, double az, double& lat, double& lon) {
  const double s0 = ref.refSinLat;
  const double c0 = ref.refCosLat;
  const double sinLat = std::cos(delta) * s0 + std::sin(delta) * c0 * std::cos(az);
  double r = 0.0;
  double dlon = 0.0;
  CVRTOP(std::cos(delta) * c0 - std::sin(delta) * s0 * std::cos(az), std::sin(az) * std::sin(delta), r, dlon);
  lat = std::atan2(sinLat, r);
  lon = dlon + ref.refLon;
  // One turn is enough only while the reference longitude is itself within +-pi, as dlon is.
  if (std::fabs(lon) > kDelazPi) lon += lon < 0.0 ? kDelazTwoPi : -kDelazTwoPi;
}

float GGTOGC(double lat) {
  // The atan2 form avoids the infinite tangent at the poles; 45 degrees becomes about 44.81.
  return static_cast<float>(std::atan2(kGeocentricTanRatio * std::sin(lat), std::cos(lat)));
}

}  // namespace quelt
