#include "processing/bootstrap_resampling.h"

#include "control/run_context.h"
#include "processing/event_state.h"

namespace quelt {

// Not built yet: no sample is drawn and the pass goes on as one without bootstrap.
void drawBootstrapSamples(RunContext& ctx, ProcessWork& work) {
  ctx.params.bootstrapActive = false;
  work.pass.finalPass = true;
  work.pass.samplesRunning = false;
  work.pass.saved = {true, false, false};
}

}  // namespace quelt
