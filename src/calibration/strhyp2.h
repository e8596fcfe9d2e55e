#pragma once
// STRHYP2: loader of the TAB-separated merged parametric catalogue "MERGE_CPTIe_csd.txt" into
// ReferenceCatalogue, with READCATCPTI_MERGE (one line into one record) and TABREAD (one column).
//
// Reads `inputFolder` + "MERGE_CPTIe_csd.txt" on kReferenceInputUnit and writes `inputFolder` +
// "MERGE_CPTIe_test.txt" on kCatalogueCopyUnit (emptied first). Lines beginning with "Y" are copied as their
// 2000-column buffer and not stored. Every other line fills the next record from index 1: the
// fields of the columns it has (see READCATCPTI_MERGE) replace what the slot held, the others keep
// the presets of date and time or what the slot held before (catalogueTag is never changed, so a
// slot loaded by STRHYP keeps its tag). Both name lists are rebuilt from this file; a code enters
// the plane list only when both strikes of its record lie strictly between 0 and 998. The console
// gets the source lines and the plane lines at the end.
//
// Columns: column k is the text between the (k-1)-th and the k-th TAB; the column after the last
// TAB is the 8 characters that follow it. Only columns 1..90 are looked at. Kept columns:
// 1-5 year, month, day, hour, minute (integers); 6 second; 7 locality (30 characters); 8, 10, 12
// latitude, longitude, depth and 9, 11, 13 their companions; 14-19 extra reals; 20 code (6
// characters); 21-35 five magnitude triples (real, real, integer); 36, 37 extra reals 1 and 2
// (exponent form); 38 extra integer; 39 extra real 3; 40 mark; 46 extra integer 2; 57-62 the
// two fault planes; 90 remark (30 characters). An empty column gives 0, 0.0 or blanks. A byte-order
// mark at the start of the file is passed over (readUserFileLine).
//
// The at-sea flags come from the zones as INITREG_MOD left them (none without the POLY card).
//
// Faulty input: an input file that cannot be opened loads nothing, and its error number is
// returned for the caller to report, and so does one that begins with the byte-order mark of UTF-16,
// with why (openReferenceFile); a line without any TAB is not a record (left out, reported
// unless blank); a line whose kept numeric columns do not hold numbers as written (reported with
// the column, where it stands in the line, its text and why), or whose date or time is
// impossible (month 13, day 31 of April, 29 February of a year that is not a leap year, hour 24,
// minute 60; see impossibleDateTime), is reported and left out; every report names
// the file and the line. Records beyond kCatalogueRecordCapacity and codes beyond
// kCatalogueNameCapacity are left out with one remark. Columns that are not kept are not
// converted. A copy file that cannot be written is reported and the loading goes on without it.

#include <span>
#include <string>
#include <string_view>

#include "calibration/reference_files.h"
#include "platform/fortran_format.h"

namespace quelt {

class Console;
class FileUnits;
struct ReferenceCatalogue;
struct ZoneTable;

// Reads the file from `inputFolder` (the input folder's path, inputFolderPath). Returns the
// input file's path, the number of records stored and, when the file cannot be opened,
// the system's error number. The remarks about the file go to the console and, when
// `narrativeUnit` is above 0, to that unit ("outfull.dat").
ReferenceFileRead STRHYP2(ReferenceCatalogue& catalogue, const ZoneTable& zones, std::string_view inputFolder,
                          FileUnits& units, Console& console, int narrativeUnit);

// The characters of the last column of a line, after its last TAB.
inline constexpr int kLastColumnWidth = 8;

// The read formats of TABREAD, parsed once per load: a column is read as a record of its own,
// which the wide field pads with blanks. The last column is read in its 8 columns of the rest of
// the line when more follows them, so that a number that goes on past them is refused, not cut.
struct TabReadFormats {
  Format integer{"(I2000)"};
  Format real{"(F2000.0)"};
  Format exponent{"(E2000.0)"};
  Format lastInteger{"(I8)"};
  Format lastReal{"(F8.0)"};
  Format lastExponent{"(E8.0)"};
};

// What READCATCPTI_MERGE made of a line.
enum class MergedLineRead {
  read,            // its kept columns are in the record
  noTab,           // no TAB: no column
  refusedColumn,   // a kept numeric column not read as written
  impossibleDate,  // a date or time that does not exist
};

// Converts one line (its first n characters, blank-padded) into record r of the catalogue: the
// kept columns the line has. Leaves the record untouched, unless it returns `read`, when the line
// has no TAB, a kept numeric column does not hold a number as written (by the rule of a value in
// its field: letters, a blank or a TAB inside it, a range "6-7", a sign alone, a number cut after
// the 8 characters of the last column), or the date and time it leaves are impossible; `fault`
// then says why ("no TAB"; `column 2 (month, characters 6-7 of the line): "1x": letters in a
// number`; "impossible month 13").
MergedLineRead READCATCPTI_MERGE(std::string_view line, int n, ReferenceCatalogue& catalogue, int r,
                                 std::string& fault, const TabReadFormats& formats);

// Converts column k of the line: the `width` characters after TAB position tabPositions[k-1]
// (position 0 stands before the first character). kind 'i'/'I' integer, 'r'/'R' real, 'e'/'E'
// real in exponent form, 'c'/'C' text of `textLength` bytes (cut between UTF-8 characters: one
// that the cut would split becomes blanks); any other kind converts nothing.
// The results are first set to 0, 0.0, 0.0 and blanks; a width of 0 leaves them so. A numeric
// column is read by the rule of a value in its field (readRecordTraced): blanks around the number
// are passed over, a real without a decimal point is a whole number and exponent notation is
// accepted. Returns false, with why in `trace`, when a numeric column does not hold a number as
// written.
bool TABREAD(int width, int k, std::span<const int> tabPositions, std::string_view line, int textLength,
             char kind, int& integer, double& real, double& exponentReal, std::string& text,
             const TabReadFormats& formats, ReadTrace& trace);

}  // namespace quelt
