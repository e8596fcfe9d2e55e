#include "processing/earthquake_scan.h"

#include "platform/file_units.h"

namespace quelt {

EarthquakeScan::EarthquakeScan(FileUnits& units, int unit, const RunParameters& run,
                               const Format& eventFormat)
    : run_(run), eventFormat_(eventFormat), records_(units, unit, record_, linesRead_) {}

bool EarthquakeScan::nextHeader(EventHeader& h) {
  const HeaderRecord read = readEarthquakeHeader(records_, run_, eventFormat_, nullptr, h);
  fault_ = read.fault;
  return read.outcome == HeaderRead::header;
}

bool EarthquakeScan::readPastDataPoints(int count) {
  for (int i = 0; i < count; ++i) {
    if (!records_.next()) return false;
  }
  return true;
}

}  // namespace quelt
