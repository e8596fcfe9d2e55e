// Per-method summary batches: SETTING.BAT, master batches, regional map batch with its legend and
// end.
#include "plotscripts/gmtresumegen.h"

#include <gtest/gtest.h>

#include <string>

#include "mapexport/openmapg.h"
#include "mapexport/setmigmt.h"
#include "platform/unit_numbers.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/resgenendbat.h"
#include "support/golden.h"
#include "support/plot_export_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Exercises the writers of the summary batches through one fixture. SetUp gives the run an input
// name, blank palette ranges and a style for each method; a test then enables methods and calls
// GMTRESUME or GMTRESUMEGEN, which open files on units and leave unit numbers in plotUnits.
// RESGENENDBAT ends the regional batch on the unit that GMTRESUMEGEN opened, so it has to follow
// that call and precede closeAll. Results are checked as unit names, as single lines or against
// golden files.
class SummaryBatchesTest : public ::testing::Test {
 protected:
  // Both ranges are eleven characters wide, the length of a text such as 001/100/005. Left blank
  // they select the defaults, so a test sets a range only when it needs its own.
  void SetUp() override {
    fx.run().inputFileName = "quakes.dat";
    fx.run().percentPaletteRange = std::string(11, ' ');
    fx.run().anglePaletteRange = std::string(11, ' ');
    // Styles are filled for methods 0 to 6 at once, so a test can enable another method midway
    // without more setup.
    for (int m = 0; m <= 6; ++m) {
      SETMIGMT(m, 6, fx.run().methodEnabled, 10.0, 4.27, fx.ctx().console, fx.work().methodStyle);
    }
  }
  // Flags add up, since nothing here clears an earlier one, while the tag follows the last call.
  // After method(0) and method(3) both methods are enabled and the tag is that of 3.
  void method(int m) {
    fx.run().methodEnabled[static_cast<std::size_t>(m)] = true;
    fx.work().names.methodTag = methodTagOf(m);
  }
  test::PlotExportFixture fx;
  // Lives as long as one test, so a second writer call in that test works on the numbers left by
  // the first.
  PlotUnits plotUnits{};
};

TEST_F(SummaryBatchesTest, SettingFileHoldsTheEightFixedLines) {
  method(2);
  fx.run().bootstrapEnabled = true;
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 2);
  const std::vector<std::string> expected = {
      "set \"orientdim=0/21/0/29.7",
      "set \"limits=06/20/35/48\"",
      "set \"pro=M17.8\"",
      "set \"frame=a0.5f0.5g0.5WSne\"",
      "set \"frameb=a0.5f0.5g0.5nESw\"",
      "set \"limitsr=06/19/36/48\"",
      "set \"pror=M4.5\"",
      "set \"framer=a1f1g1WSne\"",
  };
  // Read with no closeAll before it, unlike the master batches: the settings have to be readable
  // as soon as GMTRESUME returns.
  EXPECT_EQ(fx.lines("out\\CARDS\\SETTING.BAT"), expected);
}

TEST_F(SummaryBatchesTest, MasterBatchesOfAMethodOnTheirUnits) {
  method(0);
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 0);
  EXPECT_EQ(plotUnits[kMasterBatchWord], kMasterBatchUnitBase);
  // Each kind of master batch has a band of twenty units, and the method number is the offset
  // within it. The fifth kind starts at base + 80, so method 6 has its cards batch on base + 86;
  // methods up to 6 stay well inside their band.
  EXPECT_EQ(plotUnits[kMasterBatchWord + 4], kMasterBatchUnitBase + 80);
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase), "out\\CARDS\\Resume_H_epi_m0.bat");
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase + 20), "out\\CARDS\\Resume_H_azi_m0.bat");
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase + 40), "out\\CARDS\\Resume_H_mag_m0.bat");
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase + 60), "out\\CARDS\\Resume_H_dep_m0.bat");
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase + 80), "out\\CARDS\\Cards_Earthquake_m0.bat");
  method(6);
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 6);
  EXPECT_EQ(fx.ctx().units.name(kMasterBatchUnitBase + 86), "out\\CARDS\\Cards_Earthquake_m6.bat");
  EXPECT_TRUE(fx.ctx().units.isOpen(kMasterBatchUnitBase));  // the first method's batches are untouched
  // Closing waits until after the isOpen check, which needs the units of method 0 still attached.
  // The golden comparison then reads a finished file.
  fx.ctx().units.closeAll();
  EXPECT_TRUE(test::matchesGolden(fx.path("out\\CARDS\\Resume_H_azi_m6.bat"), "plotscripts_summary_batches",
                                  "Resume_H_azi_m6.bat"));
}

