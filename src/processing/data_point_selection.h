#pragma once
// The selection of the data points of a data set: the reading of a data set (data_set_reading.h)
// keeps the points it selects, and so do the threads that convert the bootstrap samples ahead of
// it (sample_fits.h).

namespace quelt {

struct RunParameters;

// The selection of a data point: intensity within INTRANGE, both coordinates non-zero and below
// 998 in size.
bool selectedDataPoint(const RunParameters& run, double latitude, double longitude, double intensity);
// The same with the INTRANGE bounds given.
bool selectedDataPoint(double intensityMin, double intensityMax, double latitude, double longitude,
                       double intensity);

}  // namespace quelt
