/*
 * Reads the fixed-column hypocentre list line by line into the catalogue and writes a copy beside
 * it. A line passes from the raw text to a ParsedLine, is checked for field faults and impossible
 * dates, and is then moved into record n. The source list, day numbers and at-sea flag are derived
 * from the stored record, and the copy line is written last so that it shows the final values. A
 * refused line is reported and takes no record number, so stored records stay contiguous.
 */
#include "calibration/strhyp.h"

#include <algorithm>
#include <array>
#include <string>

#include "calibration/catalogue_loading.h"
#include "calibration/reference_catalogue.h"
#include "calibration/reference_files.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/juliantime.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"
#include "run/zone_table.h"

namespace quelt {
namespace {

// The format spans 207 columns, so a line padded to this length has a character for each of its
// fields.
constexpr std::size_t kLineBuffer = 280;

// Fields of one parsed line, moved into the record only when the whole line was read.
struct ParsedLine {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  double second = 0.0;
  // The texts start as blanks with the widths of their format fields: 30 here, then 6, 10 and 1
  // below.
  std::string locality = std::string(30, ' ');
  double latitude = 0.0, longitude = 0.0, depth = 0.0;
  std::string code = std::string(6, ' ');
  std::string tag = std::string(10, ' ');
  // Three parallel arrays, one slot per magnitude; storeLine joins slot k of each into one triple.
  std::array<double, kCatalogueMagnitudeTypes> value{}, error{};
  std::array<int, kCatalogueMagnitudeTypes> integer{};
  double extraReal1 = 0.0, extraReal2 = 0.0;
  int extraInteger = 0;
  double extraReal3 = 0.0;
  std::string mark = std::string(1, ' ');
};

// The columns of a line as the messages name them.
constexpr std::array<std::string_view, 32> kLineItems = {"year",
                                                         "month",
                                                         "day",
                                                         "hour",
                                                         "minute",
                                                         "second",
                                                         "locality",
                                                         "latitude",
                                                         "longitude",
                                                         "depth",
                                                         "code",
                                                         "tag",
                                                         "magnitude 1",
                                                         "error of magnitude 1",
                                                         "integer of magnitude 1",
                                                         "magnitude 2",
                                                         "error of magnitude 2",
                                                         "integer of magnitude 2",
                                                         "magnitude 3",
                                                         "error of magnitude 3",
                                                         "integer of magnitude 3",
                                                         "magnitude 4",
                                                         "error of magnitude 4",
                                                         "integer of magnitude 4",
                                                         "magnitude 5",
                                                         "error of magnitude 5",
                                                         "integer of magnitude 5",
                                                         "extra value 1",
                                                         "extra value 2",
                                                         "extra integer",
                                                         "extra value 3",
                                                         "mark"};

// The line read by the rule of a value in its field: empty when it is read, else why not.
std::string parseLine(const Format& f, std::string_view line, ParsedLine& p) {
  // The arguments follow the order of the format fields and of kLineItems, 32 in each. The trace
  // is matched to the names by that order, so a column added or moved in one place must be changed
  // in all three, or a message names the wrong column.
  ReadTrace trace;
  if (readRecordTraced(f, line, trace, p.year, p.month, p.day, p.hour, p.minute, p.second, p.locality,
                       p.latitude, p.longitude, p.depth, p.code, p.tag, p.value[0], p.error[0], p.integer[0],
                       p.value[1], p.error[1], p.integer[1], p.value[2], p.error[2], p.integer[2], p.value[3],
                       p.error[3], p.integer[3], p.value[4], p.error[4], p.integer[4], p.extraReal1,
                       p.extraReal2, p.extraInteger, p.extraReal3, p.mark) != ReadStatus::error)
    return {};
  return refusedFieldText(kLineItems, trace, line);
}

// Writes by index without a check: n must lie in 1 to kCatalogueRecordCapacity, which the capacity
// test in STRHYP ensures before the call.
void storeLine(const ParsedLine& p, ReferenceCatalogue& c, int n) {
  c.catalogueYear[n] = p.year;
  c.catalogueMonth[n] = p.month;
  c.catalogueDay[n] = p.day;
  c.catalogueHour[n] = p.hour;
  c.catalogueMinute[n] = p.minute;
  c.catalogueSecond[n] = p.second;
  c.catalogueLocality[n] = p.locality;
  c.catalogueLatitude[n] = p.latitude;
  c.catalogueLongitude[n] = p.longitude;
  c.catalogueDepth[n] = p.depth;
  c.catalogueCode[n] = p.code;
  c.catalogueTag[n] = p.tag;
  for (int k = 0; k < kCatalogueMagnitudeTypes; ++k) {
    c.catalogueMagnitudes[n][k] = {p.value[k], p.error[k], p.integer[k]};
  }
  c.catalogueExtraReal1[n] = p.extraReal1;
  c.catalogueExtraReal2[n] = p.extraReal2;
  c.catalogueExtraInteger[n] = p.extraInteger;
  c.catalogueExtraReal3[n] = p.extraReal3;
  c.catalogueMark[n] = p.mark;
}

}  // namespace

ReferenceFileRead STRHYP(ReferenceCatalogue& c, const ZoneTable& zones, std::string_view inputFolder,
                         FileUnits& units, Console& console, int narrativeUnit) {
  const std::string folder(inputFolder);
  // The source list is emptied before the file is opened, so a failed open also leaves it empty.
  // Records of an earlier load are not cleared here; they are overwritten one by one.
  c.catalogueNameCount = 0;
  c.catalogueMagnitudeCount = kCatalogueMagnitudeTypes;
  ReferenceFileRead read;
  read.path = folder + std::string(kHypocentreListName);
  if (!openReferenceFile(units, kReferenceInputUnit, read)) return read;
  // The remarks keep a view of read.path, not a copy, so the path must not change while the loop
  // runs.
  const FileRemarks remark{console, units, narrativeUnit, read.path};
  openCatalogueCopy(units, folder + std::string(kHypocentreListCopyName), remark);

  // Counting from 1, the year lies in columns 2 to 5, latitude in 56 to 63, longitude in 65 to 72
  // and depth in 74 to 81. Code and tag follow without a gap in 82 to 97, the five magnitude
  // triples in 98 to 172, and the mark in 207.
  const Format lineFormat(
      "(1X,I4,1X,I2,1X,I2,1X,I2,1X,I2,1X,F5.0,1X,A30,1X,F8.0,1X,F8.0,1X,F8.0,A6,A10,"
      "5(F5.0,F5.0,I5),E11.0,F5.0,I5,F13.0,A1)");
  const Format copyFormat(kCatalogueCopyFormat);

  // The next free record, not the number of records; it moves on after a successful store.
  int n = 1;
  int lineNumber = 0;
  bool fullReported = false;
  bool namesReported = false;
  std::string line;
  ParsedLine parsed;
  while (readUserFileLine(units, kReferenceInputUnit, line, lineNumber)) {
    if (isBlankLine(line)) continue;  // a blank line is no record
    // Short lines are padded and longer ones cut, which also makes the test of the first character
    // below valid.
    line.resize(kLineBuffer, ' ');
    // A heading line goes to the copy as it is and uses no record. The format skips column 1, so
    // data lines do not need it.
    if (line[0] == 'Y') {
      units.writeLine(kCatalogueCopyUnit, line);
      continue;
    }
    // The loop goes on past the limit instead of leaving, so later heading lines still reach the
    // copy. The flag keeps the remark to the first record left out.
    if (n > kCatalogueRecordCapacity) {
      if (!fullReported) {
        remark(fileLineNote("Reference catalogue", read.path, lineNumber, "records after 10000 left out"));
      }
      fullReported = true;
      continue;
    }
    // Starts from defaults again, so nothing from the previous line can remain in this record.
    parsed = ParsedLine{};
    if (const std::string fault = parseLine(lineFormat, line, parsed); !fault.empty()) {
      remark.lineRefused("Catalogue line not read", lineNumber, line, fault);
      continue;
    }
    // Checked before anything is stored, so a refused date leaves record n untouched for the next
    // good line.
    const std::string impossible =
        impossibleDateTime(parsed.year, parsed.month, parsed.day, parsed.hour, parsed.minute, parsed.second);
    if (!impossible.empty()) {
      remark(lineLeftOut("Catalogue line not read", read.path, lineNumber, "impossible " + impossible, line));
      continue;
    }
    // The preset must come before storeLine; the other way round it could overwrite values just
    // read.
    presetCatalogueRecord(c, n);
    storeLine(parsed, c, n);
    // Both coordinates must be exactly 0 to count as missing; a point at latitude 0 and longitude
    // 12.5 is kept. The replacement comes before the at-sea test and the copy, so both work with
    // the missing value.
    if (c.catalogueLatitude[n] == 0.0 && c.catalogueLongitude[n] == 0.0) {
      c.catalogueLatitude[n] = kMissingNegative;
      c.catalogueLongitude[n] = kMissingNegative;
    }
    markCptiName(c.catalogueNames);
    listCatalogueCode(c.catalogueNames, c.catalogueNameCount, c.catalogueCode[n], namesReported, remark);
    // Needs the date and time that storeLine has just put into record n.
    setCatalogueDayNumbers(c, n);
    setCatalogueAtSea(c, zones, n);
    units.writeLine(kCatalogueCopyUnit, catalogueCopyRecord(copyFormat, c, n));
    // The count never goes down: after an earlier load of 500 records, reading 300 here leaves it
    // at 500, and records 301 to 500 remain in use.
    c.loadedRecordCount = std::max(c.loadedRecordCount, n);
    ++n;
  }
  // n points one past the last stored record, so a file without usable lines gives 0.
  read.records = n - 1;
  reportCatalogueNames(c, console);
  units.close(kReferenceInputUnit);
  units.close(kCatalogueCopyUnit);
  return read;
}

}  // namespace quelt
