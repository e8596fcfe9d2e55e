// Density page: the set-up (region, work texts, grid names, head, palettes, grid preparation) and
// the page end.

#include <algorithm>
#include <cmath>
#include <string>

#include "mapexport/export_event.h"
#include "mapexport/export_work_area.h"
#include "methods/distgeo.h"
#include "platform/missing_value.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotpages/histogram.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/dem_palette_lines.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/map_region.h"
#include "plotscripts/setting_bat.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

// A box-corner extent value that holds a position (the preset extremes and missing corners do not).
bool presentCorner(double x) { return isPresent(std::fabs(x)); }

std::string threeDigits(int value) {
  std::string out;
  editInteger(out, value, 3, 3);
  return out;
}

void makeRegion(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  double latMin = st.sampleLatMin, latMax = st.sampleLatMax;
  double lonMin = st.sampleLonMin, lonMax = st.sampleLonMax;
  if (presentCorner(e.boxLatitudeMin)) latMin = std::min(latMin, e.boxLatitudeMin);
  if (presentCorner(e.boxLatitudeMax)) latMax = std::max(latMax, e.boxLatitudeMax);
  // The box corners in the longitudes of the samples (across the 180th meridian where need be).
  const double middle = (st.sampleLonMin + st.sampleLonMax) / 2.0;
  if (presentCorner(e.boxLongitudeMin)) lonMin = std::min(lonMin, unwrapLongitude(e.boxLongitudeMin, middle));
  if (presentCorner(e.boxLongitudeMax)) lonMax = std::max(lonMax, unwrapLongitude(e.boxLongitudeMax, middle));
  // The earthquake's own objects that the event plot block draws over the density map (its box or
  // circle, their error figures, the epicentre and its error ellipses) extend it as the corners do.
  const GeoExtent event = call.area.drawn.event.around(middle);
  if (!event.empty()) {
    latMin = std::min(latMin, event.south);
    latMax = std::max(latMax, event.north);
    lonMin = std::min(lonMin, event.west);
    lonMax = std::max(lonMax, event.east);
  }

  const double latRange = std::fabs(latMax - latMin);
  const double lonRange = std::fabs(lonMax - lonMin);
  evenOutExtent(latRange, lonRange, latMin, latMax, lonMin, lonMax);
  st.latMin = latMin;
  st.latMax = latMax;
  st.lonMin = lonMin;
  st.lonMax = lonMax;
  st.latRange = latRange;
  st.region = mercatorRegion({lonMin - 0.2, lonMax + 0.2, latMin - 0.2, latMax + 0.2}, 0.1);
  st.westText = regionLimitText(st.region.west, 6, 2);
  st.eastText = regionLimitText(st.region.east, 6, 2);
  st.southText = regionLimitText(st.region.south, 6, 2);
  st.northText = regionLimitText(st.region.north, 6, 2);
}

void makeTexts(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  // The rose of the 3-D views and the scale bar of the density map within what the maps reach.
  st.roseLatitudeText =
      regionLimitText(std::clamp(e.latitude + 0.005, -kMercatorLatitudeLimit, kMercatorLatitudeLimit), 6, 2);
  st.roseLongitudeText = regionLimitText(st.sampleLonMax, 6, 2);
  st.scaleLongitudeText = regionLimitText((st.lonMin + st.lonMax) / 2.0, 6, 2);
  const GeoExtent& r = st.region;
  st.scaleLatitudeText = regionLimitText(std::clamp(r.south + st.latRange / 6.0, r.south, r.north), 6, 2);
  if (e.azimuth > kPresentLimit) {
    st.viewAzimuthText = "000";
    st.viewNormalText = "090";
  } else {
    st.viewAzimuthText = threeDigits(truncatedInt(e.azimuth + 0.5));
    st.viewNormalText = threeDigits(truncatedInt(e.azimuth + 0.5 + 90.0));
  }
}

