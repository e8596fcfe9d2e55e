/*
 * Steps through the input file one earthquake at a time, a header and then its data points,
 * without processing any of them. All reads go through one record reader that shares the current
 * record and the line count, so calls must follow file order: a header, then the points it
 * announces. The earthquake of the last accepted header and the latest refusal are kept between
 * calls, so that an error can be worded.
 */
#include "processing/earthquake_scan.h"

#include "platform/file_units.h"

namespace quelt {

EarthquakeScan::EarthquakeScan(FileUnits& units, int unit, const RunParameters& run,
                               const Format& eventFormat)
    : run_(run), eventFormat_(eventFormat), records_(units, unit, record_, linesRead_) {}

EarthquakeScan::EarthquakeScan(FileUnits& units, int unit, const RunParameters& run,
                               const ProcessSetup& setup)
    : run_(run),
      eventFormat_(*setup.eventFormat),
      setup_(&setup),
      records_(units, unit, record_, linesRead_) {}

bool EarthquakeScan::nextHeader(EventHeader& h) {
  const Format* pointFormat =
      setup_ != nullptr && setup_->intensityFormat ? &*setup_->intensityFormat : nullptr;
  // The earthquake passed in is still the previous one; it is replaced only after this header is
  // accepted, so a refusal here can name the earthquake before it.
  const HeaderRecord read = readEarthquakeHeader(records_, run_, eventFormat_, pointFormat, h, earthquake_);
  refusal_ = read.refusal;
  if (read.outcome != HeaderRead::header) return false;
  earthquake_ = {linesRead_, h.dataCount};
  return true;
}

bool EarthquakeScan::readPastDataPoints(int count) {
  for (int i = 0; i < count; ++i) {
    if (!records_.next()) return false;
  }
  return true;
}

PointRead EarthquakeScan::nextDataPoint(int number, PointCheck check) {
  if (!records_.next()) return PointRead::endOfInput;
  // Cleared only once a record has been read, so the end of the input leaves the earlier refusal
  // state untouched.
  refusal_ = {};
  // Without a setup there are no formats to check against, so the record counts as taken unread
  // and point_ keeps its old values.
  if (setup_ == nullptr) return PointRead::taken;
  const bool taken =
      check == PointCheck::parsed
          ? parseInputDataPoint(*setup_, record_, point_, earthquake_, number, linesRead_, refusal_)
          : passOverInputDataPoint(*setup_, record_, earthquake_, number, linesRead_, refusal_);
  return taken ? PointRead::taken : PointRead::refused;
}

PointRead EarthquakeScan::nextCodedDataPoint(int number, const Format& codedFormat,
                                             std::string& intensityText) {
  if (!records_.next()) return PointRead::endOfInput;
  refusal_ = {};
  if (setup_ == nullptr) return PointRead::taken;
  return parseCodedDataPoint(*setup_, codedFormat, record_, intensityText, earthquake_, number, linesRead_,
                             refusal_)
             ? PointRead::taken
             : PointRead::refused;
}

Flow scanRefusal(const EarthquakeScan& scan, ProcessWork& work) {
  work.inputRecord = scan.record();
  work.inputRecordLine = scan.linesRead();
  work.inputRecordFault = scan.fault();
  return Flow::recordError;
}

}  // namespace quelt
