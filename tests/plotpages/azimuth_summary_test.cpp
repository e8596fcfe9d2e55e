/*
 * Checks the azimuth summary written to the HISTOGRAM folder: its fixed-width record, the azimuth
 * difference, the histogram of the samples and the ranges cut from it. A test that needs other
 * data changes the fixture's event first and then calls summary, which writes, finishes and reads
 * the lines back. Table rows are reached by a fixed offset from a landmark line, so a line added
 * to the layout shifts the expectations behind it.
 */
#include "plotpages/azimuth_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/bootstrap_page_fixture.h"

namespace quelt {
namespace {

using test::BootstrapPageFixture;

std::vector<std::string> summary(BootstrapPageFixture& f) {
  f.write();
  f.finish();
  return f.lines("HISTOGRAM/" + f.summaryFile());
}

// Index of the first line that begins with the given text, or -1. Searching backwards from
// position 0 can match only at the start of a line. Callers assert an index above 0 before they
// count rows from it, which also stops them on -1.
int lineIndex(const std::vector<std::string>& lines, const std::string& start) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

TEST(AzimuthSummaryTest, TheRecordHeaderAndDataLineKeepTheirColumns) {
  BootstrapPageFixture f;
  const std::vector<std::string> lines = summary(f);
  ASSERT_GE(lines.size(), 12u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(311, '='));
  EXPECT_EQ(lines[3].size(), 318u);
  EXPECT_EQ(lines[3].find("LOCALITY"), 105u);
  EXPECT_EQ(lines[3].find("AZIMUTH"), 152u);
  const std::string& data = lines[4];
  EXPECT_EQ(data.substr(0, 19), "12/28/1908  04:20  ");
  EXPECT_EQ(data.substr(152, 8), "045+-005");  // under AZIMUTH
  EXPECT_EQ(data.substr(88, 9), "W Messina");  // A40 after the magnitude code and a blank
  // Twelve values of 1X,F9.3 end the record.
  EXPECT_EQ(data.substr(data.size() - 10), "     0.900");
  EXPECT_EQ(lines[6], " SEISMOGENIC BOX   AZIMUTH Dg: 0.4530E+02");
  EXPECT_EQ(lines[8], " DIFF. BOX-EP.ELL. AZIMUTH Dg: 0.1530E+02");
}

// The azimuth 359.6 is printed as 360 and does not wrap to 000. The difference is 359.6 - 10.0 =
// 349.6, not the shorter turn of 10.4 degrees.
TEST(AzimuthSummaryTest, RoundingCapsAndTheAzimuthDifferenceModulo360) {
  BootstrapPageFixture f;
  f.event().azimuth = 359.6;
  f.event().ellipse2DBst[1] = 10.0;
  f.event().azimuthBst = 1234.5;  // also leaves out the table
  f.event().azimuthErr = 999.0;
  const std::vector<std::string> lines = summary(f);
  EXPECT_EQ(lines[4].substr(152, 8), "360+-999");
  EXPECT_NE(lines[4].find("  11.0 +-999 "), std::string::npos);
  EXPECT_EQ(lines[8], " DIFF. BOX-EP.ELL. AZIMUTH Dg: 0.3496E+03");
  EXPECT_EQ(lines.size(), 12u);
}

TEST(AzimuthSummaryTest, SamplesAtOneAzimuthGiveOneFullBinAndCutRangesOfZero) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) f.event().sampleAzimuth[i] = 45.0;
  const std::vector<std::string> lines = summary(f);
  const int header = lineIndex(lines, "   BIN PIC AZ_DEGREE");
  ASSERT_GT(header, 0);
  EXPECT_EQ(lines[header - 2].substr(58),
            "0    5   10   15   20   25   30   35   40   45   50   55   60   65   70   75   80   85   90   "
            "95  100");
  // Rows for bins 0 to 181; only 45 is a peak, with 100 letters.
  int peaks = 0;
  for (int bin = 0; bin <= 181; ++bin) {
    // The row of bin 0 follows the header directly, so the bin number is also the offset.
    const std::string& row = lines[header + 1 + bin];
    if (row[7] == 'T') ++peaks;
    if (bin != 45) continue;
    EXPECT_EQ(row.substr(0, 58), "   1.0 T   A  45.000  N      40  % 100.000  W    4000.00  ");
    EXPECT_EQ(row.substr(58), " " + std::string(100, 'X'));
  }
  EXPECT_EQ(peaks, 1);
  const int counted = lineIndex(lines, "           A      ok");
  ASSERT_GT(counted, 0);
  // The bars start in column 59, under the scale's 0.
  EXPECT_EQ(lines[counted], "           A      ok  N      40  % 100.000" + std::string(16, ' ') + " " +
                                std::string(100, 'X'));
  // With no sample missing, the line keeps its blank before the bar and has no letters.
  EXPECT_EQ(lines[counted + 1], "           A 999.000  N       0  %   0.000" + std::string(16, ' ') + " ");
  // Twenty cuts, from 5 to 100 percent in steps of 5. The padding keeps the number three wide: two
  // blanks more than for 100 at 5, one more from 10 to 95.
  for (int k = 0; k < 20; ++k) {
    EXPECT_EQ(lines[counted + 4 + k].substr(0, 74),
              " %" +
                  std::string(k < 1    ? "   "
                              : k < 19 ? "  "
                                       : " ") +
                  std::to_string(5 * (k + 1)) +
                  "     0.000       40       40    45.000    45.000    45.000    45.000")
        << k;
  }
  EXPECT_EQ(lines.back(), " % 075 - % 025   0.000");
}

// Of 40 samples 38 count as ok (95 %) and one as missing (2.5 %). The sample at 998 is in neither
// line, yet both percentages are still taken of all 40.
TEST(AzimuthSummaryTest, MissingSamplesAreCountedApartAnd998IsNeitherBinnedNorMissing) {
  BootstrapPageFixture f;
  f.event().sampleAzimuth[0] = 999.0;
  f.event().sampleAzimuth[1] = 998.0;
  const std::vector<std::string> lines = summary(f);
  const int counted = lineIndex(lines, "           A      ok");
  ASSERT_GT(counted, 0);
  EXPECT_EQ(lines[counted].substr(0, 42), "           A      ok  N      38  %  95.000");
  EXPECT_EQ(lines[counted + 1].substr(0, 42), "           A 999.000  N       1  %   2.500");
}

// Half the samples stand at 40 and half at 50, so the full range is 10 degrees wide. The bins
// between them are empty, hence a smallest count of 0 beside a largest of 20.
TEST(AzimuthSummaryTest, ACutRangeOverEmptyBinsReportsASmallestCountOfZero) {
  BootstrapPageFixture f;
  for (int i = 0; i < 40; ++i) f.event().sampleAzimuth[i] = i < 20 ? 40.0 : 50.0;
  const std::vector<std::string> lines = summary(f);
  const int cut = lineIndex(lines, " % 100");
  ASSERT_GT(cut, 0);
  EXPECT_EQ(lines[cut].substr(0, 74),
            " % 100    10.000        0       20    40.000    50.000    45.000    45.000");
}

}  // namespace
}  // namespace quelt
