/*
 * Checks WGTDIS, which splits the range of the distances into K equal intervals, gives every
 * occupied interval the same share and divides that share among its points. Clustered points thus
 * weigh less than lone ones, and the weights sum to one.
 */
#include "methods/wgtdis.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <numeric>
#include <vector>

namespace quelt {
namespace {

struct WgtdisCase {
  const char* name;
  int K;
  std::vector<double> D;
  std::vector<double> expected;
};

TEST(Wgtdis, Table) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // With K = 3, the distances 0, 1 and 2 fall in the first interval and 10 in the last: two
  // occupied intervals get 1/2 each, so the first three points get 1/6.
  const WgtdisCase cases[] = {
      {"three intervals", 3, {0, 1, 2, 10}, {1.0 / 6, 1.0 / 6, 1.0 / 6, 0.5}},
      {"one interval", 1, {0, 1, 2, 10}, {0.25, 0.25, 0.25, 0.25}},
      {"all equal", 5, {7, 7, 7}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {"K zero counts as one", 0, {0, 5, 9}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
      {"K negative counts as one", -4, {0, 5}, {0.5, 0.5}},
      {"K above the table counts as 50", 500, {0, 1, 2, 100}, {1.0 / 6, 1.0 / 6, 1.0 / 3, 1.0 / 3}},
      {"single point", 10, {12}, {1.0}},
      {"two clusters", 2, {0, 1, 9, 10, 10}, {0.25, 0.25, 1.0 / 6, 1.0 / 6, 1.0 / 6}},
      {"NaN distance goes to interval K", 2, {0, nan, 10}, {0.5, 0.25, 0.25}},
  };
  for (const auto& c : cases) {
    // No weight can be -1, so an entry left unset would show.
    std::vector<double> w(c.D.size(), -1.0);
    WGTDIS(c.K, static_cast<int>(c.D.size()), c.D, w);
    for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.expected[i], 1e-15) << c.name << " i=" << i;
  }
}

TEST(Wgtdis, WeightsSumToOneAndNoPointIsLeftOut) {
  std::array<double, 50> d{};
  for (int i = 0; i < 50; ++i) d[i] = (i * i) % 97 * 1.7;
  for (int K : {1, 2, 7, 10, 50}) {
    std::array<double, 50> w{};
    WGTDIS(K, 50, d, w);
    EXPECT_NEAR(std::accumulate(w.begin(), w.end(), 0.0), 1.0, 1e-12) << K;
    for (double x : w) EXPECT_GT(x, 0.0);
  }
}

TEST(Wgtdis, NoPointLeavesWeightsAlone) {
  std::array<double, 1> d{3.0};
  std::array<double, 1> w{-7.0};
  WGTDIS(3, 0, d, w);
  EXPECT_EQ(w[0], -7.0);
}

}  // namespace
}  // namespace quelt
