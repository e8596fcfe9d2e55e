#pragma once
// Tab-separated records of one earthquake's result for one location method (one line each, on an
// open unit):
//   WRMPIN1, the MapInfo result row (the 60 columns of the result table): the date text (A19), the
//     locality (A40), the three counts (I5), the first two characters of the method tag and the
//     first three of the error prefix (the widths of the table's Method and Error_Type columns),
//     then E1 to E53: E1, E2 F9.4; E3 to E9 F8.3; E10 to E18 F6.2; E19 to E53 F8.3.
//   WRGMT1, the GMT epicentre record (psxyz columns first): longitude, latitude (F9.4), depth twice
//     (F8.3), magnitude (F6.2); date text, locality, the three counts, the method tag and the error
//     prefix (whole texts, trailing blanks kept); the bootstrap spread and the covariance error of
//     latitude, longitude and depth (F8.3); E11 to E18 (F6.2); E19 to E53 (F8.3).
//   WRGMT2, the GMT record of an oriented symbol: longitude, latitude (F9.4), direction, major and
//     minor axis (F5.1), depth (F8.3); then as WRGMT1 but with the magnitude among the F6.2 values;
//     last the latitude and longitude of box corners 1 and 3 (F8.3).
// Fields are separated by one TAB. Values are written as they are: a missing value (999) as
// 999 with the four, three, two or one decimals of its field; a value too wide for its field as asterisks.
//
// E1 to E53 are the result values of the earthquake block in the order of the MapInfo columns 8 to
// 60: latitude, its covariance error, its bootstrap spread; the same for longitude, depth,
// magnitude, epicentral intensity and box azimuth; box dip; box length and its spread; box width
// and its spread; the error ellipsoid (9 values and the eccentricity) of the covariance, then of
// the bootstrap; the epicentral error ellipse (5 values) of the covariance, then of the bootstrap.
// The GMT records take the magnitude and azimuth errors in the order spread, covariance error
// (as they take those of latitude, longitude and depth).

#include <array>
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

inline constexpr int kEventValueCount = 53;
using EventValues = std::array<double, kEventValueCount>;  // E1 is [0]

// E1 to E53 of a block in the MapInfo column order; with `gmtOrder` the magnitude and azimuth
// errors come spread first (E11 magnitudeBst, E12 magnitudeErrH, E17 azimuthBst, E18 azimuthErr).
EventValues eventValues(const ExportEvent& event, bool gmtOrder);

void WRMPIN1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event);
void WRGMT1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event);
// direction in degrees, major and minor axis in km.
void WRGMT2(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event,
            const BoxCorners& corners, double direction, double majorAxis, double minorAxis);

// The same records from explicit values (the writers above call these).
void writeMapinfoEventRow(FileUnits& units, int unit, const EventRowHead& head, const EventValues& e);
void writeGmtPointRecord(FileUnits& units, int unit, const EventRowHead& head, const EventValues& e);
void writeGmtOrientedRecord(FileUnits& units, int unit, const EventRowHead& head, const EventValues& e,
                            const std::array<double, 4>& cornerLongitude,
                            const std::array<double, 4>& cornerLatitude, double s1, double s2, double s3);

}  // namespace quelt
