#include "control/restart_earthquake_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "control/output_tree.h"
#include "export/earthquake_name_forms.h"
#include "platform/paths.h"
#include "processing/earthquake_files.h"
#include "run/restart_state.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

bool isRegularFile(const fs::path& host) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(host, ec));
}

// Removes the regular file `host` (program path `path`); one that cannot be removed ends the run.
void removeFileOrStop(RunContext& ctx, const std::string& path, const fs::path& host) {
  std::error_code ec;
  if (!fs::remove(host, ec) && ec) stopOnFile(ctx, path, ec.value());
}

// The files of the earthquake of `names` in PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\, by name: nothing
// in a folder that is not there.
void removeIndividualFiles(RunContext& ctx, const EarthquakeNames& names, FolderBelow& output) {
  const fs::path& working = ctx.units.workingFolder();
  std::optional<fs::path> folder;
  bool folderThere = false;
  for (const std::string& file : everyIndividualFile(ctx, names)) {
    const fs::path host = resolvePath(file, working);
    if (folder != host.parent_path()) {
      folder = host.parent_path();
      std::error_code ec;
      folderThere = fs::is_directory(*folder, ec);
    }
    if (folderThere && isRegularFile(host) && output.holds(host)) removeFileOrStop(ctx, file, host);
  }
}

// The files of the name forms in the earthquake's own sub-folders, then each such sub-folder that
// is left empty.
void removeFilesOfForms(RunContext& ctx, const EarthquakeNameForms& forms, const EarthquakeNames& names,
                        FolderBelow& output) {
  const fs::path& working = ctx.units.workingFolder();
  const std::string outputPath(ctx.params.outputPath.head(std::clamp(ctx.params.outputPathLength, 0, 200)));
  const auto folders = EarthquakeNameForms::folders();
  for (std::size_t i = 0; i < folders.size(); ++i) {
    const std::string subFolder = EarthquakeNameForms::subFolder(i, names.folder);
    if (subFolder.empty()) continue;
    const std::string folderPath = outputPath + std::string(folders[i]) + subFolder + "\\";
    fs::path folder = resolvePath(folderPath, working);
    if (!folder.has_filename()) folder = folder.parent_path();
    std::error_code ec;
    // A link in the place of the sub-folder is not followed, nor a folder on its way that leads out
    // of the output folder.
    if (!fs::is_directory(fs::symlink_status(folder, ec)) || !output.holds(folder)) continue;
    std::vector<std::string> own;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (forms.holds(i, name, subFolder) && isRegularFile(it->path())) own.push_back(name);
    }
    for (const std::string& name : own) removeFileOrStop(ctx, folderPath + name, folder / name);
    if (fs::is_empty(folder, ec) && !ec) fs::remove(folder, ec);
  }
}

void removeWithForms(RunContext& ctx, const EarthquakeNameForms& forms, const EarthquakeNames& names) {
  if (names.folder.empty() || names.minute.empty()) return;
  FolderBelow output(outputFolderHost(ctx));
  removeIndividualFiles(ctx, names, output);
  removeFilesOfForms(ctx, forms, names, output);
}

}  // namespace

void watchEarthquakeStarts(RunContext& ctx) {
  auto forms = std::make_shared<const EarthquakeNameForms>();
  ctx.earthquakeStarts = [forms](RunContext& run, const EarthquakeNames& names) {
    removeWithForms(run, *forms, names);
  };
}

void removeRedoneEarthquakeFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!continuesProcessing(run) || processingWasOver(run)) return;
  const std::optional<ProcessingPoint> resumed = resumePoint(ctx.restartState, run.restartCounters);
  if (!resumed) return;
  std::optional<EarthquakeNameForms> forms;
  for (const ProcessingPoint& point : ctx.restartState.points) {
    if (point.kind != ProcessingPoint::Kind::earthquakeStart || point.eventNumber < resumed->eventNumber) {
      continue;
    }
    if (!forms) forms.emplace();
    removeWithForms(ctx, *forms, point.names);
  }
}

}  // namespace quelt
