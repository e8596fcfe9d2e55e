#pragma once
// The filters of an earthquake header in its method-0 pass: the magnitude and data-count
// thresholds (THRMAG, THRNINT), the instrumental depth threshold of calibration runs with a law
// letter (THRDEP), and the limits of the program's tables: at most 2,500 data points per
// earthquake and, with the HEAD card, an id within the per-event reference table (10,000).
//
// A rejected earthquake is reported on the narrative unit, its data-point records are read past
// without being parsed, and a stop trace ends the report; the driver then reads the next header.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// What the filters say of a header, reporting nothing.
enum class ThresholdVerdict { kept, belowThreshold, tooDeep, tooManyPoints };
ThresholdVerdict thresholdVerdict(const RunParameters& run, const EventHeader& h);

// next: the earthquake passes; endEvent: rejected (records read past, trace written);
// endOfInput: the input file ended while its records were read past.
Flow applyEventThresholds(RunContext& ctx, ProcessWork& work);

// Reads past `count` records of the input file (none for a count of 0 or less); false at the end
// of the file.
bool readPastDataPoints(RunContext& ctx, ProcessWork& work, int count);

}  // namespace quelt
