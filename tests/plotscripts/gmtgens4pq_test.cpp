// Intensity-point page: names, set-up, legend, point passes, closing.
#include "plotscripts/gmtgens4pq.h"

#include <gtest/gtest.h>

#include <vector>

#include "plotscripts/plot_names.h"
#include "support/test_support.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

// Each class carries its own number in fill and pen, so an expected line shows which class it was
// drawn from. The "!" ends the option text; the blank before it is kept, which explains the double
// blanks in the expected lines.
IntensityClassStyles styles() {
  IntensityClassStyles s;
  for (int c = 0; c < kIntensityClasses; ++c) {
    s.fill[static_cast<std::size_t>(c)] = " -G" + std::to_string(c) + " !";
    s.pen[static_cast<std::size_t>(c)] = " -W004/" + std::to_string(c) + " !";
  }
  return s;
}

// The spec keeps a pointer to s, so the styles must outlive it. The callers hold them in a local
// variable rather than passing a temporary.
IntensityPageSpec page(const IntensityClassStyles& s, bool classLayers) {
  IntensityPageSpec p;
  p.classLayers = classLayers;
  p.margin = 1.0;
  p.extent = {12.1, 12.6, 43.2, 43.6};
  p.locality = "Old_Mill__Upper";
  p.localityLength = 15;
  p.prefix1 = "F_";
  p.prefix2 = "qt_";
  p.methodTag = "m0_";
  p.year = "1905";
  p.month = "03";
  p.day = "12";
  p.symbolOption = " -Sc0.2 !";
  p.penOption = " -W2/0/255/0 !";
  p.fillOption = " -G120 !";
  p.classStyles = &s;
  p.batchUnit = 4;
  p.extension = "gmt";
  return p;
}

TEST(IntensityPage, NamesLeaveOutTheMethodTag) {
  const IntensityClassStyles s = styles();
  FixedText<300> pageName;
  FixedText<300> dataName;
  int pageLength = 0;
  int dataLength = 0;
  // The method tag "m0_" is set in the spec but must not appear. The data name has 5 + 11 + 15 =
  // 31 characters for prefixes, date and locality; "plot_" and ".ps" add 8 to make 39.
  SETPQ(page(s, true), pageName, dataName, pageLength, dataLength);
  EXPECT_EQ(nameUpToBlank(dataName.view()), "F_qt_1905_03_12_Old_Mill__Upper");
  EXPECT_EQ(nameUpToBlank(pageName.view()), "plot_F_qt_1905_03_12_Old_Mill__Upper.ps");
  EXPECT_EQ(dataLength, 31);
  EXPECT_EQ(pageLength, 39);
}

