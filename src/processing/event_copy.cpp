/*
 * Copies the data points of an earthquake to scratch units for the method passes and settles how
 * many bootstrap samples it gets. The method-0 copy reads the points from the input file, keeps
 * them in memory and counts the usable ones. The later copy selects from those points in memory,
 * using the method-0 place and intensity, so it must come after them. The bootstrap decision
 * depends on the usable count of the method-0 copy.
 */
#include "processing/event_copy.h"

#include <cmath>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "processing/event_exits.h"
#include "processing/event_input.h"
#include "processing/scratch_records.h"
#include "run/earthquake_selection.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

const Format kReducedFormat("(' Btstrp size reduced to: ',I5,/)");
const Format kSampleSizeFormat("(' Bootstrap sample size : ',I5,/)");

// The bounds are inclusive, and longitudes may run either from -180 to 180 or from 0 to 360. A NaN
// fails every comparison and so is not valid.
bool validCoordinates(double latitude, double longitude) {
  return latitude >= -90.0 && latitude <= 90.0 && longitude >= -360.0 && longitude <= 360.0;
}

// Closes the unit first because an earlier earthquake may have left it open.
void openScratch(RunContext& ctx, int unit) {
  ctx.units.close(unit);
  openScratchOrStop(ctx, unit);
}

}  // namespace

Flow copyEventForMethodZero(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  EventWork& event = work.event;
  openScratch(ctx, kEventCopyUnit);
  writeDataSetHeader(ctx.units, kEventCopyUnit, work.setup.scratch, event.eventId, event.header,
                     event.eventDataCount);
  // The header is already written here; an earthquake without points is marked skipped and ends
  // before any data record is read.
  if (event.eventDataCount <= 0) {
    event.skipped = true;
    writeStopTrace(ctx, event.eventDataCount);
    return Flow::endEvent;
  }
  DataPoints& points = event.points;
  event.usableDataCount = 0;
  event.rejectedDataCount = 0;
  for (int i = 0; i < event.eventDataCount; ++i) {
    if (!readInputRecord(ctx, work)) return Flow::endOfInput;
    // The point is stored at index i, while messages number it from 1, hence i + 1.
    if (!parseInputDataPoint(work.setup, work.inputRecord, points, i, work.lastEarthquake, i + 1,
                             work.inputRecordLine, work.inputRecordFault)) {
      return Flow::recordError;
    }
    const auto k = static_cast<std::size_t>(i);
    const double lat = points.latitude[k];
    const double lon = points.longitude[k];
    const double intensity = points.intensity[k];
    // Every parsed point is copied, usable or not; the test below only decides which counter it
    // adds to.
    writeDataPoint(ctx.units, kEventCopyUnit, work.setup.scratch, lat, lon, intensity, points.locality[k]);
    // Both intensity limits are included. A latitude or longitude of exactly 0 makes the point
    // unusable, even though it is within the coordinate range.
    const bool usable = intensity >= run.intensityRange[kIntensityMin] &&
                        intensity <= run.intensityRange[kIntensityMax] && lat != 0.0 && lon != 0.0 &&
                        validCoordinates(lat, lon);
    ++(usable ? event.usableDataCount : event.rejectedDataCount);
  }
  points.count = event.eventDataCount;
  // Back to the start, so that the next reader meets the header first.
  ctx.units.rewind(kEventCopyUnit);
  return Flow::next;
}

// Decides whether a point goes to the later methods. The tests run from cheap to costly, with the
// distance worked out only under law S; law E accepts whatever passes the common tests, and any
// other letter rejects the point.
bool laterMethodPoint(const RunParameters& run, char lawLetter, const EventWork& event, double latitude,
                      double longitude, double intensity) {
  // The lower limit is excluded here, unlike in the method-0 count: with a minimum of 3, a point
  // of intensity 3 is usable there but not selected here. Written as a negation so that a NaN is
  // rejected.
  if (!(intensity > run.intensityRange[kIntensityMin] && intensity <= run.intensityRange[kIntensityMax])) {
    return false;
  }
  // Keeps whole and half degrees: 6.5 leaves 0 and passes, 6.3 leaves about 0.3 and is dropped.
  if (!(std::fmod(intensity, 0.5) < 0.0001)) return false;
  if (!validCoordinates(event.methodZeroLatitude, event.methodZeroLongitude)) return false;
  if (!validCoordinates(latitude, longitude) || latitude == 0.0 || longitude == 0.0) return false;
  if (lawLetter == 'E' || lawLetter == 'e') return true;
  if (lawLetter != 'S' && lawLetter != 's') return false;
  const double d = DISTGEO(event.methodZeroLatitude, event.methodZeroLongitude, latitude, longitude);
  const double decrement =
      DIEX_BILI(std::array<double, 3>{run.bilinearA0, run.bilinearA1, run.bilinearA2}, d);
  // The intensity expected at the point must reach 4. With a method-0 intensity of 8, a decrement
  // of 3.5 leaves 4.5 and keeps the point, while 4.5 leaves 3.5 and drops it.
  return event.methodZeroIntensity - decrement >= 4.0;
}

