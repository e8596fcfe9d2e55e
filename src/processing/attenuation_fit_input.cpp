/*
 * Gathers what the attenuation-function location needs from the run's settings, a data set's
 * points and the earthquake's method-0 solution. One function builds the input, the other the
 * starting solution; neither changes its arguments.
 */
#include "processing/attenuation_fit_input.h"

#include <span>

#include "run/run_context.h"

namespace quelt {

EpcseaInput attenuationFitInput(const RunContext& ctx, int method, const DataPoints& points) {
  const RunParameters& run = ctx.params;
  const auto n = static_cast<std::size_t>(points.count);
  EpcseaInput in;
  in.settings.method = method;
  in.count = points.count;
  // The spans view the arrays of `points` without copying, so `points` must outlive their use, and
  // its count must lie between 0 and the array size.
  in.latitude = std::span(points.latitude).first(n);
  in.longitude = std::span(points.longitude).first(n);
  in.intensity = std::span(points.intensity).first(n);
  in.names = std::span(points.locality).first(n);
  in.settings.outputLevel = run.outputLevel;
  in.settings.minData = run.attLocMinData;
  in.settings.mIeCoefA = run.mIeCoefA;
  in.settings.mIeCoefB = run.mIeCoefB;
  in.settings.weightIntervals = run.distanceWeightIntervals;
  in.settings.likelihood = run.regressionMethod;
  const char law = ctx.folders.lawLetter[0];
  // Any letter other than S or s selects 2, not just E.
  in.settings.selectionLaw = (law == 'S' || law == 's') ? 1 : 2;
  in.settings.bilinear = {run.bilinearA0, run.bilinearA1, run.bilinearA2};
  in.settings.latHalfRange = run.attLocParameters[kAttLocLatitudeRange];
  in.settings.lonHalfRange = run.attLocParameters[kAttLocLongitudeRange];
  in.settings.maxDepth = run.attLocParameters[kAttLocMaxDepth];
  return in;
}

EpcseaResult attenuationFitStart(const EventWork& event, double depth) {
  // Fields not set below keep the defaults of EpcseaResult.
  EpcseaResult out;
  out.latitude = event.methodZeroLatitude;
  out.longitude = event.methodZeroLongitude;
  out.intensity = event.methodZeroIntensity;
  out.depth = depth;
  return out;
}

}  // namespace quelt
