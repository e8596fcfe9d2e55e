#pragma once
// GeoExtent: the smallest and largest latitude and longitude of a set of points in degrees, the
// extent of what a map draws. Longitudes join it the short way round from its middle, so that
// points on both sides of the 180th meridian (179.9 and -179.9) give a narrow extent across it,
// with an east bound beyond 180 or a west bound below -180. A point whose latitude or longitude is
// missing (magnitude 998 or more, or not a number) is passed over; an extent that no point reached
// is empty.
//
// A region or a histogram range made from an extent needs a span on both sides: a side that holds a
// single value (all its points on one parallel or one meridian, or at one place) spans kLeastSpan
// degrees centred on it. A side counts as a single value when it is narrower than the widest bin of
// the epicentre histograms, 0.02 degrees (about 2 km, less than macroseismic locations can tell
// apart), which could not bin it; a tenth of a degree, about 11 km, is a whole number of every bin
// of those histograms (0.0025 to 0.02 degrees), so that bins laid from its west edge fill it.

namespace quelt {

inline constexpr double kLeastSpan = 0.1;         // degrees
inline constexpr double kSingleValueSpan = 0.02;  // degrees: a narrower side holds a single value

struct GeoExtent {
  double west = 1.0e8;
  double east = -1.0e8;
  double south = 1.0e8;
  double north = -1.0e8;

  bool empty() const { return !(west <= east && south <= north); }
  double middleLongitude() const { return (west + east) / 2.0; }
  friend bool operator==(const GeoExtent&, const GeoExtent&) = default;

  void add(double longitude, double latitude);
  // The box of a circle of `radius` km around the point (111.195 km a degree of latitude, divided
  // by the cosine of the latitude along the parallel; a circle that reaches a pole takes every
  // longitude of a turn around the point). A radius that is missing or negative adds the point alone.
  void addCircle(double longitude, double latitude, double radius);
  // The other extent as a whole, moved by whole turns to lie nearest this one's middle.
  void add(const GeoExtent& other);
  // The same extent moved by whole turns so that its middle lies within 180 degrees of
  // `longitude`.
  GeoExtent around(double longitude) const;
  // Wider by `margin` degrees on every side (latitudes beyond the poles included: a Mercator
  // region holds them later).
  GeoExtent widened(double margin) const;
  // The extent as a region or a histogram range takes it: latitudes within the poles, and each side
  // that holds a single value spanning `leastSpan` centred on it (a latitude within half of it from
  // a pole spans from the pole); the other sides, and an empty extent, stay as they are.
  GeoExtent spanned(double leastSpan = kLeastSpan) const;
};

}  // namespace quelt