Flow copyEventForLaterMethods(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  EventWork& event = work.event;
  openScratch(ctx, kLaterEventCopyUnit);
  const char law = ctx.folders.lawLetter[0];
  const DataPoints& points = event.points;
  // The header states the number of points written, so the selection is made first.
  std::array<bool, kMaxDataPoints> kept{};
  int written = 0;
  for (int i = 0; i < points.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The choice is remembered per index, so the writing loop below writes exactly the points
    // counted here. The index must stay below kMaxDataPoints, the size of kept.
    kept[k] = laterMethodPoint(run, law, event, points.latitude[k], points.longitude[k], points.intensity[k]);
    if (kept[k]) ++written;
  }
  writeDataSetHeader(ctx.units, kLaterEventCopyUnit, work.setup.scratch, event.eventId, event.header,
                     written);
  // Tests the announced count of the earthquake, not the number selected, so a selection that
  // keeps nothing still goes on with a header count of 0.
  if (event.eventDataCount <= 0) {
    writeStopTrace(ctx, event.eventDataCount);
    return Flow::endEvent;
  }
  for (int i = 0; i < points.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!kept[k]) continue;
    writeDataPoint(ctx.units, kLaterEventCopyUnit, work.setup.scratch, points.latitude[k],
                   points.longitude[k], points.intensity[k], points.locality[k]);
  }
  ctx.units.rewind(kLaterEventCopyUnit);
  return Flow::next;
}

void decideBootstrap(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  PassState& pass = work.pass;
  EventWork& event = work.event;
  pass.finalPass = false;
  pass.bootstrapSkipped = false;
  // Both the selection of this earthquake and the run's own switch must allow the bootstrap;
  // otherwise this is a single, final pass.
  const bool selected = eventSelection(run, event).bootstrap;
  if (!(selected && run.bootstrapEnabled)) {
    run.bootstrapSamples = 0;
    run.bootstrapActive = false;  // a pass without samples, whatever an earlier earthquake left
    pass.finalPass = true;
    return;
  }
  const int base = work.setup.bootstrapBaseSamples;
  // Truncated toward zero; a count beyond the int range is beyond the limit anyway.
  const double wanted = run.bootstrapDataFactor > 0.0 ? base + event.usableDataCount * run.bootstrapDataFactor
                                                      : static_cast<double>(base);
  // One above the limit stands for any larger count, so the test below still sees the excess,
  // reports it and cuts it to the limit.
  int samples = wanted > kMaxBootstrapSamples ? kMaxBootstrapSamples + 1 : static_cast<int>(wanted);
  const int outfull = run.unitWords.outfull;
  if (samples > kMaxBootstrapSamples) {
    ctx.units.write(outfull, kReducedFormat, kMaxBootstrapSamples);
    samples = kMaxBootstrapSamples;
  }
  // Too few usable points cancel the samples whatever was computed above. bootstrapSkipped sets
  // this case apart from an earthquake that was not selected, and the size is still written, as 0.
  if (event.usableDataCount < run.bootstrapMinData) {
    samples = 0;
    run.bootstrapActive = false;
    pass.finalPass = true;
    pass.saved.finalPass = true;
    pass.bootstrapSkipped = true;
  } else {
    run.bootstrapActive = true;
  }
  ctx.units.write(outfull, kSampleSizeFormat, samples);
  run.bootstrapSamples = samples;
}

}  // namespace quelt
