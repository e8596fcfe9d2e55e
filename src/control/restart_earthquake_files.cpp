#include "control/restart_earthquake_files.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_set>
#include <utility>
#include <vector>

#include "control/output_tree.h"
#include "export/earthquake_name_forms.h"
#include "platform/paths.h"
#include "processing/earthquake_files.h"
#include "run/earthquake_files_watch.h"
#include "run/earthquake_selection.h"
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
  if (const int error = ctx.units.removeLeftFile(path, host); error != 0) stopOnFile(ctx, path, error);
}

// The files of the earthquake of `names` in PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\ that the cards
// write, by name: nothing in a folder that is not there.
void lookAtIndividualFiles(RunContext& ctx, const EarthquakeNames& names, FolderBelow& output) {
  const fs::path& working = ctx.units.workingFolder();
  std::optional<fs::path> folder;
  bool folderThere = false;
  for (std::string& file : individualFiles(ctx, names)) {
    const fs::path host = resolvePath(file, working);
    if (folder != host.parent_path()) {
      folder = host.parent_path();
      std::error_code ec;
      folderThere = fs::is_directory(*folder, ec);
    }
    if (folderThere && isRegularFile(host) && output.holds(host)) ctx.leftFiles.add(host, std::move(file));
  }
}

// The files of the name forms that `stage` writes in the sub-folders of the earthquake of folder
// name `earthquake` and of `selection`, and each such sub-folder, to go if it is left empty.
void lookAtFilesOfForms(RunContext& ctx, const EarthquakeNameForms& forms, const std::string& earthquake,
                        WritingStage stage, EarthquakeSelection selection, std::vector<FolderBelow>& output) {
  const fs::path& working = ctx.units.workingFolder();
  const std::string outputPath(ctx.params.outputPath.head(std::clamp(ctx.params.outputPathLength, 0, 200)));
  const auto folders = EarthquakeNameForms::folders();
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (!forms.writes(i, stage, selection)) continue;
    const std::string subFolder = EarthquakeNameForms::subFolder(i, earthquake);
    if (subFolder.empty()) continue;
    const std::string folderPath = outputPath + std::string(folders[i]) + subFolder + "\\";
    fs::path folder = resolvePath(folderPath, working);
    if (!folder.has_filename()) folder = folder.parent_path();
    // A link in the place of the sub-folder is not followed (addFolder), nor a folder on its way
    // that leads out of the output folder.
    if (!output[i].holds(folder)) continue;
    ctx.leftFiles.addFolder(folder, folderPath, [&](std::string_view name) {
      return forms.holds(i, name, subFolder, stage, selection);
    });
  }
}

// The name forms, as the cards give them, and the checks that a folder lies below the output
// folder: one for the individual files and one for each folder of the forms, each of which
// resolves the folder above the earthquake's once (FolderBelow keeps the last one it resolved).
struct Lookout {
  explicit Lookout(const RunContext& ctx) : Lookout(ctx, outputFolderHost(ctx)) {}
  Lookout(const RunContext& ctx, const fs::path& outputFolder)
      : names(ctx),
        individual(outputFolder),
        forms(EarthquakeNameForms::folders().size(), FolderBelow(outputFolder)) {}
  EarthquakeNameForms names;
  FolderBelow individual;
  std::vector<FolderBelow> forms;
};

// The files that event processing writes of the earthquake of `names`, as the selection cards give
// them for the date and minute of its names.
void lookAtProcessedEarthquake(RunContext& ctx, Lookout& lookout, const EarthquakeNames& names) {
  if (names.folder.empty() || names.minute.empty()) return;
  lookAtIndividualFiles(ctx, names, lookout.individual);
  lookAtFilesOfForms(ctx, lookout.names, names.folder, WritingStage::processing,
                     earthquakeSelection(ctx.params, names), lookout.forms);
}

// The watch of the processing, then of the export, with the name forms of the cards as they were
// read (processing turns the per-earthquake switches of the run's records on and off as it goes,
// and the export sets them from each block it reads).
// - In the processing: as each earthquake begins, what the one before did not write goes, and what
//   an earlier run left under the names of this one is looked at.
// - In the export: what an earlier run left under the names that the export gives the files of an
//   earthquake is looked at once, as the export first reaches it, with the selection of the
//   earthquake's date.
class EarthquakeFilesLook final : public EarthquakeFilesWatch {
 public:
  explicit EarthquakeFilesLook(const RunContext& ctx) : lookout_(ctx) {}
  void processingBegins(RunContext& ctx, const EarthquakeNames& names) override {
    if (exporting_) return;
    removeLeftFiles(ctx);  // the processing of the earthquake before is over
    lookAtProcessedEarthquake(ctx, lookout_, names);
  }
  void exportReaches(RunContext& ctx, int event, const EventDate& date) override {
    if (!exporting_ || event == last_) return;
    last_ = event;
    if (!seen_.insert(event).second) return;
    const auto& claimed = ctx.eventNames.claimedFolders();
    const auto found = claimed.find(event);
    if (found == claimed.end()) return;
    lookAtFilesOfForms(ctx, lookout_.names, found->second, WritingStage::exporting,
                       earthquakeSelection(ctx.params, date), lookout_.forms);
  }
  void exportBegins() { exporting_ = true; }

 private:
  Lookout lookout_;
  bool exporting_ = false;
  int last_ = 0;
  std::unordered_set<int> seen_;
};

}  // namespace

void removeLeftFiles(RunContext& ctx) {
  for (const LeftFiles::File& file : ctx.leftFiles.takeFiles()) removeFileOrStop(ctx, file.path, file.host);
  for (const LeftFiles::File& folder : ctx.leftFiles.takeFolders()) {
    std::error_code ec;
    if (fs::is_empty(folder.host, ec) && !ec) fs::remove(folder.host, ec);
  }
}

void watchEarthquakeStarts(RunContext& ctx) {
  ctx.units.watchOpens(&ctx.leftFiles);
  ctx.earthquakeFilesWatch = std::make_unique<EarthquakeFilesLook>(ctx);
}

void watchExportedEarthquakes(RunContext& ctx) {
  removeLeftFiles(ctx);
  // Two earthquakes whose names differ only past what a folder name of the bootstrap results keeps
  // share that folder: what the export has written there for the one is not left by the other.
  ctx.leftFiles.keepOpened();
  auto* look = dynamic_cast<EarthquakeFilesLook*>(ctx.earthquakeFilesWatch.get());
  if (look == nullptr) {
    // No processing watched before (the forms are those of the cards as the run's records hold them).
    auto made = std::make_unique<EarthquakeFilesLook>(ctx);
    look = made.get();
    ctx.earthquakeFilesWatch = std::move(made);
  }
  look->exportBegins();
}

void removeRedoneEarthquakeFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  if (!continuesProcessing(run) || processingWasOver(run)) return;
  const std::optional<ProcessingPoint> resumed = resumePoint(ctx.restartState, run.restartCounters);
  if (!resumed) return;
  std::optional<Lookout> lookout;
  for (const ProcessingPoint& point : ctx.restartState.points) {
    if (point.kind != ProcessingPoint::Kind::earthquakeStart || point.eventNumber < resumed->eventNumber) {
      continue;
    }
    if (!lookout) lookout.emplace(ctx);
    lookAtProcessedEarthquake(ctx, *lookout, point.names);
  }
  removeLeftFiles(ctx);
}

}  // namespace quelt
