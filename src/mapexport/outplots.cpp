#include "mapexport/outplots.h"

#include "control/run_context.h"

namespace quelt {

namespace {

// Closes the temporary result files: kept with TEMPFILE, deleted otherwise.
void closeTemporaryResultFiles(RunContext& ctx) {
  const RunParameters& run = ctx.params;
  const ResultFileUnits& units = ctx.resultUnits;
  const CloseStatus status = run.tempFileOption ? CloseStatus::Keep : CloseStatus::Delete;
  if (units.tempResultUnit > 0) ctx.units.close(units.tempResultUnit, status);
  if (units.tempBootstrapUnit > 0 && (run.tempFileOption || run.secondaryBootstrap)) {
    ctx.units.close(units.tempBootstrapUnit, status);
  }
}

}  // namespace

// The MapInfo and GMT passes are not built yet; the end step is.
void OUTPLOTS(RunContext& ctx, ExportWorkArea& /*work*/, PlotUnits& /*plotUnits*/) {
  closeTemporaryResultFiles(ctx);
}

}  // namespace quelt
