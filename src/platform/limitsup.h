#pragma once
// Clamping of result values at the missing value 999.0 before they are written.
//
// A value strictly greater than 999.0 (+infinity included) becomes 999.0; 999.0 itself, smaller
// values, -infinity and NaN are left as they are.

#include <concepts>

namespace quelt {

inline void clampToMissing(double& x) {
  if (x > 999.0) x = 999.0;
}

// The 25 values of a solution, in the caller's order.
template <std::same_as<double>... Values>
requires(sizeof...(Values) == 25) void LIMITSUPN(Values&... values) { (clampToMissing(values), ...); }

// The 21 bootstrap values of a solution, in the caller's order.
template <std::same_as<double>... Values>
requires(sizeof...(Values) == 21) void LIMITSUPB(Values&... values) { (clampToMissing(values), ...); }

}  // namespace quelt
