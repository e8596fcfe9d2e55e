// Density page: the set-up (region, work texts, grid names, head, palettes, grid preparation) and
// the page end.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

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

constexpr double kDensityMargin = 0.2;       // degrees around what the density map draws
constexpr double kGridStep = 0.001;          // degrees: the step of triangulate's grid
constexpr double kCommentedGridStep = 0.01;  // degrees: the step of the commented grid lines

std::string threeDigits(int value) {
  std::string out;
  editInteger(out, value, 3, 3);
  return out;
}

void makeRegion(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  GeoExtent extent = st.samples;
  if (presentCorner(e.boxLatitudeMin)) extent.south = std::min(extent.south, e.boxLatitudeMin);
  if (presentCorner(e.boxLatitudeMax)) extent.north = std::max(extent.north, e.boxLatitudeMax);
  // The box corners in the longitudes of the samples (across the 180th meridian where need be).
  const double middle = st.samples.middleLongitude();
  if (presentCorner(e.boxLongitudeMin))
    extent.west = std::min(extent.west, unwrapLongitude(e.boxLongitudeMin, middle));
  if (presentCorner(e.boxLongitudeMax))
    extent.east = std::max(extent.east, unwrapLongitude(e.boxLongitudeMax, middle));
  // The earthquake's own objects that the event plot block draws over the density map (its box or
  // circle, their error figures, the epicentre and its error ellipses) extend it as the corners do.
  extent.add(call.area.drawn.event);

  st.densityLatitudeSpan = std::fabs(extent.north - extent.south);
  evenOutExtent(extent);
  st.densityExtent = extent;
  st.region = mercatorRegion(extent.widened(kDensityMargin), kLeastSpan);
  // The map and its grids share one region: where the grid takes a step coarser than the hundredths
  // of the region's texts, the region widens to a whole number of the step, as GMT 4 grids it; a
  // whole turn stays one turn in its texts.
  const GridLayout grid = gridLayout(st.region, kGridStep);
  if (grid.widened || grid.turnKept) st.region = grid.region;
}

void makeTexts(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  // The rose of the 3-D views and the scale bar of the density map within what the maps reach.
  st.roseLatitudeText =
      regionLimitText(std::clamp(e.latitude + 0.005, -kMercatorLatitudeLimit, kMercatorLatitudeLimit), 6, 2);
  st.roseLongitudeText = regionLimitText(st.samples.east, 6, 2);
  st.scaleLongitudeText = regionLimitText(st.densityExtent.middleLongitude(), 6, 2);
  const GeoExtent& r = st.region;
  st.scaleLatitudeText =
      regionLimitText(std::clamp(r.south + st.densityLatitudeSpan / 6.0, r.south, r.north), 6, 2);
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

std::string densityRegionText(const PageState& st) { return regionLimitsText(st.region, 6, 2); }

std::vector<std::string> densityGridLines(const PageCall& call, std::string_view projection) {
  const PageState& st = call.state;
  const std::string list =
      batchWord(std::string(call.texts.histogramPath.used()) + std::string(st.densityListFile.used()));
  const std::string grid(st.densityGridFile.head(st.densityGridLength));
  const std::string gradient(st.densityGradientFile.head(st.densityGradientLength));
  const std::string region = " -R" + densityRegionText(st);
  // The region is a whole number of either step (the set-up widened it to the coarser one).
  const auto step = [&st](double finest) { return " -I" + gridLayout(st.region, finest).step; };
  return {"rem xyz2grd " + list + " -G" + grid + region + step(kCommentedGridStep),
          "rem grdgradient " + grid + " -G" + gradient + " -A4 -Nt",
          "rem surface " + list + " -G" + grid + region + step(kCommentedGridStep) + " -C10 -T0.5",
          "triangulate " + list + " -G" + grid + region + " " + std::string(projection) + step(kGridStep) +
              " > NUL"};
}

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

  for (const std::string& line : densityGridLines(call, "-JM10")) u.writeLine(unit, line);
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
