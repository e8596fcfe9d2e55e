#pragma once
// The restart protocol as event processing keeps it: the skip over the input records of the
// earthquakes an interrupted run had finished, and the counter line of "RESTART.DAT" rewritten in
// place after the data selection of every data set (with its echo "Bootstrap info: " in the
// narrative file).

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Before the event loop. On a restart reads past LN_REST - N_DATA - 1 records of the input file
// (the records before the interrupted earthquake's header), shows "re-start: " with columns 1-20
// and 130-160 of the last one on the console and continues the event count at N_EVENT - 1, with the
// seventh MAPINFO switch as the run had it at the start of earthquake N_EVENT ("RESTART_STATE.DAT"
// keeps it: the SELMAG threshold may have cleared it for the rest of the run). On a
// fresh start the count and the lines read start at 0. endOfInput when the file ends first, and at
// once when the interrupted run was past its processing (processingWasOver): it had read every
// earthquake, and reading on after the lines its counters count would process again, under other
// numbers, the earthquakes it read after its last data set.
Flow restartSkip(RunContext& ctx, ProcessWork& work);

// At a restart that continues the processing (continuesProcessing): the records of the input file
// before the header of the earthquake it resumes at, LN_REST - N_DATA - 1, which restartSkip reads
// past.
int recordsBeforeResumedEarthquake(const RunParameters& run);

// The counter line of the current data set: the line counters of the result files grow by the
// lines a bootstrap sample or a final result writes (nothing for the lines of a data set without a
// solution that it does not write), and the 20 counters replace line 4 of
// "RESTART.DAT" (the first time in a fresh run the header line is written before it).
void writeCounterBlock(RunContext& ctx, ProcessWork& work);

// The normal end of the processing: the line counters of the last counters line, corrected for a
// data set that gave its lines back since (or, when this run wrote no counters line, as the restart
// left them), go to ctx.restart for the N_DATA step, and what the files hold to
// "RESTART_STATE.DAT" as the end of the processing.
void recordProcessingEnd(RunContext& ctx, const ProcessWork& work);

// A data set that ends the earthquake without its rows (an epicentre excluded by EXCLVOLC): the
// line counters give back what its counter line added for them, but the MATLAB rows it wrote while
// its data points were read. The next counter line carries the corrected counts.
void takeBackDataSetLines(ProcessWork& work);

// The sum a + b, held at the largest int instead of overflowing (a line counter of a file that
// could never be written so far).
int saturatedAdd(int a, int b);

}  // namespace quelt
