#pragma once
// The writes of "RESTART.DAT" (in the working folder) that keep it up to date during a run (the
// layouts of its lines are in run/restart_lines.h).
//
// The file exists from the restart step at the start of every run (control/restart_step.h) to the
// complete end of that run, so an interrupted run leaves it behind. Its four lines: base path and
// output folder (each I5 length then the text), the header ("H" or the counter names), and the 20
// counters (1X,20(1X,I11)).
//
// Whenever the run is killed the file holds the whole old or the whole new content (ctx.restart
// holds that content): FileUnits::updateFile writes a new counters line over the old one in one
// positioned write (the line has a fixed width and lies within the first page of the file), and
// replaces the file whole (a temporary file beside it renamed over it) when its length changes (the
// header line of the first data set), at the steps of the main program, and whenever the file in
// place is not the one the run left. A write is handed to the operating system at once; it reaches
// the disk (with every output file of the run) only where syncRestartFile is called, at the end of
// each earthquake at most once in kRestartSyncSeconds, and at the steps of the main program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/restart_file.h"
#include "run/restart_lines.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;
struct RunParameters;

inline constexpr char kRestartFileName[] = "RESTART.DAT";

// The shortest time between two syncs of the restart file to the disk at earthquake ends.
inline constexpr double kRestartSyncSeconds = 2.0;

// Brings the file to ctx.restart (lines 1 to 4) after every unit's buffered records have been
// handed to the operating system; with `durable` every output file of the run and the new file,
// replaced whole, reach the disk first.
void writeRestartFile(RunContext& ctx, bool durable = false);

// Writes the whole file: line 1 the base path and line 2 the output folder as the run holds them
// (RunParameters::basePath, OutputFolders::outputFolder), line 3 `headerLine` and line 4
// RunParameters::restartCounters. Also updates ctx.restart.
void rewriteRestartFile(RunContext& ctx, std::string_view headerLine = "H");

// The counters line of a data set: RunParameters::restartCounters become line 4 (with the header
// text as line 3 at the first data set of a run that does not continue the processing of an
// interrupted one). At the first data set of the run (`firstOfRun`), and whenever they name another
// earthquake than the line they replace, every unit's buffered records are handed to the operating
// system first, so the counters never name an earthquake while the output of an earlier one is
// still held by the process (a restart drops whatever the earthquake they name had written, and
// keeps what came before it), and the start of that earthquake goes to "RESTART_STATE.DAT"
// (run/restart_state.h), with the line counters `before` the data set and the earthquake's
// `names`: a resumed run records again the start of the earthquake it resumes at, whose names the
// edited input may have changed, before the earthquake makes any file. Then RunContext's
// earthquakeFilesWatch is told, with those names (EarthquakeFilesWatch::processingBegins).
void writeRestartCounters(RunContext& ctx, bool firstOfRun, const RestartCounters& before,
                          const EarthquakeNames& names);

// The end of an earthquake: the output files and the restart file reach the disk, when the last
// sync is at least kRestartSyncSeconds old.
void syncRestartFile(RunContext& ctx);

// The N_DATA step after the calibration stage: N_DATA becomes -1 in line 4.
void restartNdataStep(RunContext& ctx);

// A restart whose interrupted run had begun processing (it left the counters of a data set, N_EVENT
// above 0): the resumed run continues that run's tables, counters and numbering of earthquakes. A
// run stopped before its first data set left no table to continue: its restart starts the tables
// (heads included), the counters and the numbering afresh in the restored folders.
bool continuesProcessing(const RunParameters& run);

// A restart of a run that was past its processing (N_DATA -1: interrupted in the calibration stage
// or later): the resumed run reads no earthquake again, whatever the input file holds after the
// lines the counters count (earthquakes skipped or cut short after the last data set).
bool processingWasOver(const RunParameters& run);

// The restart notice that a resumed run writes into its narrative files.
void writeRestartNotice(RunContext& ctx, int unit);

// Writes `records` (lines of their own) to the narrative on `unit` ("outfull.dat"); in a resumed run
// only those that the narrative does not hold yet, so that a note that the interrupted run wrote
// there already stands in it once.
void writeToNarrativeOnce(RunContext& ctx, int unit, std::vector<std::string> records);

// Deletes "RESTART.DAT" (the complete end of a run).
void deleteRestartFile(RunContext& ctx);

// Every end of a run, a refused restart included: a temporary file of the replacements of
// "RESTART.DAT", "RESTART_STATE.DAT" or "RESTART_LISTINGS.DAT" that a killed run left goes (only a regular
// file: a link or a folder in its place stays). It holds nothing a run needs: the text of a replacement that
// the kill cut short, or the old text of one that was made.
void endRestartFileWrites(RunContext& ctx);

}  // namespace quelt
