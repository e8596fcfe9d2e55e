#pragma once
// The constants of angles that the tests compute with (pi itself is std::numbers::pi).

#include <numbers>

namespace quelt::test {

// Degrees to radians: 0.017453292519943295.
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// The radius of the sphere of the program's great-circle distances, km.
inline constexpr double kEarthRadiusKm = 6371.0;
// The km of one degree of a great circle on that sphere, 111.19492664...
inline constexpr double kKmPerDegreeOfArc = kEarthRadiusKm * kRadiansPerDegree;
// The km of one degree of the program's offsets in degrees (latitude, and longitude times the cosine
// of the latitude), rounded.
inline constexpr double kKmPerDegree = 111.195;

}  // namespace quelt::test
