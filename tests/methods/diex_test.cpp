#include "methods/diex.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelt {
namespace {

TEST(DiexBili, ValuesAndHinge) {
  LocationData data;  // held coefficients 0.53, 0.055, 0.022
  struct Case {
    double D;
    double expected;
  };
  const double hingeD = std::sqrt(45.0 * 45.0 - 100.0);
  const Case cases[] = {
      {0.0, 1.08},                                                           // R = 10
      {hingeD, 0.53 + 45.0 * 0.055},                                         // exactly at the hinge
      {std::sqrt(55.0 * 55.0 - 100.0), 0.53 + 45.0 * 0.055 + 0.022 * 10.0},  // R = 55
  };
  for (const auto& c : cases) EXPECT_NEAR(DIEX_BILI(data, c.D), c.expected, 1e-12) << c.D;
  // Continuity: both sides of the hinge approach the same value.
  EXPECT_NEAR(DIEX_BILI(data, hingeD - 1e-7), DIEX_BILI(data, hingeD + 1e-7), 1e-8);
}

TEST(Diex, LogLinearLaws) {
  LocationData data;
  for (double h : {1.0, 4.27, 30.0}) {
    EXPECT_EQ(DIEX(data, 0.0, h), 0.0);
    EXPECT_EQ(DIEX6(0.0, h, 0.02, 2.0), 0.0);
  }
  // Known value: D = 30, h = 10: R = sqrt(1000).
  const double r = std::sqrt(1000.0);
  EXPECT_NEAR(DIEX6(30.0, 10.0, 0.0085, 1.049), 0.0085 * (r - 10.0) + 1.049 * std::log(r / 10.0), 1e-12);
  EXPECT_DOUBLE_EQ(DIEX(data, 30.0, 10.0), DIEX6(30.0, 10.0, 0.0085, 1.049));
  // DIEXM6 with h = h0 is DIEX6; at the epicentre it is a (h - h0) + b ln(h / h0).
  EXPECT_DOUBLE_EQ(DIEXM6(42.0, 4.27, 0.01, 1.5, 4.27), DIEX6(42.0, 4.27, 0.01, 1.5));
  EXPECT_NEAR(DIEXM6(0.0, 10.0, 0.01, 1.5, 5.0), 0.01 * 5.0 + 1.5 * std::log(2.0), 1e-12);
  // Decrements grow with distance.
  EXPECT_LT(DIEX(data, 10.0, 4.27), DIEX(data, 50.0, 4.27));
}

}  // namespace
}  // namespace quelt
