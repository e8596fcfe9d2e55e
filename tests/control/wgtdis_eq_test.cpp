/*
 * Checks that WGTDIS_EQ writes 1/N to the first N weights whatever the distances, prefilling with
 * -1.0 so that untouched slots show.
 */
#include "control/wgtdis_eq.h"

#include <gtest/gtest.h>

#include <array>

namespace quelt {
namespace {

TEST(WgtdisEq, EqualWeightsForTheFirstN) {
  const std::array<double, 6> distances{0.0, 1.0, 2.0, 10.0, 50.0, 60.0};
  std::array<double, 6> w;
  w.fill(-1.0);
  WGTDIS_EQ(3, 4, distances, w);
  EXPECT_EQ(w, (std::array<double, 6>{0.25, 0.25, 0.25, 0.25, -1.0, -1.0}));

  w.fill(-1.0);
  WGTDIS_EQ(1, 3, distances, w);
  // Compared exactly, so the weight must be the same double as 1.0 / 3.0.
  EXPECT_EQ(w[0], 1.0 / 3.0);
  EXPECT_EQ(w[2], 1.0 / 3.0);
  EXPECT_EQ(w[3], -1.0);
}

TEST(WgtdisEq, NothingWrittenForNoPoints) {
  std::array<double, 2> w{-1.0, -1.0};
  WGTDIS_EQ(1, 0, {}, w);
  WGTDIS_EQ(1, -4, {}, w);
  EXPECT_EQ(w, (std::array<double, 2>{-1.0, -1.0}));
}

}  // namespace
}  // namespace quelt
