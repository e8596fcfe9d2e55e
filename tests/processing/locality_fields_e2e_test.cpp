// Localities typed at the left of a field wider than a locality keeps (20 columns of a data point's,
// 40 of an earthquake's), followed as the refusal says: the format that it names put on the FORMATI
// (FORMATE) card, the file as it was typed, and the program run again. Every name of the points in
// F_qt (the MapInfo and GMT files of the intensity points) and every folder of an earthquake is then
// the name typed; a name longer than a locality keeps is cut, as the words say, at a whole
// character. Beside each, the same names at the right of the field, as a Fortran program writes
// them, read as they are without a word. Every refusal of a locality in a wide field (a mark, a
// letter or a digit touching the name, a name at the left, a name across the columns kept), on the
// first record or a later one, names what is at fault and a format: followed, with the records at
// fault mended as the words say, the next run reads every name whole; so do files drawn at random
// with such faults.
#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {
// Named, so that the test files compiled as one unit keep their helpers apart.
namespace locality_fields_e2e {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

constexpr char kCards[] = "OUTPUT    1\nMAPINFO   1111100\nGMT       1111100\n";

// The text of `out` between `open` and the next `close`; "" when it is not there.
std::string between(const std::string& out, const std::string& open, const std::string& close) {
  const std::size_t at = out.find(open);
  if (at == std::string::npos) return "";
  const std::size_t from = at + open.size();
  const std::size_t end = out.find(close, from);
  return end == std::string::npos ? "" : out.substr(from, end - from);
}

std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : test::rtrim(text.substr(first));
}

// `name` at the left (`left`) or at the right of a field of `width` columns.
std::string inField(const std::string& name, std::size_t width, bool left) {
  const std::string pad(width > name.size() ? width - name.size() : 0, ' ');
  return left ? name + pad : pad + name;
}

// One earthquake under the default header and its points, each with its place in a 30-column
// field after the intensity (FORMATI (2f7.3,1x,a5,1x,a30)).
std::string pointsFile(const Lines& places, bool left) {
  std::string text = " 20161030 64017               Valnerina              6.6" +
                     std::string(5 - std::to_string(places.size()).size() + 1, ' ') +
                     std::to_string(places.size()) + "\n";
  for (std::size_t k = 0; k < places.size(); ++k) {
    const std::string latitude = std::to_string(42.600 + 0.03 * static_cast<double>(k)).substr(0, 6);
    const std::string longitude = std::to_string(13.200 + 0.02 * static_cast<double>(k)).substr(0, 6);
    text += " " + latitude + " " + longitude + " " + (k % 2 == 0 ? "10.0" : " 9.5") + "  " +
            inField(places[k], 30, left) + "\n";
  }
  return text;
}

// The places of the points of every earthquake in F_qt, as the MapInfo table (.mid) and the GMT
// data file (.gmt) give them: the fourth TAB-separated column, without the blanks around it.
Lines placesInPointFiles(const fs::path& run, std::string_view tree, std::string_view extension) {
  Lines places;
  const fs::path individual = run / tree / "INDIVIDUAL";
  for (const std::string& folder : test::namesIn(individual)) {
    const fs::path file = individual / folder / ("F_qt_" + folder + std::string(extension));
    EXPECT_TRUE(fs::exists(file)) << file;
    for (const std::string& line : test::readLines(file)) {
      const Lines cells = test::tabFields(line);
      if (cells.size() >= 4) places.emplace_back(trimmed(cells[3]));
    }
  }
  return places;
}

void expectPlaces(const test::TempFolder& folder, const Lines& places) {
  EXPECT_EQ(placesInPointFiles(folder.path(), "MAPINFO", ".mid"), places);
  EXPECT_EQ(placesInPointFiles(folder.path(), "GMT", ".gmt"), places);
}

