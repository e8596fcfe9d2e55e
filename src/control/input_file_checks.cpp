/*
 * Turns the options set by the cards into the list of files a run loads whole, and serves it in
 * three forms: those that must open, those that may be missing, and all of them with check values.
 * pathsReadWhole alone decides what is listed, so a file added there reaches each form. The list
 * is rebuilt from the context at each call, so the cards must have been read before.
 */
#include "control/input_file_checks.h"

#include <string>

#include "calibration/reference_files.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "processing/process_setup.h"
#include "processing/tempread.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// A file read whole before the first earthquake, and whether the run goes on without it when it is
// not there (the NOMARE list and "intcor.txt").
struct FileReadWhole {
  std::string path;
  bool mayBeMissing = false;
};

// The files read whole before the first earthquake, in the order the run reads them.
std::vector<FileReadWhole> pathsReadWhole(const RunContext& ctx) {
  const RunParameters& run = ctx.params;
  std::vector<FileReadWhole> paths;
  if (ctx.folders.nomareOption)
    paths.push_back({FileUnits::defaultName(kExcludedListOrStatisticsUnit), true});
  // TEMPREAD alone is not enough: the option must also take its codes from the file.
  if (run.tempRead && intensityCodesFromFile(run)) paths.push_back({intensityCodeFilePath(ctx), true});
  if (ctx.folders.polyOption)
    paths.push_back({std::string(ctx.zones.zoneFileName.head(ctx.zones.zoneFileNameLength)), false});
  // Both catalogues can be listed, but neither without RESUMEM.
  if (run.resumeSwitches[kResumeM]) {
    const std::string folder = inputFolderPath(ctx);
    if (run.catalogueOptions[kCatalogueHypo])
      paths.push_back({folder + std::string(kHypocentreListName), false});
    if (run.catalogueOptions[kCatalogueCpti])
      paths.push_back({folder + std::string(kMergedCatalogueName), false});
  }
  return paths;
}

// Splits the list by its flag and keeps its order. With TEMPREAD t and POLY set, true gives
// "intcor.txt" and false gives the zone file.
std::vector<std::string> pathsWhere(const RunContext& ctx, bool mayBeMissing) {
  std::vector<std::string> paths;
  for (FileReadWhole& file : pathsReadWhole(ctx)) {
    if (file.mayBeMissing == mayBeMissing) paths.push_back(std::move(file.path));
  }
  return paths;
}

}  // namespace

std::vector<std::string> filesThatMustOpen(const RunContext& ctx) { return pathsWhere(ctx, false); }

std::vector<std::string> filesThatMayBeMissing(const RunContext& ctx) { return pathsWhere(ctx, true); }

std::vector<FileCheck> filesReadWhole(const RunContext& ctx) {
  std::vector<FileCheck> files;
  for (FileReadWhole& file : pathsReadWhole(ctx)) {
    const std::optional<std::string> value =
        fileCheckValue(resolvePath(file.path, ctx.units.workingFolder()));
    // The path is moved only after it was resolved above, and is stored unresolved. A file without
    // a value keeps its entry, with an empty string.
    files.push_back({std::move(file.path), value.value_or(std::string())});
  }
  return files;
}

std::unique_ptr<LeadingLinesCheck> inputFileLines(const RunContext& ctx) {
  return std::make_unique<LeadingLinesCheck>(resolvePath(inputPath(ctx.params), ctx.units.workingFolder()));
}

}  // namespace quelt
