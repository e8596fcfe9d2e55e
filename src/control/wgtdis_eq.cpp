/*
 * Spreads a total weight of one evenly over the data points.
 */
#include "control/wgtdis_eq.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace quelt {

void WGTDIS_EQ(int /*intervals*/, int n, std::span<const double> /*distances*/, std::span<double> weights) {
  // Must come first: a negative n would become huge in the cast below.
  if (n <= 0) return;
  assert(weights.size() >= static_cast<std::size_t>(n) && "weights shorter than n");
  std::fill_n(weights.begin(), n, 1.0 / static_cast<double>(n));
}

}  // namespace quelt
