/*
 * Checks the block of comments and GMT commands that the bootstrap pages write for one earthquake.
 * Each test changes the fixture's event, run settings or set of written GMT files, then has the
 * pages written and reads the regional batch file back as lines. Heading and data lines are
 * checked by fixed index and column, drawing layers by their distance from a "rem" marker line. A
 * layer becomes a live psxy command when its file is in the area's set, and a comment otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/bootstrap_page_fixture.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;

// Writes and finishes the pages before reading them, so every change to the event, run or area has
// to come before this call. Other files of the same fixture can be read afterwards.
std::vector<std::string> regionalBlock(BootstrapPageFixture& f) {
  f.write();
  f.finish();
  return f.lines("CARDS/" + f.regionalBatch());
}

std::string lineAfter(const std::vector<std::string>& lines, const std::string& marker, int offset = 1) {
  const auto it = std::find(lines.begin(), lines.end(), marker);
  if (it == lines.end() || std::distance(it, lines.end()) <= offset) return "<none>";
  return *(it + offset);
}

// 179.6 is rounded to 180 and a spread of 1200 is held at 999, so both fit three digits. The
// values start in column 156, right under their heading. An azimuth of 999.0 is printed as 999
// beside the fixture's own spread.
TEST(EventPlotBlockTest, DataLineRoundsTheAzimuthAndCapsItsSpread) {
  BootstrapPageFixture f;
  f.event().azimuth = 179.6;
  f.event().azimuthBst = 1200.0;
  const std::vector<std::string> lines = regionalBlock(f);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[2].size(), 322u);
  EXPECT_EQ(lines[2].find("AZIMUTH"), 156u);
  EXPECT_EQ(lines[3].substr(0, 27), "rem 12/28/1908  04:20     3");
  EXPECT_EQ(lines[3].substr(156, 8), "180+-999");
  BootstrapPageFixture missing;
  missing.event().azimuth = 999.0;
  EXPECT_EQ(regionalBlock(missing)[3].substr(156, 8), "999+-005");
}

TEST(EventPlotBlockTest, TheMagnitudeErrorColumnReadsZeroWithTheCardsMagnitudeTable) {
  BootstrapPageFixture f;
  f.run().magTableFromCards = true;
  const std::string data = regionalBlock(f)[3];
  EXPECT_NE(data.find("   0.21 0.00  11.0 "), std::string::npos) << data;
}

TEST(EventPlotBlockTest, AnEmptyLocalityEndsTheEventLinesWithTheSeparator) {
  BootstrapPageFixture f;
  f.event().eventMonth = 1;
  f.event().eventDay = 13;
  f.event().eventYear = 1915;
  f.setLocality("(---)", "_____", 0);
  const std::vector<std::string> lines = regionalBlock(f);
  EXPECT_EQ(lines[1], "rem EVENT:1915_01_13_");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "rem END EVENT:1915_01_13_"), lines.end());
  EXPECT_EQ(lines[3].substr(0, 19), "rem 01/13/1915  04:");
  EXPECT_EQ(lines[3].substr(93, 6), " (---)");  // the locality of the block, as it was
  EXPECT_TRUE(f.exists("CARDS/1915_01_13_/H_bootst_epi_bst_m0_1915_01_13_.bat"));
  EXPECT_EQ(f.lines("CARDS/" + f.colouredBoxBatch())[2], "rem   F_1915_01_13_");
}

TEST(EventPlotBlockTest, MethodOneDrawsItsSymbolColourAndHessianErrorFiles) {
  BootstrapPageFixture f(1);
  const std::string folder = ".\\OUT\\GMT\\INDIVIDUAL\\1908_12_28_Messina\\";
  for (const char* object : {"bx_erh_", "ep_"}) {
    // The entries must match the paths in the block exactly, folder included, or the two layers
    // checked below would turn into comments.
    f.area().eventGmtFiles.insert(folder + "F_" + object + "m1_1908_12_28_Messina.gmt");
  }
  const std::vector<std::string> lines = regionalBlock(f);
  EXPECT_EQ(lineAfter(lines, "rem Single box errors", 4),
            "psxy " + folder +
                "F_bx_erh_m1_1908_12_28_Messina.gmt -R -JM -M -L -W3/255/000/000to -O -K >> temp.ps");
  EXPECT_EQ(
      lineAfter(lines, "rem Epicenter"),
      "psxy " + folder +
          "F_ep_m1_1908_12_28_Messina.gmt -R -JM -Sc0.1 -W3/255/000/000 -G190/110/000 -O -K >> temp.ps");
  // The density page draws the same block with the larger symbol.
  const std::vector<std::string> page =
      f.lines("CARDS/1908_12_28_Messina/Cards_Earthquake_bst_m1_1908_12_28_Messina.bat");
  EXPECT_NE(lineAfter(page, "rem Epicenter").find(" -Sc0.3 "), std::string::npos);
  EXPECT_NE(std::find(page.begin(), page.end(), "rem     6090"), page.end());
}

// The layers draw only the files the run wrote for the earthquake: the others stay in the block as
// comments (here no file at all was written).
TEST(EventPlotBlockTest, ALayerWhoseFileTheRunDidNotWriteIsAComment) {
  BootstrapPageFixture f(1);
  const std::vector<std::string> lines = regionalBlock(f);
  const std::string folder = ".\\OUT\\GMT\\INDIVIDUAL\\1908_12_28_Messina\\";
  EXPECT_EQ(
      lineAfter(lines, "rem Single box"),
      "rem psxy " + folder + "F_bx_m1_1908_12_28_Messina.gmt -R -JM -M -L -W4/255/000/000 -O -K >> temp.ps");
  // The count is needed because a block without any layers would also pass the check for live psxy
  // lines.
  int layers = 0;
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.starts_with("psxy ")) << line;
    if (line.starts_with("rem psxy " + folder + "F_")) ++layers;
  }
  EXPECT_EQ(layers, 11);  // box, circle, 2 x 3 box errors, epicentre, 2 epicentre errors
}

TEST(EventPlotBlockTest, TheEpicentreFillFollowsTheDepthClassAndIsWhiteOutsideEveryClass) {
  struct Case {
    double depth;
    const char* fill;
  };
  // 4.27 and 5.0 share a fill, so 5.0 still belongs to the shallower class. 998.0 has a grey of
  // its own, while 999.0 and -1.0 fall outside every class.
  for (const Case& c : {Case{0.0, "255/255/150"}, Case{4.27, "255/170/000"}, Case{5.0, "255/170/000"},
                        Case{10.0, "190/110/000"}, Case{998.0, "215/215/215"}, Case{999.0, "255/255/255"},
                        Case{-1.0, "255/255/255"}}) {
    BootstrapPageFixture f;
    f.event().depth = c.depth;
    const std::string line = lineAfter(regionalBlock(f), "rem Epicenter");
    EXPECT_NE(line.find(std::string(" -G") + c.fill + " "), std::string::npos) << c.depth << ": " << line;
  }
}

}  // namespace
}  // namespace quelt
