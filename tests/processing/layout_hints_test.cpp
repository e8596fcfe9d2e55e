// The layouts that the words of a refused record propose: a format with a text field wide enough
// for the bytes of its UTF-8 letters, and the columns of a record typed with TABs, written as an
// editor shows them, with a format that reads them.
#include "processing/layout_hints.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace {

// The text field of the default header layout, columns 31-50, read with 38 columns: the fields after
// it move 18 columns, with X as they are and with T by their positions beyond column 50; a text
// item of 40 bytes takes at most 40 columns, the rest skipped. Where the field cannot be told in
// the format's text, nothing is proposed.
TEST(LayoutHints, AWiderTextFieldMovesTheFieldsAfterIt) {
  struct Case {
    const char* format;
    int newWidth;
    std::optional<std::string> widened;
  };
  const Case cases[] = {
      {"(i5,5i2,15x,a20,1x,f5.1,1x,i5)", 38, "(i5,5i2,15x,a38,1x,f5.1,1x,i5)"},
      {"(I5,5I2,15X,A20,1X,F5.1,1X,I5)", 38, "(I5,5I2,15X,A38,1X,F5.1,1X,I5)"},
      {"(i4,2x,i2,2x,i2,1x,i2,1x,i2,1x,i2,t31,a20,t52,f5.1,t58,i5)", 38,
       "(i4,2x,i2,2x,i2,1x,i2,1x,i2,1x,i2,t31,a38,t70,f5.1,t76,i5)"},
      {"(i4,4(1x,i2),t18,i2,8x,a20,d7.1,i3)", 38, "(i4,4(1x,i2),t18,i2,8x,a38,d7.1,i3)"},
      {"(i5,5i2,15x, a20 ,tr1,f5.1,tl3,t58,i5)", 38, "(i5,5i2,15x, a38 ,tr1,f5.1,tl3,t76,i5)"},
      {"(i5,5i2,15x,a20,1x,f5.1,1x,i5)", 42, "(i5,5i2,15x,a40,2x,1x,f5.1,1x,i5)"},
      {"(i5,5i2,15x,2a20,1x,f5.1,1x,i5)", 38, std::nullopt},     // a repeat count
      {"(i5,5i2,15x,(a20),1x,f5.1,1x,i5)", 38, std::nullopt},    // within a group
      {"(i5,5i2,15x,a20,1x,f5.1,1x,a20)", 38, std::nullopt},     // two of that width
      {"(i5,5i2,'x',14x,a20,1x,f5.1,1x,i5)", 38, std::nullopt},  // a quoted text
      {"(i5,5i2,15x,a,1x,f5.1,1x,i5)", 38, std::nullopt},        // no width written
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(widenedTextFormat(c.format, 20, 50, c.newWidth, 40), c.widened);
  }
  // The locality first: the fields after its columns move, whatever their place in the text.
  EXPECT_EQ(widenedTextFormat("(t22,i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,t1,a20,t42,f4.1,1x,i5)", 20, 20, 25, 40),
            "(t27,i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,t1,a25,t47,f4.1,1x,i5)");
  // A field as wide as before, wider than its item holds: the text read from its third column, the
  // columns before and after it skipped, the fields after it where they were; as wide and as read,
  // nothing.
  EXPECT_EQ(widenedTextFormat("(2f7.3,1x,a5,1x,a30)", 30, 51, 30, 20, 2), "(2f7.3,1x,a5,1x,2x,a20,8x)");
  EXPECT_EQ(widenedTextFormat("(2f7.3,1x,a5,1x,a30)", 30, 51, 30, 20), "(2f7.3,1x,a5,1x,a20,10x)");
  EXPECT_EQ(widenedTextFormat("(2f7.3,1x,a5,1x,a20)", 20, 41, 20, 20), std::nullopt);
}

