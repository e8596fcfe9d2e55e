// The attenuation magnitude of a data set (MAGNI2, card ATTMAG) with its lines, comparison sums and
// COMPCATT pairs; the choice of the magnitude the later stages use, with its code letter; and the
// reload of the method's magnitude set that the rows print.

#include <span>

#include "methods/magni2.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "run/calibration_data.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The leading slash ends a record first, so the attenuation lines start after an empty line in the
// output.
const Format kAtnIntensity("(/,' I0 (ATN)              : ',F7.2)");
const Format kAtnData("(' Data used             : ',I5)");
const Format kAtnMagnitude("(' Moment magnitude (ATN): ',2F7.2)");
const Format kAtnDifference("(' Diff. Moment Mag-(ATN): ',2F7.2)");
const Format kAtnStd("(' Magnitude std         : ',2F7.2)");
const Format kAtnStdDifference("(' Diff. Moment M-ATN std: ',2F7.2)");
const Format kAtnBootstrap("(' Magnitude Btstrp std  : ',F7.2)");
const Format kUsedMagnitude("(' Used magnitude        : ',F7.2)");

// An exclusive upper limit: 9.98 is accepted, 9.99 is not. It also keeps the missing-value codes
// near 999 from being taken as magnitudes.
constexpr double kMagnitudeCeiling = 9.99;

// Keeps count, sum and sum of squares, enough for a mean and a standard deviation without storing
// the values. Differences 0.2 and -0.1 give count 2, sum 0.1 and squares 0.05. Nothing is filtered
// here, so a caller must exclude missing values itself.
void addDifference(ComparisonRow& row, double difference) {
  ++row.count;
  row.sum += difference;
  row.sumSquares += difference * difference;
}

// Both ends are excluded, so a magnitude of exactly 0.0, the "none" value, fails a test with low
// 0.0.
bool between(double low, double value, double high) { return value > low && value < high; }

// An error is present below 998; a difference with one that is not is itself missing.
double errorDifference(double a, double b) { return isPresent(a) && isPresent(b) ? a - b : kMissing; }

// Magnitudes have two absent forms, 0 or less and the missing code, so isPresent alone would let a
// 0.0 through as a real value.
bool magnitudePresent(double m) { return between(0.0, m, kPresentLimit); }

}  // namespace

double magnitudeDifference(double a, double b) {
  return magnitudePresent(a) && magnitudePresent(b) ? a - b : kMissing;
}

// A pair with either magnitude absent leaves the row untouched, its count included, so the
// averages rest on complete pairs only.
void addMagnitudeDifference(ComparisonRow& row, double a, double b) {
  if (magnitudePresent(a) && magnitudePresent(b)) addDifference(row, a - b);
}

