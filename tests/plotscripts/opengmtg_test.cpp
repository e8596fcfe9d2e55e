// Summary GMT file set: which files open, their names and units, the pages at the end.
#include "plotscripts/opengmtg.h"

#include <gtest/gtest.h>

#include "platform/namenotbm.h"
#include "platform/unit_numbers.h"
#include "support/golden.h"
#include "support/plot_export_fixture.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// The tests fill the name tables for a method and kind, open the set, and close it to get the
// batch files, which they read back. The fixture holds the run, the units and the output folder
// that these steps share.
class SummarySetTest : public ::testing::Test {
 protected:
  // Both calls fill the same three tables of the run, so a test that changes method or kind has to
  // call this again before it opens or closes the next set.
  void tables(int m, bool bootstrapKind) {
    UnitWords& u = fx.run().unitWords;
    if (bootstrapKind)
      NAMEYESBGMT(m, u.outfull, u.summaryGmt, u.eventGmt);
    else
      NAMENOTBGMT(m, u.outfull, u.summaryGmt, u.eventGmt);
  }
  // Element 0 is the switch of the whole set: with it off nothing opens, whatever the families
  // say. One family therefore needs two elements on, for example 0 and 2 for the boxes.
  static GmtKindSwitches only(int family) {
    GmtKindSwitches s{};
    s[0] = true;
    s[static_cast<std::size_t>(family)] = true;
    return s;
  }
  test::PlotExportFixture fx;
};

TEST_F(SummarySetTest, MethodNotEnabledOrNoCardOpensNothing) {
  tables(2, false);
  GmtKindSwitches all{};
  all.fill(true);
  OPENGMTG(fx.ctx(), fx.work(), 2, false, all);  // method 2 not enabled
  EXPECT_FALSE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 2));
  fx.run().methodEnabled[2] = true;
  all[0] = false;
  // The method is enabled by now, so element 0 alone keeps the unit closed.
  OPENGMTG(fx.ctx(), fx.work(), 2, false, all);
  EXPECT_FALSE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 2));
  // The method's tag is in place even after two calls that opened no file.
  EXPECT_EQ(fx.work().names.methodTag.view(), "m2_");
  CLOSEGMTG(fx.ctx(), fx.work(), 2, false, all, 1.0);
  EXPECT_FALSE(fx.exists("out\\GMT\\SUMMARY\\F_epi_m2_catalog.bat"));
}

TEST_F(SummarySetTest, BoxFamilyOpensThreeFilesAndEndsWithAPolygonPage) {
  fx.run().methodEnabled[3] = true;
  tables(3, false);
  OPENGMTG(fx.ctx(), fx.work(), 3, false, only(2));
  // A unit is the base plus a file's tens plus the method: for method 3 the box data are at 20 +
  // 3, their batch at 30 + 3 and the circle data at 40 + 3. The epicentre unit, 0 + 3, belongs to
  // another family and stays closed.
  EXPECT_TRUE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 23));
  EXPECT_TRUE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 33));
  EXPECT_TRUE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 43));
  EXPECT_FALSE(fx.ctx().units.isOpen(kSummaryGmtUnitBase + 3));
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 23), "out\\GMT\\SUMMARY\\F_box_m3_catalog.gmt");
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 33), "out\\GMT\\SUMMARY\\F_box_m3_catalog.bat");
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 43), "out\\GMT\\SUMMARY\\F_cir_m3_catalog.gmt");

  CLOSEGMTG(fx.ctx(), fx.work(), 3, false, only(2), 1.0);
  for (int unit : {kSummaryGmtUnitBase + 23, kSummaryGmtUnitBase + 33, kSummaryGmtUnitBase + 43})
    EXPECT_FALSE(fx.ctx().units.isOpen(unit));
  const auto lines = fx.lines("out\\GMT\\SUMMARY\\F_box_m3_catalog.bat");
  EXPECT_EQ(lines[0], "rem SET gswin32c");
  // The exact index pins the place of the boxes in the batch. The searches that compare with 0
  // only ask that the line is there.
  EXPECT_EQ(
      test::findLine(lines, "psxy F_box_m3_catalog.gmt -R -J  -M  -W001/000/000/255    -O -K >> temp.ps"),
      25);
  EXPECT_GE(
      test::findLine(lines, "psxy F_cir_m3_catalog.gmt -R -J  -SE  -W001/000/000/255     -O -K >> temp.ps"),
      0);
  // The page name stands in a field of 300 characters: plot_F_box_m3_catalog.ps takes 24 of them,
  // which leaves 276 blanks.
  EXPECT_GE(test::findLine(lines, "copy temp.ps  PS\\plot_F_box_m3_catalog.ps" + std::string(276, ' ')), 0);
  EXPECT_TRUE(test::matchesGolden(fx.path("out\\GMT\\SUMMARY\\F_box_m3_catalog.bat"),
                                  "plotscripts_summary_batches", "F_box_m3_catalog.bat"));
}

