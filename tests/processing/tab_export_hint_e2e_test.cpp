// The words of a refused record that advise a layout, followed as a user follows them: every TAB
// written as the blanks up to its next stop (a stop every 8 columns, a UTF-8 character in one column,
// as an editor shows it), the FORMATI or FORMATE that they name written as a card, or the file
// written in the columns of the format they name (a fixed-width export, each value within its
// field, a locality longer than the program keeps cut at a whole character, as the words say), and
// the program run again. However many times the words are followed, no data point is read as other
// numbers or left out: the run goes through with every point as typed (the listing of the points of
// each earthquake, PQMDPS, shows them, a name as the program keeps it), or the words name what does
// not fit. The same holds of the advice for a value typed wider than its field and for a locality
// longer in bytes than its field, drawn from the whole file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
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

// A data point as typed: latitude, longitude, intensity and place, between TABs, or in the columns
// of `typed`, the line as typed.
struct Point {
  std::string latitude, longitude, intensity, place;
  std::string typed = {};
};
// An earthquake as a spreadsheet exports it: the cells of its header, then its points; or its header
// as typed in columns (`typed`, the cells then its values).
struct Quake {
  std::vector<std::string> header;
  std::vector<Point> points;
  std::string typed = {};
};

std::string joined(const std::vector<std::string>& cells) {
  std::string out;
  for (std::size_t k = 0; k < cells.size(); ++k) out += (k > 0 ? "\t" : "") + cells[k];
  return out;
}

// The input file of the earthquakes, each record as typed, and the values of each as typed.
Lines exported(const std::vector<Quake>& quakes, std::vector<std::vector<std::string>>* values = nullptr) {
  Lines lines;
  for (const Quake& q : quakes) {
    lines.push_back(q.typed.empty() ? joined(q.header) : q.typed);
    if (values != nullptr) values->push_back(q.header);
    for (const Point& p : q.points) {
      const std::vector<std::string> cells = {p.latitude, p.longitude, p.intensity, p.place};
      lines.push_back(p.typed.empty() ? joined(cells) : p.typed);
      if (values != nullptr) values->push_back(cells);
    }
  }
  return lines;
}

// The longest start of `text` of at most `bytes` bytes that ends at the end of a UTF-8 character:
// a name as the program keeps it.
std::string kept(const std::string& text, std::size_t bytes) {
  std::size_t end = std::min(text.size(), bytes);
  while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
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

// The values `cells` written in the columns of `format`: a number at the right of its field, the
// text (item `textItem`) at its left, cut at a whole character where it is wider than its field (as
// the words say of a locality longer than the program keeps); false when a number is wider than its
// field.
bool inColumns(std::string& line, const std::vector<std::string>& cells, const std::string& format,
               std::size_t textItem) {
  std::string out;
  std::size_t item = 0;
  for (const int width : fieldWidths(format)) {
    if (width < 0) {
      out += ' ';
      continue;
    }
    std::string value = item < cells.size() ? cells[item] : "";
    if (item == textItem) value = kept(value, static_cast<std::size_t>(width));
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
                        int tries, std::string formatI = "", const std::string& cardsMore = "") {
  std::vector<std::vector<std::string>> values;
  Lines lines = exported(quakes, &values);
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
    std::string cards = "OUTPUT    1\nPQMDPS\n" + cardsMore;
    if (!formatE.empty()) cards += "FORMATE   " + formatE + "\n";
    if (!formatI.empty()) cards += "FORMATI   " + formatI + "\n";
    folder.write("inpparm.dat", cards);
    const test::RunResult run = test::runBinary(folder.path(), "");
    f.exitStatus = run.exitStatus;
    if (run.exitStatus != 2) return f;
    f.lastWords = run.out;
    f.words.push_back(run.out);
    const bool headers = run.out.find("FORMATE (") != std::string::npos;
    const std::string card = headers ? "FORMATE " : "FORMATI ";
    std::string& format = headers ? formatE : formatI;
    const std::string columns = between(run.out, "within the columns that the " + card, " reads");
    if (!columns.empty()) {
      // A fixed-width export: every record of that kind written in the columns of the format.
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (header[k] == headers && !inColumns(lines[k], values[k], columns, headers ? 6 : 3)) return f;
      }
      format = columns;
      continue;
    }
    // A format that reads the records as typed, put on the card.
    std::string asTyped = between(run.out, "write a shorter name, or the " + card, ", which reads");
    if (asTyped.empty()) asTyped = between(run.out, ": the " + card, ", whose");
    if (asTyped.empty()) asTyped = between(run.out, ": the " + card, " reads it, and each");
    if (!asTyped.empty() && run.out.find("TABs in column") == std::string::npos &&
        run.out.find("TAB in column") == std::string::npos) {
      format = asTyped;
      continue;
    }
    const std::string named = between(run.out, "which the " + card, " reads");
    const std::string wholeFile = between(run.out, "), the " + card, " reads each");
    const std::string tabs = !wholeFile.empty() ? wholeFile : named;
    const bool stops =
        run.out.find("as blanks up to each stop, not one blank for each TAB") != std::string::npos;
    if (tabs.empty() && !stops) return f;  // the words name no layout
    const int stop =
        run.out.find("(with a stop every 4 columns") != std::string::npos && tabs.empty() ? 4 : 8;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (header[k] == headers) lines[k] = test::tabsAsAnEditorShows(lines[k], stop);
    }
    if (!tabs.empty()) format = tabs;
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

// Every point of `quakes` is among those read, with the values typed (a name longer than a data
// point keeps, cut at a whole character in its 20 bytes).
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
                          r.place == kept(p.place, 20));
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

