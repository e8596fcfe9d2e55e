#include "methods/angularstd.h"

#include <gtest/gtest.h>

#include <vector>

namespace quelt {
namespace {

struct AngularCase {
  const char* name;
  std::vector<double> samples;
  double mean;
  double spread;  // expected spread; the caller's spread is preset to -1 to see it untouched
  int count;
};

TEST(AngularStdTest, WorkedExamples) {
  const AngularCase cases[] = {
      {"0 and 10", {0.0, 10.0}, 5.0, 5.05, 2},
      {"axis through north", {170.0, 10.0}, 0.0, 10.43, 2},
      {"not folded", {160.0, 170.0}, -15.0, -999.0, 2},
      {"three spaced", {20.0, 40.0, 60.0}, 40.0, 17.81, 3},
      {"three equal", {33.0, 33.0, 33.0}, 33.0, 0.0, 3},
      {"near 0 and 180", {179.0, 1.0, 178.0, 2.0}, 0.0, -999.0, 4},
      {"quarter share", {25.0, 999.0, 999.0, 999.0}, 25.0, 0.0, 1},
  };
  for (const AngularCase& c : cases) {
    double mean = 0.0, spread = -1.0;
    int count = -5;
    ANGULARSTD(c.samples, static_cast<int>(c.samples.size()), 180.01, 999.0, mean, count, spread);
    EXPECT_NEAR(mean, c.mean, 1e-9) << c.name;
    if (c.spread > -998.0) {
      EXPECT_NEAR(spread, c.spread, 0.005) << c.name;
    }
    EXPECT_EQ(count, c.count) << c.name;
  }
}

TEST(AngularStdTest, AxialSamplesNearZeroAndOneEightyAgreeWithTheirMirror) {
  // 179 and 1 mean the same axis as -1 and 1: the doubled angles make them one cluster.
  double m1 = 0, s1 = 0, m2 = 0, s2 = 0;
  int c1 = 0, c2 = 0;
  const std::vector<double> a{179.0, 1.0, 178.0, 2.0, 0.5};
  const std::vector<double> b{-1.0, 1.0, -2.0, 2.0, 0.5};
  ANGULARSTD(a, 5, 180.01, 999.0, m1, c1, s1);
  ANGULARSTD(b, 5, 180.01, 999.0, m2, c2, s2);
  EXPECT_NEAR(m1, 0.1, 1e-3);
  EXPECT_NEAR(m1, m2, 1e-9);
  EXPECT_NEAR(s1, s2, 1e-9);
  EXPECT_LT(s1, 2.0);
}

TEST(AngularStdTest, BelowQuarterShareLeavesSpreadAndMarksMean) {
  const std::vector<double> v{30.0, 999.0, 999.0, 999.0, 999.0};  // share 20
  double mean = 1.0, spread = 7.5;
  int count = 0;
  ANGULARSTD(v, 5, 180.01, 999.0, mean, count, spread);
  EXPECT_EQ(mean, 999.0);
  EXPECT_EQ(spread, 7.5);
  EXPECT_EQ(count, 1);

  // A caller's spread of 500 that is not recomputed becomes the fallback.
  spread = 500.0;
  ANGULARSTD(v, 5, 180.01, 999.0, mean, count, spread);
  EXPECT_EQ(spread, 999.0);

  // A value equal to the limit is not valid; no sample at all keeps the mean missing.
  const std::vector<double> atLimit{180.01, 180.01};
  spread = 3.0;
  ANGULARSTD(atLimit, 2, 180.01, 999.0, mean, count, spread);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(mean, 999.0);
  EXPECT_EQ(spread, 3.0);
  ANGULARSTD({}, 0, 180.01, 999.0, mean, count, spread);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(mean, 999.0);
}

TEST(AngularStdTest, EvenlySpreadAxesGiveTheFallback) {
  // Four axes 45 degrees apart: doubled angles 0, 90, 180, 270 cancel to rounding error only.
  const std::vector<double> v{0.0, 45.0, 90.0, 135.0};
  double mean = 0.0, spread = 0.0;
  int count = 0;
  ANGULARSTD(v, 4, 180.01, 999.0, mean, count, spread);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(spread, 999.0);
}

}  // namespace
}  // namespace quelt
