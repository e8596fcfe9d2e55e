#pragma once
// The result chain of one data set: everything that follows the location (the rest of the
// location report and the store of its results, intensity-distance regressions, bootstrap
// covariance, map extent, grid search, gap and radii, calibration store, depth, magnitudes, fault
// dimensions, azimuth and box or circle, the result rows, the caps, the temporary result records,
// the zone flags of the reference locations and the summary-table call).
//
// The driver calls it once per data set, after the location stage, and makes the loop test itself
// afterwards (the next bootstrap sample, or the next method pass). The chain reads and writes the
// state of ProcessWork:
//   - work.pass: finalPass, samplesRunning, bootstrapSkipped, sampleNumber, outputMethod (= the
//     method index m), methodTag, resumeNow, bootstrapSizeText; ctx.params.bootstrapActive,
//     bootstrapEnabled, secondaryBootstrap, bootstrapSamples (normalOutput / sampleOutput in
//     event_state.h);
//   - work.event: the header of the data set (header; dataCount is N_USED after the selection),
//     eventId (N_EVENT), eventDataCount (N_DATA), headerRecord, date texts, localityFileName, the
//     instrumental zone flags and letters, the method-0 solution and m0 magnitudes;
//   - work.dataSet: the selected points (points, count N_USED), epicentreMissing (noSolution),
//     attenuationPermitted (attenuationApplies), circleFlag, zones and zoneLetters of the computed
//     epicentre, depthCell, and the location cells (status, code letter, magnitudeFromI0, ...);
//   - work.replicates (per-sample values at pass.sampleNumber), work.bootstrap (the spreads of the
//     pass, read by the final pass), work.comparison (magnitude comparison rows);
//   - work.location / work.epcseaWork: the attenuation location's shared record and work arrays.
//
// The location stage has already written the report lines of the location (the barycentre block
// of method 0, the hypocentre, ellipse and bootstrap lines of methods 1 to 6) and, for a method
// 1 to 6 data set whose location gave no result, " Solution unreliable, discarded" with the resets
// of its location cells (noSolution, attenuationApplies and the in-sea flag cleared).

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

}  // namespace quelt
