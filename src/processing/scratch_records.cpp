/*
 * Writes and reads back the header and data-point records of a data set, and tells beforehand
 * whether the values of an input record fit such fields. Writer and reader take the same
 * ScratchFormats and list their items in the same order, which is what ties a value to its
 * columns. The checks edit a value into its field and look for asterisks; a header that passes has
 * its date and time tested as well. They return the words of the first fault, or an empty string.
 */
#include "processing/scratch_records.h"

#include <charconv>

#include "platform/file_units.h"
#include "platform/juliantime.h"
#include "platform/unit_io.h"
#include "processing/temp_record_formats.h"

namespace quelt {

namespace {

// A value of the input and the field that holds it in the records: Fw.d, or Iw when decimals < 0.
struct HeldValue {
  std::string_view name;
  double value;
  int width;
  int decimals;
};

// "<name> <value> is beyond what the program's records hold (<least> to <largest>)" when the field
// would be written as asterisks; empty when the value fits.
std::string beyondRecords(const HeldValue& v) {
  // The edited text is searched for asterisks instead of comparing the value with limits, so that
  // rounding counts: 999.996 in F6.2 becomes 1000.00, seven characters for a field of six.
  std::string edited;
  if (v.decimals < 0) {
    editInteger(edited, static_cast<long long>(v.value), v.width, -1);
  } else {
    editFixed(edited, v.value, v.width, v.decimals);
  }
  if (edited.find('*') == std::string::npos) return {};
  const auto digits = [](int count) { return std::string(static_cast<std::size_t>(count), '9'); };
  const int decimals = std::max(v.decimals, 0);
  // The point and the decimals take their columns first: F6.2 leaves 6 - 3 = 3 whole digits, I4
  // all 4. A minus sign costs one more, so the limits read -99.99 to 999.99 and -999 to 9999.
  const int whole = v.width - (v.decimals < 0 ? 0 : decimals + 1);
  const std::string fraction = v.decimals < 0 ? "" : "." + digits(decimals);
  char shown[32];
  // to_chars writes the shortest text that reads back as the same double and no closing null, so
  // the string is built from the range up to `end`.
  const auto end = std::to_chars(shown, shown + sizeof shown, v.value).ptr;
  return std::string(v.name) + " " + std::string(shown, end) +
         " is beyond what the program's records hold (-" + digits(whole - 1) + fraction + " to " +
         digits(whole) + fraction + ")";
}

// The order of the list decides which of several faults is named, as the search ends at the first.
std::string firstBeyondRecords(std::initializer_list<HeldValue> values) {
  for (const HeldValue& v : values) {
    std::string fault = beyondRecords(v);
    if (!fault.empty()) return fault;
  }
  return {};
}

}  // namespace

// The header and data-point formats of the temporary result file.
ScratchFormats::ScratchFormats()
    : header(kTempRecordFormatTexts[kTempHeaderFormat]), point(kTempRecordFormatTexts[kTempPointFormat]) {}

void writeDataSetHeader(FileUnits& units, int unit, const ScratchFormats& formats, int id,
                        const EventHeader& h, int dataCount) {
  // The items stand in the order of the format and of the list in readDataSetHeader; a change to
  // one needs the same change to the other.
  units.write(unit, formats.header, id, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
              h.magnitude, dataCount, h.localityTail, h.magnitudeError, h.epicentralIntensity,
              h.magnitudeType, h.magnitude2, h.magnitude2Error, h.magnitude2Type);
}

bool readDataSetHeader(std::string_view record, const ScratchFormats& formats, int& id, EventHeader& h) {
  // The texts are set to blanks of their full lengths before the read, so `h` has lost its former
  // texts even when the result is false. The instrumental hypocentre is not an item of the record
  // and stays as it was.
  h.locality.assign(40, ' ');
  h.localityTail.assign(7, ' ');
  h.magnitudeType.assign(4, ' ');
  h.magnitude2Type.assign(4, ' ');
  const ReadStatus status =
      readRecord(formats.header, record, id, h.year, h.month, h.day, h.hour, h.minute, h.second, h.locality,
                 h.magnitude, h.dataCount, h.localityTail, h.magnitudeError, h.epicentralIntensity,
                 h.magnitudeType, h.magnitude2, h.magnitude2Error, h.magnitude2Type);
  return status != ReadStatus::error;
}

void writeDataPoint(FileUnits& units, int unit, const ScratchFormats& formats, double latitude,
                    double longitude, double intensity, std::string_view locality) {
  units.write(unit, formats.point, latitude, longitude, intensity, locality);
}

std::vector<std::string> dataPointRecords(const ScratchFormats& formats, double latitude, double longitude,
                                          double intensity, std::string_view locality) {
  return writeRecords(formats.point, latitude, longitude, intensity, locality);
}

bool readDataPoint(std::string_view record, const ScratchFormats& formats, DataPoints& points, int index) {
  // The entry must exist already: nothing here makes room for `index` or checks it.
  std::string& locality = points.locality[static_cast<std::size_t>(index)];
  locality.assign(20, ' ');
  const auto i = static_cast<std::size_t>(index);
  return readRecord(formats.point, record, points.latitude[i], points.longitude[i], points.intensity[i],
                    locality) != ReadStatus::error;
}

std::string headerValueFault(const EventHeader& h, bool withHypocentre) {
  // The widths and decimals repeat those of the record formats and must change with them.
  std::string fault = firstBeyondRecords({{"year", static_cast<double>(h.year), 4, -1},
                                          {"month", static_cast<double>(h.month), 2, -1},
                                          {"day", static_cast<double>(h.day), 2, -1},
                                          {"hour", static_cast<double>(h.hour), 2, -1},
                                          {"minute", static_cast<double>(h.minute), 2, -1},
                                          {"second", static_cast<double>(h.second), 2, -1},
                                          {"magnitude", h.magnitude, 6, 2},
                                          {"magnitude error", h.magnitudeError, 6, 2},
                                          {"epicentral intensity", h.epicentralIntensity, 6, 2}});
  if (fault.empty() && withHypocentre) {
    fault = firstBeyondRecords({{"instrumental latitude", h.instLatitude, 9, 4},
                                {"instrumental longitude", h.instLongitude, 9, 4},
                                {"instrumental depth", h.instDepth, 8, 3}});
  }
  if (!fault.empty()) return fault;
  // Tested last, so a year of 99999 is reported as beyond the records and not as an impossible
  // date.
  const std::string impossible = impossibleDateTime(h.year, h.month, h.day, h.hour, h.minute, h.second);
  return impossible.empty() ? std::string() : "impossible date or time: " + impossible;
}

std::string dataPointValueFault(double latitude, double longitude, double intensity) {
  // By the rule in beyondRecords, F9.4 holds -999.9999 to 9999.9999 and F5.1 holds -99.9 to 999.9.
  return firstBeyondRecords(
      {{"latitude", latitude, 9, 4}, {"longitude", longitude, 9, 4}, {"intensity", intensity, 5, 1}});
}

}  // namespace quelt
