#pragma once
// Uniform pseudo-random numbers in (0, 1) from the minimal standard generator
// x(k+1) = 16807 x(k) mod (2^31 - 1), u = x / (2^31 - 1) (std::minstd_rand0 is exactly this
// recurrence). The generator is an object of the run context, not a global.
//
// Seeding: a default-constructed generator takes its seed from the time of day at its first use, so
// two runs draw different numbers. The seeded constructor is the seam for tests; no input of the
// program reaches it.
#include <cstdint>
#include <random>
#include <span>

namespace quelt {

class UniformRandom {
 public:
  UniformRandom() = default;                   // seeded from the clock at first use
  explicit UniformRandom(std::uint32_t seed);  // fixed seed, reduced into 1 .. 2^31 - 2

  // The next number of the sequence, strictly between 0 and 1.
  double next();
  // Fills `out` with the next out.size() numbers, in order.
  void fill(std::span<double> out);
  // The next raw state value x(k+1), 1 .. 2^31 - 2 (for tests of the recurrence).
  std::uint32_t nextInteger();

  bool seeded() const { return seeded_; }

 private:
  void seedFromClock();

  std::minstd_rand0 engine_;
  bool seeded_ = false;
};

}  // namespace quelt
