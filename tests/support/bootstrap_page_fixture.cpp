/*
 * Prepares the state that WRITEGMTOUT works on, runs it and gives tests access to the files it
 * leaves. The constructor creates the folders, fills the run parameters, styles and palettes,
 * opens the batch and summary files on their units, and records those units in plotUnits_ before
 * it fills in the earthquake and its samples. Tests may then change the event, samples or locality
 * and call write(); finish() comes last, as it ends the master batches and closes the units. The
 * name helpers serve both to open the files and to find them again.
 */
#include "support/bootstrap_page_fixture.h"

#include <array>
#include <cmath>

#include "mapexport/setmigmt.h"
#include "plotpages/histendbat.h"
#include "plotpages/writegmtout.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/plot_unit_words.h"

namespace quelt::test {

namespace fs = std::filesystem;

namespace {

// One support point of the colour scale: a position u from -1 to 1 and its red, green and blue
// from 0 to 255.
struct SeisPoint {
  double u, r, g, b;
};
// The positions must ascend without repeats, because the lookup takes neighbouring points as a
// segment and divides by their distance.
constexpr std::array<SeisPoint, 10> kSeis = {{{-1.0, 170, 0, 0},
                                              {-0.777, 255, 0, 0},
                                              {-0.555, 255, 85, 0},
                                              {-0.333, 255, 170, 0},
                                              {-0.111, 255, 255, 0},
                                              {0.111, 255, 255, 0},
                                              {0.333, 90, 255, 30},
                                              {0.555, 0, 240, 110},
                                              {0.777, 0, 80, 255},
                                              {1.0, 0, 0, 205}}};

// Reverses the scale by looking up -u, then interpolates linearly in the segment that holds it. So
// u = -1 gives 0, 0, 205 and u = 1 gives 170, 0, 0; u = 0 falls between two equal points and gives
// 255, 255, 0.
std::array<double, 3> reversedSeis(double u) {
  const double v = -u;
  for (std::size_t i = 0; i + 1 < kSeis.size(); ++i) {
    const SeisPoint& a = kSeis[i];
    const SeisPoint& b = kSeis[i + 1];
    // The small tolerance keeps a position that rounding pushed just past an end of the scale from
    // falling through to black.
    if (v < a.u - 1e-12 || v > b.u + 1e-12) continue;
    const double t = (v - a.u) / (b.u - a.u);
    // Adding 0.5 before floor() rounds the colour to the nearest whole number.
    return {std::floor(a.r + t * (b.r - a.r) + 0.5), std::floor(a.g + t * (b.g - a.g) + 0.5),
            std::floor(a.b + t * (b.b - a.b) + 0.5)};
  }
  return {0, 0, 0};
}

// Builds `rows` bands that start at 1 and are `step` wide, with colours taken at both edges. rows
// * step must equal span for the bands to use the whole scale: 45 * 2 = 90 runs from 1 to 91. The
// upper edge of a band has the value and colour of the next band's lower edge, so the scale has no
// jumps. The arrays of PaletteTable must have room for `rows` entries.
PaletteTable builtIn(int rows, double step, double span) {
  PaletteTable p;
  p.rows = rows;
  for (int k = 0; k < rows; ++k) {
    const double z0 = 1.0 + k * step;
    const double z1 = z0 + step;
    const auto c0 = reversedSeis(-1.0 + 2.0 * (z0 - 1.0) / span);
    const auto c1 = reversedSeis(-1.0 + 2.0 * (z1 - 1.0) / span);
    p.value[k] = {z0, z1};
    p.red[k] = {c0[0], c1[0]};
    p.green[k] = {c0[1], c1[1]};
    p.blue[k] = {c0[2], c1[2]};
  }
  return p;
}

// The order is that of the master batch kinds 0 to 4: the same index chooses the unit in the
// constructor and the name in masterBatch().
const std::array<const char*, 5> kMasterNames = {"Resume_H_epi_m", "Resume_H_azi_m", "Resume_H_mag_m",
                                                 "Resume_H_dep_m", "Cards_Earthquake_m"};

}  // namespace

PaletteTable builtInAnglePalette() { return builtIn(45, 2.0, 90.0); }
PaletteTable builtInPercentPalette() { return builtIn(20, 5.0, 100.0); }

BootstrapPageFixture::BootstrapPageFixture(int method, int samples)
    : area_(std::make_unique<ExportWorkArea>()), method_(method) {
  // These folders must exist before the files below are opened in them.
  for (const char* dir : {"OUT/CARDS", "OUT/HISTOGRAM", "OUT/GMT/INDIVIDUAL/BOOTSTRAP"}) {
    fs::create_directories(root() / dir);
  }

  RunParameters& r = run();
  r.bootstrapEnabled = true;
  r.secondaryBootstrap = true;
  r.postscriptOutput = true;
  r.boxMagnitudeMin = 0.0;
  // Texts and their lengths are set separately and must agree: ".\" has 2 characters and ".\OUT\"
  // has 6. Change both together.
  r.basePath = ".\\";
  r.basePathLength = 2;
  r.outputPath = ".\\OUT\\";
  r.outputPathLength = 6;
  r.ghostscriptCommand = "ghostscript";
  r.gmtEnvBatch = "gmtenv.bat";
  r.gmtEnvBatchLength = 10;
  r.inputFileName = "input.dat";
  r.inputFileNameLength = 9;
  r.methodEnabled[static_cast<std::size_t>(method)] = true;
  r.attenuationDepthCopy = 4.27;

  setFolderText(fixture_.folders().cardsFolder, "CARDS\\");
  setFolderText(fixture_.folders().histogramFolder, "HISTOGRAM\\");
  for (int folder : {kGmtIndividualFolder, kGmtIndividualBootstrapFolder})
    setFolderText(area_->plotFolders.folder[folder], kPlotFolderTexts[folder]);
  // Styles are set for methods 0 to 6, not just for the one enabled above, and the call reads
  // methodEnabled, so the flag has to be set first.
  for (int m = 0; m <= 6; ++m) SETMIGMT(m, 6, r.methodEnabled, 10.0, 4.27, ctx().console, area_->methodStyle);
  area_->palettes.angle = builtInAnglePalette();
  area_->palettes.percent = builtInPercentPalette();
  area_->names.methodTag = "m" + std::to_string(method) + "_";

  FileUnits& u = ctx().units;
  for (int k = 0; k < 5; ++k) {
    // The unit depends on the method and the kind. It is stored in plotUnits_ as well as opened,
    // because the writer and finish() get the units from there.
    const int unit = masterBatchUnitOf(method, static_cast<MasterBatchKind>(k));
    u.open(unit, "OUT/CARDS/" + masterBatch(k), OpenStatus::Replace);
    plotUnits_[static_cast<std::size_t>(kMasterBatchWord + k)] = unit;
  }
  u.open(regionalMapBatchUnitOf(method), "OUT/CARDS/" + regionalBatch(), OpenStatus::Replace);
  u.open(colouredBoxServiceUnitOf(method), "OUT/CARDS/" + colouredBoxBatch(), OpenStatus::Replace);
  u.open(bootstrapBoxServiceUnitOf(method), "OUT/CARDS/" + bootstrapBoxBatch(), OpenStatus::Replace);
  u.open(azimuthSummaryUnitOf(method), "OUT/HISTOGRAM/" + summaryFile(), OpenStatus::Replace);
  // The words the regional set-up leaves.
  plotUnits_[kRegionalMapBatchWord] = regionalMapBatchUnitOf(method);
  plotUnits_[kColouredBoxServiceWord] = colouredBoxServiceUnitOf(method);
  plotUnits_[kBootstrapBoxServiceWord] = bootstrapBoxServiceUnitOf(method);
  plotUnits_[kAzimuthSummaryWord] = azimuthSummaryUnitOf(method);

  ExportEvent& e = area_->event;
  e.eventYear = 1908;
  e.eventMonth = 12;
  e.eventDay = 28;
  e.eventHour = 4;
  e.eventMinute = 20;
  locality_ = "Messina";
  cleaned_ = "Messina";
  e.locality = "B.40_Messina";
  // setLocality() repeats this assignment, so the saved locality follows the fixture's own.
  area_->savedLocality = locality_.view();
  e.usedPointCount = 120;
  e.azimuthPointCount = 80;
  e.latitude = 38.2;
  e.longitude = 15.6;
  e.depth = 10.0;
  e.magnitude = 7.1;
  e.magnitudeErrH = 0.21;
  e.locationTypeCode = "A";
  e.magnitudeTypeCode = "W";
  e.azimuth = 45.3;
  e.azimuthErr = 12.4;
  e.epicentralIntensity = 11.0;
  e.latitudeErrH = 0.051;
  e.longitudeErrH = 0.062;
  e.depthErrH = 3.3;
  e.boxLength = 40.0;
  e.boxWidth = 20.0;
  e.latitudeBst = 0.03;
  e.longitudeBst = 0.04;
  e.depthBst = 2.5;
  e.magnitudeBst = 0.12;
  e.azimuthBst = 5.2;
  e.lengthBst = 4.5;
  e.widthBst = 2.25;
  e.ellipse2DBst = {5.2, 30.0, 2.1, 120.0, 0.9};
  e.ellipsoid.fill(1.5);
  e.ellipsoidBst.fill(2.5);
  e.boxCornerLatitude = {38.0, 38.3, 38.4, 38.1};
  e.boxCornerLongitude = {15.4, 15.7, 15.6, 15.3};
  e.samplesRunning = true;
  // Must come before setSamples(), which updates the box limits by comparing with the values
  // already there.
  presetSampleRanges(e);
  setSamples(samples);
}

// Fills the samples from short repeating sequences with different periods, so the values vary but
// are the same in every run. Sample 3, for example, has latitude 38.15 + 0.03 = 38.18 and azimuth
// 40 + 0.75 * 9 = 46.75. `samples` must fit the event's arrays.
void BootstrapPageFixture::setSamples(int samples) {
  ExportEvent& e = area_->event;
  ctx().params.bootstrapSamples = samples;
  // A smaller count on a later call leaves the old entries beyond it in place; the two counts set
  // here mark how many belong to the current set.
  e.sampleOrdinal = samples;
  for (int i = 0; i < samples; ++i) {
    e.sampleLatitude[i] = 38.15 + 0.01 * (i % 11);
    e.sampleLongitude[i] = 15.55 + 0.013 * ((i * 7) % 13);
    e.sampleDepth[i] = 8.0 + 0.5 * (i % 9);
    e.sampleMagnitude[i] = 6.9 + 0.05 * (i % 7);
    e.sampleAzimuth[i] = 40.0 + 0.75 * ((i * 3) % 17);
    e.sampleLength[i] = 38.0 + (i % 5);
    e.sampleWidth[i] = 19.0 + (i % 3);
    for (int c = 0; c < 4; ++c) {
      // Corners 0 to 3 run south-west, north-west, north-east, south-east around the sample's
      // epicentre. Sample 0, at 38.15 and 15.55, gets latitudes 38.05 and 38.25 and longitudes
      // 15.43 and 15.67.
      e.sampleBoxLatitude[i][c] = e.sampleLatitude[i] + 0.1 * (c == 1 || c == 2 ? 1 : -1);
      e.sampleBoxLongitude[i][c] = e.sampleLongitude[i] + 0.12 * (c >= 2 ? 1 : -1);
      // The limits can only widen here, so a second call keeps extremes reached by the first one.
      e.boxLatitudeMin = std::min(e.boxLatitudeMin, e.sampleBoxLatitude[i][c]);
      e.boxLatitudeMax = std::max(e.boxLatitudeMax, e.sampleBoxLatitude[i][c]);
      e.boxLongitudeMin = std::min(e.boxLongitudeMin, e.sampleBoxLongitude[i][c]);
      e.boxLongitudeMax = std::max(e.boxLongitudeMax, e.sampleBoxLongitude[i][c]);
    }
  }
}

void BootstrapPageFixture::setLocality(const std::string& locality, const std::string& cleaned,
                                       int cleanedLength) {
  // cleanedLength is passed on as given and should be the length of `cleaned`, as 7 is for
  // "Messina". The event's own locality and the result of eventFolder() do not change.
  locality_ = locality;
  cleaned_ = cleaned;
  cleanedLength_ = cleanedLength;
  area_->savedLocality = locality_.view();
}

void BootstrapPageFixture::write() {
  const BootstrapPageRequest request{method_, locality_.view(), cleaned_.view(), cleanedLength_, 2};
  WRITEGMTOUT(ctx(), *area_, *pages_, plotUnits_, request);
}

void BootstrapPageFixture::finish() {
  // Collects the master units from words 0 to 4 of plotUnits_, so the constructor's
  // kMasterBatchWord must be the first word.
  std::array<int, 5> master{};
  for (int k = 0; k < 5; ++k) master[static_cast<std::size_t>(k)] = plotUnits_[static_cast<std::size_t>(k)];
  // HISTENDBAT gets the units while they are still open, so closeAll() has to follow it.
  HISTENDBAT(ctx().units, master);
  ctx().units.closeAll();
}

std::vector<std::string> BootstrapPageFixture::lines(const std::string& relative) const {
  return readLines(root() / "OUT" / relative);
}

bool BootstrapPageFixture::exists(const std::string& relative) const {
  return fs::exists(root() / "OUT" / relative);
}

std::string BootstrapPageFixture::eventFolder(const std::string& top) const {
  // The name is fixed for the constructor's date and locality; a test that changes either must
  // build its own path.
  return top + "/1908_12_28_Messina/";
}

std::string BootstrapPageFixture::masterBatch(int kind) const {
  // Kind 0 with method 0 gives "Resume_H_epi_m0.bat". `kind` must be from 0 to 4, as the index is
  // not checked.
  return kMasterNames[static_cast<std::size_t>(kind)] + std::to_string(method_) + ".bat";
}
std::string BootstrapPageFixture::regionalBatch() const {
  // The "input" in this name and in the two service names below repeats the stem of inputFileName
  // from the constructor; change them together.
  return "Resume_Regional_m" + std::to_string(method_) + "_input.bat";
}
std::string BootstrapPageFixture::colouredBoxBatch() const {
  return "Service_colored_box_m" + std::to_string(method_) + "_input.bat";
}
std::string BootstrapPageFixture::bootstrapBoxBatch() const {
  return "Service_azi_bst_m" + std::to_string(method_) + "_input.bat";
}
std::string BootstrapPageFixture::summaryFile() const {
  return "outsummary_histogram_azimuth_m" + std::to_string(method_) + ".dat";
}

}  // namespace quelt::test
