#include "control/restart_earthquake_files.h"

#include <algorithm>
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

// Whether the entry `path` lies in the folder `folder` or below it, its folders resolved as the file
// system resolves them (".." and the links among them followed; the entry itself is not): an entry
// that a name would reach through a link out of the output tree does not.
bool liesBelow(const fs::path& path, const fs::path& folder) {
  std::error_code ec;
  const fs::path base = fs::canonical(folder, ec);
  if (ec) return false;
  const fs::path parent = fs::canonical(path.parent_path(), ec);
  if (ec || path.filename() == "." || path.filename() == "..") return false;
  return std::mismatch(base.begin(), base.end(), parent.begin(), parent.end()).first == base.end();
}

// Removes the file at `path` when it is a regular file below the output folder `output`: nothing
// when there is none, nor a folder, a link (never removed, nor what it names) or anything else there,
// which no earthquake makes.
void removeEarthquakeFile(RunContext& ctx, const std::string& path, const fs::path& output) {
  const fs::path host = resolvePath(path, ctx.units.workingFolder());
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(host, ec)) || !liesBelow(host, output)) return;
  if (!fs::remove(host, ec) && ec) stopOnFile(ctx, path, ec.value());
}

}  // namespace

void removeRedoneEarthquakeFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!continuesProcessing(run) || processingWasOver(run)) return;
  const std::optional<ProcessingPoint> resumed = resumePoint(ctx.restartState, run.restartCounters);
  if (!resumed) return;
  const fs::path& working = ctx.units.workingFolder();
  const std::string outputPath(run.outputPath.head(std::clamp(run.outputPathLength, 0, 200)));
  const fs::path output = outputPath.empty() ? working : resolvePath(outputPath, working);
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
    if (fs::is_directory(fs::symlink_status(folder, ec)) && liesBelow(folder, output) &&
        fs::is_empty(folder, ec)) {
      fs::remove(folder, ec);
    }
  }
}

}  // namespace quelt
