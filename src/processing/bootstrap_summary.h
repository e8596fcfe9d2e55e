#pragma once
// The summary of the bootstrap samples of a method pass, made when the sample scratch file is
// exhausted: the means and spreads of the per-sample values (work.replicates, pass.sampleNumber of
// them) into work.bootstrap and the spread cells of the method. The driver then starts the final
// pass.

namespace quelt {

struct RunContext;
struct ProcessWork;

void summariseBootstrapSamples(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
