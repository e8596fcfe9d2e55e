/*
 * Closes an earthquake's scratch units before tracing the stop, and sends the message for a data
 * set without points to both console and narrative unit.
 */
#include "processing/event_exits.h"

#include "platform/console_io.h"
#include "platform/unit_numbers.h"

namespace quelt {

namespace {
const Format kEmptyDataSetFormat("(' No. of intensity data=0 ',I5)");
}  // namespace

void releaseScratchUnits(RunContext& ctx) {
  for (const int unit : {kEventCopyUnit, kSampleUnit, kLaterEventCopyUnit, kLaterSampleUnit}) {
    ctx.units.close(unit);
  }
}

void endOfEvent(RunContext& ctx, const PassState& pass) {
  releaseScratchUnits(ctx);
  // Only the first value follows the pass; the 7 is written whatever that index is.
  writeStopTrace(ctx, pass.methodIndex, 7);
}

void reportEmptyDataSet(RunContext& ctx, int count) {
  ctx.console.write(kEmptyDataSetFormat, count);
  ctx.units.write(ctx.params.unitWords.outfull, kEmptyDataSetFormat, count);
}

}  // namespace quelt
