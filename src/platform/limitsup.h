#pragma once
// Clamping of result values at the missing value (kMissing, 999) before they are written.
//
// A value strictly greater than 999 (+infinity included) becomes 999; 999 itself, smaller
// values, -infinity and NaN are left as they are.

#include <concepts>

#include "platform/missing_value.h"

namespace quelt {

inline void clampToMissing(double& x) {
  if (x > kMissing) x = kMissing;
}

// The 25 values of a solution, in the caller's order.
template <std::same_as<double>... Values>
requires(sizeof...(Values) == 25) void LIMITSUPN(Values&... values) { (clampToMissing(values), ...); }

// The 21 bootstrap values of a solution, in the caller's order.
template <std::same_as<double>... Values>
requires(sizeof...(Values) == 21) void LIMITSUPB(Values&... values) { (clampToMissing(values), ...); }

}  // namespace quelt
