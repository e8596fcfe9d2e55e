// Depth of a data set from the isoseismal radii (method 0 with MUSSONDEP) and its magnitude from
// the radii (MAGNI1 with a MAGCOEF table, MAGNIT otherwise), with their lines, per-sample values
// and MethodResults cells; the magnitude from Ie of the attenuation-function methods.

#include <span>

#include "methods/depthcompute.h"
#include "methods/magnit.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kDepth("(/,' Depth (Musson, 1996)  : ',F7.2)");
const Format kDepthUncertainty("(' Depth uncertainty (km): ',F7.2)");
const Format kDepthRms("(' Depth rms (Int. deg.) : ',F7.2)");
const Format kMomentMagnitude("(/,' Moment magnitude      : ',F7.2)");
const Format kMagnitudeStd("(' Magnitude std         : ',F7.2)");
const Format kMagnitudeStdMissing("(' Magnitude std         : -------')");
const Format kMagnitudeUncertainty("(' Magnitude uncert.     : ',F7.2)");
const Format kMagnitudeBootstrap("(' Magnitude Btstrp std  : ',F7.2)");
const Format kRadiiUsed("(' No. of radii used     : ',I5)");

constexpr double kMagnitudeCeiling = 9.99;

// Slot 0 stands for "do not record": it is returned outside the samples and for a number beyond
// the arrays. A negative number turns into a huge unsigned one and fails the upper bound.
std::size_t sampleSlot(const ProcessWork& work, const RunParameters& run) {
  const auto k = static_cast<std::size_t>(work.pass.sampleNumber);
  return isBootstrapSample(work.pass, run) && k >= 1 && k < kReplicateSlots ? k : 0;
}

}  // namespace

// Needs the class radii and counts and the epicentral intensity of the data set, so those must be
// computed first. The depth found replaces the one in the location cells, where later readers of
// the data set pick it up.
void depthFromRadii(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  MagnitudeCells& mag = work.chain.magnitudes;
  // Reset before the return below, so that a later method or a data set without an epicentre does
  // not show the depth of an earlier one.
  mag.depthMethodDepth = kMissing;
  mag.depthMethodUncertainty = kMissing;
  if (!run.mussonDepth || work.pass.methodIndex != 0 || work.dataSet.epicentreMissing) return;

  LocationCells& loc = work.dataSet.location;
  const IsoseismalClasses& cl = work.chain.classes;
  DepthInput in;
  in.epicentralIntensity = loc.intensity;
  in.compute = true;
  in.classIntensity = std::span(run.magClassIntensity);
  in.classRadius = std::span(cl.radius);
  in.classCount = std::span(cl.count);
  in.coefA = run.mussonCoef1;
  in.coefB = run.mussonCoef2;
  DepthResult out;
  const int unit = run.unitWords.outfull;
  DEPTHCOMPUTE(mag.depthData, in, out, run.outputLevel, ctx.units, unit);
  mag.depthMethodDepth = out.depth;
  mag.depthMethodUncertainty = out.uncertainty;
  mag.depthMethodRms = out.rms;

  loc.depth = out.depth;
  loc.depthError = out.uncertainty;
  work.results.depth[0] = out.depth;
  work.results.depErh[0] = out.uncertainty;
  if (const std::size_t k = sampleSlot(work, run); k != 0) work.replicates.depth[k] = loc.depth;
  ctx.units.write(unit, kDepth, out.depth);
  ctx.units.write(unit, kDepthUncertainty, out.uncertainty);
  ctx.units.write(unit, kDepthRms, out.rms);
}

