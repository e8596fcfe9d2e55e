#include "platform/usable_cpus.h"

#include <sched.h>

#include <cerrno>

namespace quelt {

int usableCpuCount() {
  // A mask as wide as the kernel's: start at 1,024 CPUs and widen while it says the mask is too
  // narrow.
  for (int width = 1024; width <= (1 << 20); width *= 2) {
    cpu_set_t* mask = CPU_ALLOC(width);
    if (mask == nullptr) return 1;
    const std::size_t size = CPU_ALLOC_SIZE(width);
    CPU_ZERO_S(size, mask);
    const int status = ::sched_getaffinity(0, size, mask);
    const int error = errno;
    const int count = status == 0 ? CPU_COUNT_S(size, mask) : 0;
    CPU_FREE(mask);
    if (status == 0) return count > 0 ? count : 1;
    if (error != EINVAL) return 1;
  }
  return 1;
}

}  // namespace quelt
