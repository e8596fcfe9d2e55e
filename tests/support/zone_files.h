#pragma once
// Builders of small zone-polygon files for the tests of the zone table and its users.
#include <string>
#include <utility>
#include <vector>

namespace quelt::testing {

using ZoneVertex = std::pair<double, double>;  // longitude, latitude

// The vertex lines of one polygon (longitude in columns 1-10, latitude in 13-22), the first
// vertex repeated at the end as zone files have it, each line ending in '\n'.
std::string zoneVertexLines(const std::vector<ZoneVertex>& vertices);

// The square 0..10 x 0..10 (longitude, latitude).
std::vector<ZoneVertex> unitSquare(double size = 10.0, double west = 0.0, double south = 0.0);

}  // namespace quelt::testing
