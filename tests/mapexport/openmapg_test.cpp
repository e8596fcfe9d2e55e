/*
 * Checks OPENMAPG and CLOSEMAPG, which open and close the summary MIF and MID pairs of one method,
 * and the heads written into the MIF files. The Summary fixture first has the unit numbers
 * assigned for plain or bootstrap results and then opens the families that are switched on. Tests
 * compare the whole set of files in the folder, so a file too many fails as well as one too few.
 * MIGEPQ, which writes the head for intensity points, is checked at the end.
 */
#include "mapexport/openmapg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "mapexport/migeebm.h"
#include "mapexport/plot_folders.h"
#include "platform/namenotbm.h"
#include "platform/unit_numbers.h"
#include "support/export_fixture.h"

namespace quelt {
namespace {

using test::ExportFixture;

// Only regular files count, because the BOOTSTRAP folder lies inside SUMMARY and would otherwise
// appear among the plain files. The set makes the order of the directory listing irrelevant.
std::set<std::string> summaryFiles(const ExportFixture& f, const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(f.folder() / "OUT" / "MAPINFO" / folder)) {
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  }
  return names;
}

struct Summary {
  ExportFixture f;
  int outfull = 0;
  ExportNames names;

  Summary() { f.makePlotFolders(); }
  // The unit words are filled first, since OPENMAPG opens its files on them. They stay in the run
  // afterwards, and close() uses whichever kind was opened last.
  void open(int m, bool bootstrap, bool card, const MapinfoFamilySwitches& families) {
    UnitWords& u = f.run().unitWords;
    if (bootstrap)
      NAMEYESBMAP(m, outfull, u.summaryMapinfo, u.eventMapinfo);
    else
      NAMENOTBMAP(m, outfull, u.summaryMapinfo, u.eventMapinfo);
    names.prefix1 = bootstrap ? "Bootstrap_" : "F_";
    const PlotFolder folder = bootstrap ? kMapinfoSummaryBootstrapFolder : kMapinfoSummaryFolder;
    OPENMAPG(f.ctx().units, m, f.run().inputFileName.view(), names, f.run().outputPath.view(),
             f.work().plotFolders.folder[folder].text.view(), card, families, u.summaryMapinfo,
             f.run().methodEnabled);
  }
  void close(int m, bool card, const MapinfoFamilySwitches& families) {
    CLOSEMAPG(f.ctx().units, f.ctx().console, m, card, families, f.run().unitWords.summaryMapinfo,
              f.run().methodEnabled, 6, 10.0, 4.27);
  }
};

constexpr MapinfoFamilySwitches kEveryFamily = {true, true, true, true, true, true,
                                                true, true, true, true, true};

// Eleven switches open fifteen families, so some switches stand for more than one. Method 2 names
// its error files "erh_", where method 0 has "err_".
TEST(OpenmapgTest, AllFifteenPlainFamiliesWithTheirHeads) {
  Summary s;
  s.f.run().methodEnabled[2] = true;
  s.open(2, false, true, kEveryFamily);
  EXPECT_EQ(s.names.methodTag.view(), "m2_");
  s.close(2, true, kEveryFamily);
  const std::set<std::string> expected = {
      "F_epi_m2_sample",       "F_box_m2_sample",       "F_cir_m2_sample",      "F_azi_m2_sample",
      "F_azc_m2_sample",       "F_epi_erh_m2_sample",   "F_epi_bst_m2_sample",  "F_box_erh_m2_sample",
      "F_box_bst_m2_sample",   "F_azi_erh_m2_sample",   "F_azi_bst_m2_sample",  "F_box_M_erh_m2_sample",
      "F_cir_M_erh_m2_sample", "F_box_M_bst_m2_sample", "F_cir_M_bst_m2_sample"};
  std::set<std::string> files;
  for (const std::string& name : expected) {
    files.insert(name + ".mid");
    files.insert(name + ".mif");
  }
  EXPECT_EQ(summaryFiles(s.f, "SUMMARY"), files);
  // The MID file has no head: it exists from the opening on but stays empty until a row is
  // written.
  EXPECT_EQ(s.f.text("OUT\\MAPINFO\\SUMMARY\\F_box_erh_m2_sample.mid"), "");
  const std::vector<std::string> head = s.f.lines("OUT\\MAPINFO\\SUMMARY\\F_box_erh_m2_sample.mif");
  // Three lines, one line for each of the 60 columns, "data" and a blank: 3 + 60 + 2 = 65. The
  // columns fill indexes 3 to 62, so index 38 is the 36th. The count in "Columns 60" has to agree
  // with the lines that follow, or MapInfo cannot read the table.
  ASSERT_EQ(head.size(), 65u);
  EXPECT_EQ(head[0], "Version 300");
  EXPECT_EQ(head[1], "CoordSys Earth Projection 1, 0");
  EXPECT_EQ(head[2], "Columns 60");
  EXPECT_EQ(head[38], "Hyp_Semi_ax_Plunge_me_errh Decimal(8,3)");
  EXPECT_EQ(head[63], "data");
  EXPECT_EQ(head[64], "");
  // The two ends of method 2's range: fifteen pairs are thirty units, which in steps of ten run
  // from base + 2 to base + 292.
  EXPECT_FALSE(s.f.ctx().units.isOpen(kSummaryMapinfoUnitBase + 2));
  EXPECT_FALSE(s.f.ctx().units.isOpen(kSummaryMapinfoUnitBase + 292));
}

TEST(OpenmapgTest, MethodZeroErrorsAndBootstrapResults) {
  Summary s;
  s.f.run().methodEnabled[0] = true;
  // A single switch gives a single pair. Closing with every switch on afterwards is harmless,
  // because families that are not open are passed over.
  s.open(0, false, true, {false, false, false, true, false, false, false, false, false, false, false});
  s.close(0, true, kEveryFamily);
  EXPECT_EQ(summaryFiles(s.f, "SUMMARY"),
            (std::set<std::string>{"F_epi_err_m0_sample.mid", "F_epi_err_m0_sample.mif"}));

  // Bootstrap results map their digits so that the "bst_" families stay shut.
  s.open(0, true, true, {true, true, false, true, false, false, false, false, false, true, false});
  // Bootstrap results have a unit base of their own, apart from that of the plain results. The
  // four switches set here open six families.
  EXPECT_TRUE(s.f.ctx().units.isOpen(kSummaryMapinfoBootstrapUnitBase));
  s.close(0, true, {true, true, false, true, false, false, false, false, false, true, false});
  EXPECT_EQ(summaryFiles(s.f, "SUMMARY/BOOTSTRAP"),
            (std::set<std::string>{
                "Bootstrap_epi_m0_sample.mid", "Bootstrap_epi_m0_sample.mif", "Bootstrap_box_m0_sample.mid",
                "Bootstrap_box_m0_sample.mif", "Bootstrap_cir_m0_sample.mid", "Bootstrap_cir_m0_sample.mif",
                "Bootstrap_epi_err_m0_sample.mid", "Bootstrap_epi_err_m0_sample.mif",
                "Bootstrap_box_M_err_m0_sample.mid", "Bootstrap_box_M_err_m0_sample.mif",
                "Bootstrap_cir_M_err_m0_sample.mid", "Bootstrap_cir_M_err_m0_sample.mif"}));
}

TEST(OpenmapgTest, DisabledMethodOrCardOff) {
  Summary s;
  s.names.methodTag = "xx_";
  // For a method that is not enabled OPENMAPG returns without touching anything, so the tag set
  // above survives. An enabled method gets its tag even with the card off, since other file names
  // are built from it.
  s.open(4, false, true, kEveryFamily);  // method 4 is not enabled
  EXPECT_EQ(s.names.methodTag.view(), "xx_");
  s.f.run().methodEnabled[4] = true;
  s.open(4, false, false, kEveryFamily);  // the card is off: the tag only
  EXPECT_EQ(s.names.methodTag.view(), "m4_");
  EXPECT_TRUE(summaryFiles(s.f, "SUMMARY").empty());
  // Closing families that were never opened changes nothing.
  s.close(4, true, kEveryFamily);
  EXPECT_TRUE(summaryFiles(s.f, "SUMMARY").empty());
}

TEST(OpenmapgTest, InputNameWithoutDotAndPointHead) {
  Summary s;
  // Without a dot there is no extension to cut off, and the whole name goes into the file name.
  s.f.run().inputFileName = "quakes";
  s.open(0, false, true, {true, false, false, false, false, false, false, false, false, false, false});
  s.close(0, true, kEveryFamily);
  EXPECT_TRUE(s.f.exists("OUT\\MAPINFO\\SUMMARY\\F_epi_m0_quakes.mif"));

  // MIGEPQ writes to a unit that is already open, so the test opens and closes it itself. The nine
  // lines, with the final blank, are the head that comes before the points in a per-earthquake
  // "qt_" file.
  s.f.ctx().units.open(9, "OUT\\points.mif");
  MIGEPQ(s.f.ctx().units, 9);
  s.f.ctx().units.close(9);
  const std::vector<std::string> head = s.f.lines("OUT\\points.mif");
  const std::vector<std::string> expected = {"Version 300",
                                             "CoordSys Earth Projection 1, 0",
                                             "Columns 4",
                                             "Locality_Latitude  Decimal(7,4)",
                                             "Locality_Longitude Decimal(7,4)",
                                             "Locality_Intensity Decimal(5,1)",
                                             "Locality_Name Char(20)",
                                             "data",
                                             ""};
  EXPECT_EQ(head, expected);
}

}  // namespace
}  // namespace quelt
