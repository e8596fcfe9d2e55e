/*
 * Draws uniform numbers from one engine state that every draw advances, so mixed calls to fill,
 * next and nextInteger share a single sequence. The clock seeds it at the first draw unless the
 * constructor did.
 */
#include "platform/random.h"

#include <chrono>

namespace quelt {

namespace {

constexpr std::uint32_t kModulus = 2147483647u;  // 2^31 - 1

// Zero is a fixed point of a multiplicative recurrence, so seeds 0 and 2147483647 both become 1.
std::uint32_t reduceSeed(std::uint64_t value) {
  const auto seed = static_cast<std::uint32_t>(value % kModulus);
  return seed == 0 ? 1u : seed;
}

}  // namespace

UniformRandom::UniformRandom(std::uint32_t seed) : engine_(reduceSeed(seed)), seeded_(true) {}

void UniformRandom::seedFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  engine_.seed(reduceSeed(static_cast<std::uint64_t>(micros)));
  seeded_ = true;
}

std::uint32_t UniformRandom::nextInteger() {
  if (!seeded_) seedFromClock();
  return static_cast<std::uint32_t>(engine_());
}

double UniformRandom::next() { return static_cast<double>(nextInteger()) / static_cast<double>(kModulus); }

void UniformRandom::fill(std::span<double> out) {
  for (double& value : out) value = next();
}

}  // namespace quelt
