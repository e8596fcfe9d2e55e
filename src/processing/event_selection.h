#pragma once
// The preparation of a method pass of an earthquake: the console echo, the generated name of an
// earthquake without locality, the header filters (method-0 pass), the zone flags of the
// instrumental epicentre, the earthquake's counts and file-name texts, the NOMARE marks, the copy
// to the event copy scratch file and the bootstrap decision.

#include <string>

#include "processing/event_state.h"

namespace quelt {

class Format;
struct RunContext;

// next: the pass goes on; endEvent: the earthquake is skipped or has no data points; endOfInput;
// recordError.
Flow prepareMethodPass(RunContext& ctx, ProcessWork& work);

// Date texts of an earthquake for file names: the year in 4 digits ('-' first for a negative
// year), month, day, hour and minute in 2 digits with leading zeros (absolute values).
void buildDateTexts(EventWork& event);

// A resumed run: the per-earthquake names of the earthquakes before the restart point (event
// numbers 1 to the one processing continues after; every earthquake of the input file when the
// processing was over), claimed as their method-0 passes claimed them, from their headers read
// again in the input file.
void claimEarlierEventNames(RunContext& ctx, const ProcessWork& work);

// The same for earthquakes 1 to `last` of the input file at `path` (a program path), their headers
// read with `eventFormat`, into ctx.eventNames: nothing when the file cannot be opened.
void claimEventNames(RunContext& ctx, const std::string& path, const Format& eventFormat, int last);

}  // namespace quelt
