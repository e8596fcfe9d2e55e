/*
 * Checks that LIMITSUPN and LIMITSUPB cut values above 999 down to 999 in the caller's own
 * variables and leave other values alone. One input table serves both tests; they differ in how
 * many of its places they pass, 25 or 21.
 */
#include "platform/limitsup.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::kInfinity;
using test::kNotANumber;

// Inputs and the clamped results, one per argument place.
constexpr std::array<double, 25> kIn = {
    1000.0, 999.0,  998.5,  -5000.0,     kInfinity, -kInfinity, 999.0000001, 1e300,  0.0,
    -0.0,   12.5,   1e-300, 5000.0,      998.0,     999.5,      -999.0,      2000.0, 1.0,
    3.0,    1000.5, 4.0,    kNotANumber, 7.0,       9999.0,     998.999};
// Paired with kIn by index, so an edit to one table needs the same place changed in the other.
// There is no lower bound: -5000 and minus infinity stay.
constexpr std::array<double, 25> kOut = {
    999.0, 999.0, 998.5,  -5000.0, 999.0, -kInfinity, 999.0, 999.0, 0.0,         -0.0, 12.5,  1e-300, 999.0,
    998.0, 999.0, -999.0, 999.0,   1.0,   3.0,        999.0, 4.0,   kNotANumber, 7.0,  999.0, 998.999};

void expectClamped(const double* x, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // NaN is unequal to itself, so EXPECT_EQ would fail on a correct result.
    if (std::isnan(kOut[i])) {
      EXPECT_TRUE(std::isnan(x[i])) << "place " << i;
    } else {
      EXPECT_EQ(x[i], kOut[i]) << "place " << i << " from " << kIn[i];
    }
  }
}

TEST(Limitsup, TwentyFiveSolutionValues) {
  std::array<double, 25> x = kIn;
  LIMITSUPN(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14],
            x[15], x[16], x[17], x[18], x[19], x[20], x[21], x[22], x[23], x[24]);
  expectClamped(x.data(), x.size());
  // EXPECT_EQ takes 0.0 and -0.0 as equal, so the signs of places 8 and 9 need their own check.
  EXPECT_FALSE(std::signbit(x[8]));
  EXPECT_TRUE(std::signbit(x[9]));
}

TEST(Limitsup, TwentyOneBootstrapValues) {
  std::array<double, 25> x = kIn;
  LIMITSUPB(x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7], x[8], x[9], x[10], x[11], x[12], x[13], x[14],
            x[15], x[16], x[17], x[18], x[19], x[20]);
  expectClamped(x.data(), 21);
  // The last four places are not passed and must keep their input; 9999.0 at place 23 would show a
  // change.
  for (std::size_t i = 21; i < x.size(); ++i) {
    if (std::isnan(kIn[i])) {
      EXPECT_TRUE(std::isnan(x[i]));
    } else {
      EXPECT_EQ(x[i], kIn[i]) << "place " << i << " is not one of the 21";
    }
  }
}

}  // namespace
}  // namespace quelt
