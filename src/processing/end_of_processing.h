#pragma once
// The two returns of PROCESS: the normal end at the end of the input file (the per-earthquake
// tables closed, " END OF COMPUTATIONS " between lines of '%' in "outfull.dat", and with VERS4
// and OUTPUT 10 or more the comparison between magnitude estimates), and the input record error
// exit (the record, " Anomalous End Program", Ierrmod 2).

#include <string_view>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

void endOfProcessing(RunContext& ctx, const ProcessWork& work);

// Writes to "outfull.dat" itself (kOutfullUnit), also while bootstrap samples run, and leaves the
// narrative unit word on it, so that the main program's closing record lands there too.
void inputRecordErrorExit(RunContext& ctx, const ProcessWork& work);

// The words of that exit for `record` (blank-padded as read), of line `line` of the input file (0:
// a record of a scratch file) refused for `fault`: in "outfull.dat" the record and " Anomalous End
// Program", on the console the line and the file, the record and why; Ierrmod 2.
void reportInputRecordError(RunContext& ctx, std::string_view record, int line, std::string_view fault);

}  // namespace quelt
