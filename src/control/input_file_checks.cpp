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

// The files read whole before the first earthquake, in the order the run reads them; the NOMARE
// list and "intcor.txt" only when `optional` too (a run without them goes on).
std::vector<std::string> pathsReadWhole(const RunContext& ctx, bool optional) {
  const RunParameters& run = ctx.params;
  std::vector<std::string> paths;
  if (optional && ctx.folders.nomareOption)
    paths.push_back(FileUnits::defaultName(kExcludedListOrStatisticsUnit));
  if (optional && run.tempRead && intensityCodesFromFile(run)) paths.push_back(intensityCodeFilePath(ctx));
  if (ctx.folders.polyOption) paths.emplace_back(ctx.zones.zoneFileName.head(ctx.zones.zoneFileNameLength));
  if (run.resumeSwitches[kResumeM]) {
    const std::string folder = inputFolderPath(ctx);
    if (run.catalogueOptions[kCatalogueHypo]) paths.push_back(folder + std::string(kHypocentreListName));
    if (run.catalogueOptions[kCatalogueCpti]) paths.push_back(folder + std::string(kMergedCatalogueName));
  }
  return paths;
}

}  // namespace

std::vector<std::string> filesThatMustOpen(const RunContext& ctx) { return pathsReadWhole(ctx, false); }

std::vector<FileCheck> filesReadWhole(const RunContext& ctx) {
  std::vector<std::string> paths = pathsReadWhole(ctx, true);
  std::vector<FileCheck> files;
  for (std::string& path : paths) {
    const std::optional<std::string> value = fileCheckValue(resolvePath(path, ctx.units.workingFolder()));
    files.push_back({std::move(path), value.value_or(std::string())});
  }
  return files;
}

std::unique_ptr<LeadingLinesCheck> inputFileLines(const RunContext& ctx) {
  return std::make_unique<LeadingLinesCheck>(resolvePath(inputPath(ctx.params), ctx.units.workingFolder()));
}

}  // namespace quelt
