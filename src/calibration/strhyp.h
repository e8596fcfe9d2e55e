#pragma once
// STRHYP: loader of the fixed-column hypocentre list "merge2.prn" into ReferenceCatalogue.
//
// Reads `inputFolder` + "merge2.prn" on unit 999 and writes its copy `inputFolder` +
// "merge2_test.prn" on unit 998 (emptied first): lines beginning with "Y" are copied as their
// 280-column buffer and not stored; every other line is parsed into the next record (from
// index 1), which gets its day numbers, its source code listed and its at-sea flag, and is copied
// in the copy layout. With the POLY card the zone polygons are read again first (INITREG_MOD).
// The console gets the count of source codes and the source lines at the end.
//
// Record layout (columns): 2-5 year, 7-8 month, 10-11 day, 13-14 hour, 16-17 minute, 19-23
// second, 25-54 locality, 56-63 latitude, 65-72 longitude, 74-81 depth, 82-87 code, 88-97 tag,
// 98-172 five magnitude triples (F5.0, F5.0, I5), 173-183 extra real 1 (E11.0), 184-188 extra
// real 2, 189-193 extra integer, 194-206 extra real 3, 207 mark. Blank numeric fields give 0; a
// record whose latitude and longitude are both 0 gets -999.0 in both.
//
// Faulty input: an input file that cannot be opened is reported ("Unable to open file") and
// nothing is loaded; a line whose numeric columns do not hold numbers is reported and left out;
// records beyond kCatalogueRecordCapacity and source codes beyond kCatalogueNameCapacity are left
// out with one console line each.

namespace quelt {

class Console;
class FileUnits;
struct OutputFolders;
struct ReferenceCatalogue;
struct ZoneTable;

void STRHYP(ReferenceCatalogue& catalogue, ZoneTable& zones, const OutputFolders& folders, FileUnits& units,
            Console& console);

}  // namespace quelt
