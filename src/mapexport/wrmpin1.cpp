/*
 * Turns one earthquake result into a TAB-separated line for MapInfo or GMT. eventValues flattens
 * the event into 53 numbers whose positions carry the meaning; a row writer then queues texts and
 * numbers in a RecordItems list, formats the list with its own fixed format and writes one line.
 * The order in which items are queued must match the format field by field, so a change to either
 * one, or to the order in eventValues, has to be carried through to the others.
 */
#include "mapexport/wrmpin1.h"

#include <algorithm>
#include <span>

#include "mapexport/export_event.h"
#include "mapexport/mif_objects.h"
#include "mapexport/record_items.h"
#include "methods/box.h"
#include "platform/file_units.h"
#include "platform/fixed_text.h"
#include "platform/fortran_format.h"

namespace quelt {

namespace {

// The area is a text field of 40 characters, as midTextField writes it.
const Format kMapinfoEventRow(
    "(A19,A1,A,3(A1,I5),2(A1,A),2(A1,F9.4),7(A1,F8.3),9(A1,F6.2),5(A1,F8.3),30(A1,F8.3))");
// After the two error texts come 6 location errors and E11 to E53, which is 8 + 5 + 30 = 43
// values.
const Format kGmtPointRecord(
    "(2(F9.4,A1),2(F8.3,A1),F6.2,A1,A19,A1,A40,3(A1,I5),2(A1,A),6(A1,F8.3),8(A1,F6.2),5(A1,F8.3),30(A1,F8.3)"
    ")");
// The last group of 34 holds the 30 values E24 to E53 and the 4 corner coordinates.
const Format kGmtOrientedRecord(
    "(2(F9.4,A1),3(F5.1,A1),F8.3,A1,A19,A1,A40,3(A1,I5),2(A1,A),6(A1,F8.3),9(A1,F6.2),5(A1,F8.3),34(A1,F8.3)"
    ")");

// E(n) of the 1-based numbering.
double E(const EventValues& e, int n) { return e[static_cast<std::size_t>(n - 1)]; }

// Both ends are 1-based and included: 11 to 53 gives 43 values. The result is a view into e.
std::span<const double> range(const EventValues& e, int first, int last) {
  return std::span<const double>(e).subspan(static_cast<std::size_t>(first - 1),
                                            static_cast<std::size_t>(last - first + 1));
}

std::string_view leading(std::string_view text, std::size_t n) {
  return text.substr(0, std::min(n, text.size()));
}

// Puts no TAB before its first field or after its last. The GMT writers therefore end their
// leading columns with a TAB, and whatever follows brings its own.
void head(RecordItems& items, const EventRowHead& h, std::string_view methodText,
          std::string_view errorText) {
  items.text(h.dateText).tab().text(h.locality);
  items.tab().integer(h.usedPointCount).tab().integer(h.azimuthPointCount).tab().integer(h.bootstrapSamples);
  items.tab().text(methodText).tab().text(errorText);
}

// Spread before covariance error, for latitude, longitude and depth.
void locationErrors(RecordItems& items, const EventValues& e) {
  // The order is swapped here by index because eventValues leaves E1 to E9 in the MapInfo order
  // even when gmtOrder is set.
  for (int n : {3, 2, 6, 5, 9, 8}) items.tab().number(E(e, n));
}

}  // namespace

// The n-th put becomes E(n), so the puts must add up to kEventValueCount: 23 single values, then 9
// + 1, 9 + 1, 5 and 5. The intensity errors keep covariance before spread in both orders.
EventValues eventValues(const ExportEvent& v, bool gmtOrder) {
  EventValues e{};
  std::size_t k = 0;
  auto put = [&](double x) { e[k++] = x; };
  put(v.latitude);
  put(v.latitudeErrH);
  put(v.latitudeBst);
  put(v.longitude);
  put(v.longitudeErrH);
  put(v.longitudeBst);
  put(v.depth);
  put(v.depthErrH);
  put(v.depthBst);
  put(v.magnitude);
  if (gmtOrder) {
    put(v.magnitudeBst);
    put(v.magnitudeErrH);
  } else {
    put(v.magnitudeErrH);
    put(v.magnitudeBst);
  }
  put(v.epicentralIntensity);
  put(v.intensityErrH);
  put(v.intensityBst);
  put(v.azimuth);
  if (gmtOrder) {
    put(v.azimuthBst);
    put(v.azimuthErr);
  } else {
    put(v.azimuthErr);
    put(v.azimuthBst);
  }
  put(v.boxDip);
  put(v.boxLength);
  put(v.lengthBst);
  put(v.boxWidth);
  put(v.widthBst);
  for (double x : v.ellipsoid) put(x);
  put(v.ellipsoidEccentricity);
  for (double x : v.ellipsoidBst) put(x);
  put(v.ellipsoidEccentricityBst);
  for (double x : v.ellipse2D) put(x);
  for (double x : v.ellipse2DBst) put(x);
  return e;
}

void writeMapinfoEventRow(FileUnits& units, int unit, const EventRowHead& h, const EventValues& e) {
  RecordItems items;
  // The item list only views its texts, so the converted locality needs an owner that lives until
  // the record is made.
  const std::string area = midTextField(FixedText<40>(h.locality).view());
  EventRowHead midHead = h;
  midHead.locality = area;
  // "m3_" becomes "m3" and "bst_" becomes "bst".
  head(items, midHead, leading(h.methodTag, 2), leading(h.errorPrefix, 3));
  items.tabbedNumbers(range(e, 1, 53));
  units.writeLine(unit, items.record(kMapinfoEventRow));
}

void writeGmtPointRecord(FileUnits& units, int unit, const EventRowHead& h, const EventValues& e) {
  RecordItems items;
  items.number(E(e, 4)).tab().number(E(e, 1)).tab().number(E(e, 7)).tab().number(E(e, 7)).tab();
  items.number(E(e, 10)).tab();
  head(items, h, h.methodTag, h.errorPrefix);
  locationErrors(items, e);
  // Starts at 11 because the magnitude, E10, already stands among the leading columns; the
  // oriented record has no such column and starts at 10.
  items.tabbedNumbers(range(e, 11, 53));
  units.writeLine(unit, items.record(kGmtPointRecord));
}

void writeGmtOrientedRecord(FileUnits& units, int unit, const EventRowHead& h, const EventValues& e,
                            const std::array<double, 4>& cornerLongitude,
                            const std::array<double, 4>& cornerLatitude, double s1, double s2, double s3) {
  RecordItems items;
  items.number(E(e, 4)).tab().number(E(e, 1)).tab();
  items.number(s1).tab().number(s2).tab().number(s3).tab().number(E(e, 7)).tab();
  head(items, h, h.methodTag, h.errorPrefix);
  locationErrors(items, e);
  items.tabbedNumbers(range(e, 10, 53));
  // Indices 0 and 2 are corners 1 and 3, diagonally opposite in a box. Latitude comes first here,
  // unlike in the leading columns.
  for (double x : {cornerLatitude[0], cornerLongitude[0], cornerLatitude[2], cornerLongitude[2]}) {
    items.tab().number(x);
  }
  units.writeLine(unit, items.record(kGmtOrientedRecord));
}

void WRMPIN1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event) {
  writeMapinfoEventRow(units, unit, head, eventValues(event, false));
}

// The row writer does not reorder E11, E12, E17 and E18, so the true passed here is what puts
// their spreads first.
void WRGMT1(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event) {
  writeGmtPointRecord(units, unit, head, eventValues(event, true));
}

void WRGMT2(FileUnits& units, int unit, const EventRowHead& head, const ExportEvent& event,
            const BoxCorners& corners, double direction, double majorAxis, double minorAxis) {
  // Longitudes go before latitudes; both arrays have the same type, so the compiler would not
  // notice a swap.
  writeGmtOrientedRecord(units, unit, head, eventValues(event, true), corners.longitude, corners.latitude,
                         direction, majorAxis, minorAxis);
}

}  // namespace quelt
