#include "processing/replicate_listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "methods/bsdistr.h"
#include "platform/file_unit_error.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "support/test_support.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

// BSDISTR over v, then the listing of what it kept, as the bootstrap summary does.
// The lines it wrote in `written` (-1: no listing).
ReplicateSummary summariseAndList(const std::vector<double>& v, double limit, const ReplicateListing& listing,
                                  UnitsFolder& folder, long long* written = nullptr) {
  const ReplicateSummary s = BSDISTR(static_cast<int>(v.size()), v, limit, 999.0);
  std::string name;
  const long long lines = writeReplicateListing(listing, s, name, folder.units());
  if (written != nullptr) *written = lines;
  return s;
}

ReplicateListing listing(int unit) {
  ReplicateListing l;
  l.advancedMode = true;
  l.secondaryBootstrap = true;
  l.outputPath = "OUT\\";
  l.histogramFolder = "HISTOGRAM\\";
  l.makeFolders = true;
  l.localityFileName = "Ville";
  l.localityLength = 5;
  l.namePrefix = "H_";
  l.quantityPiece = "epi_lat_";
  l.kindPiece = "bst_";
  l.methodTag = "m2_";
  l.year = "1781";
  l.month = "06";
  l.day = "03";
  l.listingUnit = unit;
  return l;
}

TEST(ReplicateListingTest, ListingOfTheKeptValues) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  const std::vector<double> v{999, 43.1, 999, 999, 42.9, 999, 999, 43.25, 999, 999};
  long long written = 0;
  const ReplicateSummary s = summariseAndList(v, 998.0, listing(kLatitudeListingUnit), folder, &written);
  EXPECT_EQ(s.count, 3);
  // The lines written and the listing's name below the output path, which a restart checks.
  EXPECT_EQ(written, 3);
  EXPECT_EQ(replicateListingName(listing(kLatitudeListingUnit)),
            "HISTOGRAM\\1781_06_03_Ville\\H_epi_lat_bst_m2_1781_06_03_Ville.xls");
  const auto lines = folder.fileLines("OUT/HISTOGRAM/1781_06_03_Ville/H_epi_lat_bst_m2_1781_06_03_Ville.xls");
  const std::string pad(35, ' ');
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "  43.10000\t    1\tVille" + pad);
  EXPECT_EQ(lines[1], "  42.90000\t    2\tVille" + pad);
  EXPECT_EQ(lines[2], "  43.25000\t    3\tVille" + pad);
  EXPECT_FALSE(folder.units().isOpen(kLatitudeListingUnit));
}

// The pages read a listing back as GMT reads it: the values as written, to five decimals.
TEST(ReplicateListingTest, ReadBackGivesTheValuesAsWritten) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  const std::vector<double> v{-120.123456, 999, 6.995694, -0.000004, 359.999999};
  summariseAndList(v, 998.0, listing(kLongitudeListingUnit), folder);
  const std::vector<double> read =
      readReplicateListing(folder.units(), kLongitudeListingUnit,
                           "OUT\\HISTOGRAM\\1781_06_03_Ville\\H_epi_lat_bst_m2_1781_06_03_Ville.xls");
  EXPECT_EQ(read, (std::vector<double>{-120.12346, 6.99569, -0.0, 360.0}));
  EXPECT_FALSE(folder.units().isOpen(kLongitudeListingUnit));
  EXPECT_TRUE(
      readReplicateListing(folder.units(), kLongitudeListingUnit, "OUT\\HISTOGRAM\\none.xls").empty());
}

TEST(ReplicateListingTest, NoListingWithoutSpreadOrSwitches) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  const auto file = folder.path() / "OUT/HISTOGRAM/1781_06_03_Ville/H_epi_lat_bst_m2_1781_06_03_Ville.xls";
  summariseAndList({5.0, 999, 999, 999}, 998.0, listing(kLatitudeListingUnit),
                   folder);  // one value: no spread
  EXPECT_FALSE(std::filesystem::exists(file));
  ReplicateListing off = listing(kLatitudeListingUnit);
  off.advancedMode = false;
  long long written = 0;
  summariseAndList({5.0, 6.0, 7.0}, 998.0, off, folder, &written);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(written, -1);
  summariseAndList({5.0, 6.0, 7.0}, 998.0, listing(0), folder);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A listing that cannot be made (a file where the earthquake's folder is to be) is never passed over:
// it ends the run, naming the file in the way. The control: the same listing once the folder is free.
TEST(ReplicateListingTest, AListingThatCannotBeMadeEndsTheRun) {
  UnitsFolder folder;
  ASSERT_TRUE(createFolder("OUT\\", folder.path()));
  ASSERT_TRUE(createFolder("OUT\\HISTOGRAM\\", folder.path()));
  const std::filesystem::path earthquake = folder.path() / "OUT/HISTOGRAM/1781_06_03_Ville";
  test::writeFile(earthquake, "a file of the user\n");
  const std::vector<double> v{43.1, 42.9, 43.25};
  try {
    summariseAndList(v, 998.0, listing(kLatitudeListingUnit), folder);
    ADD_FAILURE() << "passed over";
  } catch (const FileUnitError& e) {
    EXPECT_EQ(
        std::string(e.what()),
        "Unable to open file \"OUT/HISTOGRAM/1781_06_03_Ville/H_epi_lat_bst_m2_1781_06_03_Ville.xls\": the "
        "file \"OUT/HISTOGRAM/1781_06_03_Ville\" stands where a folder of that name is needed: move or "
        "rename it");
  }
  std::filesystem::remove(earthquake);
  long long written = 0;
  summariseAndList(v, 998.0, listing(kLatitudeListingUnit), folder, &written);
  EXPECT_EQ(written, 3);
}

}  // namespace
}  // namespace quelt
