#pragma once
// Tab-separated record writers of one earthquake's result (one line each, on an open unit):
// WRMPIN1, the MapInfo result row (the 60 columns of the result table); WRGMT1, the GMT epicentre
// record; WRGMT2, the GMT circle record (longitude, latitude, direction, major and minor axis
// first, the latitude and longitude of box corners 1 and 3 last).
//
// The values come from the earthquake block (ExportEvent) and the head of the row: the date text,
// the locality, the three counts, the method tag (its first two characters) and the error prefix
// (its first three characters).
//
// These record writers are not built yet: the calls are in place and write nothing.

#include <string_view>

namespace quelt {

class FileUnits;
struct ExportEvent;
struct BoxCorners;

struct EventRowHead {
  std::string_view dateText;  // 19 characters
  std::string_view locality;  // 40 characters
  int usedPointCount = 0;
  int azimuthPointCount = 0;
  int bootstrapSamples = 0;
  std::string_view errorPrefix;  // 12 characters; "---", "err_", "erh_" or "bst_"
  std::string_view methodTag;    // 3 characters, "m0_" to "m6_"
};

void WRMPIN1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event);
void WRGMT1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event);
// direction in degrees, major and minor axis in km.
void WRGMT2(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event,
            const BoxCorners& corners, double direction, double majorAxis, double minorAxis);

}  // namespace quelt
