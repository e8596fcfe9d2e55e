#pragma once
// NOMARE: the ids of the earthquakes to be marked as excluded, one per record (I5), read once
// before the event loop from the file attached to kExcludedListOrStatisticsUnit ("fort.44" in the
// working folder).

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Reads the list into setup.excludedIds; at most 1,000 ids are kept (a longer list is reported on
// the console and cut), and a record that is not an integer is reported and passed over.
void loadExcludedEventList(RunContext& ctx, ProcessSetup& setup);

// Writes the exclusion report (letter K) for every entry of the list equal to the event id.
void markExcludedEvent(RunContext& ctx, const ProcessWork& work);

}  // namespace quelt
