#pragma once
// Longitudes across the 180th meridian.
//
// Points on both sides of the meridian (179.9 and -179.9) lie 0.2 degrees apart: means, spreads and
// extents of longitudes are taken relative to a reference point and brought back into the range
// the input uses, -180 to 180 or 0 to 360. A missing value (magnitude 998 or more) or a NaN passes
// through every one of these unchanged.

#include <span>

namespace quelt {

// a - b the short way round, in [-180, 180).
double longitudeDifference(double a, double b);
// `longitude` moved by whole turns to lie within 180 degrees of `reference`, in
// [reference - 180, reference + 180).
double unwrapLongitude(double longitude, double reference);

// The range a set of longitudes is given in: 0 to 360 when one of them lies above 180, else -180
// to 180.
enum class LongitudeRange { signed180, positive360 };
LongitudeRange longitudeRangeOf(std::span<const double> longitudes);
// `longitude` moved by a whole turn into `range` when it lies outside it ([-180, 180] or [0, 360)).
double intoLongitudeRange(double longitude, LongitudeRange range);

}  // namespace quelt
