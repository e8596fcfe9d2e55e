#include "mapexport/readwritefile.h"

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

struct Copy {
  ExportFixture& f;
  TempRecordParsers p;
  FixedText<3> methodTag{"m0_"};
  FixedText<1> law;
  BlockTargets t{f.event(), f.run(), methodTag, law};
  CopyBookkeeping book;
  int source;

  Copy(ExportFixture& fixture, int unit, const std::string& name, const std::string& text)
      : f(fixture), source(unit) {
    f.placeTempFile(unit, name, text);
  }
  // One call into a fresh copy; returns the copy's lines.
  std::vector<std::string> call(int method, int kind) {
    FileUnits& units = f.ctx().units;
    units.close(kExportScratchUnit, CloseStatus::Delete);
    units.open(kExportScratchUnit, "OUT\\filetemp.txt", OpenStatus::Replace);
    READWRITEFILE(units, f.ctx().console, p, method, kind, source, kExportScratchUnit, kind == 2, book, t);
    units.close(kExportScratchUnit);
    return f.lines("OUT\\filetemp.txt");
  }
  std::string nextSourceLine() {
    std::string line;
    f.ctx().units.readLine(source, line);
    return line;
  }
};

TempBlock rewrittenQuake(int event, int method, int points) {
  QuakeSpec q;
  q.eventNumber = event;
  q.method = method;
  for (int i = 0; i < points; ++i) q.points.push_back({43.0 + i, 12.0, 6.5, "P" + std::to_string(i)});
  return makeFinalBlock(q);
}

std::vector<std::string> trimmedCopy(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) out.push_back(test::rtrim(line));
  return out;
}

TEST(ReadwritefileTest, AnEmptySourceEndsTheMethod) {
  ExportFixture f;
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT", "");
  EXPECT_TRUE(c.call(0, 1).empty());
  EXPECT_TRUE(c.book.copyEndFlag[0][0]);
  EXPECT_FALSE(c.book.copyEndFlag[0][1]);
}

TEST(ReadwritefileTest, PassesOverOtherMethodsAndStopsAtTheGeneralRecord) {
  ExportFixture f;
  const TempBlock m0 = rewrittenQuake(1, 0, 2);
  const TempBlock m1 = rewrittenQuake(1, 1, 3);
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT",
         test::fileText({test::finalBlockLines(m0), test::finalBlockLines(m1),
                         test::generalRecordLines(10, 14, 42, 45)}));
  const std::vector<std::string> copy = c.call(1, 1);
  EXPECT_EQ(trimmedCopy(copy), trimmedCopy(test::finalBlockLines(m1)));
  EXPECT_EQ(copy[0].size(), 1000u);  // the header line is copied at its full width
  EXPECT_EQ(c.book.lastCopiedId[0], 1);
  EXPECT_FALSE(c.book.copyEndFlag[1][0]);
  EXPECT_TRUE(c.call(1, 1).empty());
  EXPECT_TRUE(c.book.copyEndFlag[1][0]);
  EXPECT_EQ(f.console(), "");
}

// The blocks passed over leave the driver's method tag alone: the summary pages closed after the
// method's last block name that method's files, not the last method of the file.
TEST(ReadwritefileTest, BlocksOfOtherMethodsLeaveTheMethodTag) {
  ExportFixture f;
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT",
         test::fileText(
             {test::finalBlockLines(rewrittenQuake(1, 0, 1)), test::finalBlockLines(rewrittenQuake(1, 6, 2)),
              test::finalBlockLines(rewrittenQuake(2, 0, 1)), test::finalBlockLines(rewrittenQuake(2, 3, 0)),
              test::generalRecordLines(10, 14, 42, 45)}));
  c.methodTag = "m0_";
  c.call(0, 1);
  c.call(0, 1);
  EXPECT_TRUE(c.call(0, 1).empty());
  EXPECT_TRUE(c.book.copyEndFlag[0][0]);
  EXPECT_EQ(c.methodTag.str(), "m0_");
}

TEST(ReadwritefileTest, ProgressLineEveryTwoThousandEarthquakes) {
  ExportFixture f;
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT",
         test::fileText({test::finalBlockLines(rewrittenQuake(1999, 0, 0)),
                         test::finalBlockLines(rewrittenQuake(2000, 0, 0)),
                         test::finalBlockLines(rewrittenQuake(2001, 0, 0))}));
  c.call(0, 1);
  c.call(0, 1);
  c.call(0, 1);
  EXPECT_EQ(f.console(), " Method: 0 --> Earthquake:  2000 Date: 1905  3 12  6 52\n");
}

