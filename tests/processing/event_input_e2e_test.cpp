// The input of a run taken as written or refused at the line that is wrong, with the reason: the
// program run on two small earthquakes (lines 1-6 and 7-12 of "input.dat", default layouts) with
// one fault of the records or of the cards each. A record refused ends the run with exit status 2,
// naming the file, the line, the record and why, at its start, before it opens any table; a
// card refused ends it with status 1, naming the card, its line of "inpparm.dat" and why, leaving
// the working folder as it was but for its narrative (in the output folder when the cards place it)
// and the restart file. An input file that the cards name but that cannot be opened ends it with
// status 4, naming the path and why. The values just inside each limit run and give their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/fortran_format.h"
#include "support/catalogue_load.h"
#include "support/process_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Edit = std::function<void(Lines& input, std::string& cards, const fs::path& folder)>;

// Columns (from 1) of the default layouts: header (i5,5i2,15x,a20,1x,f5.1,1x,i5): the count in
// 58-62; data point (2f7.3,1x,a5,1x,a20): latitude 1-7, longitude 8-14, intensity 16-20, name 22-41.
void put(std::string& line, std::size_t column, std::string_view text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// The second point of the second earthquake: " 43.120 13.080 7.5   Beta".
constexpr std::size_t kPoint = 8;  // line 9
constexpr std::size_t kSecondHeader = 6;

Edit point(std::size_t column, std::string_view text) {
  return [column, text = std::string(text)](Lines& in, std::string&, const fs::path&) {
    put(in[kPoint], column, text);
  };
}

Edit line(std::size_t index, std::string text) {
  return [index, text = std::move(text)](Lines& in, std::string&, const fs::path&) { in[index] = text; };
}

Edit card(std::string text) {
  return [text = std::move(text)](Lines&, std::string& cards, const fs::path&) { cards += text + "\n"; };
}

// Every data point written with `format`, which a FORMATI card gives (or with `written`, in the
// columns that it reads).
Edit pointsWritten(std::string format, std::string written = "") {
  if (written.empty()) written = format;
  return [format = std::move(format), written = std::move(written)](Lines& in, std::string& cards,
                                                                    const fs::path&) {
    cards += "FORMATI   " + format + "\n";
    for (std::size_t k = 0; k < in.size(); ++k) {
      if (k == 0 || k == kSecondHeader) continue;
      double latitude = 0.0;
      double longitude = 0.0;
      double intensity = 0.0;
      std::string locality(20, ' ');
      readRecord(Format("(2f7.3,1x,f5.1,1x,a20)"), in[k], latitude, longitude, intensity, locality);
      in[k] = writeText(Format(written), latitude, longitude, intensity, locality);
    }
  };
}

// Both headers written with `written`, which the FORMATE card `format` reads, the locality given to
// its A field in `localityWidth` characters (a wider field writes it at its left).
Edit headersWritten(std::string format, std::string written, std::size_t localityWidth = 20) {
  return [format = std::move(format), written = std::move(written), localityWidth](
             Lines& in, std::string& cards, const fs::path&) {
    cards += "FORMATE   " + format + "\n";
    for (const std::size_t k : {std::size_t{0}, kSecondHeader}) {
      int date[6] = {};
      std::string locality(20, ' ');
      double magnitude = 0.0;
      int count = 0;
      readRecord(Format("(i5,5i2,15x,a20,1x,f5.1,1x,i5)"), in[k], std::span<int>(date), locality, magnitude,
                 count);
      locality.resize(localityWidth, ' ');
      in[k] = writeText(Format(written), std::span<const int>(date), locality, magnitude, count);
    }
  };
}

// Edits one after the other.
Edit both(Edit first, Edit second) {
  return [first = std::move(first), second = std::move(second)](Lines& in, std::string& cards,
                                                                const fs::path& folder) {
    first(in, cards, folder);
    second(in, cards, folder);
  };
}

// The input file in the folder `folder` (below the run folder) that the `cards` name; the input file
// of the run folder keeps the first earthquake only, so that a run that reads it is seen.
Edit inputIn(std::string folder, std::string cards) {
  return [folder = std::move(folder), cards = std::move(cards)](Lines& in, std::string& text,
                                                                const fs::path& run) {
    test::writeFile(run / folder / "input.dat", test::joinLines(in));
    in.resize(kSecondHeader);
    text += cards + "\n";
  };
}

// The input file under the name `name` that a FILE card gives.
Edit inputNamed(std::string name) {
  return [name = std::move(name)](Lines& in, std::string& cards, const fs::path& run) {
    test::writeFile(run / name, test::joinLines(in));
    cards += "FILE      " + name + "\n";
  };
}

// The locality of the second header `name`, in UTF-8, followed by the blanks that align what follows
// it: in bytes, to the end of its 20-byte field (`asShown` false), or as an editor that shows each
// character in one column aligns it, in 20 characters.
Edit utf8Locality(std::string name, bool asShown) {
  return [name = std::move(name), asShown](Lines& in, std::string&, const fs::path&) {
    std::size_t characters = 0;
    for (const char c : name) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    const std::size_t taken = asShown ? characters : name.size();
    in[kSecondHeader].replace(30, 20, name + std::string(taken < 20 ? 20 - taken : 0, ' '));
  };
}

std::string repeated(std::string_view text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

struct InputCase {
  const char* name;
  Edit edit;
  int exitStatus;
  Lines console;                       // lines the console shows one after the other
  int earthquakes;                     // earthquakes with rows in the tables (none: a refused record is
                                       // refused before any table is opened)
  std::string shown = {};              // for a run that goes through: the point as MATLAB_PQ.DAT lists it
  std::string report = "outfull.dat";  // for a run ended by card errors: where its narrative goes
  std::string listed = {};             // for a run that goes through: a line of its outfull.dat
};

const char* const kRefusedLine9 = " Input record error: line 9 of \"input.dat\":";
const char* const kRefusedLine7 = " Input record error: line 7 of \"input.dat\":";
const char* const kRefusedLine2 = " Input record error: line 2 of \"input.dat\":";
const char* const kEmptyCount =
    "data count (columns 58-62, I5): the field is empty: a header gives the number of data points that "
    "follow "
    "it (0 for none)";
// A TAB typed in the count's field, named after the reason.
const std::string kTabInCount =
    "; a TAB in column 58: a TAB takes one column, where an editor shows the blanks up to its next stop";

Lines recordError(std::string_view record, std::string_view why, std::string_view first = kRefusedLine9) {
  return {std::string(first), " " + std::string(record), " " + std::string(why),
          " Input file format error \"input.dat\""};
}

// The cards of every run ("inpparm.dat" begins with the password line, so a case card is line 4).
constexpr char kInputCards[] = "OUTPUT    1\nMATLAB\n";

Lines cardError(std::string_view keyword, std::string_view why) {
  return {" " + std::string(keyword) + " (line 4 of inpparm.dat): " + std::string(why)};
}

const std::string kCut = ": a longer value is refused, never cut";

// The first earthquake announcing 7 points, of which it has 5: the header of the second (line 7) is
// read as its sixth, in an earthquake processed or passed over alike.
const std::string kFewerPoints =
    "the earthquake of line 1 announces 7 data points but has fewer: this record, read as its data point 6, "
    "is not one: it has the layout of an earthquake header (the date 1783-06-03 21:10 and a count of 5 data "
    "points)";

// The first earthquake of magnitude 5.0, below a THRMAG of 6.0, and announcing `count` points.
Edit lowMagnitude(std::string_view count) {
  return [count = std::string(count)](Lines& in, std::string& cards, const fs::path&) {
    put(in[0], 52, "  5.0");
    put(in[0], 58, count);
    cards += "THRMAG      6.0\n";
  };
}

// The two earthquakes: five points each, 1781 and 1783.
const test::InputEvent kFirst = test::fivePointEvent();
const test::InputEvent kSecond = [] {
  test::InputEvent e = test::fivePointEvent();
  e.year = 1783;
  return e;
}();

// The header of the second earthquake with `text` written over it from column `column`.
Edit secondHeaderAt(std::size_t column, std::string text) {
  return [column, text = std::move(text)](Lines& in, std::string&, const fs::path&) {
    put(in[kSecondHeader], column, text);
  };
}

std::string defaultSecondHeader(std::size_t column, std::string_view text) {
  std::string header = test::headerLine(kSecond);
  put(header, column, text);
  return header;
}

// The second header as utf8Locality writes it aligned as an editor shows it, `blanks` after the name.
std::string localityShown(std::string_view name, std::size_t blanks) {
  const std::string header = test::headerLine(kSecond);
  return header.substr(0, 30) + std::string(name) + std::string(blanks, ' ') + header.substr(50);
}

const std::string kLocalityCitta = "Citt\xC3\xA0";                      // 6 bytes, 5 characters
const std::string kLocalityKefalonia = "Κεφαλονιά";                     // 18 bytes, 9 characters
const std::string kLocalityKefaloniaArgostoli = "Κεφαλονιά Αργοστόλι";  // 37 bytes, 19 characters
const std::string kLocalityChillan = "Chill\xC3\xA1n";                  // 8 bytes, 7 characters
const std::string kLocalityLixouri = "Ληξούρι";                         // 14 bytes, 7 characters
// The FORMATE that the refusal of that locality, typed in the default layout, names.
constexpr char kKefaloniaFormat[] = "(i5,5i2,15x,a38,1x,f5.1,1x,i5)";

// A locality in Japanese: 7 characters in 21 bytes, which an editor shows in 14 columns (two each).
const std::string kLocalityTokyo = "東京都千代田区";
// The FORMATE that the refusal of it, aligned as an editor shows it, names.
constexpr char kTokyoFormat[] = "(i5,5i2,15x,a27,1x,f5.1,1x,i5)";

// The second header with the locality `name` followed by `blanks` blanks in place of its 20 columns:
// the values after it stand where an editor shows them when the name and blanks take 20 columns on
// screen.
std::string tokyoHeader(std::size_t blanks) {
  const std::string header = test::headerLine(kSecond);
  return header.substr(0, 30) + kLocalityTokyo + std::string(blanks, ' ') + header.substr(50);
}

// The columns of a fixed-width export that the refusal of the Greek locality with 4 blanks after it
// names for the headers of the file.
constexpr char kKefaloniaColumns[] = "(i5,i2,i2,i3,i3,i2,1x,a37,f4.1,i2)";

// The second header with the Greek locality of 37 bytes, in those columns.
std::string kefaloniaInColumns() {
  std::string locality = kLocalityKefaloniaArgostoli + "   ";
  return writeText(Format(kKefaloniaColumns), kSecond.year, kSecond.month, kSecond.day, kSecond.hour,
                   kSecond.minute, kSecond.second, locality, kSecond.magnitude, 5);
}

// The second header with the locality "Chillán" laid out in bytes and `monthDay` in columns 6-9.
std::string chillanHeader(std::string_view monthDay) {
  std::string header = test::headerLine(kSecond);
  header.replace(30, 20, kLocalityChillan + std::string(12, ' '));
  put(header, 6, monthDay);
  return header;
}

// A row of a spreadsheet with a longitude of 8 characters, whose TAB after it stands inside the
// intensity's field; the columns that its refusal names, and those columns with the intensity
// written by F.
constexpr char kSendaiRow[] = "38.2682\t140.8694\t6.5\tSendai";
constexpr char kSendaiColumns[] = "(f8.3,f9.3,a4,1x,a7)";
constexpr char kSendaiWritten[] = "(f8.4,f9.4,f4.1,1x,a7)";

// The columns that the refusal of a row with the Japanese locality names; the locality as a data
// point keeps it, cut at a whole character in 20 bytes.
constexpr char kTokyoColumns[] = "(f7.3,f8.3,a4,1x,a20)";
constexpr char kTokyoWritten[] = "(f7.3,f8.3,f4.1,1x,a20)";
const std::string kLocalityTokyoKept = "東京都千代田";

// A FORMATE whose locality field is 50 columns wide, and the headers written with the name at the
// left of that field.
constexpr char kWideLocalityHeader[] = "(i5,5i2,15x,a50,1x,f5.1,1x,i5)";
constexpr char kLeftLocalityHeader[] = "(i5,5i2,15x,a20,31x,f5.1,1x,i5)";

// The first header so written.
std::string leftLocalityHeader() {
  return writeText(Format(kLeftLocalityHeader), kFirst.year, kFirst.month, kFirst.day, kFirst.hour,
                   kFirst.minute, 0, kFirst.locality + std::string(20 - kFirst.locality.size(), ' '),
                   kFirst.magnitude, 5);
}

// What the refusal of a whole number typed with a point says it is.
const std::string kWholeCount = ": a data count is written as a whole number";

// The FORMATI that the refusal of a longitude typed in columns 8-15 names.
constexpr char kWiderLongitudeFormat[] = "(f7.3,f8.3,a5,1x,a20)";
const std::string kUnknownDatePart = ": an unknown part of a date is written 0 or left blank";

// The header of the second earthquake with a TAB alone in its count field (columns 58-62).
void tabCount(Lines& in, std::string&, const fs::path&) {
  in[kSecondHeader].resize(57);
  in[kSecondHeader] += '\t';
}

// A FORMATE with dates and times in fields of their own.
constexpr char kSeparatedHeader[] = "(i4,1x,i2,1x,i2,2x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)";

std::string separatedSecondHeader(std::size_t column, std::string_view text) {
  std::string header = writeText(Format(kSeparatedHeader), kSecond.year, kSecond.month, kSecond.day,
                                 kSecond.hour, kSecond.minute, kSecond.second,
                                 std::string("Cagliese") + std::string(12, ' '), kSecond.magnitude, 5);
  put(header, column, text);
  return header;
}

// A FORMATE with two skipped columns before the month and the day, where a sign or a point set off
// by a blank separates them from the year and the month.
constexpr char kSpacedDateHeader[] = "(i4,2x,i2,2x,i2,1x,i2,1x,i2,1x,i2,t31,a20,t52,f5.1,t58,i5)";

std::string spacedDateSecondHeader(std::size_t column, std::string_view text) {
  std::string header = writeText(Format(kSpacedDateHeader), kSecond.year, kSecond.month, kSecond.day,
                                 kSecond.hour, kSecond.minute, kSecond.second,
                                 std::string("Cagliese") + std::string(12, ' '), kSecond.magnitude, 5);
  put(header, column, text);
  return header;
}

// `text` with each TAB written as the blanks up to its next stop, a stop every `stop` columns.
std::string tabsAsBlanks(std::string_view text, std::size_t stop) {
  std::string out;
  for (const char c : text) {
    if (c != '\t') {
      out += c;
      continue;
    }
    do {
      out += ' ';
    } while (out.size() % stop != 0);
  }
  return out;
}

// A row of a spreadsheet saved with TABs between its values, and the format that the refusal of
// it names for the row with its TABs written as the blanks up to each stop.
constexpr char kSpreadsheetRow[] = "-33.458\t-70.631\t9\tSantiago";
constexpr char kSpreadsheetFormat[] = "(f8.3,f8.3,a8,a20)";
constexpr char kSpreadsheetHeader[] = "1783\t6\t3\t21\t10\t0\tCagliese\t6.2\t5";
constexpr char kSpreadsheetHeaderFormat[] = "(i8,i8,i8,i8,i8,i8,a16,f8.1,i5)";
// The refusal of that row in a file whose other data points have the default layout: the format that
// reads the row so written would read none of them as typed, so the words name them and the columns of a
// fixed-width export that hold every value.
// The row is the one record of the file with TABs: each is to be written as the blanks that put its
// values in the columns of the other data points (`blanks`, the words of each TAB).
std::string spreadsheetRefusal(const std::string& blanks) {
  return "TABs in columns 8, 16 and 18: a TAB takes one column, where an editor shows the blanks up to its "
         "next stop; with the TABs as blanks up to each stop (a stop every 8 columns, as an editor shows "
         "them; not one blank for each TAB), the values between the TABs take columns 1-7, 9-15, 17 and "
         "25-32; the other data points of the file hold no TAB: write its values in the columns that they "
         "use, each TAB as blanks (" +
         blanks + ")";
}

// A FORMATE whose magnitude (D7.1, columns 48-54) the count (I3, columns 55-57) follows.
constexpr char kPointAtCount[] = "(i4,4(1x,i2),t18,i2,8x,a20,d7.1,i3)";

std::string pointAtCountHeader(std::string_view magnitudeAndCount) {
  std::string header =
      writeText(Format(kPointAtCount), kSecond.year, kSecond.month, kSecond.day, kSecond.hour, kSecond.minute,
                kSecond.second, std::string("Cagliese") + std::string(12, ' '), kSecond.magnitude, 5);
  put(header, 48, magnitudeAndCount);
  return header;
}

// That header with the locality "Valnerina Tratto 2" at the right of its field (columns 28-47).
std::string valnerina(std::string_view magnitudeAndCount) {
  std::string header = pointAtCountHeader(magnitudeAndCount);
  put(header, 28, "  Valnerina Tratto 2");
  return header;
}

// The UTF-8 byte-order mark that some editors put at the start of a file.
const std::string kMark = "\xEF\xBB\xBF";

// The input file saved in UTF-16 under the name "utf16.dat", which a FILE card gives.
void inputInUtf16(Lines& in, std::string& cards, const fs::path& run) {
  test::writeFile(run / "utf16.dat", test::inUtf16(test::joinLines(in)));
  cards += "FILE      utf16.dat\n";
}

// An input file in UTF-16, refused before the run opens its tables, as one that cannot be opened.
Lines utf16InputRefused(std::string_view name, std::string_view mark) {
  return {" Error opening INPUT FILE :" + std::string(name),
          " Unable to read file \"" + std::string(name) + "\": " + test::utf16Refusal(mark)};
}

std::vector<InputCase> cases() {
  const std::string beyond = "the value goes on beyond column 200, the last that the card reads, to column ";
  return {
      // 1. Coordinates that no place has.
      {"latitude 91", point(1, " 91.000"), 2,
       recordError(" 91.000 13.080 7.5   Beta",
                   "latitude 91 is beyond -90 to 90: no place has it; the longitude field holds 13.08, which "
                   "would be a valid latitude: latitude and longitude may be swapped"),
       0},
      {"latitude 1000", point(1, "1000.00"), 2,
       recordError("1000.00 13.080 7.5   Beta", "latitude 1000 is beyond -90 to 90: no place has it"), 0},
      {"longitude -400", point(8, "-400.00"), 2,
       recordError(" 43.120-400.00 7.5   Beta", "longitude -400 is beyond -360 to 360: no place has it"), 0},
      {"longitude first", point(1, "106.820 -6.210"), 2,
       recordError("106.820 -6.210 7.5   Beta",
                   "latitude 106.82 is beyond -90 to 90: no place has it; the longitude field holds -6.21, "
                   "which would be a valid latitude: latitude and longitude may be swapped"),
       0},
      {"latitude 90", point(1, " 90.000"), 0, {}, 2, "   90.0000   13.0800   7.5 Beta"},
      {"longitude -360", point(8, "-360.00"), 0, {}, 2, "   43.1200 -360.0000   7.5 Beta"},
      {"latitude missing", point(1, "999.000"), 0, {}, 2, ""},
      {"latitude 0", point(1, "  0.000"), 0, {}, 2, ""},
      // 2. Intensities that no scale has, or that are not what was written.
      {"intensity 13", point(16, "13.0 "), 2,
       recordError(" 43.120 13.080 13.0  Beta",
                   "intensity 13 is beyond 12, the highest degree of the macroseismic scales"),
       0},
      {"intensity 6-7", point(16, "6-7  "), 2,
       recordError(
           " 43.120 13.080 6-7   Beta",
           "intensity (columns 16-20, A5): \"6-7\": a sign between its digits, which a number field reads as "
           "an exponent (\"6-7\" as 6E-7): a value is one number (an intermediate degree 6.5), an exponent "
           "is written with its "
           "letter "
           "(5E-1)"),
       0},
      {"intensity 12", point(16, "12.0 "), 0, {}, 2, "   43.1200   13.0800  12.0 Beta"},
      {"intensity 6.5", point(16, "6.5  "), 0, {}, 2, "   43.1200   13.0800   6.5 Beta"},
      {"intensity below INTRANGE", point(16, "1.0  "), 0, {}, 2, ""},
      // 3. Messages that name the cause and the right place.
      {"FORMATI without its bracket", card("FORMATI   (2f7.3,1x,f5.1,1x,a20"), 1,
       cardError("FORMATI", "the format cannot be read: missing ')' (column 32)"), 0},
      {"letters in a number", point(1, " 4x.120"), 2,
       recordError(" 4x.120 13.080 7.5   Beta",
                   "latitude (columns 1-7, F7.3): \"4x.120\": letters in a number"),
       0},
      {"NaN", point(16, "NaN  "), 2,
       recordError(" 43.120 13.080 NaN   Beta",
                   "intensity (columns 16-20, A5): \"NaN\": NaN is not a number"),
       0},
      {"5+", point(16, "5+   "), 2,
       recordError(
           " 43.120 13.080 5+    Beta",
           "intensity (columns 16-20, A5): \"5+\": a sign after the digits, with no exponent after it"),
       0},
      {"empty count", [](Lines& in, std::string&, const fs::path&) { in[kSecondHeader].resize(57); }, 2,
       recordError(test::headerLine(kSecond).substr(0, 56),
                   "data count (columns 58-62, I5): the field is empty: a header gives the number of data "
                   "points that follow it (0 for none)",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      {"count above the points", [](Lines& in, std::string&, const fs::path&) { put(in[0], 58, "    7"); }, 2,
       recordError(test::headerLine(kSecond), kFewerPoints, " Input record error: line 7 of \"input.dat\":"),
       0},
      {"count above the points before an earthquake of none",
       [](Lines& in, std::string&, const fs::path&) {
         put(in[0], 58, "    7");
         put(in[kSecondHeader], 58, "    0");
       },
       2,
       recordError(test::headerLine(kSecond).substr(0, 57) + "    0",
                   kFewerPoints.substr(0, kFewerPoints.size() - 14) + "0 data points)",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      // The earthquake whose count is too small is read up to the record that shows it, after its
      // points: the run ends there, at its start.
      {"count below the points", [](Lines& in, std::string&, const fs::path&) { put(in[0], 58, "    3"); }, 2,
       recordError(
           " 43.140 13.120 7.0   Delta",
           "year (columns 1-5, I5): \"43.1\": a decimal point in a whole number; the record has the "
           "layout of a data point: the earthquake of line 1, which announces 3 data points, may have "
           "more",
           " Input record error: line 5 of \"input.dat\":"),
       0},
      {"control bytes", point(16, "NaN   Esc\x1b[2J\x07"), 2,
       recordError(" 43.120 13.080 NaN   Esc<ESC>[2J<BEL>",
                   "intensity (columns 16-20, A5): \"NaN\": NaN is not a number"),
       0},
      // Byte-order marks. The UTF-8 mark at the start of the file is passed over. One within the file
      // (a second file, saved with its mark, joined to the first) is named, with what it is and the
      // columns it takes, in place of words about the values it moved. A file that begins with the
      // mark of UTF-16 is refused before the run opens its tables, with how to save it.
      {"a byte-order mark at the start of the file", line(0, kMark + test::headerLine(kFirst)), 0, {}, 2, ""},
      {"a byte-order mark at the head of a data point", line(kPoint, kMark + " 43.120 13.080 7.5   Beta"), 2,
       recordError("<U+FEFF> 43.120 13.080 7.5   Beta",
                   "latitude (columns 1-7, F7.3): \"<U+FEFF> 43.\": " + test::innerMarkMessage(1)),
       0},
      {"the data point without the mark", line(kPoint, " 43.120 13.080 7.5   Beta"), 0, {}, 2, ""},
      {"a byte-order mark at the head of a header", line(kSecondHeader, kMark + test::headerLine(kSecond)), 2,
       recordError("<U+FEFF>" + test::headerLine(kSecond),
                   "year (columns 1-5, I5): \"<U+FEFF> 1\": " + test::innerMarkMessage(1), kRefusedLine7),
       0},
      {"a byte-order mark in the locality of a header",
       [](Lines& in, std::string&, const fs::path&) { in[kSecondHeader].insert(38, kMark); }, 2,
       recordError(
           test::headerLine(kSecond).substr(0, 38) + "<U+FEFF>" + test::headerLine(kSecond).substr(38),
           "magnitude (columns 52-56, F5.1): " + test::innerMarkMessage(39), kRefusedLine7),
       0},
      {"the header without the mark", line(kSecondHeader, test::headerLine(kSecond)), 0, {}, 2, ""},
      {"a file that begins with the UTF-16 mark FF FE", line(0, "\xFF\xFE" + test::headerLine(kFirst)), 4,
       utf16InputRefused("input.dat", "<0xFF><0xFE>"), 0},
      {"a file that begins with the UTF-16 mark FE FF", line(0, "\xFE\xFF" + test::headerLine(kFirst)), 4,
       utf16InputRefused("input.dat", "<0xFE><0xFF>"), 0},
      {"a file saved in UTF-16", inputInUtf16, 4, utf16InputRefused("utf16.dat", "<0xFF><0xFE>"), 0},
      // 4. A value that runs past its field: refused at its line, never read as another number.
      {"latitude wider than its field", line(kPoint, " 43.12034 13.080 7.5  Beta"), 2,
       recordError(
           " 43.12034 13.080 7.5  Beta",
           "longitude (columns 8-14, F7.3): \"34 13.0\": a blank between two of its characters, which a "
           "number field would leave out (reading \"3413.0\"); the latitude before it (columns 1-7, "
           "F7.3) may go on into its columns, as \"43.12034\": the FORMATI (f9.3,f7.3,a4,1x,a20), whose "
           "latitude and longitude fields hold their values, reads it, but not every one of the data points "
           "of the file is read as typed so: lines 2, 3, 4, 5, 6, ... (9 of the 10 data points of the file); "
           "write the file in columns (a fixed-width export), each value within the columns that the FORMATI "
           "(f9.3,f6.3,a4,1x,a7) reads, wide enough for the widest value of each column"),
       0},
      {"western longitude wider than its field", line(kPoint, " 43.120-113.080 7.5   Beta"), 2,
       recordError(" 43.120-113.080 7.5   Beta",
                   "longitude (columns 8-14, F7.3): \"-113.08\": the value goes on into column 15, which the "
                   "format skips (\"-113.080\"): the FORMATI (f7.3,f8.3,a5,1x,a20), whose longitude field "
                   "holds it, reads it"),
       0},
      {"intensity one column late", point(16, "   7.5"), 2,
       recordError(
           " 43.120 13.080    7.5Beta",
           "intensity (columns 16-20, A5): \"7.\": the value goes on into column 21, which the format "
           "skips (\"7.5\"): the FORMATI (2f7.3,1x,a6,a20), whose intensity field holds it, reads it"),
       0},
      {"blank inside a count", [](Lines& in, std::string&, const fs::path&) { put(in[0], 58, "  5 0"); }, 2,
       recordError(test::headerLine(kFirst).substr(0, 57) + "  5 0",
                   "data count (columns 58-62, I5): \"5 0\": a blank between two of its characters, which a "
                   "number field would leave out (reading \"50\")",
                   " Input record error: line 1 of \"input.dat\":"),
       0},
      {"magnitude wider than its field",
       [](Lines& in, std::string&, const fs::path&) { put(in[6], 52, "  6.25"); }, 2,
       recordError(test::headerLine(kSecond).substr(0, 51) + "  6.25    5",
                   "magnitude (columns 52-56, F5.1): \"6.2\": the value goes on into column 57, which the "
                   "format skips (\"6.25\"): the FORMATE (i5,5i2,15x,a20,1x,f6.1,i5), whose magnitude field "
                   "holds it, reads it",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      // What formatted input allows reads as before.
      {"implied decimal point", point(1, "  43125"), 0, {}, 2, "   43.1250   13.0800   7.5 Beta"},
      {"packed fields filling them", point(1, " 43.120113.080"), 0, {}, 2, "   43.1200  113.0800   7.5 Beta"},
      {"intensity filling its field", point(16, "10.50"), 0, {}, 2, "   43.1200   13.0800  10.5 Beta"},
      {"a note in the columns a header skips",
       [](Lines& in, std::string&, const fs::path&) { put(in[6], 17, "n.42"); },
       0,
       {},
       2,
       ""},
      {"western longitude with a wide FORMATI",
       [](Lines& in, std::string& cards, const fs::path&) {
         for (std::size_t i = 0; i < in.size(); ++i) {
           if (i != 0 && i != kSecondHeader) in[i].insert(7, " ");  // longitude in columns 8-15
         }
         in[kPoint] = " 43.120-113.080 7.5   Beta";
         cards += "FORMATI   (f7.3,f8.3,1x,a5,1x,a20)\n";
       },
       0,
       {},
       2,
       "   43.1200 -113.0800   7.5 Beta"},
      // 5. An earthquake passed over swallows no other: its records get the check of a processed one.
      {"passed over by THRMAG with a count above its points", lowMagnitude("    7"), 2,
       recordError(test::headerLine(kSecond), kFewerPoints, " Input record error: line 7 of \"input.dat\":"),
       0},
      {"passed over by THRNINT with a count above its points",
       [](Lines& in, std::string& cards, const fs::path&) {
         put(in[0], 58, "    7");
         cards += "THRNINT       8\n";
       },
       2,
       recordError(test::headerLine(kSecond), kFewerPoints, " Input record error: line 7 of \"input.dat\":"),
       0},
      {"marked by NOMARE with a count above its points",
       [](Lines& in, std::string& cards, const fs::path& folder) {
         put(in[0], 58, "    7");
         cards += "NOMARE\n";
         test::writeFile(folder / "fort.44", "    1\n");
       },
       2,
       recordError(test::headerLine(kSecond), kFewerPoints, " Input record error: line 7 of \"input.dat\":"),
       0},
      {"passed over by THRMAG with its count", lowMagnitude("    5"), 0, {}, 1, ""},
      {"passed over by THRMAG with 2500 points",
       [](Lines& in, std::string& cards, const fs::path& folder) {
         lowMagnitude(" 2500")(in, cards, folder);
         in.insert(in.begin() + 6, 2495, in[1]);
       },
       0,
       {},
       1,
       ""},
      {"count above 2500", [](Lines& in, std::string&, const fs::path&) { put(in[6], 58, " 2501"); }, 2,
       recordError(test::headerLine(kSecond).substr(0, 57) + " 2501",
                   "data count 2501 is above 2500, the most data points that one earthquake may have",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      {"count of 10000 passed over by THRMAG", lowMagnitude("10000"), 2,
       recordError(test::headerLine(kFirst).substr(0, 51) + "  5.0 10000",
                   "data count 10000 is above 2500, the most data points that one earthquake may have",
                   " Input record error: line 1 of \"input.dat\":"),
       0},
      // 5b. A value in its field: read as written, or refused at the border it crosses.
      {"decimal seconds in the columns the header skips",
       [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 14, "17.4"); },
       0,
       {},
       2,
       ""},
      {"dotted dates and times",
       headersWritten("(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)",
                      "(i4,'.',i2.2,'.',i2.2,1x,i2.2,'.',i2.2,'.',i2.2,1x,a20,1x,f4.1,1x,i4)"),
       0,
       {},
       2,
       ""},
      {"dates with - and times with :",
       headersWritten("(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,3x,a20,1x,f4.1,1x,i4)",
                      "(i4,'-',i2.2,'-',i2.2,1x,i2.2,':',i2.2,':',i2.2,'.5 ',a20,1x,f4.1,1x,i4)"),
       0,
       {},
       2,
       ""},
      {"day first, read with T",
       headersWritten(
           "(t7,i4,t4,i2,t1,i2,t12,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)",
           "(t7,i4,t4,i2.2,t1,i2.2,t3,'.',t6,'.',t12,i2.2,':',i2.2,':',i2.2,1x,a20,1x,f4.1,1x,i4)"),
       0,
       {},
       2,
       ""},
      {"implied decimals and a number after the last field",
       line(kPoint, "  43125  13085 7.5   Beta" + std::string(35, ' ') + "12"),
       0,
       {},
       2,
       "   43.1250   13.0850   7.5 Beta"},
      {"intensity 10.5 past an A3 field", both(card("FORMATI   (2f7.3,1x,a3)"), point(16, "10.5")), 2,
       recordError(
           " 43.120 13.080 10.5  Beta",
           "intensity (columns 16-18, A3): \"10.\": the value goes on into column 19, which no field of "
           "the format reads (\"10.5\"): the FORMATI (2f7.3,1x,a4), whose intensity field holds it, reads "
           "it"),
       0},
      {"intensity 10.5 in an A4 field",
       both(card("FORMATI   (2f7.3,1x,a4)"), point(16, "10.5")),
       0,
       {},
       2,
       ""},
      {"intensity 10.5 past an F3.1 field", both(card("FORMATI   (2f7.3,1x,f3.1)"), point(16, "10.5")), 2,
       recordError(
           " 43.120 13.080 10.5  Beta",
           "intensity (columns 16-18, F3.1): \"10.\": the value goes on into column 19, which no field "
           "of the format reads (\"10.5\"): the FORMATI (2f7.3,1x,f4.1), whose intensity field holds it, "
           "reads it"),
       0},
      {"intensity 10.5 past its field, the locality first",
       both(pointsWritten("(t22,f7.3,t30,f7.3,t38,a3,t1,a20)"), point(38, "10.5")), 2,
       recordError(
           "Beta                  43.120  13.080 10.5",
           "intensity (columns 38-40, A3): \"10.\": the value goes on into column 41, which no field of "
           "the format reads (\"10.5\"): the FORMATI (21x,f7.3,1x,f7.3,1x,a4,t1,a20), whose intensity field "
           "holds it, reads it"),
       0},
      {"magnitude 6.65 past its field, the count after it",
       both(headersWritten("(i5,5i2,15x,a20,t58,f3.1,t52,i5)", "(i5,5i2,15x,a20,t58,f3.1,t52,i5)"),
            [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 58, "6.65"); }),
       2,
       recordError(
           " 1783 6 32110 0               Cagliese                 5 6.65",
           "magnitude (columns 58-60, F3.1): \"6.6\": the value goes on into column 61, which no field "
           "of the format reads (\"6.65\"): the FORMATE (i5,5i2,15x,a20,7x,f4.1,t52,i5), whose magnitude "
           "field holds it, reads it",
           " Input record error: line 7 of \"input.dat\":"),
       0},
      {"magnitude 6.65 in an F4.2 field",
       both(headersWritten("(i5,5i2,15x,a20,t58,f4.2,t52,i5)", "(i5,5i2,15x,a20,t58,f4.2,t52,i5)"),
            [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 58, "6.65"); }),
       0,
       {},
       2,
       ""},
      {"western longitude begun before its field",
       both(pointsWritten("(f7.3,1x,f8.3,1x,a5,1x,a20)"), point(8, "-113.080 ")), 2,
       recordError(
           " 43.120-113.080    7.5 Beta",
           "longitude (columns 9-16, F8.3): \"113.080\": the value begins before its field, in column 8, "
           "which the format skips (\"-113.080\"): the FORMATI (f7.3,f9.3,1x,a5,1x,a20), whose longitude "
           "field holds it, reads it"),
       0},
      {"western longitude in its field",
       both(pointsWritten("(f7.3,1x,f8.3,1x,a5,1x,a20)"), point(9, "-113.080")),
       0,
       {},
       2,
       ""},
      {"southern latitude begun before its field",
       both(card("FORMATI   (1x,f6.3,f7.3,1x,a5,1x,a20)"), point(1, "-43.120")), 2,
       recordError(
           "-43.120 13.080 7.5   Beta",
           "latitude (columns 2-7, F6.3): \"43.120\": the value begins before its field, in column 1, "
           "which the format skips (\"-43.120\"): the FORMATI (2f7.3,1x,a5,1x,a20), whose latitude field "
           "holds it, reads it"),
       0},
      {"magnitude begun before its field",
       [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 51, "6.3   "); }, 2,
       recordError(
           test::headerLine(kSecond).substr(0, 50) + "6.3        5",
           "magnitude (columns 52-56, F5.1): \".3\": the value begins before its field, in column 51, "
           "which the format skips (\"6.3\"): the FORMATE (i5,5i2,15x,a20,f6.1,1x,i5), whose magnitude field "
           "holds it, reads it",
           " Input record error: line 7 of \"input.dat\":"),
       0},
      {"count begun before its field",
       [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 52, "6.2  15    "); }, 2,
       recordError(test::headerLine(kSecond).substr(0, 51) + "6.2  15",
                   "data count (columns 58-62, I5): \"5\": the value begins before its field, in column 57, "
                   "which the format skips (\"15\"): the FORMATE (i5,5i2,15x,a20,1x,f5.1,i6), whose data "
                   "count field holds it, reads it",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      {"a latitude of a sign alone", point(1, "     - "), 2,
       recordError(
           "     -  13.080 7.5   Beta",
           "latitude (columns 1-7, F7.3): \"-\": a sign or a point without digits, which a number field "
           "would read as 0"),
       0},
      {"a TAB inside a number", point(1, " 43.1\t2"), 2,
       recordError(
           " 43.1<TAB>2 13.080 7.5   Beta",
           "latitude (columns 1-7, F7.3): \"43.1<TAB>2\": a TAB between two of its characters, which no "
           "number field reads"),
       0},
      {"a TAB inside a number under BZ",
       both(card("FORMATI   (bz,2f7.3,1x,a5,1x,a20)"), point(1, " 43.1\t2")), 2,
       recordError(
           " 43.1<TAB>2 13.080 7.5   Beta",
           "latitude (columns 1-7, F7.3): \"43.1<TAB>2\": a TAB between two of its characters, which no "
           "number field reads"),
       0},
      // A record typed with TABs between its values, aligned as an editor shows them: the TABs, each
      // one column, are the reason; the same record with blanks in their place is read. A TAB that
      // moves nothing leaves the read's own reason.
      {"a data point typed with TABs between its values", line(kPoint, "42.628\t13.290\t11.0\tAmatrice"), 2,
       recordError(
           "42.628<TAB>13.290<TAB>11.0<TAB>Amatrice",
           "intensity (columns 16-20, A5): \"1.0<TAB>A\": TABs in columns 7, 14 and 19: a TAB takes one "
           "column, where an editor shows the blanks up to its next stop, so what follows them stands "
           "further left than the editor shows (with a stop every 8 columns, each value stands in its "
           "field); the other data points of the file hold no TAB: write its values in the columns that "
           "they use, each TAB as blanks (column 7: 2 blanks, column 14: 1 blank, column 19: 2 blanks)"),
       0},
      {"a data point typed with blanks between its values",
       line(kPoint, "42.628  13.290  11.0    Amatrice"),
       0,
       {},
       2,
       "   42.6280   13.2900  11.0    Amatrice"},
      // A row of a spreadsheet that no layout of its own reads, under the default FORMATI and under
      // one with wider fields: its TABs, the columns of its values written as an editor shows them
      // and a FORMATI that reads them; the row so written, under that FORMATI, is read.
      {"a spreadsheet row with TABs between its values", line(kPoint, kSpreadsheetRow), 2,
       recordError("-33.458<TAB>-70.631<TAB>9<TAB>Santiago",
                   "longitude (columns 8-14, F7.3): \"-70.63\": " +
                       spreadsheetRefusal("column 8: none, column 16: 3 blanks, column 18: 3 blanks")),
       0},
      {"the spreadsheet row under a FORMATI with wider fields",
       both(pointsWritten("(2f8.3,1x,a5,1x,a20)"), line(kPoint, kSpreadsheetRow)), 2,
       recordError("-33.458<TAB>-70.631<TAB>9<TAB>Santiago",
                   "intensity (columns 18-22, A5): \"Sant\": " +
                       spreadsheetRefusal("column 8: 2 blanks, column 16: 5 blanks, column 18: 1 blank")),
       0},
      {"the spreadsheet row with its TABs as blanks up to each stop, read with the FORMATI its refusal names",
       both(pointsWritten(kSpreadsheetFormat), line(kPoint, tabsAsBlanks(kSpreadsheetRow, 8))),
       0,
       {},
       2,
       "  -33.4580  -70.6310   9.0 Santiago"},
      // A header so typed converts, its count field left blank: its TABs after that reason.
      {"a header typed with TABs between its values", line(kSecondHeader, kSpreadsheetHeader), 2,
       recordError(
           "1783<TAB>6<TAB>3<TAB>21<TAB>10<TAB>0<TAB>Cagliese<TAB>6.2<TAB>5",
           std::string(kEmptyCount) +
               "; TABs in columns 5, 7, 9, 12, 15, 17, 26 and 30: a TAB takes one column, where an "
               "editor shows the blanks up to its next stop; with the TABs as blanks up to each stop "
               "(a stop every 8 columns, as an editor shows them; not one blank for each TAB), the "
               "values between the TABs take columns 1-4, 9, 17, 25-26, 33-34, 41, 49-56, 65-67 and "
               "73; the other headers of the file hold no TAB: write its values in the columns that they "
               "use, each TAB as blanks (column 5: 2 blanks, column 7: 1 blank, column 9: none, column 12: "
               "none, column 15: 1 blank, column 17: 15 blanks, column 26: 15 blanks, column 30: 5 "
               "blanks)",
           kRefusedLine7),
       0},
      {"the header with its TABs as blanks up to each stop, read with the FORMATE its refusal names",
       both(headersWritten(kSpreadsheetHeaderFormat, kSpreadsheetHeaderFormat),
            line(kSecondHeader, tabsAsBlanks(kSpreadsheetHeader, 8))),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      {"a TAB that moves nothing before letters in a number", line(kPoint, " 43.120\t13.080 7x5   Beta"), 2,
       recordError(" 43.120<TAB>13.080 7x5   Beta",
                   "intensity (columns 16-20, A5): \"7x5\": letters in a number"),
       0},
      {"BZ, passed over with a count above its points before a count at the left of its field",
       both(both(card("FORMATE   (bz,i5,5i2,15x,a20,1x,f5.1,1x,i5)"), lowMagnitude("    7")),
            [](Lines& in, std::string&, const fs::path&) { put(in[kSecondHeader], 58, "5    "); }),
       2,
       recordError(" 1783 6 32110 0               Cagliese               6.2 5",
                   "the earthquake of line 1 announces 7 data points but has fewer: this record, read as its "
                   "data point 6, is not one: it has the layout of an earthquake header (the date 1783-06-03 "
                   "21:10 and a count of 50000 data points)",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      // TEMPREAD reads the file as the processing does.
      {"TEMPREAD, letters in a latitude", both(card("TEMPREAD"), point(1, " 4x.120")), 2,
       recordError(" 4x.120 13.080 7.5   Beta",
                   "latitude (columns 1-7, F7.3): \"4x.120\": letters in a number"),
       0},
      {"TEMPREAD, a magnitude past its field",
       both(card("TEMPREAD"), [](Lines& in, std::string&, const fs::path&) { put(in[6], 52, "  6.25"); }), 2,
       recordError(test::headerLine(kSecond).substr(0, 51) + "  6.25    5",
                   "magnitude (columns 52-56, F5.1): \"6.2\": the value goes on into column 57, which the "
                   "format skips (\"6.25\"): the FORMATE (i5,5i2,15x,a20,1x,f6.1,i5), whose magnitude field "
                   "holds it, reads it",
                   " Input record error: line 7 of \"input.dat\":"),
       0},
      {"TEMPREAD, a count above the points",
       both(card("TEMPREAD"), [](Lines& in, std::string&, const fs::path&) { put(in[0], 58, "    7"); }), 2,
       recordError(test::headerLine(kSecond), kFewerPoints, " Input record error: line 7 of \"input.dat\":"),
       0},
      {"TEMPREAD of valid records", card("TEMPREAD"), 0, {}, 2, ""},
      // The line that is the cause is named.
      {"a blank line among the points",
       [](Lines& in, std::string&, const fs::path&) { in.insert(in.begin() + 2, ""); }, 2,
       recordError(
           " 43.300 13.400 6.0   Epsilon",
           "year (columns 1-5, I5): \"43.3\": a decimal point in a whole number; the record has the layout "
           "of a data point: the earthquake of line 1, which announces 5 data points, may have more, or a "
           "blank line among them: line 3 is blank and counts as one of its data points, without "
           "coordinates",
           " Input record error: line 7 of \"input.dat\":"),
       0},
      {"a header with its first 50 columns blank",
       [](Lines& in, std::string&, const fs::path&) {
         in[kSecondHeader] = std::string(50, ' ') + in[kSecondHeader].substr(50);
       },
       2,
       recordError(
           " 43.100 13.100 8.0   Alpha",
           "year (columns 1-5, I5): \"43.1\": a decimal point in a whole number; the record has the layout "
           "of a data point: the earthquake of line 1, which announces 5 data points, may have more; line "
           "7 before it was passed over as an empty record (its first 50 columns are blank) but holds "
           "text after column 50: if it is the header of an earthquake, its date is missing",
           " Input record error: line 8 of \"input.dat\":"),
       0},
      // 6. Card values beyond their columns.
      {"OUTFOLDER of 195", card("OUTFOLDER " + std::string(190, 'f') + "12345"), 1,
       cardError("OUTFOLDER", beyond + "205" + kCut), 0},
      {"absolute OUTFOLDER of 200",
       [](Lines&, std::string& cards, const fs::path& folder) {
         std::string path = folder.string() + "/";
         path.resize(200, 'a');
         cards += "OUTFOLDER " + path + "\n";
       },
       1, cardError("OUTFOLDER", beyond + "210" + kCut), 0},
      {"OUTFOLDER cut inside a character", card("OUTFOLDER " + repeated("\u20ac", 66) + "a"), 1,
       cardError("OUTFOLDER", beyond + "209" + kCut), 0},
      {"INPFOLDER of 195", card("INPFOLDER " + std::string(190, 'i') + "12345"), 1,
       cardError("INPFOLDER", beyond + "205" + kCut), 0},
      {"PATHDEM of 195", card("PATHDEM   " + std::string(195, 'd')), 1,
       cardError("PATHDEM", beyond + "205" + kCut), 0},
      {"SETGS of 195", card("SETGS     " + std::string(195, 'g')), 1,
       cardError("SETGS", beyond + "205" + kCut), 0},
      {"THRMAG past its field", card("THRMAG       4.55"), 1,
       cardError("THRMAG",
                 "the value \"4.55\" (columns 14-17) runs on beyond the columns 11-15 that are read"),
       0},
      {"OUTPUT beyond its field", card("OUTPUT          12"), 1,
       cardError("OUTPUT", "the number \"12\" (columns 17-18) stands beyond the columns 11-15 that are read"),
       0},
      {"a number after OUTPUT", card("OUTPUT    1    2"), 1,
       cardError("OUTPUT", "the number \"2\" (column 16) stands beyond the columns 11-15 that are read"), 0},
      {"a number after THRMAG", card("THRMAG     5.8     9"), 1,
       cardError("THRMAG", "the number \"9\" (column 20) stands beyond the columns 11-15 that are read"), 0},
      // The output folder is placed: the narrative goes there, and nothing else is made.
      {"M-I0COEF across its fields", card("M-I0COEF         -0.460  0.930\nOUTFOLDER RUN"), 1,
       cardError("M-I0COEF",
                 "the value \"460  0.930\" (columns 21-30) has a blank between two of its characters"),
       0, "", "RUN/outfull.dat"},
      {"a blank inside OUTPUT", card("OUTPUT    1 1"), 1,
       cardError("OUTPUT", "the value \"1 1\" (columns 11-13) has a blank between two of its characters"), 0},
      {"M-I0COEF filling its fields", card("M-I0COEF  4.60000001.00000000"), 0, {}, 2, ""},
      {"a note after THRNINT", card("THRNINT       1  points of 5.5 and above"), 0, {}, 2, ""},
      {"OUTFOLDER of 190", card("OUTFOLDER " + std::string(190, 'f')), 0, {}, 2, ""},
      // A card value in its field, as written, beside the value refused: one begun in column 10 or
      // written beside its field, a TAB, a range or a sign inside a number, a letter beside its
      // column, letters in a number, counts that no run can use, thresholds that the folder's tag
      // cannot hold.
      {"THRMAG begun in column 10", card("THRMAG   6.5"), 1,
       cardError("THRMAG",
                 "the value \"6.5\" (columns 10-12) begins in column 10, before its field (columns 11-15)"),
       0},
      {"THRMAG in its field", card("THRMAG    6.5"), 0, {}, 0, ""},  // both earthquakes are of magnitude 6.2
      {"OUTPUT in column 10", card("OUTPUT   2"), 1,
       cardError(
           "OUTPUT",
           "the text \"2\" (column 10) stands where the card reads nothing: its fields are columns 11-15"),
       0},
      {"OUTPUT in its field", card("OUTPUT    2"), 0, {}, 2, ""},
      {"a TAB inside THRMAG", card("THRMAG    5\t5"), 1,
       cardError("THRMAG", "the value \"5<TAB>5\" (columns 11-13) has a TAB between two of its characters"),
       0},
      {"a range in THRMAG", card("THRMAG    6-7"), 1,
       cardError(
           "THRMAG",
           "the value \"6-7\" (columns 11-13) has a sign between its digits, which a number field reads as "
           "an exponent: a value is one number, an exponent is written with its letter (5E-1)"),
       0},
      {"a sign inside THRMAG", card("THRMAG    5.5-1"), 1,
       cardError(
           "THRMAG",
           "the value \"5.5-1\" (columns 11-15) has a sign between its digits, which a number field reads "
           "as an exponent: a value is one number, an exponent is written with its letter (5E-1)"),
       0},
      {"THRMAG with its exponent letter", card("THRMAG    55E-1"), 0, {}, 2, ""},
      {"M-I0COEF with a sign across its fields", card("M-I0COEF  -0.46000-0.930000"), 1,
       cardError(
           "M-I0COEF",
           "the value \"-0.46000-0\" (columns 11-20) has a sign between its digits, which a number field "
           "reads as an exponent: a value is one number, an exponent is written with its letter (5E-1)"),
       0},
      {"M-I0COEF negative filling its fields", card("M-I0COEF  -0.4600000.93000000"), 0, {}, 2, ""},
      {"CRAMCOEF with a sign across its fields", card("CRAMCOEF    -460-930"), 1,
       cardError(
           "CRAMCOEF",
           "the value \"-460-930\" (columns 13-20) has a sign between its digits, which a number field "
           "reads as an exponent: a value is one number, an exponent is written with its letter (5E-1)"),
       0},
      {"LENGCOEF with a sign across its fields", card("LENGCOEF     1.2-0.56"), 1,
       cardError(
           "LENGCOEF",
           "the value \"1.2-0.56\" (columns 14-21) runs across the border between the fields of columns "
           "11-20 and 21-30"),
       0},
      {"LENGCOEF in its fields", card("LENGCOEF       1.2     -0.56"), 0, {}, 2, ""},
      {"COMPCATT letter before its column", card("COMPCATT      5   S"), 1,
       cardError(
           "COMPCATT",
           "the text \"S\" (column 19) stands where the card reads nothing: its fields are columns 11-15 "
           "and 20"),
       0},
      {"COMPCATT letter after its column", card("COMPCATT      5     S"), 1,
       cardError("COMPCATT",
                 "the letter \"S\" (column 21) stands beside its column: the card reads it in column 20"),
       0},
      {"COMPCATT letter in its column", card("COMPCATT      5    S"), 0, {}, 0, ""},  // a calibration run
      // (The note after the fields of ATTLOC is taken: INPUTS tests.)
      {"a note in the fields of ATTLOC", card("ATTLOC        0    0    0    0    1    0    0      note"), 1,
       cardError("ATTLOC", "the value \"note\" (columns 52-55): letters in a number"), 0},
      {"BTSTRP of -5 samples", card("BTSTRP       10   -5  0.0"), 1,
       cardError(
           "BTSTRP",
           "the number of samples -5 (columns 16-20) is below 0: a bootstrap draws 0 or more samples, and "
           "more per data point with a factor above 0"),
       0},
      {"BTSTRP of 10 samples", card("BTSTRP        3   10  0.0"), 0, {}, 2, ""},
      {"THRMAG below 0", card("THRMAG    -1.0"), 1,
       cardError("THRMAG",
                 "the threshold \"-1.0\" (columns 11-15) cannot be written in the tag of the output folder's "
                 "name, MWmn and five digits (MWmn00045 for 4.5, ten times the magnitude): the tag holds a "
                 "magnitude from 0 to 9999.9"),
       0},
      {"THRDEP below 0", card("THRDEP    -5"), 1,
       cardError(
           "THRDEP",
           "the threshold \"-5\" (columns 11-15) cannot be written in the tag of the output folder's name, "
           "DPmx and five digits (DPmx00030 for 30 km): the tag holds a depth from 0 to 99999 km"),
       0},
      {"THRNINT below 0", card("THRNINT      -5"), 1,
       cardError(
           "THRNINT",
           "the threshold \"-5\" (columns 11-15) cannot be written in the tag of the output folder's name, "
           "NImn and five digits (NImn00005 for 5): the tag holds a number of data points from 0 to 99999"),
       0},
      {"THRNINT of 0", card("THRNINT       0"), 0, {}, 2, ""},
      {"OUTFOLDR",
       card("OUTFOLDR  RES"),
       1,
       {" Line 4 of inpparm.dat: columns 1-8 hold no card's keyword; did you mean OUTFOLDER?"},
       0},
      {"OUTFOLDER with &", card("OUTFOLDER RES&1"), 1,
       cardError("OUTFOLDER",
                 "\"&\" (column 14) refused: the value goes into batch lines, where cmd would act on it"),
       0},
      // 7. Card values that cannot name a file.
      {"NUL in OUTFOLDER", card(std::string("OUTFOLDER OU\0T", 14)), 1,
       cardError("OUTFOLDER", "a NUL byte in column 13, which no file name and no value of a card can hold"),
       0},
      {"blank FILE", card("FILE      "), 1, cardError("FILE", "the value is blank: it names no file"), 0},
      {"blank POLY", card("POLY"), 1, cardError("POLY", "the value is blank: it names no file"), 0},
      // 6. Formats that read an item with a descriptor of another kind, and those that read each
      // item as written: wide fields, the layout of the Indonesian files.
      {"FORMATI with I for the coordinates", card("FORMATI   (2i7,1x,f5.1,1x,a20)"), 1,
       cardError(
           "FORMATI",
           "the format reads the latitude (columns 1-7, I7) with I, a descriptor of whole numbers, but the "
           "latitude is a number with decimals (F, E, D or G)"),
       0},
      {"FORMATE with I for the magnitude", card("FORMATE   (i5,5i2,15x,a20,1x,i5,1x,i5)"), 1,
       cardError(
           "FORMATE",
           "the format reads the magnitude (columns 52-56, I5) with I, a descriptor of whole numbers, but "
           "the magnitude is a number with decimals (F, E, D or G)"),
       0},
      {"FORMATI of the Indonesian files",
       pointsWritten("(2f8.3,1x,f5.1,1x,a20)"),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 Beta"},
      {"FORMATI with wide fields",
       pointsWritten("(2f10.4,1x,f5.1,1x,a20)"),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 Beta"},
      // 7. The input file that the cards name, and no other.
      {"INPFOLDER relative", inputIn("data", "INPFOLDER data"), 0, {}, 2, ""},
      {"INPFOLDER from ./", inputIn("data", "INPFOLDER ./data"), 0, {}, 2, ""},
      {"INPFOLDER absolute",
       [](Lines& in, std::string& cards, const fs::path& run) {
         inputIn("data", "INPFOLDER " + (run / "data").string())(in, cards, run);
       },
       0,
       {},
       2,
       ""},
      {"PATHCD and INPFOLDER relative",
       inputIn("base/inp", "PATHCD    base\nINPFOLDER inp\nOUTFOLDER RUN"),
       0,
       {},
       2,
       ""},
      {"INPFOLDER missing",
       card("INPFOLDER nodata"),
       4,
       {" Error opening INPUT FILE :nodata/input.dat",
        " Unable to open file \"nodata/input.dat\": No such file or directory"},
       0},
      {"a folder at the name of FILE",
       [](Lines&, std::string& cards, const fs::path& run) {
         fs::create_directories(run / "quakes");
         cards += "FILE      quakes\n";
       },
       4,
       {" Error opening INPUT FILE :quakes", " Unable to open file \"quakes\": a folder stands in its place"},
       0},
      // 8. What stands in the way of a run, said with what to do. A FILE name of one character is
      // taken for a slip of the card (status 5); one of two characters names its file.
      {"FILE of one character",
       inputNamed("x"),
       5,
       {"  WARNING : input file -x" + std::string(299, ' ') + "-",
        " FILE (line 4 of inpparm.dat): an input file name of one character is refused, as a slip of the "
        "card "
        "(a stray character, or a drive letter without its path): give the whole name of the input file "
        "(FILE      quakes.dat), and rename a file whose name is one character"},
       0},
      {"FILE of two characters", inputNamed("xy"), 0, {}, 2, ""},
      // A file where the output folder, or a folder of the output tree, is to be made.
      {"a file at the name of OUTFOLDER",
       [](Lines&, std::string& cards, const fs::path& run) {
         test::writeFile(run / "RUN", "");
         cards += "OUTFOLDER RUN\n";
       },
       4,
       {" Unable to create folder \"RUN/\": the file \"RUN\" stands where a folder of that name is needed: "
        "move or rename it"},
       0},
      {"a file at the name of the MATLAB folder",
       [](Lines&, std::string& cards, const fs::path& run) {
         test::writeFile(run / "RUN" / "MATLAB", "");
         cards += "OUTFOLDER RUN\n";
       },
       4,
       {" Unable to create folder \"RUN/MATLAB/\": the file \"RUN/MATLAB\" stands where a folder of that "
        "name is needed: move or rename it"},
       0},
      {"the output folder RUN and its MATLAB folder made", card("OUTFOLDER RUN"), 0, {}, 2, ""},
      // 9. Values side by side: each field is read by itself, and a value meets the one beside it
      // unless its point has its decimals in the next field.
      {"latitude and longitude side by side",
       line(kPoint, " 43.12513.08   7.5   Beta"),
       0,
       {},
       2,
       "   43.1250   13.0800   7.5 Beta"},
      {"implied decimals against a longitude at the left of its field",
       line(kPoint, "  4312513.085  7.5   Beta"),
       0,
       {},
       2,
       "   43.1250   13.0850   7.5 Beta"},
      {"a western longitude at the left of its field under (2f8.3,...)",
       both(pointsWritten("(2f8.3,1x,a5,1x,a20)"), line(kPoint, "  43.120-13.080    7.5 Beta")),
       0,
       {},
       2,
       "   43.1200  -13.0800   7.5 Beta"},
      {"a western longitude of five digits at the left of its field under (f7.3,f8.3,...)",
       both(pointsWritten("(f7.3,f8.3,1x,a5,1x,a20)"), line(kPoint, " 43.120-113.08    7.5 Beta")),
       0,
       {},
       2,
       "   43.1200 -113.0800   7.5 Beta"},
      {"a latitude of 89.5 against a longitude at the left of its field",
       line(kPoint, " 89.500-68.84  7.5   Beta"),
       0,
       {},
       2,
       "   89.5000  -68.8400   7.5 Beta"},
      {"a latitude whose decimals stand in the longitude's columns",
       line(kPoint, "    43.12      7.5   Beta"), 2,
       recordError(
           "    43.12      7.5   Beta",
           "longitude (columns 8-14, F7.3): \"12\": a value written across the border of its field, or "
           "two values that meet at it: leave a blank between the two values; the latitude before it "
           "(columns 1-7, F7.3) may go on into its columns, as \"43.12\": if it is one value, written "
           "within one field, it is read"),
       0},
      // A point at a border with a digit on its other side makes one number of the characters across
      // it, whichever side the point stands on and whatever the kinds of the fields, unless the field
      // that holds the point is full; beside each, the value within its field.
      {"a latitude typed past its field, its point first in the longitude's",
       line(kPoint, "     42.5      11.0  Amatrice"), 2,
       recordError(
           "     42.5      11.0  Amatrice",
           "longitude (columns 8-14, F7.3): \".5\": a value written across the border of its field, or "
           "two values that meet at it: leave a blank between the two values; the latitude before it "
           "(columns 1-7, F7.3) may go on into its columns, as \"42.5\": if it is one value, written "
           "within one field, it is read"),
       0},
      {"the latitude 42.5 within its field",
       line(kPoint, "   42.5 13.080 7.5   Beta"),
       0,
       {},
       2,
       "   42.5000   13.0800   7.5 Beta"},
      {"a longitude whose point stands first in the intensity's field",
       both(pointsWritten("(2f7.3,f5.1,1x,a20)"), line(kPoint, " 42.628     13.5     Beta")), 2,
       recordError(
           " 42.628     13.5     Beta",
           "intensity (columns 15-19, F5.1): \".5\": a value written across the border of its field, or "
           "two values that meet at it: leave a blank between the two values; the longitude before it "
           "(columns 8-14, F7.3) may go on into its columns, as \"13.5\": if it is one value, written "
           "within one field, it is read"),
       0},
      {"the longitude 13.5 within its field",
       both(pointsWritten("(2f7.3,f5.1,1x,a20)"), line(kPoint, " 42.628   13.5  7.5 Beta")),
       0,
       {},
       2,
       "   42.6280   13.5000   7.5 Beta"},
      {"a magnitude whose point ends its field before a full count",
       both(headersWritten(kPointAtCount, kPointAtCount), secondHeaderAt(48, "    04.712")), 2,
       recordError(
           pointAtCountHeader("    04.712"),
           "data count (columns 55-57, I3): \"712\": a value written across the border of its field, or "
           "two values that meet at it: leave a blank between the two values; the magnitude before it "
           "(columns 48-54, D7.1) may go on into its columns, as \"04.712\": if it is one value, written "
           "within one field, it is read",
           kRefusedLine7),
       0},
      {"the magnitude 4.7 within its field before its count",
       both(headersWritten(kPointAtCount, kPointAtCount), secondHeaderAt(48, "   04.7  5")),
       0,
       {},
       2,
       ""},
      {"an exponent, then a longitude whose point stands first in its field",
       both(pointsWritten("(2f8.3,1x,a5,1x,a20)"), line(kPoint, " 4.81E01.4875E2    7.5 Beta")), 2,
       recordError(
           " 4.81E01.4875E2    7.5 Beta",
           "longitude (columns 9-16, F8.3): \".4875E2\": a value written across the border of its field, "
           "or two values that meet at it: leave a blank between the two values"),
       0},
      {"an exponent, then a longitude at the right of its field",
       both(pointsWritten("(2f8.3,1x,a5,1x,a20)"), line(kPoint, " 4.81E01 .4875E2   7.5 Beta")),
       0,
       {},
       2,
       "   48.1000   48.7500   7.5 Beta"},
      {"a longitude whose point and exponent stand first in its field",
       both(pointsWritten("(2f10.5,1x,a5,1x,a20)"), line(kPoint, " -51.64007.388D+01    7.5 Beta")), 2,
       recordError(" -51.64007.388D+01    7.5 Beta",
                   "longitude (columns 11-20, F10.5): \".388D+01\": a value written across the border of its "
                   "field, or two values that meet at it: leave a blank between the two values"),
       0},
      {"a longitude with its exponent at the right of its field",
       both(pointsWritten("(2f10.5,1x,a5,1x,a20)"), line(kPoint, " -51.64007  .388D+01   7.5 Beta")),
       0,
       {},
       2,
       "  -51.6401    3.8800   7.5 Beta"},
      {"packed full fields with their signs",
       line(kPoint, "-42.628-13.290 7.5   Beta"),
       0,
       {},
       2,
       "  -42.6280  -13.2900   7.5 Beta"},
      {"implied decimals against a western longitude at the left of its field",
       line(kPoint, "  -7520-0.988  7.5   Beta"),
       0,
       {},
       2,
       "   -7.5200   -0.9880   7.5 Beta"},
      // A hint of a reading only where a field reads the text as one number: for two points, a blank
      // between the two values; a sign that begins the next field's value named there, with the
      // FORMATI that reads it when it is too wide for its field.
      {"two points across a border", line(kPoint, "    24.25.700  7.5   Beta"), 2,
       recordError(
           "    24.25.700  7.5   Beta",
           "longitude (columns 8-14, F7.3): \"25.700\": a value written across the border of its field, "
           "or two values that meet at it: leave a blank between the two values"),
       0},
      {"two values set apart by a blank",
       line(kPoint, "    24. 25.700 7.5   Beta"),
       0,
       {},
       2,
       "   24.0000   25.7000   7.5 Beta"},
      {"two points across a border, the first ending its field", line(kPoint, "   076.5.0     7.5   Beta"), 2,
       recordError("   076.5.0     7.5   Beta",
                   "longitude (columns 8-14, F7.3): \"5.0\": a value written across the border of its field, "
                   "or two values that meet at it: leave a blank between the two values"),
       0},
      {"the same characters set apart by a blank",
       line(kPoint, "   076. 5.0    7.5   Beta"),
       0,
       {},
       2,
       "   76.0000    5.0000   7.5 Beta"},
      {"a second point across a border", line(kPoint, "    13.2.5     7.5   Beta"), 2,
       recordError("    13.2.5     7.5   Beta",
                   "longitude (columns 8-14, F7.3): \"2.5\": a value written across the border of its field, "
                   "or two values that meet at it: leave a blank between the two values"),
       0},
      {"a latitude and a longitude set apart by a blank",
       line(kPoint, "   13.2 .5     7.5   Beta"),
       0,
       {},
       2,
       "   13.2000    0.5000   7.5 Beta"},
      {"the sign of a longitude in the latitude's field", line(kPoint, "  42.6-13.290  7.5   Beta"), 2,
       recordError(
           "  42.6-13.290  7.5   Beta",
           "longitude (columns 8-14, F7.3): \"13.290\": the value begins before its field, its sign in "
           "column 7, the last of the field before it (\"-13.290\"): written within one field, it is "
           "read"),
       0},
      {"the sign of a longitude in its field",
       line(kPoint, "  42.6 -13.290 7.5   Beta"),
       0,
       {},
       2,
       "   42.6000  -13.2900   7.5 Beta"},
      {"a western longitude of eight characters under F7.3", line(kPoint, "37.128-121.713 6.0   San Jose"), 2,
       recordError(
           "37.128-121.713 6.0   San Jose",
           "longitude (columns 8-14, F7.3): \"121.713\": the value begins before its field, its sign in "
           "column 7, the last of the field before it (\"-121.713\"): the FORMATI (f6.3,f8.3,1x,a5,1x,a20), "
           "whose longitude field holds it, reads it, but not every one of the data points of the file is "
           "read "
           "as typed so: lines 2, 3, 4, 5, 6, ... (9 of the 10 data points of the file); write the file in "
           "columns (a fixed-width export), each value within the columns that the FORMATI "
           "(f7.3,f9.3,a4,1x,a8) reads, wide enough for the widest value of each column"),
       0},
      {"a western longitude of eight characters under F8.3",
       both(pointsWritten("(f6.3,f8.3,1x,a5,1x,a20)"), line(kPoint, "37.128-121.713 6.0   San Jose")),
       0,
       {},
       2,
       "   37.1280 -121.7130   6.0 San Jose"},
      {"a sign between the parts of a date after a month at the left of its field",
       headersWritten("(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)",
                      "(i4,'-',i1,1x,'-',i2.2,1x,i2.2,':',i2.2,':',i2.2,1x,a20,1x,f4.1,1x,i4)"),
       0,
       {},
       2,
       ""},
      // A number field left blank while a number stands beside it, in a skipped column that touches
      // it; a note set off from an empty field by a blank is a note.
      {"an intensity beside its empty field", point(16, "     7"), 2,
       recordError(
           " 43.120 13.080      7Beta",
           "intensity (columns 16-20, A5): the field is blank, and the value \"7\" stands beside it, in "
           "column 21, which the format skips: a value stands within its field"),
       0},
      {"an intensity at the right of its field",
       point(16, "    7"),
       0,
       {},
       2,
       "   43.1200   13.0800   7.0 Beta"},
      {"an hour beside its empty field",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(11, " 6  ")), 2,
       recordError(
           separatedSecondHeader(11, " 6  "),
           "hour (columns 13-14, I2): the field is blank, and the value \"6\" stands beside it, in column "
           "12, which the format skips: a value stands within its field",
           kRefusedLine7),
       0},
      {"an hour in its field",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(11, "   6")),
       0,
       {},
       2,
       ""},
      {"a second beside its empty field", secondHeaderAt(14, "  17"), 2,
       recordError(
           defaultSecondHeader(14, "  17"),
           "second (columns 14-15, I2): the field is blank, and the value \"17\" stands beside it, in "
           "columns 16-17, which the format skips: a value stands within its field",
           kRefusedLine7),
       0},
      {"a note set off from an empty second", secondHeaderAt(14, "   17"), 0, {}, 2, ""},
      {"a count beside its empty field", secondHeaderAt(58, "     5"), 2,
       recordError(
           defaultSecondHeader(58, "     5"),
           "data count (columns 58-62, I5): the field is blank, and the value \"5\" stands beside it, in "
           "column 63, which no field of the format reads: a value stands within its field",
           kRefusedLine7),
       0},
      // A figure glued to a note beside an empty number field is a value beside its field, whatever
      // letters follow it; a note set off by a blank, a note glued to a value in its field and a
      // separator alone beside an empty field are read as before.
      {"a figure glued to a note beside an empty second", secondHeaderAt(14, "  7th shock"), 2,
       recordError(defaultSecondHeader(14, "  7th shock"),
                   "second (columns 14-15, I2): the field is blank, and the value \"7\" stands beside it, in "
                   "column 16, which the format skips: a value stands within its field; a note beside an "
                   "empty field (\"7th\") is set off from it by a blank",
                   kRefusedLine7),
       0},
      {"a note set off from an empty second by a blank",
       secondHeaderAt(14, "   7th shock"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      {"a note glued to a second in its field",
       secondHeaderAt(14, "17th shock"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10 17"},
      {"separators alone beside an empty month and day",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "-  -  ")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0  0 21 10  0"},
      // The same sign on each side of an empty month or minute is a separator, before a value at
      // the left of its field too (month 0, day 12, as gfortran reads it); a minus sign after an
      // empty month with none, or another sign, before it begins the day, which is never below 0:
      // the words say to leave its column blank or to write the same sign before the empty month.
      {"a date with an empty month and a day against its separator",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "-  -12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0 12 21 10  0"},
      {"a date with an empty month and a day against its separator, in plus signs",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "+  +12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0 12 21 10  0"},
      {"a date with an empty month and a day at the right of its field",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "-  - 7")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0  7 21 10  0"},
      {"a date with a month and a day between separators",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "-03-12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  3 12 21 10  0"},
      // A sign or a point set off by a blank between the whole numbers of a date separates them, as
      // gfortran reads it (month 3, day 12), before a value at the right of its field too, and so does
      // the same sign on each side of an empty month; a minus sign set off before a day after an
      // empty month without one begins the day, and the words say to write it before the month too
      // (the row before: " -   -12").
      {"a date with signs set off by blanks between its parts",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, " -03 -12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  3 12 21 10  0"},
      {"a date with plus signs set off by blanks between its parts",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, " +03 +12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  3 12 21 10  0"},
      {"a date with a sign set off before a month at the right of its field",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, " - 3 -12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  3 12 21 10  0"},
      {"a date with points set off by blanks between its parts",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, " .03 .12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  3 12 21 10  0"},
      {"a date with the same sign set off on each side of an empty month",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, " -   -12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0 12 21 10  0"},
      {"a minus sign set off before a day after an empty month without one",
       both(headersWritten(kSpacedDateHeader, kSpacedDateHeader), secondHeaderAt(5, "     -12")), 2,
       recordError(
           spacedDateSecondHeader(5, "     -12"),
           "day (columns 11-12, I2): \"12\": the value begins before its field, in column 10, which "
           "the format skips (\"-12\"): the day is never below 0: leave column 10 blank, or write the "
           "same sign before the empty month (column 6) as after it, a separator",
           kRefusedLine7),
       0},
      {"a time with an empty minute and a second against its separator",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(15, "-  -17")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21  0 17"},
      {"a minus sign before a day after an empty month without one",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, "   -12")), 2,
       recordError(
           separatedSecondHeader(5, "   -12"),
           "day (columns 9-10, I2): \"12\": the value begins before its field, in column 8, which the "
           "format skips (\"-12\"): the day is never below 0: leave column 8 blank, or write the same "
           "sign before the empty month (column 5) as after it, a separator",
           kRefusedLine7),
       0},
      {"a minus sign before a day after an empty month and a point",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, ".  -12")), 2,
       recordError(
           separatedSecondHeader(5, ".  -12"),
           "day (columns 9-10, I2): \"12\": the value begins before its field, in column 8, which the "
           "format skips (\"-12\"): the day is never below 0: leave column 8 blank, or write the same "
           "sign before the empty month (column 5) as after it, a separator",
           kRefusedLine7),
       0},
      {"a day after an empty month, its column left blank",
       both(headersWritten(kSeparatedHeader, kSeparatedHeader), secondHeaderAt(5, ".   12")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0 12 21 10  0"},
      {"a figure glued to a note after an empty intensity",
       both(card("FORMATI   (2f7.3,1x,a5)"), point(15, "      9rev 2019")), 2,
       recordError(
           " 43.120 13.080      9rev 2019",
           "intensity (columns 16-20, A5): the field is blank, and the value \"9\" stands beside it, in "
           "column 21, which no field of the format reads: a value stands within its field; a note "
           "beside an empty field (\"9rev\") is set off from it by a blank"),
       0},
      {"the intensity in its field before a note",
       both(card("FORMATI   (2f7.3,1x,a5)"), point(15, "     9 rev 2019")),
       0,
       {},
       2,
       "   43.1200   13.0800   9.0"},
      // Two values that meet at a border, each of which could be a value: a blank between them first,
      // their joined reading only as the other possibility.
      {"two values that meet at a point under 2F10.3",
       both(pointsWritten("(2f10.3,1x,a5,1x,a20)"), line(kPoint, "    42.628.13290E2     7.5 Beta")), 2,
       recordError("    42.628.13290E2     7.5 Beta",
                   "longitude (columns 11-20, F10.3): \".13290E2\": a value written across the border of its "
                   "field, or two values that meet at it: leave a blank between the two values"),
       0},
      {"the same two values set apart by a blank",
       both(pointsWritten("(2f10.3,1x,a5,1x,a20)"), line(kPoint, "    42.628 .13290E2    7.5 Beta")),
       0,
       {},
       2,
       "   42.6280   13.2900   7.5 Beta"},
      {"a value after a border that could not be one", line(kPoint, "   42.6.5.1    7.5   Beta"), 2,
       recordError(
           "   42.6.5.1    7.5   Beta",
           "longitude (columns 8-14, F7.3): \".5.1\": a value written across the border of its field; "
           "the latitude before it (columns 1-7, F7.3) may go on into its columns, as \"42.6.5.1\": "
           "write each value within its own field"),
       0},
      {"a locality ending in a figure against a magnitude at the left of its field",
       both(headersWritten(kPointAtCount, kPointAtCount),
            secondHeaderAt(28, "  Valnerina Tratto 26.6      5")),
       2,
       recordError(
           valnerina("6.6      5"),
           "magnitude (columns 48-54, D7.1): \"6.6\": a value written across the border of its field, or two "
           "values that meet at it: leave a blank between the two values; the locality before it (columns "
           "28-47, A20) may go on into its columns, as \"26.6\": if it is one value, written within one "
           "field, it is read",
           kRefusedLine7),
       0},
      {"the magnitude set off from a locality ending in a figure",
       both(headersWritten(kPointAtCount, kPointAtCount),
            secondHeaderAt(28, "  Valnerina Tratto 2 6.6     5")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Input magnitude       :   6.60"},
      // One blank: a TAB alone in a count field is an empty field, as five spaces are.
      {"a TAB alone in the count field", tabCount, 2,
       recordError(test::headerLine(kSecond).substr(0, 57) + "<TAB>", kEmptyCount + kTabInCount,
                   kRefusedLine7),
       0},
      {"a TAB alone in the count field of the last header",
       both(tabCount, [](Lines& in, std::string&, const fs::path&) { in.resize(kSecondHeader + 1); }), 2,
       recordError(test::headerLine(kSecond).substr(0, 57) + "<TAB>", kEmptyCount + kTabInCount,
                   kRefusedLine7),
       0},
      {"a count of 0 in the last header",
       both(secondHeaderAt(58, "    0"),
            [](Lines& in, std::string&, const fs::path&) { in.resize(kSecondHeader + 1); }),
       0,
       {},
       1,
       ""},
      // 10. Columns are bytes: a locality in UTF-8 aligned as an editor shows it puts what follows it
      // one column further right, which the message says, in place of wider fields that cannot help.
      {"a UTF-8 locality aligned as an editor shows it", utf8Locality(kLocalityCitta, true), 2,
       recordError(
           localityShown(kLocalityCitta, 15),
           "magnitude (columns 52-56, F5.1): \"6.\": the value goes on into column 57, which the format "
           "skips (\"6.2\"); columns are counted in bytes, and the locality \"Citt\xC3\xA0\" (columns "
           "31-50, A20) takes 6 bytes for its 5 characters: what follows it stands 1 column further "
           "right than an editor shows (take 1 blank out after it)",
           " Input record error: line 7 of \"input.dat\":"),
       0},
      {"a UTF-8 locality aligned in bytes", utf8Locality(kLocalityCitta, false), 0, {}, 2, ""},
      {"a Greek locality aligned as an editor shows it", utf8Locality(kLocalityKefalonia, true), 2,
       recordError(
           localityShown(kLocalityKefalonia, 11),
           "data count (columns 58-62, I5): the field is blank, and the value \"6.2\" stands beside it, "
           "in columns 63-65, which no field of the format reads: a value stands within its field; "
           "columns are counted in bytes, and the locality \"" +
               kLocalityKefalonia +
               "\" (columns 31-50, A20) takes 18 bytes for its 9 characters: what follows it stands 9 "
               "columns further right than an editor shows (take 9 blanks out after it)",
           kRefusedLine7),
       0},
      {"a Greek locality aligned in bytes", utf8Locality(kLocalityKefalonia, false), 0, {}, 2, ""},
      // A locality whose characters fill its field as an editor shows them, but whose bytes go on
      // past it: what it is too long by, and what reads it, in place of blanks that are not there.
      {"a Greek locality longer in bytes than its field", utf8Locality(kLocalityKefaloniaArgostoli, true), 2,
       recordError(localityShown(kLocalityKefaloniaArgostoli, 1),
                   "magnitude (columns 52-56, F5.1): \"\xCF\x81\xCE\xB3<0xCE>\": a character that no number "
                   "holds; columns are counted in bytes, and the locality \"" +
                       kLocalityKefaloniaArgostoli +
                       "\" takes 37 bytes for its 19 characters: 17 bytes too long for its field (columns "
                       "31-50, A20); the 20 columns of the field as an editor shows them hold 38 bytes, and "
                       "what follows them stands 18 columns further right: write a shorter name, or the "
                       "FORMATE " +
                       kKefaloniaFormat +
                       ", which reads the locality with A38 (columns 31-68) in place of A20 and the fields "
                       "after it 18 columns further right, reads it, but not every one of the headers of the "
                       "file is read as typed so: line 1 (1 of the 2 headers of the file); write the file in "
                       "columns (a fixed-width export), each value within the columns that the FORMATE "
                       "(i5,i2,i2,i3,i3,i2,1x,a37,f4.1,i2) reads, wide enough for the widest value of each "
                       "column",
                   kRefusedLine7),
       0},
      // The record as typed, under the FORMATE that the words name (the first header written in it).
      {"the Greek locality read with the FORMATE that its refusal names",
       both(headersWritten(kKefaloniaFormat, kKefaloniaFormat),
            line(kSecondHeader, localityShown(kLocalityKefaloniaArgostoli, 1))),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Epicentral area       : " + kLocalityKefalonia},
      {"a Greek locality read with a wider A field",
       both(headersWritten("(i5,5i2,15x,a37,1x,f5.1,1x,i5)", "(i5,5i2,15x,a37,1x,f5.1,1x,i5)"),
            secondHeaderAt(31, kLocalityKefaloniaArgostoli + "   6.7")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Input magnitude       :   6.70"},
      // A value that goes on past the last field of a record: a magnitude typed over the end of the
      // count's field, whose "6" the count would read, is refused; a note after the count set off by
      // a blank, and the count at the end of its field followed by a note, are read.
      {"a magnitude typed over the end of the count's field", secondHeaderAt(52, "          6.2    5"), 2,
       recordError(
           defaultSecondHeader(52, "          6.2    5"),
           "data count (columns 58-62, I5): \"6\": the value goes on into column 63, past the last field "
           "of the format (\"6.2\")" +
               kWholeCount,
           kRefusedLine7),
       0},
      // A count typed with a point, as a spreadsheet writes a number: the words say that a count is
      // a whole number, and quote the value whole as typed.
      {"a count typed 12.0", secondHeaderAt(58, "   12.0"), 2,
       recordError(defaultSecondHeader(58, "   12.0"),
                   "data count (columns 58-62, I5): \"12\": the value goes on into column 63, past the last "
                   "field of the format (\"12.0\")" +
                       kWholeCount,
                   kRefusedLine7),
       0},
      {"a count typed 3.7.9", secondHeaderAt(58, "    3.7.9"), 2,
       recordError(defaultSecondHeader(58, "    3.7.9"),
                   "data count (columns 58-62, I5): \"3\": the value goes on into column 63, past the last "
                   "field of the format (\"3.7.9\")" +
                       kWholeCount,
                   kRefusedLine7),
       0},
      {"a note after the count, set off by a blank",
       secondHeaderAt(63, " M6.2 felt"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      {"a count with a full stop and a note after it",
       secondHeaderAt(63, ". felt 6.2"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      // A locality field wider than the locality keeps (20 columns of a data point's, 40 of an
      // earthquake's) gives it its last columns: a name at the left of the field would be lost, and
      // is refused, with the format that reads every name of the file; written at the right, as a
      // Fortran program writes it, it is read. A character right before the field in a column that
      // the format skips, touching the name, is refused; a note set off by a blank is read.
      {"localities at the left of a 30-column field",
       pointsWritten("(2f7.3,1x,a5,1x,a30)", "(2f7.3,1x,f5.1,1x,a20)"), 2,
       recordError(
           " 43.100 13.100   8.0 Alpha",
           "locality (columns 22-51, A30): \"Alpha\": a locality keeps 20 columns, of a wider field the "
           "last (columns 32-51), which hold none of the name; the FORMATI (2f7.3,1x,a5,1x,a20,10x), "
           "which reads the locality in columns 22-41 and skips the other 10, reads each of the 10 "
           "data points of the file with its name whole",
           kRefusedLine2),
       0},
      {"FORMATI named for localities at the left of a 30-column field",
       pointsWritten("(2f7.3,1x,a5,1x,a20,10x)", "(2f7.3,1x,f5.1,1x,a20)"),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 Beta"},
      {"FORMATI with a 30-column locality, the names at its right",
       pointsWritten("(2f7.3,1x,a5,1x,a30)", "(2f7.3,1x,f5.1,1x,a30)"),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 Beta"},
      {"localities in a 30-column field that no 20 of its columns hold",
       both(both(pointsWritten("(2f7.3,1x,a5,1x,a30)", "(2f7.3,1x,f5.1,1x,a30)"),
                 line(kPoint, " 43.120 13.080   7.5 Beta")),
            line(kPoint + 1, " 43.080 13.140   7.0" + std::string(26, ' ') + "Gamma")),
       2,
       recordError(
           " 43.120 13.080   7.5 Beta",
           "locality (columns 22-51, A30): \"Beta\": a locality keeps 20 columns, of a wider field the "
           "last (columns 32-51), which hold none of the name; no 20 columns of the field hold every "
           "name of the file: line 10 (1 of the 10 data points of the file) holds a name outside "
           "columns 22-41, where the others stand (line 10: columns 47-51); write every name within "
           "columns 22-41, which the FORMATI (2f7.3,1x,a5,1x,a20,10x) reads"),
       0},
      // A short name whose first columns the others' 20 would hold, its last not: cut, it is no name
      // as typed (a name is cut only where it is longer than a locality keeps).
      {"localities in a 30-column field, one across the end of the columns of the others",
       both(both(pointsWritten("(2f7.3,1x,a5,1x,a30)", "(2f7.3,1x,f5.1,1x,a30)"),
                 line(kPoint, " 43.120 13.080   7.5 Beta")),
            line(kPoint + 1, " 43.080 13.140   7.0" + std::string(20, ' ') + "Gamma")),
       2,
       recordError(
           " 43.120 13.080   7.5 Beta",
           "locality (columns 22-51, A30): \"Beta\": a locality keeps 20 columns, of a wider field the "
           "last (columns 32-51), which hold none of the name; no 20 columns of the field hold every "
           "name of the file: line 10 (1 of the 10 data points of the file) holds a name outside "
           "columns 22-41, where the others stand (line 10: columns 41-45); write every name within "
           "columns 22-41, which the FORMATI (2f7.3,1x,a5,1x,a20,10x) reads"),
       0},
      {"earthquake localities at the left of a 50-column field",
       headersWritten(kWideLocalityHeader, kLeftLocalityHeader), 2,
       recordError(
           leftLocalityHeader(),
           "locality (columns 31-80, A50): \"Cagliese\": a locality keeps 40 columns, of a wider field "
           "the last (columns 41-80), which hold none of the name; the FORMATE "
           "(i5,5i2,15x,a40,10x,1x,f5.1,1x,i5), which reads the locality in columns 31-70 and skips "
           "the other 10, reads each of the 2 headers of the file with its name whole",
           " Input record error: line 1 of \"input.dat\":"),
       0},
      // A header further on whose count is no number ends the look at the file: the format named
      // holds up to it.
      {"earthquake localities at the left of a 50-column field, the second header's count a word",
       both(headersWritten(kWideLocalityHeader, kLeftLocalityHeader), secondHeaderAt(88, "  two")), 2,
       recordError(leftLocalityHeader(),
                   "locality (columns 31-80, A50): \"Cagliese\": a locality keeps 40 columns, of a wider "
                   "field the last (columns 41-80), which hold none of the name; the FORMATE "
                   "(i5,5i2,15x,a40,10x,1x,f5.1,1x,i5), which reads the locality in columns 31-70 and skips "
                   "the other 10, reads the one header of the file up to line 7 (a header whose "
                   "count of data points is not known as typed, after which the records were not looked "
                   "at; data count (columns 88-92, I5): \"two\": letters in a number) with its name whole",
                   " Input record error: line 1 of \"input.dat\":"),
       0},
      {"FORMATE named for earthquake localities at the left of a 50-column field",
       headersWritten("(i5,5i2,15x,a40,10x,1x,f5.1,1x,i5)", kLeftLocalityHeader),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      {"earthquake localities at the right of a 50-column field",
       headersWritten(kWideLocalityHeader, kWideLocalityHeader),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      {"a letter in the skipped column that touches a locality",
       both(pointsWritten("(f7.3,f8.3,a6,1x,a20)", "(f7.3,f8.3,f6.1,1x,a20)"),
            line(kPoint, " 40.183 12.834   4.5 P0003")),
       2,
       recordError(" 40.183 12.834   4.5 P0003",
                   "locality (columns 23-42, A20): \"0003\": the name begins before its field, in column "
                   "22, which the format skips (\"P0003\"): write \"P0003\" from column 23, the first of its "
                   "field; the FORMATI (f7.3,f8.3,a6,1x,a20) of the run reads each of the 10 data points of "
                   "the file with its name whole"),
       0},
      {"a note set off from a locality by a blank",
       both(pointsWritten("(f7.3,f8.3,a6,1x,a20)", "(f7.3,f8.3,f6.1,1x,a20)"),
            line(kPoint, " 43.120 13.080   7.5 * Beta")),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 Beta"},
      {"a mark in the skipped column that touches an earthquake's locality", secondHeaderAt(30, "*Cagliese"),
       2,
       recordError(
           defaultSecondHeader(30, "*Cagliese"),
           "locality (columns 31-50, A20): \"Cagliese\": the \"*\" in column 30, which the format skips, "
           "touches the name (\"*Cagliese\"): if it is a note, set it off from the name by a blank (write "
           "\"Cagliese\" from column 32); if the name begins with it, write \"*Cagliese\" from column 31, "
           "the first of its field; the FORMATE (i5,5i2,15x,a20,1x,f5.1,1x,i5) of the run reads each of the "
           "2 headers of the file with its name whole",
           kRefusedLine7),
       0},
      {"a mark set off from an earthquake's locality by a blank",
       secondHeaderAt(29, "*"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  3 21 10  0"},
      // A locality in Japanese aligned as an editor shows it (two columns a character): its bytes move
      // the fields after it, which the words name with the FORMATE that reads it; with more blanks
      // after it than its 20 columns on screen hold, the count's field is empty, and the words name
      // the name's bytes too, and the blanks to take out: taken out, the record is the first, whose
      // FORMATE reads it whole.
      {"a Japanese locality aligned as an editor shows it", line(kSecondHeader, tokyoHeader(6)), 2,
       recordError(
           tokyoHeader(6),
           "data count (columns 58-62, I5): \"6.\": a decimal point in a whole number; columns are "
           "counted in bytes, and the locality \"" +
               kLocalityTokyo +
               "\" takes 21 bytes for its 7 characters, which an editor shows in 14 columns: 1 byte "
               "too long for its field (columns 31-50, A20); the 20 columns of the field as an editor "
               "shows them hold 27 bytes, and what follows them stands 7 columns further right: write a "
               "shorter name, or the FORMATE " +
               kTokyoFormat +
               ", which reads the locality with A27 (columns 31-57) in place of A20 and the fields "
               "after it 7 columns further right, reads it, but not every one of the headers of the file "
               "is read as typed so: line 1 (1 of the 2 headers of the file); write the file in columns (a "
               "fixed-width export), each value within the columns that the FORMATE "
               "(i5,i2,i2,i3,i3,i2,1x,a21,f4.1,i2) reads, wide enough for the widest value of each column",
           kRefusedLine7),
       0},
      {"the Japanese locality read with the FORMATE that its refusal names",
       both(headersWritten(kTokyoFormat, kTokyoFormat), line(kSecondHeader, tokyoHeader(6))),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Epicentral area       : 東京都千代田"},
      {"a Japanese locality with more blanks after it than its columns on screen",
       line(kSecondHeader, tokyoHeader(13)), 2,
       recordError(
           tokyoHeader(13),
           "data count (columns 58-62, I5): the field is empty, and the value \"5\" stands after it, in "
           "column 76, which no field of the format reads: a header gives the number of data points that "
           "follow it (0 for none); columns are counted in bytes, and the locality \"" +
               kLocalityTokyo +
               "\" takes 21 bytes for its 7 characters, which an editor shows in 14 columns: 1 byte "
               "too long for its field (columns 31-50, A20); the 20 columns of the field as an editor "
               "shows them hold 27 bytes, and what follows them stands 7 columns further right: take "
               "7 blanks out after it, or write a shorter name",
           kRefusedLine7),
       0},
      // A longitude typed in columns 8-15 under the default F7.3: the words name a FORMATI whose
      // longitude field holds it, which reads the file.
      {"a longitude typed in columns 8-15", point(8, "-101.192"), 2,
       recordError(" 43.120-101.1927.5   Beta",
                   "longitude (columns 8-14, F7.3): \"-101.19\": the value goes on into column 15, which the "
                   "format skips (\"-101.192\"): the FORMATI " +
                       std::string(kWiderLongitudeFormat) + ", whose longitude field holds it, reads it"),
       0},
      {"a longitude in columns 8-15 read with the FORMATI that its refusal names",
       both(card(std::string("FORMATI   ") + kWiderLongitudeFormat), point(8, "-101.192")),
       0,
       {},
       2,
       "   43.1200 -101.1920   7.5 Beta"},
      // A latitude and a longitude swapped, the latitude wider than its field: the words say that they
      // may be swapped; swapped, under the FORMATI that reads a longitude of 8 characters, it is read.
      {"a latitude and a longitude swapped", line(kPoint, "-101.609 19.513 7.5  Beta"), 2,
       recordError(
           "-101.609 19.513 7.5  Beta",
           "longitude (columns 8-14, F7.3): \"9 19.51\": a blank between two of its characters, which a "
           "number field would leave out (reading \"919.51\"); the latitude before it (columns 1-7, "
           "F7.3) may go on into its columns, as \"-101.609\": a FORMATI with wider fields reads it; as "
           "written, latitude -101.609 is beyond -90 to 90: no place has it, and the value "
           "after it, 19.513, would be a valid latitude: latitude and longitude may be swapped"),
       0},
      {"the latitude and the longitude in their order",
       both(card(std::string("FORMATI   ") + kWiderLongitudeFormat),
            line(kPoint, " 19.513-101.609 7.5  Beta")),
       0,
       {},
       2,
       "   19.5130 -101.6090   7.5 Beta"},
      // A month or a day typed as unknown: the words say that an unknown part of a date is written 0
      // or left blank, and so written it is read (month 0, day 0).
      {"a month typed ?", secondHeaderAt(6, " ?"), 2,
       recordError(
           defaultSecondHeader(6, " ?"),
           "month (columns 6-7, I2): \"?\": the character '?', which no number holds" + kUnknownDatePart,
           kRefusedLine7),
       0},
      {"a month typed --", secondHeaderAt(6, "--"), 2,
       recordError(defaultSecondHeader(6, "--"),
                   "month (columns 6-7, I2): \"--\": a sign inside the number" + kUnknownDatePart,
                   kRefusedLine7),
       0},
      {"a day typed ??", secondHeaderAt(8, "??"), 2,
       recordError(
           defaultSecondHeader(8, "??"),
           "day (columns 8-9, I2): \"??\": the character '?', which no number holds" + kUnknownDatePart,
           kRefusedLine7),
       0},
      {"an unknown month left blank",
       secondHeaderAt(6, "  "),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  0  3 21 10  0"},
      {"an unknown day written 0",
       secondHeaderAt(8, " 0"),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Date                  :  1783  6  0 21 10  0"},
      // A locality's bytes are named only where they move what is refused: a date that does not exist
      // after a locality laid out right in bytes is refused for the date alone.
      {"a date that does not exist after a locality laid out in bytes",
       both(utf8Locality(kLocalityChillan, false), secondHeaderAt(6, " 231")), 2,
       recordError(chillanHeader(" 231"), "impossible date or time: day 31 of February 1783", kRefusedLine7),
       0},
      {"a date after a locality laid out in bytes",
       both(utf8Locality(kLocalityChillan, false), secondHeaderAt(6, " 124")),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Epicentral area       : " + kLocalityChillan},
      // A locality longer in bytes than its field with fewer blanks after it than the bytes move what
      // follows: no blanks to take out, but the FORMATE whose wider locality field reads it; the other
      // header of the file does not read with it, and the file written in the columns that the words
      // name is read.
      {"a Greek locality longer in bytes than its field with 4 blanks after it",
       line(kSecondHeader, localityShown(kLocalityKefaloniaArgostoli, 4)), 2,
       recordError(
           localityShown(kLocalityKefaloniaArgostoli, 4),
           "magnitude (columns 52-56, F5.1): \"\xCF\x81\xCE\xB3<0xCE>\": a character that no number "
           "holds; columns are counted in bytes, and the locality \"" +
               kLocalityKefaloniaArgostoli +
               "\" takes 37 bytes for its 19 characters: 17 bytes too long for its field (columns "
               "31-50, A20); the 20 columns of the field as an editor shows them hold 38 bytes, and "
               "what follows them stands 18 columns further right: write a shorter name, or the "
               "FORMATE (i5,5i2,15x,a40,1x,1x,f5.1,1x,i5), which reads the locality with A40 (columns "
               "31-70) and 1X in place of A20 and the fields after it 21 columns further right, reads "
               "it, but not every one of the headers of the file is read as typed so: line 1 (1 of "
               "the 2 headers of the file); write the file in columns (a fixed-width export), each "
               "value within the columns that the FORMATE " +
               std::string(kKefaloniaColumns) + " reads, wide enough for the widest value of each column",
           kRefusedLine7),
       0},
      {"the Greek locality with 4 blanks after it, the headers written in the columns that its refusal names",
       both(headersWritten(kKefaloniaColumns, kKefaloniaColumns, 40),
            line(kSecondHeader, kefaloniaInColumns())),
       0,
       {},
       2,
       "",
       "outfull.dat",
       " Epicentral area       : " + kLocalityKefalonia},
      // A longitude one column wide and the intensity after it one column right in its turn, among
      // points of the default layout: the FORMATI named reads every data point of the file as typed,
      // the locality of this one whole after the blank before it (the others from their first letter).
      {"a longitude and an intensity each one column right", line(kPoint, " 19.513-101.192   4.5 P0004"), 2,
       recordError(" 19.513-101.192   4.5 P0004",
                   "longitude (columns 8-14, F7.3): \"-101.19\": the value goes on into column 15, which the "
                   "format skips (\"-101.192\"): the FORMATI (f7.3,f8.3,a6,a20), whose longitude and "
                   "intensity fields hold their values, reads it"),
       0},
      {"the longitude and the intensity each one column right, read with the FORMATI that their refusal "
       "names",
       both(card("FORMATI   (f7.3,f8.3,a6,a20)"), line(kPoint, " 19.513-101.192   4.5 P0004")),
       0,
       {},
       2,
       "   19.5130 -101.1920   4.5  P0004"},
      // A TAB inside the intensity's field of a row typed with TABs between its values: the TAB advice,
      // here the columns of a fixed-width export, as the other points of the file are in columns.
      {"a spreadsheet row with a TAB inside a number field", line(kPoint, kSendaiRow), 2,
       recordError(
           "38.2682<TAB>140.8694<TAB>6.5<TAB>Sendai",
           "intensity (columns 16-20, A5): \"4<TAB>6.5\": TABs in columns 8, 17 and 21: a TAB takes "
           "one column, where an editor shows the blanks up to its next stop; with the TABs as blanks "
           "up to each stop (a stop every 8 columns, as an editor shows them; not one blank for each "
           "TAB), the values between the TABs take columns 1-7, 9-16, 25-27 and 33-38, but not every "
           "one of the data points of the file is read as typed so: lines 2, 3, 4, 5, 6, ... (9 of "
           "the 10 data points of the file); write the file in columns (a fixed-width export), each "
           "value within the columns that the FORMATI " +
               std::string(kSendaiColumns) + " reads, wide enough for the widest value of each column"),
       0},
      {"the spreadsheet row with a TAB inside a number field, the file written in the columns that its "
       "refusal names",
       both(pointsWritten(kSendaiColumns, kSendaiWritten),
            line(kPoint, writeText(Format(kSendaiWritten), 38.2682, 140.8694, 6.5, std::string("Sendai ")))),
       0,
       {},
       2,
       "   38.2682  140.8694   6.5 Sendai"},
      // A locality longer than a data point keeps in a row typed with TABs among rows in columns: each TAB
      // written as the blanks named, the field holds 20 bytes of it, and the words say where it is cut;
      // in a file written in the columns of a FORMATI that holds 20 bytes, it is read as they say.
      {"a spreadsheet row whose locality is longer than a data point keeps",
       line(kPoint, "35.689\t139.691\t5\t" + kLocalityTokyo), 2,
       recordError(
           "35.689<TAB>139.691<TAB>5<TAB>" + kLocalityTokyo,
           "intensity (columns 16-20, A5): \"5<TAB>\xE6\x9D\xB1\": TABs in columns 7, 15 and 17: a TAB "
           "takes one column, where an editor shows the blanks up to its next stop; with the TABs as "
           "blanks up to each stop (a stop every 8 columns, as an editor shows them; not one blank "
           "for each TAB), the values between the TABs take columns 1-6, 9-15, 17 and 25-45; the other "
           "data points of the file hold no TAB: write its values in the columns that they use, each "
           "TAB as blanks (column 7: 1 blank, column 15: 3 blanks, column 17: 3 blanks); a data point's "
           "locality keeps 20 bytes, and a longer one is cut at a whole character: \"" +
               kLocalityTokyo + "\" (line 9) is read as \"" + kLocalityTokyoKept + "\""),
       0},
      {"the spreadsheet row whose locality is longer than a data point keeps, the file written in the "
       "columns that its refusal names",
       both(pointsWritten(kTokyoColumns, kTokyoWritten),
            line(kPoint, writeText(Format(kTokyoWritten), 35.689, 139.691, 5.0, kLocalityTokyoKept + "  "))),
       0,
       {},
       2,
       "   35.6890  139.6910   5.0 " + kLocalityTokyoKept},
      // A TAB in column 1 of a data point that is read: the console names the file and its records read
      // with a TAB (what follows the TAB stands further left than the editor shows it). One blank
      // fewer before the name, its first letter stands in the column that the format skips, touching
      // it: the record is refused, as a name begun before its field is (the TAB parts no values).
      {"a data point read with a TAB in column 1",
       line(kPoint, "\t43.12  13.08   7.5  " + kLocalityLixouri),
       0,
       {" The input file \"input.dat\" has 1 record read with a TAB (line 9): a TAB is read as one column, "
        "where an editor shows more (the blanks up to its next stop), so what follows it stands further left "
        "than the editor shows"},
       2,
       "   43.1200   13.0800   7.5 " + kLocalityLixouri},
      {"a data point with a TAB in column 1 whose name begins in the skipped column",
       line(kPoint, "\t43.12  13.08   7.5 " + kLocalityLixouri), 2,
       recordError(
           "<TAB>43.12  13.08   7.5 " + kLocalityLixouri,
           "locality (columns 22-41, A20): \"<0x9B>\xCE\xB7\xCE\xBE\xCE\xBF\xCF\x8D\xCF\x81\xCE\xB9\": the "
           "name begins before its field, in column 21, which the format skips (\"" +
               kLocalityLixouri + "\"): write \"" + kLocalityLixouri +
               "\" from column 22, the first of its field; a TAB in column 1: a TAB takes one column, where "
               "an editor shows the blanks up to its next stop; the FORMATI (2f7.3,1x,a5,1x,a20) of the run "
               "reads each of the 10 data points of the file with its name whole"),
       0},
      {"the data point typed with blanks",
       line(kPoint, " 43.120 13.080 7.5   " + kLocalityLixouri),
       0,
       {},
       2,
       "   43.1200   13.0800   7.5 " + kLocalityLixouri},
  };
}

// The lines of a file of the run's output folder that begin with `prefix`.
Lines linesOf(const fs::path& file, std::string_view prefix) {
  if (!fs::exists(file)) return {};
  return test::linesStartingWith(test::readLines(file), prefix);
}

// The two earthquakes and the cards of every run in the run folder, with the edit of a case.
void writeCase(test::ProcessRun& run, const Edit& edit) {
  Lines input = test::splitLines(test::inputFileText({kFirst, kSecond}));
  std::string cards = kInputCards;
  edit(input, cards, run.folder().path());
  test::writeFile(run.path("inpparm.dat"), std::string(test::ScopedAdminSetting::kPassword) + "\n" + cards);
  test::writeFile(run.path("input.dat"), test::joinLines(input));
}

// The console `out` shows the lines `console` one after the other.
void expectConsole(const std::string& out, const Lines& console) {
  if (console.empty()) return;
  const Lines lines = test::splitLines(out);
  const int at = test::findLine(lines, console.front());
  EXPECT_GE(at, 0) << out;
  const auto from = static_cast<std::size_t>(std::max(at, 0));
  for (std::size_t k = 0; k < console.size(); ++k) {
    EXPECT_EQ(from + k < lines.size() ? test::rtrim(lines[from + k]) : "", console[k]);
  }
}

// The files of the user (`userFiles`, a snapshot of the run folder before the run, a note of the
// user's own among them) stand after the run as they were: the run writes only files of its own.
void expectKept(const test::ProcessRun& run, const std::map<std::string, std::string>& userFiles) {
  const std::map<std::string, std::string> after = test::treeSnapshot(run.folder().path());
  for (const auto& [name, content] : userFiles) {
    const auto kept = after.find(name);
    EXPECT_TRUE(kept != after.end() && kept->second == content) << name;
  }
}

// The run of a case, with what it must show.
void expectCase(const InputCase& c) {
  test::ProcessRun run("", "");
  writeCase(run, c.edit);
  test::writeFile(run.path("notes.txt"), "the user's own notes\n");
  const std::set<std::string> before = test::entriesUnder(run.folder().path());
  const std::map<std::string, std::string> userFiles = test::treeSnapshot(run.folder().path());
  const test::RunResult& result = run.runBinary();
  EXPECT_EQ(result.exitStatus, c.exitStatus) << result.out;
  expectConsole(result.out, c.console);
  expectKept(run, userFiles);
  // Nothing of a record reaches the terminal raw.
  EXPECT_FALSE(std::any_of(result.out.begin(), result.out.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return (b < 0x20 && ch != '\n' && ch != '\t') || b == 0x7F;
  }));

  // The output folder: the one that holds the MATLAB folder, or the run folder itself.
  fs::path output = run.folder().path();
  for (const auto& entry : fs::recursive_directory_iterator(output)) {
    if (entry.is_directory() && entry.path().filename() == "MATLAB") output = entry.path().parent_path();
  }
  const Lines headers = linesOf(output / "MATLAB" / "MATLAB_PQ.DAT", "H ");
  EXPECT_EQ(static_cast<int>(headers.size()), c.earthquakes);
  EXPECT_EQ(static_cast<int>(linesOf(output / "outsummary_new.dat", "00000").size()), c.earthquakes);
  if (c.exitStatus == 1) {
    // No table is opened and no folder made but the output folder of the narrative: the run folder
    // keeps what it held, with the narrative and the restart file (kept at every end on card
    // errors).
    std::set<std::string> expected = before;
    expected.insert("RESTART.DAT");
    for (std::size_t slash = c.report.find('/'); slash != std::string::npos;
         slash = c.report.find('/', slash + 1))
      expected.insert(c.report.substr(0, slash + 1));
    expected.insert(c.report);
    EXPECT_EQ(test::entriesUnder(run.folder().path()), expected);
    const bool restartKept = fs::exists(run.path("RESTART.DAT"));
    EXPECT_TRUE(restartKept);
    if (restartKept) {
      EXPECT_EQ(test::readFile(run.path("RESTART.DAT")).find('\0'), std::string::npos);
    }
    EXPECT_EQ(result.out.find("Input record error"), std::string::npos);
    EXPECT_NE(result.out.find(" errors in input Cards"), std::string::npos);
  }
  if (c.exitStatus == 2) {
    // Refused at the start: no table opened and no folder made but the output folder of the
    // narrative, no restart file left.
    const std::set<std::string> after = test::entriesUnder(run.folder().path());
    for (const std::string& entry : after) {
      if (before.contains(entry)) continue;
      EXPECT_TRUE(entry.ends_with("outfull.dat") || after.contains(entry + "outfull.dat")) << entry;
    }
  }
  if (c.exitStatus == 0 && std::string_view(c.name).starts_with("OUTFOLDER")) {
    EXPECT_EQ(output.filename().string(), std::string(190, 'f'));  // taken whole
  }
  if (!c.listed.empty()) {
    const Lines outfull = test::readLines(output / "outfull.dat");
    EXPECT_EQ(std::count_if(outfull.begin(), outfull.end(),
                            [&c](const std::string& line) { return test::rtrim(line) == c.listed; }),
              1);
  }
  if (!c.shown.empty()) {
    // The point of the second earthquake (of both, for a layout of every point).
    const Lines matlab = test::readLines(output / "MATLAB" / "MATLAB_PQ.DAT");
    EXPECT_EQ(std::count_if(matlab.begin(), matlab.end(),
                            [&c](const std::string& line) { return test::rtrim(line) == c.shown; }),
              std::string_view(c.name).starts_with("FORMATI") ? 2 : 1);
  }
}

// The cases, a few rows to a test: CTest runs each test in a process of its own, so that the rows
// spread over the CPUs. Under the sanitizers a process of tests_processing takes 0.5 to 0.9 s to
// start and end, one to two rows' time (a row alone in its process made the rows take three times as
// long); a dozen rows keep that below a sixth.
constexpr std::size_t kRowsPerTest = 12;

struct InputRows {
  std::size_t first = 0;  // from 0, into cases()
  std::size_t count = 0;
};

// "Rows013To024", which CTest gives the test in place of its number.
void PrintTo(const InputRows& rows, std::ostream* os) {
  char name[32];
  std::snprintf(name, sizeof name, "Rows%03zuTo%03zu", rows.first + 1, rows.first + rows.count);
  *os << name;
}

std::vector<InputRows> inputRows() {
  const std::size_t total = cases().size();
  std::vector<InputRows> rows;
  for (std::size_t first = 0; first < total; first += kRowsPerTest)
    rows.push_back({first, std::min(kRowsPerTest, total - first)});
  return rows;
}

class InputFaults : public ::testing::TestWithParam<InputRows> {};

TEST_P(InputFaults, AreRefusedAtTheirLineWithTheirReason) {
  const std::vector<InputCase> all = cases();
  const InputRows& rows = GetParam();
  for (std::size_t k = rows.first; k < rows.first + rows.count; ++k) {
    SCOPED_TRACE(all[k].name);
    expectCase(all[k]);
  }
}

INSTANTIATE_TEST_SUITE_P(EventInputE2E, InputFaults, ::testing::ValuesIn(inputRows()));

// The words of a refusal that name a layout, followed as they are written: the FORMATE or FORMATI
// that they name, taken from the console, and the TABs written as the blanks up to the stops they
// name; the record itself as its user typed it, the other records written in the named layout. The
// run then reads the record with the values meant.
TEST(EventInputE2E, TheLayoutThatARefusalNamesReadsTheRecordAsMeant) {
  // What the console says between `from` and `to`, on the line of the reason.
  const auto named = [](const std::string& out, std::string_view from, std::string_view to) {
    const std::size_t at = out.find(from);
    if (at == std::string::npos) return std::string();
    const std::size_t begin = at + from.size();
    return out.substr(begin, out.find(to, begin) - begin);
  };
  const auto refused = [](const Edit& edit) {
    test::ProcessRun run("", "");
    writeCase(run, edit);
    const test::RunResult result = run.runBinary();
    EXPECT_EQ(result.exitStatus, 2) << result.out;
    return std::pair(result.out, test::readLines(run.path("input.dat")));
  };

  // A locality longer in bytes than its field: the FORMATE named, the header as typed.
  {
    const auto [out, typed] = refused(utf8Locality(kLocalityKefaloniaArgostoli, true));
    const std::string format = named(out, "the FORMATE ", ", which reads");
    ASSERT_FALSE(format.empty()) << out;
    test::ProcessRun run("", "");
    writeCase(run, both(headersWritten(format, format), line(kSecondHeader, typed[kSecondHeader])));
    const test::RunResult& result = run.runBinary();
    ASSERT_EQ(result.exitStatus, 0) << result.out;
    const Lines outfull = test::readLines(run.path("outfull.dat"));
    EXPECT_EQ(std::count(outfull.begin(), outfull.end(), " Input magnitude       :   6.20"), 2);
    const Lines rows = test::readLines(run.path("outsummary_new.xls"));
    ASSERT_GE(rows.size(), 3u);
    const Lines cells = test::tabFields(rows[2]);
    ASSERT_GT(cells.size(), 24u);
    EXPECT_EQ(test::rtrim(cells[23]), kLocalityKefaloniaArgostoli);  // LOCALITY
    EXPECT_EQ(test::rtrim(cells[24]), "    5");                      // NTOT
  }
  // A row of a spreadsheet among points of the default layout: each of its TABs written as the blanks
  // that the words name, the row is read with the values typed between them.
  {
    const auto [out, typed] = refused(line(kPoint, kSpreadsheetRow));
    const std::string blanks = named(out, "each TAB as blanks (", ")");
    ASSERT_EQ(blanks, "column 8: none, column 16: 3 blanks, column 18: 3 blanks") << out;
    std::string row = kSpreadsheetRow;
    for (const auto& [column, count] : {std::pair(18, 3), std::pair(16, 3), std::pair(8, 0)})
      row.replace(static_cast<std::size_t>(column - 1), 1, static_cast<std::size_t>(count), ' ');
    test::ProcessRun run("", "");
    writeCase(run, line(kPoint, row));
    const test::RunResult& result = run.runBinary();
    ASSERT_EQ(result.exitStatus, 0) << result.out;
    const Lines matlab = test::readLines(run.path("MATLAB/MATLAB_PQ.DAT"));
    EXPECT_EQ(std::count_if(matlab.begin(), matlab.end(),
                            [](const std::string& l) {
                              return test::rtrim(l) == "  -33.4580  -70.6310   9.0 Santiago";
                            }),
              1)
        << test::joinLines(matlab);
  }
}

// The other files of the user, read by the same rule of a value in its field: the NOMARE list
// ("fort.44", I5), the zone file of POLY (F10.0,2X,F10.0), the codes and answers of "intcor.txt"
// (TEMPREAD t: A5,1X,A5, the answer the intensity of its code) and the reference catalogues
// ("merge2.prn" in fixed columns, "MERGE_CPTIe_csd.txt" in TAB-separated columns). A refused line
// is named with its file and line, shown with its TABs named, and followed by the field, its
// columns, its text and why; it does what each file's faults do: an id or a vertex is passed over,
// the code file ends there, a catalogue line is left out, and the run goes on. Each refusal has
// beside it the same value written anywhere within its field, which is read.
struct UserFileCase {
  const char* name;
  Edit edit;
  int exitStatus;
  Lines console;     // lines the console shows one after the other
  std::string file;  // a file of the run folder (the console when empty) ...
  std::string text;  // ... and how many of its lines hold this text
  int count;
};

// The file `name` in the run folder holding `text`, and the cards that read it.
Edit userFile(std::string cards, std::string name, std::string text) {
  return [cards = std::move(cards), name = std::move(name), text = std::move(text)](Lines&, std::string& c,
                                                                                    const fs::path& run) {
    test::writeFile(run / name, text);
    c += cards;
  };
}

// A closed square from (0, 40) to (10, 50) degrees (longitude, latitude), each vertex line as
// `vertex` writes the longitude and the latitude in their fields (columns 1-10 and 13-22).
std::string zoneFile(const std::function<std::string(std::string_view, std::string_view)>& vertex) {
  std::string text = ">\n";
  for (const auto& [longitude, latitude] : std::vector<std::pair<std::string_view, std::string_view>>{
           {"0.0", "40.0"}, {"10.0", "40.0"}, {"10.0", "50.0"}, {"0.0", "50.0"}, {"0.0", "40.0"}})
    text += vertex(longitude, latitude) + "\n";
  return text + ">\n";
}

// A line of "merge2.prn" in the minute of the second earthquake with its latitude (columns 56-63)
// written as `latitude` from column `column`.
std::string listLine(std::size_t column, std::string_view latitude) {
  test::Merge2Record r;
  r.year = kSecond.year;
  std::string line = test::merge2Line(r);
  put(line, 55, std::string(9, ' '));
  put(line, column, latitude);
  return line;
}

// A line of "MERGE_CPTIe_csd.txt" with its latitude (column 8) written as `latitude`.
std::string mergedLine(std::string latitude) {
  test::MergedLine l;
  for (const auto& [k, text] : std::vector<std::pair<int, std::string>>{{1, "1783"},
                                                                        {2, "2"},
                                                                        {3, "5"},
                                                                        {4, "12"},
                                                                        {5, "0"},
                                                                        {7, "Calabria"},
                                                                        {10, "16.07"},
                                                                        {20, "KOLT"}})
    l[k] = text;
  l[8] = std::move(latitude);
  return l.text(90) + "\n";
}

const std::string kNomareCards = "NOMARE\n";
const std::string kZoneCards = "POLY      zones.txt\n";
const std::string kCodeCards = "TEMPREAD  t\n";
const std::string kListCards = "RESUMEM\nHYPO\n";
const std::string kMergedCards = "RESUMEM\nCPTI\n";
const char* const kExcluded = " EVENT EXCLUDED :";

// Three squares of 10 degrees, each the first zone of a group ("***" in columns 3-5 of its ">"
// line): the first, of the first group, holds the earthquakes (43.1 N, 13.1 E).
std::string zoneGroups() {
  std::string text;
  for (int west : {10, 30, 50}) {
    text += "> ***\n";
    for (const auto& [longitude, latitude] : std::vector<std::pair<int, int>>{
             {west, 40}, {west + 10, 40}, {west + 10, 50}, {west, 50}, {west, 40}})
      text += test::rightIn(std::to_string(longitude) + ".0", 10) + "  " +
              test::rightIn(std::to_string(latitude) + ".0", 10) + "\n";
  }
  return text + ">\n";
}

// The report of the zones of zoneGroups: one zone in each group.
const Lines kZoneGroupsReport = {"  Search offshore epicenters and inner areas on n=           3  zones",
                                 " Details:            1  EU Nations           0           1",
                                 " Details:            1  IT areas           1           2",
                                 " Details:            1  CPTI area           2           3"};

std::vector<UserFileCase> userFileCases() {
  const auto vertex = [](const std::function<std::string(std::string_view, std::size_t)>& place) {
    return [place](std::string_view longitude, std::string_view latitude) {
      return place(longitude, 10) + "  " + place(latitude, 10);
    };
  };
  return {
      // The NOMARE list: an id one column past its field would mark earthquake 1.
      {"NOMARE id one column past its field",
       userFile(kNomareCards, "fort.44", "    10\n"),
       0,
       {" WARNING! NOMARE list: record not read (\"fort.44\", line 1):     10",
        " id (columns 1-5, I5): \"1\": the value goes on into column 6, which no field of the format reads "
        "(\"10\")"},
       "outfull.dat",
       kExcluded,
       0},
      {"NOMARE ids at the right and in the middle of their field",
       userFile(kNomareCards, "fort.44", test::rightIn("1", 5) + "\n" + test::centredIn("2", 5) + "\n"),
       0,
       {},
       "outfull.dat",
       kExcluded,
       4},
      {"NOMARE id at the left of its field",
       userFile(kNomareCards, "fort.44", test::leftIn("2", 5) + "\n"),
       0,
       {},
       "outfull.dat",
       kExcluded,
       2},
      // A byte-order mark at the start of a file is passed over (the id is not refused for it, and
      // earthquake 2 is marked); one at the start of a later line is a character of that line, named
      // and said what it is.
      {"NOMARE list with a byte-order mark",
       userFile(kNomareCards, "fort.44", kMark + "    2\n"),
       0,
       {},
       "outfull.dat",
       kExcluded,
       2},
      {"NOMARE list without a byte-order mark",
       userFile(kNomareCards, "fort.44", "    2\n"),
       0,
       {},
       "outfull.dat",
       kExcluded,
       2},
      // A list saved in UTF-16 is not read, and says how to save it.
      {"NOMARE list in UTF-16",
       userFile(kNomareCards, "fort.44", test::inUtf16("    2\n")),
       0,
       {" WARNING! NOMARE list not read \"fort.44\", line 1: " + test::utf16Refusal("<0xFF><0xFE>")},
       "outfull.dat",
       kExcluded,
       0},
      {"NOMARE list with a byte-order mark on its second line",
       userFile(kNomareCards, "fort.44", "    1\n" + kMark + "    2\n"),
       0,
       {" WARNING! NOMARE list: record not read (\"fort.44\", line 2): <U+FEFF>    2",
        " id (columns 1-5, I5): \"<U+FEFF>\": " + test::innerMarkMessage(1)},
       "outfull.dat",
       kExcluded,
       2},
      // The zone file: a vertex whose longitude goes on into column 11 is passed over.
      {"zone longitude going on into column 11",
       userFile(kZoneCards, "zones.txt", zoneFile([](std::string_view longitude, std::string_view latitude) {
                  return longitude == "10.0" && latitude == "50.0"
                             ? std::string("   10.00000  50.0")
                             : test::rightIn(longitude, 10) + "  " + test::rightIn(latitude, 10);
                })),
       0,
       {" Zone file line not read (\"zones.txt\", line 4):    10.00000  50.0",
        " longitude (columns 1-10, F10.0): \"10.0000\": the value goes on into column 11, which the format "
        "skips (\"10.00000\")"},
       "",
       "Zone file line not read",
       1},
      {"zone vertices at the left of their fields",
       userFile(kZoneCards, "zones.txt", zoneFile(vertex(test::leftIn))),
       0,
       {"  Search offshore epicenters and inner areas on n=           1  zones"},
       "",
       "not read",
       0},
      {"zone vertices in the middle of their fields",
       userFile(kZoneCards, "zones.txt", zoneFile(vertex(test::centredIn))),
       0,
       {"  Search offshore epicenters and inner areas on n=           1  zones"},
       "",
       "not read",
       0},
      {"zone vertices at the right of their fields",
       userFile(kZoneCards, "zones.txt", zoneFile(vertex(test::rightIn))),
       0,
       {"  Search offshore epicenters and inner areas on n=           1  zones"},
       "",
       "not read",
       0},
      // A byte-order mark before the first ">" line: that line opens the first zone and its group.
      {"zone file with a byte-order mark", userFile(kZoneCards, "zones.txt", kMark + zoneGroups()), 0,
       kZoneGroupsReport, "", "not used", 0},
      {"zone file without a byte-order mark", userFile(kZoneCards, "zones.txt", zoneGroups()), 0,
       kZoneGroupsReport, "", "not used", 0},
      // A zone file saved in UTF-16 ends the run, as a zone file that cannot be opened; a mark within
      // the file is named.
      {"zone file in UTF-16",
       userFile(kZoneCards, "zones.txt", test::inUtf16(zoneGroups())),
       4,
       {" Unable to read file \"zones.txt\": " + test::utf16Refusal("<0xFF><0xFE>")},
       "",
       "Unable to read file",
       1},
      {"zone file with a byte-order mark on a vertex line",
       userFile(kZoneCards, "zones.txt", "> ***\n" + kMark + zoneGroups().substr(6)),
       0,
       {" Zone file line not read (\"zones.txt\", line 2): <U+FEFF>      10.0        40.0",
        " longitude (columns 1-10, F10.0): \"<U+FEFF>      1\": " + test::innerMarkMessage(1)},
       "",
       "not read",
       1},
      // A TAB in the name of the zone file is named, never sent to the terminal.
      {"a TAB in the name of the zone file",
       card("POLY      zon\tes.txt"),
       4,
       {" Unable to open file \"zon<TAB>es.txt\": No such file or directory"},
       "",
       "zon",
       1},
      // intcor.txt: an answer begun in the column before its field would read ".5".
      {"intensity code answer begun before its field",
       userFile(kCodeCards, "intcor.txt", "F     7.0\nMCS7 7.5\nG       8.0\n"),
       0,
       {" Intensity code line not read (\"intcor.txt\", line 2): MCS7 7.5",
        " answer (columns 7-11, A5): \".5\": the value begins before its field, in column 6, which the "
        "format "
        "skips (\"7.5\"); the lines after it are not read"},
       "",
       " START VALUE: ",
       1},
      {"intensity code answers anywhere within their field",
       userFile(kCodeCards, "intcor.txt",
                "F    " + std::string(" ") + test::leftIn("7.0", 5) + "\nMCS7  " + test::centredIn("7.5", 5) +
                    "\nG     " + test::rightIn("8.0", 5) + "\n"),
       0,
       {},
       "",
       " START VALUE: ",
       3},
      // A byte-order mark at the start: the first line is read in its columns, and the table whole.
      {"intensity codes with a byte-order mark",
       userFile(kCodeCards, "intcor.txt", kMark + "F     7.0\nMCS7  7.5\nG     8.0\n"),
       0,
       {},
       "",
       " START VALUE: ",
       3},
      {"intensity codes in UTF-16",
       userFile(kCodeCards, "intcor.txt", test::inUtf16("F     7.0\nMCS7  7.5\nG     8.0\n")),
       0,
       {" Intensity code file not read \"intcor.txt\", line 1: " + test::utf16Refusal("<0xFF><0xFE>")},
       "",
       " START VALUE: ",
       0},
      {"intensity codes without a byte-order mark",
       userFile(kCodeCards, "intcor.txt", "F     7.0\nMCS7  7.5\nG     8.0\n"),
       0,
       {},
       "",
       " START VALUE: ",
       3},
      // The reference catalogues: a line refused is left out, with its remark.
      {"catalogue latitude begun before its field",
       userFile(kListCards, "merge2.prn", listLine(55, "40.776000") + "\n"),
       0,
       {" Catalogue line not read (\"merge2.prn\", line 1): " + test::rtrim(listLine(55, "40.776000")),
        " latitude (columns 56-63, F8.0): \"0.776000\": the value begins before its field, in column 55, "
        "which "
        "the format skips (\"40.776000\")"},
       "merge2_test.prn",
       " 1783",
       0},
      {"catalogue latitudes anywhere within their field",
       userFile(kListCards, "merge2.prn",
                listLine(56, test::leftIn("40.776", 8)) + "\n" + listLine(56, test::centredIn("40.776", 8)) +
                    "\n" + listLine(56, test::rightIn("40.776", 8)) + "\n"),
       0,
       {},
       "merge2_test.prn",
       " 1783",
       3},
      {"catalogue with a byte-order mark",
       userFile(kListCards, "merge2.prn", kMark + listLine(56, test::rightIn("40.776", 8)) + "\n"),
       0,
       {},
       "merge2_test.prn",
       " 1783",
       1},
      {"catalogue in UTF-16",
       userFile(kListCards, "merge2.prn", test::inUtf16(listLine(56, test::rightIn("40.776", 8)) + "\n")),
       4,
       {" Unable to read file \"merge2.prn\": " + test::utf16Refusal("<0xFF><0xFE>")},
       "",
       "Unable to read file",
       1},
      {"catalogue without a byte-order mark",
       userFile(kListCards, "merge2.prn", listLine(56, test::rightIn("40.776", 8)) + "\n"),
       0,
       {},
       "merge2_test.prn",
       " 1783",
       1},
      {"merged catalogue latitude with a blank inside",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt", mergedLine("43 .08")),
       0,
       {" column 8 (latitude, characters 25-30 of the line): \"43 .08\": a blank between two of its "
        "characters, "
        "which a number field would leave out (reading \"43.08\")"},
       "MERGE_CPTIe_test.txt",
       " 1783",
       0},
      {"merged catalogue latitudes with blanks around them",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt",
                mergedLine("43.08") + mergedLine(" 43.08 ") + mergedLine("  43.08")),
       0,
       {},
       "MERGE_CPTIe_test.txt",
       " 1783",
       3},
      {"merged catalogue with a byte-order mark",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt", kMark + mergedLine("43.08")),
       0,
       {},
       "MERGE_CPTIe_test.txt",
       " 1783",
       1},
      {"merged catalogue in UTF-16",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt", test::inUtf16(mergedLine("43.08"))),
       4,
       {" Unable to read file \"MERGE_CPTIe_csd.txt\": " + test::utf16Refusal("<0xFF><0xFE>")},
       "",
       "Unable to read file",
       1},
      {"merged catalogue with a byte-order mark on its second line",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt", mergedLine("43.08") + kMark + mergedLine("43.08")),
       0,
       {" column 1 (year, characters 1-7 of the line): \"<U+FEFF>1783\": <U+FEFF> is a byte-order mark, "
        "which an editor puts at the start of a file and does not show (within the file it stands where two "
        "files were joined): take it out"},
       "MERGE_CPTIe_test.txt",
       " 1783",
       1},
      {"merged catalogue without a byte-order mark",
       userFile(kMergedCards, "MERGE_CPTIe_csd.txt", mergedLine("43.08")),
       0,
       {},
       "MERGE_CPTIe_test.txt",
       " 1783",
       1},
  };
}

TEST(EventInputE2E, TheOtherFilesOfTheUserAreReadByTheSameRule) {
  for (const UserFileCase& c : userFileCases()) {
    SCOPED_TRACE(c.name);
    test::ProcessRun run("", "");
    writeCase(run, c.edit);
    test::writeFile(run.path("notes.txt"), "the user's own notes\n");
    const std::map<std::string, std::string> userFiles = test::treeSnapshot(run.folder().path());
    const test::RunResult& result = run.runBinary();
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.out;
    expectConsole(result.out, c.console);
    expectKept(run, userFiles);
    const Lines out = test::splitLines(result.out);
    // No control character of the user's files reaches the terminal, a TAB neither.
    EXPECT_FALSE(std::any_of(result.out.begin(), result.out.end(), [](char ch) {
      const auto b = static_cast<unsigned char>(ch);
      return (b < 0x20 && ch != '\n') || b == 0x7F;
    }));
    const Lines counted = c.file.empty() ? out : test::readLines(run.path(c.file));
    EXPECT_EQ(std::count_if(counted.begin(), counted.end(),
                            [&c](const std::string& line) { return line.find(c.text) != std::string::npos; }),
              c.count)
        << (c.file.empty() ? result.out : test::joinLines(counted));
  }
}

// A byte-order mark at the start of each of the user's other files changes nothing: the run writes
// every file, and the console, as it does on the same file without the mark (the zone that holds
// the earthquakes stays the first zone of the first group, so their at-sea flags stay).
TEST(EventInputE2E, AByteOrderMarkAtTheStartOfTheUserFilesChangesNothing) {
  struct File {
    const char* name;
    std::string cards;
    std::string text;
  };
  const std::vector<File> files = {
      {"fort.44", kNomareCards, "    2\n"},
      {"zones.txt", kZoneCards, zoneGroups()},
      {"intcor.txt", kCodeCards, "F     7.0\nMCS7  7.5\nG     8.0\n"},
      {"merge2.prn", kListCards, listLine(56, test::rightIn("40.776", 8)) + "\n"},
      {"MERGE_CPTIe_csd.txt", kMergedCards, mergedLine("43.08")},
  };
  // The console and every file the run leaves but the user's.
  const auto outcome = [](const File& file, const std::string& text) {
    test::ProcessRun run("", "");
    writeCase(run, userFile(file.cards, file.name, text));
    const test::RunResult& result = run.runBinary();
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    std::vector<std::pair<std::string, std::string>> written = {{"console", result.out}};
    for (const fs::path& made : run.files()) {
      if (made == file.name) continue;
      written.emplace_back(made.string(), test::readFile(run.path(made.string())));
    }
    return written;
  };
  for (const File& file : files) {
    SCOPED_TRACE(file.name);
    const auto expected = outcome(file, file.text);
    const auto marked = outcome(file, kMark + file.text);
    ASSERT_EQ(marked.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      EXPECT_EQ(marked[k].first, expected[k].first);
      EXPECT_EQ(marked[k].second, expected[k].second) << expected[k].first;
    }
  }
}

// Blank lines (blanks, TABs, CRs) before, between and after the earthquakes are passed over, however
// many, and so is a byte-order mark at the start of the file: in a plain run, a STATREAD run and a
// calibration run, the files that the run makes are those of the same file without them (but
// outfull.dat, which names each blank line passed over).
TEST(EventInputE2E, BlankLinesArePassedOverInEveryKindOfRun) {
  using Layout = std::function<std::string(const Lines& input)>;
  const auto joined = [](const Lines& lines, std::string_view end) {
    std::string text;
    for (const std::string& l : lines) text += l + std::string(end);
    return text;
  };
  const std::vector<std::pair<const char*, Layout>> layouts = {
      {"two at the end", [&](const Lines& in) { return joined(in, "\n") + "\n\n"; }},
      {"two between",
       [&](const Lines& in) {
         Lines out = in;
         out.insert(out.begin() + static_cast<std::ptrdiff_t>(kSecondHeader), 2, "");
         return joined(out, "\n");
       }},
      {"two at the start", [&](const Lines& in) { return "\n\n" + joined(in, "\n"); }},
      {"a line of blanks and TABs",
       [&](const Lines& in) {
         Lines out = in;
         out.insert(out.begin() + static_cast<std::ptrdiff_t>(kSecondHeader), "   \t  \t ");
         return joined(out, "\n") + "  \n";
       }},
      {"CRLF", [&](const Lines& in) { return joined(in, "\r\n") + "\r\n \r\n"; }},
      {"byte-order mark", [&](const Lines& in) { return "\xEF\xBB\xBF" + joined(in, "\n"); }},
  };
  struct Kind {
    const char* name;
    std::string cards;
    std::pair<std::string, std::string> made;  // a file that the run makes and a text it holds
  };
  const std::vector<Kind> kinds = {
      {"plain", kInputCards, {"MATLAB/MATLAB_PQ.DAT", "Cagliese"}},
      {"STATREAD", std::string(kInputCards) + "STATREAD\n", {"intensity_statistics.xls", "  7.5\t       2"}},
      {"calibration", "OUTPUT    1\nCOMPCOEF      3\n", {"outparm.dat", "M-I0COEF"}},
  };
  const Lines input = test::splitLines(test::inputFileText({kFirst, kSecond}));
  const auto run = [](const std::string& cards, const std::string& text) {
    test::ProcessRun r(cards, text);
    const test::RunResult& result = r.runBinary();
    EXPECT_EQ(result.exitStatus, 0) << result.out;
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::path& file : r.files()) {
      if (file == "outfull.dat" || file == "input.dat") continue;
      files.emplace_back(file.string(), test::readFile(r.path(file.string())));
    }
    return files;
  };
  for (const auto& [kind, cards, made] : kinds) {
    SCOPED_TRACE(kind);
    const auto expected = run(cards, joined(input, "\n"));
    // What the kind of run makes beside the tables: the statistics, the new cards.
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&made = made](const auto& file) {
      return file.first == made.first && file.second.find(made.second) != std::string::npos;
    })) << made.first;
    for (const auto& [layout, text] : layouts) {
      SCOPED_TRACE(layout);
      EXPECT_EQ(run(cards, text(input)), expected);
    }
  }
}

}  // namespace
}  // namespace quelt
