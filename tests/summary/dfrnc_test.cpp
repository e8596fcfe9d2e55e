// The guarded difference and ratio.
#include "summary/dfrnc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_support.h"

namespace quelt {
namespace {

// Runs DFRNC and RATIO over one table of operands, relations and modes. Both a and b must satisfy
// the relation to s before r becomes a - b or a / b; otherwise r keeps the value it came in with,
// so every row supplies a starting r0. The mode "abs" acts last and also strips the sign of a
// value the guard left alone: r0 = -3 comes out as 3. The second test covers a zero denominator
// that passes the guard.
struct GuardCase {
  const char* what;
  double a, b;
  const char* op;
  double s;
  const char* mode;
  double r0;
  double difference;  // expected r after DFRNC
  double ratio;       // expected r after RATIO
};

using test::kInfinity;
using test::kNotANumber;

TEST(DfrncTest, GuardsModesAndMissingValues) {
  const GuardCase cases[] = {
      {"lt passes", 5.0, 2.0, "lt", 998.0, "   ", 999.0, 3.0, 2.5},
      {"lt fails on b at the threshold", 997.9, 998.0, "lt", 998.0, "   ", 999.0, 999.0, 999.0},
      {"le with a = b = s", 998.0, 998.0, "le", 998.0, "   ", 999.0, 0.0, 1.0},
      {"eq", 3.0, 3.0, "eq", 3.0, "   ", 7.0, 0.0, 1.0},
      {"ge", -90.0, 10.0, "ge", -90.0, "   ", 999.0, -100.0, -9.0},
      {"gt fails at zero", 0.0, 5.0, "gt", 0.0, "   ", 999.0, 999.0, 999.0},
      {"upper case relation is unknown", 1.0, 2.0, "LT", 998.0, "   ", 999.0, 999.0, 999.0},
      {"unknown relation", 1.0, 2.0, "ne", 998.0, "   ", 999.0, 999.0, 999.0},
      {"abs after a failing guard", 999.0, 1.0, "lt", 998.0, "abs", -3.0, 3.0, 3.0},
      {"abs after a passing guard", 1.0, 4.0, "lt", 998.0, "abs", 999.0, 3.0, 0.25},
      {"NaN a", kNotANumber, 1.0, "lt", 998.0, "   ", 999.0, 999.0, 999.0},
      {"NaN b", 1.0, kNotANumber, "gt", 0.0, "   ", 999.0, 999.0, 999.0},
  };
  for (const GuardCase& c : cases) {
    double r = c.r0;
    // r is input as well as output, so it is set back to r0 before RATIO sees the same case.
    DFRNC(c.a, c.b, c.op, c.s, c.mode, r);
    EXPECT_EQ(r, c.difference) << c.what;
    r = c.r0;
    RATIO(c.a, c.b, c.op, c.s, c.mode, r);
    EXPECT_EQ(r, c.ratio) << c.what;
  }
}

TEST(DfrncTest, RatioDoesNotTestTheDenominator) {
  double r = 999.0;
  RATIO(5.0, 0.0, "gt", 0.0, "   ", r);  // 0 is not greater than 0
  EXPECT_EQ(r, 999.0);
  // The guard only compares with s: 0 is below 999, so 5 / 0 is carried out and gives infinity.
  RATIO(5.0, 0.0, "lt", 999.0, "   ", r);
  EXPECT_EQ(r, kInfinity);
  RATIO(0.0, 0.0, "lt", 999.0, "   ", r);
  EXPECT_TRUE(std::isnan(r));
}

}  // namespace
}  // namespace quelt
