#pragma once
// The summary of the bootstrap samples of a method pass, made when the sample scratch file is
// exhausted: the means and spreads of the per-sample values (work.replicates, pass.sampleNumber of
// them) into work.bootstrap and the spread cells of the method. The driver then starts the final
// pass.

#include <string_view>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// The whole summary, when the samples of the pass have run (samplesRunning and bootstrapActive):
// the epicentre (summariseBootstrapEpicentres), then the further quantities.
void summariseBootstrapSamples(RunContext& ctx, ProcessWork& work);

// The epicentre latitude and longitude of the samples (end_of_bootstrap.cpp): their means and their
// spreads north and east in km; where a sample lies within a degree of a pole, taken in the frame
// turned off the pole about their mean place (the listings keep the samples' own coordinates).
void summariseBootstrapEpicentres(RunContext& ctx, ProcessWork& work);

// The further quantities of the samples: depth, magnitude, the eight magnitude estimates, fault
// length and width, epicentral intensity and azimuth, with their spread cells in MethodResults,
// and the solution count raised by the depth count.
void summariseFurtherBootstrapValues(RunContext& ctx, ProcessWork& work);

// BSDISTR over one series of replicates of the pass (pass.sampleNumber of them; a replicate below
// `limit` is a value): its mean, spread and count. With a `quantity` name piece ("epi_lat_") the
// replicates are also listed on `listingUnit` under SECBTSTRP, with the GMT card (whose bootstrap
// pages draw the listings) or the administrator's cards; an empty `quantity` lists nothing.
BootstrapQuantity summariseReplicates(RunContext& ctx, const ProcessWork& work,
                                      const SampleReplicates::Series& series, double limit,
                                      std::string_view quantity, int listingUnit);

}  // namespace quelt
