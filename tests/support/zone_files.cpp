#include "support/zone_files.h"

#include "platform/fortran_format.h"

namespace quelt::testing {

std::string zoneVertexLines(const std::vector<ZoneVertex>& vertices) {
  const Format f("(F10.4,2X,F10.4)");
  std::string out;
  for (const ZoneVertex& v : vertices) out += writeText(f, v.first, v.second) + "\n";
  if (!vertices.empty()) out += writeText(f, vertices.front().first, vertices.front().second) + "\n";
  return out;
}

std::vector<ZoneVertex> unitSquare(double size, double west, double south) {
  return {{west, south}, {west + size, south}, {west + size, south + size}, {west, south + size}};
}

}  // namespace quelt::testing
