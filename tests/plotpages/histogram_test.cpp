#include "plotpages/histogram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/console.h"
#include "platform/program_stop.h"

namespace quelt {
namespace {

class HistogramTest : public ::testing::Test {
 protected:
  void bin(double w, double a, double b, const std::vector<double>& values) {
    HISTOGRAM(w, a, b, values, static_cast<int>(values.size()), 998.0, *bins);
  }
  std::unique_ptr<HistogramBins> bins = std::make_unique<HistogramBins>();
};

TEST_F(HistogramTest, AzimuthBinsAreCentredOnWholeDegreesUpToTheFirstBinReachingTheUpperLimit) {
  bin(1.0, 0.0, 180.0, {180.0, 0.0, -0.5, 0.49, 179.6, 180.49, 181.5, -0.51});
  EXPECT_EQ(bins->lastBin, 181);
  EXPECT_DOUBLE_EQ(bins->centre[0], 0.0);
  EXPECT_DOUBLE_EQ(bins->centre[181], 181.0);
  EXPECT_DOUBLE_EQ(bins->edge[0], -0.5);
  EXPECT_DOUBLE_EQ(bins->edge[181], 180.5);
  // -0.5 and 0.0 and 0.49 in bin 0; 179.6, 180.0 and 180.49 in bin 180; 181.5 and -0.51 nowhere.
  EXPECT_EQ(bins->count[0], 3);
  EXPECT_EQ(bins->count[180], 3);
  EXPECT_EQ(bins->count[181], 0);
  EXPECT_EQ(bins->peakCount, 3);
}

TEST_F(HistogramTest, ALowerLimitOffTheGridStartsAtTheNextGridPointAndLeavesTheGapUncounted) {
  bin(1.0, 0.3, 3.0, {0.4, 0.5, 1.49, 1.5});
  EXPECT_DOUBLE_EQ(bins->centre[0], 1.0);
  EXPECT_DOUBLE_EQ(bins->edge[0], 0.5);
  EXPECT_EQ(bins->count[0], 2);  // 0.5 and 1.49; 0.4 lies before bin 0
  EXPECT_EQ(bins->count[1], 1);
  // Fine bins on a latitude range: grid points are INT(a) plus multiples of w.
  bin(0.0025, 42.3001, 42.31, {42.3012, 42.3026});
  EXPECT_NEAR(bins->centre[0], 42.3025, 1e-12);
  EXPECT_EQ(bins->count[0], 1);  // 42.3026; 42.3012 lies before the first edge (42.30125)
  // A negative lower limit lays its grid from the whole number below it, as a positive one does:
  // the fine bins of a latitude south of the equator start next to it, not at the whole degree
  // above it (-33.0), which would leave every value of the range uncounted.
  bin(1.0, -3.7, 0.0, {-3.6, -3.4});
  EXPECT_DOUBLE_EQ(bins->centre[0], -3.0);
  EXPECT_EQ(bins->count[0], 1);
  bin(0.0025, -33.3001, -33.29, {-33.2988, -33.2999});
  EXPECT_NEAR(bins->centre[0], -33.3, 1e-12);
  EXPECT_EQ(bins->count[0], 2);
  EXPECT_EQ(bins->peakCount, 2);
}

TEST_F(HistogramTest, MissingAndNotANumberValuesAreNeverCounted) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  bin(1.0, 0.0, 2000.0, {998.0, 999.0, nan, 997.9});
  int total = 0;
  for (int k = 0; k <= bins->lastBin; ++k) total += bins->count[k];
  EXPECT_EQ(total, 1);
  EXPECT_EQ(bins->count[998], 1);  // 997.9 counted in the bin centred on 998
}

TEST_F(HistogramTest, NothingCountedLeavesThePlaceholderPeakAndClearedArrays) {
  bin(1.0, 0.0, 180.0, {});
  EXPECT_EQ(bins->peakCount, kNoPeakCount);
  bins->count[5000] = 7;
  bins->centre[90000] = 3.0;
  bin(1.0, 0.0, 10.0, {500.0});
  EXPECT_EQ(bins->count[5000], 0);
  EXPECT_EQ(bins->centre[90000], 0.0);
  EXPECT_EQ(bins->peakCount, kNoPeakCount);
  // Only the count limit bounds the values taken.
  HISTOGRAM(1.0, 0.0, 10.0, std::vector<double>{1.0, 2.0, 2.0}, 1, 998.0, *bins);
  EXPECT_EQ(bins->peakCount, 1);
  EXPECT_EQ(bins->count[2], 0);
}

TEST_F(HistogramTest, AWidthThatIsNotPositiveOrLimitsThatAreNotFiniteGiveNoBins) {
  for (double w : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    bin(w, 0.0, 180.0, {10.0});
    EXPECT_EQ(bins->lastBin, 0);
    EXPECT_EQ(bins->peakCount, kNoPeakCount);
  }
  bin(1.0, std::numeric_limits<double>::quiet_NaN(), 180.0, {10.0});
  EXPECT_EQ(bins->peakCount, kNoPeakCount);
  bin(1.0, 0.0, std::numeric_limits<double>::infinity(), {10.0});
  EXPECT_EQ(bins->peakCount, kNoPeakCount);
  // A range of more bins than the arrays hold stops at the last one.
  bin(0.001, 0.0, 1000.0, {99.9995});
  EXPECT_EQ(bins->lastBin, kMaxHistogramBin);
  EXPECT_EQ(bins->peakCount, 1);
}

TEST(BinTest, CountAxisByDecade) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  struct Case {
    int peak;
    double top;
    int topInt;
    int tick;
  };
  const Case cases[] = {
      {kNoPeakCount, -9999990.0, 10, 0},
      {0, 10.0, 10, 5},
      {1, 10.0, 10, 5},
      {7, 10.0, 10, 5},
      {20, 30.0, 30, 5},
      {37, 40.0, 40, 5},
      {89, 90.0, 90, 5},
      {90, 100.0, 100, 10},
      {99, 100.0, 100, 10},
      {120, 130.0, 130, 10},
      {990, 1000.0, 1000, 100},
      {9999, 10000.0, 10000, 100},
      {99990, 100000.0, 100000, 1000},
      {999989, 999990.0, 999990, 1000},
  };
  for (const Case& c : cases) {
    const CountAxis axis = BIN(c.peak, 1.0, console);
    EXPECT_DOUBLE_EQ(axis.top, c.top) << c.peak;
    EXPECT_EQ(axis.topInt, c.topInt) << c.peak;
    EXPECT_EQ(axis.tick, c.tick) << c.peak;
  }
  EXPECT_EQ(BIN(37, 0.5, console).topInt, 20);
  EXPECT_TRUE(out.str().empty());
}

