// Presets of the result chain's cells: per data set and per earthquake.

#include "run/run_context.h"
#include "processing/result_stages.h"

namespace quelt {

namespace {

void clearFitValues(DisIntFit& fit) {
  fit.line.slope = 999.0;
  fit.line.intercept = 999.0;
  fit.line.statistics.fill(999.0);
  fit.bootstrapMeanSlope = 999.0;
  fit.bootstrapMeanIntercept = 999.0;
  fit.bootstrapStdSlope = 999.0;
  fit.bootstrapStdIntercept = 999.0;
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
  r.mmErh1[m] = 999.0;
  r.mmErh2[m] = 999.0;
  r.mm2[m] = 0.0;
  r.mm2Erh[m] = 999.0;
  r.mtr2[m] = 0.0;
  r.mtr2Erh[m] = 999.0;
  r.i0Atn[m] = 999.0;
  r.ntotAtn[m] = 0;
  if (method > 0) {
    r.mt[m] = 0.0;
    return;
  }
  work.event.m0MomentMagnitude = 0.0;
  work.chain.methodZeroMagnitudeError = 999.0;
  work.chain.methodZeroMagnitudeUncertainty = 999.0;
}

}  // namespace

DisIntState::DisIntState() {
  clearFits(*this);
  clearReplicates();
  for (auto& slots : slotMeans) slots.fill(999.0);
  for (auto& slots : slotStds) slots.fill(999.0);
}

void DisIntState::clearReplicates() {
  for (auto& series : replicates) {
    for (DisIntReplicateSeries& s : series) s.fill(999.0);
  }
}

void presetEventCells(ProcessWork& work) {
  ResultChainState& c = work.chain;
  c.methodZeroMagnitudeError = 999.0;
  c.methodZeroMagnitudeUncertainty = 999.0;
  DisIntState& d = c.disInt;
  clearFits(d);
  for (auto& slots : d.slotMeans) slots.fill(999.0);
  for (auto& slots : d.slotStds) slots.fill(999.0);
}

void presetDataSetCells(RunContext& ctx, ProcessWork& work) {
  ResultChainState& c = work.chain;
  AzimuthCells& az = c.azimuth;
  az.faultAzimuth = 999.0;
  az.azimuthUncertainty = 999.0;
  az.azimuthDataCount = 0;
  az.azimuthStatus = 0;
  // A result without azimuth shows no test values of an earlier data set.
  az.rayleighProbability = 999.0;
  az.kuiperLevel = 999.0;
  az.rayleighVerdict.assign(20, ' ');
  az.kuiperVerdict.assign(20, ' ');
  az.rayleighCode.assign(7, ' ');
  az.kuiperCode.assign(7, ' ');

  MagnitudeCells& m = c.magnitudes;
  m.magnitudeUsed = 0.0;
  m.magnitudeUsedError = 999.0;
  m.magnitudeUsedRadiiUncertainty = 999.0;
  m.radiiMagnitudeUncertainty = 999.0;
  m.radiiUsedCount = 0;
  m.radiiMagnitudeCode = ' ';
  m.magnitudeCode = ' ';
  m.magnitudeFromI0Check = 0.0;
  m.ieMagnitude = 0.0;
  m.ieMagnitudeUncertainty = 999.0;
  m.depthMethodDepth = 999.0;
  m.depthMethodUncertainty = 999.0;
  m.depthMethodRms = 999.0;
  m.atnMagnitudeAvailable = ctx.params.attenuationMagnitude;
  m.atnIntensity = 999.0;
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
