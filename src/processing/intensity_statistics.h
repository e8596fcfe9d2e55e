#pragma once
// STATREAD: the counts of the data points of the whole input file per half-degree intensity class,
// in total and per century, written to "intensity_statistics.xls" before the event loop.

#include <string>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// The slot of an intensity x (already rounded): 2x for a multiple of the rounding step, 25 for 4.6,
// 26 for any other value (and for a multiple beyond slot 24).
int intensitySlot(double x, double step);

// Counts the input file and writes the table, from its start in a new run and in a resumed one
// alike (the table of the run that goes through). next, or recordError for a record that cannot be
// decoded.
Flow writeIntensityStatistics(RunContext& ctx, ProcessWork& work);

// The program path of the table: "intensity_statistics.xls" in the output folder.
std::string intensityStatisticsPath(const RunContext& ctx);

}  // namespace quelt
