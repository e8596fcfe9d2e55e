#pragma once
// POLYELLIPSE: the closed polygon of an ellipse with semi-axes a and b (km), the a axis at azimuth
// theta (degrees clockwise from north), around a point (degrees). It sets lastIndex to the index
// of the last point written into x (longitudes) and y (latitudes), at most 719; -1 when it
// produced no point (for example a = 0).
//
// Not built yet: the call is in place and produces no point.

#include <array>

namespace quelt {

inline constexpr int kEllipsePolygonSize = 721;  // indices 0 to 720

void POLYELLIPSE(double a, double b, double theta, double latitude, double longitude, int& lastIndex,
                 std::array<double, kEllipsePolygonSize>& x, std::array<double, kEllipsePolygonSize>& y);

}  // namespace quelt
