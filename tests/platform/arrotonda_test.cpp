#include "platform/arrotonda.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quelt {
namespace {

struct Case {
  double x;
  double expected;
};

TEST(Arrotondaplus, HalfStepDownwards) {
  for (char s : {' ', '-', 'x'}) {
    for (const Case k : {Case{7.2, 7.0}, Case{7.5, 7.5}, Case{7.7, 7.5}, Case{7.0, 7.0}, Case{7.49, 7.0},
                         Case{7.99, 7.5}, Case{0.0, 0.0}, Case{0.3, 0.0}, Case{11.9, 11.5},
                         Case{999.0, 999.0}, Case{-7.2, -7.0}, Case{-7.7, -7.0}, Case{-7.0, -7.0}}) {
      EXPECT_EQ(ARROTONDAPLUS(k.x, 0.5, s), k.expected) << k.x << " with '" << s << "'";
    }
  }
}

TEST(Arrotondaplus, HalfStepToNearest) {
  for (const Case k :
       {Case{7.2, 7.0}, Case{7.25, 7.5}, Case{7.3, 7.5}, Case{7.5, 7.5}, Case{7.7, 7.5}, Case{7.75, 8.0},
        Case{7.74, 7.5}, Case{7.0, 7.0}, Case{6.99, 7.0}, Case{0.2, 0.0}, Case{999.0, 999.0}}) {
    EXPECT_EQ(ARROTONDAPLUS(k.x, 0.5, '+'), k.expected) << k.x;
  }
}

// A fraction exactly equal to the step (with '+': x a quarter above a grid point) belongs to the
// upper grid point, not to INT(z).
TEST(Arrotondaplus, FractionEqualToStep) {
  EXPECT_EQ(ARROTONDAPLUS(3.25, 0.5, '+'), 3.5);
  EXPECT_EQ(ARROTONDAPLUS(3.5, 0.5, ' '), 3.5);
  EXPECT_EQ(ARROTONDAPLUS(0.25, 0.5, '+'), 0.5);
}

TEST(Arrotondaplus, RoundsTheCallersVariableInPlace) {
  double intensity = 7.3;
  intensity = ARROTONDAPLUS(intensity, 0.5, '+');
  EXPECT_EQ(intensity, 7.5);
  intensity = 7.3;
  intensity = ARROTONDAPLUS(intensity, 0.5, '-');
  EXPECT_EQ(intensity, 7.0);
}

TEST(Arrotondaplus, WholeDegreeStep) {
  for (const Case k : {Case{7.2, 7.0}, Case{7.5, 7.0}, Case{7.99, 7.0}, Case{8.0, 8.0}}) {
    EXPECT_EQ(ARROTONDAPLUS(k.x, 1.0, ' '), k.expected) << k.x;
  }
  for (const Case k : {Case{7.2, 7.0}, Case{7.5, 8.0}, Case{7.49, 7.0}, Case{7.7, 8.0}}) {
    EXPECT_EQ(ARROTONDAPLUS(k.x, 1.0, '+'), k.expected) << k.x;
  }
}

// Steps other than 0.5 and 1 stay on their grid within each whole degree.
TEST(Arrotondaplus, OtherStepsStayOnTheGrid) {
  EXPECT_EQ(ARROTONDAPLUS(7.6, 0.25, ' '), 7.5);
  EXPECT_EQ(ARROTONDAPLUS(7.6, 0.25, '+'), 7.5);
  EXPECT_EQ(ARROTONDAPLUS(7.7, 0.25, '+'), 7.75);
  EXPECT_EQ(ARROTONDAPLUS(7.9, 0.25, '+'), 8.0);
  EXPECT_EQ(ARROTONDAPLUS(7.25, 0.25, ' '), 7.25);
  EXPECT_DOUBLE_EQ(ARROTONDAPLUS(7.3, 0.1, ' '), 7.3);
  EXPECT_DOUBLE_EQ(ARROTONDAPLUS(7.39, 0.1, ' '), 7.3);
  EXPECT_DOUBLE_EQ(ARROTONDAPLUS(7.8, 0.75, ' '), 7.75);
  EXPECT_EQ(ARROTONDAPLUS(7.6, 2.0, ' '), 7.0);  // steps above 1 give whole degrees
  EXPECT_EQ(ARROTONDAPLUS(7.6, 0.0, '+'), 7.0);
  EXPECT_EQ(ARROTONDAPLUS(7.6, -0.5, ' '), 7.0);
}

TEST(Arrotondaplus, NonFiniteValuesPassThrough) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(ARROTONDAPLUS(std::nan(""), 0.5, '+')));
  EXPECT_TRUE(std::isnan(ARROTONDA(std::nan(""), 0.5)));
  EXPECT_EQ(ARROTONDAPLUS(inf, 0.5, '+'), inf);
  EXPECT_EQ(ARROTONDA(-inf, 0.5), -inf);
  EXPECT_EQ(ARROTONDA(5e9 + 0.7, 0.5), 5e9 + 0.5);  // beyond the 32-bit range, no wrap
}

TEST(Arrotonda, HalfStep) {
  for (const Case k : {Case{3.5, 3.5}, Case{3.49, 3.0}, Case{3.99, 3.5}, Case{3.0, 3.0}, Case{0.6, 0.5}}) {
    EXPECT_EQ(ARROTONDA(k.x, 0.5), k.expected) << k.x;
  }
}

// The downward rounding of ARROTONDAPLUS is ARROTONDA, and both agree with the grid written
// directly for non-negative x on steps 0.5 and 1.
TEST(Arrotonda, AgreesWithTheGridForHalfAndWholeSteps) {
  for (int hundredths = 0; hundredths <= 1200; ++hundredths) {
    const double x = hundredths / 100.0;
    for (double d : {0.5, 1.0}) {
      const double down = std::floor(x / d) * d;
      EXPECT_EQ(ARROTONDA(x, d), down) << x << " step " << d;
      EXPECT_EQ(ARROTONDAPLUS(x, d, ' '), down) << x << " step " << d;
      EXPECT_EQ(ARROTONDAPLUS(x, d, '+'), std::floor((x + d / 2) / d) * d) << x << " step " << d;
    }
  }
}

}  // namespace
}  // namespace quelt