// The places typed at the left of their 30 columns: the words name the FORMATI that reads them from
// their first column, and say that it cuts the one name longer than 20 columns, and to what. Put on
// the card, the run reads every name as typed but that one, cut as the words said, at a whole
// character (its 21st byte begins a Greek letter of two). The same names at the right of the field,
// the long one written shorter, are read as they are.
TEST(LocalityFieldsE2E, TheFormatNamedReadsEveryPlaceOfTheFileAsTyped) {
  const std::string longName = "Αγία Ευφημία";  // 12 characters in 23 bytes
  const Lines places = {"Amatrice", "Pescara del Tronto", longName, "Città Reale", "Accumoli", "Tufo"};
  test::TempFolder folder;
  folder.write("input.dat", pointsFile(places, true));
  folder.write("inpparm.dat", std::string(kCards) + "FORMATI   (2f7.3,1x,a5,1x,a30)\n");
  const test::RunResult refused = test::runBinary(folder.path(), "");
  ASSERT_EQ(refused.exitStatus, 2) << refused.out;
  EXPECT_TRUE(test::contains(refused.out,
                             "locality (columns 22-51, A30): \"Amatrice\": a locality keeps 20 columns, of a "
                             "wider field the last (columns 32-51), which hold none of the name; the FORMATI "
                             "(2f7.3,1x,a5,1x,a20,10x), which reads the locality in columns 22-41 and skips "
                             "the other 10, reads each of the 6 data points of the file with its name whole "
                             "but those longer than the 20 columns that a locality keeps, which it cuts at a "
                             "whole character: line 4 (1 of the 6 data points of the file), \"" +
                                 longName + "\" read \"Αγία Ευφημ\""))
      << refused.out;
  EXPECT_FALSE(folder.exists("MAPINFO"));

  const std::string format = between(refused.out, "the FORMATI ", ", which reads");
  const std::string cut = between(refused.out, "\"" + longName + "\" read \"", "\"");
  ASSERT_FALSE(format.empty());
  folder.write("inpparm.dat", std::string(kCards) + "FORMATI   " + format + "\n");
  const test::RunResult followed = test::runBinary(folder.path(), "");
  ASSERT_EQ(followed.exitStatus, 0) << followed.out;
  Lines expected = places;
  expected[2] = cut;
  expectPlaces(folder, expected);

  test::TempFolder right;
  Lines shorter = places;
  shorter[2] = "Αγία Ευφημ";
  right.write("input.dat", pointsFile(shorter, false));
  right.write("inpparm.dat", std::string(kCards) + "FORMATI   (2f7.3,1x,a5,1x,a30)\n");
  const test::RunResult asWritten = test::runBinary(right.path(), "");
  ASSERT_EQ(asWritten.exitStatus, 0) << asWritten.out;
  expectPlaces(right, shorter);
}

