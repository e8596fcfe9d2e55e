/*
 * Checks how MIGENS builds the name of a per-earthquake file and opens it. The name is joined from
 * three prefixes, the method tag, the date and the locality. Unit 0 asks for the name alone;
 * another unit also opens the file in the earthquake's sub-folder, and the return value is 0 on
 * success.
 */
#include "mapexport/migens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "support/elongated_field.h"

namespace quelt {
namespace {

using testing::UnitsFolder;

std::string trim(const std::string& s) {
  const auto last = s.find_last_not_of(' ');
  return last == std::string::npos ? "" : s.substr(0, last + 1);
}

// Only the prefixes vary between cases. localityLength has to match the locality, 5 for "Ville".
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
  // The first prefix is cut to 12 characters, and a third prefix is skipped if its first three
  // characters are dashes, whatever follows; two dashes are ordinary text.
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
    // The name comes back padded with blanks to a fixed 300 characters, hence trim() before
    // comparing.
    EXPECT_EQ(name.size(), 300u);
    EXPECT_EQ(trim(name), c.name) << c.p1 << "|" << c.p2 << "|" << c.p3;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "OUT"));
}

TEST(MigensTest, OpensTheFileInTheEventSubFolder) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  std::string name;
  PerEventFileName p = parts("H_", "epi_lat_", "bst_");
  p.createFolder = true;
  ASSERT_EQ(MIGENS(p, name, 230, folder.units()), 0);
  // When a file is opened the returned name lacks the extension, unlike the name-only call above;
  // the file on disk has it.
  EXPECT_EQ(trim(name), "H_epi_lat_bst_m2_1781_06_03_Ville");
  folder.units().writeLine(230, "x");
  folder.units().close(230);
  EXPECT_TRUE(std::filesystem::exists(folder.path() /
                                      "OUT/HISTOGRAM/1781_06_03_Ville/H_epi_lat_bst_m2_1781_06_03_Ville.xls"));

  // Without folder creation the missing sub-folder makes the open fail; the status says so.
  p.day = "04";
  p.createFolder = false;
  EXPECT_NE(MIGENS(p, name, 231, folder.units()), 0);
}

}  // namespace
}  // namespace quelt
