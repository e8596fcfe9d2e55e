/*
 * Fills a run context and an export work area with fixed values, makes the output folders on disk,
 * and lets tests look at the files written there. The constructor sets parameters and folder texts
 * but no event; presentEvent fills the event of the same work area when a test calls it. File
 * names are taken relative to the fixture's temporary folder.
 */
#include "support/plot_export_fixture.h"

#include <algorithm>

namespace quelt::test {

PlotExportFixture::PlotExportFixture(std::string_view consoleInput)
    : fixture_(consoleInput), work_(std::make_unique<ExportWorkArea>()) {
  RunParameters& r = run();
  r.outputPath = "out\\";
  // The lengths set by hand must match their texts: "out\" has 4 characters, the doubled backslash
  // being one.
  r.outputPathLength = 4;
  r.basePath = ".\\";
  r.basePathLength = 2;
  r.inputFileName = "catalog.dat";
  r.inputFileNameLength = 11;
  r.ghostscriptCommand = "gswin32c";
  r.gmtEnvBatch = "gmtenv.bat";
  r.gmtEnvBatchLength = 10;
  r.attenuationDepthCopy = 4.27;
  r.lengthCoefB = 0.59;
  r.lengthCoefA = -2.44;
  r.widthCoefB = 0.32;
  r.widthCoefA = -1.01;
  r.geoExtent = {6.0, 19.0, 36.0, 47.0};
  r.postscriptOutput = true;
  setPlotFolderTexts(work_->plotFolders);
  setFolderText(fixture_.folders().cardsFolder, "CARDS\\");
  setFolderText(fixture_.folders().histogramFolder, "HISTOGRAM\\");
  for (const char* folder :
       {"out/GMT/SUMMARY/BOOTSTRAP", "out/GMT/INDIVIDUAL/BOOTSTRAP", "out/CARDS", "out/HISTOGRAM"}) {
    // create_directories also makes the parents, so out and out/GMT come with the deeper folders.
    std::filesystem::create_directories(fixture_.folder().path() / folder);
  }
}

std::filesystem::path PlotExportFixture::path(std::string_view relative) const {
  std::string name(relative);
  // A name such as "out\GMT\a.txt" becomes "out/GMT/a.txt", which splits into folders on the host.
  std::replace(name.begin(), name.end(), '\\', '/');
  return fixture_.folder().path() / name;
}

std::vector<std::string> PlotExportFixture::lines(std::string_view relative) const {
  return readLines(path(relative));
}

bool PlotExportFixture::exists(std::string_view relative) const {
  return std::filesystem::exists(path(relative));
}

void PlotExportFixture::presentEvent() {
  ExportEvent& e = event();
  e.eventYear = 1905;
  e.eventMonth = 3;
  e.eventDay = 12;
  e.eventHour = 6;
  e.eventMinute = 52;
  e.locality = "Foo bar";
  e.usedPointCount = 40;
  e.azimuthPointCount = 25;
  e.latitude = 44.0;
  // The two error values of a quantity differ, here 0.05 and 0.07, so output shows which one was
  // written.
  e.latitudeErrH = 0.05;
  e.latitudeBst = 0.07;
  e.longitude = 12.0;
  e.longitudeErrH = 0.06;
  e.longitudeBst = 0.08;
  e.depth = 8.0;
  e.depthErrH = 2.0;
  e.depthBst = 3.0;
  e.magnitude = 5.5;
  e.magnitudeErrH = 0.3;
  e.magnitudeBst = 0.2;
  e.azimuth = 30.0;
  e.azimuthErr = 10.0;
  e.azimuthBst = 12.0;
  e.boxLength = 20.0;
  e.boxWidth = 10.0;
  e.lengthBst = 2.0;
  e.widthBst = 1.0;
  e.boxDip = 999.0;
  e.ellipse2D = {5.0, 40.0, 3.0, 130.0, 0.8};
  e.ellipse2DBst = {6.0, 50.0, 4.0, 140.0, 0.75};
  e.noAzimuth = false;
  e.noEpicentre = false;
}

}  // namespace quelt::test
