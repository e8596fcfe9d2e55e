#include "processing/earthquake_scan.h"

#include "platform/file_units.h"
#include "processing/event_input.h"

namespace quelt {

EarthquakeScan::EarthquakeScan(FileUnits& units, int unit, const RunParameters& run,
                               const Format& eventFormat)
    : units_(units), unit_(unit), run_(run), eventFormat_(eventFormat) {}

bool EarthquakeScan::next() {
  if (!units_.readLine(unit_, record_)) return false;
  record_.resize(static_cast<std::size_t>(kInputRecordLength), ' ');
  ++linesRead_;
  return true;
}

bool EarthquakeScan::nextHeader(EventHeader& h) {
  if (!next()) return false;
  if (record_.find_first_not_of(' ', 0) >= 50 && !next()) return false;
  h.magnitude = h.magnitudeError = h.magnitude2 = h.magnitude2Error = h.epicentralIntensity = 0.0;
  h.locality.assign(40, ' ');
  return parseEventHeader(run_, eventFormat_, record_, h);
}

bool EarthquakeScan::readPastDataPoints(int count) {
  for (int i = 0; i < count; ++i) {
    if (!next()) return false;
  }
  return true;
}

}  // namespace quelt
