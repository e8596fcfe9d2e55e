#pragma once
// Rounding of an intensity to the grid of the rounding step d (0.5 by default).
//
// ARROTONDAPLUS(x, d, s) rounds x down to the grid, or to the nearest grid point when s is '+'
// (a value exactly half a step above a grid point goes up); any other s rounds down.
// ARROTONDA(x, d) is the downward rounding. Callers that round in place write x = ARROTONDA...(x).
//
// With the step 0.5 (and with steps of 1 or more, which give whole degrees) the result is:
//   z = x, or x + d/2 with '+';  f = z - INT(z), INT truncating toward zero;
//   f > d: INT(z + d) - d;  f < d: INT(z);  f == d: INT(z) + d with '+', else INT(z + d) - d.
// So for x >= 0 and d = 0.5: the largest multiple of 0.5 not above x (with '+': the nearest
// one). A negative x that is not a whole number goes to its whole part, toward zero.
//
// Other steps between 0 and 1: the formula above would leave the grid (7.6 with step 0.25 would
// give 6.75), so these steps round the fraction f (f >= 0) down to a multiple of d counted from
// INT(z): INT(z) + d * floor(f / d), with a tolerance of 1e-9 steps against representation
// error (7.3 with step 0.1 gives 7.3). Negative non-whole z again go to INT(z).
// A step of 0 or below gives INT(x).
//
// INT is applied as a truncation of the double, without a 32-bit range; NaN stays NaN and
// infinities stay as they are.

namespace quelt {

double ARROTONDAPLUS(double x, double d, char s);

double ARROTONDA(double x, double d);

}  // namespace quelt
