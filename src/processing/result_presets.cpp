// Presets of the result chain's cells: per data set and per earthquake.

#include "platform/missing_value.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

void clearFitValues(DisIntFit& fit) {
  fit.line.slope = kMissing;
  fit.line.intercept = kMissing;
  fit.line.statistics.fill(kMissing);
  fit.bootstrapMeanSlope = kMissing;
  fit.bootstrapMeanIntercept = kMissing;
  fit.bootstrapStdSlope = kMissing;
  fit.bootstrapStdIntercept = kMissing;
}

void clearFits(DisIntState& d) {
  for (DisIntResults& c : d.centre) {
    for (DisIntFit* fit : {&c.selectedLocalities, &c.doughnutCentral, &c.doughnutMean}) clearFitValues(*fit);
  }
}

// The magnitude cells of method m that the stages of a data set fill (from the radii, from the
// attenuation function and, for methods 1 to 6, from Ie), and in the method-0 pass the method-0
// magnitude of the earthquake: a data set that computes none of them (no solution) reads none of an
// earlier sample's. Cells of the location (stored before the chain) and the bootstrap spreads (made
// before the final pass) are not touched.
void presetMagnitudeCells(ProcessWork& work) {
  const int method = work.pass.methodIndex;
  if (method < 0 || method >= static_cast<int>(kResultMethodCount)) return;
  const auto m = static_cast<std::size_t>(method);
  MethodResults& r = work.results;
  r.mm[m] = 0.0;
  r.mmErh1[m] = kMissing;
  r.mmErh2[m] = kMissing;
  r.mm2[m] = 0.0;
  r.mm2Erh[m] = kMissing;
  r.mtr2[m] = 0.0;
  r.mtr2Erh[m] = kMissing;
  r.i0Atn[m] = kMissing;
  r.ntotAtn[m] = 0;
  if (method > 0) {
    r.mt[m] = 0.0;
    return;
  }
  work.event.m0MomentMagnitude = 0.0;
  work.chain.methodZeroMagnitudeError = kMissing;
  work.chain.methodZeroMagnitudeUncertainty = kMissing;
}

}  // namespace

DisIntState::DisIntState() {
  clearFits(*this);
  clearReplicates();
  for (auto& slots : slotMeans) slots.fill(kMissing);
  for (auto& slots : slotStds) slots.fill(kMissing);
}

void DisIntState::clearReplicates() {
  for (auto& series : replicates) {
    for (DisIntReplicateSeries& s : series) s.fill(kMissing);
  }
}

void presetEventCells(ProcessWork& work) {
  ResultChainState& c = work.chain;
  c.methodZeroMagnitudeError = kMissing;
  c.methodZeroMagnitudeUncertainty = kMissing;
  DisIntState& d = c.disInt;
  clearFits(d);
  for (auto& slots : d.slotMeans) slots.fill(kMissing);
  for (auto& slots : d.slotStds) slots.fill(kMissing);
}

void presetDataSetCells(RunContext& ctx, ProcessWork& work) {
  ResultChainState& c = work.chain;
  AzimuthCells& az = c.azimuth;
  az.faultAzimuth = kMissing;
  az.azimuthUncertainty = kMissing;
  az.azimuthDataCount = 0;
  az.azimuthStatus = 0;
  // A result without azimuth shows no test values of an earlier data set.
  az.rayleighProbability = kMissing;
  az.kuiperLevel = kMissing;
  az.rayleighVerdict.assign(20, ' ');
  az.kuiperVerdict.assign(20, ' ');
  az.rayleighCode.assign(7, ' ');
  az.kuiperCode.assign(7, ' ');

  MagnitudeCells& m = c.magnitudes;
  m.magnitudeUsed = 0.0;
  m.magnitudeUsedError = kMissing;
  m.magnitudeUsedRadiiUncertainty = kMissing;
  m.radiiMagnitudeUncertainty = kMissing;
  m.radiiUsedCount = 0;
  m.radiiMagnitudeCode = ' ';
  m.magnitudeCode = ' ';
  m.magnitudeFromI0Check = 0.0;
  m.ieMagnitude = 0.0;
  m.ieMagnitudeUncertainty = kMissing;
  m.depthMethodDepth = kMissing;
  m.depthMethodUncertainty = kMissing;
  m.depthMethodRms = kMissing;
  m.atnMagnitudeAvailable = ctx.params.attenuationMagnitude;
  m.atnIntensity = kMissing;
  m.atnDataCount = 0;
  m.atnStatus = 0;
  presetMagnitudeCells(work);

  c.faultLength = 0.0;
  c.faultWidth = 0.0;
  c.methodZero = MethodZeroComparison{};
  c.bootstrapEllipses = BootstrapEllipses{};
  c.texts = RowTexts{};
  // The intensity-distance fits the rows of this data set show are its own.
  clearFits(c.disInt);

  // The spreads of the samples of this method pass (missing in a sample and without bootstrap).
  const BootstrapSummary& b = work.bootstrap;
  SpreadCells& s = c.spreads;
  s.latitude = b.latitude.spread;
  s.longitude = b.longitude.spread;
  s.depth = b.depth.spread;
  s.magnitude = b.magnitude.spread;
  s.azimuth = b.azimuth.spread;
  s.intensity = b.intensity.spread;
  s.faultLength = b.faultLength.spread;
  s.faultWidth = b.faultWidth.spread;
}

}  // namespace quelt
