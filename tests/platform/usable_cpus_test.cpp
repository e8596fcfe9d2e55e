#include "platform/usable_cpus.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace quelt {
namespace {

// The count follows the calling thread's affinity mask: a mask of one CPU counts 1, the mask the
// test started with counts its CPUs.
TEST(UsableCpus, FollowTheAffinityMask) {
  cpu_set_t start;
  CPU_ZERO(&start);
  ASSERT_EQ(::sched_getaffinity(0, sizeof start, &start), 0);
  EXPECT_EQ(usableCpuCount(), CPU_COUNT(&start));
  int first = 0;
  while (!CPU_ISSET(first, &start)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(usableCpuCount(), 1);
  ASSERT_EQ(::sched_setaffinity(0, sizeof start, &start), 0);
  EXPECT_EQ(usableCpuCount(), CPU_COUNT(&start));
}

}  // namespace
}  // namespace quelt
