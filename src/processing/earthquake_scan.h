#pragma once
// EarthquakeScan: the earthquakes of the input file read again as the method-0 pass meets them,
// without processing them: each header by the header reader of the method-0 pass
// (readEarthquakeHeader), then as many data-point records as it announces, read past. A run reads
// them so where it must know the earthquakes before a restart point: the names they claimed, and
// the check of the restart counters against the input file.

#include <string>

#include "processing/event_input.h"
#include "processing/event_state.h"

namespace quelt {

class FileUnits;
class Format;
struct RunParameters;

class EarthquakeScan {
 public:
  // Reads the input file open on `unit` from where it stands.
  EarthquakeScan(FileUnits& units, int unit, const RunParameters& run, const Format& eventFormat);

  // The next earthquake's header into h, as the method-0 pass reads it; false at the end of the
  // file or on a header that the method-0 pass refuses (fault() says why).
  bool nextHeader(EventHeader& h);
  // Reads past `count` data-point records (none when it is 0 or less); false when the file ends
  // first.
  bool readPastDataPoints(int count);
  // The records read so far: the lines of the input file up to here.
  int linesRead() const { return linesRead_; }
  // Why the last header was refused; empty when it was not.
  const std::string& fault() const { return fault_; }

 private:
  const RunParameters& run_;
  const Format& eventFormat_;
  std::string record_;
  int linesRead_ = 0;
  InputRecords records_;
  std::string fault_;
};

}  // namespace quelt