// Each TAB as the blanks up to its next stop, a UTF-8 letter in one column as an editor shows it:
// the text between two TABs, and its value without the blanks around it, in the columns of the
// bytes that the text then holds; blank cells after the last value are left out.
TEST(LayoutHints, TabsWrittenAsTheBlanksUpToTheirStops) {
  const TabLayout santiago = tabStopLayout("-33.458\t-70.631\t9\tSantiago\t\t   ", 8);
  EXPECT_EQ(santiago.text, "-33.458 -70.631 9       Santiago" + std::string(8 + 8 + 3, ' '));
  const std::vector<std::vector<int>> cells = {
      {1, 7, 1, 7}, {9, 15, 9, 15}, {17, 17, 17, 17}, {25, 32, 25, 32}};
  ASSERT_EQ(santiago.cells.size(), cells.size());
  for (std::size_t k = 0; k < cells.size(); ++k) {
    const TabLayout::Cell& c = santiago.cells[k];
    EXPECT_EQ((std::vector<int>{c.first, c.last, c.valueFirst, c.valueLast}), cells[k]) << k;
  }
  // "São" is three columns and four bytes; a TAB at a stop takes its whole width; stops of 4.
  const TabLayout sao = tabStopLayout("S\xC3\xA3o\t 7.5 \t\t8", 4);
  EXPECT_EQ(sao.text, "S\xC3\xA3o  7.5" + std::string(8, ' ') + "8");
  ASSERT_EQ(sao.cells.size(), 4u);
  EXPECT_EQ(sao.cells[1].first, 6);
  EXPECT_EQ(sao.cells[1].valueFirst, 7);
  EXPECT_EQ(sao.cells[1].valueLast, 9);
  EXPECT_EQ(sao.cells[2].valueFirst, 0);  // two TABs in a row: an empty value
  EXPECT_EQ(sao.cells[2].first, 14);
  EXPECT_EQ(sao.cells[3].first, 18);
}

// A column of a spreadsheet left empty (two TABs in a row) where the fields have no room for it: the
// empty cell is taken into the cell before it, so that a text that is no number goes to the text
// field; where the fields have room, or the cells cannot go round them, the layout is as it was.
TEST(LayoutHints, EmptyCellsThatNoFieldReadsAreTakenIntoTheCellBefore) {
  // The header of the issue: year, month, day, hour, minute, second, an empty column, the locality,
  // the magnitude and the count, for the nine fields of the default header (the seventh a text).
  const std::vector<bool> header = {true, true, true, true, true, true, false, true, true};
  const TabLayout row = tabStopLayout("2016\t10\t30\t6\t40\t17\t\tValnerina\t6.6\t320", 8);
  ASSERT_EQ(row.cells.size(), 10u);
  const TabLayout cells = fieldCells(row, header);
  ASSERT_EQ(cells.cells.size(), 9u);
  EXPECT_EQ(cells.cells[5].first, 41);  // the second, "17", over the empty column after it
  EXPECT_EQ(cells.cells[5].last, row.cells[6].last);
  EXPECT_EQ(cells.cells[6].valueFirst, 57);  // Valnerina to the locality
  // Four empty cells for the three parts of a time left empty and a column: the earlier ones kept.
  const TabLayout empty = tabStopLayout("1906\t8\t17\t\t\t\t\tValparaiso\t8.2\t20", 8);
  const TabLayout four = fieldCells(empty, header);
  ASSERT_EQ(four.cells.size(), 9u);
  EXPECT_EQ(four.cells[3].first, 25);
  EXPECT_EQ(four.cells[5].last, empty.cells[6].last);
  // Room for every cell, and cells that go round no fields: as they were.
  EXPECT_EQ(fieldCells(tabStopLayout("1906\t8\t17", 8), header).cells.size(), 3u);
  const TabLayout words = tabStopLayout("a\tb\tc\td\te\tf\tg\th\ti\tj", 8);
  EXPECT_EQ(fieldCells(words, header).cells.size(), 10u);
}

