/*
 * Puts the titles and column heads at the top of the output units, before the row of any
 * earthquake. The units come from `run.unitWords`, which the code also changes: with the bootstrap
 * on, some of the words are turned to the bootstrap units once the main heads are out. The main
 * heads therefore have to come first, as a write that goes by a turned word afterwards lands in
 * the bootstrap unit.
 */
#include "processing/table_heads.h"

#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/event_state.h"
#include "processing/row_layouts.h"
#include "run/restart_writes.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kAsteriskLine("(//,'********************************************')");
const Format kSummaryTitle("(/,/,1X,A)");

void narrativeHead(FileUnits& units, int unit, std::string_view title) {
  units.write(unit, kAsteriskLine);
  units.write(unit, kSummaryTitle, title);
}

// "DEPREL.xls" and the two ROSETTA tables of the intensity-distance regressions.
void relationHeads(RunContext& ctx, bool calibration) {
  const RunParameters& run = ctx.params;
  ctx.units.writeLine(run.relDepUnits[kDeprelUnit], deprelHead(calibration));
  ctx.units.writeLine(run.relDepUnits[kRosettaHUnit], rosettaHead(calibration));
  ctx.units.writeLine(run.relDepUnits[kRosettaMUnit], rosettaHead(calibration));
}

}  // namespace

void writeTableHeads(RunContext& ctx, ProcessWork& /*work*/) {
  RunParameters& run = ctx.params;
  UnitWords& u = run.unitWords;
  FileUnits& units = ctx.units;

  narrativeHead(units, u.outfull, "Event summary");
  // A continued run also skips the switches below, so its unit words stay as they came in.
  if (continuesProcessing(run)) return;

  units.writeLine(u.outsummaryNew, summaryNewHead());
  if (run.summaryFormat == 1 || (run.summaryFormat == 3 && u.outsummary > 0)) {
    units.writeLine(u.outsummary, kSummaryOldHead);
  }
  if (run.xlsOutput) units.writeLine(u.outsummaryXls, summaryXlsHead());
  // Both calls can happen in one run; the calibration heads then follow the others in the same
  // three units.
  if (run.relDep && !run.computeMagCoefficients) relationHeads(ctx, false);
  if (run.relDep && run.computeAttCoefficients) relationHeads(ctx, true);

  if (!run.bootstrapEnabled) return;
  u.outfull = kOutfullBootstrapUnit;
  narrativeHead(units, u.outfull, "Events summary");

  if (!run.secondaryBootstrap) return;
  u.outsummaryNew = kOutsummaryNewBootstrapUnit;
  units.writeLine(u.outsummaryNew, summaryNewSampleHead());
  // The word is switched even without xls output; only the head depends on that setting.
  u.outsummaryXls = kOutsummaryXlsBootstrapUnit;
  if (run.xlsOutput) units.writeLine(u.outsummaryXls, summaryXlsSampleHead());
}

}  // namespace quelt
