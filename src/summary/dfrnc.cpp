/*
 * Computes a difference or ratio only when both operands pass the same threshold test, then
 * applies the mode to whatever the result variable holds.
 */
#include "summary/dfrnc.h"

#include <cmath>

namespace quelt {
namespace {

// Whether both operands satisfy the relation against s; false for an unknown relation.
bool guardHolds(double a, double b, std::string_view op, double s) {
  const std::string_view rel = op.substr(0, 2);
  if (rel == "lt") return a < s && b < s;
  if (rel == "le") return a <= s && b <= s;
  if (rel == "eq") return a == s && b == s;
  if (rel == "ge") return a >= s && b >= s;
  if (rel == "gt") return a > s && b > s;
  return false;
}

void applyMode(std::string_view mode, double& r) {
  if (mode.substr(0, 3) == "abs") r = std::fabs(r);
}

}  // namespace

void DFRNC(double a, double b, std::string_view op, double s, std::string_view mode, double& r) {
  // For a = 3, b = 5, "gt" and s = 0 this gives -2, or 2 with "abs". With a = 0 the guard fails
  // and a preset 999 stays.
  if (guardHolds(a, b, op, s)) r = a - b;
  applyMode(mode, r);
}

void RATIO(double a, double b, std::string_view op, double s, std::string_view mode, double& r) {
  if (guardHolds(a, b, op, s)) r = a / b;
  applyMode(mode, r);
}

}  // namespace quelt
