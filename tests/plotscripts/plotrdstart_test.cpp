/*
 * Writes the head of a plot batch to a unit and checks it by line index, once in the form that
 * makes three palettes and once in the short form closed by the trailer. In both forms the
 * routine's own lines stand around a batch head whose length depends on the settings. Indexes
 * after the fourth line therefore shift with that head.
 */
#include "plotscripts/plotrdstart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

TEST(PlotrdstartTest, HeadWithPalettesAroundTheBatchHead) {
  UnitsFolder f;
  f.units().open(70, "stand.bat");
  const BatchHeadSettings s{false, "gs", false, "env.bat"};
  PLOTRDSTART(f.units(), 70, s, "", "", "");
  const std::vector<std::string> lines = f.lines(70);
  // 4 own lines, the 5-line extended head, 24 own lines.
  ASSERT_EQ(lines.size(), 33u);
  // When the file multiple exists, this jump goes to the label at index 25 and so passes over the
  // palette commands.
  EXPECT_EQ(lines[0], "IF EXIST multiple GOTO yesmultiple");
  EXPECT_EQ(lines[3], "call SETTING.BAT");
  EXPECT_EQ(lines[4], "call SETTING.BAT");  // the head's own call follows
  const std::string rule = "REM " + std::string(103, '*');
  EXPECT_EQ(std::count(lines.begin(), lines.end(), rule), 5);
  // The count starts after the 4 own lines and the 5 of the batch head, so empty lines of that
  // head cannot enter it.
  EXPECT_EQ(std::count(lines.begin() + 9, lines.end(), std::string()), 9);
  EXPECT_EQ(lines[10], "REM Palette");
  EXPECT_EQ(lines[14], "makecpt -Cseis -T0/1/1 -I > palette_var.cpt");
  EXPECT_EQ(lines[18], "makecpt -Crainbow -T0.6/2.0/0.1 -I > palette_estd.cpt");
  EXPECT_EQ(lines[22], "makecpt -Cno_green -T0/2000/100  > palette_bstr.cpt");
  EXPECT_EQ(lines[25], ":yesmultiple");
  EXPECT_EQ(lines[28], "REM  ## ATTENTION: file MULTIPLE EXIST: GMTSET DISABLED ##");
  EXPECT_EQ(lines[27], "REM " + std::string(54, '#'));
  EXPECT_EQ(lines[30], ":continue");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32], rule);
}

TEST(PlotrdstartTest, HeadWithoutPalettesAndTrailer) {
  UnitsFolder f;
  f.units().open(71, "stand.bat");
  const BatchHeadSettings s{true, "gs", true, "env.bat"};
  PLOTSTART(f.units(), 71, s, "", "OUT\\", "CARDS\\");
  PLOTRDEND(f.units(), 71);
  EXPECT_FALSE(f.units().isOpen(71));
  // The trailer has closed the unit, so the lines are read from the file by its name.
  const std::vector<std::string> lines = f.fileLines("stand.bat");
  // 4 + 21 (head with both switches) + 7 own lines, then the trailer.
  ASSERT_EQ(lines.size(), 34u);
  // The two folder arguments are joined in front of the file name.
  EXPECT_EQ(lines[3], "call OUT\\CARDS\\SETTING.BAT");
  EXPECT_EQ(lines[25], ":yesmultiple");
  EXPECT_EQ(lines[30], ":continue");
  EXPECT_EQ(lines[31], "REM " + std::string(103, '*'));  // no empty line before it
  EXPECT_EQ(lines[32], "del dempalette.cpt");
  EXPECT_EQ(lines[33], "REM " + std::string(90, '*'));
}

}  // namespace
}  // namespace quelt
