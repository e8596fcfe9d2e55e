#pragma once
// Per-method set-up of the summary batches of the bootstrap results, in the CARDS folder.
//
// GMTRESUMEGEN (once per enabled method, ascending, at the set-up of the GMT pass, with SECBTSTRP):
//   1. "SETTING.BAT" (setting_bat.h);
//   2. with bootstrap on, the azimuth summary file "outsummary_histogram_azimuth_mN.dat" in the
//      HISTOGRAM folder (kAzimuthSummaryUnitBase + m, left open);
//   3. the palettes "palette_angle.cpt" and "palette_perc.cpt" and the work area's PaletteTables
//      (palette_files.h);
//   4. for the first enabled method only, the legend batch "Resume_R_Legend.bat" (regional_legend.h);
//   5. with bootstrap on, the two ServiceBatch files "Service_azi_bst_mN_<stem>.bat"
//      (kBootstrapBoxServiceUnitBase + m) and "Service_colored_box_mN_<stem>.bat"
//      (kColouredBoxServiceUnitBase + m), empty and left open;
//   6. the RegionalMapBatch "Resume_Regional_mN_<stem>.bat"
//      (kRegionalMapBatchUnitBase + m) with its head: the calls of
//      "SETTING.BAT" and of the legend, the deletion of the page "Resume_Regional_mN_<stem>_map.ps"
//      (its name in the full 300-character field), the palettes, the panel placement (1.8, 6.6),
//      land and sea of %limits% in %pro% with the relief when PATHDEM names a file, the
//      coastline, and with bootstrap on the (commented) call of the bootstrap-box batch and the
//      call of the coloured-box batch. The batch is left open for the earthquakes' event blocks
//      and RESGENENDBAT. The page name is stored in the work area (regionalPageName).
//   Units go into PlotUnits (plot_unit_words.h; accessors in plot_batches.h).
// GMTRESUME (at the start of the method in the GMT pass, with BTSTRP and SECBTSTRP): "SETTING.BAT"
//   and the five MasterBatch files of the method (plot_batches.h), opened before any is written,
//   each with the common head: a jump over the settings when a marker file "multiple" exists, the
//   call of "SETTING.BAT", the standard head, the relief and epicentre density palettes, the
//   gradient of the elevation model.
//
// Both read the method tag of the work area's names, the run's Ghostscript, GMT environment, relief
// and path settings, the palette cards and the CARDS and HISTOGRAM folders; the input stem is the
// input file name before its first '.' (from the second character on) and before its first blank.
// A file that cannot be opened throws FileUnitError.

#include <string>
#include <string_view>
#include <vector>

#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;
struct RunParameters;
struct ExportWorkArea;

void GMTRESUMEGEN(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method);
void GMTRESUME(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method);

// The files that GMTRESUMEGEN and GMTRESUME write for `method` (program paths, in the folders
// `cardsPath` and `histogramPath` below the output path), from the functions that they take their
// names from: a new file of theirs is named there, and so the checks at the start of a run look at
// it (export/outplots.h).
std::vector<std::string> summaryBatchFiles(const RunParameters& run, std::string_view cardsPath,
                                           std::string_view histogramPath, int method);
std::vector<std::string> masterBatchFiles(std::string_view cardsPath, int method);

}  // namespace quelt
