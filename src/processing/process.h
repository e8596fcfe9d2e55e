#pragma once
// PROCESS: event processing, the per-earthquake batch driver. The main program calls it once,
// after the cumulative and temporary result files are open, with Ierrmod at 0 and
// attenuationDepthCopy set.
//
// It returns with Ierrmod 0 (an end of the input file ends the processing normally) or 2 (an
// input record that cannot be read, reported in the narrative file). Before it returns it leaves
// the temporary result files open and positioned after the last block it wrote, the map extent
// (geoExtent) and the calibration counters filled, and line 4 of "RESTART.DAT" holding the
// counters of the last data set.

namespace quelt {

struct RunContext;

void PROCESS(RunContext& ctx);

}  // namespace quelt
