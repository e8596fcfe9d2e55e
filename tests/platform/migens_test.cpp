/*
 * Checks the file names built from prefixes, a method tag and either an event's date and locality
 * or the input file's name, and the opening of those files on numbered units. Two builders fill
 * the name parts with fixed values, so that a case varies just what it is about. With unit 0 the
 * routines build the name and open nothing; with another unit they open the file below the test's
 * own folder and return a status, 0 on success. The tests that open files make the parent folders
 * first, one level at a time, outermost first.
 */
#include "platform/migens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "support/test_support.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::rtrim;
using test::UnitsFolder;

// The folder creation flag is not set here; a test that wants the event's sub-folder made, or must
// not have it made, sets the flag itself. The length 5 takes in the whole of "Ville".
PerEventFileName parts(std::string_view p1, std::string_view p2, std::string_view p3) {
  PerEventFileName n;
  n.firstFolder = "OUT\\";
  n.secondFolder = "HISTOGRAM\\";
  n.year = "1781";
  n.month = "06";
  n.day = "03";
  n.locality = "Ville";
  n.localityLength = 5;
  n.prefix1 = p1;
  n.prefix2 = p2;
  n.prefix3 = p3;
  n.methodTag = "m2_";
  n.extension = "xls";
  return n;
}

TEST(MigensTest, NamesWithoutOpening) {
  struct Case {
    std::string_view p1, p2, p3;
    const char* name;
  };
  // A third prefix that begins with three dashes is left out, whatever follows them ("---xyz"),
  // while "--" enters the name as it is. The first prefix of 16 letters is cut to its first 12, A
  // to L.
  const Case cases[] = {
      {"H_", "epi_lat_", "bst_", "H_epi_lat_bst_m2_1781_06_03_Ville.xls"},
      {"F_", "ep_", "---", "F_ep_m2_1781_06_03_Ville.xls"},
      {"F_", "ep_", "---xyz", "F_ep_m2_1781_06_03_Ville.xls"},
      {"F_", "ep_", "--", "F_ep_--m2_1781_06_03_Ville.xls"},
      {"ABCDEFGHIJKLMNOP", "x_", "---", "ABCDEFGHIJKLx_m2_1781_06_03_Ville.xls"},
      {"F_", "", "---", "F_.xls"},  // a blank prefix ends the name there
  };
  UnitsFolder folder;
  for (const Case& c : cases) {
    std::string name;
    EXPECT_EQ(MIGENS(parts(c.p1, c.p2, c.p3), name, 0, folder.units()), 0);
    // The name comes back as a field filled with blanks to 300 characters, hence the trim before
    // the comparison.
    EXPECT_EQ(name.size(), 300u);
    EXPECT_EQ(rtrim(name), c.name) << c.p1 << "|" << c.p2 << "|" << c.p3;
  }
  // The test makes no OUT folder, so one found here would mean that a call with unit 0 had touched
  // the disk.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT"));
}

TEST(MigensTest, OpensTheFileInTheEventSubFolder) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  std::string name;
  PerEventFileName p = parts("H_", "epi_lat_", "bst_");
  p.createFolder = true;
  ASSERT_EQ(MIGENS(p, name, kLatitudeListingUnit, folder.units()), 0);
  // Once the file is opened the name returns without ".xls", unlike the names built with unit 0
  // above; the file on disk keeps its extension.
  EXPECT_EQ(rtrim(name), "H_epi_lat_bst_m2_1781_06_03_Ville");
  folder.units().writeLine(kLatitudeListingUnit, "x");
  folder.units().close(kLatitudeListingUnit);
  EXPECT_TRUE(std::filesystem::exists(
      folder.path() / "OUT/HISTOGRAM/1781_06_03_Ville/H_epi_lat_bst_m2_1781_06_03_Ville.xls"));

  // Without folder creation the missing sub-folder makes the open fail; the status says so.
  p.day = "04";
  // The changed day asks for the sub-folder 1781_06_04_Ville, which nothing has made. With day 03
  // the sub-folder made by the first call would still be there and the open could succeed.
  p.createFolder = false;
  EXPECT_NE(MIGENS(p, name, 231, folder.units()), 0);
}

}  // namespace
}  // namespace quelt

