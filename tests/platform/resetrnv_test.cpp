/*
 * Checks the calls that write one value into the same index range of several arrays, and RESETRT,
 * which writes it into separate variables. Each array is passed from the element whose index is
 * first, so a range sets the leading last - first + 1 elements whatever first is. The range tests
 * fill their arrays with -1 beforehand, so that a missed element and a write past the range both
 * show.
 */
#include "platform/resetrnv.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quelt {
namespace {

using Slots = std::array<double, 7>;  // one element per location method, index 0..6

TEST(Resetrnv, SixArraysOverTheirRanges) {
  struct Case {
    int first;
    int last;
    int expectedSet;  // leading elements set
  };
  // For 3..5 the count is 5 - 3 + 1 = 3, at offsets 0 to 2 rather than 3 to 5. When last lies
  // below first, as in 5..4 or 7..-3, nothing is written.
  for (const Case k : {Case{0, 6, 7}, Case{1, 1, 1}, Case{0, 0, 1}, Case{3, 5, 3}, Case{5, 4, 0},
                       Case{1, 0, 0}, Case{7, -3, 0}}) {
    std::array<Slots, 6> a;
    for (Slots& s : a) s.fill(-1.0);
    RESETR6V(999.0, k.first, k.last, a[0], a[1], a[2], a[3], a[4], a[5]);
    for (std::size_t j = 0; j < a.size(); ++j) {
      for (std::size_t i = 0; i < Slots{}.size(); ++i) {
        const double expected = static_cast<int>(i) < k.expectedSet ? 999.0 : -1.0;
        EXPECT_EQ(a[j][i], expected) << "first " << k.first << " last " << k.last << " array " << j
                                     << " element " << i;
      }
    }
  }
}

// An array declared for 1..1 (index 1 at offset 0) and one for 0..5000 (the bootstrap samples),
// filled through a span that starts at the element of index `first`.
TEST(Resetrnv, ArraysIndexedFromFirst) {
  std::array<double, 1> single{-1.0};
  std::array<double, 1> other{-1.0};
  RESETR2V(0.0, 1, 1, single, other);
  EXPECT_EQ(single[0], 0.0);
  EXPECT_EQ(other[0], 0.0);

  std::vector<double> samples(5001, -1.0);
  std::vector<double> errors(5001, -1.0);
  const int count = 120;
  RESETR2V(999.0, 0, count, samples, errors);
  EXPECT_EQ(samples[count], 999.0);
  EXPECT_EQ(errors[0], 999.0);
  // The range 0..120 covers 121 elements; the one at offset 121 must keep its -1.
  EXPECT_EQ(samples[count + 1], -1.0);
  EXPECT_EQ(errors[count + 1], -1.0);

  // Elements 3..6 of a 0..6 array: the span starts at index 3.
  Slots slots;
  slots.fill(-1.0);
  // The subspan holds 4 elements, just the 6 - 3 + 1 that the range needs.
  RESETRNV(5.0, 3, 6, {std::span<double>(slots).subspan(3)});
  EXPECT_EQ(slots, (Slots{-1.0, -1.0, -1.0, 5.0, 5.0, 5.0, 5.0}));
}

TEST(Resetrnv, EveryMemberFillsAllItsArrays) {
  std::array<Slots, 21> a;
  // Has to run before each call: values left by the previous call would hide an array that the
  // next one skips.
  auto reset = [&] {
    for (Slots& s : a) s.fill(-1.0);
  };
  // True when the leading arrays hold 999 throughout and the remaining ones still hold -1, so a
  // call that fills one array too many fails as well.
  auto filled = [&](std::size_t arrays) {
    for (std::size_t j = 0; j < a.size(); ++j) {
      const double expected = j < arrays ? 999.0 : -1.0;
      for (double x : a[j]) {
        if (x != expected) return false;
      }
    }
    return true;
  };
  reset();
  RESETR3V(999.0, 0, 6, a[0], a[1], a[2]);
  EXPECT_TRUE(filled(3));
  reset();
  RESETR4V(999.0, 0, 6, a[0], a[1], a[2], a[3]);
  EXPECT_TRUE(filled(4));
  reset();
  RESETR5V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4]);
  EXPECT_TRUE(filled(5));
  reset();
  RESETR7V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  EXPECT_TRUE(filled(7));
  reset();
  RESETR8V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  EXPECT_TRUE(filled(8));
  reset();
  RESETR10V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
  EXPECT_TRUE(filled(10));
  reset();
  RESETR11V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
  EXPECT_TRUE(filled(11));
  reset();
  RESETR12V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11]);
  EXPECT_TRUE(filled(12));
  reset();
  RESETR21V(999.0, 0, 6, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10], a[11], a[12],
            a[13], a[14], a[15], a[16], a[17], a[18], a[19], a[20]);
  EXPECT_TRUE(filled(21));
}

TEST(ResetrnvDeathTest, ArrayShorterThanRange) {
  std::array<double, 3> shortArray{};
  std::array<double, 7> longArray{};
  // The range needs 7 elements and the second array has 3, so the check must reach past the first
  // array. The call runs in a child process, whose error output has to contain the word given
  // here.
  EXPECT_DEATH(RESETR2V(999.0, 0, 6, longArray, shortArray), "shorter");
}

TEST(Resetrt, SetsEveryVariable) {
  std::array<double, 30> s;
  s.fill(-1.0);
  RESETRT(999.0, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12], s[13],
          s[14], s[15], s[16], s[17], s[18], s[19], s[20], s[21], s[22], s[23], s[24], s[25], s[26], s[27],
          s[28], s[29]);
  for (double x : s) EXPECT_EQ(x, 999.0);

  double a = 1.0, b = 2.0, untouched = 3.0;
  RESETRT(0.0, a, b);
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(b, 0.0);
  EXPECT_EQ(untouched, 3.0);
  RESETRT(7.0, a, a, a);  // one scratch variable passed several times
  EXPECT_EQ(a, 7.0);
}

}  // namespace
}  // namespace quelt
