// Palette builder: rows and table of the worked range, odd sums, empty ranges, reversal.
#include "plotscripts/modelcpt.h"

#include <gtest/gtest.h>

#include "support/units_folder.h"

namespace quelt {
namespace {

// Checks a builder that samples a colour master over an integer range. build() runs MODELCPT on a
// captured unit and returns both results side by side: the lines written and the table filled
// through the reference. A row joins two neighbouring samples, lower value and colour first, so n
// samples give n - 1 rows, and the file has three header lines more than the table has rows.
struct Built {
  std::vector<std::string> lines;
  PaletteTable table;
};

// The capture ends with this call, so its lines are taken into the result before returning.
Built build(std::string_view master, char flag, int lo, int hi, int step) {
  test::UnitsFolder capture;
  capture.open(7, "p.cpt");
  Built b;
  MODELCPT(capture.units(), 7, master, flag, lo, hi, step, b.table);
  b.lines = capture.lines(7);
  return b;
}

TEST(ModelCpt, WorkedRangeZeroToHundredInFives) {
  const Built b = build("seis", 'i', 0, 100, 5);
  // Values 0, 5, ..., 100 are 21 samples, hence 20 rows and 23 lines.
  ASSERT_EQ(b.lines.size(), 23u);
  EXPECT_EQ(b.lines[0], "#makecpt -Cseis                 -T000/100/005 -Z -I > palette_angle.cpt");
  EXPECT_EQ(b.lines[1], "#COLOR_MODEL = RGB");
  EXPECT_EQ(b.lines[2], "#");
  EXPECT_EQ(b.lines[3], "    0\t    0\t    0\t  205\t    5\t    0\t   36\t  227\t");
  EXPECT_EQ(b.lines[4], "    5\t    0\t   36\t  227\t   10\t    0\t   72\t  250\t");
  EXPECT_EQ(b.lines[5], "   10\t    0\t   72\t  250\t   15\t    0\t  135\t  160\t");
  EXPECT_EQ(b.lines[22], "   95\t  217\t    0\t    0\t  100\t  255\t    0\t    0\t");
  ASSERT_EQ(b.table.rows, 20);
  EXPECT_EQ(b.table.value[0][0], 0.0);
  EXPECT_EQ(b.table.blue[0][0], 205.0);
  // The second index picks the edge of the row: 1 is the upper one, whose colour also opens the
  // next row.
  EXPECT_EQ(b.table.green[0][1], 36.0);
  EXPECT_EQ(b.table.value[19][1], 100.0);
  EXPECT_EQ(b.table.red[19][0], 217.0);
}

TEST(ModelCpt, OddSumShiftsTheValuesAndColoursTheEndsFromTheMasterEnds) {
  const Built b = build("seis", 'i', 1, 90, 2);  // mid 45.5, imid 46: values 0, 2, ..., 92
  ASSERT_EQ(b.table.rows, 46);
  EXPECT_EQ(b.table.value[0][0], 0.0);
  EXPECT_EQ(b.table.value[45][1], 92.0);
  // zn = -46/45.5 lies beyond the master: the colour of its end.
  EXPECT_EQ(b.table.blue[0][0], 205.0);
  EXPECT_EQ(b.table.red[45][1], 255.0);
  // The header keeps the range as asked for, although the rows run from 0 to 92.
  EXPECT_EQ(b.lines[0], "#makecpt -Cseis                 -T001/090/002 -Z -I > palette_angle.cpt");
}

TEST(ModelCpt, EmptyRangesWriteTheHeaderOnly) {
  struct Case {
    int lo, hi, step;
  };
  // A zero step has to end like the others instead of sampling the same value forever.
  for (const Case& c : {Case{0, 0, 5}, Case{10, 50, -5}, Case{-50, -10, 5}, Case{10, 50, 0}}) {
    const Built b = build("seis", 'i', c.lo, c.hi, c.step);
    EXPECT_EQ(b.lines.size(), 3u) << c.lo << " " << c.hi << " " << c.step;
    EXPECT_EQ(b.table.rows, 0);
  }
}

TEST(ModelCpt, StepThatDoesNotDivideStopsBeforeTheEnd) {
  const Built b = build("seis", 'i', 0, 100, 30);  // values 0, 30, 60, 90
  // Four samples make three rows; no shorter row is added from 90 to 100.
  EXPECT_EQ(b.table.rows, 3);
  EXPECT_EQ(b.table.value[2][1], 90.0);
}

TEST(ModelCpt, WithoutReversalTheLowEndIsDarkRed) {
  const Built b = build("seis", 'x', 0, 100, 5);
  // Four fields of five characters and a tab make 24, the lower edge alone. With flag i the same
  // edge is 0/0/205.
  EXPECT_EQ(b.lines[3].substr(0, 24), "    0\t  170\t    0\t    0\t");
}

TEST(ModelCpt, OtherMasterHasNoColours) {
  const Built b = build("jet", 'i', 0, 100, 50);
  // The rows are still laid out for a master without colours; just their colours are zero.
  ASSERT_EQ(b.table.rows, 2);
  EXPECT_EQ(b.lines[3], "    0\t    0\t    0\t    0\t   50\t    0\t    0\t    0\t");
}

TEST(ModelCpt, TooManySamplesAreCut) {
  const Built b = build("seis", 'i', 0, 999, 1);
  // About a thousand samples were asked for; 359 rows means that 360 were kept.
  EXPECT_EQ(b.table.rows, 359);
}

}  // namespace
}  // namespace quelt
