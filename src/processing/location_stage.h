#pragma once
// The location of a data set: the per-data-set resets, the barycentre of method 0 (EPCNTR) with the
// EXCLVOLC exclusion test, or the attenuation-function location of methods 1 to 6 (EPCSEA) started
// from the method-0 solution of the earthquake; the scaling of the error ellipses to the ELLIPCL
// confidence, the zone flags of the epicentre (POLY), the location report in the narrative file,
// and the per-sample values of a bootstrap sample.

#include <span>

#include "processing/event_state.h"
#include "processing/result_chain.h"

namespace quelt {

class FileUnits;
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

// Whether the fitted epicentral intensity of method m lies above XII (m3 to m6 fit it up to 14).
bool intensityAboveScale(int method, double intensity);

// Lines of the location block for a solution at the edges of the model: one per fitted parameter
// that ended on a bound of the fit's box, naming it with the bound (" Parameter on bound    : "),
// and one for an epicentral intensity above XII (" Beyond the scale      : ").
void writeEdgeOfModelLines(FileUnits& units, int unit, int method, const BoundsReached& bounds,
                           double intensity);

// The line of a fit whose used data are not above its fitted parameters (sigma among them when it
// is fitted): " Errors not computed   : 3 used data for 7 fitted parameters".
void writeWithoutFreedomLine(FileUnits& units, int unit, int usedCount, int fitVariables);

// The semi-axes of an error ellipse or ellipsoid: when at least one was computed, or when none was
// (`noneComputed`, a fit without errors), a line " Axis not computed     : " with the name of each
// that was not (999).
void writeMissingAxisLines(FileUnits& units, int unit, std::span<const double> axes,
                           std::span<const char* const> names, bool noneComputed = false);

// A semi-axis of the error ellipse or ellipsoid scaled to the confidence: a negative one or one
// above 998 becomes 999 (with its azimuth and plunge), any other is multiplied by `scale`.
void scaleAxis(double scale, double& axis, double& azimuth, double* plunge);

// The ellipse scale factors of the ELLIPCL confidence p: 1 and 1 for p = 0; p and p from 1 on; the
// square roots of the chi-square quantiles of p with 2 and 3 degrees of freedom for 0 < p < 1;
// both left at 0 for p < 0.
void ellipseScaleFactors(double p, ChiSquareData& chiSquare, double& scale2D, double& scale3D);

}  // namespace quelt
