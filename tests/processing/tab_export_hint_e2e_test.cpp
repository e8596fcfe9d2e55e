// The words of a refused record typed with TABs, followed as a user follows them: every TAB written
// as the blanks up to its next stop (a stop every 8 columns, a UTF-8 character in one column, as an
// editor shows it), the FORMATI or FORMATE that they name written as a card, or the file written in
// the columns of the format they name (a fixed-width export, each value within its field), and the
// program run again. However many times the words are followed, no data point is read as other
// numbers or left out: the run goes through with every point as typed (the listing of the points of
// each earthquake, PQMDPS, shows them), or the words name what does not fit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {
// Named, so that the test files compiled as one unit keep their helpers apart.
namespace tab_export_hint_e2e {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

const std::string kMark = "\xEF\xBB\xBF";

// A data point as typed: latitude, longitude, intensity and place, between TABs.
struct Point {
  std::string latitude, longitude, intensity, place;
};
// An earthquake as a spreadsheet exports it: the cells of its header, then its points.
struct Quake {
  std::vector<std::string> header;
  std::vector<Point> points;
};

std::string joined(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t k = 0; k < cells.size(); ++k) out += (k > 0 ? "\t" : "") + cells[k];
  return out;
}

// The input file of a spreadsheet's export: headers and points with TABs between their values.
Lines exported(const std::vector<Quake>& quakes) {
  Lines lines;
  for (const Quake& q : quakes) {
    lines.push_back(joined(q.header));
    for (const Point& p : q.points) lines.push_back(joined({p.latitude, p.longitude, p.intensity, p.place}));
  }
  return lines;
}

// Each TAB as the blanks up to its next stop, a UTF-8 character in one column.
std::string tabsAsAnEditorShows(const std::string& line, int stop) {
  std::string out;
  int shown = 0;
  for (const char c : line) {
    if (c == '\t') {
      do {
        out += ' ';
        ++shown;
      } while (shown % stop != 0);
      continue;
    }
    out += c;
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') ++shown;
  }
  return out;
}

// The widths of the fields of a format such as "(f10.3,f8.3,a4,1x,a18)", in order, a blank (1x)
// as a field of width -1.
std::vector<int> fieldWidths(const std::string& format) {
  std::vector<int> widths;
  std::size_t at = 1;
  while (at < format.size()) {
    const std::size_t end = std::min(format.find(',', at), format.size() - 1);
    const std::string token = format.substr(at, end - at);
    if (token == "1x") {
      widths.push_back(-1);
    } else {
      widths.push_back(std::atoi(token.c_str() + 1));
    }
    at = end + 1;
  }
  return widths;
}

// `line` (its cells between TABs) written in the columns of `format`: a number at the right of its
// field, the text (item `textItem`) at its left; false when a value is wider than its field.
bool inColumns(std::string& line, const std::string& format, std::size_t textItem) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
    cells.push_back(line.substr(from, tab - from));
    from = tab + 1;
  }
  cells.push_back(line.substr(from));
  std::string out;
  std::size_t item = 0;
  for (const int width : fieldWidths(format)) {
    if (width < 0) {
      out += ' ';
      continue;
    }
    const std::string value = item < cells.size() ? cells[item] : "";
    if (static_cast<int>(value.size()) > width) return false;
    const std::string pad(static_cast<std::size_t>(width) - value.size(), ' ');
    out += item == textItem ? value + pad : pad + value;
    ++item;
  }
  line = out;
  return true;
}

// The text between `open` and `close` in `text` after `after`, or "".
std::string between(const std::string& text, const std::string& open, const std::string& close) {
  const std::size_t at = text.find(open);
  if (at == std::string::npos) return "";
  const std::size_t end = text.find(close, at + open.size());
  return end == std::string::npos ? "" : text.substr(at + open.size(), end - at - open.size());
}

struct Followed {
  int tries = 0;
  int exitStatus = -1;
  std::string lastWords;
  std::vector<std::string> words;  // of each refusal
};