TEST_F(SummaryBatchesTest, MasterBatchPaletteAndGradientLines) {
  method(1);
  fx.run().percentPaletteRange = "    100/005";  // first four characters blank: the default range
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 1);
  fx.ctx().units.closeAll();
  auto lines = fx.lines("out\\CARDS\\Resume_H_mag_m1.bat");
  // Counted from the end, so the check does not depend on how many lines come before the palette.
  EXPECT_EQ(lines[lines.size() - 3], "makecpt -Cseis -T0/100/10 -Z -I > palette_epiperc.cpt");
  EXPECT_EQ(lines.back(), "grdgradient  -Gquelt_dem_gradient.grd -A4 -Nt");

  // With its first four characters filled, the range goes into -T exactly as given, in place of
  // 0/100/10.
  fx.run().percentPaletteRange = "001/100/005";
  fx.run().demPath = "dem.grd";
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 1);
  fx.ctx().units.closeAll();
  lines = fx.lines("out\\CARDS\\Resume_H_mag_m1.bat");
  EXPECT_EQ(lines[lines.size() - 3], "makecpt -Cseis -T001/100/005 -Z -I > palette_epiperc.cpt");
  EXPECT_EQ(lines.back(), "grdgradient dem.grd -Gquelt_dem_gradient.grd -A4 -Nt");

  // A relief grid whose path holds blanks is one quoted word, as on the other relief lines.
  fx.run().demPath = "C:\\dem data (z)\\Xdem.grd";
  GMTRESUME(fx.ctx(), fx.work(), plotUnits, 1);
  fx.ctx().units.closeAll();
  // Looks at the cards batch instead of the magnitude one, which shows that the gradient line ends
  // this kind too.
  lines = fx.lines("out\\CARDS\\Cards_Earthquake_m1.bat");
  EXPECT_EQ(lines.back(), "grdgradient \"C:\\dem data (z)\\Xdem.grd\" -Gquelt_dem_gradient.grd -A4 -Nt");
}

TEST_F(SummaryBatchesTest, RegionalMapBatchWithBootstrap) {
  method(1);
  fx.run().bootstrapEnabled = true;
  GMTRESUMEGEN(fx.ctx(), fx.work(), plotUnits, 1);
  // The regional units carry the method number as their offset as well, here base + 1 for method
  // 1.
  EXPECT_EQ(plotUnits[kRegionalMapBatchWord], kRegionalMapBatchUnitBase + 1);
  EXPECT_EQ(plotUnits[kColouredBoxServiceWord], kColouredBoxServiceUnitBase + 1);
  EXPECT_EQ(plotUnits[kBootstrapBoxServiceWord], kBootstrapBoxServiceUnitBase + 1);
  EXPECT_EQ(plotUnits[kAzimuthSummaryWord], kAzimuthSummaryUnitBase + 1);
  EXPECT_EQ(fx.ctx().units.name(kAzimuthSummaryUnitBase + 1),
            "out\\HISTOGRAM\\outsummary_histogram_azimuth_m1.dat");
  EXPECT_EQ(fx.ctx().units.name(kBootstrapBoxServiceUnitBase + 1),
            "out\\CARDS\\Service_azi_bst_m1_quakes.bat");
  EXPECT_EQ(fx.ctx().units.name(kColouredBoxServiceUnitBase + 1),
            "out\\CARDS\\Service_colored_box_m1_quakes.bat");
  // The page name sits in a blank-padded field. The name takes 32 characters, and the 33rd
  // compared is the first blank after it, so a longer name would fail; the input's .dat is gone.
  EXPECT_EQ(fx.work().regionalPageName.view().substr(0, 33), "Resume_Regional_m1_quakes_map.ps ");
  EXPECT_TRUE(fx.exists("out\\CARDS\\Resume_R_Legend.bat"));  // first enabled method
  EXPECT_TRUE(fx.exists("out\\CARDS\\palette_angle.cpt"));
  EXPECT_EQ(fx.work().palettes.angle.rows, 45);

  // Ends the map while its unit is still open, and must close that unit alone. The golden file
  // below therefore covers the beginning and the end of the batch together.
  RESGENENDBAT(fx.ctx().units, false, "", 0, {}, fx.work().regionalPageName.view(),
               kRegionalMapBatchUnitBase + 1);
  EXPECT_FALSE(fx.ctx().units.isOpen(kRegionalMapBatchUnitBase + 1));
  EXPECT_TRUE(fx.ctx().units.isOpen(kColouredBoxServiceUnitBase + 1));  // the service batches stay open
  fx.ctx().units.closeAll();
  EXPECT_TRUE(test::matchesGolden(fx.path("out\\CARDS\\Resume_Regional_m1_quakes.bat"),
                                  "plotscripts_summary_batches", "Resume_Regional_m1_quakes.bat"));
  EXPECT_TRUE(test::matchesGolden(fx.path("out\\CARDS\\Resume_R_Legend.bat"), "plotscripts_summary_batches",
                                  "Resume_R_Legend.bat"));
}

