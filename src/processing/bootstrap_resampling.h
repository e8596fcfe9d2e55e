#pragma once
// The drawing of the bootstrap samples of a method pass (the method-0 pass and the first pass
// above 0 of an earthquake whose bootstrap decision made bootstrapActive true): the population of
// drawable points, ctx.params.bootstrapSamples samples drawn with the run's uniform random
// numbers and written to the sample scratch file pass.sampleUnit (already open as an empty
// scratch file) as data sets of the scratch formats, then samplesRunning and the saved data-set
// state set.

namespace quelt {

struct RunContext;
struct ProcessWork;

void drawBootstrapSamples(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
