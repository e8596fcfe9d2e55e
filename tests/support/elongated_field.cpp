/*
 * Draws points over a disc around the epicentre and gives each an intensity from the decrement
 * law, with distances across the strike stretched so that the isoseismals become ellipses. One
 * seeded generator supplies position and noise, so the options fix the field completely.
 */
#include "support/elongated_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "support/angles.h"
#include "support/test_support.h"

namespace quelt::testing {

SyntheticQuake makeElongatedField(const ElongatedFieldOptions& o) {
  SyntheticQuake q;
  q.source.latitude = o.latitude;
  q.source.longitude = o.longitude;
  q.source.intensity = o.intensity;
  q.source.depth = o.depth;
  SeededRandom rng(o.seed);
  const double rad = test::kRadiansPerDegree;
  const double cosLat = std::cos(o.latitude * rad);
  // Strike runs clockwise from north, so its sine is the east part: at 90 degrees u is east and v
  // is minus north.
  const double s = std::sin(o.strike * rad), c = std::cos(o.strike * rad);
  int drawn = 0;
  // The limit on draws ends the loop when hardly any point reaches intensity 2; the field then has
  // fewer than count points.
  while (static_cast<int>(q.intensity.size()) < o.count && drawn < 1000 * o.count) {
    ++drawn;
    // The square root spreads the points evenly by area; without it they would crowd at the
    // centre.
    const double r = o.radius * std::sqrt(rng.uniform());
    const double t = 6.283185307179586 * rng.uniform();
    const double east = r * std::sin(t), north = r * std::cos(t);
    const double u = east * s + north * c;  // along strike
    const double v = east * c - north * s;  // across strike
    // With aspect 3, a point 10 km across the strike is as weak as one 30 km along it.
    const double re = std::sqrt(u * u + (o.aspect * v) * (o.aspect * v));
    const double expected = o.intensity - DIEX6(re, o.depth, 0.0085, 1.049);
    const double observed = std::round(2.0 * (expected + o.noise * rng.normal())) / 2.0;
    if (observed < 2.0) continue;
    const double lat = o.latitude + north / test::kKmPerDegree;
    const double lon = o.longitude + east / (test::kKmPerDegree * cosLat);
    q.latitude.push_back(lat);
    q.longitude.push_back(lon);
    q.intensity.push_back(std::min(observed, 12.0));
    q.distance.push_back(DISTGEO(o.latitude, o.longitude, lat, lon));
    char name[32];
    std::snprintf(name, sizeof name, "ELO%05d", static_cast<int>(q.names.size()) + 1);
    q.names.push_back(test::padded(name, 20));
  }
  return q;
}

}  // namespace quelt::testing