// A header whose count is no number ends the look at the file: the advice drawn from the rows read
// before it holds on its own, and the words name that header with its own fault and say where the
// look ended.
TEST(TabExportHintE2E, AHeaderWithoutItsCountEndsTheLookAndIsNamedWithItsFault) {
  test::TempFolder folder;
  folder.write("input.dat",
               " 19230901115832               Tokyo                  7.9    2\n"
               "-33.458\t-70.631\t9\tSantiago\n-33.4\t-70.61\t8.5\tMaipu\n"
               " 19240901115832               Tokyo                  7.9  two\n"
               "-33.458\t-70.631\t9\tSantiago\n");
  folder.write("inpparm.dat", "OUTPUT    1\n");
  const test::RunResult run = test::runBinary(folder.path(), "");
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_TRUE(test::contains(run.out,
                             "take columns 1-7, 9-15, 17 and 25-32, which the FORMATI (f8.3,f8.3,a8,a20) "
                             "reads; line 4, where a header is due, does not give its count of data points "
                             "as typed (data count (columns 58-62, I5): \"two\": letters in a number), and "
                             "the records after it were not looked at\n"))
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

// The card of the MapInfo export, whose files of the points of each earthquake (F_qt_...) name them.
const std::string kMapinfo = "MAPINFO   1111100\n";

// The names of the points in the MapInfo files of the earthquakes of the run, one after another.
std::vector<std::string> namesInPointFiles(const test::TempFolder& folder) {
  std::vector<std::string> names;
  for (const std::string& name : test::filesUnder(folder / "MAPINFO" / "INDIVIDUAL")) {
    if (name.find("F_qt_") == std::string::npos || !name.ends_with(".mid")) continue;
    for (const std::string& line : test::readLines(folder / "MAPINFO" / "INDIVIDUAL" / name)) {
      const std::size_t tab = line.rfind('\t');
      if (tab != std::string::npos) names.push_back(test::rtrim(line.substr(tab + 1)));
    }
  }
  return names;
}

// The folders of the earthquakes in the MapInfo export, each named after the date and the locality.
std::vector<std::string> earthquakeFolders(const test::TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder / "MAPINFO" / "INDIVIDUAL")) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  return names;
}

// The words of `quakes`, followed in `folder` (with the cards `cards` more): they read every point as
// typed in their second run, and their first holds `words`.
void expectReadOnceFollowed(const std::vector<Quake>& quakes, std::string_view words,
                            const test::TempFolder& folder = test::TempFolder(),
                            const std::string& cards = "") {
  const Followed followed = followTheWords(folder, quakes, false, 3, "", cards);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 2);
  EXPECT_TRUE(test::contains(followed.words.front(), words)) << followed.words.front();
  expectEveryPointAsTyped(folder, quakes);
}

