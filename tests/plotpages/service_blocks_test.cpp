// The closing steps of the page writer: sector outlines, coloured event box, console warning.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "support/bootstrap_page_fixture.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;

// Writes the pages, finishes the run and reads the coloured box batch back. Each test changes the
// event before calling this, because the box lines depend on the event values at the time of the
// write.
std::vector<std::string> colouredBox(BootstrapPageFixture& f) {
  f.write();
  f.finish();
  return f.lines("CARDS/" + f.colouredBoxBatch());
}

// The box length of 25.0 is halved to 12.5 for both axis columns of the -SE ellipse, which makes
// it a circle, and the direction column stays at 0.0.
TEST(ColouredBoxTest, WithoutAzimuthACircleOfHalfTheFaultLengthAroundTheEpicentre) {
  BootstrapPageFixture f;
  f.event().noAzimuth = true;
  f.event().boxLength = 25.0;
  const std::vector<std::string> lines = colouredBox(f);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "del box_RGB.dat");
  EXPECT_EQ(lines[1], "rem   F_1908_12_28_Messina");
  EXPECT_EQ(lines[2], "echo \t  15.6000\t  38.2000\t  0.0\t 12.5\t 12.5\t > box_RGB.dat");
  EXPECT_EQ(lines[3], "psxy box_RGB.dat -SE -R -J -G000/033/226 -O -K >> temp.ps");
  EXPECT_EQ(lines[3].size(), 57u);
  EXPECT_EQ(lines[4], "del box_RGB.dat");
}

// A missing epicentre wins over the azimuth case: with or without an azimuth there is neither
// circle nor outline.
TEST(ColouredBoxTest, WithoutEpicentreOnlyTheDeleteLine) {
  for (bool noAzimuth : {false, true}) {
    BootstrapPageFixture f;
    f.event().noEpicentre = true;
    f.event().noAzimuth = noAzimuth;
    EXPECT_EQ(colouredBox(f), std::vector<std::string>{"del box_RGB.dat"});
  }
}

TEST(ColouredBoxTest, TheOutlineClosesOnCornerOneAndTakesTheAngleColourOfTheSpread) {
  BootstrapPageFixture f;
  f.event().azimuthBst = 91.0;
  const std::vector<std::string> lines = colouredBox(f);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "REM " + std::string(48, '*'));
  EXPECT_EQ(lines[3], "echo \t  15.4000\t  38.0000\t  > box_RGB.dat");
  EXPECT_EQ(lines[7], "echo \t  15.4000\t  38.0000\t >> box_RGB.dat");
  EXPECT_EQ(lines[8], "psxy box_RGB.dat -M -L -R -J -G170/000/000 -O -K >> temp.ps");
  EXPECT_EQ(lines[8].size(), 59u);
}

// The outline keeps its ten lines when no colour matches; the fill alone falls back to
// 000/000/000.
TEST(ColouredBoxTest, ASpreadInNoPaletteRowDrawsBlack) {
  BootstrapPageFixture f;
  f.event().azimuthBst = 999.0;
  const std::vector<std::string> lines = colouredBox(f);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[8], "psxy box_RGB.dat -M -L -R -J -G000/000/000 -O -K >> temp.ps");
}

// The lower limit is exclusive: 90.0 is silent and 90.001 warns. The values 998.0 and 999.0 stay
// silent, and so does NaN, for which every ordered comparison is false.
TEST(ColouredBoxTest, ASpreadAbove90WarnsOnTheConsole) {
  struct Case {
    double spread;
    bool warns;
  };
  for (const Case& c :
       {Case{95.5, true}, Case{90.0, false}, Case{90.001, true}, Case{998.0, false}, Case{999.0, false},
        Case{-5.0, false}, Case{std::numeric_limits<double>::quiet_NaN(), false}}) {
    // A new fixture for each spread keeps the console text of one case out of the next.
    BootstrapPageFixture f;
    f.event().azimuthBst = c.spread;
    f.write();
    const std::string console = f.consoleText();
    EXPECT_EQ(console.find(" std bootstrap angle error > 90 degrees ") != std::string::npos, c.warns)
        << c.spread;
    if (c.spread == 95.5) {
      EXPECT_EQ(console, "  std bootstrap angle error > 90 degrees    95.5000000000000       ! warning !\n");
      EXPECT_EQ(console.size(), 79u);  // 78 characters and the line end
    }
  }
}

// Each of the 40 samples takes eight lines: a rem head, five corner lines, the psxy call and the
// delete. Percentages are relative to the fullest sector, so 5 samples give 100 and 2 give 2 / 5 =
// 40.
TEST(SectorOutlinesTest, EverySampleIsOutlinedOnceInTheColourOfItsSector) {
  BootstrapPageFixture f;
  f.write();
  f.finish();
  const std::vector<std::string> lines = f.lines("CARDS/" + f.bootstrapBoxBatch());
  ASSERT_EQ(lines.size(), 40u * 8u);
  // Sectors in decreasing percentage: the fullest (5 samples, ties by decreasing centre) first.
  EXPECT_EQ(lines[0], "rem     51.000         5   100.000  F_1908_12_28_Messina");
  EXPECT_EQ(lines[0].find("F_"), 36u);
  EXPECT_EQ(lines[1], "echo \t  15.5470\t  38.1000\t  > box_bd_RGB.dat");
  EXPECT_EQ(lines[6], "psxy box_bd_RGB.dat -M -L  -R -J -W2/177/000/000 -O -K >> temp.ps");
  EXPECT_EQ(lines[6].size(), 65u);
  EXPECT_EQ(lines[7], "del box_bd_RGB.dat");
  // A sector of 2 samples (40%) comes after the fuller ones, in its own colour.
  const auto sector = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("rem     41.000         2    40.000", 0) == 0;
  });
  // The iterator is dereferenced below, so the test has to stop here if the sector is not found.
  ASSERT_NE(sector, lines.end());
  EXPECT_EQ(*(sector + 6), "psxy box_bd_RGB.dat -M -L  -R -J -W2/174/255/014 -O -K >> temp.ps");
}

// Sample 0 lacks an azimuth and writes nothing, while sample 1 lacks a latitude and leaves one
// delete line. That makes 38 x 8 + 1 = 305 lines, with 38 + 1 = 39 deletes.
TEST(SectorOutlinesTest, SamplesWithoutAzimuthAreLeftOutAndWithoutEpicentreOnlyDeleted) {
  BootstrapPageFixture f;
  f.event().sampleAzimuth[0] = 999.0;
  f.event().sampleLatitude[1] = 999.0;
  f.write();
  f.finish();
  const std::vector<std::string> lines = f.lines("CARDS/" + f.bootstrapBoxBatch());
  EXPECT_EQ(lines.size(), 38u * 8u + 1u);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "del box_bd_RGB.dat"), 39);
}

}  // namespace
}  // namespace quelt
