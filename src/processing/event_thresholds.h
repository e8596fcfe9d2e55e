#pragma once
// The filters of an earthquake header in its method-0 pass: the magnitude and data-count
// thresholds (THRMAG, THRNINT) and the instrumental depth threshold of calibration runs with a law
// letter (THRDEP). (A header of more than the 2,500 data points of an earthquake is refused when it
// is read; with the HEAD card an id beyond the per-event reference table only leaves its record
// unstored.)
//
// A rejected earthquake is reported on the narrative unit, its data-point records are read past
// without taking their values, but one with the layout of a header is refused as in a processed
// earthquake, and a stop trace ends the report; the driver then reads the next header.

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// What the filters say of a header, reporting nothing.
enum class ThresholdVerdict { kept, belowThreshold, tooDeep };
ThresholdVerdict thresholdVerdict(const RunParameters& run, const EventHeader& h);

// next: the earthquake passes; endEvent: rejected (records read past, trace written);
// endOfInput: the input file ended while its records were read past; recordError: a record read
// past has the layout of a header (work.inputRecordFault says so).
Flow applyEventThresholds(RunContext& ctx, ProcessWork& work);

// Reads past `count` data-point records of the input file (none for a count of 0 or less), each
// checked by passOverInputDataPoint: next, endOfInput at the end of the file, or recordError.
Flow readPastDataPoints(RunContext& ctx, ProcessWork& work, int count);

}  // namespace quelt
