/*
 * Grows a longitude and latitude box point by point, circle by circle or box by box, then moves,
 * widens or fills it out. Each joining longitude is first unwrapped towards the middle of what the
 * box already holds, so the result can depend on the order of the calls.
 */
#include "platform/geo_extent.h"

#include <algorithm>
#include <cmath>

#include "platform/angles.h"
#include "platform/longitudes.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {

// Testing the magnitude makes a missing-value code of either sign count as missing.
bool given(double x) { return isPresent(std::fabs(x)); }

}  // namespace

void GeoExtent::add(double longitude, double latitude) {
  if (!given(longitude) || !given(latitude)) return;
  // With 179.9 held, -179.9 joins as 180.1. The first longitude stays as given, since an empty
  // extent has no middle to unwrap towards.
  const double lon = empty() ? longitude : unwrapLongitude(longitude, middleLongitude());
  west = std::min(west, lon);
  east = std::max(east, lon);
  south = std::min(south, latitude);
  north = std::max(north, latitude);
}

void GeoExtent::addCircle(double longitude, double latitude, double radius) {
  if (!given(longitude) || !given(latitude)) return;
  if (!(radius > 0.0) || !isPresent(radius)) {
    add(longitude, latitude);
    return;
  }
  const double dLat = radius / kKmPerDegree;
  // The cosine is taken at the circle's edge nearest the pole, where a degree of longitude is
  // shortest: 111.195 km around latitude 59 gives dLat 1, cosine 0.5 and dLon 2.
  const double cosine = std::cos(std::min(std::fabs(latitude) + dLat, 90.0) * kRadiansPerDegree);
  // Comparing by multiplication keeps a cosine near zero out of the division.
  const double dLon = cosine * 180.0 > dLat ? std::min(dLat / cosine, 180.0) : 180.0;
  // The centre goes in first, so that the middle used next exists even when the extent was empty.
  add(longitude, latitude);
  const double lon = unwrapLongitude(longitude, middleLongitude());
  west = std::min(west, lon - dLon);
  east = std::max(east, lon + dLon);
  south = std::min(south, std::max(latitude - dLat, -90.0));
  north = std::max(north, std::min(latitude + dLat, 90.0));
}

void GeoExtent::add(const GeoExtent& other) {
  if (other.empty()) return;
  // The middle of an empty extent works out as 0, so moving the other towards it could shift its
  // longitudes by a turn.
  if (empty()) {
    *this = other;
    return;
  }
  const GeoExtent moved = other.around(middleLongitude());
  west = std::min(west, moved.west);
  east = std::max(east, moved.east);
  south = std::min(south, moved.south);
  north = std::max(north, moved.north);
}

GeoExtent GeoExtent::around(double longitude) const {
  if (empty() || !given(longitude)) return *this;
  const double middle = middleLongitude();
  // Both sides take the same shift, which keeps the width: 170 to 190 around -170 becomes -190 to
  // -170.
  const double shift = unwrapLongitude(middle, longitude) - middle;
  GeoExtent moved = *this;
  moved.west += shift;
  moved.east += shift;
  return moved;
}

GeoExtent GeoExtent::widened(double margin) const {
  return {west - margin, east + margin, south - margin, north + margin};
}

GeoExtent GeoExtent::spanned(double leastSpan) const {
  if (empty()) return *this;
  GeoExtent out = *this;
  out.south = std::max(south, -90.0);
  out.north = std::min(north, 90.0);
  if (east - west < kSingleValueSpan) {
    const double middle = middleLongitude();
    out.west = middle - leastSpan / 2.0;
    out.east = middle + leastSpan / 2.0;
  }
  // By default a point at latitude 90 has its middle clamped to 89.95 and spans 89.9 to 90. A
  // leastSpan above 180 would cross the clamp limits.
  if (out.north - out.south < kSingleValueSpan) {
    // A value next to a pole spans from the pole.
    const double middle =
        std::clamp((out.south + out.north) / 2.0, -90.0 + leastSpan / 2.0, 90.0 - leastSpan / 2.0);
    out.south = middle - leastSpan / 2.0;
    out.north = middle + leastSpan / 2.0;
  }
  return out;
}

}  // namespace quelt
