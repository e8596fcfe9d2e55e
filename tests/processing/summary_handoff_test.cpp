// Zone flags of the reference locations in the final pass, and the call of the summary tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "calibration/initreg_mod.h"
#include "processing/result_chain.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/test_support.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

using test::ChainStage;
using testing::unitSquare;
using testing::zoneVertexLines;

// Three groups of one square each: nations lon 0..10, national areas lon 20..30, catalogue area
// lon 40..50 (latitudes 0..10).
void loadZones(ChainStage& s) {
  // Each "> ***" line opens a group and the lone ">" ends the last one, so the order of the
  // squares decides which flag a point gets: first nations, then national areas, then the
  // catalogue area.
  test::writeFile(s.fixture().path("zones.txt"), "> ***\n" + zoneVertexLines(unitSquare()) + "> ***\n" +
                                                     zoneVertexLines(unitSquare(10, 20)) + "> ***\n" +
                                                     zoneVertexLines(unitSquare(10, 40)) + ">\n");
  ZoneTable& zones = s.ctx().zones;
  zones.zoneFileName = "zones.txt";
  // The length goes with the name and must change with it: "zones.txt" has 9 characters.
  zones.zoneFileNameLength = 9;
  INITREG_MOD(zones, s.ctx().units, s.ctx().console, 0);
  // Group k holds the zones from bound k up to bound k + 1, here one zone each. A failed ASSERT
  // leaves only this helper, so the calling test would still run on with the wrong zones.
  ASSERT_EQ(zones.zoneGroupBounds, (std::array<int, 4>{0, 1, 2, 3}));
}

TEST(ReferenceZones, FlagsOfInstMacrAndCntr) {
  struct Case {
    double latitude, longitude;
    bool inSea, inNationalArea, inCatalogueArea;
  };
  // Sea means outside every square of the first group, whatever the other groups say: longitude 25
  // misses 0..10 but falls in 20..30, so it is both in the sea and in a national area. The pair
  // 999, 999 stands for a missing location, which gets no flag at all, not even the sea.
  for (const Case& c : {Case{5, 5, false, false, false}, Case{5, 25, true, true, false},
                        Case{5, 45, true, false, true}, Case{5, 60, true, false, false},
                        Case{95, 5, true, false, false},  // beyond the latitude range: inside no zone
                        Case{999, 999, false, false, false}}) {
    ChainStage s;
    loadZones(s);
    ReferenceLocations& ref = s.work().referenceLocations;
    ref.instLatitude = c.latitude;
    ref.instLongitude = c.longitude;
    flagReferenceZones(s.ctx(), s.work());
    EXPECT_EQ(ref.instInSea, c.inSea) << c.latitude << " " << c.longitude;
    EXPECT_EQ(ref.instInNationalArea, c.inNationalArea) << c.latitude << " " << c.longitude;
    EXPECT_EQ(ref.instInCatalogueArea, c.inCatalogueArea) << c.latitude << " " << c.longitude;
    EXPECT_FALSE(ref.macrInSea);  // Macr and Cntr are always missing
    EXPECT_FALSE(ref.cntrInSea);
  }
}

// With no zone loaded no nation can hold the point, so only the sea flag is set.
TEST(ReferenceZones, WithoutZonesAPresentPointIsInTheSea) {
  ChainStage s;
  ReferenceLocations& ref = s.work().referenceLocations;
  ref.instLatitude = 43.0;
  ref.instLongitude = 13.0;
  flagReferenceZones(s.ctx(), s.work());
  EXPECT_TRUE(ref.instInSea);
  EXPECT_FALSE(ref.instInNationalArea);
}

// The final pass of a data set without selected points reaches the zone flags and the summary
// tables like any other; a sample reaches neither.
TEST(SummaryHandoff, ResumefCallsTheSummaryTablesInEveryFinalPass) {
  ChainStage s;
  s.run().resumeSwitches[kResumeF] = true;
  s.run().outputPath = "./";
  s.run().outputPathLength = 2;
  s.ctx().folders.resumeFolder.text = "RESUME\\";
  // Six letters and one backslash, which the literal writes as two characters.
  s.ctx().folders.resumeFolder.length = 7;
  std::filesystem::create_directories(s.fixture().path("RESUME"));
  s.finalPass(3, {}, 999.0, 999.0, 0.0, 5);
  s.work().referenceLocations.instLatitude = 43.0;
  s.work().referenceLocations.instLongitude = 13.0;
  runResultChain(s.ctx(), s.work(), ResultChainEntry::noSelection);
  EXPECT_EQ(s.work().pass.methodIndex, 3);
  EXPECT_TRUE(s.work().referenceLocations.instInSea);
  // The id is the trace of the call: it becomes the 5 given to finalPass once the summary tables
  // are reached, and stays 0 otherwise.
  EXPECT_EQ(s.work().identity.id, 5);
  EXPECT_TRUE(std::filesystem::exists(s.fixture().path("RESUME/resume_m3.xls")));

  ChainStage sample;
  sample.run().resumeSwitches[kResumeF] = true;
  sample.finalPass(3, {}, 999.0, 999.0, 0.0, 5);
  sample.work().referenceLocations.instLatitude = 43.0;
  sample.work().referenceLocations.instLongitude = 13.0;
  // Apart from the output paths, which are left unset, this is the only difference from the stage
  // above, so the unset flag and id come from the sample.
  sample.makeSample(2);
  runResultChain(sample.ctx(), sample.work(), ResultChainEntry::noSelection);
  EXPECT_FALSE(sample.work().referenceLocations.instInSea);
  EXPECT_EQ(sample.work().identity.id, 0);
}

TEST(SummaryHandoff, ResumecCallsOnlyInThePassOfTheLastMethod) {
  for (const bool lastMethod : {false, true}) {
    ChainStage s;
    s.run().resumeSwitches[kResumeC] = true;
    s.finalPass(0, {}, 999.0, 999.0, 0.0, 5);
    // Both rounds are final passes with the same switch, so resumeNow alone decides the call.
    s.work().pass.resumeNow = lastMethod;
    runResultChain(s.ctx(), s.work(), ResultChainEntry::noSelection);
    EXPECT_EQ(s.work().identity.id, lastMethod ? 5 : 0);
  }
}

}  // namespace
}  // namespace quelt
