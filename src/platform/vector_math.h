#pragma once
// Special functions over arrays of doubles, four values at a time, for the hot loops of the
// location fit. Each routine fills out[0..n) from in[0..n) (out may be in itself).
//
// Accuracy: as the C library's functions (measured against extended precision: erfc within 2.5
// units in the last place; log and asin within 1 unit of std::log and std::asin), from the
// rational approximations and range splits of the freely redistributable fdlibm routines, with the
// same special values as std::erfc, std::log and std::asin: NaN in gives NaN out,
// erfc(+inf) = 0, erfc(-inf) = 2, log(0) = -inf, log(x < 0) = NaN, log(+inf) = +inf,
// asin(|x| > 1) = NaN. The results do not depend on the processor: the code runs with AVX2 where
// the processor has it and with SSE2 otherwise, with the same operations in the same order and no
// fused multiply-add, so both give the same bits.
namespace quelt {

// Complementary error function erfc(x).
void erfcArray(const double* in, double* out, int n);
// Phi(z + 0.5) - Phi(z - 0.5), the probability of the band of width 1 around z, computed as the
// same band about -|z| (equal values, but a difference of two tail values rather than of two values
// near 1 when |z| > 0.5, so it keeps its relative accuracy far out in either tail).
void normalBandArray(const double* in, double* out, int n);
// The same probabilities, and in `slope` their derivatives with respect to z,
// phi(z + 0.5) - phi(z - 0.5) with phi the standard normal density.
void normalBandArray(const double* in, double* out, double* slope, int n);
// Natural logarithm.
void logArray(const double* in, double* out, int n);
// Arc sine in radians, -pi/2 to pi/2.
void asinArray(const double* in, double* out, int n);
// Square root (correctly rounded, as std::sqrt).
void sqrtArray(const double* in, double* out, int n);

}  // namespace quelt
