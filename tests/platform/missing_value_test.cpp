#include "platform/missing_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/test_support.h"

namespace quelt {
namespace {

// The edge of presence: everything below 998 is a value (negative ones and -infinity included),
// the limit itself, the missing value, anything larger and NaN are not. The negative marker is
// missing only by its size.
TEST(MissingValue, PresentBelowTheLimitOnly) {
  using test::kInfinity;
  struct Case {
    double x;
    bool present;
  };
  const Case cases[] = {
      {0.0, true},    {997.999, true},   {-kInfinity, true}, {kMissingNegative, true}, {998.0, false},
      {998.5, false}, {kMissing, false}, {1000.0, false},    {kInfinity, false},       {std::nan(""), false},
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
