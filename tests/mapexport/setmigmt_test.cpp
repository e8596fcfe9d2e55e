/*
 * Checks the choice of plot symbols, pens and colours for a method and a depth, in both the GMT
 * and the MapInfo encodings. A depth is first mapped to a colour slot around a reference depth;
 * SETMIGMT turns slot and method into a style, and warns on the console when the depth fits no
 * class. COLORMIGMT is checked on its own as the source of the slot colours in both encodings. The
 * style object is reused between calls in one test, because its method table must keep earlier
 * entries.
 */
#include "mapexport/setmigmt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "platform/console.h"

namespace quelt {
namespace {

constexpr std::array<bool, 7> kAllSeven = {true, true, true, true, true, true, true};

TEST(SetmigmtTest, DepthClassesAroundTheReferenceDepth) {
  struct Case {
    double depth;
    int slot;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cases sit on both sides of the class edges, with 4.27 as the reference depth. That exact
  // value has its own slot 9, its neighbours fall in 8 and 11, and upper edges belong to the class
  // below: 10.0 is still 11, 10.000001 is 12. Slot 1 takes zero, negative depths, those above 1000
  // and NaN.
  const Case cases[] = {{0.0, 1},        {0.000001, 8}, {4.2699, 8}, {4.27, 9},  {4.27002, 11}, {10.0, 11},
                        {10.000001, 12}, {30.0, 13},    {40.0, 13},  {41.0, 14}, {998.0, 14},   {999.0, 19},
                        {1000.0, 19},    {1000.5, 1},   {-1.0, 1},   {nan, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(depthColourSlot(c.depth, 4.27).slot, c.slot) << c.depth;
  }
  EXPECT_FALSE(depthColourSlot(-1.0, 4.27).inClass);
  EXPECT_TRUE(depthColourSlot(999.0, 4.27).inClass);
  // With D of 10 km or more the class above D is never reached.
  EXPECT_EQ(depthColourSlot(9.5, 12.0).slot, 8);
}

TEST(SetmigmtTest, StyleOfMethodThreeAndDepthColours) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  MethodPlotStyle style;
  SETMIGMT(3, 6, kAllSeven, 999.0, 4.27, console, style);
  EXPECT_EQ(style.gmtSymbol.view(), "t");
  EXPECT_EQ(style.mapinfoSymbol.view(), "36");
  EXPECT_EQ(style.mapinfoSymbolAlt.view(), "42");
  EXPECT_EQ(style.methodColour.view(), "000/000/255");
  // MapInfo packs a colour as red * 65536 + green * 256 + blue, so pure blue is 255, padded here
  // to eight characters.
  EXPECT_EQ(style.methodColourMapinfo.view(), "255     ");
  EXPECT_EQ(style.depthColour.view(), "215/215/215");
  EXPECT_EQ(style.depthColourMapinfo.view(), "15790320");
  EXPECT_EQ(style.depthPaletteName.view(), "depthpalette.cpt");
  EXPECT_EQ(style.lineStyles[1].gmtPenTexture.view(), "ta");
  EXPECT_EQ(style.lineStyles[0].gmtPenTexture.view(), "  ");
  EXPECT_EQ(style.lineStyles[1].mapinfoPenPattern.view(), "09");
  EXPECT_EQ(style.depthClasses.limit[1], 4.27);
  EXPECT_EQ(style.depthClasses.limit[7], 1000.0);
  EXPECT_EQ(style.depthClasses.colour[6].view(), "215/215/215");
  // Entries after the last class colour stay blank at the full width of eleven characters.
  for (int i = 7; i < 10; ++i) EXPECT_EQ(style.depthClasses.colour[i].view(), std::string(11, ' '));
  EXPECT_EQ(out.str(), "");

  // Method 0: both symbol sets give "49", the colour is black; the table keeps method 3's entry.
  SETMIGMT(0, 6, kAllSeven, 0.000001, 4.27, console, style);
  EXPECT_EQ(style.mapinfoSymbol.view(), "49");
  EXPECT_EQ(style.mapinfoSymbolAlt.view(), "49");
  EXPECT_EQ(style.methodColour.view(), "000/000/000");
  EXPECT_EQ(style.methodColourMapinfo.view(), "0       ");
  EXPECT_EQ(style.depthColour.view(), "255/255/150");
  EXPECT_EQ(style.methodColours[3].view(), "000/000/255");
  EXPECT_EQ(style.methodColours[0].view(), "000/000/000");
  EXPECT_EQ(style.methodColours[5].view(), std::string(11, ' '));
}

// The input offers two line ends, so a second pause would not run out of input; it is the count of
// prompts that catches it.
TEST(SetmigmtTest, ADepthInNoClassWarnsAndPausesOnce) {
  std::istringstream in("\n\n");
  std::ostringstream out;
  Console console(in, out);
  MethodPlotStyle style;
  SETMIGMT(2, 6, kAllSeven, 1000.5, 4.27, console, style);
  EXPECT_EQ(style.depthColour.view(), "000/000/000");
  const std::string text = out.str();
  EXPECT_EQ(text.rfind(" PALETTE DEPTH VALUE for: ", 0), 0u) << text;
  EXPECT_NE(text.find(" ?\n"), std::string::npos);
  std::size_t pauses = 0;
  for (std::size_t at = text.find(Console::kPausePrompt); at != std::string::npos;
       at = text.find(Console::kPausePrompt, at + 1)) {
    ++pauses;
  }
  EXPECT_EQ(pauses, 1u);
}

TEST(SetmigmtTest, ColourSlotsInBothEncodings) {
  PlotColourSlots slots;
  COLORMIGMT(slots);
  EXPECT_EQ(slots.gmt[8].view(), "125/125/125");
  EXPECT_EQ(slots.mapinfo[8].view(), "13684944");  // a different grey from the GMT text
  EXPECT_EQ(slots.gmt[9].view(), std::string(11, ' '));
  // 19424 is 75 * 256 + 224, that is red 0, green 75, blue 224.
  EXPECT_EQ(slots.mapinfo[17].view(), "19424   ");
}

}  // namespace
}  // namespace quelt
