/*
 * Prepares one method's summary plots: settings, palettes, legend, and a regional map batch that
 * stops after its head. GMTRESUMEGEN runs straight through these steps and records the numbers of
 * the units that later writers need in PlotUnits. The regional batch comes last because its text
 * calls files named earlier. summaryBatchFiles predicts the same paths without opening anything,
 * and both take the method's own file names from the local helpers, so a name changed there
 * changes in both.
 */
#include "plotscripts/gmtresumegen.h"

#include <string>
#include <vector>

#include "mapexport/export_work_area.h"
#include "mapexport/openmapg.h"
#include "platform/file_units.h"
#include "platform/nameni.h"
#include "platform/unit_numbers.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/dem_palette_lines.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/palette_files.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/regional_legend.h"
#include "plotscripts/setting_bat.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Looks only at the methods below `method`, not at `method` itself. With methods 1 and 2 enabled
// it is true for 1 and false for 2; for method 0 the loop does not run and the answer is true.
bool firstEnabledMethod(const RunParameters& run, int method) {
  for (int m = 0; m < method; ++m) {
    if (run.methodEnabled[static_cast<std::size_t>(m)]) return false;
  }
  return true;
}

// The names of the files of a method: its tag ("m2_") and the input stem.
std::string azimuthSummaryPath(std::string_view histogramPath, std::string_view tag) {
  // Two characters drop the underscore of the tag: "m2_" ends the name in "azimuth_m2.dat".
  return std::string(histogramPath) + "outsummary_histogram_azimuth_" + std::string(tag.substr(0, 2)) +
         ".dat";
}
std::string bootstrapBoxesName(std::string_view tag, std::string_view stem) {
  return "Service_azi_bst_" + std::string(tag) + std::string(stem) + ".bat";
}
std::string colouredBoxesName(std::string_view tag, std::string_view stem) {
  return "Service_colored_box_" + std::string(tag) + std::string(stem) + ".bat";
}
std::string regionalBatchName(std::string_view tag, std::string_view stem) {
  return "Resume_Regional_" + std::string(tag) + std::string(stem) + ".bat";
}

}  // namespace

// Derives the tag from `method`, whereas GMTRESUMEGEN reads it from the work area; the list
// matches the files written only while the two agree. The conditions here must also stay those of
// GMTRESUMEGEN.
std::vector<std::string> summaryBatchFiles(const RunParameters& run, std::string_view cardsPath,
                                           std::string_view histogramPath, int method) {
  const std::string cards(cardsPath);
  const std::string_view tag = methodTagOf(method);
  const std::string stem = inputStem(run.inputFileName.view());
  std::vector<std::string> files = {settingBatPath(cards)};
  if (run.bootstrapEnabled) files.push_back(azimuthSummaryPath(histogramPath, tag));
  for (const std::string_view palette : kPaletteFileNames) files.push_back(cards + std::string(palette));
  if (firstEnabledMethod(run, method)) files.push_back(regionalLegendPath(cards));
  if (run.bootstrapEnabled) {
    files.push_back(cards + bootstrapBoxesName(tag, stem));
    files.push_back(cards + colouredBoxesName(tag, stem));
  }
  files.push_back(cards + regionalBatchName(tag, stem));
  return files;
}

