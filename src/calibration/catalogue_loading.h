#pragma once
// Steps shared by the reference catalogue loaders STRHYP and STRHYP2: the presets of a record, its
// day numbers and at-sea flag, its copy record and the closing console report.

#include <string>
#include <string_view>

#include "calibration/reference_catalogue.h"
#include "calibration/reference_files.h"
#include "run/zone_table.h"

namespace quelt {

class Console;
class FileUnits;
class Format;

// Day, month, hour, minute 99, year 9999, second 99.99 (a single-precision constant), both day
// numbers 0.0.
void presetCatalogueRecord(ReferenceCatalogue& catalogue, int n);

// Opens the copy file of a loader on kCatalogueCopyUnit, emptied. A copy that cannot be written is
// no reason to stop: a remark says so and the copy goes nowhere.
void openCatalogueCopy(FileUnits& units, std::string_view path, const FileRemarks& remark);

// Both day numbers of record n (JULIANTIME with the record's seconds, and with the seconds
// missing), which also turn a zero day, month or year of the record into its missing code.
void setCatalogueDayNumbers(ReferenceCatalogue& catalogue, int n);

// At-sea flag of record n: outside every zone of the first zone group, and not when both
// coordinates are below -998.
void setCatalogueAtSea(ReferenceCatalogue& catalogue, const ZoneTable& zones, int n);

// Layout of the 207 columns that both copy files give a loaded record.
inline constexpr std::string_view kCatalogueCopyFormat =
    "(1X,I4,1X,I2,1X,I2,1X,I2,1X,I2,1X,F5.2,1X,A30,1X,F8.4,1X,F8.4,1X,F8.4,A6,A10,"
    "5(F5.2,F5.2,I5),E11.5,F5.2,I5,F13.7,A1)";

// The copy record of record n in the layout `copyFormat` (a Format of kCatalogueCopyFormat).
std::string catalogueCopyRecord(const Format& copyFormat, const ReferenceCatalogue& catalogue, int n);

// The closing console report: an empty line, the count of source codes and the source lines.
void reportCatalogueNames(const ReferenceCatalogue& catalogue, Console& console);

// Adds a record's code to a name list and reports, once per load (`reported`), a list that is full.
void listCatalogueCode(CatalogueNameList& names, int& count, const CatalogueName& code, bool& reported,
                       const FileRemarks& remark);

}  // namespace quelt
