#include "processing/bootstrap_summary.h"

#include "control/run_context.h"
#include "processing/event_state.h"

namespace quelt {

void summariseBootstrapSamples(RunContext& ctx, ProcessWork& work) {
  if (!(work.pass.samplesRunning && ctx.params.bootstrapActive)) return;
  summariseBootstrapEpicentres(ctx, work);
  summariseFurtherBootstrapValues(ctx, work);
}

// Not built yet: these spreads keep their missing values.
void summariseFurtherBootstrapValues(RunContext& /*ctx*/, ProcessWork& /*work*/) {}

}  // namespace quelt
