#include "platform/arrotonda.h"

#include <cmath>

namespace quelt {

namespace {

// Steps for which the whole-part formula stays on the grid.
bool literalStep(double d) { return d == 0.5 || d >= 1.0; }

}  // namespace

double ARROTONDAPLUS(double x, double d, char s) {
  if (!(d > 0.0)) return std::trunc(x);
  const bool up = s == '+';
  const double z = up ? x + d / 2.0 : x;
  const double whole = std::trunc(z);
  const double f = z - whole;
  if (std::isnan(f)) return x;  // x is NaN or infinite
  if (literalStep(d)) {
    if (f > d) return std::trunc(z + d) - d;
    if (f < d) return whole;
    return up ? whole + d : std::trunc(z + d) - d;
  }
  if (f < 0.0) return whole;
  return whole + d * std::floor(f / d + 1e-9);
}

double ARROTONDA(double x, double d) { return ARROTONDAPLUS(x, d, '-'); }

}  // namespace quelt