// The export of `quakes` (with a byte-order mark and CR LF line ends when `windows`), run and, while
// it is refused, mended as its words say; at most `tries` runs.
Followed followTheWords(const test::TempFolder& folder, const std::vector<Quake>& quakes, bool windows,
                        int tries, std::string formatI = "") {
  Lines lines = exported(quakes);
  std::vector<bool> header;
  for (const Quake& q : quakes) {
    header.push_back(true);
    header.insert(header.end(), q.points.size(), false);
  }
  std::string formatE;
  Followed f;
  for (f.tries = 1; f.tries <= tries; ++f.tries) {
    std::string text = windows ? kMark : "";
    for (const std::string& line : lines) text += line + (windows ? "\r\n" : "\n");
    folder.write("input.dat", text);
    std::string cards = "OUTPUT    1\nPQMDPS\n";
    if (!formatE.empty()) cards += "FORMATE   " + formatE + "\n";
    if (!formatI.empty()) cards += "FORMATI   " + formatI + "\n";
    folder.write("inpparm.dat", cards);
    const test::RunResult run = test::runBinary(folder.path(), "");
    f.exitStatus = run.exitStatus;
    if (run.exitStatus != 2) return f;
    f.lastWords = run.out;
    f.words.push_back(run.out);
    const bool headers = run.out.find("FORMATE (") != std::string::npos;
    const std::string columns =
        between(run.out, "within the columns that the FORMAT" + std::string(headers ? "E " : "I "), " reads");
    const std::string named =
        between(run.out, headers ? "which the FORMATE " : "which the FORMATI ", " reads");
    const std::string wholeFile =
        between(run.out, headers ? "), the FORMATE " : "), the FORMATI ", " reads each");
    if (!columns.empty()) {
      // A fixed-width export: every record of that kind written in the columns of the format.
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (header[k] != headers || lines[k].find('\t') == std::string::npos) continue;
        if (!inColumns(lines[k], columns, headers ? 6 : 3)) return f;
      }
      (headers ? formatE : formatI) = columns;
      continue;
    }
    const std::string format = !wholeFile.empty() ? wholeFile : named;
    const bool stops =
        run.out.find("as blanks up to each stop, not one blank for each TAB") != std::string::npos;
    if (format.empty() && !stops) return f;  // the words name no layout
    const int stop =
        run.out.find("(with a stop every 4 columns") != std::string::npos && format.empty() ? 4 : 8;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (header[k] == headers) lines[k] = tabsAsAnEditorShows(lines[k], stop);
    }
    if (!format.empty()) (headers ? formatE : formatI) = format;
  }
  return f;
}

// The points listed for the earthquakes of the run (PQMDPS): longitude, latitude, intensity and
// place of each, as the run read them.
std::vector<Point> pointsRead(const test::TempFolder& folder) {
  std::vector<Point> points;
  for (const std::string& name : test::filesUnder(folder / "PQ")) {
    for (const std::string& line : test::readLines(folder / "PQ" / name)) {
      std::vector<std::string> cells;
      std::size_t from = 0;
      for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', from)) {
        cells.push_back(line.substr(from, tab - from));
        from = tab + 1;
      }
      if (cells.size() < 4) continue;
      std::string place(cells[3]);
      place.erase(0, place.find_first_not_of(" "));
      points.push_back({cells[1], cells[0], cells[2], test::rtrim(place)});
    }
  }
  return points;
}

// Every point of `quakes` is among those read, with the values typed.
void expectEveryPointAsTyped(const test::TempFolder& folder, const std::vector<Quake>& quakes) {
  const std::vector<Point> read = pointsRead(folder);
  std::size_t typed = 0;
  for (const Quake& q : quakes) {
    for (const Point& p : q.points) {
      ++typed;
      bool found = false;
      for (const Point& r : read) {
        found = found || (std::abs(std::atof(r.latitude.c_str()) - std::atof(p.latitude.c_str())) < 5e-5 &&
                          std::abs(std::atof(r.longitude.c_str()) - std::atof(p.longitude.c_str())) < 5e-5 &&
                          std::abs(std::atof(r.intensity.c_str()) - std::atof(p.intensity.c_str())) < 1e-9 &&
                          r.place == p.place);
      }
      EXPECT_TRUE(found) << p.latitude << " " << p.longitude << " " << p.intensity << " " << p.place;
    }
  }
  EXPECT_EQ(read.size(), typed);
}

