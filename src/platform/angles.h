#pragma once
// The constants of angles and of the Earth's sphere that every part of the program computes with.
// Values that a routine writes with fewer digits on purpose (a pi of 13 decimals, of single
// precision, ...) belong to that routine and are not these.

#include <numbers>

namespace quelt {

// pi in double precision, 3.141592653589793.
inline constexpr double kPi = std::numbers::pi;
// Degrees to radians, pi / 180 = 0.017453292519943295. Where a conversion is written as
// x * pi / 180 or x / 180 * pi, keep that form: its last bit may differ from x * kRadiansPerDegree.
inline constexpr double kRadiansPerDegree = kPi / 180.0;
// The radius of the sphere of the great-circle distances, km.
inline constexpr double kEarthRadiusKm = 6371.0;
// The km of one degree of the flat conversions: a degree of latitude, and a degree of longitude
// times the cosine of the latitude.
inline constexpr double kKmPerDegree = 111.195;

}  // namespace quelt
