#pragma once
// Seismogenic box: the surface projection of the causative fault as four corner points.
//
// BOX and BOXPLANE return a rectangle centred on the epicentre whose long side (the fault length)
// runs along the fault azimuth and whose short side is the surface projection of the down-dip
// width. MIGEN2 returns the square of side `side` that stands in for the box when no azimuth is
// known. Flat local conversion: 111.195 km per degree of latitude, 111.195 cos(latitude) km per
// degree of longitude at the centre. Near a pole (a centre closer to it than twice the figure's
// half diagonal, or flat corners beyond the pole or more than 90 degrees of longitude from the
// centre; a centre at a pole divides by cos(90 deg)) every corner of the figure is instead the
// point its offset reaches along a great circle from the centre (the sphere of DISTGEO), its
// longitude within 180 degrees of the centre's.

#include "run/box_corners.h"

namespace quelt {

// Corners in the order 1..4: 1 and 2 on the left of the azimuth direction, 2 and 3 at the end
// towards the azimuth. For azimuth 0: south-west, north-west, north-east, south-east (clockwise).
// azimuth: degrees east of north; dip: degrees (above 998 = missing, taken as 45; steeper than 80
// is taken as 80); length, width: km.
void BOX(double latitude, double longitude, double azimuth, double dip, double length, double width,
         BoxCorners& corners);

// Twin of BOX used by the map and plot writers; same arguments and results.
void BOXPLANE(double latitude, double longitude, double azimuth, double dip, double length, double width,
              BoxCorners& corners);

// Square of side `side` km centred on the point: north-west, north-east, south-east, south-west.
// `width` is accepted for the callers' convenience and not used.
void MIGEN2(double latitude, double longitude, double side, double width, BoxCorners& corners);

}  // namespace quelt
