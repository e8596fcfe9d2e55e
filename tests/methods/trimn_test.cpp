/*
 * Checks the plain and trimmed means and spreads, the maximum, the count-weighted mean and the
 * percentage difference on values worked out by hand. The trimmed functions sort into a work array
 * given by the caller and drop trimCount values at each end; below five values they act like MEAN
 * and STD. 999 stands for a missing result.
 */
#include "methods/trimn.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace quelt {
namespace {

TEST(TrimCount, SmallCounts) {
  // The pairs fit n / 5 rounded to the nearest whole: 12 gives 2.4 and so 2, 13 gives 2.6 and so
  // 3.
  const int table[][2] = {{5, 1},  {6, 1},  {7, 1},  {8, 2},  {10, 2},
                          {12, 2}, {13, 3}, {18, 4}, {23, 5}, {28, 6}};
  for (const auto& row : table) EXPECT_EQ(trimCount(row[0]), row[1]) << row[0];
}

TEST(MeanStd, MissingValuesAndGivenMean) {
  const std::array<double, 4> x{1, 2, 3, 6};
  EXPECT_EQ(MEAN(0, x), 999.0);
  EXPECT_EQ(MEAN(4, x), 3.0);
  EXPECT_EQ(STD(1, 1.0, x), 999.0);
  // The squared deviations 4 + 1 + 0 + 9 make 14, divided by n - 1 = 3.
  EXPECT_NEAR(STD(4, 3.0, x), std::sqrt(14.0 / 3.0), 1e-15);
  // About a mean other than the sample's own the spread is larger.
  EXPECT_GT(STD(4, 4.0, x), STD(4, 3.0, x));
  EXPECT_NEAR(STD(4, 4.0, x), std::sqrt(18.0 / 3.0), 1e-15);
}

TEST(Trimmed, BelowFiveIsPlainAndLeavesWorkAlone) {
  const std::array<double, 4> x{9, 1, 5, 3};
  std::array<double, 4> w{-1, -1, -1, -1};
  EXPECT_EQ(TRIMN(4, x, w), 4.5);
  EXPECT_EQ(w, (std::array<double, 4>{-1, -1, -1, -1}));
  int used = 0;
  const std::array<double, 3> y{1, 2, 6};
  EXPECT_NEAR(TRISTD1(3, 3.0, y, w, used), STD(3, 3.0, y), 1e-15);
  EXPECT_EQ(used, 3);
  EXPECT_EQ(TRISTD1(1, 3.0, y, w, used), 999.0);
  EXPECT_EQ(used, 1);
}

TEST(Trimmed, FiveValuesUseTheMiddleThree) {
  const std::array<double, 5> x{10, -50, 2, 4, 3};
  std::array<double, 5> w{};
  EXPECT_EQ(TRIMN(5, x, w), 3.0);
  // The work array ends up with all five values sorted, the two dropped ones included.
  EXPECT_EQ(w, (std::array<double, 5>{-50, 2, 3, 4, 10}));
  int used = 0;
  EXPECT_NEAR(TRISTD1(5, 3.0, x, w, used), std::sqrt(2.0 / 2.0), 1e-15);
  EXPECT_EQ(used, 3);
  EXPECT_NEAR(TRISTD(5, 3.0, x, w), 1.0, 1e-15);
}

TEST(Trimmed, ThirteenValuesDropThreeAtEachEnd) {
  std::vector<double> x;
  // Squares are lopsided, so trimming shows: the middle seven average 371 / 7 = 53, all thirteen
  // 63.
  for (int i = 13; i >= 1; --i) x.push_back(i * i);
  std::vector<double> w(13);
  double expected = 0.0;
  for (int i = 4; i <= 10; ++i) expected += i * i;
  EXPECT_NEAR(TRIMN(13, x, w), expected / 7.0, 1e-12);
  int used = 0;
  TRISTD1(13, 0.0, x, w, used);
  EXPECT_EQ(used, 7);
}

TEST(Maxv, RunningMaximum) {
  const std::array<double, 5> x{-3, 7.5, 2, 7.5, 1};
  EXPECT_EQ(MAXV(5, x), 7.5);
  // A maximum that started from 0 would fail here.
  EXPECT_EQ(MAXV(1, x), -3.0);
}

TEST(Meanp, CountWeights) {
  const std::array<int, 3> c{1, 3, 0};
  const std::array<double, 3> x{2.0, 6.0, 100.0};
  // (1 x 2 + 3 x 6 + 0 x 100) / 4 = 5.
  EXPECT_EQ(MEANP(3, c, x), 5.0);
  EXPECT_EQ(MEANP(0, c, x), 999.0);
  const std::array<int, 2> zero{0, 0};
  // Counts that sum to zero give NaN, not the 999 of an empty list.
  EXPECT_TRUE(std::isnan(MEANP(2, zero, x)));
}

TEST(Percddif, Table) {
  struct Case {
    double a, b, preset, expected;
  };
  const Case cases[] = {
      {2, 3, 999, 50},
      {0.5, 7, 999, 0},
      {1.0, 7, 999, 0},
      {5, 999, 999, 999},
      {999, 0.5, 999, 100.0 * (0.5 - 999.0) / 999.0},
      {999, 5, 123, 123},  // left as the caller set it
      {2, 30, 999, 999},   // 1400 capped
      {4, 2, 999, -50},    // negative percentages are not limited
      {5, 0.5, 999, 999},  // b outside (1, 998) with a valid reference
  };
  for (const auto& c : cases) {
    // PERCDDIF leaves its result untouched in some cases, so each row sets it anew.
    double r = c.preset;
    PERCDDIF(c.a, c.b, r);
    EXPECT_NEAR(r, c.expected, 1e-12) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace quelt
