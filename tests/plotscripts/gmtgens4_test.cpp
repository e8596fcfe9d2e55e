// Map page batches: shape and width, names, layers, the whole page of a small case.
#include "plotscripts/gmtgens4.h"

#include <gtest/gtest.h>

#include "mapexport/setmigmt.h"
#include "plotscripts/map_region.h"
#include "plotscripts/plot_names.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

TEST(MapRegion, OrientationAndWidthFollowTheShape) {
  struct Case {
    double west, east, south, north;
    bool portrait;
    int width;
  };
  // At latitude 0 the east-west extent is the longitude span itself.
  for (const Case& c : {Case{10, 10, 0, 0, true, 17},        // one point: portrait 17 (needs dy > 0 for 13)
                        Case{1, 1.6, -0.5, 0.5, true, 13},   // dx 0.6, dy 1
                        Case{1, 1.7, -0.5, 0.5, true, 17},   // dx 0.7, dy 1: not below 0.7
                        Case{10, 11, -0.5, 0.5, true, 17},   // dx = dy: portrait
                        Case{10, 12, -0.5, 0.5, false, 17},  // dx 2, dy 1
                        Case{10, 11.2, -0.5, 0.5, false, 20}}) {
    const MapRegion r = mapRegion(1.0, {c.west, c.east, c.south, c.north});
    EXPECT_EQ(r.portrait, c.portrait) << c.east;
    EXPECT_EQ(r.width, c.width) << c.east;
  }
}

TEST(MapRegion, BoundsAreRoundedWithTheMargin) {
  const MapRegion r = mapRegion(1.0, {12.3, 13.6, 44.5, 45.4});
  EXPECT_EQ(regionText(r), "0011/0015/0044/0046");
  // A bound west of Greenwich keeps its sign rather than turning into asterisks, and lies west of
  // the extent (-3 - 2 rounds to -5, not to -4).
  EXPECT_EQ(regionText(mapRegion(2.0, {-3.0, 1.0, 40.0, 41.0})), "-5/0003/0038/0043");
}

TEST(PlotNames, ErrorPrefixOfDashesIsLeftOut) {
  const PageNamePieces plain{"F_", "ep_", "---", "m1_"};
  const PageNamePieces err{"F_", "ep_", "err_", "m0_"};
  EXPECT_EQ(nameUpToBlank(eventDataName(plain, "1905", "03", "12", "Foo_bar", 7).view()),
            "F_ep_m1_1905_03_12_Foo_bar");
  EXPECT_EQ(nameUpToBlank(eventDataName(err, "1905", "03", "12", "Foo_bar", 7).view()),
            "F_ep_err_m0_1905_03_12_Foo_bar");
  EXPECT_EQ(nameUpToBlank(pageNameOf(summaryDataName(err, "catalog.dat", 7)).view()),
            "plot_F_ep_err_m0_catalog.ps");
}

// The input stem of the names: before the first "." (from the second character) and the first
// blank; a name without "." is taken as it is, not as its 300-character field.
TEST(PlotNames, InputStem) {
  EXPECT_EQ(inputStem(FixedText<300>("catalog.dat").view()), "catalog");
  EXPECT_EQ(inputStem(FixedText<300>("inputdat").view()), "inputdat");
  EXPECT_EQ(inputStem(FixedText<300>(".hidden.dat").view()), ".hidden");
  EXPECT_EQ(inputStem(FixedText<300>("my input.dat").view()), "my");
}

TEST(PlotNames, OptionContentEndsBeforeTheMarkFoundFromTheSecondCharacter) {
  EXPECT_EQ(optionContent(" -Si0.2 !"), " -Si0.2 ");
  EXPECT_EQ(optionContent("!-M !"), "!-M ");
  EXPECT_EQ(optionContent(" -G255"), " -G255" + std::string(19, ' '));  // no mark: all 25
}

DepthClasses classes() {
  DepthClasses c;
  const double limits[8] = {0.0, 4.27, 4.27, 10.0, 20.0, 40.0, 998.0, 1000.0};
  for (int i = 0; i < 8; ++i) c.limit[i] = limits[i];
  c.colour[0] = "000/000/000";
  return c;
}

