#pragma once
// The copy of an earthquake to its event copy scratch file, made in the method-0 pass
// (kEventCopyUnit, every data point as read) and once more in the first pass above 0
// (kLaterEventCopyUnit, the points that methods 1 to 6 may use), and the bootstrap decision of those passes.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Method-0 copy: reads the earthquake's N_DATA data-point records from the input file into
// work.event.points, writes the header and every point to kEventCopyUnit, and counts the usable points
// (intensity within INTRANGE, both coordinates non-zero and within [-90, 90] and [-360, 360]).
// A header without data points writes the trace "STOP PROCESSING: " with its count (endEvent).
Flow copyEventForMethodZero(RunContext& ctx, ProcessWork& work);

// Later-method copy to kLaterEventCopyUnit, from the points the method-0 copy read: only points of a
// half-degree intensity above the lower and not above the upper INTRANGE bound, around a valid
// method-0 epicentre, with valid coordinates, and kept by the regression law (S: the method-0
// epicentral intensity minus the bilinear decrement at the point's distance is 4.0 or more; E:
// all; any other letter: none). The header states the number of points written.
Flow copyEventForLaterMethods(RunContext& ctx, ProcessWork& work);

// True when a point passes the later-method copy test around the method-0 epicentre.
bool laterMethodPoint(const RunParameters& run, char lawLetter, const EventWork& event, double latitude,
                      double longitude, double intensity);

// The bootstrap decision of the method-0 pass and of the first pass above 0: the sample count
// NB (from the base count and the usable points, at most 5,000) in bootstrapSamples, and the pass
// flags (bootstrapActive, finalPass, bootstrapSkipped).
void decideBootstrap(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
