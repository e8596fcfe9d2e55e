#include "processing/earthquake_files.h"

#include <gtest/gtest.h>

#include <string>

#include "support/run_fixture.h"

namespace quelt {
namespace {

// A resume reads a listing of bootstrap samples by the name that the kept state gives it: only a
// name that the run itself gives a listing is taken, in either histogram folder, for every
// quantity listed and every method pass that the cards run, in the folder of an earthquake of any
// form the run gives (the distinct form, a year before 0, UTF-8, no locality, 40 bytes); and
// nothing else: a name climbing out, a device, the folder itself, another earthquake's listing in
// this one's folder, a method the cards do not run, a point in the folder's name.
TEST(EarthquakeFiles, ListingNamesAreTakenOnlyInTheFormTheRunGivesThem) {
  test::RunFixture f;
  RunContext& ctx = f.ctx();
  ctx.params.methodEnabled[2] = true;
  const std::string longest = "1907_05_12_" + std::string(40, 'L');
  for (const std::string histogram : {".\\", "HISTOGRAM\\"}) {
    SCOPED_TRACE(histogram);
    test::setFolderText(ctx.folders.histogramFolder, histogram);
    const auto listing = [&histogram](const std::string& folder, const std::string& quantity, int method) {
      return histogram + folder + "\\H_" + quantity + "bst_m" + std::to_string(method) + "_" + folder +
             ".xls";
    };
    for (const std::string folder : {"1907_05_12_Alpha", "1907_05_12_Alpha_ev7", "-007_05_12_L'Aquila",
                                     "1907_05_12_Citt\xC3\xA0", "1907_05_12_", longest.c_str()}) {
      for (const char* quantity : {"epi_lat_", "epi_lon_", "epi_dep_", "mag_", "azi_"}) {
        for (int method : {0, 2}) {
          EXPECT_TRUE(isSampleListingName(ctx, listing(folder, quantity, method)))
              << listing(folder, quantity, method);
        }
      }
    }
    const std::string other = histogram == ".\\" ? "HISTOGRAM\\" : ".\\";
    for (const std::string& name :
         {std::string("..\\..\\..\\..\\..\\..\\etc\\hostname"), std::string("/dev/zero"), std::string(),
          std::string("fifo"), histogram + "1907_05_12_Alpha", histogram + "1907_05_12_Alpha\\",
          listing("1907_05_12_Alpha", "epi_lat_", 4), listing("1907_05_12_Alpha", "epi_", 0),
          listing("1907_05_12_Alpha", "epi_lat_", 0) + ".bak",
          histogram + "1907_05_12_Alpha\\H_epi_lat_bst_m0_1907_05_12_Beta.xls",
          histogram + "1907_05_12_Alpha\\..\\H_epi_lat_bst_m0_1907_05_12_Alpha.xls",
          histogram + "..\\1907_05_12_Alpha\\H_epi_lat_bst_m0_1907_05_12_Alpha.xls",
          listing("1907_05_12_A.b", "mag_", 0), listing("1907_05_12_A b", "mag_", 0),
          other + "1907_05_12_Alpha\\H_mag_bst_m0_1907_05_12_Alpha.xls"}) {
      EXPECT_FALSE(isSampleListingName(ctx, name)) << name;
    }
  }
}

}  // namespace
}  // namespace quelt
