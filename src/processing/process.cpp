#include "processing/process.h"

#include "control/run_context.h"

namespace quelt {

// The earthquake loop is not built yet: the run goes on as after an input file without
// earthquakes.
void PROCESS(RunContext& ctx) { ctx.params.Ierrmod = 0; }

}  // namespace quelt