// Runs MAGNI2 on the current data set, files the result under the method index and prints it. It
// must come before chooseUsedMagnitude, which reads r.mm2 and resets the magnitudeUsed cells that
// serve here as working storage. A data set without an epicentre, or a run without the option,
// leaves magnitude 0 and missing errors and prints nothing.
void attenuationMagnitudeStage(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  MagnitudeCells& mag = work.chain.magnitudes;
  MethodResults& r = work.results;
  const DataSetState& set = work.dataSet;
  const int unit = run.unitWords.outfull;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);

  mag.magnitudeUsed = 0.0;
  mag.magnitudeUsedError = kMissing;
  mag.magnitudeUsedRadiiUncertainty = kMissing;
  double second = kMissing;
  double secondError = kMissing;
  bool ran = false;
  if (!set.epicentreMissing && run.attenuationMagnitude) {
    ran = true;
    const LocationData& law = ctx.location;
    const auto n = static_cast<std::size_t>(set.points.count);
    AttenuationMagnitudeInput in;
    in.mIeCoefA = run.mIeCoefA;
    in.mIeCoefB = run.mIeCoefB;
    in.attenuationLinear = law.attenuationLinear;
    in.attenuationLog = law.attenuationLog;
    in.attenuationDepth = law.attenuationDepth;
    in.n = set.points.count;
    // Distances and intensities are matched by index, so both are cut to the same n points;
    // entries beyond n do not belong to this data set.
    in.distances = std::span(work.chain.geometry.distance).first(n);
    in.intensities = std::span(set.points.intensity).first(n);
    in.epicentralIntensity = set.location.intensity;
    in.minData = run.attMagMinData;
    // Method 0 uses the depth that belongs to the attenuation law; the other methods use the depth
    // of their own solution.
    in.depth = m == 0 ? law.attenuationDepth : set.location.depth;
    in.weightIntervals = run.distanceWeightIntervals;
    const char letter = ctx.folders.lawLetter[0];
    // Only S or s selects option 1; every other letter, a blank included, gives 2.
    in.lawOption = (letter == 'S' || letter == 's') ? 1 : 2;
    in.bilinearCoeffs = {run.bilinearA0, run.bilinearA1, run.bilinearA2};
    AttenuationMagnitudeResult out;
    // The result starts from 0 and missing values, so a field that MAGNI2 does not set comes back
    // as absent.
    out.magnitude = mag.magnitudeUsed;
    out.magnitudeError = mag.magnitudeUsedError;
    out.trimmedMagnitude = second;
    out.trimmedError = secondError;
    out.intensity = kMissing;
    MAGNI2(in, ctx.location, out, run.outputLevel, ctx.units, unit);
    mag.magnitudeUsed = out.magnitude;
    mag.magnitudeUsedError = out.magnitudeError;
    second = out.trimmedMagnitude;
    secondError = out.trimmedError;
    mag.atnIntensity = out.intensity;
    mag.atnDataCount = out.dataUsed;
    mag.atnStatus = out.status;

    // Status 0 means no result: the method arrays, replicates, comparison sums and calibration
    // pairs then stay as they were.
    if (mag.atnStatus != 0) {
      r.mm2[m] = mag.magnitudeUsed;
      r.mm2Erh[m] = mag.magnitudeUsedError;
      r.mtr2[m] = second;
      r.mtr2Erh[m] = secondError;
      const auto k = static_cast<std::size_t>(work.pass.sampleNumber);
      // Slot 0 is not used for samples, and the upper test keeps a high sample number from writing
      // past the replicate arrays.
      if (isBootstrapSample(work.pass, run) && k >= 1 && k < kReplicateSlots) {
        work.replicates.attenuationMagnitude[k] = mag.magnitudeUsed;
        work.replicates.attenuationTrimmedMagnitude[k] = second;
      }
      r.i0Atn[m] = mag.atnIntensity;
      r.ntotAtn[m] = mag.atnDataCount;
      const EventWork& event = work.event;
      addDifference(work.comparison[kIntNewClas], mag.atnIntensity - set.location.intensity);
      addMagnitudeDifference(work.comparison[kMagNewClas], mag.magnitudeUsed, event.m0MomentMagnitude);
      if (set.attenuationPermitted) {
        // The sign is opposite to that of the kMagNewClas row above. With a method-0 magnitude of
        // 5.5 and an attenuation magnitude of 5.3, that row receives -0.2 and this one 0.2.
        addMagnitudeDifference(work.comparison[kAttenRadii], event.m0MomentMagnitude, mag.magnitudeUsed);
        addMagnitudeDifference(work.comparison[kAttenAtten1], event.m0MagnitudeFromI0,
                               set.location.magnitudeFromI0);
        const double header = event.header.magnitude;
        // The data count must exceed the minimum: with a minimum of 10, a pair needs at least 11
        // data. A header magnitude of 0 means none and gives no pair.
        if (run.computeAttCoefficients && header > 0.0 && mag.atnDataCount > run.calibrationMinCount) {
          storeMagnitudeIntensityPair(ctx.calibration, CalibrationPairKind::attenuation,
                                      run.calibrationCounters[kAttMioPairCount], header, mag.atnIntensity,
                                      event.eventId, ctx.console);
        }
      }
    } else {
      mag.atnMagnitudeAvailable = false;
    }
  }

  // Copied even when nothing was computed, so the attenuation cells show 0 and missing values
  // instead of those of an earlier data set.
  mag.atnMagnitude = mag.magnitudeUsed;
  mag.atnMagnitudeError = mag.magnitudeUsedError;
  mag.atnMagnitude2 = second;
  mag.atnMagnitude2Error = secondError;
  // atnStatus is set only when MAGNI2 was called, so ran is tested first; otherwise a status left
  // by an earlier pass could print lines for a magnitude not computed here.
  if (!ran || mag.atnStatus == 0) return;
  ctx.units.write(unit, kAtnIntensity, mag.atnIntensity);
  ctx.units.write(unit, kAtnData, mag.atnDataCount);
  ctx.units.write(unit, kAtnMagnitude, mag.atnMagnitude, mag.atnMagnitude2);
  const double m0 = work.event.m0MomentMagnitude;
  if (run.attenuationMagnitude && run.outputLevel >= 4) {
    ctx.units.write(unit, kAtnDifference, magnitudeDifference(m0, mag.atnMagnitude),
                    magnitudeDifference(m0, mag.atnMagnitude2));
  }
  ctx.units.write(unit, kAtnStd, mag.atnMagnitudeError);
  const double m0Error = work.chain.methodZeroMagnitudeError;
  if (isPresent(m0Error) && run.outputLevel >= 4)
    ctx.units.write(unit, kAtnStdDifference, errorDifference(m0Error, mag.atnMagnitudeError));
  // The spread is printed only outside the sampling passes, not once for each sample.
  if (run.bootstrapEnabled && !work.pass.samplesRunning) {
    ctx.units.write(unit, kAtnBootstrap, work.chain.spreads.magnitude);
  }
}

