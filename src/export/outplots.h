#pragma once
// OUTPLOTS: the export stage. The main program calls it once, after the GENERAL record has been
// appended to "OUT_TEMP.DAT" and the N_DATA counter of "RESTART.DAT" set to -1, whatever the
// cards.
//
// With the MAPINFO card it makes the MapInfo pass, then with the GMT card the GMT pass (BMAPINFO
// and BGMT alone start no pass). A pass creates its folder tree under outputPath (recomputed from
// basePath and the output folder) and takes the enabled methods 0 to 6 in turn; for each it
// rewinds the temporary result files and walks through the method's earthquakes in file order.
// Per earthquake (a turn) it copies the plain block into "filetemp.txt" (READWRITEFILE), reads it
// back (READFILE) and hands it to the writers of the pass, then does the same with the
// earthquake's bootstrap sample blocks when SECBTSTRP and BTSTRP (as stored with the blocks) are
// on. The summary files of a method and result kind are opened before its first block and closed
// when the kind's blocks are exhausted; a method ends when its plain blocks are exhausted. The GMT
// pass also prepares the per-method summary batches and, with SECBTSTRP, calls the bootstrap page
// writer once per earthquake and closes the regional map and master batches of each method.
//
// Reading a block back reloads bootstrapEnabled, bootstrapActive, bootstrapSamples,
// ellipseConfidence, the fault-style code and the four card switch sets of the run configuration,
// so each earthquake is exported with the settings it was processed with.
//
// It leaves the temporary result files open as they are and "RESTART.DAT" alone: the end of the
// run removes them, the temporary result files (unless TEMPFILE keeps them) only after
// "RESTART.DAT", so that a run killed in between can still be resumed (control/run_end.h). A file
// that cannot be opened throws FileUnitError (the run stops), and a folder of a pass that cannot be
// made ends the run (status 4) naming it (makeFolderOrStop of run/run_messages.h).

#include <string>
#include <vector>

#include "mapexport/export_work_area.h"
#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;
struct RunParameters;

void OUTPLOTS(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits);

// The scratch file "filetemp.txt" in the temporary folder, which every pass writes afresh, never
// through a link at its name (a program path); empty when the cards start no pass.
std::string exportScratchPath(const RunContext& ctx);

// The input file's name as the export builds file names from it (the main program cuts it so before
// OUTPLOTS): a name with a drive letter (":\" at positions 2-3) or with folders keeps only the file's
// own name; a bare file name stays as it is.
void exportInputFileName(RunParameters& run);

// Every file of a fixed name that the passes of the cards write (program paths): the summary
// MapInfo pairs (mapinfoSummaryFiles of mapexport/openmapg.h) and GMT sets (gmtSummaryFiles of
// plotscripts/opengmtg.h) of every enabled method and result kind, and with SECBTSTRP the batches
// and palettes of the CARDS folder and the azimuth summaries of the histogram folder
// (summaryBatchFiles and masterBatchFiles of plotscripts/gmtresumegen.h), each named by the
// function that its writer takes the name from. A summary file of a method that no earthquake
// reaches is among them: the cards ask for it. The files named after an earthquake are not.
std::vector<std::string> exportFiles(const RunContext& ctx);

// The folders that the passes of the cards make (program paths, parents first): MAPINFO\ and
// GMT\ with their SUMMARY\ and INDIVIDUAL\ folders (and the BOOTSTRAP\ folders below them with
// bootstrap), and CARDS\ with the GMT pass.
std::vector<std::string> exportFolders(const RunContext& ctx);

}  // namespace quelt
