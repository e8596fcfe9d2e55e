// "OUT_TEMP.DAT" as a run of the whole program leaves it (TEMPFILE keeps it): one final block of
// 10 + K records per method and earthquake, each record read back with its format into the values
// written, then the closing record of the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process_run.h"
#include "support/synthetic_quake.h"
#include "support/zone_files.h"

namespace quelt {
namespace {

TEST(TempResultFileE2E, FinalBlocksOfTwoEarthquakesAndTwoMethods) {
  const testing::SyntheticQuake first = testing::makeSyntheticQuake({}, {.count = 25, .seed = 31});
  const testing::SyntheticQuake second =
      testing::makeSyntheticQuake({.latitude = 44.0, .longitude = 11.5}, {.count = 40, .seed = 32});
  test::ProcessRun run(
      "OUTPUT    1\nTEMPFILE\nATTLOC       10    0    0    0    1    0    0\n",
      {test::syntheticEvent(first, "First", 1900), test::syntheticEvent(second, "Second", 1920)});
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const std::vector<std::string> lines = run.lines("TEMP/OUT_TEMP.DAT");
  const test::TempBlocks blocks = test::readFinalBlocks(lines);
  ASSERT_TRUE(blocks.error.empty()) << blocks.error;
  ASSERT_EQ(blocks.ids.size(), 4U);
  const int methods[4] = {0, 4, 0, 4};
  std::size_t records = 2;
  for (std::size_t b = 0; b < 4; ++b) {
    const TempIdRecord& id = blocks.ids[b];
    EXPECT_EQ(id.eventNumber, b < 2 ? 1 : 2);
    EXPECT_EQ(id.sampleNumber, id.eventNumber);  // a final pass: the event id
    EXPECT_EQ(id.methodIndex, methods[b]);
    EXPECT_EQ(id.methodCode, "m" + std::to_string(methods[b]));
    EXPECT_EQ(id.locality.substr(0, 6), b < 2 ? "First " : "Second");
    EXPECT_TRUE(blocks.flags[b].finalPass);
    EXPECT_FALSE(blocks.flags[b].bootstrapEnabled);
    records += 10 + static_cast<std::size_t>(id.usedPointCount);
  }
  EXPECT_EQ(blocks.ids[0].usedPointCount, 25);  // method 0 keeps every point of the range
  EXPECT_EQ(blocks.ids[2].usedPointCount, 40);
  EXPECT_EQ(lines.size(), records);
  EXPECT_FALSE(std::filesystem::exists(run.path("TEMP/OUT_TEMP_BOOTSTRAP.DAT")));
}

// The zone letters of the instrumental epicentre (POLY with HEAD) stand in the header record of
// every block and in the MATLAB event row, with the instrumental position.
TEST(TempResultFileE2E, ZoneLettersOfTheInstrumentalEpicentre) {
  test::InputEvent quake = test::fivePointEvent();
  std::string input = test::inputFileText({quake});
  // The header with magnitude error, Ie and the instrumental hypocentre after the usual fields.
  const std::size_t end = input.find('\n');
  input.insert(end, "  0.30  8.00   5.0000  25.0000  10.0000");
  // Zone groups of one square each: nations at longitudes 0-10, national areas 20-30, catalogue
  // area 40-50 (latitudes 0-10).
  test::ProcessRun run(
      "OUTPUT    1\nTEMPFILE\nMATLAB\nHEAD\nPOLY      zones.txt\n"
      "FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5,2f6.2,3f9.4)\n",
      input);
  test::writeFile(run.path("zones.txt"),
                  "> ***\n" + testing::zoneVertexLines(testing::unitSquare()) + "> ***\n" +
                      testing::zoneVertexLines(testing::unitSquare(10, 20)) + "> ***\n" +
                      testing::zoneVertexLines(testing::unitSquare(10, 40)) + ">\n");
  ASSERT_EQ(run.runBinary().exitStatus, 0) << run.result().out;
  const test::TempBlocks blocks = test::readFinalBlocks(run.lines("TEMP/OUT_TEMP.DAT"));
  ASSERT_TRUE(blocks.error.empty()) << blocks.error;
  ASSERT_EQ(blocks.headers.size(), 1U);
  const TempHeaderRecord& header = blocks.headers[0];
  EXPECT_EQ(header.macrTag, "TTF");  // in sea, in a national area, outside the catalogue area
  EXPECT_DOUBLE_EQ(header.instLatitude, 5.0);
  EXPECT_DOUBLE_EQ(header.instLongitude, 25.0);
  EXPECT_DOUBLE_EQ(header.instDepth, 10.0);
  const std::vector<std::string> matlab = run.lines("MATLAB/MATLAB_PQ.DAT");
  ASSERT_GE(matlab.size(), 2U);
  EXPECT_EQ(matlab[1].substr(76, 3), "TTF");
  EXPECT_EQ(matlab[1].substr(109, 30), "    5.0000   25.0000   10.0000");
}

}  // namespace
}  // namespace quelt
