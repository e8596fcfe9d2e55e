/*
 * Carries one data set from its location to its result rows by calling the stages in a fixed
 * order. The stages pass values on through work and ctx, so the order matters: distances come
 * before radii, and radii before depth and magnitudes. runResultChain first presets the data-set
 * cells, so a data set without selected points skips the located stages and still hands preset
 * cells to the closing steps.
 */
#include "processing/result_chain.h"

#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The chain of a located data set: from the intensity-point files through distances, radii,
// depth, magnitudes and the fault's box to the rows of the result tables.
void resultOfLocatedDataSet(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  const DataSetState& set = work.dataSet;

  if (run.pqOption && normalOutput(pass, run)) writeIntensityPointFiles(ctx, work);
  if (run.relDep) intensityDistanceRegressions(ctx, work);
  bootstrapCovariance(ctx, work);
  widenMapExtent(ctx.params, set.location.latitude, set.location.longitude);
  if (pass.methodIndex == 0 && normalOutput(pass, run) && run.bewMethod) gridSearch(ctx, work);
  dataPointDistances(ctx, work);
  isoseismalRadii(ctx, work);
  storeCalibrationData(ctx, work);
  depthFromRadii(ctx, work);
  magnitudeFromRadii(ctx, work);
  attenuationMagnitudeStage(ctx, work);
  chooseUsedMagnitude(ctx, work);
  reloadMagnitudeSet(work);
  faultDimensions(ctx, work);

  ResultShape shape = ResultShape::circle;
  // The azimuth stage runs only when the magnitude threshold test is false. If it then returns
  // false as well, the shape stays a circle.
  if (boxMagnitudeThreshold(ctx, work)) {
    circleCorners(work);
  } else if (faultAzimuthAndBox(ctx, work)) {
    shape = ResultShape::box;
  }
  // Must come before the rows are written, because they copy the texts and row magnitudes kept in
  // work.chain.
  prepareRowFields(ctx, work, shape);
  writeResultRows(ctx, work, shape);
}

}  // namespace

void beginEventResults(ProcessWork& work) { presetEventCells(work); }

void runResultChain(RunContext& ctx, ProcessWork& work, ResultChainEntry entry) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  presetDataSetCells(ctx, work);

  if (entry != ResultChainEntry::noSelection) {
    if (entry == ResultChainEntry::attenuationLocated) finishLocationReport(ctx, work);
    resultOfLocatedDataSet(ctx, work);
  }

  if (run.relDep) writeRelationRows(ctx, work);
  chooseTempResultUnit(ctx, work);
  capResultValues(ctx, work);
  // True for a bootstrap sample while the secondary bootstrap is off; such a sample adds no
  // temporary block.
  const bool sampleWithoutRecords = run.bootstrapEnabled && run.bootstrapActive && !run.secondaryBootstrap;
  if (!sampleWithoutRecords) writeTempResultBlock(ctx, work);
  if (pass.finalPass) handFinalResultOn(ctx, work);
  // The loop test (next sample or next method pass) is the driver's.
}

void handFinalResultOn(RunContext& ctx, ProcessWork& work) {
  flagReferenceZones(ctx, work);
  if (ctx.params.resumeSwitches[kResumeF] || work.pass.resumeNow) handToSummaryTables(ctx, work);
}

}  // namespace quelt
