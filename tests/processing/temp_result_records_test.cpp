// The caps of the result values and the blocks of TempResultFile: which file, which records, and
// values that read back with the formats the export uses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/result_chain.h"
#include "processing/result_stages.h"
#include "processing/temp_record_formats.h"
#include "run/run_context.h"
#include "support/chain_stage.h"

namespace quelt {
namespace {

using test::ChainStage;

// Runs three stages of the result chain in the order the records depend on: the unit is picked
// before anything is written to it, and the caps go first so that the written records hold the
// capped values. Callers must set up the pass and its values beforehand.
void block(ChainStage& s) {
  chooseTempResultUnit(s.ctx(), s.work());
  capResultValues(s.ctx(), s.work());
  writeTempResultBlock(s.ctx(), s.work());
}

// Three points give 10 + 3 = 13 lines. Values above 999 become 999 in the work itself, while the
// azimuth keeps 1234 there and is limited only as it is written, so both the work and the records
// read back are compared.
TEST(TempResultRecords, FinalPassBlockHasTenRecordsAndOnePerPoint) {
  ChainStage s;
  s.finalPass(0, {{43.1, 13.0, 7.0}, {42.9, 13.1, 6.5}, {43.0, 12.9, 8.0}}, 43.0, 13.0, 8.0, 42);
  ProcessWork& w = s.work();
  w.dataSet.epicentreMissing = false;
  w.dataSet.circleFlag = false;
  w.chain.faultLength = 1500.0;                                                // capped
  // Barely above 999, so a cap that let a small excess through would fail here.
  w.dataSet.location.latErrorKm = 999.0001;                                    // capped
  w.dataSet.location.ellipseMajorAzimuth = -12.5;                              // kept
  w.dataSet.location.ellipseMinor = std::numeric_limits<double>::quiet_NaN();  // kept
  w.chain.azimuth.faultAzimuth = 1234.0;                                       // limited in its field only
  w.chain.spreads.faultWidth = 2000.0;                                         // capped under normal output
  w.chain.azimuth.boxDip = 45.0;
  block(s);
  EXPECT_EQ(w.chain.faultLength, 999.0);
  EXPECT_EQ(w.dataSet.location.latErrorKm, 999.0);
  EXPECT_EQ(w.dataSet.location.ellipseMajorAzimuth, -12.5);
  EXPECT_EQ(w.chain.azimuth.faultAzimuth, 1234.0);
  EXPECT_EQ(w.chain.spreads.faultWidth, 999.0);

  const std::vector<std::string> lines = s.unitLines(kTempResultUnit);
  // Checked before any indexing below; lines[12] is then the third and last point.
  ASSERT_EQ(lines.size(), 13U);
  const TempRecordParsers p;
  TempHeaderRecord header;
  ASSERT_TRUE(tempRecordRead(readTempHeaderRecord(p, lines[0], header)));
  EXPECT_EQ(header.eventNumber, 42);
  EXPECT_EQ(header.usedPointCount, 3);
  EXPECT_EQ(header.magnitudeError, 999.0);
  TempIdRecord id;
  ASSERT_TRUE(tempRecordRead(readTempIdRecord(p, lines[1], id)));
  EXPECT_EQ(lines[1].substr(0, 26), " 000042 000042  0  0 m0   ");
  EXPECT_EQ(lines[1].substr(26, 17), "1783/03/05  14:07");
  EXPECT_EQ(id.usedPointCount, 3);
  TempResultRecord result;
  ASSERT_TRUE(tempRecordRead(readTempResultRecord(p, lines[2], result)));
  EXPECT_EQ(result.boxLength, 999.0);
  // The work still holds 1234 at this moment, so the 999 can only come from the writing of the
  // field.
  EXPECT_EQ(result.azimuth, 999.0);
  EXPECT_EQ(result.latitude, 43.0);
  EXPECT_EQ(result.boxDip, 45.0);
  EXPECT_EQ(result.magnitudeEstimates[15], 999.0);  // the spare magnitude's error
  TempErrorRecord error;
  ASSERT_TRUE(tempRecordRead(readTempErrorRecord(p, lines[3], error)));
  EXPECT_EQ(error.widthBst, 999.0);
  // The first two flags are F because this test cleared circleFlag and epicentreMissing; the third
  // is T here and F in the block of a sample.
  EXPECT_EQ(lines[5], " F F T F F F F");
  EXPECT_EQ(lines[6].size(), 48U);
  EXPECT_EQ(lines[7].size(), 32U);
  TempMdpRecord point;
  ASSERT_TRUE(tempRecordRead(readTempMdpRecord(p, lines[12], point)));
  EXPECT_EQ(point.intensity, 8.0);
  EXPECT_EQ(point.name, "P3                  ");
}

// A sample's block goes to the bootstrap unit and has no point records: the one point would make
// 11 lines in a final pass, yet 7 are written.
TEST(TempResultRecords, SampleBlockWithSecbtstrpHasSevenRecords) {
  ChainStage s("SECBTSTRP\n");
  s.finalPass(0, {{43.1, 13.0, 7.0}}, 43.0, 13.0, 8.0, 42);
  // Must follow finalPass, which sets up the event that the sample belongs to; the id record then
  // carries event 42 with sample 17 instead of 42 twice.
  s.makeSample(17);
  ProcessWork& w = s.work();
  w.chain.spreads.faultWidth = 2000.0;  // a sample leaves the spreads alone
  w.chain.faultWidth = 2000.0;
  block(s);
  EXPECT_EQ(w.chain.spreads.faultWidth, 2000.0);
  // Both widths start at 2000, but only the one outside the spreads is capped in a sample.
  EXPECT_EQ(w.chain.faultWidth, 999.0);
  const std::vector<std::string> lines = s.unitLines(kTempBootstrapUnit);
  ASSERT_EQ(lines.size(), 7U);
  EXPECT_TRUE(lines[1].starts_with(" 000042 000017"));
  EXPECT_EQ(lines[4], " T F F T T T F");
  EXPECT_EQ(lines[5].size(), 32U);  // flag lines 3 and 5 only
  EXPECT_EQ(lines[6].size(), 32U);
}

// Runs the whole chain rather than the three stages alone, so the decision not to write is tested
// where the chain makes it.
TEST(TempResultRecords, SampleWithoutSecbtstrpWritesNothingAndKeepsTheUnit) {
  ChainStage s;
  s.finalPass(0, {}, 999.0, 999.0, 0.0, 42);
  // Preset so that a chain which chose a unit for this sample would be noticed.
  s.work().chain.tempResultUnit = kTempResultUnit;
  s.makeSample(3);
  runResultChain(s.ctx(), s.work(), ResultChainEntry::noSelection);
  EXPECT_EQ(s.work().chain.tempResultUnit, kTempResultUnit);
  // Neither unit may even have been opened for writing, since that would leave its file behind.
  EXPECT_FALSE(std::filesystem::exists(s.fixture().path("fort." + std::to_string(kTempBootstrapUnit))));
  EXPECT_FALSE(std::filesystem::exists(s.fixture().path("fort." + std::to_string(kTempResultUnit))));
}

// The epicentre 999, 999 stands for a missing one, so no box is computed and the dip is written as
// 0.000. The block keeps its full shape all the same: 10 records and one point, 11 lines.
TEST(TempResultRecords, FirstResultOfTheRunWithoutBoxHasNoDip) {
  ChainStage s;
  s.finalPass(0, {{43.1, 13.0, 7.0}}, 999.0, 999.0, 0.0, 1);
  block(s);
  const std::vector<std::string> lines = s.unitLines(kTempResultUnit);
  ASSERT_EQ(lines.size(), 11U);
  EXPECT_TRUE(lines[2].ends_with("    0.000"));
  EXPECT_EQ(lines[5], " T T T F F F F");  // no azimuth, no solution
}

}  // namespace
}  // namespace quelt
