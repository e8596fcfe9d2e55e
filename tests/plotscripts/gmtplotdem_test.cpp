// Relief and depth-palette snippets.
#include "plotscripts/gmtplotdem.h"

#include <gtest/gtest.h>

#include "mapexport/setmigmt.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

// Each test opens unit 3 on a captured batch, hands the unit table to a writer and reads back the
// lines it left. The relief tests vary only the grid name; the palette test passes the class table
// built here and compares the whole output. Class i runs from limit[i] to limit[i+1], so eight
// limits bound seven colours, and D stands twice to give the second class no width of its own.
DepthClasses defaultClasses(double D) {
  DepthClasses c;
  const double limits[8] = {0.0, D, D, 10.0, 20.0, 40.0, 998.0, 1000.0};
  const char* colours[7] = {"000/000/000", "255/255/150", "125/125/125", "255/170/000",
                            "190/110/000", "160/000/000", "215/215/215"};
  for (int i = 0; i < 8; ++i) c.limit[i] = limits[i];
  for (int i = 0; i < 7; ++i) c.colour[i] = colours[i];
  return c;
}

TEST(GmtPlotDem, NoReliefWithoutAPathOrWithAFullField) {
  test::UnitsFolder capture;
  capture.open(3, "b.bat");
  // A field of 200 blanks holds no path, and one of 200 other characters has no blank to end the
  // name.
  GMTPLOTDEM(capture.units(), std::string(200, ' '), "", 3);
  GMTPLOTDEM(capture.units(), std::string(200, 'x'), "", 3);
  EXPECT_TRUE(capture.lines(3).empty());
}

TEST(GmtPlotDem, OneCharacterNameWritesAllTwelveLines) {
  test::UnitsFolder capture;
  capture.open(3, "b.bat");
  GMTPLOTDEM(capture.units(), "d" + std::string(199, ' '), "", 3);
  const auto lines = capture.lines(3);
  // A fatal check, since the indexes below reach 11.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "del dempalette.cpt");
  EXPECT_EQ(lines[1], "echo -6000 150 6000 150 > dempalette.cpt");
  EXPECT_EQ(lines[5].substr(0, 9), "rem copy ");
  EXPECT_EQ(lines[8], "grdgradient d -Gquelt_dem_gradient.grd -A4 -Nt");
  EXPECT_EQ(lines[9], "grdimage d -Cdempalette.cpt -R -J -Iquelt_dem_gradient.grd -O -K >> temp.ps");
  EXPECT_EQ(lines[11], "del dempalette.cpt");
}

TEST(GmtPalDepth, ClassesWithColourOnlyAndTheirSpecialEnds) {
  test::UnitsFolder capture;
  capture.open(3, "b.bat");
  // With D = 4.27 the first class stops at 4.269, the zero-width one becomes 4.269 to 4.270, and
  // the third ends at 4.271, not at its limit of 10.
  GMTPALDEPTH(capture.units(), "", "", defaultClasses(4.27), "depthpalette.cpt", 3);
  const auto lines = capture.lines(3);
  const std::vector<std::string> expected = {
      "REM PALETTE depth",
      "del depthpalette.cpt",
      "echo #depth palette.cpt  > depthpalette.cpt",
      "echo #COLOR_MODEL = RGB >> depthpalette.cpt",
      "echo # >> depthpalette.cpt",
      "echo    0.000000  000 000 000      4.269  000 000 000 >> depthpalette.cpt",
      "echo    4.269000  255 255 150      4.270  255 255 150 >> depthpalette.cpt",
      "echo    4.270000  125 125 125      4.271  125 125 125 >> depthpalette.cpt",
      "echo   10.000000  255 170 000     20.000  255 170 000 >> depthpalette.cpt",
      "echo   20.000000  190 110 000     40.000  190 110 000 >> depthpalette.cpt",
      "echo   40.000000  160 000 000    998.000  160 000 000 >> depthpalette.cpt",
      "echo  998.000000  215 215 215   1000.000  215 215 215 >> depthpalette.cpt",
      "echo B\t0\t0\t0   >> depthpalette.cpt",
      "echo F\t255\t255\t255 >> depthpalette.cpt",
      "echo N\t255\t255\t255 >> depthpalette.cpt",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace quelt
