#include "support/export_fixture.h"

#include "mapexport/plot_folders.h"
#include "platform/paths.h"

namespace quelt::test {

ExportFixture::ExportFixture(std::string consoleInput)
    : in_(std::move(consoleInput)), consoleObject_(in_, out_) {
  ctx_ = std::make_unique<RunContext>(consoleObject_, folder_.path());
  work_ = std::make_unique<ExportWorkArea>();
  RunParameters& run = ctx_->params;
  ctx_->folders.outputFolder.text = "OUT\\";
  ctx_->folders.outputFolder.length = 4;
  ctx_->folders.tempFolder.text = ".\\";
  ctx_->folders.tempFolder.length = 0;
  run.outputPath = "OUT\\";
  run.outputPathLength = 4;
  run.postscriptOutput = true;
  run.attenuationDepthCopy = 4.27;
  run.methodEnabled[0] = true;
  run.lastMethod = 0;
  run.inputFileName = "sample.dat";
  run.inputFileNameLength = 10;
  run.ghostscriptCommand = "ghostscript";
  run.gmtEnvBatch = "gmtenv.bat";
  run.lengthCoefA = -2.44;
  run.lengthCoefB = 0.59;
  run.widthCoefA = -1.01;
  run.widthCoefB = 0.32;
  createFolder("OUT\\", folder_.path());
}

void ExportFixture::makePlotFolders() {
  for (std::string_view top : {"OUT\\MAPINFO\\", "OUT\\GMT\\"}) createFolder(top, folder_.path());
  for (int i = 0; i < 8; ++i) {
    FolderText& f = work_->plotFolders.folder[i];
    f.text = kPlotFolderTexts[i];
    f.length = static_cast<int>(kPlotFolderTexts[i].size());
  }
  for (int i : {0, 1, 4, 5, 2, 3, 6, 7})
    createFolder("OUT\\" + std::string(kPlotFolderTexts[i]), folder_.path());
}

void ExportFixture::placeTempFile(int unit, const std::string& name, const std::string& content) {
  writeFile(folder_.path() / name, content);
  ctx_->units.open(unit, name, OpenStatus::Old);
  if (unit == 120) ctx_->resultUnits.tempResultUnit = unit;
  if (unit == 130) ctx_->resultUnits.tempBootstrapUnit = unit;
}

bool ExportFixture::exists(const std::string& relative) const {
  return std::filesystem::exists(folder_.path() / hostPath(relative));
}

std::string ExportFixture::text(const std::string& relative) const {
  return readFile(folder_.path() / hostPath(relative));
}

std::vector<std::string> ExportFixture::lines(const std::string& relative) const {
  return readLines(folder_.path() / hostPath(relative));
}

}  // namespace quelt::test
