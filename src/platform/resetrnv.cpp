/*
 * Writes one value through a list of spans, so the callers' own arrays change.
 */
#include "platform/resetrnv.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace quelt {

void RESETRNV(double value, int first, int last, std::initializer_list<std::span<double>> arrays) {
  if (last < first) return;
  // Widened before subtracting so that distant bounds cannot overflow int; both ends count, so
  // -2..3 gives 6.
  const long long count = static_cast<long long>(last) - first + 1;
  for (std::span<double> array : arrays) {
    assert(static_cast<long long>(array.size()) >= count && "array shorter than first..last");
    std::fill_n(array.begin(), static_cast<std::size_t>(count), value);
  }
}

}  // namespace quelt
