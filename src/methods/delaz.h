#pragma once
// Reference-point geodesy in radians: distance, azimuths and local plane coordinates of points
// seen from a stored reference point, on a sphere with the ellipsoid's local radius.

namespace quelt {

// The reference point stored by REFPT and read by DELAZ and BACK.
struct GeoReference {
  double refCosLat = 0.0;  // cosine of the reference latitude
  double refSinLat = 0.0;  // sine of the reference latitude
  double refLon = 0.0;     // radians
  double refLat = 0.0;     // radians (whatever latitude the caller passes, e.g. geocentric)
};

// Stores (lat0, lon0), radians, as the reference point.
void REFPT(GeoReference& ref, double lat0, double lon0);

struct DelazResult {
  double delta = 0.0;  // angular distance from the reference point, radians, 0 to pi
  double az = 0.0;     // azimuth at the reference point towards the point, radians, [0, 2 pi)
  double baz = 0.0;    // azimuth at the point towards the reference point, radians, [0, 2 pi)
  double x = 0.0;      // east coordinate in km in the local plane around the reference point
  double y = 0.0;      // north coordinate in km
};

// Point (lat, lon), radians, seen from the reference point stored last.
DelazResult DELAZ(const GeoReference& ref, double lat, double lon);

// The point at angular distance delta and azimuth az (radians) from the reference point;
// lat and lon in radians, the longitude brought back within +-pi.
void BACK(const GeoReference& ref, double delta, double az, double& lat, double& lon);

// Rectangular (x, y) to polar: r = sqrt(x^2 + y^2), t = atan2(y, x).
void CVRTOP(double x, double y, double& r, double& t);

// Geocentric latitude of a geographic latitude (radians), rounded to single precision.
float GGTOGC(double lat);

}  // namespace quelt
