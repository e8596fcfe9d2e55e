/*
 * Checks the wording that says why a two-parameter fit is left out of the card. slopeFault judges
 * the slope by its spread, R2, sign and standard error, and its answer is handed to
 * fitLeftOutReason, where too few data or a value that is not finite outranks it. An empty reason
 * means that nothing speaks against the fit. The test for equal values and the final report line
 * are checked separately.
 */
#include "calibration/fit_left_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::kNotANumber;

// Several rows carry more than one fault, which pins the order of the checks: the slope of -1e-17
// is also negative and has an R2 that is not finite, yet the missing spread is what gets reported.
TEST(FitLeftOut, ReasonsInTheirOrder) {
  const std::string wrong = "magnitude falls with intensity (slope below zero)";
  struct Case {
    int data;
    std::vector<double> values;  // the card values (intercept, slope)
    double slopeError;
    std::string noSpread;
    // Without a value the R2 check is passed over; a NaN counts as a fault of its own.
    std::optional<double> rSquared;
    std::string reason;
  };
  // The data must outnumber the parameters: 2 earthquakes for 2 parameters are refused even with a
  // slope of 0.5 +- 0.01.
  const std::vector<Case> cases = {
      {2, {1.0, 0.5}, 0.01, "", 0.9, "2 earthquakes for 2 parameters"},
      {1, {1.0, kNotANumber}, kNotANumber, "", kNotANumber, "1 earthquake for 2 parameters"},
      {5, {1.0, kNotANumber}, 0.01, "", 0.9, "the fit is not finite"},
      {5, {1.0, INFINITY}, 0.01, "", 0.9, "the fit is not finite"},
      {5,
       {5.5, -1e-17},
       0.0,
       "every earthquake has the same magnitude",
       kNotANumber,
       "no spread: every earthquake has the same magnitude"},
      {5, {5.5, 0.3}, 0.01, "", kNotANumber, "the slope undefined (R2 not finite)"},
      {5,
       {5.5, 0.0},
       0.0,
       "",
       0.0,
       "the slope 0.00000 +- 0.00000 over 5 earthquakes is not above zero by two standard errors"},
      {5,
       {5.5, 0.0},
       0.02,
       "",
       std::nullopt,
       "the slope 0.00000 +- 0.02000 over 5 earthquakes is not above zero by two standard errors"},
      {5, {5.5, -0.2}, 0.01, "", 0.4, wrong + ": the slope -0.20000 +- 0.01000 over 5 earthquakes"},
      {5, {5.5, 0.2}, 0.01, "", std::nullopt, ""},
      {5, {5.5, 0.2}, 0.01, "", 0.4, ""},
      // Two standard errors: a slope of twice its error is not above zero by them; one a little
      // above is; an error that is not a number shows nothing.
      {5,
       {5.5, 0.2},
       0.1,
       "",
       0.4,
       "the slope 0.20000 +- 0.10000 over 5 earthquakes is not above zero by two standard errors"},
      {5, {5.5, 0.2001}, 0.1, "", 0.4, ""},
      {5,
       {5.5, 0.2},
       kNotANumber,
       "",
       0.4,
       "the slope 0.20000 +- NaN over 5 earthquakes is not above zero by two standard errors"},
      // Figures too wide for ten columns with five decimals keep their digits.
      {40,
       {-65.06503, 9.11109},
       66.20473,
       "",
       std::nullopt,
       "the slope 9.11109 +- 66.20473 over 40 earthquakes is not above zero by two standard errors"},
      {40,
       {-6.5e6, 91110.9},
       662047.3,
       "",
       std::nullopt,
       "the slope 91110.9000 +- 662047.300 over 40 earthquakes is not above zero by two standard errors"},
  };
  for (const Case& c : cases) {
    // Called for every row, even with a NaN slope or a single earthquake; the count and finiteness
    // reasons must then win over whatever it returns.
    const std::string shape = slopeFault(
        c.noSpread, {"the slope", c.values[1], c.slopeError, c.data, "earthquakes"}, c.rSquared, wrong);
    EXPECT_EQ(fitLeftOutReason(c.data, "earthquakes", 2, {c.values[0], c.values[1]}, shape), c.reason)
        << c.data << " " << c.values[1];
  }
}

// No values or a single one count as no spread, since nothing differs.
TEST(FitLeftOut, Spread) {
  EXPECT_TRUE(withoutSpread(std::vector<double>{}));
  EXPECT_TRUE(withoutSpread(std::vector<double>{5.5}));
  EXPECT_TRUE(withoutSpread(std::vector<double>{5.5, 5.5, 5.5}));
  EXPECT_FALSE(withoutSpread(std::vector<double>{5.5, 5.5, 5.6}));
  // The comparison is exact, without a tolerance: the next double above 5.5 is already spread.
  EXPECT_FALSE(withoutSpread(std::vector<double>{5.5, std::nextafter(5.5, 6.0)}));
  EXPECT_FALSE(
      withoutSpread(std::vector<double>{kNotANumber, kNotANumber}));  // the finite test tells that one
}

TEST(FitLeftOut, ReportLine) {
  EXPECT_EQ(
      leftOutLine("M-IECATT", "no spread: every earthquake has the same magnitude"),
      "M-IECATT left out: no spread: every earthquake has the same magnitude; the card keeps the values "
      "in force");
}

}  // namespace
}  // namespace quelt
