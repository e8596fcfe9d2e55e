#pragma once
// The result chain of one data set: everything that follows the location (the rest of the
// location report and the store of its results, intensity-point distance files, intensity-distance
// regressions, bootstrap covariance, map extent, grid search, data-point distances, isoseismal
// radii, calibration stores, depth, magnitudes, fault dimensions, azimuth and box or circle, the
// result rows, the DEPREL and ROSETTA rows, the caps, the temporary result records, the zone flags
// of the reference locations and the summary-table call).
//
// The driver calls runResultChain once per data set, after the location stage, and makes the loop
// test itself afterwards (the next bootstrap sample, or the next method pass); nothing in the chain
// changes the method index. beginEventResults presets, at the head of every earthquake, the cells
// of the chain that live for one earthquake.
//
// The chain reads the state of ProcessWork that the driver keeps (pass flags, the event header,
// the selected points and location cells of the data set, the bootstrap summary of the pass) and
// keeps its own cells in work.chain (result_cells.h). The location stage has already written the
// report lines of the location and, for a method 1 to 6 data set whose location gave no result,
// " Solution unreliable, discarded" with the resets of its location cells.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Where the chain starts.
enum class ResultChainEntry {
  attenuationLocated,  // a method 1 to 6 data set whose attenuation location was attempted
                       // (location.status tells whether it gave a result): from the end of the
                       // location report and the store of the location results
  located,             // a method-0 data set, or a method 1 to 6 data set without attenuation
                       // location: from the intensity-point distance files
  noSelection,         // a bootstrap sample without selected points (its rows without solution
                       // are written): from the DEPREL and ROSETTA tables
};

void runResultChain(RunContext& ctx, ProcessWork& work, ResultChainEntry entry);

// The end of a final pass: the zone flags of the reference locations and, with RESUMEF (or RESUMEC
// at the last method), the summary-table call. runResultChain ends every final pass with it; the
// driver calls it for the final pass of a method 1 to 6 without points (its rows without solution
// are written), so that the earthquake keeps its comparison rows.
void handFinalResultOn(RunContext& ctx, ProcessWork& work);

// The per-earthquake preset of the chain's cells; called at the head of every earthquake.
void beginEventResults(ProcessWork& work);

}  // namespace quelt
