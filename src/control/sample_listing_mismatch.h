#pragma once
// The check of a restart that continues the processing on the listings of bootstrap samples that
// the earthquakes before the point it resumes at wrote: the resumed run does not write them again
// (their samples are gone), and the export draws the bootstrap pages from them, so each must be the
// file the run wrote. It reads them and changes nothing.

#include "control/lost_line_end.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RunContext;

// The first listing of `point` (ProcessingPoint::listings, each named as the run names it) that is
// not the file the run wrote, with its path as the file system sees it: not a regular file below
// the output folder (missing, a symbolic link, a folder, a FIFO or a device, none of them followed,
// read or waited on, or reached through a link out of the output folder), or holding other lines
// than it was written with (cut short, lines added, its last line without its line end). Empty when
// each holds its lines.
TableShortfall sampleListingMismatch(const RunContext& ctx, const ProcessingPoint& point);

}  // namespace quelt