void GMTRESUMEGEN(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method) {
  const RunParameters& run = ctx.params;
  FileUnits& units = ctx.units;
  const std::string cards = cardsFolderPath(ctx);
  // The work area's names must already be those of `method`, since the tag goes into every file
  // name built below.
  const std::string tag(work.names.methodTag.view());
  const std::string stem = inputStem(run.inputFileName.view());

  // The settings batch and, with bootstrap on, the azimuth summary file.
  writeSettingBat(units, cards, regionalMapFrame(run, work.drawn.regional));
  if (run.bootstrapEnabled) {
    const int unit = azimuthSummaryUnitOf(method);
    plotUnits[kAzimuthSummaryWord] = unit;
    openPlotFile(units, unit, azimuthSummaryPath(histogramFolderPath(ctx), tag));
  }

  // The palettes and, for the first enabled method only, the legend batch.
  writePaletteFiles(units, cards, run.anglePaletteRange.view(), run.percentPaletteRange.view(),
                    work.palettes);
  // The legend's file name carries no method tag, so one file serves all methods; later methods
  // skip this block and leave the legend's slot as it was.
  if (firstEnabledMethod(run, method)) {
    writeRegionalLegend(ctx, work.methodStyle);
    plotUnits[kLegendBatchWord] = kLegendBatchUnit;
  }

  // With bootstrap on, the two service batches, empty and left open.
  std::string bootstrapBoxes;
  std::string colouredBoxes;
  // The names are kept without their folder because the end of the regional batch calls the two
  // files by bare name.
  if (run.bootstrapEnabled) {
    bootstrapBoxes = bootstrapBoxesName(tag, stem);
    colouredBoxes = colouredBoxesName(tag, stem);
    plotUnits[kBootstrapBoxServiceWord] = bootstrapBoxServiceUnitOf(method);
    openPlotFile(units, bootstrapBoxServiceUnitOf(method), cards + bootstrapBoxes);
    plotUnits[kColouredBoxServiceWord] = colouredBoxServiceUnitOf(method);
    openPlotFile(units, colouredBoxServiceUnitOf(method), cards + colouredBoxes);
  }

  // The regional map batch with its head, left open for the earthquakes' blocks.
  work.regionalPageName = "Resume_Regional_" + tag + stem + "_map.ps";
  const int unit = regionalMapBatchUnitOf(method);
  plotUnits[kRegionalMapBatchWord] = unit;
  openPlotFile(units, unit, cards + regionalBatchName(tag, stem));

  const std::string rule = asteriskRule(90);
  auto line = [&](std::string_view text) { units.writeLine(unit, text); };
  // `call` brings control back to this batch afterwards; naming a batch without it would end this
  // one there.
  line("call SETTING.BAT");
  line("rem legend");
  line("call " + batchWord(cards + "Resume_R_Legend.bat"));
  line(rule);
  line("del " + batchWord(work.regionalPageName.view()));
  line(rule);
  line("REM");
  line("REM Complete map for plot");
  line("REM PALETTE");
  line("del dempalette.cpt");
  line("del palette_epiperc.cpt");
  line("del palette_angle.cpt");
  line("del palette_percentage.cpt");
  for (std::string_view l : kDemPaletteLines) line(l);
  line(makecptLine(run.anglePaletteRange.view(), "1/90/2", "palette_angle.cpt"));
  // Both percentage palettes span 0 to 100 from the same setting: steps of 5 give 20 slices, steps
  // of 10 give 10.
  line(makecptLine(run.percentPaletteRange.view(), "0/100/5", "palette_percentage.cpt"));
  line(makecptLine(run.percentPaletteRange.view(), "0/100/10", "palette_epiperc.cpt"));
  CARDPOSITION(units, unit, 1.8, kRegionalMapOriginY);
  // The %...% words are expanded when the batch runs, not here. -O and -K add to a plot already
  // begun and leave it open, so temp.ps must exist by now. The later commands give -R and -J
  // without values and take them over from this one, which therefore has to come before them.
  line(
      "pscoast -R%limits% -J%pro% -B%frame% -Dh -S0/100/220 -G220/220/220 -A400/0/4 -Na1 -W1/0/0/0 -O -K >> "
      "temp.ps");
  // A length of 0 or of 200 leaves the relief out, and the map keeps the plain land and sea fills.
  const int demLength = NAMENI(run.demPath.view(), 200, ' ');
  if (demLength > 0 && demLength < 200) {
    const std::string dem = batchWord(run.demPath.head(demLength));
    line("del quelt_dem_gradient.grd");
    // The gradient becomes the shading that grdimage reads through -I, so it is made first and its
    // file is deleted only after the image is drawn.
    line("grdgradient " + dem + " -Gquelt_dem_gradient.grd -A4 -Nt");
    line("grdimage " + dem + " -Cdempalette.cpt -R -J -Iquelt_dem_gradient.grd -O -K >> temp.ps");
    line("del quelt_dem_gradient.grd");
  }
  // The relief image covers the first coastline, so the coast and borders are drawn again on top,
  // without the -S and -G fills that would hide the relief.
  line("pscoast -R -J -B%frame% -Dh -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps");
  if (run.bootstrapEnabled) {
    line("rem Bootstrap boxes (ordinated distribution)");
    // The "rem" keeps this call from running; only the coloured boxes are drawn.
    line("rem call " + batchWord(bootstrapBoxes));
    line("rem colored box plot");
    line("call " + batchWord(colouredBoxes));
  }
}

}  // namespace quelt
