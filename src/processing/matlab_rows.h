#pragma once
// The rows of "MATLAB_PQ.DAT" (MATLAB card): per earthquake, in the method-0 data set of normal
// output, the header record as read from the input file, the event row, and one row per data point
// of the data set before the selection.

#include <string_view>

namespace quelt {

struct RunContext;
struct ProcessWork;

// The header record and the event row.
void writeMatlabEventRows(RunContext& ctx, ProcessWork& work);
// The row of one data-point record of the data set (the record as read from the scratch file, with
// its values in entry `index` of work.dataSet.points before the selection overwrites it).
void writeMatlabPointRow(RunContext& ctx, ProcessWork& work, int index);

}  // namespace quelt
