/*
 * Builds polygon text for zone files and runs the zone reader on such a file with in-memory
 * streams, so a test can check the result, console text and narrative records together.
 */
#include "support/zone_files.h"

#include <sstream>

#include "calibration/initreg_mod.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"

namespace quelt::testing {

std::string zoneVertexLines(const std::vector<ZoneVertex>& vertices) {
  const Format f("(F10.4,2X,F10.4)");
  std::string out;
  for (const ZoneVertex& v : vertices) out += writeText(f, v.first, v.second) + "\n";
  // An empty list has no front vertex, so it yields an empty string; four vertices give five
  // lines.
  if (!vertices.empty()) out += writeText(f, vertices.front().first, vertices.front().second) + "\n";
  return out;
}

std::vector<ZoneVertex> unitSquare(double size, double west, double south) {
  // Counter-clockwise from the south-west corner and left open, since zoneVertexLines adds the
  // closing vertex: size 2, west 5, south 1 gives (5,1), (7,1), (7,3), (5,3).
  return {{west, south}, {west + size, south}, {west + size, south + size}, {west, south + size}};
}

ZoneFileRead readZoneFile(const std::filesystem::path& folder, std::string_view name, ZoneTable& zones) {
  zones.zoneFileName = name;
  zones.zoneFileNameLength = static_cast<int>(name.size());
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  FileUnits units(folder, folder);
  ZoneFileRead result;
  // The capture must be open before INITREG_MOD runs, as its narrative goes to this unit and is
  // taken from it afterwards.
  units.openCapture(kOutfullUnit);
  result.read = INITREG_MOD(zones, units, console, kOutfullUnit);
  result.narrative = units.takeRecords(kOutfullUnit);
  result.console = out.str();
  return result;
}

}  // namespace quelt::testing
