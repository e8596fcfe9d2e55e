// Fault azimuth of a data set (ORIENN, or ORIENT under VERS3) with the AZVAR substitution of
// method 0's azimuth, the Rayleigh and Kuiper verdicts, the rejection of uniform bootstrap
// azimuths, the stores per method and per sample, the COMPCOEF magnitude-intensity pair and the
// corners of the seismogenic box, or of the square that stands in for it when no azimuth exists.

#include <span>

#include "methods/box.h"
#include "methods/orienn.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "run/calibration_data.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kFromMethodZero("(' azimuth from method 0 : ',5F8.3)");
const Format kAzimuth("(' Fault azimuth (deg)   : ',F7.1)");
const Format kAzimuthUncertainty("(' Azimuth uncertainty   : ',F7.1)");
const Format kAzimuthBootstrap("(' Azimuth Btstrp std    : ',F7.1)");
const Format kAzimuthData("(' No. of data used      : ',I5)");
const Format kRayleighLine("(' Rayleigh Test         : uniformity h0 hypothesis ',a)");
const Format kKuiperLine("(' Kuiper   Test         : uniformity h0 hypothesis ',a)");
const Format kWarning("(' WARNING:              : Unreliable fault azimuth')");
// 25X is the width of the label, so the second row of four values lines up under the first.
const Format kBoxVertices("(/,' Box vertices          : ',4F9.4,/,25X,4F9.4)");

constexpr double kBoxDip = 45.0;

// Entry i of the first four belongs to kLevels[i]; the fifth is for a test that reaches none of
// them. The code "uniform" is compared as text in faultAzimuthAndBox, so changing it here alone
// would end the rejection of uniform bootstrap azimuths.
constexpr AzimuthVerdict kVerdicts[5] = {
    {"rejected s.l. < 0.01", " <0.01 "}, {"rejected s.l. <0.025", " <0.025"},
    {"rejected s.l. < 0.05", " <0.05 "}, {"tent rej s.l. < 0.10", " <0.10 "},
    {"not rejected        ", "uniform"},
};
// Kept in ascending order, since rayleighVerdict stops at the first level above the probability
// and must find the strictest one.
constexpr double kLevels[4] = {0.01, 0.025, 0.05, 0.10};

// The estimator over the selected points; its status decides between box and circle.
void estimateAzimuth(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  AzimuthCells& az = work.chain.azimuth;
  const DataSetState& set = work.dataSet;
  const PointGeometry& g = work.chain.geometry;
  const auto n = static_cast<std::size_t>(set.points.count);
  AzimuthInput in;
  // The spans view the arrays held in work without copying them, cut to the n points of this data
  // set.
  in.distances = std::span(g.distance).first(n);
  in.azimuths = std::span(g.azimuth).first(n);
  in.intensities = std::span(set.points.intensity).first(n);
  in.n = set.points.count;
  in.referenceIntensity = run.version4 ? set.location.maxIntensity : set.location.intensity;
  in.cramCoefA = run.cramCoefA;
  in.cramCoefB = run.cramCoefB;
  in.faultLength = work.chain.faultLength;
  in.minPoints = run.azimuthMinPoints;
  in.maxDecrements = run.azimuthMaxDecrements;
  in.outputLevel = run.outputLevel;
  in.localities = std::span(set.points.locality).first(n);
  // Without these terms the three spans keep the defaults of AzimuthInput.
  if (g.withAzimuthTerms) {
    in.cubeRootDistances = std::span(g.cubeRootDistance).first(n);
    in.sinDoubled = std::span(g.sinDoubled).first(n);
    in.cosDoubled = std::span(g.cosDoubled).first(n);
  }
  AzimuthResult out;
  // The result starts from the current cells, so a field the estimator does not write returns to
  // its cell unchanged.
  out.azimuth = az.faultAzimuth;
  out.circularError = az.azimuthUncertainty;
  out.rayleighProbability = az.rayleighProbability;
  out.kuiperLevel = az.kuiperLevel;
  out.pointCount = az.azimuthDataCount;
  const int unit = run.unitWords.outfull;
  if (run.version4) {
    ORIENN(in, out, ctx.units, unit);
  } else {
    ORIENT(in, out, ctx.units, unit);
  }
  az.faultAzimuth = out.azimuth;
  az.azimuthUncertainty = out.circularError;
  az.rayleighProbability = out.rayleighProbability;
  az.kuiperLevel = out.kuiperLevel;
  az.azimuthDataCount = out.pointCount;
  az.azimuthStatus = out.status;
}