// Takes the first acceptable candidate in a fixed order, then lets the header magnitude replace it
// when the run asks for that. For a method other than 0 with r.mm 0.0, r.mm2 5.2 and r.mt 5.0, the
// result is 5.2 with code a. With no candidate the magnitude stays 0 and its error missing.
void chooseUsedMagnitude(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  ResultChainState& c = work.chain;
  MagnitudeCells& mag = c.magnitudes;
  MethodResults& r = work.results;
  const EventWork& event = work.event;
  const int method = work.pass.methodIndex;
  const auto m = static_cast<std::size_t>(method);

  // Needed because attenuationMagnitudeStage leaves its own result in these cells; without the
  // reset it would pass for the chosen magnitude when no candidate fits.
  mag.magnitudeUsed = 0.0;
  mag.magnitudeUsedError = kMissing;
  mag.magnitudeUsedRadiiUncertainty = kMissing;
  // A data set without a solution has no magnitude (0, error 999): none of the earthquake's other
  // data sets, nor its header, stands in for it.
  if (work.dataSet.epicentreMissing) {
    r.me[m] = mag.magnitudeUsed;
    r.meErh[m] = mag.magnitudeUsedError;
    return;
  }
  if (method == 0) {
    const double m0 = event.m0MomentMagnitude;
    const double m0FromI0 = event.m0MagnitudeFromI0;
    if (between(0.0, m0, kMagnitudeCeiling)) {
      mag.magnitudeUsed = m0;
      mag.magnitudeUsedError = c.methodZeroMagnitudeError;
      mag.magnitudeUsedRadiiUncertainty = c.methodZeroMagnitudeUncertainty;
      // A present uncertainty takes the place of the formal error: with error 0.30 and uncertainty
      // 0.15, 0.15 is used. It is also written to mmErh2, from which reloadMagnitudeSet takes the
      // printed error, so that reload has to come afterwards.
      if (isPresent(c.methodZeroMagnitudeUncertainty)) {
        mag.magnitudeUsedError = c.methodZeroMagnitudeUncertainty;
        r.mmErh2[0] = c.methodZeroMagnitudeUncertainty;
      }
      mag.magnitudeCode = mag.radiiMagnitudeCode;
    } else if (between(0.0, m0FromI0, kMagnitudeCeiling)) {
      mag.magnitudeUsed = m0FromI0;
      mag.magnitudeUsedError = r.mtErh[0];
      if (isPresent(c.methodZeroMagnitudeUncertainty)) {
        mag.magnitudeUsedError = c.methodZeroMagnitudeUncertainty;
        r.mmErh2[0] = c.methodZeroMagnitudeUncertainty;
      }
      mag.magnitudeCode = 'i';
    }
  } else if (between(0.1, r.mm[m], kMagnitudeCeiling)) {
    mag.magnitudeUsed = r.mm[m];
    mag.magnitudeUsedError = r.mmErh2[m];
    mag.magnitudeUsedRadiiUncertainty = r.mmErh1[m];
    if (isPresent(r.mmErh1[m])) {
      mag.magnitudeUsedError = r.mmErh1[m];
      r.mmErh2[m] = r.mmErh1[m];
    }
    mag.magnitudeCode = mag.radiiMagnitudeCode;
  } else if (between(0.1, r.mm2[m], kMagnitudeCeiling)) {
    mag.magnitudeUsed = r.mm2[m];
    mag.magnitudeUsedError = r.mm2Erh[m];
    mag.magnitudeCode = 'a';
  } else if (between(0.1, r.mt[m], kMagnitudeCeiling)) {
    mag.magnitudeUsed = r.mt[m];
    mag.magnitudeUsedError = r.mtErh[m];
    mag.magnitudeCode = 'i';
  }

  const double header = event.header.magnitude;
  // The header value wins over any computed one in these runs. The bootstrap spread is cleared
  // because it describes the computed magnitude, not the header's.
  if ((run.computeAttCoefficients || run.useEventMagnitude || run.computeMagCoefficients) &&
      between(0.1, header, kMagnitudeCeiling)) {
    ctx.units.write(run.unitWords.outfull, kUsedMagnitude, header);
    mag.magnitudeUsed = header;
    mag.magnitudeUsedError = event.header.magnitudeError;
    c.spreads.magnitude = kMissing;
    mag.magnitudeCode = 's';
  }
  r.me[m] = mag.magnitudeUsed;
  r.meErh[m] = mag.magnitudeUsedError;
}

