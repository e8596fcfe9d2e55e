#pragma once
// The opening of every file that event processing fills across the run, in the main program's
// order: the outlook and outsummary sets, "outfull_bootstrap.dat", the bootstrap tables, the
// MATLAB, depth-relation and fault tables (openCumulativeFiles, before the release banner and the
// stop on card errors), then the temporary result files (openTemporaryResultFiles).
//
// Their unit numbers are those of platform/unit_numbers.h.

#include "control/filout.h"

namespace quelt {

struct RunContext;

void openCumulativeFiles(RunContext& ctx);
// The temporary result files; a resumed run that continues the processing takes the map extent, the
// line counters and the counts of the earthquakes from the point of "RESTART_STATE.DAT" it resumes
// at.
void openTemporaryResultFiles(RunContext& ctx);

// The check of a restart, before any file is opened (it reads the tables and changes nothing):
// the first table that the restart cuts back to a count of lines ("outlook.dat", "outsummary.dat",
// "MATLAB_PQ.DAT") and that holds fewer lines than the cut keeps, named in a console line; empty
// when every table can be cut back. ctx holds the settings of the restart (switches, folders,
// counters, restartMode).
TableShortfall restartTableShortfall(const RunContext& ctx);

// The check of a restart that continues the processing, after restartTableShortfall: the first
// table whose cut would leave other lines than the earthquakes before the point the restart resumes
// at (from "RESTART_STATE.DAT") wrote (restartPointMismatch of control/filout.h, and for the
// tables without a line counter of their own also eventTableMismatch of restart_tables.h), then the
// first listing of bootstrap samples that does not hold its lines (sampleListingMismatch of
// sample_listing_mismatch.h). It reads
// the tables, the temporary result files and the listings and changes nothing but the map extent of
// ctx.
TableShortfall restartPointMismatch(RunContext& ctx, const ProcessingPoint& point);

// The files that a restart which continues the processing cuts back, by their program paths: the
// tables with a line counter that the cards write (the outlook and outsummary sets, their bootstrap
// twins, the MATLAB tables), the temporary result files, and the depth-relation and fault tables;
// in every run, the tables and temporary result files that openCumulativeFiles and
// openTemporaryResultFiles open by name.
std::vector<std::string> restartCutFiles(const RunContext& ctx);

// Connects every unit that the later stages may write through and that is not open (an output
// that is switched off, a table not asked for) to a sink that drops what is written, so no write
// of a later stage creates a stray file.
void connectIdleUnits(RunContext& ctx);

// Once the run is past the stop on card errors and before event processing records its first
// counters: every named cumulative file ends where the run goes on writing it, at its start in a new
// run (the lines of an earlier run in the same folders go) and at its cut-back point in a restarted
// one; the tables without a line counter are cut back, or removed, as prepareEventTables says
// (restart_tables.h), and counted from there on (RunContext::tableTallies), and the files of their own that
// the earthquakes a restart processes again made go (restart_earthquake_files.h). So whenever the run is
// killed later, its files hold only lines that it wrote itself after the lines that its counters keep, and a
// restart of a restarted run cuts them back as the first restart did, whatever the counters of the run killed
// say. A run killed inside this step left "RESTART.DAT" as it was: every cut here ends the file where the
// same counters put it, so the next restart makes the same cuts again.
void cutCumulativeFiles(RunContext& ctx);

}  // namespace quelt