// The earthquake of three rows of a spreadsheet under a header of the default layout, the latitude
// of the third as given.
std::vector<Quake> santiago(const std::string& thirdLatitude) {
  return {{{" 19230901115832               Tokyo                  7.9    3"},
           {{"-33.458", "-70.631", "9", "Santiago"},
            {"-33.4", "-70.61", "8.5", "Maipu"},
            {thirdLatitude, "-70.7", "7", "Puente Alto Centro"}}}};
}

// The three rows of a spreadsheet under the default layout, the third with a latitude of 9
// characters that takes one stop more: the TABs written as blanks up to each stop, the rows do not
// line up under one set of columns, which the words say, naming line 4, and the columns that they
// name hold every value. Followed, every point is read as typed.
TEST(TabExportHintE2E, RowsThatDoNotLineUpAreNamedAndTheColumnsNamedReadEveryOne) {
  const std::vector<Quake> quakes = santiago("-33.51234");
  test::TempFolder folder;
  const Followed first = followTheWords(folder, quakes, false, 1);
  EXPECT_EQ(first.exitStatus, 2);
  EXPECT_TRUE(test::contains(first.lastWords,
                             "the values between the TABs take columns 1-7, 9-15, 17 and 25-32, but the data "
                             "points of the file do not "
                             "line up under one set of columns once the TABs are written as blanks up to "
                             "each stop: line 4 (1 of the 3 "
                             "data points of the file) is not read as typed so; write the file in columns (a "
                             "fixed-width export), each "
                             "value within the columns that the FORMATI (f10.3,f8.3,a4,1x,a18) reads, wide "
                             "enough for the widest value "
                             "of each column"))
      << first.lastWords;
  test::TempFolder again;
  const Followed followed = followTheWords(again, quakes, false, 4);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 2);
  expectEveryPointAsTyped(again, quakes);
}

// The valid neighbour: rows that line up keep the advice of the first, which reads them all.
TEST(TabExportHintE2E, RowsThatLineUpKeepTheFormatOfTheFirst) {
  const std::vector<Quake> quakes = santiago("-33.512");
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, false, 3);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_TRUE(test::contains(followed.lastWords, "which the FORMATI (f8.3,f8.3,a8,a20) reads"))
      << followed.lastWords;
  EXPECT_EQ(followed.tries, 2);
  expectEveryPointAsTyped(folder, quakes);
}

// Rows that line up, under a FORMATI whose last field is narrower than the place of the third row:
// the format of the first row would cut that place, and the format whose columns hold the values of
// every row is named in its place. Followed, every point is read as typed.
TEST(TabExportHintE2E, ColumnsThatHoldEveryRowAreNamedWhereTheFirstRowsDoNot) {
  const std::vector<Quake> quakes = santiago("-33.512");
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, false, 3, "(2f7.3,1x,a5,1x,a10)");
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_TRUE(
      test::contains(followed.lastWords,
                     "the values between the TABs take columns 1-7, 9-15, 17 and 25-32; with every TAB "
                     "of the file written as blanks up to each stop (a stop every 8 columns), the "
                     "FORMATI (f8.3,f8.3,a8,a18) reads each of its 3 data points as typed"))
      << followed.lastWords;
  EXPECT_EQ(followed.tries, 2);
  expectEveryPointAsTyped(folder, quakes);
}