void makeGridNames(PageCall& call) {
  PageState& st = call.state;
  const int listLength = st.densityListFile.length;
  const std::string stem(st.densityListFile.text.head(listLength - 4));
  st.densityGridFile = stem + ".grd";
  st.densityGradientFile = stem + "_gradient.grd";
  st.densityGridLength = NAMENII(st.densityGridFile.view(), 100, ' ');
  st.densityGradientLength = NAMENII(st.densityGradientFile.view(), 100, ' ');
}

}  // namespace

PageBatch writeDensityPageSetUp(PageCall& call) {
  PageState& st = call.state;
  const RunParameters& run = call.run;
  makeRegion(call);
  makeTexts(call);
  makeGridNames(call);

  const PageBatch batch =
      openPageBatch(call, "Cards_", "Earthquake_", kDensityPageUnit, MasterBatchKind::densityPage);
  FileUnits& u = call.units;
  const int unit = batch.unit;
  const FolderText& cards = call.folders.cardsFolder;
  const std::string outputPath(run.outputPath.head(NAMENI(run.outputPath.view(), 200, ' ')));

  u.writeLine(unit, "IF EXIST multiple GOTO yesmultiple");
  u.writeLine(unit, "call " + batchWord(outputPath +
                                        std::string(cards.text.head(NAMENI(cards.text.view(), 200, ' '))) +
                                        "SETTING.BAT"));
  GMTEEBMPLUS(u,
              {run.ghostscriptGiven, run.ghostscriptCommand.view(), run.gmtEnvGiven, run.gmtEnvBatch.view()},
              run.demPath.view(), run.outputPath.view(), cards.text.view(), unit);
  u.writeLine(unit, "REM PALETTE");
  u.writeLine(unit, "del dempalette.cpt");
  u.writeLine(unit, "del palette_epiperc.cpt");
  for (std::string_view line : kDemPaletteLines) u.writeLine(unit, line);
  u.writeLine(unit, makecptLine(run.percentPaletteRange.view(), "0/100/10", "palette_epiperc.cpt"));
  u.writeLine(unit, ruleLine());
  writeMultipleNote(u, unit);
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "del temp.ps");
  u.writeLine(unit, "del " + st.densityGridFile.str());
  u.writeLine(unit, "del " + st.densityGradientFile.str());
  u.writeLine(unit, ruleLine());

  const std::string list =
      batchWord(std::string(call.texts.histogramPath.used()) + std::string(st.densityListFile.used()));
  const std::string grid(st.densityGridFile.head(st.densityGridLength));
  const std::string gradient(st.densityGradientFile.head(st.densityGradientLength));
  const std::string region =
      " -R" + st.westText + "/" + st.eastText + "/" + st.southText + "/" + st.northText;
  u.writeLine(unit, "rem xyz2grd " + list + " -G" + grid + region + " -I0.01");
  u.writeLine(unit, "rem grdgradient " + grid + " -G" + gradient + " -A4 -Nt");
  u.writeLine(unit, "rem surface " + list + " -G" + grid + region + " -I0.01 -C10 -T0.5");
  u.writeLine(unit, "triangulate " + list + " -G" + grid + region + " -JM10 -I0.001 > NUL");
  u.writeLine(unit, ruleLine());
  st.densityPage = true;
  return batch;
}

void writeDensityPageEnd(PageCall& call, const PageBatch& batch) {
  FileUnits& u = call.units;
  const PageState& st = call.state;
  const int unit = batch.unit;
  u.writeLine(unit, "pscoast -R -JM -Dh -Na1 -W1/0/0/0 -O >> temp.ps");
  writePageEnd(call, batch, pageNameOf(call, "Cards_", "Earthquake_", "azimuth_epicenter_density.ps"));
  u.writeLine(unit, "IF EXIST multiple GOTO yesmultiple2");
  u.writeLine(unit, "del dempalette.cpt");
  u.writeLine(unit, "del palette_epiperc.cpt");
  u.writeLine(unit, ":yesmultiple2");
  u.writeLine(unit, "del " + st.densityGridFile.str());
  u.writeLine(unit, "del " + st.densityGradientFile.str());
  closePageBatch(call, batch);
  call.state.densityPage = false;
}

}  // namespace quelt
