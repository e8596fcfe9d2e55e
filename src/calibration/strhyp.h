#pragma once
// STRHYP: loader of the fixed-column hypocentre list "merge2.prn" into ReferenceCatalogue.
//
// Reads `inputFolder` + "merge2.prn" on kReferenceInputUnit and writes its copy `inputFolder` +
// "merge2_test.prn" on kCatalogueCopyUnit (emptied first): lines beginning with "Y" are copied as their
// 280-column buffer and not stored; every other line is parsed into the next record (from
// index 1), which gets its day numbers, its source code listed and its at-sea flag, and is copied
// in the copy layout. The at-sea flags come from the zones as INITREG_MOD left them (none without
// the POLY card). The console gets the count of source codes and the source lines at the end.
//
// Record layout (columns): 2-5 year, 7-8 month, 10-11 day, 13-14 hour, 16-17 minute, 19-23
// second, 25-54 locality, 56-63 latitude, 65-72 longitude, 74-81 depth, 82-87 code, 88-97 tag,
// 98-172 five magnitude triples (F5.0, F5.0, I5), 173-183 extra real 1 (E11.0), 184-188 extra
// real 2, 189-193 extra integer, 194-206 extra real 3, 207 mark. Blank numeric fields give 0; a
// record whose latitude and longitude are both 0 gets -999 in both. A byte-order mark at the start of
// the file is passed over (readUserFileLine).
//
// Faulty input: an input file that cannot be opened loads nothing, and its error number is
// returned for the caller to report, and so does one that begins with the byte-order mark of UTF-16,
// with why (openReferenceFile); a line whose numbers are not read as written (by the rule of a
// value in its field, readRecordTraced: letters in a number, a blank inside it, a value begun
// before its field or going on past it), reported with the field, its columns, its text and why,
// or whose date or time is impossible (month 13, day 31 of April, 29 February of a year that is not
// a leap year, hour 24, minute 60; see impossibleDateTime), is reported with the file's name and
// line number and left out;
// records beyond kCatalogueRecordCapacity and source codes beyond kCatalogueNameCapacity are left out with
// one remark each. A copy file that cannot be written is reported and the loading goes on without it.

#include <string_view>

#include "calibration/reference_files.h"

namespace quelt {

class Console;
class FileUnits;
struct ReferenceCatalogue;
struct ZoneTable;

// Reads the file from `inputFolder` (the input folder's path, inputFolderPath). Returns the
// input file's path, the number of records stored and, when the file cannot be opened,
// the system's error number. The remarks about the file go to the console and, when
// `narrativeUnit` is above 0, to that unit ("outfull.dat").
ReferenceFileRead STRHYP(ReferenceCatalogue& catalogue, const ZoneTable& zones, std::string_view inputFolder,
                         FileUnits& units, Console& console, int narrativeUnit);

}  // namespace quelt
