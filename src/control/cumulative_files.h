#pragma once
// The opening of every file that event processing fills across the run, in the main program's
// order: the outlook and outsummary sets, "outfull_bootstrap.dat", the bootstrap tables, the
// MATLAB, depth-relation and fault tables (openCumulativeFiles, before the release banner and the
// stop on card errors), then the temporary result files (openTemporaryResultFiles).
//
// Unit numbers: outlook_new 3 (bootstrap 66), outlook 109, outsummary_new 7 (67), outsummary 108,
// outsummary_new.xls 51 (52), outfull_bootstrap 64, MATLAB bootstrap 70, MATLAB_PQ 110, DEPREL,
// ROSETTAh, ROSETTAm 199, 198, 197 (twins 189, 188, 187), ROSE 179, MONDRIAN 178 (twins 169, 168),
// OUT_TEMP 120, OUT_TEMP_BOOTSTRAP 130.

#include <string>

namespace quelt {

struct RunContext;

inline constexpr int kOutfullBootstrapUnit = 64;

void openCumulativeFiles(RunContext& ctx);
void openTemporaryResultFiles(RunContext& ctx);

// The check of a restart, before any file is opened (it reads the tables and changes nothing):
// the first table that the restart cuts back to a count of lines ("outlook.dat", "outsummary.dat",
// "MATLAB_PQ.DAT") and that holds fewer lines than the cut keeps, named in a console line; empty
// when every table can be cut back. ctx holds the settings of the restart (switches, folders,
// counters, restartMode).
std::string restartTableShortfall(const RunContext& ctx);

// Connects every unit that the later stages may write through and that is not open (an output
// that is switched off, a table not asked for) to a sink that drops what is written, so no write
// of a later stage creates a stray file.
void connectIdleUnits(RunContext& ctx);

// At the complete end of a restarted run: every unit that the restart cut back or opened again,
// and that is still open, ends where it stands (lines of the interrupted earthquake that the
// resumed run did not write again go).
void endRestartedUnits(RunContext& ctx);

}  // namespace quelt
