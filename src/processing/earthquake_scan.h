#pragma once
// EarthquakeScan: the earthquakes of the input file read as the method-0 pass meets them, without
// processing them: each header by the header reader of the method-0 pass (readEarthquakeHeader),
// then as many data-point records as it announces. A run reads them so where it must know the
// earthquakes before a restart point (the names they claimed, and the check of the restart counters
// against the input file), reading their data points past; and in every pass that reads the whole
// file before the processing, its data points taken by the readers of the processing: the TEMPREAD
// and STATREAD scans, and the read at the start of a run (processing/input_records_check.h).

#include <string>

#include "processing/event_input.h"
#include "processing/event_state.h"

namespace quelt {

class FileUnits;
class Format;
struct RunParameters;

// How a pass takes the data-point records of an earthquake.
enum class PointCheck {
  parsed,      // converted with FORMATI and checked (parseInputDataPoint): the earthquakes that the
               // method-0 pass processes, and every earthquake of the STATREAD scan
  passedOver,  // read past, refused only with the layout of a header (passOverInputDataPoint): the
               // earthquakes that the method-0 pass passes over (thresholdVerdict)
};

enum class PointRead { taken, endOfInput, refused };

class EarthquakeScan {
 public:
  // Reads the input file open on `unit` from where it stands; its data points only read past
  // (readPastDataPoints).
  EarthquakeScan(FileUnits& units, int unit, const RunParameters& run, const Format& eventFormat);
  // A scan that takes the records as the passes of the run take them, with the run's formats
  // (`setup.eventFormat` present): a header refused where it reads as a data point names the
  // earthquake before it, which may have more points than it announces, as in the method-0 pass.
  EarthquakeScan(FileUnits& units, int unit, const RunParameters& run, const ProcessSetup& setup);

  // The next earthquake's header into h, as the method-0 pass reads it; false at the end of the
  // file or on a header that the method-0 pass refuses (fault() says why).
  bool nextHeader(EventHeader& h);
  // Reads past `count` data-point records (none when it is 0 or less); false when the file ends
  // first.
  bool readPastDataPoints(int count);
  // A scan with the run's formats: the next record as data point `number` (from 1) of the
  // earthquake of the last header, taken as `check` says (parsed: its values in point()).
  PointRead nextDataPoint(int number, PointCheck check);
  // The same as the TEMPREAD scan takes it: with `codedFormat`, whose intensity descriptor reads a
  // text (parseCodedDataPoint), the intensity into `intensityText`.
  PointRead nextCodedDataPoint(int number, const Format& codedFormat, std::string& intensityText);
  // The values of the last data point parsed.
  const PointValues& point() const { return point_; }
  // The last record read, as the record-error exit shows it (blank-padded to kInputRecordLength).
  const std::string& record() const { return record_; }
  // The records read so far: the lines of the input file up to here.
  int linesRead() const { return linesRead_; }
  // Why the last header or data point was refused; empty when it was not.
  std::string fault() const { return refusal_.words(); }
  // The same as a value, with the layout that its words advise and the mend they ask for.
  const RecordRefusal& refusal() const { return refusal_; }

 private:
  const RunParameters& run_;
  const Format& eventFormat_;
  const ProcessSetup* setup_ = nullptr;
  std::string record_;
  int linesRead_ = 0;
  InputRecords records_;
  RecordRefusal refusal_;
  EarthquakeInInput earthquake_;  // the last header read, as the words of a refusal name it
  PointValues point_;
};

// The earthquakes from where `scan` stands to the end of the file, as a pass over the whole file
// reads them: each header into `h`, then `onHeader(h)`, then each of its data points by
// `readPoint(h, number)` (number from 1), which reads it by the scan (nextDataPoint,
// nextCodedDataPoint) and returns what the scan gives. An earthquake cut short by the end of the
// file ends the pass as the end of the file does. True at the end of the file; false at a header or
// data point refused (scan.fault() says why).
template <class OnHeader, class ReadPoint>
bool scanEarthquakes(EarthquakeScan& scan, EventHeader& h, OnHeader&& onHeader, ReadPoint&& readPoint) {
  while (scan.nextHeader(h)) {
    onHeader(h);
    for (int number = 1; number <= h.dataCount; ++number) {
      const PointRead read = readPoint(h, number);
      if (read == PointRead::endOfInput) return true;
      if (read == PointRead::refused) return false;
    }
  }
  return scan.refusal().empty();
}

// The same with nothing done at a header.
template <class ReadPoint>
bool scanEarthquakes(EarthquakeScan& scan, EventHeader& h, ReadPoint&& readPoint) {
  const auto atHeader = [](const EventHeader&) {};
  return scanEarthquakes(scan, h, atHeader, readPoint);
}

// A record that `scan` refused, for the record-error exit: the record, its line and why into `work`;
// returns recordError.
Flow scanRefusal(const EarthquakeScan& scan, ProcessWork& work);

}  // namespace quelt
