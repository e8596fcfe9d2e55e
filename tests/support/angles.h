#pragma once
// The constants of angles that the tests compute with: the program's own (platform/angles.h), and
// the km of a degree of arc on its sphere.

#include "platform/angles.h"

namespace quelt::test {

// Degrees to radians: 0.017453292519943295.
inline constexpr double kRadiansPerDegree = quelt::kRadiansPerDegree;
// The radius of the sphere of the program's great-circle distances, km.
inline constexpr double kEarthRadiusKm = quelt::kEarthRadiusKm;
// The km of one degree of a great circle on that sphere, 111.19492664...
inline constexpr double kKmPerDegreeOfArc = kEarthRadiusKm * kRadiansPerDegree;
// The km of one degree of the program's offsets in degrees (latitude, and longitude times the cosine
// of the latitude), rounded.
inline constexpr double kKmPerDegree = quelt::kKmPerDegree;

}  // namespace quelt::test
