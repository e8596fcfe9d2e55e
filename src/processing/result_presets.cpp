// Presets of the result chain's cells: per data set and per earthquake.

#include "control/run_context.h"
#include "processing/result_stages.h"

namespace quelt {

namespace {

void clearFitValues(DisIntFit& fit) {
  fit.line.slope = 999.0;
  fit.line.intercept = 999.0;
  fit.bootstrapMeanSlope = 999.0;
  fit.bootstrapMeanIntercept = 999.0;
  fit.bootstrapStdSlope = 999.0;
  fit.bootstrapStdIntercept = 999.0;
}

}  // namespace

DisIntState::DisIntState() {
  for (DisIntResults& c : centre) {
    for (DisIntFit* fit : {&c.selectedLocalities, &c.doughnutCentral, &c.doughnutMean}) {
      clearFitValues(*fit);
      fit->line.statistics.fill(0.0);  // no fit yet in the run
    }
  }
  for (auto& series : replicates) {
    for (DisIntReplicateSeries& s : series) s.fill(999.0);
  }
  for (auto& slots : slotMeans) slots.fill(999.0);
  for (auto& slots : slotStds) slots.fill(999.0);
}

void presetEventCells(ProcessWork& work) {
  ResultChainState& c = work.chain;
  c.methodZeroMagnitudeError = 999.0;
  c.methodZeroMagnitudeUncertainty = 999.0;
  DisIntState& d = c.disInt;
  for (DisIntResults& centre : d.centre) {
    clearFitValues(centre.selectedLocalities);
    clearFitValues(centre.doughnutCentral);
    clearFitValues(centre.doughnutMean);
  }
  for (auto& slots : d.slotMeans) slots.fill(999.0);
  for (auto& slots : d.slotStds) slots.fill(999.0);
}

void presetDataSetCells(RunContext& /*ctx*/, ProcessWork& work) {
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

  c.faultLength = 0.0;
  c.faultWidth = 0.0;
  c.methodZero = MethodZeroComparison{};
  c.bootstrapEllipses = BootstrapEllipses{};
  c.texts = RowTexts{};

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
