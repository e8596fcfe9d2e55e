// Palette files and tables: built-in rows read back, card ranges through the builder.
#include "plotscripts/palette_files.h"

#include <gtest/gtest.h>

#include "support/golden.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

class PaletteFilesTest : public ::testing::Test {
 protected:
  // The folder is made first, as the palette files are opened inside it. The two texts are the
  // card ranges for the angle and percent palettes, and the tables receive the rows of both.
  void write(std::string_view angle, std::string_view percent) {
    std::filesystem::create_directories(capture.path() / "CARDS");
    writePaletteFiles(capture.units(), "CARDS\\", angle, percent, tables);
  }
  test::UnitsFolder capture;
  PaletteTables tables;
  // An empty card field has the width of a range such as 000/100/005, 11 characters.
  const std::string blank = std::string(11, ' ');
};

TEST_F(PaletteFilesTest, WithoutCardsBothBuiltInPalettesAreWrittenAndReadBack) {
  write(blank, blank);
  EXPECT_TRUE(test::matchesGolden(capture.path() / "CARDS" / "palette_angle.cpt", "plotscripts_palettes",
                                  "palette_angle.cpt"));
  EXPECT_EQ(capture.fileLines("CARDS/palette_perc.cpt").size(), 26u);
  ASSERT_EQ(tables.angle.rows, 45);
  // The second index is the end of the row's interval, 0 for the lower and 1 for the upper, each
  // with its own colour. The first angle row thus runs from 1 to 3.
  EXPECT_EQ(tables.angle.value[0][0], 1.0);
  EXPECT_EQ(tables.angle.blue[0][0], 205.0);
  EXPECT_EQ(tables.angle.value[0][1], 3.0);
  EXPECT_EQ(tables.angle.green[0][1], 16.0);
  EXPECT_EQ(tables.angle.blue[0][1], 215.0);
  ASSERT_EQ(tables.percent.rows, 20);
  EXPECT_EQ(tables.percent.value[19][0], 96.0);
  EXPECT_EQ(tables.percent.red[19][0], 208.0);
  EXPECT_EQ(tables.percent.value[19][1], 101.0);
  EXPECT_EQ(tables.percent.red[19][1], 170.0);
}

TEST_F(PaletteFilesTest, AngleCardGoesThroughTheBuilderPercentStaysBuiltIn) {
  write("000/100/005", blank);
  const auto angle = capture.fileLines("CARDS/palette_angle.cpt");
  // The range 0 to 100 in steps of 5 gives 20 rows. With 3 lines before them and the B, F and N
  // lines after them the file has 26 lines, so B is at index 23.
  ASSERT_EQ(angle.size(), 26u);
  EXPECT_EQ(angle[0], "#makecpt -Cseis                 -T000/100/005 -Z -I > palette_angle.cpt");
  EXPECT_EQ(angle[23], "B\t255\t255\t255");
  EXPECT_EQ(angle[24], "F\t255\t0\t0");
  EXPECT_EQ(angle[25], "N\t255\t255\t255");
  EXPECT_EQ(tables.angle.rows, 20);
  EXPECT_EQ(tables.angle.green[0][1], 36.0);
  EXPECT_EQ(tables.percent.rows, 20);
}

TEST_F(PaletteFilesTest, PercentCardFillsItsTableWithoutReadBack) {
  write(blank, "000/050/010");
  EXPECT_EQ(tables.angle.rows, 45);
  // The range 0 to 50 in steps of 10 gives 5 rows, and the upper end of the last one is 50.
  EXPECT_EQ(tables.percent.rows, 5);
  EXPECT_EQ(tables.percent.value[4][1], 50.0);
  EXPECT_EQ(capture.fileLines("CARDS/palette_perc.cpt")[0],
            "#makecpt -Cseis                 -T000/050/010 -Z -I > palette_angle.cpt");
}

TEST_F(PaletteFilesTest, UnreadableCardFallsBackOnTheBuiltInRows) {
  // The text has the shape of a range but holds no numbers, so the angle table gets the same 45
  // rows as with a blank card.
  write("abc/def/ghi", blank);
  EXPECT_EQ(tables.angle.rows, 45);
}

TEST(PaletteReadBack, RowsMustStartWithADigitAndShortRowsKeepTheirFields) {
  test::UnitsFolder capture;
  capture.open(9, "p.cpt");
  // Only the rows beginning with 1 and 10 count: the others start with a hash sign, a blank, a
  // minus sign or a letter. The fields are value, red, green and blue of the lower end, then the
  // same four of the upper end.
  for (const char* line : {"#\tcomment", "1\t2\t3\t4\t5\t6\t7\t8", " 9\t9\t9\t9\t9\t9\t9\t9",
                           "-1\t0\t0\t0\t0\t0\t0\t0", "10\t20\t30", "B\t255\t255\t255"}) {
    capture.units().writeLine(9, line);
  }
  PaletteTable table;
  // The short row stops after its third field, so this value, set beforehand in the second row,
  // must survive the reading.
  table.blue[1][1] = 77.0;
  readPaletteRows(capture.units(), 9, table);
  ASSERT_EQ(table.rows, 2);
  EXPECT_EQ(table.value[0][0], 1.0);
  EXPECT_EQ(table.blue[0][1], 8.0);
  EXPECT_EQ(table.value[1][0], 10.0);
  EXPECT_EQ(table.green[1][0], 30.0);
  EXPECT_EQ(table.blue[1][1], 77.0);
}

}  // namespace
}  // namespace quelt
