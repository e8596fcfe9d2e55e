#pragma once
// POLYELLIPSE: the closed polygon of an epicentral error ellipse with semi-axes a and b (km), the
// a axis at azimuth theta (degrees clockwise from north), around a point (degrees).
//
// The angular semi-axes are A = asin(a / 6371) and B = asin(b / 6371) in degrees. The upper half
// runs x from -A to +A in 359 equal steps (360 points) with y = +sqrt(max(0, B^2 (1 - x^2 / A^2))),
// the lower half back from +A to -A with y = -sqrt(...). Each point is turned by phi = 90 - theta
// and moved to the centre: longitude + x cos(phi) - y sin(phi), latitude + x sin(phi) + y cos(phi).
// The offsets are angles added to longitude and latitude alike (not divided by the cosine of the
// latitude); near a pole a latitude beyond it is held at +-90. lastIndex is the index of the last
// point (719); -1 when there is no point: a
// semi-axis a of 0 (or not a positive angle: negative, above 6371 km, not a number), or a semi-axis
// b that is negative, above 6371 km or not a number.

#include <array>

namespace quelt {

inline constexpr int kEllipsePolygonSize = 721;  // indices 0 to 720

void POLYELLIPSE(double a, double b, double theta, double latitude, double longitude, int& lastIndex,
                 std::array<double, kEllipsePolygonSize>& x, std::array<double, kEllipsePolygonSize>& y);

}  // namespace quelt
