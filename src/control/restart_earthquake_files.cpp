#include "control/restart_earthquake_files.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/paths.h"
#include "processing/earthquake_files.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

// Removes the file at `path`: nothing when there is none, or a folder (no file of the earthquake).
void removeEarthquakeFile(RunContext& ctx, const std::string& path) {
  const fs::path host = resolvePath(path, ctx.units.workingFolder());
  std::error_code ec;
  const fs::file_status entry = fs::symlink_status(host, ec);
  if (!fs::exists(entry) || fs::is_directory(entry)) return;
  if (!fs::remove(host, ec) && ec) stopOnFile(ctx, path, ec.value());
}

}  // namespace

void removeRedoneEarthquakeFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!continuesProcessing(run) || processingWasOver(run)) return;
  const std::optional<ProcessingPoint> resumed = resumePoint(ctx.restartState, run.restartCounters);
  if (!resumed) return;
  for (const ProcessingPoint& point : ctx.restartState.points) {
    if (point.kind != ProcessingPoint::Kind::earthquakeStart || point.eventNumber < resumed->eventNumber) {
      continue;
    }
    const EarthquakeFiles files = earthquakeFiles(ctx, point.names);
    for (const std::string& file : files.files) removeEarthquakeFile(ctx, file);
    if (files.listingFolder.empty()) continue;
    const fs::path folder = resolvePath(files.listingFolder, ctx.units.workingFolder());
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(folder, ec)) && fs::is_empty(folder, ec)) fs::remove(folder, ec);
  }
}

}  // namespace quelt
