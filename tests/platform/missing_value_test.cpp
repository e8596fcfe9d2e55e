#include "platform/missing_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quelt {
namespace {

// The edge of presence: everything below 998 is a value (negative ones and -infinity included),
// the limit itself, the missing value, anything larger and NaN are not. The negative marker is
// missing only by its size.
TEST(MissingValue, PresentBelowTheLimitOnly) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    double x;
    bool present;
  };
  const Case cases[] = {
      {0.0, true},    {997.999, true},       {-kInf, true},     {kMissingNegative, true},
      {998.0, false}, {998.5, false},        {kMissing, false}, {1000.0, false},
      {kInf, false},  {std::nan(""), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isPresent(c.x), c.present) << c.x;
    EXPECT_EQ(isMissing(c.x), !c.present) << c.x;
  }
  EXPECT_TRUE(isMissing(std::fabs(kMissingNegative)));
  EXPECT_TRUE(kMissingNegative < -kPresentLimit);
}

}  // namespace
}  // namespace quelt