ReadField field(std::size_t item, int first, int width, char descriptor, int decimals, FieldKind kind) {
  ReadField f;
  f.item = item;
  f.firstColumn = first;
  f.width = width;
  f.descriptor = descriptor;
  f.decimals = decimals;
  f.number = kind != FieldKind::text;
  f.kind = kind;
  return f;
}

// The fields of the record's own format read the cells in the order of their columns, with their
// descriptors and decimals: each from its cell to the next, the last as wide as its value or its
// field, a text no wider than what its item keeps.
TEST(LayoutHints, AFormatReadsTheCellsWithTheFieldsOfTheRecordsFormat) {
  const TabLayout santiago = tabStopLayout("-33.458\t-70.631\t9\tSantiago", 8);
  const std::vector<ReadField> point = {
      field(0, 1, 7, 'F', 3, FieldKind::real), field(1, 8, 7, 'F', 3, FieldKind::real),
      field(2, 16, 5, 'A', 0, FieldKind::real), field(3, 22, 20, 'A', 0, FieldKind::text)};
  EXPECT_EQ(cellFormat("(2f7.3,1x,a5,1x,a20)", point, santiago, 20), "(f8.3,f8.3,a8,a20)");
  // The locality first in the columns, and so in the cells: T places each field.
  const TabLayout first = tabStopLayout("Santiago\t-33.458\t-70.631\t9", 8);
  const std::vector<ReadField> localityFirst = {
      field(0, 22, 7, 'F', 3, FieldKind::real), field(1, 30, 8, 'F', 3, FieldKind::real),
      field(2, 39, 4, 'E', 1, FieldKind::real), field(3, 1, 20, 'G', 0, FieldKind::text)};
  EXPECT_EQ(cellFormat("(t22,f7.3,t30,f8.3,t39,e4.1,t1,g20.0)", localityFirst, first, 20),
            "(t17,f8.3,f8.3,e4.1,t1,g16.0)");
  // Nothing where the fields would not read the values as the format does.
  EXPECT_EQ(cellFormat("(2f7.3,1x,a5,1x,a20)", std::vector<ReadField>(point.begin(), point.end() - 1),
                       santiago, 20),
            std::nullopt);
  std::vector<ReadField> blankZero = point;
  blankZero[0].blankZero = true;
  EXPECT_EQ(cellFormat("(bz,2f7.3,1x,a5,1x,a20)", blankZero, santiago, 20), std::nullopt);
  EXPECT_EQ(cellFormat("(1p,2f7.3,1x,a5,1x,a20)", point, santiago, 20), std::nullopt);
  // A text no wider than what its item keeps: a longer name is cut.
  EXPECT_EQ(cellFormat("(2f7.3,1x,a5,1x,a20)", point,
                       tabStopLayout("-33.458\t-70.631\t9\tSantiago de Chile", 8), 10),
            "(f8.3,f8.3,a8,a10)");
}

