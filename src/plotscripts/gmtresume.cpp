// GMTRESUME: "SETTING.BAT" and the five MasterBatch files of a method with their common head
// (declared in gmtresumegen.h).
#include <string>
#include <vector>

#include "mapexport/export_work_area.h"
#include "mapexport/openmapg.h"
#include "platform/file_units.h"
#include "platform/nameni.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/dem_palette_lines.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/gmtresumegen.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/setting_bat.h"
#include "run/run_context.h"

namespace quelt {

// Returns the full paths in the order of kMasterBatchNames, which GMTRESUME relies on when it
// pairs them with units. The folder path is joined on after the names are cut at their first
// blank, so a folder with blanks survives. It must already end with its separator, as none is
// added.
std::vector<std::string> masterBatchFiles(std::string_view cardsPath, int method) {
  const std::string tag(methodTagOf(method).substr(0, 2));
  std::vector<std::string> files;
  for (const MasterBatchName& pieces : kMasterBatchNames) {
    files.push_back(
        std::string(cardsPath) +
        nameUpToBlank(FixedText<300>(nameUpToBlank(FixedText<12>(pieces.piece1).view()) +
                                     nameUpToBlank(FixedText<12>(pieces.piece2).view()) + "_" + tag + ".bat")
                          .view()));
  }
  return files;
}

// Writes SETTING.BAT first, then opens the five batches and gives each the same head. The batches
// are left open, with their units stored in plotUnits from kMasterBatchWord on, so that later code
// can append pages.
void GMTRESUME(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits, int method) {
  const RunParameters& run = ctx.params;
  FileUnits& units = ctx.units;
  const std::string cards = cardsFolderPath(ctx);
  writeSettingBat(units, cards, regionalMapFrame(run, work.drawn.regional));
  // The relief grid as one word of the gradient line, quoted when its path holds a blank.
  const std::string dem = batchWord(run.demPath.head(NAMENI(run.demPath.view(), 200, ' ')));

  const std::vector<std::string> files = masterBatchFiles(cards, method);
  // k serves as batch kind, file index and offset in plotUnits at once, so the three orders must
  // agree.
  for (int k = 0; k < kMasterBatchCount; ++k) {
    const int unit = masterBatchUnitOf(method, static_cast<MasterBatchKind>(k));
    plotUnits[static_cast<std::size_t>(kMasterBatchWord + k)] = unit;
    openPlotFile(units, unit, files[static_cast<std::size_t>(k)]);
  }

  const BatchHeadSettings head{run.ghostscriptGiven, run.ghostscriptCommand.view(), run.gmtEnvGiven,
                               run.gmtEnvBatch.view()};
  const std::string rule = asteriskRule(90);
  for (int k = 0; k < kMasterBatchCount; ++k) {
    const int unit = plotUnits[static_cast<std::size_t>(kMasterBatchWord + k)];
    units.writeLine(unit, "IF EXIST multiple GOTO yesmultiple");
    units.writeLine(unit, "del multiple");
    // Without call, the command processor would not come back to this batch after SETTING.BAT
    // ends.
    units.writeLine(unit, "call " + batchWord(cards + "SETTING.BAT"));
    GMTEEBM(units, head, run.demPath.view(), run.outputPath.view(), unit);
    units.writeLine(unit, rule);
    writeMultipleNote(units, unit);
    units.writeLine(unit, rule);
    units.writeLine(unit, "REM PALETTE");
    // Old palettes are removed before the lines that make them again.
    units.writeLine(unit, "del dempalette.cpt");
    units.writeLine(unit, "del palette_epiperc.cpt");
    for (std::string_view line : kDemPaletteLines) units.writeLine(unit, line);
    // The range 0/100/10 gives ten steps of 10 each.
    units.writeLine(unit, makecptLine(run.percentPaletteRange.view(), "0/100/10", "palette_epiperc.cpt"));
    units.writeLine(unit, "del quelt_dem_gradient.grd");
    // The relief lines of GMTPLOTDEM use the same gradient and palette names and delete both files
    // at their end, so what follows them in the same batch cannot count on the files made here.
    units.writeLine(unit, "grdgradient " + dem + " -Gquelt_dem_gradient.grd -A4 -Nt");
  }
}

}  // namespace quelt
