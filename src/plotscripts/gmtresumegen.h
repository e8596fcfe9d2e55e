#pragma once
// Per-method set-up of the GMT summary pages of the bootstrap results:
// GMTRESUMEGEN (once per enabled method at the set-up of the GMT pass, with SECBTSTRP) writes
// "SETTING.BAT", the azimuth summary file, the two palettes (read back into the PaletteTables of
// the work area), the legend batch, and opens the two ServiceBatch files and the RegionalMapBatch
// with its head, storing their units in PlotUnits (plot_unit_words.h);
// GMTRESUME (at the start of the method in the GMT pass, with BTSTRP and SECBTSTRP) writes
// "SETTING.BAT" and opens the five MasterBatch files with their common head.
//
// Both read the method tag and the name pieces of the work area and the run's Ghostscript, GMT
// environment, relief and path settings, the method styles and the CARDS folder.
//
// These writers are not built yet: the calls are in place and write nothing.

#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;
struct ExportWorkArea;

void GMTRESUMEGEN(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method);
void GMTRESUME(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method);

}  // namespace quelt