// Headers and points that line up, each kind under one set of columns once the TABs are written as
// blanks up to each stop: the advice of each first row holds for its kind, the FORMATE that it names
// and then the TABs of the points written as blanks up to each stop (under the default FORMATI) read
// every record as typed.
TEST(TabExportHintE2E, HeadersAndPointsThatLineUpKeepTheFormatsOfTheirFirstRows) {
  const std::vector<Quake> quakes = {
      {{"1783", "6", "3", "21", "10", "0", "Cagliese", "6.2", "2"},
       {{"38.258", "15.941", "9", "Oppido"}, {"38.3", "16.05", "8.5", "Cittanova"}}},
      {{"1784", "7", "4", "22", "11", "0", "Monteleone", "5.9", "2"},
       {{"38.676", "16.101", "7", "Vibo"}, {"38.61", "16.33", "6.5", "Serra"}}}};
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, false, 4);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 3);  // the headers, then the points
  ASSERT_EQ(followed.words.size(), 2u);
  EXPECT_TRUE(test::contains(followed.words[0], "which the FORMATE (i8,i8,i8,i8,i8,i8,a16,f8.1,i5) reads"))
      << followed.words[0];
  EXPECT_TRUE(test::contains(followed.lastWords,
                             "write the TABs as blanks up to each stop, not one blank for each TAB"))
      << followed.lastWords;
  expectEveryPointAsTyped(folder, quakes);
}

// A header whose count is no number ends the look at the file: no format is named for records that
// were not read, and the words say where the look ended.
TEST(TabExportHintE2E, AHeaderWithoutItsCountEndsTheLookAndNamesNoFormat) {
  test::TempFolder folder;
  folder.write("input.dat",
               " 19230901115832               Tokyo                  7.9    2\n"
               "-33.458\t-70.631\t9\tSantiago\n-33.4\t-70.61\t8.5\tMaipu\n"
               " 19240901115832               Tokyo                  7.9  two\n"
               "-33.458\t-70.631\t9\tSantiago\n");
  folder.write("inpparm.dat", "OUTPUT    1\n");
  const test::RunResult run = test::runBinary(folder.path(), "");
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_TRUE(
      test::contains(run.out,
                     "take columns 1-7, 9-15, 17 and 25-32, but line 4, where a header is due, does not "
                     "give its count of data points as typed, and the records after it were not looked "
                     "at; write the file in columns (a fixed-width export), each value within the "
                     "columns that a FORMATI names, each field wide enough for the widest value of its "
                     "column and a blank before it"))
      << run.out;
}

// A spreadsheet's export saved with a byte-order mark and CR LF line ends, headers and points with
// TABs, places of varied bytes (Valparaíso, Chillán, Greek names): each kind of record in turn is
// refused with words that hold for every record of its kind, and followed, every point is read as
// typed.
TEST(TabExportHintE2E, AnExportWithAMarkCrLfAndPlacesOfVariedBytesReadsAsTypedOnceTheWordsAreFollowed) {
  const std::vector<Quake> quakes = {{{"1906", "8", "17", "0", "40", "0", "Valparaíso", "8.2", "3"},
                                      {{"-33.047", "-71.613", "9", "Valparaíso"},
                                       {"-33.4489", "-70.6693", "8", "Santiago"},
                                       {"-36.6066", "-72.1034", "6.5", "Chillán"}}},
                                     {{"1939", "1", "25", "3", "32", "0", "Chillán", "7.8", "3"},
                                      {{"-36.6066", "-72.1034", "10", "Chillán"},
                                       {"-37.4697", "-72.3537", "9", "Los Ángeles"},
                                       {"-35.4264", "-71.6554", "8", "Talca"}}},
                                     {{"1953", "8", "12", "9", "23", "0", "Κεφαλονιά", "6.8", "3"},
                                      {{"38.1754", "20.4897", "9", "Αργοστόλι"},
                                       {"38.2016", "20.4383", "8.5", "Ληξούρι"},
                                       {"37.7870", "20.8979", "7", "Ζάκυνθος"}}}};
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, true, 4);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 3);  // the headers, then the points
  EXPECT_TRUE(test::contains(followed.lastWords,
                             "but the data points of the file do not line up under one set of columns"))
      << followed.lastWords;
  expectEveryPointAsTyped(folder, quakes);
}

}  // namespace tab_export_hint_e2e
}  // namespace
}  // namespace quelt