// Card AZVAR: method 0 keeps its azimuth; a later method whose epicentre lies in the sea or farther
// than the AZVAR distance from method 0's takes it over.
void substituteMethodZeroAzimuth(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  if (!run.azimuthVariant) return;
  ResultChainState& c = work.chain;
  AzimuthCells& az = c.azimuth;
  // Method 0 has to run before the others, because they read what is stored here; if it found no
  // azimuth, the missing value is what they take over.
  if (work.pass.methodIndex == 0) {
    az.methodZeroAzimuth = az.faultAzimuth;
    az.methodZeroAzimuthUncertainty = az.azimuthUncertainty;
    az.methodZeroAzimuthBootstrapStd = c.spreads.azimuth;
    return;
  }
  // The distance test is strict: with a limit of 50, a method at 50 keeps its own azimuth and one
  // at 50.1 takes method 0's.
  if (work.dataSet.zones.inSea || c.methodZero.distance > run.azimuthVariantValue) {
    // Azimuth, uncertainty and spread move together, while the status, data count and test results
    // remain those of the method's own estimate.
    az.faultAzimuth = az.methodZeroAzimuth;
    az.azimuthUncertainty = az.methodZeroAzimuthUncertainty;
    c.spreads.azimuth = az.methodZeroAzimuthBootstrapStd;
    ctx.units.write(run.unitWords.outfull, kFromMethodZero, az.faultAzimuth, az.azimuthUncertainty,
                    c.spreads.azimuth);
  }
}

void writeBoxVertices(RunContext& ctx, const BoxCorners& b) {
  // Corners are printed in the order 0, 1, 3, 2, which differs from their order in the arrays.
  ctx.units.write(ctx.params.unitWords.outfull, kBoxVertices, b.latitude[0], b.longitude[0], b.latitude[1],
                  b.longitude[1], b.latitude[3], b.longitude[3], b.latitude[2], b.longitude[2]);
}

}  // namespace

// Returns the strictest level that the probability lies below: 0.03 passes over 0.01 and 0.025 and
// stops at 0.05. A probability of exactly 0.10, or one that is not a number, gives "not rejected".
AzimuthVerdict rayleighVerdict(double probability) {
  for (int i = 0; i < 4; ++i) {
    if (probability < kLevels[i]) return kVerdicts[i];
  }
  return kVerdicts[4];
}

// The level is a step of the table and not a probability, so it is matched by equality; a value
// such as 0.03, which is no entry of kLevels, gives "not rejected".
AzimuthVerdict kuiperVerdict(double level) {
  for (int i = 0; i < 4; ++i) {
    if (level == kLevels[i]) return kVerdicts[i];
  }
  return kVerdicts[4];
}