// The header of an earthquake of `count` points in the default layout, its locality `place`.
std::string defaultHeader(const std::string& place, int count) {
  std::string header = " 19061018051200               " + place;
  header.resize(30 + std::max<std::size_t>(20, place.size()), ' ');
  const std::string counted = std::to_string(count);
  return header + "   7.9" + std::string(6 - counted.size(), ' ') + counted;
}

// A point typed in the columns of the default layout, or beside them.
Point typed(std::string latitude, std::string longitude, std::string intensity, std::string place,
            std::string line) {
  return {std::move(latitude), std::move(longitude), std::move(intensity), std::move(place), std::move(line)};
}

// Points of the default layout, their longitudes typed in 8 columns and one in 9 (`reno`): the
// advice for a value wider than its field is drawn from every row of the file, and in one round
// names the FORMATI whose fields hold the widest longitude, which reads every point as typed; where
// every longitude takes 8 columns, the FORMATI of the first row holds.
TEST(TabExportHintE2E, AValueWiderThanItsFieldIsAdvisedFromEveryRowOfTheFile) {
  const auto california = [](bool reno) {
    std::vector<Point> points = {
        typed("37.775", "-122.419", "9.0", "San Francisco", " 37.775-122.419 9.0  San Francisco"),
        typed("38.581", "-121.494", "6.0", "Sacramento", " 38.581-121.494 6.0  Sacramento"),
        typed("36.737", "-119.787", "5.0", "Fresno", " 36.737-119.787 5.0  Fresno"),
        typed("38.440", "-122.714", "8.5", "Santa Rosa", " 38.440-122.714 8.5  Santa Rosa"),
        reno ? typed("39.529", "-119.8138", "5.0", "Reno", " 39.529-119.8138 5.0  Reno")
             : typed("39.529", "-119.813", "5.0", "Reno", " 39.529-119.813 5.0  Reno")};
    return std::vector<Quake>{{{}, points, defaultHeader("San Francisco", 5)}};
  };
  struct Case {
    bool reno;
    const char* words;
  };
  const Case cases[] = {
      {true,
       "which the format skips (\"-122.419\"): the FORMATI (f7.3,f9.3,a4,1x,a20) reads it, and each of the "
       "5 data points of the file, as typed"},
      {false,
       "which the format skips (\"-122.419\"): the FORMATI (f7.3,f8.3,a5,1x,a20), whose longitude field "
       "holds it, reads it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reno ? "a longitude of 9 columns" : "longitudes of 8 columns");
    expectReadOnceFollowed(california(c.reno), c.words);
  }
}

// A point whose longitude and intensity each stand one column right of their fields, among points of
// the default layout: the FORMATI named reads every point as typed (no locality loses its first
// letter to a skipped column); a point whose latitude takes two columns more, and the values after
// it each a word apart, lines up with no format of the others: the words name it and the columns of
// a fixed-width export, which, written so, read every point as typed.
TEST(TabExportHintE2E, RowsThatDoNotLineUpWithTheOthersAreNamedWithTheColumnsOfTheFile) {
  const std::vector<Point> others = {typed("40.183", "12.834", "4.5", "P0003", " 40.183 12.834   4.5 P0003"),
                                     typed("41.900", "12.500", "5.0", "P0005", " 41.900 12.500   5.0 P0005"),
                                     typed("42.350", "13.400", "6.5", "P0006", " 42.350 13.400   6.5 P0006")};
  struct Case {
    Point odd;
    const char* words;
  };
  const Case cases[] = {
      {typed("19.513", "-101.192", "4.5", "P0004", " 19.513-101.192   4.5 P0004"),
       "the FORMATI (f7.3,f8.3,a6,a20), whose longitude and intensity fields hold their values, reads it"},
      {typed("43.12034", "13.080", "7.5", "Beta", " 43.12034 13.080 7.5  Beta"),
       "the FORMATI (f9.3,f7.3,a4,1x,a20), whose latitude and longitude fields hold their values, reads it, "
       "but not every one of the data points of the file is read as typed so: lines 2, 4 and 5 (3 of the 4 "
       "data points of the file); write the file in columns (a fixed-width export), each value within the "
       "columns that the FORMATI (f9.3,f7.3,a4,1x,a5) reads, wide enough for the widest value of each "
       "column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.odd.typed);
    std::vector<Point> points = others;
    points.insert(points.begin() + 1, c.odd);
    expectReadOnceFollowed({{{}, points, defaultHeader("Guerrero", 4)}}, c.words);
  }
}

// Rows of a spreadsheet whose Japanese locality takes 21 bytes, more than the 20 that a data point
// keeps, among shorter ones (the issue's export), and one whose name is 24 letters long among rows
// that do not line up: the words name a FORMATI that keeps 20 bytes of each name and say which name
// is cut and to what, at a whole character; followed, every name is read as typed or cut as they
// said, none shifted by a character.
TEST(TabExportHintE2E, ANameLongerThanTheProgramKeepsIsCutAsTheWordsSay) {
  const std::vector<Point> honshu = {{"38.268", "140.869", "6", "仙台市"},
                                     {"39.702", "141.153", "5", "盛岡"},
                                     {"37.750", "140.468", "6", "福島県福島市"},
                                     {"35.689", "139.691", "5", "東京都千代田区"},
                                     {"36.391", "139.060", "4", "前橋市"}};
  struct Case {
    std::vector<Point> points;
    const char* words;
  };
  std::vector<Point> unlined = honshu;
  unlined[3].latitude = "35.689452";
  unlined[4].place = "Chiyoda Tokyo Metropolis";
  const Case cases[] = {
      {honshu,
       "which the FORMATI (f8.3,f8.3,a8,a20) reads; a data point's locality keeps 20 bytes, and a longer one "
       "is cut at a whole character: \"東京都千代田区\" (line 5) is read as \"東京都千代田\""},
      {unlined,
       "each value within the columns that the FORMATI (f10.3,f8.3,a2,1x,a20) reads, wide enough for the "
       "widest value of each column; a data point's locality keeps 20 bytes, and a longer one is cut at a "
       "whole character: \"東京都千代田区\" (line 5) is read as \"東京都千代田\"; lines 5 and 6 (2 of the 5 "
       "data points of the file) hold such names"},
  };
  for (const Case& c : cases) {
    test::TempFolder folder;
    expectReadOnceFollowed({{{" 20110311144618               Tohoku                 9.0    5"}, c.points}},
                           c.words, folder, kMapinfo);
    // The names of the points in the earthquake's MapInfo file, as the program keeps them.
    std::vector<std::string> typedNames;
    for (const Point& p : c.points) typedNames.push_back(kept(p.place, 20));
    EXPECT_EQ(namesInPointFiles(folder), typedNames);
    EXPECT_EQ(earthquakeFolders(folder), std::vector<std::string>{"2011_03_11_Tohoku"});
  }
  // A header whose locality takes 49 bytes, more than the 40 that a header keeps: the FORMATE named
  // reads 40 of them, which name the earthquake's folder.
  const std::vector<Quake> quakes = {
      {{"2011", "3", "11", "14", "46", "18", "Great East Japan Earthquake off the Pacific coast", "9.0", "2"},
       {{"38.268", "140.869", "6", "Sendai"}, {"39.702", "141.153", "5", "Morioka"}}}};
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, false, 4, "", kMapinfo);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 3);  // the header, then the points
  EXPECT_TRUE(
      test::contains(followed.words[0],
                     "a header's locality keeps 40 bytes, and a longer one is cut at a whole character: "
                     "\"Great East Japan Earthquake off the Pacific coast\" (line 1) is read as \"Great "
                     "East Japan Earthquake off the Paci\""))
      << followed.words[0];
  expectEveryPointAsTyped(folder, quakes);
  EXPECT_EQ(earthquakeFolders(folder),
            std::vector<std::string>{"2011_03_11_Great_East_Japan_Earthquake_off_the_Paci"});
}

