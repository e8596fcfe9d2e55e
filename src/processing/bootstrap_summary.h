#pragma once
// The summary of the bootstrap samples of a method pass, made when the sample scratch file is
// exhausted: the means and spreads of the per-sample values (work.replicates, pass.sampleNumber of
// them) into work.bootstrap and the spread cells of the method. The driver then starts the final
// pass.

namespace quelt {

struct RunContext;
struct ProcessWork;

// The whole summary, when the samples of the pass have run (samplesRunning and bootstrapActive):
// the epicentre (summariseBootstrapEpicentres), then the further quantities.
void summariseBootstrapSamples(RunContext& ctx, ProcessWork& work);

// The epicentre latitude and longitude of the samples (end_of_bootstrap.cpp).
void summariseBootstrapEpicentres(RunContext& ctx, ProcessWork& work);

// The further quantities of the samples: depth, magnitude, the eight magnitude estimates, fault
// length and width, epicentral intensity and azimuth, with their spread cells in MethodResults,
// and the solution count raised by the depth count.
void summariseFurtherBootstrapValues(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
