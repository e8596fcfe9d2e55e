#pragma once
// HISTENDBAT: ends the five MasterBatch files of a method after its last earthquake: each gets
// "rem routine histendbat", "del dempalette.cpt", "del palette_epiperc.cpt" and
// "del quelt_dem_gradient.grd" and is closed (kept), in the order of the units given (epicentre,
// azimuth, magnitude, depth and density master batches).

#include <array>

namespace quelt {

class FileUnits;

void HISTENDBAT(FileUnits& units, const std::array<int, 5>& masterBatchUnits);

}  // namespace quelt
