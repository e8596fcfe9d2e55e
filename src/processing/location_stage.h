#pragma once
// The location of a data set: the per-data-set resets, the barycentre of method 0 (EPCNTR) with the
// EXCLVOLC exclusion test, or the attenuation-function location of methods 1 to 6 (EPCSEA) started
// from the method-0 solution of the earthquake; the scaling of the error ellipses to the ELLIPCL
// confidence, the zone flags of the epicentre (POLY), the location report in the narrative file,
// and the per-sample values of a bootstrap sample.

#include "processing/event_state.h"
#include "processing/result_chain.h"

namespace quelt {

struct RunContext;

enum class LocationOutcome {
  located,      // the data set goes on in the result chain at `entry`
  noSelection,  // no data point selected: the messages are written, the rows without solution follow
  excluded,     // the method-0 epicentre lies in the EXCLVOLC zone: the earthquake ends
};

struct LocationStageResult {
  LocationOutcome outcome = LocationOutcome::located;
  ResultChainEntry entry = ResultChainEntry::located;
};

LocationStageResult locateDataSet(RunContext& ctx, ProcessWork& work);

// A semi-axis of the error ellipse or ellipsoid scaled to the confidence: a negative one or one
// above 998 becomes 999 (with its azimuth and plunge), any other is multiplied by `scale`.
void scaleAxis(double scale, double& axis, double& azimuth, double* plunge);

// The ellipse scale factors of the ELLIPCL confidence p: 1 and 1 for p = 0; p and p from 1 on; the
// square roots of the chi-square quantiles of p with 2 and 3 degrees of freedom for 0 < p < 1;
// both left at 0 for p < 0.
void ellipseScaleFactors(double p, ChiSquareData& chiSquare, double& scale2D, double& scale3D);

}  // namespace quelt
