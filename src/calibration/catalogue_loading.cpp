/*
 * Provides the steps a catalogue loader applies to one record and to the load as a whole. A record
 * is preset to missing codes, then given its day numbers and its at-sea flag from the fields read,
 * and finally turned into a copy line; the name list gathered along the way feeds the closing
 * report. The record steps work in place on index n of the shared catalogue, so the fields they
 * use must be filled before they are called.
 */
#include "calibration/catalogue_loading.h"

#include <system_error>

#include "calibration/inout.h"
#include "calibration/reference_files.h"
#include "platform/console_io.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/juliantime.h"
#include "platform/missing_value.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"

namespace quelt {

void presetCatalogueRecord(ReferenceCatalogue& c, int n) {
  c.catalogueDay[n] = 99;
  c.catalogueMonth[n] = 99;
  c.catalogueHour[n] = 99;
  c.catalogueMinute[n] = 99;
  c.catalogueYear[n] = 9999;
  // The single-precision constant widens to about 99.989998, so a comparison with the double 99.99
  // would not find it equal.
  c.catalogueSecond[n] = static_cast<double>(99.99f);
  c.catalogueJulianTimeSeconds[n] = 0.0;
  c.catalogueJulianTime[n] = 0.0;
}

void openCatalogueCopy(FileUnits& units, std::string_view path, const FileRemarks& remark) {
  const int error = units.open(kCatalogueCopyUnit, path, OpenStatus::Replace);
  if (error == 0) return;
  remark(" " + unableToOpenMessage(path, error, units.workingFolder()) + "; no copy written");
  // The unit is opened all the same, so the loader can go on writing to it without asking whether
  // a copy exists.
  units.openDiscard(kCatalogueCopyUnit);
}

void setCatalogueDayNumbers(ReferenceCatalogue& c, int n) {
  c.catalogueJulianTimeSeconds[n] =
      JULIANTIME(c.catalogueDay[n], c.catalogueMonth[n], c.catalogueYear[n], c.catalogueHour[n],
                 c.catalogueMinute[n], c.catalogueSecond[n]);
  // The fixed 99.0 stands for missing seconds, so this day number does not depend on the seconds
  // of the record.
  c.catalogueJulianTime[n] = JULIANTIME(c.catalogueDay[n], c.catalogueMonth[n], c.catalogueYear[n],
                                        c.catalogueHour[n], c.catalogueMinute[n], 99.0);
}

void setCatalogueAtSea(ReferenceCatalogue& c, const ZoneTable& zones, int n) {
  const double latitude = c.catalogueLatitude[n];
  const double longitude = c.catalogueLongitude[n];
  bool atSea = !insideZoneGroup(zones, 1, latitude, longitude);
  // Missing coordinates lie outside every zone and would otherwise count as sea. Both must be
  // missing: a latitude of 41.9 with a longitude of -999 keeps the result of the zone test.
  if (latitude < -kPresentLimit && longitude < -kPresentLimit) atSea = false;
  c.catalogueAtSea[n] = atSea;
}

std::string catalogueCopyRecord(const Format& copyFormat, const ReferenceCatalogue& c, int n) {
  // The five magnitudes are written out one by one below and the layout repeats their group five
  // times, so another number of types needs both changed.
  static_assert(kCatalogueMagnitudeTypes == 5);
  const auto& m = c.catalogueMagnitudes[n];
  return writeText(copyFormat, c.catalogueYear[n], c.catalogueMonth[n], c.catalogueDay[n], c.catalogueHour[n],
                   c.catalogueMinute[n], c.catalogueSecond[n], c.catalogueLocality[n].str(),
                   c.catalogueLatitude[n], c.catalogueLongitude[n], c.catalogueDepth[n],
                   c.catalogueCode[n].str(), c.catalogueTag[n].str(), m[0].value, m[0].error, m[0].integer,
                   m[1].value, m[1].error, m[1].integer, m[2].value, m[2].error, m[2].integer, m[3].value,
                   m[3].error, m[3].integer, m[4].value, m[4].error, m[4].integer, c.catalogueExtraReal1[n],
                   c.catalogueExtraReal2[n], c.catalogueExtraInteger[n], c.catalogueJulianTimeSeconds[n],
                   c.catalogueMark[n].str());
}

void reportCatalogueNames(const ReferenceCatalogue& c, Console& console) {
  console.list();
  console.list("Instrumental hypocenters read= ", c.catalogueNameCount);
  // Slot 0 is kept apart for a CPTI code: it is listed only when it holds one, and the count above
  // does not include it.
  if (isCptiCode(c.catalogueNames[0])) console.list(" Source: ", 0, tabsNamed(c.catalogueNames[0].str()));
  for (int j = 1; j <= c.catalogueNameCount; ++j) {
    console.list(" Source: ", j, tabsNamed(c.catalogueNames[j].str()));
  }
}

void listCatalogueCode(CatalogueNameList& names, int& count, const CatalogueName& code, bool& reported,
                       const FileRemarks& remark) {
  // The name is tried first at each call, even once the full list has been reported. The flag
  // belongs to the caller and must start as false for each load.
  if (addCatalogueName(names, count, code) || reported) return;
  reported = true;
  remark(" Reference catalogue " + quotedFileName(remark.path) +
         ": more than 30 source codes, not listed: " + tabsNamed(code.str()));
}

}  // namespace quelt
