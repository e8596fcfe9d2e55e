/*
 * Holds the whole test of a data point in the form that takes the two bounds, to which the form
 * with the run parameters passes its own, so both answer alike.
 */
#include "processing/data_point_selection.h"

#include <cmath>

#include "platform/missing_value.h"
#include "run/run_parameters.h"

namespace quelt {

bool selectedDataPoint(const RunParameters& run, double latitude, double longitude, double intensity) {
  return selectedDataPoint(run.intensityRange[kIntensityMin], run.intensityRange[kIntensityMax], latitude,
                           longitude, intensity);
}

bool selectedDataPoint(double intensityMin, double intensityMax, double latitude, double longitude,
                       double intensity) {
  // Both bounds are inclusive. A coordinate of exactly 0 refuses the point, even when the other
  // one is good.
  return intensity >= intensityMin && intensity <= intensityMax && isPresent(std::fabs(latitude)) &&
         isPresent(std::fabs(longitude)) && latitude != 0.0 && longitude != 0.0;
}

}  // namespace quelt
