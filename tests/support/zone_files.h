#pragma once
// Builders of small zone-polygon files for the tests of the zone table and its users.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calibration/reference_files.h"
#include "run/zone_table.h"

namespace quelt::testing {

using ZoneVertex = std::pair<double, double>;  // longitude, latitude

// The vertex lines of one polygon (longitude in columns 1-10, latitude in 13-22), the first
// vertex repeated at the end as zone files have it, each line ending in '\n'.
std::string zoneVertexLines(const std::vector<ZoneVertex>& vertices);

// The square 0..10 x 0..10 (longitude, latitude).
std::vector<ZoneVertex> unitSquare(double size = 10.0, double west = 0.0, double south = 0.0);

// What INITREG_MOD returned, what it wrote to the console and to the narrative unit.
struct ZoneFileRead {
  ReferenceFileRead read;
  std::string console;
  std::vector<std::string> narrative;  // the records of "outfull.dat"
};

// Reads the zone file `name` of `folder` into `zones` with INITREG_MOD, as the POLY card names it.
ZoneFileRead readZoneFile(const std::filesystem::path& folder, std::string_view name, ZoneTable& zones);

}  // namespace quelt::testing