// Names at the left of their 30 columns in a file one point of which has its longitude in 8 columns,
// one more than its field: whichever of the two the run meets first, the words name one FORMATI
// that reads both, the locality's field cut to the 20 columns from the first of the names and the
// longitude's widened over it; followed, every place is read as typed.
TEST(LocalityFieldsE2E, AFileRefusedForItsNamesAndAWiderValueGetsOneFormatForBoth) {
  const Lines places = {"Amatrice", "Accumoli", "Illica", "Norcia"};
  const std::string format = "(f7.3,f8.3,a5,1x,a20)";
  struct Case {
    std::size_t wide;  // the point whose longitude takes 8 columns
    std::string words;
  };
  const Case cases[] = {
      {2, "which hold none of the name; the FORMATI " + format +
              " reads it, and each of the 4 data points of the file, as typed"},
      {0, "(\"-113.200\"): the FORMATI " + format + ", whose longitude field holds it, reads it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wide);
    Lines lines = test::splitLines(pointsFile(places, true));
    lines[c.wide + 1].replace(7, 8, "-113.200");  // columns 8-15, over the blank after the longitude
    test::TempFolder folder;
    folder.write("input.dat", test::joinLines(lines));
    folder.write("inpparm.dat", std::string(kCards) + "FORMATI   (2f7.3,1x,a5,1x,a30)\n");
    const test::RunResult refused = test::runBinary(folder.path(), "");
    ASSERT_EQ(refused.exitStatus, 2) << refused.out;
    EXPECT_TRUE(test::contains(refused.out, c.words)) << refused.out;
    folder.write("inpparm.dat", std::string(kCards) + "FORMATI   " + format + "\n");
    const test::RunResult followed = test::runBinary(folder.path(), "");
    ASSERT_EQ(followed.exitStatus, 0) << followed.out;
    expectPlaces(folder, places);
  }
}

constexpr std::size_t kLocalityCell = 23;  // LOCALITY in the rows of outsummary_new.xls

// Earthquakes whose localities stand at the left of a 50-column field: the words name the FORMATE
// that reads them; put on the card, every earthquake has its folder under the name typed, in the
// MapInfo and the GMT trees. At the right of the field the names are read as they are (with the
// blanks before them, which their folders keep).
TEST(LocalityFieldsE2E, TheFormatNamedGivesEveryEarthquakeItsFolderAsTyped) {
  const auto file = [](bool left) {
    const std::string points =
        " 42.628 13.290 11.0  Amatrice\n 42.751 13.271 10.0  Accumoli\n 42.703 13.265  9.0  Illica\n";
    return " 20161030 64017               " + inField("Valnerina", 50, left) + "  6.6     3\n" + points +
           " 20021031 93250               " + inField("San Giuliano di Puglia", 50, left) + "  5.7     3\n" +
           points;
  };
  const std::string wide = "FORMATE   (i5,5i2,15x,a50,1x,f5.1,1x,i5)\n";
  const Lines folders = {"2002_10_31_San_Giuliano_di_Puglia", "2016_10_30_Valnerina"};
  test::TempFolder folder;
  folder.write("input.dat", file(true));
  folder.write("inpparm.dat", std::string(kCards) + wide);
  const test::RunResult refused = test::runBinary(folder.path(), "");
  ASSERT_EQ(refused.exitStatus, 2) << refused.out;
  const std::string format = between(refused.out, "the FORMATE ", ", which reads");
  EXPECT_EQ(format, "(i5,5i2,15x,a40,10x,1x,f5.1,1x,i5)") << refused.out;
  ASSERT_FALSE(format.empty());
  folder.write("inpparm.dat", std::string(kCards) + "FORMATE   " + format + "\n");
  const test::RunResult followed = test::runBinary(folder.path(), "");
  ASSERT_EQ(followed.exitStatus, 0) << followed.out;
  EXPECT_EQ(test::namesIn(folder / "MAPINFO" / "INDIVIDUAL"), folders);
  EXPECT_EQ(test::namesIn(folder / "GMT" / "INDIVIDUAL"), folders);

  test::TempFolder right;
  right.write("input.dat", file(false));
  right.write("inpparm.dat", std::string(kCards) + wide);
  const test::RunResult asWritten = test::runBinary(right.path(), "");
  ASSERT_EQ(asWritten.exitStatus, 0) << asWritten.out;
  Lines localities;
  const Lines rows = right.lines("outsummary_new.xls");
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const Lines cells = test::tabFields(rows[k]);
    if (cells.size() > kLocalityCell) localities.push_back(trimmed(cells[kLocalityCell]));
  }
  EXPECT_EQ(localities, (Lines{"Valnerina", "San Giuliano di Puglia"}));
}

// The words of the refusal of a record for its locality, followed as a user follows them: a name
// written from the column named (of the refused record, and of each record named with its own mend;
// for a mark that touches a name, the mend of a note where `marksAreNotes`, else that of a name that
// begins with it), every name of the records of the refused kind written within the columns named
// where the words say so, and the FORMATI or FORMATE that they name put on its card; the program run
// again, at most `tries` times. The locality's field of the kind stands in columns `first` to
// `first + width - 1` of the records for which `ofKind` holds.
struct Followed {
  int runs = 0;
  int exitStatus = -1;
  std::string firstWords;  // of the first refusal
  std::string lastOut;
};

// `text` written over `line` from column `column`.
void writeAt(std::string& line, std::size_t column, const std::string& text) {
  if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
  line.replace(column - 1, text.size(), text);
}

// The columns `first` to `last` (from 1) of `line` blank, the characters in them taken out.
void blankColumns(std::string& line, std::size_t first, std::size_t last) {
  writeAt(line, first, std::string(last - first + 1, ' '));
}

// `text`, as it stands in `line` (its last occurrence that ends before column `before` + its length),
// written from column `column` instead, over blanks; false where it does not stand there or would
// write over a character.
bool writeFrom(std::string& line, const std::string& text, std::size_t column) {
  const std::size_t at = line.rfind(text, column - 1);
  if (at == std::string::npos) return false;
  std::string moved = line;
  blankColumns(moved, at + 1, at + text.size());
  if (moved.size() >= column - 1 + text.size() &&
      moved.substr(column - 1, text.size()).find_first_not_of(' ') != std::string::npos)
    return false;
  writeAt(moved, column, text);
  line = test::rtrim(moved);
  return true;
}