// A header whose Greek locality takes 37 bytes in the 20 columns that an editor shows, with 4 blanks
// after it, fewer than the 18 columns that its bytes move what follows: the words ask for no blanks
// that are not there but name the FORMATE whose locality field reads it, which followed reads the
// header with its locality whole.
TEST(TabExportHintE2E, ALocalityLongerInBytesWithFewBlanksAfterItIsReadByTheFormatNamed) {
  const std::string name = "Κεφαλονιά Αργοστόλι";
  const std::string header = " 1953 812 923 0               " + name + "     " + "  6.8     1";
  const std::vector<Quake> quakes = {
      {{}, {typed("38.175", "20.490", "9.0", "Argostoli", " 38.175 20.490 9.0   Argostoli")}, header}};
  test::TempFolder folder;
  const Followed followed = followTheWords(folder, quakes, false, 3);
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastWords;
  EXPECT_EQ(followed.tries, 2);
  EXPECT_FALSE(test::contains(followed.words[0], "blanks out after it")) << followed.words[0];
  EXPECT_TRUE(test::contains(followed.words[0],
                             "write a shorter name, or the FORMATE (i5,5i2,15x,a40,1x,1x,f5.1,1x,i5)"))
      << followed.words[0];
  const Lines rows = test::readLines(folder / "outsummary_new.xls");
  ASSERT_EQ(rows.size(), 2u);  // the head and the earthquake's row
  const Lines cells = test::tabFields(rows[1]);
  ASSERT_GT(cells.size(), 23u);
  EXPECT_EQ(test::rtrim(cells[23]), name);  // LOCALITY
  expectEveryPointAsTyped(folder, quakes);
}