// Estimates the azimuth, applies the AZVAR substitution, then reports, stores and builds the
// corners. Returns true when the estimate succeeded and BOX made the corners, false when the
// square took their place.
bool faultAzimuthAndBox(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  ResultChainState& c = work.chain;
  AzimuthCells& az = c.azimuth;
  DataSetState& set = work.dataSet;
  const PassState& pass = work.pass;
  const int m = pass.methodIndex;
  const int unit = run.unitWords.outfull;
  // Cleared first, so that a data set without an estimate does not inherit the azimuth of the one
  // before it.
  az.faultAzimuth = kMissing;
  az.azimuthUncertainty = kMissing;
  az.azimuthDataCount = 0;

  // A data set without epicentre has no distances of its own: no estimate.
  const bool permitted = !(run.attenuationLocation && m != 0) || set.attenuationPermitted;
  // The attenuationPermitted flag counts only for methods after 0 in a run with
  // attenuationLocation; otherwise the estimate is permitted whatever it says.
  if (permitted && !set.epicentreMissing) {
    estimateAzimuth(ctx, work);
  } else {
    // Marks an estimate that was not tried, which keeps the message on insufficient data below
    // from being written.
    az.azimuthStatus = -1;
  }
  // Has to come before the report and the stores, so that they show the substituted azimuth.
  substituteMethodZeroAzimuth(ctx, work);

  if (az.azimuthStatus == 0) {
    ctx.units.write(unit, kAzimuth, az.faultAzimuth);
    ctx.units.write(unit, kAzimuthUncertainty, az.azimuthUncertainty);
    if (run.bootstrapEnabled && !pass.samplesRunning)
      ctx.units.write(unit, kAzimuthBootstrap, c.spreads.azimuth);
    ctx.units.write(unit, kAzimuthData, az.azimuthDataCount);
    const AzimuthVerdict rayleigh = rayleighVerdict(az.rayleighProbability);
    const AzimuthVerdict kuiper = kuiperVerdict(az.kuiperLevel);
    az.rayleighVerdict = rayleigh.verdict;
    az.rayleighCode = rayleigh.code;
    az.kuiperVerdict = kuiper.verdict;
    az.kuiperCode = kuiper.code;
    ctx.units.write(unit, kRayleighLine, az.rayleighVerdict);
    ctx.units.write(unit, kKuiperLine, az.kuiperVerdict);
    if (az.rayleighProbability >= 0.10 && az.kuiperLevel >= 0.10) ctx.units.write(unit, kWarning);

    set.circleFlag = false;
    const bool sample = isBootstrapSample(pass, run);
    // Both tests must find the sample uniform; one rejection is enough to keep its azimuth. It is
    // blanked before the stores below, so the replicate holds the missing value instead of a
    // meaningless direction.
    if (sample && az.rayleighCode == "uniform" && az.kuiperCode == "uniform") {
      set.circleFlag = true;
      az.faultAzimuth = kMissing;
    }
    const auto slot = static_cast<std::size_t>(m);
    // The slots per method are written in the final pass alone; other passes leave them as they
    // are.
    if (pass.finalPass) {
      MethodResults& r = work.results;
      r.naz[slot] = az.azimuthDataCount;
      r.azim[slot] = az.faultAzimuth;
      r.azErh[slot] = az.azimuthUncertainty;
      r.kuiper[slot] = az.kuiperCode;
      r.rayleigh[slot] = az.rayleighCode;
    }
    // A negative sample number becomes a huge unsigned value here and fails the upper bound below;
    // slot 0 is not written either.
    const auto k = static_cast<std::size_t>(pass.sampleNumber);
    if (sample && k >= 1 && k < kReplicateSlots) work.replicates.azimuth[k] = az.faultAzimuth;
    const double header = work.event.header.magnitude;
    // The same object as run but not const, for the calibration counter handed over below.
    RunParameters& params = ctx.params;
    // Zero stands for no value in both the intensity and the header magnitude, so a pair is stored
    // only when both exist.
    if (set.location.intensity != 0.0 && params.computeMagCoefficients && header != 0.0) {
      storeMagnitudeIntensityPair(ctx.calibration, CalibrationPairKind::magnitudeCoefficients,
                                  params.calibrationCounters[kMioPairCount], header, set.location.intensity,
                                  work.event.eventId, ctx.console);
    }
    az.boxDip = kBoxDip;
    BOX(set.location.latitude, set.location.longitude, az.faultAzimuth, az.boxDip, c.faultLength,
        c.faultWidth, az.corners);
    writeBoxVertices(ctx, az.corners);
    return true;
  }

  // Reached with any status other than 0; the message is for an estimate that was tried and
  // failed, and shows its status.
  if (az.azimuthStatus != -1)
    ctx.units.writeList(unit, "Insufficient data to compute azimuth", az.azimuthStatus);
  circleCorners(work);
  set.circleFlag = true;
  return false;
}

// The square needs only the epicentre, length and width, no azimuth. Without an epicentre the
// corners keep the values they had, so a caller must not take them for those of this data set.
void circleCorners(ProcessWork& work) {
  const DataSetState& set = work.dataSet;
  if (set.epicentreMissing) return;
  ResultChainState& c = work.chain;
  MIGEN2(set.location.latitude, set.location.longitude, c.faultLength, c.faultWidth, c.azimuth.corners);
}

}  // namespace quelt
