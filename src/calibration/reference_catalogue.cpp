/*
 * Gives the per-record arrays of the catalogue their fixed length and keeps the 1-based lists of
 * distinct source codes that are filled while records are loaded.
 */
#include "calibration/reference_catalogue.h"

namespace quelt {

// The length is capacity + 1, here 10001, so that index 10000 is valid while element 0 stays
// unused. Records are stored by index and not appended, so an array added to the struct must be
// sized here too.
ReferenceCatalogue::ReferenceCatalogue() {
  const std::size_t n = static_cast<std::size_t>(kCatalogueRecordCapacity) + 1;
  catalogueYear.assign(n, 0);
  catalogueMonth.assign(n, 0);
  catalogueDay.assign(n, 0);
  catalogueHour.assign(n, 0);
  catalogueMinute.assign(n, 0);
  catalogueSecond.assign(n, 0.0);
  catalogueLocality.assign(n, FixedText<30>());
  catalogueLatitude.assign(n, 0.0);
  catalogueLongitude.assign(n, 0.0);
  catalogueDepth.assign(n, 0.0);
  catalogueLatitudeCompanion.assign(n, 0.0);
  catalogueLongitudeCompanion.assign(n, 0.0);
  catalogueDepthCompanion.assign(n, 0.0);
  catalogueExtraReals.assign(n, {});
  catalogueCode.assign(n, CatalogueName());
  catalogueTag.assign(n, FixedText<10>());
  catalogueMagnitudes.assign(n, {});
  catalogueExtraReal1.assign(n, 0.0);
  catalogueExtraReal2.assign(n, 0.0);
  catalogueExtraInteger.assign(n, 0);
  catalogueExtraReal3.assign(n, 0.0);
  catalogueJulianTimeSeconds.assign(n, 0.0);
  catalogueJulianTime.assign(n, 0.0);
  catalogueMark.assign(n, FixedText<1>());
  catalogueAtSea.assign(n, false);
  catalogueExtraInteger2.assign(n, 0);
  catalogueEventKey.assign(n, 0);
  cataloguePlanes.assign(n, {});
  catalogueRemark.assign(n, FixedText<30>());
}

bool isCptiCode(const CatalogueName& code) { return code.view().substr(0, 4) == "CPTI"; }

bool addCatalogueName(CatalogueNameList& names, int& count, const CatalogueName& code) {
  if (isCptiCode(code)) return true;
  // The search comes before the capacity test, so a code already listed gives true even when the
  // list is full. With count at 30, a new code gives false and count stays 30.
  for (int j = 1; j <= count; ++j) {
    if (names[j] == code) return true;
  }
  if (count >= kCatalogueNameCapacity) return false;
  ++count;
  names[count] = code;
  return true;
}

void markCptiName(CatalogueNameList& names) {
  // Characters five and six of element 0 keep what they held. Repeating the call changes nothing.
  for (int i = 0; i < 4; ++i) names[0][i] = "CPTI"[i];
}

}  // namespace quelt
