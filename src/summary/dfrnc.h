#pragma once
// Guarded difference and ratio of the summary tables.
//
// DFRNC sets r := a - b and RATIO sets r := a / b when both a and b satisfy the relation named by
// the first two characters of `op` against the threshold s: "lt" (a < s and b < s), "le", "eq",
// "ge" or "gt" (lower case only). Otherwise, also for an unknown relation or a NaN operand, r keeps
// its value (callers preset it, usually to the missing value 999). Then, when the first three
// characters of `mode` are "abs", r := |r| whether or not it changed. RATIO does not test b for
// zero: a zero b that passes the guard gives an infinity or a NaN.

#include <string_view>

namespace quelt {

// The mode of a difference or ratio kept signed.
inline constexpr std::string_view kSignedMode = "   ";

void DFRNC(double a, double b, std::string_view op, double s, std::string_view mode, double& r);
void RATIO(double a, double b, std::string_view op, double s, std::string_view mode, double& r);

}  // namespace quelt
