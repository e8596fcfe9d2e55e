// Density page: the low frame (regional inset with the epicentre, the azimuth rose and histogram)
// and the maps (two 3-D views of the density grid and the density map).

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "mapexport/export_event.h"
#include "mapexport/setmigmt.h"
#include "platform/missing_value.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histogram_panels.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/map_region.h"
#include "plotscripts/setting_bat.h"
#include "run/run_parameters.h"

namespace quelt {

// Writes the low frame in the order inset, rose, histogram. Each CARDPOSITION moves the origin on
// from the last one, so a call dropped or changed here also displaces the maps that
// writeDensityPageMaps places later.
void writeDensityPagePanels(PageCall& call, const PageBatch& batch) {
  FileUnits& u = call.units;
  const int unit = batch.unit;
  const PageState& st = call.state;
  const ExportEvent& e = call.event;
  const int m = call.method;

  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM END LEGEND");
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM Earthquake box and location");
  u.writeLine(unit, ruleLine());

  CARDPOSITION(u, unit, 2.0, 1.5);
  const MapFrame inset = insetFrame(e.longitude, e.latitude);
  // Gives region and projection in full. The two psxy lines below have a bare -R and -J, which GMT
  // fills from the previous command, so no other map may come between.
  u.writeLine(unit, "pscoast -R" + inset.region + " -B%framer% -J" + inset.projection +
                        " -Di -W1/0/0/0 -Na1 -S0/100/220 -G220/220/220 -O -K >> temp.ps");
  u.writeLine(unit, "rem Symbol (on Italy map)");
  const std::string gmtPath(call.texts.gmtPath.used());
  const PathText epicentreFile = perEventFileName(call, "F_", "ep_", "---", "gmt");
  const std::string symbolOption = " -S" + call.style.gmtSymbolLetters[m].str() + "0.8";
  const std::string colour = call.style.methodColours[m].str();
  const std::string epicentres = batchWord(gmtPath + std::string(epicentreFile.used()));
  u.writeLine(unit, "psxy " + epicentres + " -R -J " + symbolOption + " -W3/" + colour + " -O -K >> temp.ps");
  u.writeLine(unit, "psxy " + epicentres + " -R -J -Sc1.2 -W9/255/0/0 -O -K >> temp.ps");

  u.writeLine(unit, "REM");
  u.writeLine(unit, "REM low frame: rose and histogram plot");
  u.writeLine(unit, "REM");

  // The rose file and the azimuth listing are named by the azimuth page of this earthquake; without
  // that page the two panels are left out.
  const bool panels = isPresent(e.azimuth) && st.azimuthPage;
  const std::string zeroText = blankFreeNumber(0.0, 9, 5);
  const std::string halfText = blankFreeNumber(180.0, 9, 5);
  const std::string fullText = blankFreeNumber(360.0, 9, 5);
  const std::string binText = blankFreeNumber(1.0, 9, 5);
  // Without the panels the list stays empty, and the histogram's count axis below is still worked
  // out from it, though nothing is drawn with it.
  const std::vector<double> azimuths = panels
                                           ? panelValues(call, st.azimuthListFile.used(), kAzimuthListingUnit,
                                                         std::span<const double>(e.sampleAzimuth))
                                           : std::vector<double>{};
  // The limits and the bin width are read back from the option texts, so the peak is counted with
  // the same numbers that GMT is given.
  const CountAxis axis =
      BIN(drawnPeakCount(azimuths, optionValue(zeroText), optionValue(halfText), optionValue(binText)), 1.0,
          call.console);
  const CountAxis roseAxis = BIN(drawnRoseSector(st.roseRows, 1.0), 1.0, call.console);
  const std::string histogramPath(call.texts.histogramPath.used());

  // Stands outside the test, like the shift before the histogram: the origin must move even when
  // the panels are left out, or the maps would land elsewhere.
  CARDPOSITION(u, unit, 6.3, 0.7);
  if (panels) {
    RosePanel rose;
    rose.histogramPath = histogramPath;
    rose.roseFile = st.roseFile.used();
    rose.binWidth = 1.0;
    rose.countAxisTop = roseAxis.topInt;
    rose.zeroText = zeroText;
    rose.fullText = fullText;
    rose.ending = "r -S2.2  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps";
    writeRosePanel(u, unit, rose);
  }
  CARDPOSITION(u, unit, 5.7, -0.2);
  if (panels) {
    HistogramPanel histogram;
    histogram.histogramPath = histogramPath;
    histogram.sampleFile = st.azimuthListFile.used();
    histogram.xAxisOption = " -Ba20f5:\"Azimuth (degrees) bin ";
    histogram.binWidth = 1.0;
    histogram.countAxisTop = axis.top;
    // The histogram covers 0 to 180 degrees, whereas the rose gets 0 to 360.
    histogram.axisFrame = std::string(kFrameSouthEast) + zeroText + "/" + halfText + "/";
    histogram.countRangeTop = axis.topInt;
    histogram.frameAndEnding = " -JX5/5 -G255/0/0 -L0.5p -Z0 -W" + binText + " -O -K >> temp.ps";
    writeHistogramPanel(u, unit, histogram);
  }
  u.writeLine(unit, ruleLine());
}

namespace {

// Where the maps of the high frames stand (cm on the sheet, from the panel shifts of the page) and
// how far they may reach: the two 3-D views on the sheet (29.7) even seen from above (the view from
// 15 degrees shows less of their height), the density map below the top of its frame at 19.0 and
// within its right edge at 20.5.
constexpr double kViewWidth = 4.3;
// The origin of the views is the sum of the y shifts up to there, 1.5 + 0.7 - 0.2 + 18.5 = 20.5,
// which leaves 9.2 of the sheet. It has to follow any change of those shifts.
constexpr double kViewHeight = kSheetLongSide - 20.5;
// The density map's origin lies 12.1 below that of the views, at 8.4, so 10.6 remain.
constexpr double kDensityMapHeight = 19.0 - 8.4;
constexpr double kDensityMapRight = 20.5;
// The x shifts of both functions added up: 2.0 + 6.3 + 5.7 - 11.2 + 10.0 - 6.5 = 6.3.
constexpr double kDensityMapX = 6.3;  // before the shift that GMTMAPDIM returns

// The region of the 3-D views: the bootstrap epicentres, as far as a Mercator map reaches and wide
// enough for its map to stand on the sheet.
GeoExtent viewRegion(const PageState& st) {
  // The map width and the -R limits of the views are both derived from this region; taking either
  // from another one would break the fit to the sheet.
  return mercatorRegionWithin(mercatorRegion(st.samples, kLeastSpan), kViewHeight);
}

// Layers one view: filled land and sea, the density grid as a surface, then a pscoast without
// fills, which adds borders and the rose without covering the grid. The three commands need the
// same -E to line up.
void writeViewLines(PageCall& call, int unit, const std::string& view, const std::string& mapWidth) {
  const PageState& st = call.state;
  const int elevation = 15;
  const GeoExtent region = viewRegion(st);
  const std::string limits = regionLimitsText(region, 9, 5);
  const std::string rose = " -T" + st.roseLongitudeText + "/" + st.roseLatitudeText + "/3 -O -K >> temp.ps";
  const std::string grid(st.densityGridFile.head(st.densityGridLength));
  // The fields are zero-padded: elevation 15 becomes 0015 here and 015 in the grdview line, where
  // 20 becomes 020.
  call.units.write(unit, Format("(A,I4.4,A)"),
                   "pscoast  -R" + limits + " -JM" + mapWidth + " -E" + view + "/", elevation,
                   " -B%frameb% -G220/220/220 -S0/100/220" + rose);
  call.units.write(unit, Format("(A,2(I3.3,A))"),
                   "grdview " + grid + " -R" + limits + " -JM -JZ3 -E" + view + "/", elevation,
                   " -Cpalette_epiperc.cpt -B0.5/0.5/", 20, ":\"perc\":nESZ -Qc -O -K >> temp.ps");
  call.units.write(unit, Format("(A,I4.4,A)"), "pscoast  -R -JM -E" + view + "/", elevation,
                   " -B%frameb% -N1" + rose);
}

}  // namespace

// Places the two views side by side and the density map below them. It counts on the origin that
// the low frame left, 14.0 across and 2.0 up, and on the set-up having filled the region, texts
// and grid names in the page state.
void writeDensityPageMaps(PageCall& call, const PageBatch& batch) {
  FileUnits& u = call.units;
  const int unit = batch.unit;
  const PageState& st = call.state;
  const RunParameters& run = call.run;

  u.writeLine(unit, "REM END Earthquake box and location");
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM Plot Maps");
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM");
  u.writeLine(unit, "REM high frame: density plot");
  u.writeLine(unit, "REM");

  std::string widthText;
  double xOut = 0.0;
  double yOut = 0.0;
  const double viewWidth = mercatorWidth(kViewWidth, kViewHeight, viewRegion(st));
  double width = viewWidth;
  u.writeLine(unit, "REM parallel azimuth direction");
  GMTMAPDIM(width, 0, 6, 0.0, 0.0, st.samples, widthText, xOut, yOut);
  // Moves the origin from 14.0, 2.0 to 2.8, 20.5; the later shift by 10.0 puts the second view
  // beside this one, at 12.8.
  CARDPOSITION(u, unit, -11.2, 18.5);
  writeViewLines(call, unit, st.viewAzimuthText, widthText);

  u.writeLine(unit, "REM perpendicular azimuth direction");
  // Starts again from the full view width, so the second view does not depend on what the first
  // GMTMAPDIM call left in the variable.
  width = viewWidth;
  GMTMAPDIM(width, 0, 6, 0.0, 0.0, st.samples, widthText, xOut, yOut);
  CARDPOSITION(u, unit, 10.0, 0.0);
  writeViewLines(call, unit, st.viewNormalText, widthText);

  u.writeLine(unit, "REM");
  u.writeLine(unit, "REM main map plot (density)");
  u.writeLine(unit, "REM");
  width = 7.8;
  double mapXOffset = 0.0;
  yOut = 0.0;
  const GeoExtent& region = st.region;
  GMTMAPDIM(width, 1, 6, -5.3, 0.0, region, widthText, mapXOffset, yOut);
  // The width as written (F6.1), narrowed where the map would leave its frame.
  const double written = std::round(width * 10.0) / 10.0;
  // The space to the right edge is 20.5 - 6.3 - mapXOffset: 14.2 without an offset, enough for
  // 7.8, but only 7.2 with an offset of 7.0, and then the map has to be narrower.
  const double fitting = mercatorWidth(std::min(written, kDensityMapRight - (kDensityMapX + mapXOffset)),
                                       kDensityMapHeight, region);
  if (fitting != written) {
    width = fitting;
    // The offsets of this call go to xOut and yOut, so mapXOffset from the first call, on which
    // the fitting width rests, still places the map.
    GMTMAPDIM(width, 0, 6, 0.0, 0.0, region, widthText, xOut, yOut);
  }
  CARDPOSITION(u, unit, mapXOffset - 6.5, -12.1);

  u.writeLine(unit, "pscoast -R" + densityRegionText(st) + " -JM" + widthText +
                        " -B%frameb% -Dh -S255/255/255 -G220/220/220 -W1/0/0/0 -O -K  >> temp.ps");
  const int reliefLength = NAMENI(run.demPath.view(), 200, ' ');
  if (reliefLength > 0 && reliefLength < 200) {
    const std::string relief = batchWord(run.demPath.head(reliefLength));
    // The gradient is made and deleted only when no file named multiple exists. The grdimage line
    // between the two jumps runs either way, so with that file present the gradient grid has to be
    // there already.
    u.writeLine(unit, "IF EXIST multiple GOTO yesmultipledem1");
    u.writeLine(unit, "del quelt_dem_gradient.grd");
    u.writeLine(unit, "grdgradient " + relief + " -Gquelt_dem_gradient.grd -A4 -Nt");
    u.writeLine(unit, ":yesmultipledem1");
    u.writeLine(unit,
                "grdimage " + relief + " -Cdempalette.cpt -R -JM -Iquelt_dem_gradient.grd -O -K >> temp.ps");
    u.writeLine(unit, "IF EXIST multiple GOTO yesmultipledem2");
    u.writeLine(unit, "del quelt_dem_gradient.grd");
    u.writeLine(unit, ":yesmultipledem2");
  }
  const std::string scale =
      " -Lf" + st.scaleLongitudeText + "/" + st.scaleLatitudeText + "/50/10 -O -K >> temp.ps";
  const std::string grid(st.densityGridFile.head(st.densityGridLength));
  const std::string gradient(st.densityGradientFile.head(st.densityGradientLength));
  u.writeLine(unit, "pscoast -R -B%frameb% -JM -Dh -S0/100/220 -Na1 -W1/255/0/0" + scale);
  u.writeLine(unit, "grdview " + grid + " -R -JM -Cpalette_epiperc.cpt -Qc -O -K >> temp.ps");
  u.writeLine(unit, "rem grdgradient " + grid + " -G" + gradient + " -A0 -Nt");
  u.writeLine(unit, "rem grdimage " + grid + " -R -JM -Cpalette_epiperc.cpt -O -K >> temp.ps");
  u.writeLine(unit, "rem grdcontour " + grid + " -R -JM -A100t -W1/255/0/0 O -K >> temp.ps");
  // Draws coast and borders again because the grid was painted over them, this time without -S, as
  // a sea fill would cover the grid.
  u.writeLine(unit, "pscoast -R -B%frameb% -JM -Dh -Na1 -W1/255/0/0" + scale);
}

}  // namespace quelt
