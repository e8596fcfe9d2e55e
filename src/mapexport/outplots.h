#pragma once
// OUTPLOTS: the export stage. The main program calls it once, after the GENERAL record has been
// appended to "OUT_TEMP.DAT" and the N_DATA counter of "RESTART.DAT" set to -1, whatever the
// cards.
//
// With the MAPINFO and GMT cards it reads the temporary result files back and writes the exports.
// At its end it closes the temporary result files: with the TEMPFILE card (tempFileOption) both
// are kept; otherwise "OUT_TEMP.DAT" is deleted and, with SECBTSTRP (secondaryBootstrap),
// "OUT_TEMP_BOOTSTRAP.DAT" too. It leaves "RESTART.DAT" alone, never stops the run and always
// returns.

#include "mapexport/export_work_area.h"
#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;

void OUTPLOTS(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits);

}  // namespace quelt
