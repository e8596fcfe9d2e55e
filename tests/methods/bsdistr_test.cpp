/*
 * Checks how replicate values reduce to a count, a mean and a spread when some of them are fill
 * values. BSDISTR, called through summarise, returns the three together, while BSERROR writes them
 * to a caller's count and to one slot of two arrays. In both, a count of 1 can also mean that
 * nothing was valid, so only a mean of 999 tells the two apart.
 */
#include "methods/bsdistr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace quelt {
namespace {

ReplicateSummary summarise(const std::vector<double>& v, double limit = 998.0) {
  return BSDISTR(static_cast<int>(v.size()), v, limit, 999.0);
}

// Sample deviation, dividing by n - 1: {4, 6} gives sqrt(2 / 1) = 1.4142. It needs at least two
// values, as one would give 0 / 0.
double sd(const std::vector<double>& v) {
  double m = 0;
  for (double x : v) m += x / v.size();
  double q = 0;
  for (double x : v) q += (x - m) * (x - m);
  return std::sqrt(q / (v.size() - 1));
}

TEST(BsdistrTest, ShareAndCounts) {
  struct Case {
    const char* name;
    std::vector<double> values;
    int count;
    double mean;
    double spread;
  };
  const double s2 = sd({4.0, 6.0});
  const Case cases[] = {
      {"two of eight valid: share 25", {4, 999, 999, 6, 999, 999, 999, 999}, 2, 5.0, s2},
      {"two of nine valid: share 22", {4, 999, 999, 6, 999, 999, 999, 999, 999}, 2, 999.0, 999.0},
      {"none valid", {999, 999, 1000}, 1, 999.0, 999.0},
      {"one valid of four", {5.5, 999, 999, 999}, 1, 5.5, 999.0},
      {"value equal to the limit is not valid", {998.0, 3.0, 5.0}, 2, 4.0, sd({3.0, 5.0})},
      {"no sample at all", {}, 1, 999.0, 999.0},
  };
  for (const Case& c : cases) {
    const ReplicateSummary s = summarise(c.values);
    EXPECT_EQ(s.count, c.count) << c.name;
    EXPECT_NEAR(s.mean, c.mean, 1e-12) << c.name;
    EXPECT_NEAR(s.spread, c.spread, 1e-12) << c.name;
  }
}

TEST(BserrorTest, OpenIntervalIntoSlot) {
  std::array<double, 8> means, stds;
  means.fill(-1.0);
  stds.fill(-1.0);
  int count = 0;
  const std::vector<double> v{0.0, 5.0, 9.99, 6.0, 999.0, 7.0};
  // Both ends are excluded: 0.0 and 9.99 drop out along with 999, leaving 5, 6 and 7 with mean 6
  // and deviation sqrt(2 / 2) = 1.
  BSERROR(static_cast<int>(v.size()), v, 0.0, 9.99, 999.0, count, 3, means, stds);
  EXPECT_EQ(count, 3);
  EXPECT_NEAR(means[3], 6.0, 1e-12);
  EXPECT_NEAR(stds[3], 1.0, 1e-12);
  EXPECT_EQ(means[2], -1.0);  // other slots untouched

  const std::vector<double> out{0.0, 999.0, 12.0};
  BSERROR(3, out, 0.0, 9.99, 999.0, count, 0, means, stds);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(means[0], 999.0);
  EXPECT_EQ(stds[0], 999.0);

  const std::vector<double> one{4.5};
  BSERROR(1, one, -998.0, 998.0, 999.0, count, 7, means, stds);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(means[7], 4.5);
  EXPECT_EQ(stds[7], 999.0);

  BSERROR(0, {}, 0.0, 9.99, 999.0, count, 5, means, stds);  // no sample: the fill value alone
  EXPECT_EQ(count, 1);
  EXPECT_EQ(means[5], 999.0);
}

}  // namespace
}  // namespace quelt