// Copies the stored results of the current method into the row cells. Call it after the stages
// that fill or adjust those arrays, since later changes do not reach the row.
void reloadMagnitudeSet(ProcessWork& work) {
  const MethodResults& r = work.results;
  RowMagnitudes& row = work.chain.rowMagnitudes;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);
  row.radii = r.mm[m];
  row.radiiError = r.mmErh2[m];
  row.radiiUncertainty = r.mmErh1[m];
  row.radiiBst = r.mmBst[m];
  row.fromI0 = r.mt[m];
  row.fromI0Error = r.mtErh[m];
  row.fromI0Bst = r.mtBst[m];
  row.dataMean = r.mma[m];
  row.dataMeanStd = r.mmaErh[m];
  row.dataMeanBst = r.mmaBst[m];
  row.dataTrimmed = r.mtra[m];
  row.dataTrimmedStd = r.mtraErh[m];
  row.dataTrimmedBst = r.mtraBst[m];
  row.ie = r.mta[m];
  row.ieUncertainty = r.mtaErh[m];
  row.ieBst = r.mtaBst[m];
  row.atn = r.mm2[m];
  row.atnError = r.mm2Erh[m];
  row.atnBst = r.mm2Bst[m];
  row.atn2 = r.mtr2[m];
  row.atn2Error = r.mtr2Erh[m];
  row.atn2Bst = r.mtr2Bst[m];
  row.spare = r.mt2[m];
  row.spareError = r.mt2Erh[m];
  row.spareBst = r.mt2Bst[m];
  // The attenuation cells are set from the stored arrays too, so they agree with the row even if
  // the last pass left other values there.
  work.chain.magnitudes.atnMagnitude = row.atn;
  work.chain.magnitudes.atnMagnitudeError = row.atnError;
  work.chain.magnitudes.atnMagnitude2 = row.atn2;
  work.chain.magnitudes.atnMagnitude2Error = row.atn2Error;
}

}  // namespace quelt
