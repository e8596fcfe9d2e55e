#pragma once
// Records of the two scratch files of an earthquake: the event copy (kEventCopyUnit and
// kLaterEventCopyUnit) and the bootstrap samples (kSampleUnit and kLaterSampleUnit). A data set in them is
// one header record followed by its data-point records; both are written and read back with the formats of
// ScratchFormats, which are the header and data-point formats of the temporary result file.

#include <string>
#include <string_view>
#include <vector>

#include "processing/event_state.h"

namespace quelt {

class FileUnits;

// Writes the header record of a data set: the 17 items of `header` with `id` and `dataCount` in
// place of the header's own count.
void writeDataSetHeader(FileUnits& units, int unit, const ScratchFormats& formats, int id,
                        const EventHeader& header, int dataCount);
// Reads a header record into `header` and `id`; false when a field cannot be converted.
bool readDataSetHeader(std::string_view record, const ScratchFormats& formats, int& id, EventHeader& header);

// One data-point record: latitude, longitude, intensity, locality.
void writeDataPoint(FileUnits& units, int unit, const ScratchFormats& formats, double latitude,
                    double longitude, double intensity, std::string_view locality);
// The text of that record, for a point written many times (each string a line of the file).
std::vector<std::string> dataPointRecords(const ScratchFormats& formats, double latitude, double longitude,
                                          double intensity, std::string_view locality);
// Reads a data-point record into entry `index` of `points`; false when a field cannot be converted.
bool readDataPoint(std::string_view record, const ScratchFormats& formats, DataPoints& points, int index);

// Values of the input file that the records the program writes and reads back cannot hold: the
// scratch copy above and the blocks of the temporary result file (temp_record_formats.h), which
// write year I4, month, day, hour, minute and second I2, magnitude, magnitude error and
// epicentral intensity F6.2, the instrumental latitude and longitude F9.4 and depth F8.3, and a
// data point's latitude and longitude F9.4 and intensity F5.1. Such a value would be written as
// asterisks and fail when read back, far from the line it came from.
//
// The first value of a header that those records cannot hold, or of its date and time that no
// calendar holds (impossibleDateTime), as "year 99999 is beyond what the program's records hold
// (-999 to 9999)" or "impossible date or time: day 29 of February 1997"; empty when there is none. The
// instrumental hypocentre counts only when it was read (`withHypocentre`).
std::string headerValueFault(const EventHeader& header, bool withHypocentre);
// The same for a data point.
std::string dataPointValueFault(double latitude, double longitude, double intensity);

}  // namespace quelt
