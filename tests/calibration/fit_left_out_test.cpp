#include "calibration/fit_left_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace quelt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FitLeftOut, ReasonsInTheirOrder) {
  const std::string wrong = "magnitude falls with intensity (slope below zero)";
  struct Case {
    int data;
    std::vector<double> values;  // the card values (intercept, slope)
    std::string noSpread;
    std::optional<double> rSquared;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {2, {1.0, 0.5}, "", 0.9, "2 earthquakes for 2 parameters"},
      {1, {1.0, kNaN}, "", kNaN, "1 earthquake for 2 parameters"},
      {5, {1.0, kNaN}, "", 0.9, "the fit is not finite"},
      {5, {1.0, INFINITY}, "", 0.9, "the fit is not finite"},
      {5,
       {5.5, -1e-17},
       "every earthquake has the same magnitude",
       kNaN,
       "no spread: every earthquake has the same magnitude"},
      {5, {5.5, 0.3}, "", kNaN, "the slope undefined (R2 not finite)"},
      {5, {5.5, 0.0}, "", 0.0, "the slope is zero"},
      {5, {5.5, 0.0}, "", std::nullopt, "the slope is zero"},
      {5, {5.5, -0.2}, "", 0.4, wrong},
      {5, {5.5, 0.2}, "", std::nullopt, ""},
      {5, {5.5, 0.2}, "", 0.4, ""},
  };
  for (const Case& c : cases) {
    const std::string shape = slopeFault(c.noSpread, c.values[1], c.rSquared, "the slope", wrong);
    EXPECT_EQ(fitLeftOutReason(c.data, "earthquakes", 2, {c.values[0], c.values[1]}, shape), c.reason)
        << c.data << " " << c.values[1];
  }
}

TEST(FitLeftOut, Spread) {
  EXPECT_TRUE(withoutSpread(std::vector<double>{}));
  EXPECT_TRUE(withoutSpread(std::vector<double>{5.5}));
  EXPECT_TRUE(withoutSpread(std::vector<double>{5.5, 5.5, 5.5}));
  EXPECT_FALSE(withoutSpread(std::vector<double>{5.5, 5.5, 5.6}));
  EXPECT_FALSE(withoutSpread(std::vector<double>{5.5, std::nextafter(5.5, 6.0)}));
  EXPECT_FALSE(withoutSpread(std::vector<double>{kNaN, kNaN}));  // the finite test tells that one
}

TEST(FitLeftOut, ReportLine) {
  EXPECT_EQ(leftOutLine("M-IECATT", "the slope is zero"),
            "M-IECATT left out: the slope is zero; the card keeps the values in force");
}

}  // namespace
}  // namespace quelt