TEST(ReadwritefileTest, SampleBlocksOfTheEarthquakeCopiedLastInThePlainFile) {
  ExportFixture f;
  QuakeSpec q;
  q.bootstrapSamples = 3;
  const TempBlock final = makeFinalBlock(q);
  QuakeSpec next = q;
  next.eventNumber = 2;
  const TempBlock finalNext = makeFinalBlock(next);
  std::vector<std::vector<std::string>> parts;
  for (int s = 1; s <= 3; ++s)
    parts.push_back(test::sampleBlockLines(test::makeSampleBlock(final, s, 0.01 * s)));
  // A sample block of another method in between is passed over.
  TempBlock other = test::makeSampleBlock(makeFinalBlock([&] {
                                            QuakeSpec o = q;
                                            o.method = 2;
                                            return o;
                                          }()),
                                          1);
  parts.insert(parts.begin() + 1, test::sampleBlockLines(other));
  parts.push_back(test::sampleBlockLines(test::makeSampleBlock(finalNext, 1)));
  Copy c(f, kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT", test::fileText(parts));

  c.book.lastCopiedId[0] = 1;
  const std::vector<std::string> copy = c.call(0, 2);
  ASSERT_EQ(copy.size(), 21u);  // three blocks of seven lines
  EXPECT_EQ(f.event().sampleNumber, 3);
  EXPECT_EQ(f.run().bootstrapSamples, 3);
  // The next block (earthquake 2) is left in the source, from its header line on.
  EXPECT_EQ(c.nextSourceLine(), test::sampleBlockLines(test::makeSampleBlock(finalNext, 1))[0]);

  // Earthquake 1 again: its samples are gone, the next block belongs to earthquake 2; the call
  // copies nothing and steps back over that block's header and id lines.
  ExportFixture g;
  Copy d(g, 130, "OUT_TEMP_BOOTSTRAP.DAT",
         test::fileText({test::sampleBlockLines(test::makeSampleBlock(finalNext, 1))}));
  d.book.lastCopiedId[0] = 1;
  EXPECT_TRUE(d.call(0, 2).empty());
  EXPECT_FALSE(d.book.copyEndFlag[0][1]);
  EXPECT_EQ(d.book.lastCopiedId[1], 2);
  EXPECT_EQ(d.nextSourceLine(), test::sampleBlockLines(test::makeSampleBlock(finalNext, 1))[0]);
}

TEST(ReadwritefileTest, SamplesOfAnEarlierEarthquakeArePassedOver) {
  ExportFixture f;
  QuakeSpec q;
  q.bootstrapSamples = 1;
  const TempBlock first = makeFinalBlock(q);
  q.eventNumber = 2;
  const TempBlock second = makeFinalBlock(q);
  Copy c(f, kTempBootstrapUnit, "OUT_TEMP_BOOTSTRAP.DAT",
         test::fileText({test::sampleBlockLines(test::makeSampleBlock(first, 1)),
                         test::sampleBlockLines(test::makeSampleBlock(second, 1))}));
  c.book.lastCopiedId[0] = 2;  // earthquake 1's plain block was not copied
  EXPECT_EQ(c.call(0, 2).size(), 7u);
  EXPECT_EQ(f.event().eventNumber, 2);
}

TEST(ReadwritefileTest, AnUnreadableBoxLineWithdrawsTheBlock) {
  ExportFixture f("\n");
  TempBlock bad = rewrittenQuake(1, 0, 2);
  std::vector<std::string> badLines = test::finalBlockLines(bad);
  badLines[4] = "   43.1234   abcdefg";
  const TempBlock good = rewrittenQuake(2, 0, 1);
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT", test::fileText({badLines, test::finalBlockLines(good)}));

  const std::vector<std::string> copy = c.call(0, 1);
  // The failed block is gone from the copy; the rest of it was passed over and the next block copied.
  EXPECT_EQ(trimmedCopy(copy), trimmedCopy(test::finalBlockLines(good)));
  const std::vector<std::string> console = test::splitLines(f.console());
  ASSERT_GE(console.size(), 5u);
  EXPECT_EQ(console[0], "  readwrite method m0  line:            5");
  EXPECT_EQ(console[1], "  error 108 input file :         120  -> record skipped! ");
  EXPECT_EQ(console[2], " (8(1x,f9.4))");
  EXPECT_EQ(console[3], "    43.1234   abcdefg");
  EXPECT_EQ(console[4], Console::kPausePrompt);
  EXPECT_EQ(console.size(), 5u);
}

TEST(ReadwritefileTest, AnUnreadableIdLineTakesTheNextLineAsAHeader) {
  ExportFixture f("\n\n\n");
  std::vector<std::string> lines = test::finalBlockLines(rewrittenQuake(1, 0, 0));
  lines[1] = " xxxxxx";
  // The rest of this block is read as header and id lines until a block follows again.
  lines.erase(lines.begin() + 2, lines.end());
  const TempBlock good = rewrittenQuake(2, 0, 0);
  Copy c(f, kTempResultUnit, "OUT_TEMP.DAT", test::fileText({lines, test::finalBlockLines(good)}));
  EXPECT_EQ(trimmedCopy(c.call(0, 1)), trimmedCopy(test::finalBlockLines(good)));
  EXPECT_NE(f.console().find("  error 102 input file :         120  -> record skipped! "), std::string::npos);
}

}  // namespace
}  // namespace quelt
