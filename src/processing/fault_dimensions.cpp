// Fault length and width from the used magnitude, and the SELMAG threshold below which a data set
// gets no azimuth and no box (a circle result).

#include <cmath>

#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kLength("(/,' Fault length (Km)     : ',F7.1)");
const Format kLengthBootstrap("(' Fault Btstrp leng. std: ',F7.1)");
const Format kWidth("(' Fault width (Km)      : ',F7.1)");
const Format kWidthBootstrap("(' Fault Btstrp width std: ',F7.1)");
const Format kTooSmall("(/,1X,A,F5.2)");

}  // namespace

void faultDimensions(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  ResultChainState& c = work.chain;
  const double magnitude = c.magnitudes.magnitudeUsed;
  c.faultLength = 0.0;
  c.faultWidth = 0.0;
  if (magnitude > 0.0 && magnitude < 9.9) {
    c.faultLength = std::pow(10.0, run.lengthCoefB * magnitude + run.lengthCoefA);
    c.faultWidth = std::pow(10.0, run.widthCoefB * magnitude + run.widthCoefA);
  }
  const int unit = run.unitWords.outfull;
  const bool spreads = work.pass.finalPass && run.bootstrapEnabled;
  ctx.units.write(unit, kLength, c.faultLength);
  if (spreads) ctx.units.write(unit, kLengthBootstrap, c.spreads.faultLength);
  ctx.units.write(unit, kWidth, c.faultWidth);
  if (spreads) ctx.units.write(unit, kWidthBootstrap, c.spreads.faultWidth);

  // A sample without a magnitude (0) or without a fault size (0) stays missing (999) in its series,
  // so that the spreads come from the samples that have them.
  const auto k = static_cast<std::size_t>(work.pass.sampleNumber);
  if (isBootstrapSample(work.pass, run) && k >= 1 && k < kReplicateSlots) {
    if (magnitude != 0.0) work.replicates.magnitude[k] = magnitude;
    if (c.faultLength > 0.0) {
      work.replicates.faultLength[k] = c.faultLength;
      work.replicates.faultWidth[k] = c.faultWidth;
    }
  }
  if (work.pass.finalPass) {
    const auto m = static_cast<std::size_t>(work.pass.methodIndex);
    work.results.length[m] = c.faultLength;
    work.results.width[m] = c.faultWidth;
  }
}

bool boxMagnitudeThreshold(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  const double magnitude = work.chain.magnitudes.magnitudeUsed;
  if (!run.boxesAboveMagnitude || !(magnitude < run.boxMagnitudeMin)) return false;
  const int unit = run.unitWords.outfull;
  ctx.units.write(unit, kTooSmall, "Magnitude too small:", magnitude);
  ctx.units.writeList(unit, "Azimuth computations skipped");
  work.dataSet.circleFlag = true;
  run.mapinfoSwitches[kThresholdMapSwitch] = false;  // for the rest of the run
  return true;
}

}  // namespace quelt
