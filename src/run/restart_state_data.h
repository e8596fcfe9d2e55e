#pragma once
// The records of "RESTART_STATE.DAT" as the run context holds them (RunContext::restartState and
// what it is made from): the points of the processing and the cards. The file itself, its layout,
// its reading back and its writes are in run/restart_state.h.

#include <array>
#include <string>
#include <vector>

#include "platform/geo_extent.h"
#include "run/restart_file.h"

namespace quelt {

// The line counters NL_SUMN to NL_MTLB, in the order of RestartFile::Counter.
inline constexpr int kRestartLineCounters = RestartFile::NL_MTLB - RestartFile::NL_SUMN + 1;

// The earthquakes of the run as its closing messages count them: headers read, and of those the
// ones processed and the ones skipped (named in "outfull.dat").
struct EarthquakeTally {
  int read = 0;
  int processed = 0;
  int skipped = 0;
};

// What the files held at a point of the processing.
struct ProcessingPoint {
  enum class Kind : char { none = 'N', earthquakeStart = 'S', processingEnd = 'E' };
  Kind kind = Kind::none;
  int eventNumber = 0;                            // N_EVENT
  std::array<int, kRestartLineCounters> lines{};  // NL_SUMN ... NL_MTLB
  int calibrationStoreLines = 0;                  // lines of "OUT_TEMP_CALIBRATION.DAT"
  EarthquakeTally earthquakes;                    // counted before the point
  GeoExtent geoExtent;                            // the map extent of the run
  int lineCount(RestartFile::Counter counter) const { return lines[counter - RestartFile::NL_SUMN]; }
};

// A line of "inpparm.dat" that the card reader's second pass read: its number and its first 200
// columns, trailing blanks trimmed.
struct CardLine {
  int number = 0;
  std::string text;
};

struct RestartState {
  std::array<ProcessingPoint, 2> points;  // the earlier one first
  std::vector<std::string> cards;
};

}  // namespace quelt
