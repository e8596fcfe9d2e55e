/*
 * Checks that SORT copies values in ascending order into a second array and that SORTP also
 * carries a permutation along. The caller fills the permutation with 1 to n beforehand; afterwards
 * each entry gives the 1-based input position of the sorted value. NaN and counts below one are
 * covered too.
 */
#include "methods/sort.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/program_stop.h"

namespace quelt {
namespace {

TEST(Sort, AscendingCopyLeavesInputAlone) {
  const std::array<double, 6> a{3.5, -1.0, 7.0, 0.0, 3.5, 2.0};
  std::array<double, 6> b{};
  SORT(6, a, b);
  // The extra parentheses keep the commas of the array from splitting the macro's arguments.
  EXPECT_EQ(b, (std::array<double, 6>{-1.0, 0.0, 2.0, 3.5, 3.5, 7.0}));
  EXPECT_EQ(a[0], 3.5);
}

TEST(Sort, ExampleWithPermutation) {
  const std::array<double, 3> a{3, 1, 2};
  std::array<double, 3> b{};
  std::array<int, 3> p{1, 2, 3};
  SORTP(3, a, b, p);
  EXPECT_EQ(b, (std::array<double, 3>{1, 2, 3}));
  // The smallest value, 1, stood second in the input, so the first entry is 2.
  EXPECT_EQ(p, (std::array<int, 3>{2, 3, 1}));
}

TEST(Sort, PermutationPointsBackAndTiesKeepInputOrder) {
  std::mt19937 gen(7);
  for (int n : {1, 2, 5, 11, 12, 100, 2501}) {
    std::vector<double> a(n), b(n);
    std::vector<int> p(n);
    for (int i = 0; i < n; ++i) {
      a[i] = static_cast<double>(gen() % 17);  // many ties
      p[i] = i + 1;
    }
    SORTP(n, a, b, p);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(b[i], a[p[i] - 1]);
      if (i > 0) {
        EXPECT_LE(b[i - 1], b[i]);
        // Equal values must keep rising input positions, which only a stable sort ensures.
        if (b[i - 1] == b[i]) {
          EXPECT_LT(p[i - 1], p[i]);
        }
      }
    }
  }
}

TEST(Sort, NotANumberGoesLastAndNeverBreaksTheOrder) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::array<double, 7> a{4, nan, 1, nan, 3, -2, 0};
  std::array<double, 7> b{};
  SORT(7, a, b);
  const std::array<double, 5> head{-2, 0, 1, 3, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b[i], head[i]);
  // NaN equals nothing, itself included, so EXPECT_EQ could not check these two.
  EXPECT_TRUE(std::isnan(b[5]) && std::isnan(b[6]));
  std::array<int, 7> p{1, 2, 3, 4, 5, 6, 7};
  SORTP(7, a, b, p);
  // The two NaN values, from positions 2 and 4, keep their input order as ties do.
  EXPECT_EQ(p, (std::array<int, 7>{6, 7, 3, 5, 1, 2, 4}));
}

TEST(Sort, NoValueStopsTheRun) {
  std::array<double, 1> a{1.0};
  std::array<double, 1> b{5.0};
  std::array<int, 1> p{1};
  for (int n : {0, -3}) {
    try {
      SORT(n, a, b);
      FAIL() << "no stop";
    } catch (const ProgramStop& stop) {
      EXPECT_EQ(stop.exitStatus(), kExitStopped);
    }
    EXPECT_THROW(SORTP(n, a, b, p), ProgramStop);
  }
  // The stop comes before anything is written to the output.
  EXPECT_EQ(b[0], 5.0);
}

}  // namespace
}  // namespace quelt