TEST(IntensityPage, SetUpWithLegendAndOptionalDataLayer) {
  const IntensityClassStyles s = styles();
  // With class layers the set-up stops after the second coastline, because the points are added
  // later class by class; without them one psxy line draws the whole data file.
  for (bool classLayers : {true, false}) {
    test::UnitsFolder capture;
    capture.open(4, "b.bat");
    FixedText<300> pageName;
    GMTGENS4PQ(capture.units(), page(s, classLayers), pageName);
    const auto lines = capture.lines(4);
    EXPECT_EQ(lines[0], "del temp.ps");
    EXPECT_EQ(lines[1], "gmtset PAGE_ORIENTATION portrait");  // 0.36 wide, 0.4 high: portrait, not narrow
    // The first layer creates temp.ps with ">" and leaves it open with -K. The later layers append
    // with -O and ">>", so this line has to come before them.
    EXPECT_EQ(lines[2], "psbasemap -R0/29.7/0/21 -Jx1 -G255 -K > temp.ps");
    EXPECT_EQ(lines[3], "del frame.txt");
    EXPECT_EQ(lines[12], "REM IMCS");
    EXPECT_EQ(lines[14], "echo     2.10    1.70   12    0    2  CM   I(MCS) > text.txt");
    // 21 legend entries of 11 lines each.
    EXPECT_EQ(test::countLines(test::joinLines(lines), "REM point and text"), 21);
    EXPECT_EQ(lines[20], "echo       3.00    1.10 NF  > point.dat");
    EXPECT_EQ(lines[21], "psxy point.dat -R -Jx1 -Sc0.3  -G0  -W004/0  -O -K >> temp.ps");
    EXPECT_EQ(lines[24], "echo       3.30    1.00   8     0      2  LM  NF > text.txt");
    EXPECT_EQ(lines[30], "echo       3.70    1.80 F  > point.dat");
    // The legend does not follow the class numbers: NF takes the style of class 0, F that of class
    // 23, and the last entry, 11.00, that of class 22.
    EXPECT_EQ(lines[31], "psxy point.dat -R -Jx1 -Sc0.3  -G23  -W004/23  -O -K >> temp.ps");
    const int last = test::findLine(lines, "echo      17.00    1.10   11.00 > point.dat");
    ASSERT_GT(last, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(last + 1)],
              "psxy point.dat -R -Jx1 -Sc0.3  -G22  -W004/22  -O -K >> temp.ps");
    EXPECT_EQ(lines[static_cast<std::size_t>(last + 4)],
              "echo      17.30    1.00   8     0     2  LM    11.0 > text.txt");
    // The margin of 1 gives 11.1 to 13.6 and 42.2 to 44.6, rounded to 11, 14, 42 and 45.
    const int coast = test::findLine(
        lines, "pscoast -R0011/0014/0042/0045 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
    ASSERT_GT(coast, 0);
    EXPECT_EQ(lines[static_cast<std::size_t>(coast - 3)], "echo  1  1 > cardposition.txt");
    EXPECT_EQ(lines[static_cast<std::size_t>(coast + 1)],
              "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
    if (classLayers) {
      // coast is an index from 0, so a page that ends with the second coastline at coast + 1 has
      // coast + 2 lines.
      EXPECT_EQ(static_cast<int>(lines.size()), coast + 2);
    } else {
      ASSERT_EQ(static_cast<int>(lines.size()), coast + 3);
      EXPECT_EQ(
          lines.back(),
          "psxy F_qt_1905_03_12_Old_Mill__Upper.gmt -R -J  -Sc0.2  -W2/0/255/0  -G120  -O -K >> temp.ps");
    }
  }
}

TEST(IntensityPage, PointsAreDrawnClassByClass) {
  const IntensityClassStyles s = styles();
  const std::vector<double> lon = {12.1, 12.2, 12.3, 12.4, 12.5, 12.6};
  const std::vector<double> lat = {43.1, 43.2, 43.3, 43.4, 43.5, 43.6};
  // Six points give six echo lines, though not one each: 4.6 is drawn in two classes and 15.5 in
  // none.
  const std::vector<double> intensity = {4.6, 0.0, 0.3, 15.5, -1.0, 7.5};
  std::vector<FixedText<20>> names = {FixedText<20>("A&B"), FixedText<20>("C"),  FixedText<20>("D"),
                                      FixedText<20>("E"),   FixedText<20>("F%"), FixedText<20>("G\"<x")};
  const IntensityPoints points{6, lon, lat, intensity, names};
  test::UnitsFolder capture;
  capture.open(4, "b.bat");
  ADDPLOTPQ(capture.units(), "", points, " -Sc0.2 !", s, "", 4, 0);
  const auto lines = capture.lines(4);
  std::vector<std::string> echoes;
  std::vector<std::string> layers;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    // Searching backwards from position 0 can match just at the start of the line, so this is a
    // test for the first word.
    if (lines[k].rfind("echo", 0) == 0) echoes.push_back(lines[k]);
    if (lines[k].rfind("psxy", 0) == 0) layers.push_back(lines[k]);
  }
  // Class 0: intensities 0, 0.3 and -1 in array order; class 9 and 23: 4.6; class 15: 7.5.
  ASSERT_EQ(echoes.size(), 6u);
  // (A,2(F9.3,2X),F4.1,2X,A,2X,2A): the 20-character name (longer once escaped), two blanks, " > ".
  EXPECT_EQ(echoes[0], "echo    12.200     43.200   0.0  C                      > temp.txt");
  // The percent sign is doubled, since a batch file would otherwise read it as the start of a
  // variable.
  EXPECT_EQ(echoes[2], "echo    12.500     43.500  -1.0  F%%                     > temp.txt");
  // An unescaped "&" would end the echo command and run the rest of the name as another one. The
  // caret makes the text one character longer, so the padding after it starts later.
  EXPECT_EQ(echoes[3], "echo    12.100     43.100   4.6  A^&B                    > temp.txt");
  // A double quote cannot turn the redirection into quoted text.
  EXPECT_EQ(echoes[4], "echo    12.600     43.600   7.5  G^\"^<x" + std::string(19, ' ') + "> temp.txt");
  EXPECT_EQ(echoes[5], echoes[3]);  // 4.6 again in class 23
  EXPECT_EQ(layers[0], "psxy temp.txt -R -J  -Sc0.2  -G0  -W004/0  -O -K >> temp.ps");
  EXPECT_EQ(layers[3], "psxy temp.txt -R -J  -Sc0.2  -G9  -W004/9  -O -K >> temp.ps");
  // Class 15 comes before the second drawing of 4.6: the passes go by class number, and points
  // keep their array order just within a class.
  EXPECT_EQ(layers[4], "psxy temp.txt -R -J  -Sc0.2  -G15  -W004/15  -O -K >> temp.ps");
  EXPECT_EQ(layers[5], "psxy temp.txt -R -J  -Sc0.2  -G23  -W004/23  -O -K >> temp.ps");
  EXPECT_EQ(lines.front(), "del temp.txt");
  EXPECT_EQ(lines.size(), 24u);
}

TEST(IntensityPage, ClosingEndsThePostScript) {
  test::UnitsFolder capture;
  capture.open(4, "b.bat");
  // The last coastline has -O but no -K, which tells GMT that no further layer follows and lets it
  // finish the PostScript. It therefore has to come after the point layers.
  GMTCLOSEPQ(capture.units(), "", 0, "", "1905", "03", "12", "X", 1, false, {}, "plot_x.ps", 4, 0);
  const auto lines = capture.lines(4);
  EXPECT_EQ(lines[0], "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps");
  EXPECT_GE(test::findLine(lines, "del temp.ps"), 0);
}

}  // namespace
}  // namespace quelt
