#include "control/start_checks.h"

#include <algorithm>
#include <cerrno>

#include "calibration/calibration_store_file.h"
#include "calibration/reference_files.h"
#include "control/input_file_checks.h"
#include "control/output_tree.h"
#include "control/restart_tables.h"
#include "export/outplots.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "processing/process_setup.h"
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

void startChecks(RunContext& ctx) {
  if (!continuesProcessing(ctx.params)) {
    std::vector<std::string> files = workFilesNotFollowed(ctx);
    for (EventTable& table : eventTables(ctx)) files.push_back(std::move(table.path));
    for (const std::string& file : files) {
      if (isSymbolicLink(file, ctx.units.workingFolder())) stopOnFile(ctx, file, ELOOP);
    }
  }
  checkInputFile(ctx);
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

}  // namespace quelt
