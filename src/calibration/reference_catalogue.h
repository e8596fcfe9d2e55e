#pragma once
// ReferenceCatalogue: the reference catalogues of instrumental and parametric earthquakes with
// which the summary tables compare each earthquake's solutions.
//
// Event processing owns one for the whole run. The loaders STRHYP (fixed-column hypocentre list)
// and STRHYP2 (TAB-separated merged catalogue) fill records from index 1 in file order before the
// batch; RESUME reads it on every call. Per-record arrays are indexed 1..kCatalogueRecordCapacity
// (element 0 is unused); the name lists 0..kCatalogueNameCapacity.
//
// Everything starts at zero (numbers 0, texts blank, flags false). Slots beyond the last loaded
// record keep their zero values; loadedRecordCount is the highest index any loader filled, and the
// matching of the summary tables looks at records 1..loadedRecordCount only.
//
// Invariants kept by both loaders: a code that begins with "CPTI" is never entered in either name
// list; no code occurs twice in one list (all six characters compared); each count stays within
// kCatalogueNameCapacity.

#include <array>
#include <vector>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kCatalogueRecordCapacity = 10000;
inline constexpr int kCatalogueNameCapacity = 30;
inline constexpr int kCatalogueMagnitudeTypes = 5;  // read by the tables as Ms, mb, Mb, Ml, Mw

struct CatalogueMagnitude {
  double value = 0.0;
  double error = 0.0;
  int integer = 0;  // the integer column that follows each magnitude pair
};

using CatalogueName = FixedText<6>;
using CatalogueNameList = std::array<CatalogueName, kCatalogueNameCapacity + 1>;

struct ReferenceCatalogue {
  ReferenceCatalogue();

  std::vector<int> catalogueYear;       // origin year; 9999 missing
  std::vector<int> catalogueMonth;      // 99 missing
  std::vector<int> catalogueDay;        // 99 missing
  std::vector<int> catalogueHour;       // 99 missing
  std::vector<int> catalogueMinute;     // 99 missing
  std::vector<double> catalogueSecond;  // above 98 missing
  std::vector<FixedText<30>> catalogueLocality;
  std::vector<double> catalogueLatitude;   // degrees; -999 when the fixed-column list gives 0, 0
  std::vector<double> catalogueLongitude;  // degrees
  std::vector<double> catalogueDepth;      // km
  // Merged-catalogue columns 9, 11 and 13 (after latitude, longitude and depth) and 14 to 19.
  std::vector<double> catalogueLatitudeCompanion;
  std::vector<double> catalogueLongitudeCompanion;
  std::vector<double> catalogueDepthCompanion;
  std::vector<std::array<double, 6>> catalogueExtraReals;
  std::vector<CatalogueName> catalogueCode;  // source code of the record

  // Distinct source codes met while loading, in order of first appearance, in 1..count; each
  // parsed record sets the first four characters of element 0 to "CPTI".
  CatalogueNameList catalogueNames{};
  // Distinct source codes of merged-catalogue records carrying both fault-plane strikes.
  CatalogueNameList planeCatalogueNames{};

  std::vector<FixedText<10>> catalogueTag;  // the 10-character column of the fixed-column list
  // Five magnitude triples per record, in file order (Ms, mb, Mb, Ml, Mw for the tables).
  std::vector<std::array<CatalogueMagnitude, kCatalogueMagnitudeTypes>> catalogueMagnitudes;
  std::vector<double> catalogueExtraReal1;  // the exponent-form column
  std::vector<double> catalogueExtraReal2;
  std::vector<int> catalogueExtraInteger;
  std::vector<double> catalogueExtraReal3;
  std::vector<double> catalogueJulianTimeSeconds;  // day number of the origin time with its seconds
  std::vector<double> catalogueJulianTime;         // day number without the seconds (matching key)
  std::vector<FixedText<1>> catalogueMark;

  int catalogueNameCount = 0;       // entries of catalogueNames
  int planeCatalogueNameCount = 0;  // entries of planeCatalogueNames (merged loader only)
  int catalogueMagnitudeCount = 0;  // magnitude triples per record; each loader sets 5

  std::vector<bool> catalogueAtSea;         // outside every zone of the first zone group
  std::vector<int> catalogueExtraInteger2;  // merged-catalogue column 46
  // Event key compared with ten times the earthquake id. No loader sets it (0 = not set).
  std::vector<int> catalogueEventKey;
  // Strike, dip, rake of plane A, then of plane B (degrees); merged loader only.
  std::vector<std::array<double, 6>> cataloguePlanes;
  std::vector<FixedText<30>> catalogueRemark;  // merged-catalogue column 90

  int loadedRecordCount = 0;  // highest record index filled by a loader
};

// True when the first four characters of the code are "CPTI" (such codes are never listed).
bool isCptiCode(const CatalogueName& code);

// Appends `code` to names[1..count] unless it begins with "CPTI" or is already listed. A list that
// is full takes no more names; returns false then (the code is not listed).
bool addCatalogueName(CatalogueNameList& names, int& count, const CatalogueName& code);

// Sets the first four characters of element 0 of the list to "CPTI".
void markCptiName(CatalogueNameList& names);

}  // namespace quelt
