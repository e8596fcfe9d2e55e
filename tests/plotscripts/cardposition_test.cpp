// Panel placement lines and map width text.
#include "plotscripts/cardposition.h"

#include <gtest/gtest.h>

#include "support/units_folder.h"

namespace quelt {
namespace {

// With width 8 and 2 decimals, -8.7 is first "   -8.70" and becomes -0008.70. A tiny negative
// keeps its sign after rounding to zero, and 123456.00 needs nine characters, so the field fills
// with asterisks.
TEST(BlankFreeNumber, BlanksAndMinusBecomeZerosWithTheSignInFront) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c :
       {Case{1.0, "00001.00"}, Case{3.0, "00003.00"}, Case{-8.7, "-0008.70"}, Case{7.0, "00007.00"},
        Case{0.0, "00000.00"}, Case{-0.001, "-0000.00"}, Case{123456.0, "********"}}) {
    EXPECT_EQ(blankFreeNumber(c.value, 8, 2), c.text) << c.value;
  }
}

// The shift is carried by a psxy call that plots a single point at 1 1 with a 0.01 symbol.
TEST(CardPosition, ThreeLinesMoveTheOrigin) {
  test::UnitsFolder capture;
  capture.open(5, "b.bat");
  CARDPOSITION(capture.units(), 5, -8.7, 7.0);
  const auto lines = capture.lines(5);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "echo  1  1 > cardposition.txt");
  EXPECT_EQ(lines[1],
            "psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X-0008.70 -Y00007.00 -O -K "
            ">> temp.ps");
  EXPECT_EQ(lines[1].size(), 105u);
  EXPECT_EQ(lines[2], "del cardposition.txt");
}

// Collects what GMTMAPDIM hands back through its reference arguments.
struct MapDim {
  double width;
  std::string text;
  double x;
  double y;
};

// Both offsets start at -99.0, so a test can tell an offset left untouched from one set to 0.0.
// The 6 is the text width.
MapDim mapDim(double width, int compute, double west, double east, double south, double north) {
  MapDim d{width, "", -99.0, -99.0};
  GMTMAPDIM(d.width, compute, 6, -5.3, 2.5, {west, east, south, north}, d.text, d.x, d.y);
  return d;
}

TEST(MapDimension, SwitchOffWritesTheGivenWidth) {
  const MapDim d = mapDim(4.3, 0, 10, 12, 40, 41);
  EXPECT_EQ(d.text, "0004.3");
  EXPECT_EQ(d.x, -99.0);
  EXPECT_EQ(d.y, -99.0);
}

TEST(MapDimension, WideRegionUsesTheWideFactorAndTheGivenOffset) {
  const MapDim d = mapDim(7.8, 1, 10, 12, 40, 41);
  EXPECT_NEAR(d.width, 10.8, 1e-12);
  EXPECT_EQ(d.text, "0010.8");
  EXPECT_EQ(d.x, -5.3);
  EXPECT_EQ(d.y, 2.5);
}

// Width equals height here, so the ratio is 1 and the result (1 - 0.2) x 7.2 = 5.76, rounded to
// 5.8 in the text.
TEST(MapDimension, SquareRegionUsesTheTallFactorAndZeroOffset) {
  const MapDim d = mapDim(7.8, 1, 10, 11, 40, 41);
  EXPECT_NEAR(d.width, 5.76, 1e-12);
  EXPECT_EQ(d.text, "0005.8");
  EXPECT_EQ(d.x, 0.0);
}

// Blanks turn into zeros but the sign is not moved to the front, unlike in blankFreeNumber.
TEST(MapDimension, VeryTallRegionKeepsItsMinusSignInside) {
  const MapDim d = mapDim(7.8, 1, 10, 10.1, 40, 41);  // (0.1 - 0.2) x 7.2 = -0.72
  EXPECT_EQ(d.text, "00-0.7");
}

TEST(MapDimension, SignedBoundsCountAndAMissingBoundLeavesEverything) {
  // A region west of Greenwich and south of the equator is measured like any other.
  const MapDim west = mapDim(7.8, 1, -12, -10, -41, -40);
  EXPECT_NEAR(west.width, 10.8, 1e-12);
  EXPECT_EQ(west.x, -5.3);
  // A bound of 360.0 counts as missing too. The given width is still written as text.
  for (const double missing : {999.0, -999.0, 360.0}) {
    const MapDim d = mapDim(7.8, 1, 10, 12, missing, 41);
    EXPECT_EQ(d.width, 7.8) << missing;
    EXPECT_EQ(d.text, "0007.8") << missing;
    EXPECT_EQ(d.x, -99.0) << missing;
  }
}

}  // namespace
}  // namespace quelt