namespace quelt {
namespace {

using test::rtrim;
using test::UnitsFolder;

// The stem is the count of characters of the input name that enter the file name: 6 of
// "sample.dat" gives "sample".
SummaryFileName summary(std::string_view p1, std::string_view p2, std::string_view p3, std::string_view input,
                        int stem) {
  SummaryFileName n;
  n.firstFolder = "OUT\\";
  n.secondFolder = "MAPINFO\\SUMMARY\\";
  n.inputFileName = input;
  n.stemLength = stem;
  n.prefix1 = p1;
  n.prefix2 = p2;
  n.prefix3 = p3;
  n.methodTag = "m0_";
  n.extension = "mif";
  return n;
}

TEST(MigenTest, SummaryNames) {
  struct Case {
    std::string_view p1, p2, p3, input;
    int stem;
    const char* name;
  };
  const Case cases[] = {
      {"F_", "epi_", "---", "sample.dat", 6, "F_epi_m0_sample"},
      {"F_", "box_", "err_", "sample.dat", 6, "F_box_err_m0_sample"},
      {"Bootstrap_", "cir_M_", "bst_", "sample.dat", 6, "Bootstrap_cir_M_bst_m0_sample"},
      // No "." in the input name: the whole field enters and the name ends at its first blank.
      {"F_", "epi_", "---", "sample", 300, "F_epi_m0_sample"},
      {"F_", "", "---", "sample.dat", 6, "F_"},
      {"", "epi_", "---", "sample.dat", 6, " epi_m0_sample"},  // a blank first prefix stays in column 1
  };
  for (const Case& c : cases) {
    // Compared without a trim: this name carries no extension and no filling blanks, and a trim
    // would hide such blanks if they appeared.
    EXPECT_EQ(summaryBareName(summary(c.p1, c.p2, c.p3, c.input, c.stem)), c.name) << c.p1 << c.p2 << c.p3;
  }
}

TEST(MigenTest, OpensTheSummaryFileAndNothingWithUnitZero) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\MAPINFO\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\MAPINFO\\SUMMARY\\", folder.path()));
  EXPECT_EQ(MIGEN(summary("F_", "epi_", "---", "sample.dat", 6), 0, folder.units()), 0);
  EXPECT_FALSE(folder.units().isOpen(0));
  // An assertion that ends the test on failure, because the write below needs the unit open.
  ASSERT_EQ(
      MIGEN(summary("F_", "epi_", "---", "sample.dat", 6), kSummaryMapinfoUnitBase + 10, folder.units()), 0);
  folder.units().writeLine(kSummaryMapinfoUnitBase + 10, "Version 300");
  folder.units().close(kSummaryMapinfoUnitBase + 10);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "OUT/MAPINFO/SUMMARY/F_epi_m0_sample.mif"));

  // A missing folder: reported, or with the stop policy an error naming the path.
  SummaryFileName missing = summary("F_", "epi_", "---", "sample.dat", 6);
  missing.secondFolder = "NOWHERE\\";
  // With the failure policy left at its default, the failed open comes back as a nonzero status
  // and nothing is thrown.
  EXPECT_NE(MIGEN(missing, kSummaryMapinfoUnitBase + 11, folder.units()), 0);
  missing.onFailure = OpenFailure::stop;
  try {
    MIGEN(missing, kSummaryMapinfoUnitBase + 11, folder.units());
    // Reached just when the call returns instead of throwing, which would otherwise let the test
    // pass unnoticed.
    FAIL() << "expected a file error";
  } catch (const FileUnitError& e) {
    // The message gives the path with forward slashes, though the folders were handed over with
    // backslashes, and starts it at OUT, followed by the system's text for the error.
    EXPECT_NE(std::string(e.what()).find("\"OUT/NOWHERE/F_epi_m0_sample.mif\": No such file or directory"),
              std::string::npos)
        << e.what();
  }
}

TEST(MigensTest, WorkedExampleAndIntensityPointNames) {
  UnitsFolder folder;
  PerEventFileName p;
  p.firstFolder = "OUT\\";
  p.secondFolder = "MAPINFO\\INDIVIDUAL\\";
  p.year = "1905";
  p.month = "03";
  p.day = "12";
  p.locality = "Old_Mill__Upper_";
  // The locality field holds 16 characters; the length 15 drops the last underscore, so the names
  // end in "Upper".
  p.localityLength = 15;
  p.prefix1 = "F_";
  p.prefix2 = "ep_";
  p.prefix3 = "---";
  p.methodTag = "m1_";
  p.extension = "mif";
  std::string name;
  MIGENS(p, name, 0, folder.units());
  EXPECT_EQ(rtrim(name), "F_ep_m1_1905_03_12_Old_Mill__Upper.mif");
  p.prefix2 = "qt_";
  // The method tag is still "m1_" in the same parts, yet this routine leaves it out: "F_qt_" is
  // followed directly by the year.
  MIGENSPQ(p, name, 0, folder.units());
  EXPECT_EQ(rtrim(name), "F_qt_1905_03_12_Old_Mill__Upper.mif");

  // Opened: the sub-folder is made and the name comes back without its extension.
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\MAPINFO\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\MAPINFO\\INDIVIDUAL\\", folder.path()));
  p.createFolder = true;
  ASSERT_EQ(MIGENSPQ(p, name, kEventMapinfoUnitBase, folder.units()), 0);
  EXPECT_EQ(rtrim(name), "F_qt_1905_03_12_Old_Mill__Upper");
  folder.units().close(kEventMapinfoUnitBase);
  EXPECT_TRUE(std::filesystem::exists(
      folder.path() /
      "OUT/MAPINFO/INDIVIDUAL/1905_03_12_Old_Mill__Upper/F_qt_1905_03_12_Old_Mill__Upper.mif"));
}

}  // namespace
}  // namespace quelt