TEST_F(SummaryBatchesTest, RegionalMapBatchWithoutBootstrapAndWithRelief) {
  method(0);
  // Method 0 stays enabled beside 3, so the batch written below is not that of the first enabled
  // method and must leave the legend alone.
  method(3);
  fx.run().demPath = "relief.grd";
  fx.run().anglePaletteRange = "001/090/002";
  GMTRESUMEGEN(fx.ctx(), fx.work(), plotUnits, 3);
  EXPECT_FALSE(fx.exists("out\\CARDS\\Resume_R_Legend.bat"));  // method 0 comes first
  // Without bootstrap neither the azimuth summary nor the coloured box batch may be opened.
  EXPECT_FALSE(fx.ctx().units.isOpen(kAzimuthSummaryUnitBase + 3));
  EXPECT_FALSE(fx.ctx().units.isOpen(kColouredBoxServiceUnitBase + 3));
  fx.ctx().units.closeAll();
  const auto lines = fx.lines("out\\CARDS\\Resume_Regional_m3_quakes.bat");
  EXPECT_EQ(lines[4].size(), 304u);  // the page name in its full field
  EXPECT_EQ(test::findLine(lines, "makecpt -Cseis -T001/090/002 -Z -I > palette_angle.cpt"), 19);
  EXPECT_EQ(lines[lines.size() - 5], "del quelt_dem_gradient.grd");
  EXPECT_EQ(lines[lines.size() - 3],
            "grdimage relief.grd -Cdempalette.cpt -R -J -Iquelt_dem_gradient.grd -O -K >> "
            "temp.ps");
  // The coastlines have to follow the relief image: GMT paints in the order of the commands, and
  // an image added later would cover them.
  EXPECT_EQ(lines.back(), "pscoast -R -J -B%frame% -Dh -A400/0/4 -Na1 -W1/0/0/0 -O -K >> temp.ps");
}

TEST_F(SummaryBatchesTest, InputNameWithoutExtensionEndsAtItsFirstBlank) {
  method(2);
  fx.run().inputFileName = "quakes";
  GMTRESUMEGEN(fx.ctx(), fx.work(), plotUnits, 2);
  // The result has the same form as for quakes.dat, so a missing extension changes neither the
  // batch name nor the page name.
  EXPECT_EQ(fx.ctx().units.name(kRegionalMapBatchUnitBase + 2), "out\\CARDS\\Resume_Regional_m2_quakes.bat");
  EXPECT_EQ(fx.work().regionalPageName.view().substr(0, 33), "Resume_Regional_m2_quakes_map.ps ");
}

TEST_F(SummaryBatchesTest, RegionalEndWithoutABegunMapWritesNothing) {
  // No GMTRESUMEGEN call comes first, so nothing is attached to this unit.
  RESGENENDBAT(fx.ctx().units, false, "", 0, {}, "x.ps", kRegionalMapBatchUnitBase + 4);
  // Fortran runtimes commonly name the file of an unnamed unit fort.N; its absence shows that the
  // call did not create one.
  EXPECT_FALSE(fx.exists("fort." + std::to_string(kRegionalMapBatchUnitBase + 4)));
}

}  // namespace
}  // namespace quelt