TEST_F(SummarySetTest, EpicentrePageIsDepthColouredWithTheMethodSymbol) {
  fx.run().methodEnabled[0] = true;
  tables(0, false);
  OPENGMTG(fx.ctx(), fx.work(), 0, false, only(1));
  CLOSEGMTG(fx.ctx(), fx.work(), 0, false, only(1), 1.0);
  const auto lines = fx.lines("out\\GMT\\SUMMARY\\F_epi_m0_catalog.bat");
  // psxyz needs a depth range after the four map limits, hence the two extra fields 0000/1000. The
  // palette then colours each symbol by its depth.
  EXPECT_GE(test::findLine(lines,
                           "psxyz F_epi_m0_catalog.gmt -R0005/0020/0035/0048/0000/1000 -J  -Si0.2  "
                           "-W001/000/000/000 -Cdepthpalette.cpt -O -K >> temp.ps"),
            0);
  EXPECT_GE(
      test::findLine(lines, "pscoast -R0005/0020/0035/0048 -Ba1f1g1 -JM17 -Di -A4 -W1/0/0/0 -K > temp.ps"),
      0);
}

// The pages of the summary files take in what the files drew: the records appended since the set
// was opened (a box of the plain results reaching south of the map extent, a sample epicentre of
// the bootstrap results west of Greenwich), each kind its own.
TEST_F(SummarySetTest, PagesEncloseWhatTheirFilesDrew) {
  fx.run().methodEnabled[0] = true;
  // Both sets are opened before any extent is added, because opening a set empties its extents.
  for (bool bootstrapKind : {false, true}) {
    tables(0, bootstrapKind);
    OPENGMTG(fx.ctx(), fx.work(), 0, bootstrapKind, only(2));
  }
  GeoExtent box;
  box.add(12.0, 33.2);
  // The first index is the kind, 0 plain and 1 bootstrap, and the second the file, with the same
  // number as the tens of its unit: 2 for the boxes, 4 for the circles.
  fx.work().drawn.summary[0][2].add(box);  // "box_" of the plain results
  GeoExtent sample;
  sample.add(-2.5, 40.0);
  fx.work().drawn.summary[1][4].add(sample);  // "cir_" of the bootstrap results
  // The loop above ended with the bootstrap names in the tables, so the plain ones are filled in
  // again before the plain set is closed.
  tables(0, false);
  CLOSEGMTG(fx.ctx(), fx.work(), 0, false, only(2), 1.0);
  tables(0, true);
  CLOSEGMTG(fx.ctx(), fx.work(), 0, true, only(2), 1.0);
  // Latitude 33.2 is rounded outwards to 33 and moves the south side from 35; the other three
  // sides already hold the box and stay.
  EXPECT_GE(test::findLine(fx.lines("out\\GMT\\SUMMARY\\F_box_m0_catalog.bat"),
                           "pscoast -R0005/0020/0033/0048 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -K > temp.ps"),
            0);
  // The sample was added to the circle file, yet it widens the box page, since that page draws
  // both files. Longitude -2.5 goes outwards to -3, and the south side stays at 35 because the box
  // of the plain kind does not count here.
  EXPECT_GE(test::findLine(fx.lines("out\\GMT\\SUMMARY\\BOOTSTRAP\\Bootstrap_box_m0_catalog.bat"),
                           "pscoast -R-3/0020/0035/0048 -Ba1f1g1 -JM017 -Di -A4 -W1/0/0/0 -K > temp.ps"),
            0);
  // Opening the set again starts from nothing.
  OPENGMTG(fx.ctx(), fx.work(), 0, false, only(2));
  EXPECT_TRUE(fx.work().drawn.summary[0][2].empty());
}

