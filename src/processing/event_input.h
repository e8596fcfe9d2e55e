#pragma once
// The input file of earthquakes: one header record per earthquake followed by as many data-point
// records as the header announces, parsed with the run-time formats of the FORMATE and FORMATI
// cards. Every record is first read whole (at most 1000 characters, blank-padded) into
// ProcessWork::inputRecord and counted in the input lines read (LN_REST). The texts taken from the
// records (the localities of the earthquake and of its points, the header record that the MATLAB
// table copies) have every byte of a control character (C0 byte or DEL; in UTF-8 a C1 control,
// U+2028 or U+2029) replaced by a blank, so that none reaches a file the run writes; outfull.dat
// alone echoes a record as read.

#include <string>
#include <string_view>

#include "processing/event_state.h"

namespace quelt {

struct RunContext;

// Next record of the input file into work.inputRecord; false at the end of the file (nothing
// counted then).
bool readInputRecord(RunContext& ctx, ProcessWork& work);

// Header read of the method-0 pass: the next record (one blank record before it is reported as
// " Empty record: " and passed over), kept as the event's header record and parsed into
// work.event.header: 11 items, or 14 with the instrumental hypocentre in a calibration run with a
// law letter; outside calibration runs the console shows the "ooooo" line and the HEAD card parses
// the record a second time with 14 items. A format that ends before the list does is no error.
// A header whose values the program's records cannot hold, or whose date or time does not exist
// (headerValueFault), is refused as a record that cannot be read, with the reason in
// work.inputRecordFault. Returns next, endOfInput or recordError.
Flow readEventHeader(RunContext& ctx, ProcessWork& work);

// Parses a header record into h as the header read does, without its console line (the scan of
// the earthquakes before a restart point); false when a field cannot be converted.
bool parseEventHeader(const RunParameters& run, const Format& format, std::string_view record,
                      EventHeader& h);

// Parses a data-point record with the FORMATI format into entry `index` of `points` (latitude,
// longitude, intensity, 20-character locality); false when a field cannot be converted or the
// format is not usable, and false with the reason in `fault` when a value is beyond what the
// program's records hold (dataPointValueFault).
bool parseInputDataPoint(const ProcessSetup& setup, std::string_view record, DataPoints& points, int index,
                         std::string& fault);

}  // namespace quelt
