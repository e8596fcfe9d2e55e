/*
 * Tests an earthquake header against the run's limits and disposes of the ones that fail.
 * thresholdVerdict only decides; applyEventThresholds calls it, writes the failing figure beside
 * its limit and passes control to reject. The input is read in sequence, so the data-point records
 * of a rejected earthquake must be consumed before the next header can be read.
 */
#include "processing/event_thresholds.h"

#include "platform/unit_io.h"
#include "processing/event_exits.h"
#include "processing/event_input.h"
#include "run/run_context.h"

namespace quelt {

namespace {
const Format kRealLine("(/,1X,A,F5.2)");
const Format kCountLine("(/,1X,A,I5)");

// Skip report, read-past and the trace of a rejected earthquake.
template <class A, class B>
Flow reject(RunContext& ctx, ProcessWork& work, const A& traceFirst, const B& traceSecond) {
  // Set before the records are read, so the flag stands even when reading them ends early.
  work.event.skipped = true;
  ctx.units.write(ctx.params.unitWords.outfull, kCountLine, "EVENT skipped      :", work.event.eventId);
  const Flow read = readPastDataPoints(ctx, work, work.event.header.dataCount);
  // An ended input or a refused record takes the place of endEvent, and no stop trace is written.
  if (read != Flow::next) return read;
  writeStopTrace(ctx, traceFirst, traceSecond);
  return Flow::endEvent;
}
}  // namespace

Flow readPastDataPoints(RunContext& ctx, ProcessWork& work, int count) {
  for (int i = 0; i < count; ++i) {
    if (!readInputRecord(ctx, work)) return Flow::endOfInput;
    RecordRefusal refusal;
    // Records are numbered from 1 here, hence i + 1.
    if (!passOverInputDataPoint(work.setup, work.inputRecord, work.lastEarthquake, i + 1,
                                work.inputRecordLine, refusal)) {
      work.inputRecordFault = refusal.words();
      return Flow::recordError;
    }
  }
  return Flow::next;
}

ThresholdVerdict thresholdVerdict(const RunParameters& run, const EventHeader& h) {
  // Strict comparisons keep a value equal to its limit: with a minimum of 10 points, 10 pass and 9
  // do not. This test comes first, so a header that is also too deep is reported as
  // belowThreshold.
  if (h.magnitude < run.magnitudeThreshold || h.dataCount < run.minIntensityPoints) {
    return ThresholdVerdict::belowThreshold;
  }
  const bool calibration = run.computeMagCoefficients || run.computeAttCoefficients;
  if (calibration && run.attLetterGiven && h.instDepth > run.depthThreshold) return ThresholdVerdict::tooDeep;
  return ThresholdVerdict::kept;
}

Flow applyEventThresholds(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const int unit = run.unitWords.outfull;
  const EventHeader& h = work.event.header;
  const ThresholdVerdict verdict = thresholdVerdict(run, h);
  if (verdict == ThresholdVerdict::belowThreshold) {
    // The verdict does not tell which limit failed, so both are tested again; a header that fails
    // both gets both reports.
    const bool lowMagnitude = h.magnitude < run.magnitudeThreshold;
    const bool lowCount = h.dataCount < run.minIntensityPoints;
    if (lowMagnitude) {
      ctx.units.write(unit, kRealLine, "MAG. < threshold   :", h.magnitude);
      ctx.units.write(unit, kRealLine, "<", run.magnitudeThreshold);
    }
    if (lowCount) {
      ctx.units.write(unit, kCountLine, "NINT < threshold   :", h.dataCount);
      ctx.units.write(unit, kCountLine, "<", run.minIntensityPoints);
    }
    return reject(ctx, work, work.pass.methodIndex, 7);
  }
  switch (verdict) {
    case ThresholdVerdict::kept:
    // Already returned above; named here so that the switch covers each enumerator.
    case ThresholdVerdict::belowThreshold:
      break;
    case ThresholdVerdict::tooDeep:
      ctx.units.write(unit, kRealLine, "DEP > threshold   :", h.instDepth);
      ctx.units.write(unit, kRealLine, ">", run.depthThreshold);
      return reject(ctx, work, h.instDepth, run.depthThreshold);
  }
  return Flow::next;
}

}  // namespace quelt
