#include "plotpages/histendbat.h"

#include "platform/file_units.h"

namespace quelt {

void HISTENDBAT(FileUnits& units, const std::array<int, 5>& masterBatchUnits) {
  for (const int unit : masterBatchUnits) {
    units.writeLine(unit, "rem routine histendbat");
    units.writeLine(unit, "del dempalette.cpt");
    units.writeLine(unit, "del palette_epiperc.cpt");
    units.writeLine(unit, "del quelt_dem_gradient.grd");
    units.close(unit);
  }
}

}  // namespace quelt
