#include "platform/random.h"

#include <gtest/gtest.h>

#include <array>

namespace quelt {
namespace {

TEST(UniformRandom, MinimalStandardSequenceFromSeedOne) {
  UniformRandom generator(1);
  EXPECT_EQ(generator.nextInteger(), 16807u);
  std::uint32_t value = 0;
  for (int k = 2; k <= 10000; ++k) value = generator.nextInteger();
  EXPECT_EQ(value, 1043618065u);  // the 10,000th value
}

TEST(UniformRandom, UniformsLieStrictlyInsideTheUnitInterval) {
  UniformRandom generator(1);
  EXPECT_DOUBLE_EQ(generator.next(), 16807.0 / 2147483647.0);
  UniformRandom same(1);
  same.next();
  std::array<double, 1000> values{};
  generator.fill(values);
  for (double u : values) {
    EXPECT_GT(u, 0.0);
    EXPECT_LT(u, 1.0);
    EXPECT_EQ(u, same.next());  // fill continues the same sequence as next
  }
  // Seeds are reduced into 1 .. 2^31 - 2: 0 and the modulus behave like seed 1.
  EXPECT_EQ(UniformRandom(0).nextInteger(), 16807u);
  EXPECT_EQ(UniformRandom(2147483647u).nextInteger(), 16807u);
}

TEST(UniformRandom, UnseededGeneratorSeedsItselfAtFirstUse) {
  UniformRandom generator;
  EXPECT_FALSE(generator.seeded());
  const double u = generator.next();
  EXPECT_TRUE(generator.seeded());
  EXPECT_GT(u, 0.0);
  EXPECT_LT(u, 1.0);
}

}  // namespace
}  // namespace quelt
