#include "plotscripts/plotdfrnc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

TEST(PlotdfrncTest, LimitTexts) {
  EXPECT_EQ(blankFreeLimit(0.0), "0000.00");
  EXPECT_EQ(blankFreeLimit(6.0), "0006.00");
  EXPECT_EQ(blankFreeLimit(180.0), "0180.00");
  EXPECT_EQ(blankFreeLimit(999.0), "0999.00");
  EXPECT_EQ(blankFreeLimit(-1.5), "-001.50");
  // A limit too wide for F7.2 widens its field rather than turning into asterisks.
  EXPECT_EQ(blankFreeLimit(123456.0), "123456.00");
  EXPECT_EQ(blankFreeLimit(-1234.5), "-1234.50");
}

// The value axis takes its limits outwards on the hundredths of its texts, so that the points at
// its ends (written with three decimals) stay on it.
TEST(PlotdfrncTest, ValueAxisLimitsRoundOutwards) {
  MethodPanelTable values{};
  MethodPanelTable errors{};
  values[1] = {12.346, 12.5, 13.0, 14.0, 14.2, 15.994, 13.3};
  UnitsFolder f;
  f.units().open(80, "diff.bat");
  PLOTDFRNC(f.units(), 80, "diff.ps", values, errors);
  const std::vector<std::string> lines = f.lines(80);
  EXPECT_EQ(lines[32], "echo     0     12.346      0.000  > data.dat");
  EXPECT_EQ(lines[39].substr(0, 48), "psxy data.dat  -R0000.00/0006.00/0012.34/0016.00");
}

TEST(PlotdfrncTest, PageLinesAndPanels) {
  MethodPanelTable values{};
  MethodPanelTable errors{};
  for (int j = 0; j < 10; ++j) {
    for (int m = 0; m < 7; ++m) {
      values[j][m] = 10.0 * j + m;
      errors[j][m] = 0.25;
    }
  }
  values[0][0] = 12.5;
  values[1][6] = 999.0;  // missing: written as it comes, not taken into the range
  UnitsFolder f;
  f.units().open(80, "diff.bat");
  PLOTDFRNC(f.units(), 80, "diff.ps", values, errors);
  const std::vector<std::string> lines = f.lines(80);

  EXPECT_EQ(lines[0], "REM " + std::string(54, '#'));
  EXPECT_EQ(lines[2].size(), 307u);
  EXPECT_EQ(lines[2].substr(0, 14), "del PS\\diff.ps");
  EXPECT_EQ(lines[6], "psbasemap -R%orientdim% -Jx1 -G255 -K > temp.ps");
  EXPECT_EQ(lines[9],
            "echo   10.5   28.9    10     0       2  CM Difference comparison among Methods > text.txt");

  // Panel 1 starts at line 12.
  EXPECT_EQ(lines[12], "");
  EXPECT_EQ(lines[13], "REM ******* plot     1*************");
  EXPECT_EQ(lines[15], "del data.dat");
  EXPECT_EQ(lines[16], "echo     0     12.500      0.250  > data.dat");
  EXPECT_EQ(lines[17], "echo     1      1.000      0.250 >> data.dat");
  const std::string& frame = lines[23];
  EXPECT_EQ(frame.size(), 176u);
  EXPECT_EQ(frame.substr(0, 48), "psxy data.dat  -R0000.00/0006.00/0000.00/0180.00");
  EXPECT_NE(frame.find(":\"AZIMUTH   \":WSne  "), std::string::npos);
  EXPECT_NE(frame.find(" -X2      -Y23    -O -K >> temp.ps"), std::string::npos) << frame;
  EXPECT_EQ(lines[24],
            "psxy data.dat  -R -JX -Ey -W2/255/0/0  -G255/0/0     -Cpalette_estd.cpt  -O -K >> temp.ps");
  EXPECT_EQ(lines[24].size(), 89u);
  EXPECT_EQ(lines[25],
            "psxy data.dat  -R -JX -Ey -W2/255/0/0  -G255/0/0     -Cpalette_bstr.cpt  -O -K >> temp.ps");
  EXPECT_EQ(lines[27], "del data.dat");

  // Panel 2: its own range (10 to 15; the missing value left out), next column.
  EXPECT_EQ(lines[38], "echo     6    999.000      0.250 >> data.dat");
  EXPECT_EQ(lines[39].substr(0, 48), "psxy data.dat  -R0000.00/0006.00/0010.00/0015.00");
  EXPECT_NE(lines[39].find(" -X8.5    -Y0     -O"), std::string::npos) << lines[39];
  // Panel 3: back to the left column, one row down.
  EXPECT_NE(lines[55].find(" -X-8.5   -Y-5.5  -O"), std::string::npos) << lines[55];
  EXPECT_EQ(lines.size(), 12u + 10u * 16u + 2u);
  EXPECT_EQ(lines.back(), "REM " + std::string(103, '*'));
}

}  // namespace
}  // namespace quelt