TEST(MapPages, SingleEarthquakePageOfOnePoint) {
  test::UnitsFolder capture;
  capture.open(20, "b.bat");
  const DepthClasses depth = classes();
  const FixedText<25> symbol = optionText(" -SE");
  const FixedText<25> pen = optionText(" -W001/255/000/000to");
  const FixedText<25> fill = optionText(" -G255/255/150");
  MapPageSpec s;
  s.margin = 2.0;
  s.extent = {12.3, 12.3, 44.4, 44.4};
  s.locality = "Foo_bar";
  s.localityLength = 7;
  s.prefix1 = "F_";
  s.prefix2 = "ep_";
  s.prefix3 = "erh_";
  s.methodTag = "m2_";
  s.year = "1905";
  s.month = "03";
  s.day = "12";
  s.symbolOption = symbol.view();
  s.penOption = pen.view();
  s.fillOption = fill.view();
  s.gmtEnvEnabled = true;
  s.demPath = "";
  s.depthClasses = &depth;
  s.depthPaletteName = "depthpalette.cpt";
  s.batchUnit = 20;
  s.extension = "gmt";
  FixedText<300> pageName;
  GMTGENS4(capture.units(), s, pageName);
  EXPECT_EQ(nameUpToBlank(pageName.view()), "plot_F_ep_erh_m2_1905_03_12_Foo_bar.ps");
  const auto lines = capture.lines(20);
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], "gmtset PAGE_ORIENTATION portrait");
  EXPECT_EQ(lines[1], "del temp.ps");
  EXPECT_EQ(lines[2], "echo  1  1 > cardposition.txt");
  EXPECT_EQ(lines[5], "pscoast -R0010/0014/0042/0046 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -K > temp.ps");
  EXPECT_EQ(lines[6], "REM PALETTE depth");
  EXPECT_EQ(lines[11], "echo    0.000000  000 000 000      4.269  000 000 000 >> depthpalette.cpt");
  // Only class 1 has a colour; the relief is left out, so the second coastline follows B, F, N.
  EXPECT_EQ(lines[15], "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
  EXPECT_EQ(lines[16],
            "psxy F_ep_erh_m2_1905_03_12_Foo_bar.gmt -R -J  -SE  -W001/255/000/000to  -G255/255/150  -O -K "
            ">> temp.ps");
  EXPECT_EQ(lines[17], "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps");
  EXPECT_EQ(lines[18], "del depthpalette.cpt");
  EXPECT_EQ(lines[19], "");  // the page end follows
  EXPECT_EQ(lines.back().substr(0, 4), "REM ");
}

TEST(MapPages, DepthColouredLayerUsesPsxyzWithTheDepthRange) {
  test::UnitsFolder capture;
  capture.open(20, "b.bat");
  const DepthClasses depth = classes();
  const FixedText<25> symbol = optionText(" -Si0.2");
  const FixedText<25> pen = optionText(" -W001/000/000/000");
  const FixedText<25> last = optionText(" -Cdepthpalette.cpt");
  SummaryMapPageSpec s;
  s.extent = {6.0, 19.0, 36.0, 47.0};
  s.inputFileName = "catalog.dat";
  s.stemLength = 7;
  s.kindPrefix = "F_";
  s.objectPrefix = "epi_";
  s.errorPrefix = "---";
  s.methodTag = "m0_";
  s.options = {symbol.view(), pen.view(), last.view()};
  s.depthColoured = true;
  s.depthClasses = &depth;
  s.depthPaletteName = "depthpalette.cpt";
  s.batchUnit = 20;
  SummaryMapPageNames names;
  GMTGEN4(capture.units(), s, names);
  const auto lines = capture.lines(20);
  EXPECT_EQ(lines[0], "del temp.ps");  // no orientation line without the switch
  EXPECT_EQ(lines[4], "pscoast -R0005/0020/0035/0048 -Ba1f1g1 -JM17 -Di -A4 -W1/0/0/0 -K > temp.ps");
  EXPECT_EQ(lines[15],
            "psxyz F_epi_m0_catalog.gmt -R0005/0020/0035/0048/0000/1000 -J  -Si0.2  -W001/000/000/000 "
            "-Cdepthpalette.cpt -O -K >> temp.ps");
  EXPECT_EQ(nameUpToBlank(names.pageName.view()), "plot_F_epi_m0_catalog.ps");
}

TEST(MapPages, TwoLayerPageNamesBothDataFiles) {
  test::UnitsFolder capture;
  capture.open(20, "b.bat");
  const DepthClasses depth = classes();
  const FixedText<25> lines1 = optionText(" -M");
  const FixedText<25> pen = optionText(" -W001/000/000/255ta");
  const FixedText<25> circles = optionText(" -SE");
  const FixedText<25> none = optionText("");
  SummaryMapPageSpec s;
  s.extent = {6.0, 19.0, 36.0, 47.0};
  s.inputFileName = "catalog.dat";
  s.stemLength = 7;
  s.kindPrefix = "Bootstrap_";
  s.objectPrefix = "box_";
  s.secondObjectPrefix = "cir_";
  s.errorPrefix = "---";
  s.methodTag = "m3_";
  s.options = {lines1.view(), pen.view(), circles.view(), pen.view(), none.view()};
  s.depthClasses = &depth;
  s.depthPaletteName = "depthpalette.cpt";
  s.demPath = "relief.grd";
  s.batchUnit = 20;
  SummaryMapPageNames names;
  GMTGEN5(capture.units(), s, names);
  const auto lines = capture.lines(20);
  // 13.0 x cos(41.5) = 9.7 wide, 11 high: portrait, not narrow.
  EXPECT_EQ(lines[4], "pscoast -R0005/0020/0035/0048 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -K > temp.ps");
  EXPECT_EQ(lines[14], "del dempalette.cpt");  // relief lines after the palette
  EXPECT_EQ(lines[26], "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
  EXPECT_EQ(lines[27], "psxy Bootstrap_box_m3_catalog.gmt -R -J  -M  -W001/000/000/255ta  -O -K >> temp.ps");
  EXPECT_EQ(lines[28],
            "psxy Bootstrap_cir_m3_catalog.gmt -R -J  -SE  -W001/000/000/255ta   -O -K >> temp.ps");
}

}  // namespace
}  // namespace quelt
