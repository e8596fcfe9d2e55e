#pragma once
// EarthquakeScan: the earthquakes of the input file read again as the method-0 pass meets them,
// without processing them: each header record (one blank record before it passed over, as the
// header read does), parsed with the FORMATE format, then as many data-point records as it
// announces, read past. A run reads them so where it must know the earthquakes before a restart
// point: the names they claimed, and the check of the restart counters against the input file.

#include <string>

#include "processing/event_state.h"

namespace quelt {

class FileUnits;
class Format;
struct RunParameters;

class EarthquakeScan {
 public:
  // Reads the input file open on `unit` from where it stands.
  EarthquakeScan(FileUnits& units, int unit, const RunParameters& run, const Format& eventFormat);

  // The next earthquake's header into h (its magnitudes, epicentral intensity and locality preset
  // as the method-0 pass presets them); false at the end of the file or on a header that cannot be
  // parsed.
  bool nextHeader(EventHeader& h);
  // Reads past `count` data-point records (none when it is 0 or less); false when the file ends
  // first.
  bool readPastDataPoints(int count);
  // The records read so far: the lines of the input file up to here.
  int linesRead() const { return linesRead_; }

 private:
  bool next();

  FileUnits& units_;
  int unit_;
  const RunParameters& run_;
  const Format& eventFormat_;
  std::string record_;
  int linesRead_ = 0;
};

}  // namespace quelt
