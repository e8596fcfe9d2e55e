// The bootstrap pages through the export driver: temporary result files read back, the GMT pass
// with SECBTSTRP and BTSTRP, one earthquake with three bootstrap samples.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "export/outplots.h"
#include "platform/paths.h"
#include "support/export_fixture.h"
#include "support/temp_result_blocks.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ExportFixture;
using test::QuakeSpec;
using test::TempBlock;

TEST(OutplotsPagesTest, AnEarthquakeWithSamplesGetsItsPagesCallLinesAndServiceBoxes) {
  ExportFixture f("\n\n");
  RunParameters& run = f.run();
  run.gmtSwitches[0] = true;
  run.secondaryBootstrap = true;
  run.bootstrapEnabled = true;
  f.ctx().folders.histogramFolder.text = "HISTOGRAM\\";
  f.ctx().folders.histogramFolder.length = 10;
  createFolder("OUT\\HISTOGRAM\\", f.folder());

  QuakeSpec q;
  q.locality = "Messina";
  q.year = 1908;
  q.month = 12;
  q.day = 28;
  q.latitude = 38.2;
  q.longitude = 15.6;
  q.magnitude = 7.1;
  q.bootstrapSamples = 3;
  TempBlock block = makeFinalBlock(q);
  block.flags.bootstrapEnabled = true;
  block.gmtSwitches[0] = true;
  block.error.latitudeBst = 0.05;
  block.error.longitudeBst = 0.06;
  block.error.depthBst = 2.0;
  block.error.magnitudeBst = 0.1;
  block.error.azimuthBst = 12.0;
  std::vector<std::vector<std::string>> samples;
  for (int s = 1; s <= 3; ++s)
    samples.push_back(test::sampleBlockLines(test::makeSampleBlock(block, s, 0.01 * s)));
  f.placeTempFile(
      120, "OUT_TEMP.DAT",
      test::fileText({test::finalBlockLines(block), test::generalRecordLines(11.0, 17.0, 36.0, 46.0)}));
  f.placeTempFile(130, "OUT_TEMP_BOOTSTRAP.DAT", test::fileText(samples));
  OUTPLOTS(f.ctx(), f.work(), f.plotUnits());
  f.ctx().units.closeAll();

  const std::string event = "OUT\\CARDS\\1908_12_28_Messina\\";
  for (const char* page : {"H_bootst_epi_bst_m0_", "H_bootst_azi_bst_m0_", "H_bootst_mag_bst_m0_",
                           "H_bootst_dep_bst_m0_", "Cards_Earthquake_bst_m0_"}) {
    EXPECT_TRUE(f.exists(event + page + "1908_12_28_Messina.bat")) << page;
  }
  // The master batch of the density pages: its head, one call line, the four end lines.
  const std::vector<std::string> master = f.lines("OUT\\CARDS\\Cards_Earthquake_m0.bat");
  ASSERT_GE(master.size(), 5u);
  EXPECT_EQ(test::rtrim(master[master.size() - 5]),
            "call OUT\\CARDS\\1908_12_28_Messina\\Cards_Earthquake_bst_m0_1908_12_28_Messina.bat");
  EXPECT_EQ(master.back(), "del quelt_dem_gradient.grd");
  // The regional map holds the event block, and the azimuth summary file its record and table.
  const std::vector<std::string> regional = f.lines("OUT\\CARDS\\Resume_Regional_m0_sample.bat");
  EXPECT_NE(std::find(regional.begin(), regional.end(), "rem EVENT:1908_12_28_Messina"), regional.end());
  const std::vector<std::string> summary = f.lines("OUT\\HISTOGRAM\\outsummary_histogram_azimuth_m0.dat");
  EXPECT_NE(std::find_if(summary.begin(), summary.end(),
                         [](const std::string& l) { return l.rfind("   BIN PIC AZ_DEGREE", 0) == 0; }),
            summary.end());
  // The pages draw the earthquake's solution (the final block), not the last sample read.
  const std::vector<std::string> box = f.lines("OUT\\CARDS\\Service_colored_box_m0_sample.bat");
  EXPECT_FALSE(box.empty());
  // Box of the final block round 38.2 N 15.6 E; the last sample's box stands 0.03 degrees off.
  EXPECT_TRUE(test::anyLineHas(box, "  15.4893\t  38.1256"));
  EXPECT_FALSE(test::anyLineHas(box, "  15.5193\t  38.1556"));
  EXPECT_EQ(f.lines("OUT\\CARDS\\Service_azi_bst_m0_sample.bat").size(), 3u * 8u);
}

}  // namespace
}  // namespace quelt
