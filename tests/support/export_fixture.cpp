/*
 * Builds the run state that the export tests start from, then lets them fill in an earthquake,
 * place result files and read back what was written. The constructor creates the output folder,
 * under which makePlotFolders adds the plot folder trees. Paths keep their backslashes, and the
 * read-back methods pass them through hostPath before they touch the disk.
 */
#include "support/export_fixture.h"

#include "mapexport/plot_folders.h"
#include "methods/box.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"

namespace quelt::test {

ExportFixture::ExportFixture(std::string consoleInput)
    : fixture_(consoleInput), work_(std::make_unique<ExportWorkArea>()) {
  RunParameters& run = fixture_.run();
  setFolderText(fixture_.folders().outputFolder, "OUT\\");
  fixture_.folders().tempFolder.text = ".\\";
  fixture_.folders().tempFolder.length = 0;
  // The length is kept apart from the text and must match it: four characters with the backslash
  // here, ten for "sample.dat" below.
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
  createFolder("OUT\\", folder());
}

void ExportFixture::makePlotFolders() {
  // The two top folders come before the plot folders that lie under them.
  for (std::string_view top : {"OUT\\MAPINFO\\", "OUT\\GMT\\"}) createFolder(top, folder());
  setPlotFolderTexts(work_->plotFolders);
  for (int i : {0, 1, 4, 5, 2, 3, 6, 7}) createFolder("OUT\\" + std::string(kPlotFolderTexts[i]), folder());
}

void ExportFixture::oldMillEvent() {
  ExportEvent& e = event();
  e.eventYear = 1905;
  e.eventMonth = 3;
  e.eventDay = 12;
  e.eventHour = 6;
  e.eventMinute = 52;
  e.locality = "Old Mill (Upper)";
  e.latitude = 43.5;
  e.longitude = 12.25;
  e.depth = 10.0;
  e.azimuth = 30.0;
  e.boxDip = 45.0;
  e.boxLength = 24.0;
  e.boxWidth = 12.0;
  BoxCorners c;
  // BOX takes the position, azimuth, dip and size from the event, so they must be set before this
  // call.
  BOX(e.latitude, e.longitude, e.azimuth, e.boxDip, e.boxLength, e.boxWidth, c);
  e.boxCornerLatitude = c.latitude;
  e.boxCornerLongitude = c.longitude;
}

void ExportFixture::placeTempFile(int unit, const std::string& name, const std::string& content) {
  // Written before the open, since OpenStatus::Old asks for a file that exists.
  writeFile(folder() / name, content);
  ctx().units.open(unit, name, OpenStatus::Old);
  if (unit == kTempResultUnit) ctx().resultUnits.tempResultUnit = unit;
  if (unit == kTempBootstrapUnit) ctx().resultUnits.tempBootstrapUnit = unit;
}

bool ExportFixture::exists(const std::string& relative) const {
  return std::filesystem::exists(folder() / hostPath(relative));
}

std::string ExportFixture::text(const std::string& relative) const {
  return readFile(folder() / hostPath(relative));
}

std::vector<std::string> ExportFixture::lines(const std::string& relative) const {
  return readLines(folder() / hostPath(relative));
}

std::vector<std::string> mifObjects(const std::vector<std::string>& mif) {
  // A file of 65 lines gives no objects; one of 66 gives a single line, the one at index 65.
  return mif.size() > 65 ? std::vector<std::string>(mif.begin() + 65, mif.end()) : std::vector<std::string>();
}

void setPlotFolderTexts(PlotFolders& folders) {
  for (std::size_t f = 0; f < kPlotFolderTexts.size(); ++f)
    setFolderText(folders.folder[f], kPlotFolderTexts[f]);
}

}  // namespace quelt::test