TEST(BinTest, AnAxisOfAMillionStopsTheRunWithItsMessage) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  EXPECT_THROW(BIN(999990, 1.0, console), ProgramStop);
  EXPECT_NE(out.str().find("Bin over range: "), std::string::npos);
  EXPECT_NE(out.str().find(" Program STOP !"), std::string::npos);
}

// The bars as GMT draws them from the west edge, where the centred bins of HISTOGRAM put 7 and 8
// of the 15 magnitudes of a bootstrap run into two bins and GMT puts all 15 into one.
TEST(DrawnBarsTest, PshistogramBinsFromTheWestEdgeOfItsRegion) {
  const std::vector<double> magnitudes = {5.29255, 5.30763, 5.30999, 5.32656, 5.34390,
                                          5.35161, 5.39263, 5.51007, 5.54951, 5.56851,
                                          5.59231, 5.65011, 5.65870, 5.69142, 5.81006};
  EXPECT_EQ(drawnPeakCount(magnitudes, 5.0, 6.0, 1.0), 15);
  EXPECT_EQ(drawnPeakCount(magnitudes, 5.0, 6.0, 0.3), 10);  // 5.3 to 5.6
  EXPECT_EQ(drawnPeakCount(magnitudes, 5.0, 6.0, 0.1), 6);   // 5.3 to 5.4
  // A value on a bin edge belongs to the bin above it; one below the west bound or beyond the last
  // bin (CEIL((east - west) / width + 0.5) bins) is not drawn.
  EXPECT_EQ(drawnPeakCount(std::vector<double>{6.0, 6.0, 6.5, 6.99569}, 6.0, 7.0, 0.5), 2);
  EXPECT_EQ(drawnPeakCount(std::vector<double>{6.99569, 6.99569, 7.2}, 7.0, 8.0, 0.5), 1);
  EXPECT_EQ(drawnPeakCount(std::vector<double>{8.49, 8.49}, 7.0, 8.0, 0.5), 2);  // the third bin, 8.0 to 8.5
  EXPECT_EQ(drawnPeakCount(std::vector<double>{8.5, 8.5}, 7.0, 8.0, 0.5), 0);
  EXPECT_EQ(drawnPeakCount(std::vector<double>{}, 7.0, 8.0, 0.5), 0);
  EXPECT_EQ(drawnPeakCount(std::vector<double>{7.2}, 7.0, 8.0, 0.0), 0);
}

// psrose with -T counts each row again turned by 180 degrees: a rose file of both halves shows
// every count twice in its sector.
TEST(DrawnBarsTest, PsroseSectorsSumTheRowsAndTheirTurnedCopies) {
  const std::vector<RoseRow> rows = {{3, 10.0}, {2, 12.0}, {4, 100.0}, {3, 190.0}, {2, 192.0}, {4, 280.0}};
  EXPECT_EQ(drawnRoseSector(rows, 1.0), 8);    // 4 at 100, and again from 280 + 180
  EXPECT_EQ(drawnRoseSector(rows, 5.0), 10);   // 3 + 2 at 10 to 15, and again from 190 and 192
  EXPECT_EQ(drawnRoseSector(rows, 10.0), 10);  // sectors from north: 10 to 20
  // Sectors centred on north take 358 and 2 together (from north: 5 in each of two sectors).
  EXPECT_EQ(drawnRoseSector(std::vector<RoseRow>{{5, 358.0}, {5, 2.0}}, 10.0), 10);
  EXPECT_EQ(drawnRoseSector(std::vector<RoseRow>{}, 10.0), 0);
}

TEST(TruncatedIntTest, TruncatesTowardZeroAndMarksWhatCannotBeAnInt) {
  EXPECT_EQ(truncatedInt(2.9), 2);
  EXPECT_EQ(truncatedInt(-2.9), -2);
  EXPECT_EQ(truncatedInt(std::numeric_limits<double>::quiet_NaN()), std::numeric_limits<int>::min());
  EXPECT_EQ(truncatedInt(1e12), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace quelt
