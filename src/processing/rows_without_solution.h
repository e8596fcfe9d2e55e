#pragma once
// The rows of a data set in which the selection kept no data point: the "-" rows of the
// per-earthquake tables (final pass) or of their bootstrap twins (samples, with SECBTSTRP).

namespace quelt {

struct RunContext;
struct ProcessWork;

void writeRowsWithoutSolution(RunContext& ctx, ProcessWork& work);

}  // namespace quelt
