#include "control/restart_earthquake_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "control/output_tree.h"
#include "platform/paths.h"
#include "processing/earthquake_files.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

// Removes the file at `path` when it is a regular file below the output folder `output`: nothing
// when there is none, nor a folder, a link (never removed, nor what it names) or anything else there,
// which no earthquake makes.
void removeEarthquakeFile(RunContext& ctx, const std::string& path, const fs::path& output) {
  const fs::path host = resolvePath(path, ctx.units.workingFolder());
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(host, ec)) || !liesBelowFolder(host, output)) return;
  if (!fs::remove(host, ec) && ec) stopOnFile(ctx, path, ec.value());
}

}  // namespace

void removeRedoneEarthquakeFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!continuesProcessing(run) || processingWasOver(run)) return;
  const std::optional<ProcessingPoint> resumed = resumePoint(ctx.restartState, run.restartCounters);
  if (!resumed) return;
  const fs::path& working = ctx.units.workingFolder();
  const fs::path output = outputFolderHost(ctx);
  for (const ProcessingPoint& point : ctx.restartState.points) {
    if (point.kind != ProcessingPoint::Kind::earthquakeStart || point.eventNumber < resumed->eventNumber) {
      continue;
    }
    const EarthquakeFiles files = earthquakeFiles(ctx, point.names);
    for (const std::string& file : files.files) removeEarthquakeFile(ctx, file, output);
    if (files.listingFolder.empty()) continue;
    fs::path folder = resolvePath(files.listingFolder, working);
    if (!folder.has_filename()) folder = folder.parent_path();  // the link itself, were one there
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(folder, ec)) && liesBelowFolder(folder, output) &&
        fs::is_empty(folder, ec)) {
      fs::remove(folder, ec);
    }
  }
}

}  // namespace quelt
