#include "control/start_checks.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <set>

#include "calibration/calibration_store_file.h"
#include "calibration/reference_data_loading.h"
#include "calibration/reference_files.h"
#include "control/cumulative_files.h"
#include "control/input_file_checks.h"
#include "control/inputs.h"
#include "control/output_tree.h"
#include "control/restart_tables.h"
#include "control/run_end.h"
#include "export/outplots.h"
#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_numbers.h"
#include "platform/write_obstacles.h"
#include "processing/end_of_processing.h"
#include "processing/input_record_notes.h"
#include "processing/input_records_check.h"
#include "processing/intensity_statistics.h"
#include "processing/process_setup.h"
#include "processing/selection_date_notes.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

std::vector<std::string> workFilesNotFollowed(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const FolderText& tempFolder = ctx.folders.tempFolder;
  const std::string temp =
      std::string(run.outputPath.head(run.outputPathLength)) +
      std::string(tempFolder.text.head(std::clamp(tempFolder.length, 0, kFolderTextLength)));
  std::vector<std::string> files = {temp + "OUT_TEMP.DAT", outputFolderPath(ctx, "outfull_bootstrap.dat")};
  if (run.secondaryBootstrap) files.push_back(temp + "OUT_TEMP_BOOTSTRAP.DAT");
  if (run.computeMagCoefficients || run.computeAttCoefficients) files.push_back(calibrationStorePath(ctx));
  if (std::string scratch = exportScratchPath(ctx); !scratch.empty()) files.push_back(std::move(scratch));
  return files;
}

std::vector<std::string> filesTheRunWrites(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  std::vector<std::string> files = workFilesNotFollowed(ctx);
  for (std::string& table : restartCutFiles(ctx)) files.push_back(std::move(table));
  for (EventTable& table : eventTables(ctx)) files.push_back(std::move(table.path));
  if (run.computeMagCoefficients || run.computeAttCoefficients)
    files.push_back(outputFolderPath(ctx, kCardCopyName));
  if (run.computeAttCoefficients) files.push_back(ieValuesPath(ctx));
  if (run.statRead) files.push_back(intensityStatisticsPath(ctx));
  for (std::string& file : exportFiles(ctx)) files.push_back(std::move(file));
  return files;
}

std::vector<std::string> filesTheRunPassesOver(const RunContext& ctx) { return catalogueCopyFiles(ctx); }

namespace {

// What the run could not write: the folders it makes, parents first, then the files.
void refuseObstacles(RunContext& ctx) {
  const std::filesystem::path& working = ctx.units.workingFolder();
  std::vector<std::string> folders = outputTreeFolders(ctx);
  for (std::string& folder : exportFolders(ctx)) folders.push_back(std::move(folder));
  for (const std::string& folder : folders) {
    if (const std::string obstacle = folderWriteObstacle(folder, working); !obstacle.empty())
      stopOnFileMessage(ctx, obstacle);
  }
  // A run that starts its tables afresh removes an earlier one at the name of a comparison table or
  // grid-search listing before it makes its own.
  std::set<std::string> madeAfresh;
  if (!continuesProcessing(ctx.params)) {
    for (EventTable& table : eventTables(ctx)) madeAfresh.insert(std::move(table.path));
  }
  for (const std::string& file : filesTheRunWrites(ctx)) {
    const bool inPlace = !madeAfresh.contains(file);
    if (const std::string obstacle = fileWriteObstacle(file, working, inPlace); !obstacle.empty())
      stopOnFileMessage(ctx, obstacle);
  }
}

void checkTheStart(RunContext& ctx) {
  if (!continuesProcessing(ctx.params)) {
    std::vector<std::string> files = workFilesNotFollowed(ctx);
    for (EventTable& table : eventTables(ctx)) files.push_back(std::move(table.path));
    for (const std::string& file : files) {
      if (isSymbolicLink(file, ctx.units.workingFolder())) stopOnFile(ctx, file, ELOOP);
    }
  }
  refuseObstacles(ctx);
  // A run that starts its restart state afresh replaces "RESTART_STATE.DAT" and
  // "RESTART_LISTINGS.DAT" before its first earthquake (startRestartState).
  if (!continuesProcessing(ctx.params)) {
    for (const std::string_view name : {kRestartStateName, kSampleListingsName}) {
      if (const std::string obstacle = ctx.units.replaceFileObstacle(name); !obstacle.empty())
        stopOnFileMessage(ctx, obstacle);
    }
  }

  checkInputFile(ctx);
  // The copy of each earthquake goes to a private scratch file (FileUnits::openScratch), and so
  // does the card copy of a calibration run, whose scratch file was made as the cards were read.
  const int scratchError =
      ctx.cardCopyScratchError != 0 ? ctx.cardCopyScratchError : ctx.units.scratchFolderError();
  if (scratchError != 0) stopOnFileMessage(ctx, ctx.units.scratchFailure(scratchError));
  for (const std::string& file : filesThatMustOpen(ctx)) {
    ReferenceFileRead read;
    read.path = file;
    if (openReferenceFile(ctx.units, kReferenceInputUnit, read)) ctx.units.close(kReferenceInputUnit);
    if (read.openError != 0) stopOnFile(ctx, file, read.openError);
    if (!read.fault.empty()) stopOnUnreadableFile(ctx, file, read.fault);
  }
  for (const std::string& file : filesThatMayBeMissing(ctx)) {
    const int error = ctx.units.openToRead(kReferenceInputUnit, file);
    ctx.units.close(kReferenceInputUnit);
    if (error != 0 && error != ENOENT) stopOnFile(ctx, file, error);
  }
}

// A record of the input file that the run would refuse ends it here, in the words of that end
// (the run's end after its processing, inputRecordErrorEnd, and the empty line after it).
// A file whose records are read with TABs that an editor shows wider than one column is named on
// the console once; its headers whose hour or minute is left blank, and its localities cut where
// their field ends, on the console and in the narrative (writeInputRecordNotes); so are the dates of
// the selection cards that match no earthquake of it (writeSelectionDateNotes).
void refuseInputRecord(RunContext& ctx) {
  RecordsWithTabs tabs;
  InputRecordNotes notes;
  SelectionDateMatch dates(ctx);
  const std::optional<RefusedRecord> refused = refusedInputRecord(ctx, &tabs, &notes, &dates);
  if (!refused) {
    if (tabs.count > 0) ctx.console.list(recordsWithTabsNote(ctx, tabs));
    writeInputRecordNotes(ctx, notes);
    writeSelectionDateNotes(ctx, dates);
    return;
  }
  reportInputRecordError(ctx, refused->record, refused->line, refused->fault);
  const int status = inputRecordErrorEnd(ctx);
  ctx.console.list();
  throw ProgramStop(status, "input record error");
}

}  // namespace

void startChecks(RunContext& ctx) {
  try {
    checkTheStart(ctx);
    refuseInputRecord(ctx);
    makeOutputTree(ctx);
  } catch (const ProgramStop&) {
    // The run never began: it leaves no restart question behind.
    if (ctx.restartFileMade) deleteRestartFile(ctx);
    throw;
  }
}

}  // namespace quelt
