/*
 * Runs reportNumber over a table of values, each with a width and a number of decimals, and
 * compares the returned text and its length.
 */
#include "calibration/report_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace quelt {
namespace {

TEST(ReportNumber, FixedPointWhereItFitsFewerDecimalsOrAnExponentWhereNot) {
  struct Case {
    double value;
    int width, decimals;
    std::string text;
  };
  // In width 8, 98226.2657 keeps two decimals, since five digits and the point leave room for no
  // more; 9.6e9 has ten integer digits, so it needs an exponent.
  const Case cases[] = {
      {0.03137, 8, 5, " 0.03137"},
      {12.47295, 8, 5, "12.47295"},
      {-7.5, 8, 5, "-7.50000"},
      {99.999994, 8, 5, "99.99999"},
      {123.456789, 8, 5, "123.4568"},  // F8.5 would be asterisks
      {1083.974372, 8, 5, "1083.974"},
      {98226.2657, 8, 5, "98226.27"},
      {-1989.7751, 8, 5, "-1989.78"},
      {9.6e9, 8, 5, "0.96E+10"},
      {155.574406, 10, 7, "155.574406"},
      {-3959203.8, 10, 7, "-3959203.8"},
      {-9.65e9, 10, 7, "-.9650E+10"},
      {std::numeric_limits<double>::quiet_NaN(), 8, 5, "     NaN"},
      {std::numeric_limits<double>::infinity(), 8, 5, "Infinity"},
  };
  for (const Case& c : cases) {
    const std::string text = reportNumber(c.value, c.width, c.decimals);
    EXPECT_EQ(text, c.text) << c.value;
    // NaN and infinity must fill the width too.
    EXPECT_EQ(text.size(), static_cast<std::size_t>(c.width)) << c.value;
  }
}

}  // namespace
}  // namespace quelt
