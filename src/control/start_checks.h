#pragma once
// The checks at the start of a run, after its cards and before it opens any table: whatever would
// end the run before its first earthquake and can be known from the cards and the files as they
// stand is refused here, so that a run that cannot go on leaves every table and file of an earlier
// run in its folders as it was ("outfull.dat", where its messages go, aside).

#include <string>
#include <vector>

namespace quelt {

struct RunContext;

// The work files that the run never writes through a symbolic link at their names (their opens
// refuse one): "outfull_bootstrap.dat", the temporary result files "OUT_TEMP.DAT" and, with
// SECBTSTRP, "OUT_TEMP_BOOTSTRAP.DAT", the calibration store of a calibration run and, with MAPINFO
// or GMT, the export's "filetemp.txt"; program paths.
std::vector<std::string> workFilesNotFollowed(const RunContext& ctx);

// For a run without card errors, before its tables are opened. A run that starts its tables afresh
// (a new run, or a restart before the first earthquake) refuses a symbolic link at the name of a
// work file (workFilesNotFollowed) or of a table without a line counter of its own (eventTables of
// restart_tables.h), whether or not the cards write that table (a restart that continues the
// processing refused them in its checks); then the input file must be a regular file that opens
// (checkInputFile of processing/process_setup.h), and the zone file and the reference catalogues
// that the cards name must open and be text the run reads (filesThatMustOpen of input_file_checks.h,
// openReferenceFile of calibration/reference_files.h), and the NOMARE list and "intcor.txt" must
// open when they are there (filesThatMayBeMissing); each only as a regular file, never waited on
// (FileUnits::openToRead: a FIFO, a socket or a device is refused). A refusal ends the run
// (ProgramStop, status 4) with the message of the stage that would have met it.
void startChecks(RunContext& ctx);

}  // namespace quelt