Followed followLocalityWords(const test::TempFolder& folder, Lines lines, const std::vector<bool>& ofKind,
                             const std::string& card, std::string format, std::size_t first,
                             std::size_t width, int tries, bool marksAreNotes = true) {
  Followed f;
  const std::regex refusedLine(R"(Input record error: line (\d+) of)");
  const std::regex ownName(R"re(which the format skips \([^)]*\): write "([^"]+)" from column (\d+))re");
  const std::regex ownMark(
      R"re(if (?:it is|they are) a note, set (?:it|them) off from the name by a blank \(write "([^"]+)" from )re"
      R"re(column (\d+)\); if the name begins with (?:it|them), write "([^"]+)" from column (\d+))re");
  const std::regex listedName(R"re(line (\d+) \(write "([^"]+)" from column (\d+)\))re");
  const std::regex listedMark(
      R"re(line (\d+) \(a note: write "([^"]+)" from column (\d+); the first of the name: write "([^"]+)" )re"
      R"re(from column (\d+)\))re");
  const std::regex within(R"(write every name within columns (\d+)-(\d+))");
  const std::regex named("the " + card + R"( (\([^)]*\))(?:, which| of the run| reads))");
  for (f.runs = 1; f.runs <= tries; ++f.runs) {
    folder.write("input.dat", test::joinLines(lines));
    folder.write("inpparm.dat", "OUTPUT    1\nPQMDPS\n" + card + "   " + format + "\n");
    const test::RunResult run = test::runBinary(folder.path(), "");
    f.exitStatus = run.exitStatus;
    f.lastOut = run.out;
    if (run.exitStatus != 2) return f;
    if (f.runs == 1) f.firstWords = run.out;
    std::smatch m;
    if (!std::regex_search(run.out, m, refusedLine)) return f;
    const std::size_t at = std::stoul(m[1]) - 1;
    // A mend asks for no character of a name to be taken out: each moves the name as it stands.
    if (std::regex_search(run.out, m, ownMark)) {
      const int pick = marksAreNotes ? 1 : 3;
      if (!writeFrom(lines[at], m[pick], std::stoul(m[pick + 1]))) return f;
    } else if (std::regex_search(run.out, m, ownName)) {
      if (!writeFrom(lines[at], m[1], std::stoul(m[2]))) return f;
    }
    for (std::sregex_iterator i(run.out.begin(), run.out.end(), listedName), end; i != end; ++i) {
      if (!writeFrom(lines[std::stoul((*i)[1]) - 1], (*i)[2], std::stoul((*i)[3]))) return f;
    }
    for (std::sregex_iterator i(run.out.begin(), run.out.end(), listedMark), end; i != end; ++i) {
      const int pick = marksAreNotes ? 2 : 4;
      if (!writeFrom(lines[std::stoul((*i)[1]) - 1], (*i)[pick], std::stoul((*i)[pick + 1]))) return f;
    }
    if (std::regex_search(run.out, m, within)) {
      // Each name of the kind moved, as it stands, to the first of those columns where it stands outside
      // them.
      const std::size_t from = std::stoul(m[1]);
      const std::size_t to = std::stoul(m[2]);
      for (std::size_t k = 0; k < lines.size(); ++k) {
        if (!ofKind[k]) continue;
        std::string field = lines[k].size() >= first ? lines[k].substr(first - 1, width) : "";
        const std::size_t lead = field.find_first_not_of(' ');
        if (lead == std::string::npos) continue;
        const std::string name = test::rtrim(field.substr(lead));
        if (first + lead >= from && first + lead + name.size() - 1 <= to) continue;
        blankColumns(lines[k], first, first + width - 1);
        writeAt(lines[k], from, name);
      }
    }
    if (!std::regex_search(run.out, m, named)) return f;  // the words name no format
    format = m[1];
  }
  return f;
}

// The places of the data points of the run's earthquakes as the listing of their points (PQMDPS)
// gives them, earthquake after earthquake.
Lines pointPlacesListed(const test::TempFolder& folder) {
  Lines places;
  for (const std::string& name : test::filesUnder(folder / "PQ")) {
    for (const std::string& line : test::readLines(folder / "PQ" / name)) {
      const Lines cells = test::tabFields(line);
      if (cells.size() >= 4) places.push_back(trimmed(cells[3]));
    }
  }
  return places;
}

// The localities of the earthquakes in the rows of outsummary_new.xls.
Lines earthquakeLocalities(const test::TempFolder& folder) {
  Lines localities;
  const Lines rows = folder.lines("outsummary_new.xls");
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const Lines cells = test::tabFields(rows[k]);
    if (cells.size() > kLocalityCell) localities.push_back(trimmed(cells[kLocalityCell]));
  }
  return localities;
}

// The latitude, longitude and intensity of the points of the files below (those of the issue's first).
constexpr const char* kValues[][3] = {{"42.628", "13.290", "11.0"},
                                      {"42.751", "13.271", "10.0"},
                                      {"42.703", "13.265", " 9.0"},
                                      {"42.793", "13.096", " 9.5"},
                                      {"42.850", "13.300", " 8.0"}};
constexpr char kWideField[] = "(2f7.3,1x,a5,1x,a30)";

// How the place of a data point is typed in the 30 columns of its field: at its right, at its left,
// at its left with a character touching it in the column before the field, or from its 7th column,
// across the first of the 20 columns that the field keeps.
enum class Placed { right, left, touched, across };

// A data point `k` with its place `name` typed as `placed` (`mark` the character that touches it).
std::string placedPoint(std::size_t k, const std::string& name, Placed placed, char mark = ' ') {
  const char* const* v = kValues[k % 5];
  std::string field = placed == Placed::right    ? inField(name, 30, false)
                      : placed == Placed::across ? inField(std::string(6, ' ') + name, 30, true)
                                                 : inField(name, 30, true);
  return std::string(" ") + v[0] + " " + v[1] + " " + v[2] + " " + (placed == Placed::touched ? mark : ' ') +
         field;
}

// One earthquake under the default FORMATE with the points `points`.
Lines earthquakeOf(const Lines& points) {
  Lines lines = {" 20161030 64017               Valnerina              6.6" +
                 std::string(6 - std::to_string(points.size()).size(), ' ') + std::to_string(points.size())};
  lines.insert(lines.end(), points.begin(), points.end());
  return lines;
}

// Followed, a file of data points in a 30-column field reads every place as typed (a mark that touched
// it a note, a letter or a digit its first character) in the second run.
void expectReadInOneRound(const Lines& lines, const Lines& places, const std::string& words) {
  test::TempFolder folder;
  std::vector<bool> ofKind(lines.size(), true);
  ofKind[0] = false;
  const Followed followed = followLocalityWords(folder, lines, ofKind, "FORMATI", kWideField, 22, 30, 3);
  EXPECT_TRUE(test::contains(followed.firstWords, words)) << followed.firstWords;
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastOut;
  EXPECT_EQ(followed.runs, 2) << followed.lastOut;
  EXPECT_EQ(pointPlacesListed(folder), places);
}

// Each refusal of a place in a 30-column field, on the first record or a later one, names what is at
// fault (the character that touches the name and its column, the name at the left of the field,
// across the columns it keeps) and a format; followed, with the records mended as the words say,
// every place of the file is read as typed in one round: a mark that touches a name as a note, a
// letter or a digit as the first character of the name, which no mend takes out.
TEST(LocalityFieldsE2E, EveryRefusalOfAPlaceInAWideFieldNamesItsFaultAndAFormatThatReadsTheFile) {
  const Lines places = {"Amatrice", "Pescara del Tronto", "Illica", "Norcia"};
  const std::string window =
      "the FORMATI (2f7.3,1x,a5,1x,a20,10x), which reads the locality in columns 22-41 "
      "and skips the other 10, reads each of the 4 data points of the file with its "
      "name whole";
  const std::string ownColumns =
      "write every name within columns 32-51, which the FORMATI (2f7.3,1x,a5,1x,a30) of the run reads";
  struct Case {
    const char* what;
    std::size_t at;  // the point at fault
    Placed placed;
    char mark;
    Placed others;
    std::string words;
  };
  const Case cases[] = {
      {"the issue's mark on the first point", 0, Placed::touched, '*', Placed::left,
       "locality (columns 22-51, A30): \"Amatrice\": a locality keeps 20 columns, of a wider field the last "
       "(columns 32-51), which hold none of the name; the \"*\" in column 21, which the format skips, "
       "touches the name (\"*Amatrice\"): if it is a note, set it off from the name by a blank (write "
       "\"Amatrice\" from column 23); if the name begins with it, write \"*Amatrice\" from column 22, the "
       "first of its field; " +
           window},
      {"a letter touching a later name", 2, Placed::touched, 'x', Placed::left,
       window + "; 1 more data point of the file is refused for the same reason: line 4 (write \"xIllica\" "
                "from column 22)"},
      {"a digit touching a later name among names at the right", 3, Placed::touched, '7', Placed::right,
       "the name begins before its field, in column 21, which the format skips (\"7Norcia\"): write "
       "\"7Norcia\" from column 22, the first of its field; no 20 columns of the field hold every name of "
       "the file: line 5 (1 of the 4 data points of the file) holds a name outside columns 32-51, where the "
       "others stand (line 5: columns 22-28); " +
           ownColumns},
      {"a mark touching the first name among names at the right", 0, Placed::touched, '#', Placed::right,
       "the \"#\" in column 21, which the format skips, touches the name (\"#Amatrice\")"},
      {"a name at the left, the first among names at the right", 0, Placed::left, ' ', Placed::right,
       "which hold none of the name; no 20 columns of the field hold every name of the file: line 2 (1 of "
       "the 4 data points of the file) holds a name outside columns 32-51, where the others stand (line 2: "
       "columns 22-29); " +
           ownColumns},
      {"a name at the left, a later one among names at the right", 2, Placed::left, ' ', Placed::right,
       "line 4 (1 of the 4 data points of the file) holds a name outside columns 32-51"},
      {"a name across the columns kept, the first among names at the right", 0, Placed::across, ' ',
       Placed::right,
       "locality (columns 22-51, A30): \"Amatrice\": a locality keeps 20 columns, of a wider field the last "
       "(columns 32-51), which hold \"rice\" of it; no 20 columns of the field hold every name of the file: "
       "line 2 (1 of the 4 data points of the file) holds a name outside columns 32-51, where the others "
       "stand (line 2: columns 28-35); " +
           ownColumns},
      {"a name across the columns kept, a later one among names at the left", 1, Placed::across, ' ',
       Placed::left,
       "holds a name outside columns 22-41, where the others stand (line 3: columns 28-45); write every name "
       "within columns 22-41, which the FORMATI (2f7.3,1x,a5,1x,a20,10x) reads"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines points;
    for (std::size_t k = 0; k < places.size(); ++k)
      points.push_back(k == c.at ? placedPoint(k, places[k], c.placed, c.mark)
                                 : placedPoint(k, places[k], c.others));
    Lines typed = places;
    if (c.placed == Placed::touched && std::isalnum(static_cast<unsigned char>(c.mark)) != 0)
      typed[c.at] = c.mark + typed[c.at];
    expectReadInOneRound(earthquakeOf(points), typed, c.words);
  }
}

// A mark touching the locality of a later header in a 50-column field, among localities at the left:
// the refusal of the first header names the FORMATE that reads every locality whole and the later
// header with its own mend; followed, every earthquake is read with its locality as typed.
TEST(LocalityFieldsE2E, ALaterHeaderTouchedByAMarkIsNamedWithItsMend) {
  const Lines localities = {"Valnerina", "Norcia", "San Giuliano di Puglia"};
  const Lines points = {placedPoint(0, "Amatrice", Placed::right).substr(0, 21) + "Amatrice",
                        placedPoint(1, "Accumoli", Placed::right).substr(0, 21) + "Accumoli"};
  Lines lines;
  std::vector<bool> headers;
  for (std::size_t k = 0; k < localities.size(); ++k) {
    lines.push_back(" 201" + std::to_string(4 + k) + "1030 64017              " + (k == 1 ? "*" : " ") +
                    inField(localities[k], 50, true) + "  6.6     2");
    lines.insert(lines.end(), points.begin(), points.end());
    headers.insert(headers.end(), {true, false, false});
  }
  test::TempFolder folder;
  const Followed followed =
      followLocalityWords(folder, lines, headers, "FORMATE", "(i5,5i2,15x,a50,1x,f5.1,1x,i5)", 31, 50, 3);
  EXPECT_TRUE(test::contains(followed.firstWords,
                             "the FORMATE (i5,5i2,15x,a40,10x,1x,f5.1,1x,i5), which reads the locality in "
                             "columns 31-70 and skips the other 10, reads each of the 3 headers of the file "
                             "with its name whole; 1 more header of the file is refused for the same reason: "
                             "line 4 (a note: write \"Norcia\" from column 32; the first of the name: write "
                             "\"*Norcia\" from column 31)"))
      << followed.firstWords;
  ASSERT_EQ(followed.exitStatus, 0) << followed.lastOut;
  EXPECT_EQ(followed.runs, 2);
  EXPECT_EQ(earthquakeLocalities(folder), localities);
}

// Fifteen places each touched by a mark: the refusal of the first names the next ten with their mends
// and says how many more there are; with one mark, it names none.
TEST(LocalityFieldsE2E, TheRecordsRefusedForTheSameReasonAreNamedTenAtMost) {
  struct Case {
    std::size_t marked;
    std::string words;
  };
  std::string named = "14 more data points of the file are refused for the same reason: ";
  for (int line = 3; line <= 12; ++line) {
    named += std::string(line == 3 ? "" : ", ") + "line " + std::to_string(line) +
             " (a note: write \"Norcia\" from column 23; the first of the name: write \"*Norcia\" from "
             "column 22)";
  }
  const Case cases[] = {
      {15, named + " and 4 more\n"},
      {1, "reads each of the 15 data points of the file with its name whole\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked);
    Lines points;
    for (std::size_t k = 0; k < 15; ++k)
      points.push_back(placedPoint(k, "Norcia", k < c.marked ? Placed::touched : Placed::left, '*'));
    test::TempFolder folder;
    folder.write("input.dat", test::joinLines(earthquakeOf(points)));
    folder.write("inpparm.dat", std::string("OUTPUT    1\nFORMATI   ") + kWideField + "\n");
    const test::RunResult refused = test::runBinary(folder.path(), "");
    ASSERT_EQ(refused.exitStatus, 2) << refused.out;
    EXPECT_TRUE(test::contains(refused.out, c.words)) << refused.out;
  }
}

// Files drawn at random (a fixed seed) of 3 to 5 data points under a 30-column field, the places at
// the left of it or at its right, some touched by a mark (a note, or the first character of the
// name), a letter or a digit (the first character of the name) in the column before it, typed at its
// left or across the columns it keeps: each refused file is refused once, with a
// format, and followed reads every place as typed.
TEST(LocalityFieldsE2E, FilesDrawnAtRandomAreReadAsTypedOnceTheWordsAreFollowed) {
  const Lines names = {"Amatrice", "Accumoli", "Illica", "Norcia", "Pescara del Tronto", "Arquata", "Visso"};
  const std::string marks = "*#+!xPq0379";
  std::mt19937 draw(86);
  const auto below = [&draw](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(draw);
  };
  int refused = 0;
  int laterFaults = 0;
  for (int file = 0; file < 24; ++file) {
    SCOPED_TRACE(file);
    const std::size_t count = 3 + below(3);
    const Placed others = below(2) == 0 ? Placed::left : Placed::right;
    // A mark that touches a name is meant as a note in half the files, as the first character of the
    // name in the others; a letter or a digit is always the first character of the name.
    const bool marksAreNotes = below(2) == 0;
    Lines points;
    Lines places;
    bool fault = false;
    for (std::size_t k = 0; k < count; ++k) {
      const std::size_t roll = below(10);
      Placed placed = roll < 3   ? Placed::touched
                      : roll < 4 ? Placed::left
                      : roll < 5 ? Placed::across
                                 : others;
      if (k + 1 == count && !fault) placed = Placed::touched;  // a fault in every file
      if (placed != others) {
        fault = true;
        laterFaults += k > 0 ? 1 : 0;
      }
      places.push_back(names[below(names.size())]);
      const char mark = marks[below(marks.size())];
      points.push_back(placedPoint(k, places.back(), placed, mark));
      if (placed == Placed::touched &&
          (!marksAreNotes || std::isalnum(static_cast<unsigned char>(mark)) != 0))
        places.back() = mark + places.back();
    }
    test::TempFolder folder;
    std::vector<bool> ofKind(count + 1, true);
    ofKind[0] = false;
    const Followed followed = followLocalityWords(folder, earthquakeOf(points), ofKind, "FORMATI", kWideField,
                                                  22, 30, 3, marksAreNotes);
    ASSERT_EQ(followed.exitStatus, 0) << followed.lastOut;
    EXPECT_LE(followed.runs, 2) << followed.lastOut;
    refused += followed.runs == 2 ? 1 : 0;
    EXPECT_EQ(pointPlacesListed(folder), places);
  }
  EXPECT_GT(refused, 20);
  EXPECT_GT(laterFaults, 10);
}

}  // namespace locality_fields_e2e
}  // namespace
}  // namespace quelt
