/*
 * Draws data points around a known source until enough are accepted: a place, its distance, the
 * expected intensity there, then noise and rounding. One generator feeds all the draws in a fixed
 * order, so adding or moving a draw changes the data a seed gives. Accepted points go into
 * parallel vectors, where one index stands for the same point.
 */
#include "support/synthetic_quake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "support/angles.h"
#include "support/test_support.h"

namespace quelt::testing {

// The 53 bits left by the shift fit a double exactly, so the largest result is 1 - 2^-53 and never
// 1.
double SeededRandom::uniform() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

double SeededRandom::normal() {
  // The logarithm of zero is infinite, so a zero is drawn again.
  double u1 = uniform();
  while (u1 <= 0.0) u1 = uniform();
  const double u2 = uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

namespace {

// The point `distance` km from (lat0, lon0) along the great circle of `azimuth` (radians clockwise
// from north), on the sphere of DISTGEO; its longitude within 180 degrees of lon0.
void greatCirclePoint(double lat0, double lon0, double distance, double azimuth, double& lat, double& lon) {
  const double delta = distance / test::kEarthRadiusKm;
  const double phi0 = lat0 * test::kRadiansPerDegree;
  const double sinPhi =
      std::sin(phi0) * std::cos(delta) + std::cos(phi0) * std::sin(delta) * std::cos(azimuth);
  // Rounding can carry the sine just past 1, where asin would give NaN.
  const double phi = std::asin(std::clamp(sinPhi, -1.0, 1.0));
  const double dLon = std::atan2(std::sin(azimuth) * std::sin(delta) * std::cos(phi0),
                                 std::cos(delta) - std::sin(phi0) * sinPhi);
  lat = phi / test::kRadiansPerDegree;
  lon = lon0 + dLon / test::kRadiansPerDegree;
}

}  // namespace

SyntheticQuake makeSyntheticQuake(const SyntheticSource& source, const SyntheticOptions& options) {
  SyntheticQuake q;
  q.source = source;
  SeededRandom rng(options.seed);
  const double cosLat = std::cos(source.latitude * test::kRadiansPerDegree);
  int drawn = 0;
  // The cap of 1000 draws per wanted point ends the loop when few points reach the minimum
  // intensity; the result then holds fewer than `count`.
  while (static_cast<int>(q.intensity.size()) < options.count && drawn < 1000 * options.count) {
    ++drawn;
    const double radius = options.minDistance + (options.maxDistance - options.minDistance) * rng.uniform();
    const double azimuth = 6.283185307179586 * rng.uniform();
    double lat = source.latitude + radius * std::cos(azimuth) / test::kKmPerDegree;
    double lon = source.longitude + radius * std::sin(azimuth) / (test::kKmPerDegree * cosLat);
    if (options.greatCircles) greatCirclePoint(source.latitude, source.longitude, radius, azimuth, lat, lon);
    const double d = DISTGEO(source.latitude, source.longitude, lat, lon);
    const double expected = source.intensity - DIEX6(d, source.depth, source.a, source.b);
    // Doubling before rounding gives half degrees: 7.4 becomes 14.8, then 15, then 7.5.
    const double observed = std::round(2.0 * (expected + options.noise * rng.normal())) / 2.0;
    if (observed < options.minIntensity) continue;
    q.latitude.push_back(lat);
    q.longitude.push_back(lon);
    q.intensity.push_back(observed > 12.0 ? 12.0 : observed);
    q.distance.push_back(d);
    char name[32];
    std::snprintf(name, sizeof name, "SYN%05d", static_cast<int>(q.names.size()) + 1);
    q.names.push_back(test::padded(name, 20));
  }
  return q;
}

}  // namespace quelt::testing
