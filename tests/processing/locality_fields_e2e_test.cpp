// Localities typed at the left of a field wider than a locality keeps (20 columns of a data point's,
// 40 of an earthquake's), followed as the refusal says: the format that it names put on the FORMATI
// (FORMATE) card, the file as it was typed, and the program run again. Every name of the points in
// F_qt (the MapInfo and GMT files of the intensity points) and every folder of an earthquake is then
// the name typed; a name longer than a locality keeps is cut, as the words say, at a whole
// character. Beside each, the same names at the right of the field, as a Fortran program writes
// them, read as they are without a word.
#include <gtest/gtest.h>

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

}  // namespace locality_fields_e2e
}  // namespace
}  // namespace quelt
