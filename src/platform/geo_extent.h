#pragma once
// GeoExtent: the smallest and largest latitude and longitude of a set of points in degrees, the
// extent of what a map draws. Longitudes join it the short way round from its middle, so that
// points on both sides of the 180th meridian (179.9 and -179.9) give a narrow extent across it,
// with an east bound beyond 180 or a west bound below -180. A point whose latitude or longitude is
// missing (magnitude 998 or more, or not a number) is passed over; an extent that no point reached
// is empty.

namespace quelt {

struct GeoExtent {
  double west = 1.0e8;
  double east = -1.0e8;
  double south = 1.0e8;
  double north = -1.0e8;

  bool empty() const { return !(west <= east && south <= north); }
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
};

}  // namespace quelt