// Sets every magnitude cell to its no-result value, then fills them from the radii if a radius was
// found. A second magnitude, from the epicentral intensity, follows where attenuation is permitted
// and does not need the radii.
void magnitudeFromRadii(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  MagnitudeCells& mag = work.chain.magnitudes;
  // A magnitude of 0 means none was found, which is what the test on the method-0 magnitude
  // further down relies on; the error cells use kMissing instead.
  mag.magnitudeUsed = 0.0;
  mag.magnitudeUsedError = kMissing;
  mag.radiiMagnitudeUncertainty = kMissing;
  mag.radiiUsedCount = 0;
  mag.atnMagnitudeAvailable = run.attenuationMagnitude;
  mag.radiiMagnitudeCode = ' ';
  mag.magnitudeCode = ' ';
  mag.magnitudeFromI0Check = 0.0;
  if (work.dataSet.epicentreMissing) return;

  const int unit = run.unitWords.outfull;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);
  IsoseismalClasses& cl = work.chain.classes;
  MethodResults& r = work.results;
  EventWork& event = work.event;
  ResultChainState& c = work.chain;
  if (cl.radiusFound) {
    // The class count is held to the number of slots, and all the spans are cut to the same n, so
    // the class table and the class data stay in step.
    const int n = std::min(run.magClassCount, kClassSlots);
    const auto un = static_cast<std::size_t>(n);
    MagnitudeClassTable table;
    table.count = n;
    table.coefficients = std::span(run.magClassCoefficients).first(un);
    table.classIntensity = std::span(run.magClassIntensity).first(un);
    table.classStd = std::span(run.magClassStd).first(un);
    table.classWeight = std::span(run.magClassWeight).first(un);
    MagnitudeClassData data;
    data.radius = std::span(cl.radius).first(un);
    data.pointCount = std::span(cl.count).first(un);
    data.epicentralIntensity = r.i0[0];  // the method-0 Ie of the earthquake, whatever the method
    MagnitudeResult result;
    if (run.magTableFromCards) {
      MAGNI1(table, data, std::span(cl.magnitude).first(un), std::span(cl.spread).first(un), result,
             run.outputLevel, ctx.units, unit);
      // MAGNI1 gives two measures: the spread becomes the magnitude error and its own error the
      // uncertainty. MAGNIT in the other branch gives just an error, so the uncertainty remains
      // missing there. The letters n and o record which of them was used.
      mag.magnitudeUsed = result.magnitude;
      mag.magnitudeUsedError = result.spread;
      mag.radiiMagnitudeUncertainty = result.error;
      mag.radiiMagnitudeCode = 'n';
    } else {
      MAGNIT(table, data, std::span(cl.magnitude).first(un), std::span(cl.spread).first(un), result,
             run.outputLevel, ctx.units, unit);
      mag.magnitudeUsed = result.magnitude;
      mag.magnitudeUsedError = result.error;
      mag.radiiMagnitudeCode = 'o';
    }
    mag.radiiUsedCount = result.classesUsed;
  }
  // Kept beyond this method: the magnitude line, its std and the difference from the intensity
  // magnitude use the method-0 values for later methods too. Method 0 must therefore run first.
  if (m == 0) {
    event.m0MomentMagnitude = mag.magnitudeUsed;
    c.methodZeroMagnitudeError = mag.magnitudeUsedError;
    c.methodZeroMagnitudeUncertainty = mag.radiiMagnitudeUncertainty;
  }
  r.mm[m] = mag.magnitudeUsed;
  r.mmErh2[m] = mag.magnitudeUsedError;
  // Without a method-0 magnitude an uncertainty has no meaning, so it is cleared before it is
  // stored and printed.
  if (event.m0MomentMagnitude == 0.0) mag.radiiMagnitudeUncertainty = kMissing;
  r.mmErh1[m] = mag.radiiMagnitudeUncertainty;
  const std::size_t k = sampleSlot(work, run);
  if (k != 0) work.replicates.momentMagnitude[k] = mag.magnitudeUsed;

  ctx.units.write(unit, kMomentMagnitude, event.m0MomentMagnitude);
  if (c.methodZeroMagnitudeError == kMissing) {
    ctx.units.write(unit, kMagnitudeStdMissing);
  } else {
    ctx.units.write(unit, kMagnitudeStd, c.methodZeroMagnitudeError);
  }
  if (run.magTableFromCards) ctx.units.write(unit, kMagnitudeUncertainty, mag.radiiMagnitudeUncertainty);
  // The bootstrap spread is known only once the samples have run, so this line is left out while
  // they are running.
  if (run.bootstrapEnabled && !work.pass.samplesRunning) {
    ctx.units.write(unit, kMagnitudeBootstrap, c.spreads.magnitude);
  }
  ctx.units.write(unit, kRadiiUsed, mag.radiiUsedCount);

  if (work.dataSet.attenuationPermitted) {
    // A straight line in the epicentral intensity: with B = 0.6, A = 1.0 and intensity 8 it gives
    // 5.8. A value above 9.99 is not cut to the ceiling but dropped to 0, so B = 1, A = 2 and
    // intensity 8, which give 10, count as no magnitude.
    double fromI0 = run.mI0CoefB * work.dataSet.location.intensity + run.mI0CoefA;
    if (fromI0 > kMagnitudeCeiling) fromI0 = 0.0;
    mag.magnitudeFromI0Check = fromI0;
    addMagnitudeDifference(work.comparison[kAtten1Radii], fromI0, event.m0MomentMagnitude);
    r.mt[m] = fromI0;
    if (k != 0) work.replicates.magnitudeFromI0[k] = fromI0;
  }
}

}  // namespace quelt
