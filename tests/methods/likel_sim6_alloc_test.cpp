// The objectives and the bounded fit run without heap allocation: this executable counts every
// operator new.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <new>

#include "methods/likel_sim6.h"
#include "methods/maxlik.h"
#include "support/synthetic_quake.h"

namespace {
long allocations = 0;
}

// Replaces the global allocator for the whole executable. A request of zero bytes asks malloc for
// one, because malloc(0) may return null and that would be reported here as bad_alloc.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it back with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace quelt {
namespace {

TEST(NoAllocation, ObjectivesAndFit) {
  testing::SyntheticOptions opt;
  opt.count = 200;
  const testing::SyntheticQuake q = testing::makeSyntheticQuake(testing::SyntheticSource{}, opt);
  auto data = std::make_unique<LocationData>();
  data->mdpCount = 200;
  data->referenceIntensity = 9.0;
  for (int i = 0; i < 200; ++i) {
    data->mdpLatitude[i] = q.latitude[i];
    data->mdpLongitude[i] = q.longitude[i];
    data->mdpDecrement[i] = 9.0 - q.intensity[i];
    data->mdpWeight[i] = 1.0 / 200;
  }
  const std::array<double, 7> x{43.0, 13.0, 9.0, 5.0, 0.008, 1.1, 0.6};
  MaxlikStart start;
  start.method = 6;
  start.k = 6;
  start.latitude = 43.02;
  start.longitude = 13.01;
  start.intensity = 9.0;

  // Read after the setup, which allocates through make_unique, so the difference covers the
  // objectives and the fit alone.
  const long before = allocations;
  double sum = 0.0;
  for (int flag : {0, 1}) {
    data->likelihoodFlag = flag;
    // Flag 1 adds sigma as the last variable: 7 values instead of 6.
    sum += LIKEL_SIM6(*data, 6 + flag, x);
    sum += LIKEL_SIMI(*data, 2 + flag, x);
    sum += MAXLIK(*data, start).f;
  }
  EXPECT_EQ(allocations, before);
  // False for NaN alone.
  EXPECT_TRUE(sum == sum);
}

}  // namespace
}  // namespace quelt