// The fields of the default point layout placed over the columns that their values take: widened
// over a value wider than the field, the field beside giving way where its own value stands clear;
// nothing where two values overlap or a field is read under BZ; a locality field never wider than
// the 20 bytes that a data point keeps, over as much of the name as that holds.
TEST(LayoutHints, FieldsArePlacedOverTheColumnsOfTheirValues) {
  const std::vector<ReadField> point = {
      field(0, 1, 7, 'F', 3, FieldKind::real), field(1, 8, 7, 'F', 3, FieldKind::real),
      field(2, 16, 5, 'A', 0, FieldKind::real), field(3, 22, 20, 'A', 0, FieldKind::text)};
  struct Case {
    const char* what;
    std::vector<ColumnSpan> spans;  // latitude, longitude, intensity, locality
    std::optional<std::string> format;
  };
  const Case cases[] = {
      {"within their fields", {{2, 7}, {9, 14}, {16, 18}, {22, 25}}, "(2f7.3,1x,a5,1x,a20)"},
      {"a longitude into the intensity's field",
       {{2, 7}, {8, 16}, {18, 20}, {23, 26}},
       "(f7.3,f9.3,a4,1x,a20)"},
      {"a longitude and an intensity each one column right",
       {{2, 7}, {8, 15}, {19, 21}, {23, 27}},
       "(f7.3,f8.3,a6,a20)"},
      {"a latitude into the longitude's field",
       {{2, 9}, {11, 16}, {18, 20}, {23, 26}},
       "(f9.3,f7.3,a4,1x,a20)"},
      {"no intensity", {{2, 7}, {9, 14}, {}, {22, 25}}, "(2f7.3,1x,a5,1x,a20)"},
      {"a longitude over the intensity", {{2, 7}, {8, 17}, {17, 19}, {22, 25}}, std::nullopt},
      {"a name of 29 bytes", {{2, 7}, {9, 14}, {16, 18}, {22, 50}}, "(2f7.3,1x,a5,1x,a20)"},
      {"a name of 26 bytes from column 25", {{2, 7}, {9, 14}, {16, 18}, {25, 50}}, "(2f7.3,1x,a5,4x,a20)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(spannedFormat("(2f7.3,1x,a5,1x,a20)", point, c.spans, 20), c.format);
  }
  std::vector<ReadField> blankZero = point;
  blankZero[1].blankZero = true;
  EXPECT_EQ(spannedFormat("(bz,2f7.3,1x,a5,1x,a20)", blankZero, cases[1].spans, 20), std::nullopt);
  EXPECT_EQ(spannedFormat("(1p,2f7.3,1x,a5,1x,a20)", point, cases[1].spans, 20), std::nullopt);
  // The columns of a value: a TAB is a blank, and columns claimed by another field's value are not its.
  EXPECT_EQ(valueSpan(" 39.529-119.8138 5.0", 16, 20).first, 16);
  const ColumnSpan intensity = valueSpan(" 39.529-119.8138\t5.0", 16, 20, std::vector<ColumnSpan>{{8, 16}});
  EXPECT_EQ((std::pair(intensity.first, intensity.last)), (std::pair(18, 20)));
  EXPECT_TRUE(valueSpan("      ", 1, 6).empty());
}

// Widths and positions near 2^31, which no record has: nothing is proposed, and nothing overflows
// (the sanitizers' build checks it).
TEST(LayoutHints, WidthsAndPositionsNearTheLimitOfAnIntProposeNothing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(widenedTextFormat("(i5,a2147483647,1x,f5.1)", kMax, 50, kMax, 40), std::nullopt);
  EXPECT_EQ(widenedTextFormat("(i5,a99999999999999,1x,f5.1)", 20, 50, 38, 40), std::nullopt);
  EXPECT_EQ(widenedTextFormat("(i5,a20,t2147483647,f5.1)", 20, 25, 38, 40), std::nullopt);
  EXPECT_EQ(widenedTextFormat("(i5,a20,t2147483000,f5.1)", 20, 25, kMax - 1, 40), std::nullopt);
  EXPECT_EQ(widenedTextFormat("(i5,a20,t1073741000,f5.1)", 20, kMax, 38, 40), std::nullopt);
  EXPECT_EQ(widenedTextFormat("(i5,a20,t999999999,f5.1)", 20, 25, 38, 40), "(i5,a38,t1000000017,f5.1)");
  const TabLayout santiago = tabStopLayout("-33.458\t-70.631\t9\tSantiago", 8);
  std::vector<ReadField> point = {
      field(0, 1, 7, 'F', 3, FieldKind::real), field(1, 8, 7, 'F', 3, FieldKind::real),
      field(2, 16, 5, 'A', 0, FieldKind::real), field(3, 22, kMax, 'A', 0, FieldKind::text)};
  EXPECT_EQ(cellFormat("(2f7.3,1x,a5,1x,a2147483647)", point, santiago, 20), std::nullopt);
  point[3] = field(3, kMax, 20, 'A', 0, FieldKind::text);
  EXPECT_EQ(cellFormat("(2f7.3,1x,a5,t2147483647,a20)", point, santiago, 20), std::nullopt);
}

}  // namespace
}  // namespace quelt
