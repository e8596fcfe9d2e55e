#pragma once
// The last stage of a run, after event processing: the early end on an unreadable input record,
// the calibrations, the GENERAL record of "OUT_TEMP.DAT", the cut of the input file's name for the
// export, the close of the run's files and the closing messages.

#include <string>

#include "run/run_parameters.h"

namespace quelt {

struct RunContext;

// Ierrmod 2 after processing: "Input file format error " and the whole 300-character name of the
// input file between double quotes, in "outfull.dat" and on the console. Returns the exit status.
int inputRecordErrorEnd(RunContext& ctx);

// COMPCO with the COMPCOEF card, then COMPCN with COMPCATT (with "Ie_values_eqk_Header_data.dat"
// open in the output path around it), each announced on the console.
void calibrate(RunContext& ctx);

// The program path of the table that COMPCN writes: "Ie_values_eqk_Header_data.dat" in the output
// path.
std::string ieValuesPath(const RunContext& ctx);

// Appends "***** GENERAL *****" and the map extent (4(1X,F9.4)) to "OUT_TEMP.DAT".
void appendGeneralRecord(RunContext& ctx);

// The complete end of a run, after the export, in this order: every file of the run is written
// whole, put on the disk and closed; "RESTART.DAT" goes, then "RESTART_STATE.DAT" beside it; then
// the run's scratch files go: the temporary result files and the calibration store (unless
// TEMPFILE keeps them) and the narrative of the bootstrap samples, "outfull_bootstrap.dat". A run
// killed at any step of it leaves either a "RESTART.DAT" from which the resume writes the same
// files again (the scratch files are still there), or every file complete. The closing messages
// come after it.
void endOfRun(RunContext& ctx);

// The count of the earthquakes read, processed and skipped (pointing to "outfull.dat", which names
// the skipped ones), then "Program completed successfully" and the names of the main result files;
// with a calibration also "New parameters cards in " and the path of "outparm.dat".
void closingMessages(RunContext& ctx);

}  // namespace quelt