// Rows typed with TABs whose TAB stands inside a number field (a latitude of 7 characters and a
// longitude of 8, a latitude of 4): their refusals give the TAB advice, which followed reads every
// point as typed.
TEST(TabExportHintE2E, ATabInsideANumberFieldGetsTheTabAdvice) {
  const std::vector<std::vector<Point>> exports = {
      {{"38.2682", "140.8694", "6.5", "Sendai"}, {"38.7600", "140.3100", "5", "Yamagata"}},
      {{"42.9", "13.51", "6", "Località 0"}, {"42.35", "13.40", "9", "Aquila"}}};
  for (const std::vector<Point>& points : exports) {
    SCOPED_TRACE(points[0].place);
    expectReadOnceFollowed({{{" 20110311144618               Tohoku                 9.0    2"}, points}},
                           "a TAB takes one column");
  }
}

// A file some of whose records are read with a TAB that an editor shows wider than one column is
// named on the console once, with how many such records it has; a TAB that an editor shows as one
// blank, and a file without TABs, are not named.
TEST(TabExportHintE2E, AFileReadWithTabsIsNamedOnTheConsoleOnce) {
  const std::string note =
      "The input file \"input.dat\" has 2 records read with a TAB (lines 2 and 4): a "
      "TAB is read as one column, where an editor shows more";
  struct Case {
    const char* name;
    std::string second, fourth;
    bool named;
  };
  const Case cases[] = {
      {"TABs in column 1", "\t37.73  21.04   7.5  Ληξούρι", "\t38.20  20.44   8.0  Argostoli", true},
      {"a TAB shown as one blank", " 37.730\t21.040 7.5   Lixouri", " 38.200 20.440 8.0   Argostoli", false},
      {"no TAB", " 37.730 21.040 7.5   Lixouri", " 38.200 20.440 8.0   Argostoli", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    folder.write("input.dat", " 19530812092300               Kefalonia              6.8    3\n" + c.second +
                                  "\n 38.100 20.500 9.0   Sami\n" + c.fourth + "\n");
    folder.write("inpparm.dat", "OUTPUT    1\n");
    const test::RunResult run = test::runBinary(folder.path(), "");
    EXPECT_EQ(run.exitStatus, 0) << run.out;
    const std::size_t at = run.out.find("read with a TAB");
    EXPECT_EQ(at != std::string::npos, c.named) << run.out;
    if (c.named) {
      EXPECT_TRUE(test::contains(run.out, note)) << run.out;
      EXPECT_EQ(run.out.find("read with a TAB", at + 1), std::string::npos) << run.out;  // once
    }
  }
}

// A header of the default layout (one data point) whose locality `name` is padded with blanks to 20
// characters, as an editor shows them, where `onScreen`, or to 20 bytes, the columns that the program
// counts.
std::string greekHeader(int day, const std::string& name, bool onScreen) {
  std::size_t characters = 0;
  for (const char c : name) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  const std::size_t pad = 20 - (onScreen ? characters : name.size());
  return " 1953 8" + std::to_string(10 + day) + " 923 0               " + name + std::string(pad, ' ') +
         "   6.8     1";
}

// Three Greek localities of earthquake headers typed to line up on screen: the bytes of each move what
// follows it by as many columns as its letters take bytes more than an editor shows columns. The
// refusal of the first names the other two, each with the blanks to take out after its locality;
// followed, every header reads in one round with its locality as typed. Where the others are typed
// in the columns that the program counts, the refusal names none, and its own mend reads the file.
TEST(TabExportHintE2E, HeadersTypedToLineUpOnScreenAreMendedInOneRound) {
  const std::vector<std::string> names = {"Κεφαλονιά", "Ζάκυνθος", "Ιθάκη"};
  struct Case {
    bool othersOnScreen;
    const char* words;
  };
  const Case cases[] = {
      {true,
       "the locality \"Κεφαλονιά\" (columns 31-50, A20) takes 18 bytes for its 9 characters: what follows it "
       "stands 9 columns further right than an editor shows (take 9 blanks out after it); 2 more headers of "
       "the file are refused for the same reason: line 3 (take 8 blanks out after \"Ζάκυνθος\") and line 5 "
       "(take 5 blanks out after \"Ιθάκη\")\n"},
      {false, "(take 9 blanks out after it)\n"},
  };
  const std::regex own(R"re(the locality "([^"]+)" [^\n]*\(take (\d+) blanks? out after it\))re");
  const std::regex listed(R"re(line (\d+) \(take (\d+) blanks? out after "([^"]+)"\))re");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.othersOnScreen);
    Lines lines;
    for (std::size_t k = 0; k < names.size(); ++k) {
      lines.push_back(greekHeader(static_cast<int>(k + 1), names[k], k == 0 || c.othersOnScreen));
      lines.push_back(" 38.175 20.490 9.0   Argostoli");
    }
    test::TempFolder folder;
    folder.write("inpparm.dat", "OUTPUT    1\n");
    folder.write("input.dat", test::joinLines(lines));
    const test::RunResult refused = test::runBinary(folder.path(), "");
    ASSERT_EQ(refused.exitStatus, 2) << refused.out;
    EXPECT_TRUE(test::contains(refused.out, c.words)) << refused.out;
    // Each mend made as the words say: the blanks taken out after the locality of its line.
    const auto takeOut = [&lines](std::size_t line, std::size_t blanks, const std::string& name) {
      std::string& record = lines[line - 1];
      const std::size_t at = record.find(name);
      ASSERT_NE(at, std::string::npos) << record;
      ASSERT_EQ(record.substr(at + name.size(), blanks), std::string(blanks, ' ')) << record;
      record.erase(at + name.size(), blanks);
    };
    std::smatch m;
    ASSERT_TRUE(std::regex_search(refused.out, m, own)) << refused.out;
    takeOut(1, std::stoul(m[2]), m[1]);
    for (std::sregex_iterator i(refused.out.begin(), refused.out.end(), listed), end; i != end; ++i)
      takeOut(std::stoul((*i)[1]), std::stoul((*i)[2]), (*i)[3]);
    folder.write("input.dat", test::joinLines(lines));
    const test::RunResult followed = test::runBinary(folder.path(), "");
    ASSERT_EQ(followed.exitStatus, 0) << followed.out;
    std::vector<std::string> localities;
    const Lines rows = test::readLines(folder / "outsummary_new.xls");
    for (std::size_t k = 1; k < rows.size(); ++k) {
      const Lines cells = test::tabFields(rows[k]);
      if (cells.size() > 23) localities.push_back(test::rtrim(cells[23]));  // LOCALITY
    }
    EXPECT_EQ(localities, names);
  }
}

}  // namespace tab_export_hint_e2e
}  // namespace
}  // namespace quelt
