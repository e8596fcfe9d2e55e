/*
 * Loads a TAB-separated earthquake catalogue into ReferenceCatalogue, one accepted line per record
 * slot. STRHYP2 runs the loop: it presets the slot and hands the line to READCATCPTI_MERGE, which
 * locates the TABs, lets TABREAD convert each kept column into a ColumnValue, tests the date and
 * time and only then stores the values with storeColumn. An accepted record gets its codes listed
 * and its derived values set, and is written to the copy file before the next slot is taken. The
 * table kKeptColumns decides what is converted; columnName and storeColumn repeat its column
 * numbers, so a change to one needs the others checked.
 */
#include "calibration/strhyp2.h"

#include <algorithm>
#include <array>

#include "calibration/catalogue_loading.h"
#include "calibration/reference_catalogue.h"
#include "calibration/reference_files.h"
#include "platform/console_io.h"
#include "platform/file_units.h"
#include "platform/juliantime.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"
#include "run/zone_table.h"

namespace quelt {
namespace {

constexpr int kMergedLineBuffer = 2000;
constexpr int kLastColumn = 90;
constexpr int kMaxTabs = 254;

// Kind and text length of the kept columns (kind 0: not kept).
struct ColumnKind {
  char kind = 0;
  int textLength = 0;
};

// Entry 0 stays unused so that the index is the column number. Entries not set here, 41-45, 47-56
// and 63-89, keep kind 0 and are skipped without conversion, whatever they hold.
constexpr std::array<ColumnKind, kLastColumn + 1> keptColumns() {
  std::array<ColumnKind, kLastColumn + 1> k{};
  for (int c = 1; c <= 5; ++c) k[c] = {'i', 0};
  k[6] = {'r', 0};
  k[7] = {'c', 30};
  for (int c = 8; c <= 19; ++c) k[c] = {'r', 0};
  k[20] = {'c', 6};
  for (int t = 0; t < kCatalogueMagnitudeTypes; ++t) {
    // The last of the five triples, t = 4, lands on columns 33, 34 and 35. The range 21-35 is
    // written out in columnName and storeColumn, so another number of magnitude types means
    // changing those as well.
    k[21 + 3 * t] = {'r', 0};
    k[22 + 3 * t] = {'r', 0};
    k[23 + 3 * t] = {'i', 0};
  }
  k[36] = {'e', 0};
  k[37] = {'e', 0};
  k[38] = {'i', 0};
  k[39] = {'r', 0};
  k[40] = {'c', 1};
  k[46] = {'i', 0};
  for (int c = 57; c <= 62; ++c) k[c] = {'r', 0};
  k[90] = {'c', 30};
  return k;
}

constexpr std::array<ColumnKind, kLastColumn + 1> kKeptColumns = keptColumns();

// The name of a kept numeric column, as the messages give it.
std::string columnName(int column) {
  constexpr std::array<std::string_view, 6> kTime = {"year", "month", "day", "hour", "minute", "second"};
  constexpr std::array<std::string_view, 6> kPlain = {
      "latitude", "latitude companion", "longitude", "longitude companion", "depth", "depth companion"};
  constexpr std::array<std::string_view, 3> kPlane = {"strike", "dip", "rake"};
  if (column >= 1 && column <= 6) return std::string(kTime[static_cast<std::size_t>(column - 1)]);
  if (column >= 8 && column <= 13) return std::string(kPlain[static_cast<std::size_t>(column - 8)]);
  if (column >= 14 && column <= 19) return "extra value " + std::to_string(column - 13) + " of columns 14-19";
  if (column >= 21 && column <= 35) {
    // Column 25 gives (25 - 21) / 3 + 1 = 2 and part 1, hence "error of magnitude 2".
    const std::string magnitude = "magnitude " + std::to_string((column - 21) / 3 + 1);
    const int part = (column - 21) % 3;
    return part == 0 ? magnitude : (part == 1 ? "error of " : "integer of ") + magnitude;
  }
  if (column >= 57 && column <= 62) {
    return std::string(kPlane[static_cast<std::size_t>((column - 57) % 3)]) + " of plane " +
           (column < 60 ? "A" : "B");
  }
  switch (column) {
    case 36:
      return "extra value 1";
    case 37:
      return "extra value 2";
    case 38:
      return "extra integer";
    case 39:
      return "extra value 3";
    case 46:
      return "extra integer 2";
    default:
      // TABREAD does not refuse text, so the text columns 7, 20, 40 and 90 need no name of their
      // own.
      return "column";
  }
}

// Holds one converted column until the whole line is accepted. The flag `present` tells a column
// the line lacks, which leaves the record's value alone, from an empty one, which overwrites it
// with zero or blanks.
struct ColumnValue {
  bool present = false;
  int integer = 0;
  double real = 0.0;
  double exponentReal = 0.0;
  std::string text;
};

// Column numbers are turned into array places by their offset in the range: column 25 goes to
// triple (25 - 21) / 3 = 1, part 1, its error. The member taken from `v` must fit the kind given
// in keptColumns, because TABREAD fills just that one and leaves the others at zero.
void storeColumn(int column, const ColumnValue& v, ReferenceCatalogue& c, int r) {
  if (column >= 21 && column <= 35) {
    CatalogueMagnitude& m = c.catalogueMagnitudes[r][(column - 21) / 3];
    switch ((column - 21) % 3) {
      case 0:
        m.value = v.real;
        break;
      case 1:
        m.error = v.real;
        break;
      default:
        m.integer = v.integer;
        break;
    }
    return;
  }
  if (column >= 14 && column <= 19) {
    c.catalogueExtraReals[r][column - 14] = v.real;
    return;
  }
  if (column >= 57 && column <= 62) {
    // Places 0-2 hold strike, dip and rake of plane A, 3-5 those of plane B; STRHYP2 relies on
    // this when it reads the strikes at 0 and 3.
    c.cataloguePlanes[r][column - 57] = v.real;
    return;
  }
  switch (column) {
    case 1:
      c.catalogueYear[r] = v.integer;
      break;
    case 2:
      c.catalogueMonth[r] = v.integer;
      break;
    case 3:
      c.catalogueDay[r] = v.integer;
      break;
    case 4:
      c.catalogueHour[r] = v.integer;
      break;
    case 5:
      c.catalogueMinute[r] = v.integer;
      break;
    case 6:
      c.catalogueSecond[r] = v.real;
      break;
    case 7:
      c.catalogueLocality[r] = v.text;
      break;
    case 8:
      c.catalogueLatitude[r] = v.real;
      break;
    case 9:
      c.catalogueLatitudeCompanion[r] = v.real;
      break;
    case 10:
      c.catalogueLongitude[r] = v.real;
      break;
    case 11:
      c.catalogueLongitudeCompanion[r] = v.real;
      break;
    case 12:
      c.catalogueDepth[r] = v.real;
      break;
    case 13:
      c.catalogueDepthCompanion[r] = v.real;
      break;
    case 20:
      c.catalogueCode[r] = v.text;
      break;
    case 36:
      // Columns 36 and 37 are of kind 'e', whose result arrives in exponentReal; `real` would be
      // 0.0 here.
      c.catalogueExtraReal1[r] = v.exponentReal;
      break;
    case 37:
      c.catalogueExtraReal2[r] = v.exponentReal;
      break;
    case 38:
      c.catalogueExtraInteger[r] = v.integer;
      break;
    case 39:
      c.catalogueExtraReal3[r] = v.real;
      break;
    case 40:
      c.catalogueMark[r] = v.text;
      break;
    case 46:
      c.catalogueExtraInteger2[r] = v.integer;
      break;
    case 90:
      c.catalogueRemark[r] = v.text;
      break;
    default:
      break;
  }
}

}  // namespace

bool TABREAD(int width, int k, std::span<const int> tabPositions, std::string_view line, int textLength,
             char kind, int& integer, double& real, double& exponentReal, std::string& text,
             const TabReadFormats& formats, ReadTrace& trace) {
  trace = ReadTrace{};
  integer = 0;
  real = 0.0;
  exponentReal = 0.0;
  text.assign(static_cast<std::size_t>(std::max(textLength, 0)), ' ');
  // Two TABs side by side give width 0. This counts as success, so the caller marks the column
  // present and the cleared value replaces what the record held.
  if (width <= 0) return true;
  // A TAB's 1-based position is also the 0-based index of the character after it, so no correction
  // by one is needed.
  const std::size_t start = static_cast<std::size_t>(tabPositions[k - 1]);
  const std::size_t end = start + static_cast<std::size_t>(width);
  const std::string_view field =
      start < line.size() ? line.substr(start, static_cast<std::size_t>(width)) : std::string_view();
  // A column ends at its TAB; only the last one, of 8 characters, can have more after it, which the
  // read of its 8 columns in the rest of the line refuses when the number goes on into them.
  const bool cut = end < line.size() && line[end] != '\t' && line[end] != ' ' && width == kLastColumnWidth;
  // With 123456789 after the last TAB, `field` alone would give 12345678, a well-formed but wrong
  // number. Passing the longer text lets the 8-column read notice the 9 and refuse the value.
  const std::string_view rest = cut ? line.substr(start) : field;
  switch (kind) {
    case 'i':
    case 'I':
      return readRecordTraced(cut ? formats.lastInteger : formats.integer, rest, trace, integer) !=
             ReadStatus::error;
    case 'r':
    case 'R':
      return readRecordTraced(cut ? formats.lastReal : formats.real, rest, trace, real) != ReadStatus::error;
    case 'e':
    case 'E':
      return readRecordTraced(cut ? formats.lastExponent : formats.exponent, rest, trace, exponentReal) !=
             ReadStatus::error;
    case 'c':
    case 'C': {
      // The column cut to its width and to the text's length between characters: a UTF-8 character
      // that either cut would split is left out.
      const std::size_t kept = std::min(static_cast<std::size_t>(width), text.size());
      text.replace(0, kept, wholeCharactersField(line, start, kept));
      return true;
    }
    default:
      return true;
  }
}

MergedLineRead READCATCPTI_MERGE(std::string_view line, int n, ReferenceCatalogue& catalogue, int r,
                                 std::string& fault, const TabReadFormats& formats) {
  std::string buffer(line.substr(0, std::min<std::size_t>(line.size(), static_cast<std::size_t>(n))));
  buffer.resize(static_cast<std::size_t>(n), ' ');

  // TAB positions (1-based): entry 0 is 0, entry k the k-th TAB, entry T+1 the last TAB + 9.
  std::array<int, kMaxTabs + 2> tabs{};
  int t = 0;
  // Stopping at 254 TABs keeps entry T+1 at index 255, the last one of the array. Nothing is lost,
  // since columns beyond 90 are not looked at.
  for (int i = 1; i <= n && t < kMaxTabs; ++i) {
    if (buffer[i - 1] == '\t') tabs[++t] = i;
  }
  fault.clear();
  if (t == 0) {
    fault = "no TAB";
    return MergedLineRead::noTab;
  }
  // This end mark lets the width formula below serve the last column too: a last TAB at 40 gives
  // 49, and 49 - 40 - 1 = 8.
  tabs[t + 1] = tabs[t] + 9;

  std::array<ColumnValue, kLastColumn + 1> values;
  const int lastColumn = std::min(t + 1, kLastColumn);
  ReadTrace trace;
  for (int k = 1; k <= lastColumn; ++k) {
    const ColumnKind kind = kKeptColumns[k];
    if (kind.kind == 0) continue;
    ColumnValue& v = values[k];
    // TABs at 5 and 8 give 8 - 5 - 1 = 2, the column in characters 6-7 of the line.
    const int width = tabs[k] - tabs[k - 1] - 1;
    if (!TABREAD(width, k, tabs, buffer, kind.textLength, kind.kind, v.integer, v.real, v.exponentReal,
                 v.text, formats, trace)) {
      // The column by its number and name, where it stands in the line, its text and why.
      const auto first = static_cast<std::size_t>(tabs[k - 1]);
      const std::string_view text = std::string_view(buffer).substr(first, static_cast<std::size_t>(width));
      const std::size_t from = std::min(text.find_first_not_of(' '), text.size());
      const std::size_t to = text.find_last_not_of(' ');
      // A number that goes on past the last column is the one fault whose words count columns, of
      // the column's own: they are said in the words of the line.
      const bool goesOn = trace.value && trace.value->kind == ValueFault::Kind::goesOn;
      const bool marked = text.find(kByteOrderMark) != std::string_view::npos;
      fault = "column " + std::to_string(k) + " (" + columnName(k) + ", characters " +
              std::to_string(first + 1) + "-" + std::to_string(first + static_cast<std::size_t>(width)) +
              " of the line): \"" + std::string(text.substr(from, to + 1 - from)) + "\": " +
              (marked   ? innerMarkWords(0)
               : goesOn ? "the value goes on past the " + std::to_string(kLastColumnWidth) +
                              " characters that the last column of a line holds (\"" + trace.widerText + "\")"
                        : trace.fault);
      return MergedLineRead::refusedColumn;
    }
    v.present = true;
  }
  // The date and time as they would stand: the columns the line has, else what the record holds.
  const auto integerOr = [&values](int column, int held) {
    return values[column].present ? values[column].integer : held;
  };
  // An empty column counts as present, so its 0 is tested here and not the value the record holds.
  const std::string impossible =
      impossibleDateTime(integerOr(1, catalogue.catalogueYear[r]), integerOr(2, catalogue.catalogueMonth[r]),
                         integerOr(3, catalogue.catalogueDay[r]), integerOr(4, catalogue.catalogueHour[r]),
                         integerOr(5, catalogue.catalogueMinute[r]),
                         values[6].present ? values[6].real : catalogue.catalogueSecond[r]);
  if (!impossible.empty()) {
    fault = "impossible " + impossible;
    return MergedLineRead::impossibleDate;
  }
  // Storing waits for this second pass so that a fault in a late column, or an impossible date,
  // cannot leave a half-filled record.
  for (int k = 1; k <= lastColumn; ++k) {
    if (values[k].present) storeColumn(k, values[k], catalogue, r);
  }
  return MergedLineRead::read;
}

ReferenceFileRead STRHYP2(ReferenceCatalogue& c, const ZoneTable& zones, std::string_view inputFolder,
                          FileUnits& units, Console& console, int narrativeUnit) {
  const std::string folder(inputFolder);
  // Both counts are cleared before the file is opened, so they are 0 even after a failed open.
  c.catalogueNameCount = 0;
  c.planeCatalogueNameCount = 0;
  c.catalogueMagnitudeCount = kCatalogueMagnitudeTypes;
  ReferenceFileRead read;
  read.path = folder + std::string(kMergedCatalogueName);
  // Returning here comes before the copy file is opened, so a missing input does not empty an
  // earlier copy.
  if (!openReferenceFile(units, kReferenceInputUnit, read)) return read;
  const FileRemarks remark{console, units, narrativeUnit, read.path};
  openCatalogueCopy(units, folder + std::string(kMergedCatalogueCopyName), remark);

  const TabReadFormats formats;
  const Format copyFormat(kCatalogueCopyFormat);
  // Adds 97 characters to the copy record: 12 for the two integers, 54 for the six angles and 31
  // for the remark.
  const Format planeFormat("(1X,I5,1X,I5,6(1X,F8.3),1X,A30)");

  // The next free slot, counted from 1. It advances only after a record is complete, so a refused
  // line leaves no gap.
  int n = 1;
  int lineNumber = 0;
  bool fullReported = false;
  bool namesReported = false;
  bool planeNamesReported = false;
  std::string line;
  std::string fault;
  while (readUserFileLine(units, kReferenceInputUnit, line, lineNumber)) {
    if (isBlankLine(line)) continue;  // a blank line is no record
    // Brings each line to exactly 2000 characters, longer ones being cut. The TAB test below and
    // READCATCPTI_MERGE therefore see the same text, and a TAB past column 2000 counts for
    // neither.
    line.resize(kMergedLineBuffer, ' ');
    if (line[0] == 'Y') {
      units.writeLine(kCatalogueCopyUnit, line);
      continue;
    }
    if (line.find('\t') == std::string::npos) {
      remark(lineLeftOut("Catalogue line without TAB left out", read.path, lineNumber, "", line));
      continue;
    }
    // Reading goes on when the catalogue is full, so that later "Y" lines are still copied and
    // lines without a TAB still reported. The remark is given once, for the first record that
    // finds no room.
    if (n > kCatalogueRecordCapacity) {
      if (!fullReported) {
        remark(fileLineNote("Reference catalogue", read.path, lineNumber, "records after 10000 left out"));
      }
      fullReported = true;
      continue;
    }
    // A line that cannot be read leaves the slot as it was, presets included.
    const std::array<int, 5> savedTime{c.catalogueDay[n], c.catalogueMonth[n], c.catalogueHour[n],
                                       c.catalogueMinute[n], c.catalogueYear[n]};
    const std::array<double, 3> savedSeconds{c.catalogueSecond[n], c.catalogueJulianTimeSeconds[n],
                                             c.catalogueJulianTime[n]};
    // Has to come before the line is converted: the presets stand in for date and time columns the
    // line lacks and take part in the date test.
    presetCatalogueRecord(c, n);
    const MergedLineRead lineRead = READCATCPTI_MERGE(line, kMergedLineBuffer, c, n, fault, formats);
    if (lineRead != MergedLineRead::read) {
      c.catalogueDay[n] = savedTime[0];
      c.catalogueMonth[n] = savedTime[1];
      c.catalogueHour[n] = savedTime[2];
      c.catalogueMinute[n] = savedTime[3];
      c.catalogueYear[n] = savedTime[4];
      c.catalogueSecond[n] = savedSeconds[0];
      c.catalogueJulianTimeSeconds[n] = savedSeconds[1];
      c.catalogueJulianTime[n] = savedSeconds[2];
      if (lineRead == MergedLineRead::refusedColumn) {
        remark.lineRefused("Catalogue line not read", lineNumber, line, fault);
      } else {
        remark(lineLeftOut("Catalogue line not read", read.path, lineNumber, fault, line));
      }
      continue;
    }
    // Reached only for an accepted line, so a file without a single valid record does not mark the
    // lists.
    markCptiName(c.catalogueNames);
    markCptiName(c.planeCatalogueNames);
    const CatalogueName& code = c.catalogueCode[n];
    listCatalogueCode(c.catalogueNames, c.catalogueNameCount, code, namesReported, remark);
    const double strikeA = c.cataloguePlanes[n][0];
    const double strikeB = c.cataloguePlanes[n][3];
    // An empty strike column gives 0 and fails this test, so a record with just one plane does not
    // bring its code into the plane list.
    if (isPresent(strikeA) && strikeA > 0.0 && isPresent(strikeB) && strikeB > 0.0) {
      listCatalogueCode(c.planeCatalogueNames, c.planeCatalogueNameCount, code, planeNamesReported, remark);
    }
    setCatalogueDayNumbers(c, n);
    setCatalogueAtSea(c, zones, n);
    // Written from the filled record and not from the input line, so the copy shows what was
    // stored.
    units.writeLine(kCatalogueCopyUnit,
                    catalogueCopyRecord(copyFormat, c, n) +
                        writeText(planeFormat, c.catalogueExtraInteger2[n], c.catalogueEventKey[n],
                                  std::span<const double>(c.cataloguePlanes[n]), c.catalogueRemark[n].str()));
    // The count never shrinks here: if 500 records were counted before and this file stores 300,
    // it stays 500 and slots 301-500 keep their earlier content.
    c.loadedRecordCount = std::max(c.loadedRecordCount, n);
    ++n;
  }
  read.records = n - 1;
  reportCatalogueNames(c, console);
  // Entry 0 lies outside planeCatalogueNameCount, whose names start at 1, so it is listed
  // separately and only when it holds the CPTI code.
  if (isCptiCode(c.planeCatalogueNames[0])) console.list(" Planes: ", 0, c.planeCatalogueNames[0].str());
  for (int j = 1; j <= c.planeCatalogueNameCount; ++j) {
    console.list(" Planes: ", j, c.planeCatalogueNames[j].str());
  }
  units.close(kReferenceInputUnit);
  units.close(kCatalogueCopyUnit);
  return read;
}

}  // namespace quelt