TEST_F(SummarySetTest, ErrorFamiliesNameTheirErrorPieceByMethod) {
  fx.run().methodEnabled[0] = true;
  fx.run().methodEnabled[4] = true;
  tables(0, false);
  // The tens of an error unit do not follow the family number: family 6 starts at 100, family 10
  // uses 140 and 160, and family 5 uses 170. The method is added as before, so method 4 of family
  // 10 has units 144 and 164.
  OPENGMTG(fx.ctx(), fx.work(), 0, false, only(6));
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 100), "out\\GMT\\SUMMARY\\F_box_err_m0_catalog.gmt");
  CLOSEGMTG(fx.ctx(), fx.work(), 0, false, only(6), 1.0);
  tables(4, false);
  OPENGMTG(fx.ctx(), fx.work(), 4, false, only(10));
  // The error piece depends on the method: err in the box name of method 0, M_erh in that of
  // method 4.
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 144), "out\\GMT\\SUMMARY\\F_box_M_erh_m4_catalog.gmt");
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 164), "out\\GMT\\SUMMARY\\F_cir_M_erh_m4_catalog.gmt");
  OPENGMTG(fx.ctx(), fx.work(), 4, false, only(5));
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtUnitBase + 174), "out\\GMT\\SUMMARY\\F_epi_bst_m4_catalog.gmt");
  // The batch read below belongs to family 10, so the set is closed with the switches of that
  // family.
  CLOSEGMTG(fx.ctx(), fx.work(), 4, false, only(10), 1.0);
  const auto lines = fx.lines("out\\GMT\\SUMMARY\\F_box_M_erh_m4_catalog.bat");
  EXPECT_GE(test::findLine(
                lines, "psxy F_box_M_erh_m4_catalog.gmt -R -J  -M  -W001/000/255/255    -O -K >> temp.ps"),
            0);
}

TEST_F(SummarySetTest, BootstrapKindNamesSizesAndTextures) {
  fx.run().methodEnabled[1] = true;
  tables(1, true);
  GmtKindSwitches s{};
  s[0] = s[1] = s[2] = s[4] = true;
  OPENGMTG(fx.ctx(), fx.work(), 1, true, s);
  // The bootstrap kind counts its units from a base of its own, so both kinds of one method can be
  // open together.
  EXPECT_EQ(fx.ctx().units.name(kSummaryGmtBootstrapUnitBase + 1),
            "out\\GMT\\SUMMARY\\BOOTSTRAP\\Bootstrap_epi_m1_catalog.gmt");
  CLOSEGMTG(fx.ctx(), fx.work(), 1, true, s, 1.0);
  const auto epi = fx.lines("out\\GMT\\SUMMARY\\BOOTSTRAP\\Bootstrap_epi_m1_catalog.bat");
  EXPECT_GE(test::findLine(epi,
                           "psxyz Bootstrap_epi_m1_catalog.gmt -R0005/0020/0035/0048/0000/1000 -J  -Sc0.1  "
                           "-W001/255/000/000 -Cdepthpalette.cpt -O -K >> temp.ps"),
            0);
  const auto box = fx.lines("out\\GMT\\SUMMARY\\BOOTSTRAP\\Bootstrap_box_m1_catalog.bat");
  // The letters after the pen colour are the GMT line texture: ta draws the boxes dashed, and to
  // draws the error ellipses below dotted.
  EXPECT_GE(test::findLine(
                box, "psxy Bootstrap_box_m1_catalog.gmt -R -J  -M  -W001/255/000/000ta  -O -K >> temp.ps"),
            0);
  const auto err = fx.lines("out\\GMT\\SUMMARY\\BOOTSTRAP\\Bootstrap_epi_erh_m1_catalog.bat");
  EXPECT_GE(test::findLine(err,
                           "psxy Bootstrap_epi_erh_m1_catalog.gmt -R -J  -SE  -W001/255/000/000to   -O -K >> "
                           "temp.ps"),
            0);
}

TEST_F(SummarySetTest, ReopeningStartsTheFilesEmpty) {
  fx.run().methodEnabled[0] = true;
  // The old record is written before the set is opened, and nothing is added afterwards. An empty
  // file at the end therefore shows that opening replaces the contents and does not append to
  // them.
  test::writeFile(fx.path("out\\GMT\\SUMMARY\\F_epi_m0_catalog.gmt"), "stale record of an earlier run\n");
  tables(0, false);
  OPENGMTG(fx.ctx(), fx.work(), 0, false, only(1));
  CLOSEGMTG(fx.ctx(), fx.work(), 0, false, only(1), 1.0);
  EXPECT_TRUE(fx.lines("out\\GMT\\SUMMARY\\F_epi_m0_catalog.gmt").empty());
}

}  // namespace
}  // namespace quelt
