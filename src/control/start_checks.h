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

// Every file of a fixed name that the run writes under its cards (program paths): its work files
// (workFilesNotFollowed), the tables it opens before its processing (restartCutFiles of
// cumulative_files.h), the comparison tables and grid-search listings that it claims by their
// names (eventTables of restart_tables.h), the card copy "outparm.dat" of a calibration run, the
// table of the attenuation calibration and that of STATREAD, and the files of the export
// (exportFiles of export/outplots.h: the summary MapInfo and GMT files, the batches and palettes of
// CARDS\, the azimuth summaries of the histogram folder). Each comes from the function that its
// writer takes its name from. The files named after an earthquake are looked at where they are
// opened, and so is the narrative "outfull.dat", which the run opens before these checks.
std::vector<std::string> filesTheRunWrites(const RunContext& ctx);

// The files of a fixed name that the run writes when it can and passes over with a remark when it
// cannot: the copies of the reference catalogues (catalogueCopyFiles of
// calibration/reference_data_loading.h). They end no run, and the checks at the start leave them.
std::vector<std::string> filesTheRunPassesOver(const RunContext& ctx);

// For a run without card errors, before its tables are opened and its output tree is made
// (makeOutputTree of output_tree.h). A run that starts its tables afresh (a new run, or a restart
// before the first earthquake) refuses a symbolic link at the name of a work file
// (workFilesNotFollowed) or of a table without a line counter of its own (eventTables of
// restart_tables.h), whether or not the cards write that table (a restart that continues the
// processing refused them in its checks). Every run then refuses what it could not write: anything
// but a folder at a folder of its output tree or of the export (outputTreeFolders, exportFolders
// of export/outplots.h) or on their way, and a folder, a FIFO, a socket or a device at the name of a
// file it writes (filesTheRunWrites) or a file where a folder of its path is needed
// (folderWriteObstacle and fileWriteObstacle of platform/write_obstacles.h), and a run that starts
// its restart state afresh anything but a regular file at the temporary names of
// "RESTART_STATE.DAT" and "RESTART_LISTINGS.DAT", or a folder at theirs
// (FileUnits::replaceFileObstacle). Then the input file
// must be a regular file that opens (checkInputFile of processing/process_setup.h), a scratch file
// must be made in the scratch folder (FileUnits::scratchFolderError: TMPDIR's), as that of the card
// copy of a calibration run must have been (RunContext::cardCopyScratchError), the zone file
// and the reference catalogues that the cards name must open and be text the run reads
// (filesThatMustOpen of input_file_checks.h, openReferenceFile of calibration/reference_files.h),
// and the NOMARE list and "intcor.txt" must open when they are there (filesThatMayBeMissing); each
// only as a regular file, never waited on (FileUnits::openToRead: a FIFO, a socket or a device is
// refused). Then every record of the input file that the run will read is read as it will be read
// (refusedInputRecord of processing/input_records_check.h: at a restart from the earthquake it
// resumes at): a record that it would refuse ends the run there in the words of its input record
// error (reportInputRecordError of processing/end_of_processing.h and inputRecordErrorEnd of
// run_end.h; ProgramStop, status 2), its line, field, columns and why as the processing would give
// them, before any table is cut or rewritten. Last, the folders of the output tree are made
// (makeOutputTree of output_tree.h). A refusal, or a folder that cannot be made after all (a full
// disk), ends the run (ProgramStop, status 4 but for a record) with the message of the stage that
// would have met it, and removes the "RESTART.DAT" that the run made at its start where none stood
// (RunContext::restartFileMade), so that the next start asks no question about a run that never
// began; a refusal comes before any folder of the output tree below the output folder is made. A
// restart leaves its "RESTART.DAT", that of the run it resumes, and the files of that run as they
// were, so that it can be resumed again.
void startChecks(RunContext& ctx);

}  // namespace quelt
