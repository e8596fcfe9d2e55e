#pragma once
// The ways a method pass or an earthquake is left: the stop trace "STOP PROCESSING: " written by
// every exit, the end-of-event step after the last method, the release of the scratch files, and
// the empty-data-set message.

#include "platform/unit_io.h"
#include "processing/event_state.h"
#include "run/run_context.h"

namespace quelt {

// The stop trace: "STOP PROCESSING: " and the values (list-directed) on the narrative unit.
template <class A, class B>
void writeStopTrace(RunContext& ctx, const A& first, const B& second) {
  ctx.units.writeList(ctx.params.unitWords.outfull, "STOP PROCESSING: ", first, second);
}
template <class A>
void writeStopTrace(RunContext& ctx, const A& value) {
  ctx.units.writeList(ctx.params.unitWords.outfull, "STOP PROCESSING: ", value);
}

// Closes the scratch units of the event copies and bootstrap samples (kEventCopyUnit, kSampleUnit,
// kLaterEventCopyUnit, kLaterSampleUnit; their files disappear); units not open are passed over.
void releaseScratchUnits(RunContext& ctx);

// End of an earthquake after its last method: the scratch units are released and the trace
// "STOP PROCESSING: " with the method index (7) and 7 is written.
void endOfEvent(RunContext& ctx, const PassState& pass);

// A data set whose header announces no data point: " No. of intensity data=0 " with the count in
// five columns on the console and on the narrative unit.
void reportEmptyDataSet(RunContext& ctx, int count);

}  // namespace quelt
