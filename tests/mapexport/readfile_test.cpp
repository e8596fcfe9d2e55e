/*
 * Feeds prepared block text to READFILE and checks what each call leaves in the event, the run
 * settings, the method tag and the law. A Reader puts the text into the export's scratch file and
 * opens it once; its calls then share that file position, so each read goes on where the last one
 * stopped. Plain blocks replace the event's values, while sample blocks add to tables and ranges
 * that must be preset before the first call. The last test damages one record to show how far a
 * failed read reaches.
 */
#include "mapexport/readfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/export_fixture.h"
#include "support/temp_result_blocks.h"

namespace quelt {
namespace {

using test::ExportFixture;
using test::QuakeSpec;
using test::TempBlock;

// Member order matters: t is built from f, methodTag and law, so those must be declared before it.
// READFILE writes through t, which is how a test sees the new tag in r.methodTag after a call.
struct Reader {
  ExportFixture& f;
  TempRecordParsers p;
  FixedText<3> methodTag{"m0_"};
  FixedText<1> law;
  BlockTargets t{f.event(), f.run(), methodTag, law};
  int unit = kExportScratchUnit;

  // The file must be on disk before the open, since OpenStatus::Old asks for an existing file.
  explicit Reader(ExportFixture& fixture, const std::string& copy) : f(fixture) {
    test::writeFile(f.folder() / "OUT" / "filetemp.txt", copy);
    f.ctx().units.open(unit, "OUT\\filetemp.txt", OpenStatus::Old);
  }
  // Returns true only when no block was left to read. The call that reads the last block still
  // returns false, so two blocks take three calls to reach the end.
  bool read(bool bootstrapKind) {
    bool end = false;
    READFILE(f.ctx().units, f.ctx().console, p, unit, bootstrapKind, end, t);
    return end;
  }
};

TempBlock quake(int event, int points) {
  QuakeSpec q;
  q.eventNumber = event;
  for (int i = 0; i < points; ++i) {
    // Values rise with the index, so a mixed-up point shows: point 2 gets intensity 5.0 + 0.5 * 2
    // = 6.0.
    q.points.push_back({43.0 + 0.1 * i, 12.0 + 0.1 * i, 5.0 + 0.5 * i, "Point " + std::to_string(i)});
  }
  return makeFinalBlock(q);
}

TEST(ReadfileTest, AnEmptyCopyEndsAtOnceAndTouchesNothing) {
  ExportFixture f;
  // A preset that no block supplies, so any write to the latitude would show.
  f.event().latitude = -7.0;
  Reader r(f, "");
  EXPECT_TRUE(r.read(false));
  EXPECT_EQ(f.event().latitude, -7.0);
}

TEST(ReadfileTest, FinalBlocksOneCallEach) {
  ExportFixture f;
  TempBlock a = quake(1, 0);
  a.mapinfoSwitches[0] = a.mapinfoSwitches[7] = true;
  a.bootstrapGmtSwitches[3] = true;
  a.result.bootstrapSamples = 200;
  a.result.ellipseConfidence = 0.68;
  a.result.azimuthErr = 12.5;
  a.error.azimuthBst = 7.25;
  a.header.headerTailCode = "NR";
  a.id.methodCode = "m3";
  a.id.lawCode = "K";
  TempBlock b = quake(2, 3);
  Reader r(f, test::fileText({test::finalBlockLines(a), test::finalBlockLines(b)}));

  // The run's cards differ from the stored switches: the block's switches win.
  f.run().gmtSwitches[0] = true;
  EXPECT_FALSE(r.read(false));
  const ExportEvent& e = f.event();
  EXPECT_EQ(e.eventNumber, 1);
  EXPECT_EQ(e.azimuthErr, 12.5);
  EXPECT_EQ(e.azimuthBst, 7.25);
  EXPECT_EQ(f.run().bootstrapSamples, 200);
  EXPECT_EQ(f.run().ellipseConfidence, 0.68);
  EXPECT_TRUE(f.run().mapinfoSwitches[7]);
  EXPECT_FALSE(f.run().gmtSwitches[0]);
  EXPECT_TRUE(f.run().bootstrapGmtSwitches[3]);
  EXPECT_EQ(f.run().eventFaultStyle.view(), "NR");
  // The block's code "m3" becomes the tag "m3_", replacing the "m0_" the Reader started with.
  EXPECT_EQ(r.methodTag.view(), "m3_");
  EXPECT_EQ(r.law.view(), "K");
  EXPECT_TRUE(e.finalPass);

  // Block 1 had no points: the second call starts at block 2 and reads its three points.
  EXPECT_FALSE(r.read(false));
  EXPECT_EQ(e.eventNumber, 2);
  EXPECT_EQ(e.usedPointCount, 3);
  EXPECT_EQ(e.pointIntensity[2], 6.0);
  EXPECT_EQ(e.pointName[1].view(), "Point 1             ");
  EXPECT_TRUE(r.read(false));
  EXPECT_EQ(f.console(), "");
}

TEST(ReadfileTest, SampleBlocksFillTheTablesAndRanges) {
  ExportFixture f;
  QuakeSpec q;
  q.bootstrapSamples = 2;
  const TempBlock final = makeFinalBlock(q);
  TempBlock s1 = test::makeSampleBlock(final, 1, 0.0);
  // The shift of 0.5 moves the latitude from 43.5 to 44.0 and the box corners with it, so sample 1
  // sets the lower bounds and sample 2 the upper ones.
  TempBlock s2 = test::makeSampleBlock(final, 2, 0.5);
  s2.result.magnitude = 6.25;
  s2.result.boxLength = 30.0;
  Reader r(f, test::fileText({test::sampleBlockLines(s1), test::sampleBlockLines(s2)}));
  ExportEvent& e = f.event();
  // Both resets must come before the first sample: the ranges are narrowed or widened from their
  // presets, and the ordinal, raised by each call, picks the table row (ordinal 1 fills index 0).
  presetSampleRanges(e);
  e.sampleOrdinal = 0;
  EXPECT_FALSE(r.read(true));
  EXPECT_EQ(e.sampleOrdinal, 1);
  EXPECT_EQ(e.sampleNumber, 1);
  EXPECT_TRUE(e.samplesRunning);
  EXPECT_FALSE(r.read(true));  // seven lines per block: the second call reads the second block
  EXPECT_EQ(e.sampleOrdinal, 2);
  EXPECT_EQ(e.sampleNumber, 2);
  EXPECT_EQ(e.sampleLatitude[0], 43.5);
  EXPECT_EQ(e.sampleLatitude[1], 44.0);
  EXPECT_EQ(e.sampleMagnitude[1], 6.25);
  EXPECT_EQ(e.sampleBoxLatitude[1][2], s2.box.latitude[2]);
  EXPECT_EQ(e.magnitudeMin, 5.5);
  EXPECT_EQ(e.magnitudeMax, 6.25);
  EXPECT_EQ(e.lengthMin, 24.0);
  EXPECT_EQ(e.lengthMax, 30.0);
  EXPECT_EQ(e.boxLatitudeMin,
            std::min({s1.box.latitude[0], s1.box.latitude[1], s1.box.latitude[2], s1.box.latitude[3]}));
  EXPECT_EQ(e.boxLongitudeMax,
            std::max({s2.box.longitude[0], s2.box.longitude[1], s2.box.longitude[2], s2.box.longitude[3]}));
  EXPECT_TRUE(r.read(true));
}

TEST(ReadfileTest, AnUnreadableResultRecordIsReportedAndSkipped) {
  ExportFixture f;
  TempBlock a = quake(1, 1);
  a.result.azimuth = 44.25;
  std::vector<std::string> lines = test::finalBlockLines(a);
  const std::size_t at = lines[2].find(" 44.25");
  ASSERT_NE(at, std::string::npos);
  // Six characters replace six, so the later columns of the record keep their positions and only
  // this field is unreadable.
  lines[2].replace(at, 6, "  abcd");
  Reader r(f, test::fileText({lines}));
  ExportEvent& e = f.event();
  e.azimuth = -1.0;
  e.boxLength = -2.0;
  // A skipped record does not end the file: the call still counts as having read a block. Fields
  // are stored as they are parsed and are not rolled back, hence the mix of new and preset values
  // below.
  EXPECT_FALSE(r.read(false));
  EXPECT_EQ(e.latitude, 43.5);                     // before the failed field
  EXPECT_EQ(e.azimuth, -1.0);                      // the failed field
  EXPECT_EQ(e.boxLength, -2.0);                    // after it
  EXPECT_EQ(e.boxCornerLatitude, a.box.latitude);  // the next records are read
  EXPECT_EQ(e.pointLatitude[0], 43.0);
  const std::vector<std::string> console = test::splitLines(f.console());
  ASSERT_EQ(console.size(), 3u);
  EXPECT_EQ(console[0], "  readfile method m0_");
  EXPECT_EQ(console[1], "  error 106 input file :         129  -> record skipped! ");
  EXPECT_EQ(console[2], " " + test::rtrim(lines[2]));
}

}  // namespace
}  // namespace quelt
