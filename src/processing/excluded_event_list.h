#pragma once
// NOMARE: the ids of the earthquakes to be marked as excluded, one per record (I5), read once
// before the event loop from the file attached to kExcludedListOrStatisticsUnit ("fort.44" in the
// working folder).

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Reads the list into setup.excludedIds; at most 1,000 ids are kept (a longer list is reported on
// the console and cut). An id is read by the rule of a value in its field (readRecordTraced): a
// record that does not hold one integer within columns 1-5 (letters, "    10" with its 0 in column
// 6, which would mark earthquake 1) is reported on the console with its line, the field, its text
// and why, and passed over: it marks no earthquake. A blank line is passed over without a word, and
// so is a byte-order mark at the start of the file (readUserFileLine).
// A list that begins with the byte-order mark of UTF-16 is reported so, with the mark and how to
// save the file, and not read: it marks no earthquake; so does no file. Anything else at its name
// that cannot be opened as a regular file (FileUnits::openToRead: a folder, a FIFO, a device) ends
// the run (stopOnFile, status 4).
void loadExcludedEventList(RunContext& ctx, ProcessSetup& setup);

// Writes the exclusion report (letter K) for every entry of the list equal to the event id.
void markExcludedEvent(RunContext& ctx, const ProcessWork& work);

}  // namespace quelt
