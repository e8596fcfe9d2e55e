/*
 * Checks how CPTCOLOR turns a value into a red/green/blue triple from the rows of a palette table:
 * interpolation within a row, values that no row holds, and values that two rows share. The tests
 * go through lookup, which returns the triple as slashed text, and use both the built-in palettes
 * and a small table made by hand.
 */
#include "plotpages/cptcolor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "support/bootstrap_page_fixture.h"

namespace quelt {
namespace {

// The triple is taken by value, so CPTCOLOR changes a copy and a caller can pass the same starting
// colour again and again. Without one, the lookup starts from 000/000/000.
std::string lookup(double value, const PaletteTable& palette, ColourTriple colour = ColourTriple{}) {
  CPTCOLOR(value, palette, colour);
  return colour.slashed();
}

TEST(CptColorTest, BuiltInPalettesEndAsTheCardsPaletteFilesSay) {
  const PaletteTable angle = test::builtInAnglePalette();
  EXPECT_EQ(angle.blue[0][0], 205.0);
  EXPECT_EQ(angle.green[0][1], 16.0);
  EXPECT_EQ(angle.red[44][0], 187.0);
  const PaletteTable percent = test::builtInPercentPalette();
  EXPECT_EQ(percent.red[18][0], 246.0);
  EXPECT_EQ(percent.red[19][0], 208.0);
  EXPECT_EQ(percent.green[0][1], 36.0);
}

TEST(CptColorTest, ValuesInsideTheRowsTakeTheInterpolatedColourTruncated) {
  const PaletteTable angle = test::builtInAnglePalette();
  const PaletteTable percent = test::builtInPercentPalette();
  struct Case {
    double value;
    const PaletteTable* palette;
    const char* colour;
  };
  // At 2.0 green is halfway from 0 to 16, so 8. At 97.0 red is a quarter of the way from 208 to
  // 177: 200.25, cut to 200.
  const Case cases[] = {
      {1.0, &angle, "000/000/205"},     {2.0, &angle, "000/008/210"},    {89.0, &angle, "187/000/000"},
      {91.0, &angle, "170/000/000"},    {1.0, &percent, "000/000/205"},  {97.0, &percent, "200/000/000"},
      {100.0, &percent, "177/000/000"}, {96.0, &percent, "208/000/000"},
  };
  for (const Case& c : cases) EXPECT_EQ(lookup(c.value, *c.palette), c.colour) << c.value;
}

TEST(CptColorTest, AValueInNoRowLeavesTheTripleAsItWas) {
  const PaletteTable angle = test::builtInAnglePalette();
  const PaletteTable percent = test::builtInPercentPalette();
  ColourTriple held;
  held.red = "012";
  held.green = "034";
  held.blue = "056";
  // NaN belongs here because every comparison with it is false, so no row can hold it.
  for (double value : {91.5, 999.0, 0.5, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(lookup(value, angle, held), "012/034/056") << value;
  }
  EXPECT_EQ(lookup(0.5, percent), "000/000/000");  // right after a reset
  EXPECT_EQ(lookup(50.0, PaletteTable{}, held), "012/034/056");
}

TEST(CptColorTest, TheLastRowThatHoldsTheValueDecidesAndAFallingComponentDecreases) {
  PaletteTable p;
  p.rows = 2;
  p.value[0] = {0.0, 10.0};
  p.red[0] = {255.0, 0.0};
  p.green[0] = {0.0, 0.0};
  p.blue[0] = {0.0, 100.0};
  p.value[1] = {10.0, 20.0};
  p.red[1] = {7.0, 7.0};
  p.green[1] = {1.0, 1.0};
  p.blue[1] = {2.0, 2.0};
  EXPECT_EQ(lookup(2.5, p), "191/000/025");  // 255 - 63.75 truncated
  // Both rows hold 10.0, as their ends are inclusive; the first alone would give 000/000/100.
  EXPECT_EQ(lookup(10.0, p), "007/001/002");
  // A row without width gives its low-end colour instead of dividing by zero.
  p.value[1] = {10.0, 10.0};
  EXPECT_EQ(lookup(10.0, p), "007/001/002");
}

}  // namespace
}  // namespace quelt
