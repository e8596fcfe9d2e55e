// Built with -ffp-contract=off (no fused multiply-add, so both clones round alike) and
// -fno-math-errno (so that square roots become vector instructions); see CMakeLists.txt.
//
// The erfc, log and asin approximations (ranges, rational functions, coefficients and the order of
// their operations) and the reduction of exp are those of fdlibm 5.3:
//   Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//   Developed at SunSoft, a Sun Microsystems, Inc. business.
//   Permission to use, copy, modify, and distribute this software is freely granted, provided
//   that this notice is preserved.
// Here every lane computes every branch and the result is selected lane by lane.
#include "platform/vector_math.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define QUELT_VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define QUELT_VECTOR_CLONES
#endif

namespace quelt {

namespace {

using v4d = double __attribute__((vector_size(32)));
using v4l = long long __attribute__((vector_size(32)));
using v4u = unsigned long long __attribute__((vector_size(32)));

#define QUELT_INLINE [[gnu::always_inline]] inline

QUELT_INLINE v4d splat(double c) { return v4d{c, c, c, c}; }
QUELT_INLINE v4l splat(long long c) { return v4l{c, c, c, c}; }
QUELT_INLINE v4l bitsOf(v4d x) { return (v4l)x; }
QUELT_INLINE v4d fromBits(v4l b) { return (v4d)b; }
QUELT_INLINE v4d abs4(v4d x) { return fromBits(bitsOf(x) & 0x7fffffffffffffffLL); }
// x with the low 32 bits of its representation cleared.
QUELT_INLINE v4d highWord(v4d x) {
  return fromBits(bitsOf(x) & static_cast<long long>(0xffffffff00000000ULL));
}
QUELT_INLINE v4d select(v4l mask, v4d a, v4d b) { return mask ? a : b; }
QUELT_INLINE v4d load4(const double* p) {
  v4d v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
QUELT_INLINE void store4(double* p, v4d v) { std::memcpy(p, &v, sizeof v); }
QUELT_INLINE v4d sqrt4(v4d x) {
  v4d r;
  for (int l = 0; l < 4; ++l) r[l] = __builtin_sqrt(x[l]);
  return r;
}

constexpr double kInfinity = __builtin_inf();
constexpr double kShift = 0x1.8p52;  // adding it rounds to an integer kept in the low bits

// exp(hi + lo) for -1100 < hi + lo < 0 and |lo| small beside |hi| (or both small): x = k ln 2 + r
// with the reduction of fdlibm's exp carried out on hi, and exp(r), |r| <= 0.35, by its Taylor
// polynomial of degree 13, the leading 1 added last; 2^k is applied as two powers of two so that
// subnormal results are rounded once.
QUELT_INLINE v4d exp4(v4d hi, v4d lo) {
  constexpr double kInvLn2 = 1.44269504088896338700e+00;
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  v4d kd = (hi + lo) * kInvLn2 + kShift;
  const v4l k = bitsOf(kd) - bitsOf(splat(kShift));
  kd = kd - kShift;
  const v4d r = (hi - kd * kLn2Hi) + (lo - kd * kLn2Lo);
  // Estrin's scheme in part, for a short chain of dependent operations.
  const v4d r2 = r * r;
  const v4d r4 = r2 * r2;
  const v4d p23 = (1.0 / 2.0) + r * (1.0 / 6.0);
  const v4d p45 = (1.0 / 24.0) + r * (1.0 / 120.0);
  const v4d p67 = (1.0 / 720.0) + r * (1.0 / 5040.0);
  const v4d p89 = (1.0 / 40320.0) + r * (1.0 / 362880.0);
  const v4d p1011 = (1.0 / 3628800.0) + r * (1.0 / 39916800.0);
  const v4d p1213 = (1.0 / 479001600.0) + r * (1.0 / 6227020800.0);
  const v4d p = 1.0 + ((r + r2 * p23) + r4 * ((p45 + r2 * p67) + r4 * ((p89 + r2 * p1011) + r4 * p1213)));
  const v4l k1 = (v4l)(((v4u)(k + 2048LL)) >> 1) - 1024LL;
  const v4l k2 = k - k1;
  const v4d s1 = fromBits((k1 + 1023LL) << 52);
  const v4d s2 = fromBits((k2 + 1023LL) << 52);
  return p * s1 * s2;
}

// The rational function of erfc, numerator n0..n7 over 1 + t (d1 + ... + d8 t^7), with the
// coefficients of one of two ranges per lane (first where `first`), by Estrin's scheme.
QUELT_INLINE v4d erfcRatio(v4d t, v4l first, const double (&a)[16], const double (&b)[16]) {
  v4d c[16];
  for (int i = 0; i < 16; ++i) c[i] = select(first, splat(a[i]), splat(b[i]));
  const v4d t2 = t * t;
  const v4d t4 = t2 * t2;
  const v4d num =
      (c[0] + t * c[1]) + t2 * (c[2] + t * c[3]) + t4 * ((c[4] + t * c[5]) + t2 * (c[6] + t * c[7]));
  const v4d den = 1.0 + t * ((c[8] + t * c[9]) + t2 * (c[10] + t * c[11]) +
                             t4 * ((c[12] + t * c[13]) + t2 * (c[14] + t * c[15])));
  return num / den;
}

// The coefficients of fdlibm's four ranges of erfc, |x| < 0.84375, < 1.25, < 1 / 0.35 and < 28:
// numerator n0..n7, then denominator d1..d8.
constexpr double kErfcA[16] = {1.28379167095512558561e-01,
                               -3.25042107247001499370e-01,
                               -2.84817495755985104766e-02,
                               -5.77027029648944159157e-03,
                               -2.37630166566501626084e-05,
                               0.0,
                               0.0,
                               0.0,
                               3.97917223959155352819e-01,
                               6.50222499887672944485e-02,
                               5.08130628187576562776e-03,
                               1.32494738004321644526e-04,
                               -3.96022827877536812320e-06,
                               0.0,
                               0.0,
                               0.0};
constexpr double kErfcB[16] = {-2.36211856075265944077e-03,
                               4.14856118683748331666e-01,
                               -3.72207876035701323847e-01,
                               3.18346619901161753674e-01,
                               -1.10894694282396677476e-01,
                               3.54783043256182359371e-02,
                               -2.16637559486879084300e-03,
                               0.0,
                               1.06420880400844228286e-01,
                               5.40397917702171048937e-01,
                               7.18286544141962662868e-02,
                               1.26171219808761642112e-01,
                               1.36370839120290507362e-02,
                               1.19844998467991074170e-02,
                               0.0,
                               0.0};
constexpr double kErfcC[16] = {
    -9.86494403484714822705e-03, -6.93858572707181764372e-01, -1.05586262253232909814e+01,
    -6.23753324503260060396e+01, -1.62396669462573470355e+02, -1.84605092906711035994e+02,
    -8.12874355063065934246e+01, -9.81432934416914548592e+00, 1.96512716674392571292e+01,
    1.37657754143519042600e+02,  4.34565877475229228821e+02,  6.45387271733267880336e+02,
    4.29008140027567833386e+02,  1.08635005541779435134e+02,  6.57024977031928170135e+00,
    -6.04244152148580987438e-02};
constexpr double kErfcD[16] = {-9.86494292470009928597e-03, -7.99283237680523006574e-01,
                               -1.77579549177547519889e+01, -1.60636384855821916062e+02,
                               -6.37566443368389627722e+02, -1.02509513161107724954e+03,
                               -4.83519191608651397019e+02, 0.0,
                               3.03380607434824582924e+01,  3.25792512996573918826e+02,
                               1.53672958608443695994e+03,  3.19985821950859553908e+03,
                               2.55305040643316442583e+03,  4.74528541206955367215e+02,
                               -2.24409524465858183362e+01, 0.0};
constexpr double kErfcNear = 1.25;  // erfcNear4 below, erfcFar4 from here on

// erfc(x) for |x| < 1.25: 1 - x - x R(x^2) below 0.84375, 1 - erx - R(|x| - 1) above.
QUELT_INLINE v4d erfcNear4(v4d x) {
  constexpr double kErx = 8.45062911510467529297e-01;
  const v4d ax = abs4(x);
  const v4l inA = ax < 0.84375;
  const v4d ratio = erfcRatio(select(inA, x * x, ax - 1.0), inA, kErfcA, kErfcB);
  const v4d resultA = select(x < 0.25, 1.0 - (x + x * ratio), 0.5 - (x * ratio + (x - 0.5)));
  const v4d resultB = select(x >= 0.0, (1.0 - kErx) - ratio, 1.0 + (kErx + ratio));
  return select(inA, resultA, resultB);
}

// erfc(x) for |x| >= 1.25 (and NaN): exp(-x^2 - 0.5625 + R(1 / x^2)) / |x| (2 minus that for
// x < 0) below 28, 0 or 2 from 28 on.
QUELT_INLINE v4d erfcFar4(v4d x) {
  constexpr double kSplitC = 2.857142782211303711;  // high word 0x4006DB6D, about 1 / 0.35
  const v4d ax0 = abs4(x);
  const v4l inCD = ax0 < 28.0;
  const v4d ax = select(inCD, ax0, splat(28.0));  // keeps the exponential in its range
  const v4d ratio = erfcRatio(1.0 / (ax * ax), ax < kSplitC, kErfcC, kErfcD);
  // exp(-z^2 - 0.5625) exp((z - |x|)(z + |x|) + ratio) with z^2 exact, in one exponential.
  const v4d z = highWord(ax);
  const v4d q = exp4(-z * z - 0.5625, (z - ax) * (z + ax) + ratio) / ax;
  const v4d result = select(inCD, select(x > 0.0, q, 2.0 - q), select(x > 0.0, splat(0.0), splat(2.0)));
  return select(x == x, result, x);
}

// Room for the values of one pass of erfcPartitioned.
constexpr int kChunk = 256;

// out[i] = erfc(in[i]) for n <= kChunk values: the values below and above 1.25 in magnitude are
// gathered and computed apart, each with only the work of its ranges.
QUELT_INLINE void erfcPartitioned(const double* in, double* out, int n) {
  int near[kChunk], far[kChunk];
  double values[kChunk + 4], results[kChunk + 4];
  int nearCount = 0, farCount = 0;
  for (int i = 0; i < n; ++i) {
    const bool isNear = __builtin_fabs(in[i]) < kErfcNear;
    near[nearCount] = i;
    far[farCount] = i;
    nearCount += isNear;
    farCount += !isNear;
  }
  for (int j = 0; j < nearCount; ++j) values[j] = in[near[j]];
  for (int j = nearCount; j % 4 != 0; ++j) values[j] = 0.0;
  for (int j = 0; j < nearCount; j += 4) store4(results + j, erfcNear4(load4(values + j)));
  for (int j = 0; j < nearCount; ++j) out[near[j]] = results[j];
  for (int j = 0; j < farCount; ++j) values[j] = in[far[j]];
  for (int j = farCount; j % 4 != 0; ++j) values[j] = 2.0;
  for (int j = 0; j < farCount; j += 4) store4(results + j, erfcFar4(load4(values + j)));
  for (int j = 0; j < farCount; ++j) out[far[j]] = results[j];
}

constexpr double kSqrtHalf = 0.70710678118654752440;

// log(x): fdlibm's reduction x = 2^k (1 + f), sqrt(2)/2 <= 1 + f < sqrt(2), with its polynomial
// in s = f / (2 + f); subnormal x is scaled by 2^54 first.
QUELT_INLINE v4d log4(v4d x) {
  constexpr double kLn2Hi = 6.93147180369123816490e-01;
  constexpr double kLn2Lo = 1.90821492927058770002e-10;
  constexpr double Lg1 = 6.666666666666735130e-01;
  constexpr double Lg2 = 3.999999999940941908e-01;
  constexpr double Lg3 = 2.857142874366239149e-01;
  constexpr double Lg4 = 2.222219843214978396e-01;
  constexpr double Lg5 = 1.818357216161805012e-01;
  constexpr double Lg6 = 1.531383769920937332e-01;
  constexpr double Lg7 = 1.479819860511658591e-01;
  const v4l subnormal = x < 0x1p-1022;
  const v4d xs = select(subnormal, x * 0x1p54, x);
  const v4u bits = (v4u)bitsOf(xs);
  v4u hx = bits >> 32;
  v4l k = (v4l)(hx >> 20) - 1023LL + (subnormal & -54LL);
  hx &= 0x000fffffULL;
  const v4u i = (hx + 0x95f64ULL) & 0x100000ULL;
  const v4u high = hx | (i ^ 0x3ff00000ULL);
  const v4d m = fromBits((v4l)((high << 32) | (bits & 0xffffffffULL)));
  k += (v4l)(i >> 20);
  const v4d f = m - 1.0;
  const v4d hfsq = 0.5 * f * f;
  const v4d s = f / (2.0 + f);
  const v4d z = s * s;
  const v4d w = z * z;
  const v4d t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
  const v4d t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
  const v4d R = t2 + t1;
  const v4d dk = fromBits(k + bitsOf(splat(kShift))) - kShift;
  const v4d result = s * (hfsq + R) + dk * kLn2Lo - hfsq + f + dk * kLn2Hi;
  const v4d special =
      select(x == 0.0, splat(-kInfinity), select(x == kInfinity, splat(kInfinity), splat(__builtin_nan(""))));
  return select(x == x, select((x > 0.0) & (x < kInfinity), result, special), x);
}

// asin(x): fdlibm's ranges |x| < 0.5, 0.5 <= |x| < 0.975 and 0.975 <= |x| <= 1 with one rational
// function.
QUELT_INLINE v4d asin4(v4d x) {
  constexpr double kPio2Hi = 1.57079632679489655800e+00;
  constexpr double kPio2Lo = 6.12323399573676603587e-17;
  constexpr double kPio4Hi = 7.85398163397448278999e-01;
  constexpr double pS0 = 1.66666666666666657415e-01;
  constexpr double pS1 = -3.25565818622400915405e-01;
  constexpr double pS2 = 2.01212532134862925881e-01;
  constexpr double pS3 = -4.00555345006794114027e-02;
  constexpr double pS4 = 7.91534994289814532176e-04;
  constexpr double pS5 = 3.47933107596021167570e-05;
  constexpr double qS1 = -2.40339491173441421878e+00;
  constexpr double qS2 = 2.02094576023350569471e+00;
  constexpr double qS3 = -6.88283971605453293030e-01;
  constexpr double qS4 = 7.70381505559019352791e-02;
  const v4d ax = abs4(x);
  const v4l small = ax < 0.5;
  const v4d t = select(small, x * x, (1.0 - ax) * 0.5);
  const v4d p = t * (pS0 + t * (pS1 + t * (pS2 + t * (pS3 + t * (pS4 + t * pS5)))));
  const v4d q = 1.0 + t * (qS1 + t * (qS2 + t * (qS3 + t * qS4)));
  const v4d r = p / q;
  const v4d resultSmall = x + x * r;
  const v4d s = sqrt4(t);
  const v4d resultNearOne = kPio2Hi - (2.0 * (s + s * r) - kPio2Lo);
  const v4d w = highWord(s);
  const v4d c = (t - w * w) / (s + w);
  const v4d resultMiddle = kPio4Hi - ((2.0 * s * r - (kPio2Lo - 2.0 * c)) - (kPio4Hi - 2.0 * w));
  const v4d large = select(ax < 0.975, resultMiddle, resultNearOne);
  const v4d signedLarge = select(x < 0.0, -large, large);
  const v4d result = select(small, resultSmall, select(ax == 1.0, x * kPio2Hi + x * kPio2Lo, signedLarge));
  return select(ax <= 1.0, result, splat(__builtin_nan("")) + x);
}

// The last 1 to 3 values, the other lanes filled with `fill` (a value without special cases).
QUELT_INLINE v4d loadTail(const double* p, int count, double fill) {
  v4d v = splat(fill);
  for (int l = 0; l < count; ++l) v[l] = p[l];
  return v;
}
QUELT_INLINE void storeTail(double* p, int count, v4d v) {
  for (int l = 0; l < count; ++l) p[l] = v[l];
}

}  // namespace

QUELT_VECTOR_CLONES void erfcArray(const double* in, double* out, int n) {
  for (int i = 0; i < n; i += kChunk) erfcPartitioned(in + i, out + i, n - i < kChunk ? n - i : kChunk);
}

namespace {

// Phi(z + 0.5) - Phi(z - 0.5) of m <= kChunk / 2 values, from the band's mirror image about 0,
// Phi(0.5 - |z|) - Phi(-0.5 - |z|) = 0.5 erfc((|z| - 0.5) / sqrt 2) - 0.5 erfc((|z| + 0.5) / sqrt 2):
// for |z| > 0.5 both terms are tails, so the difference keeps its relative accuracy far out
// where the direct form subtracts two values near 1.
QUELT_INLINE void bandChunk(const double* in, double* out, int m) {
  double x[kChunk], e[kChunk];
  for (int j = 0; j < m; ++j) {
    const double a = __builtin_fabs(in[j]);
    x[2 * j] = (a - 0.5) * kSqrtHalf;
    x[2 * j + 1] = (a + 0.5) * kSqrtHalf;
  }
  erfcPartitioned(x, e, 2 * m);
  for (int j = 0; j < m; ++j) out[j] = 0.5 * e[2 * j] - 0.5 * e[2 * j + 1];
}

// The standard normal density exp(-u^2 / 2) / sqrt(2 pi), with u^2 / 2 split into an exact high
// part and a small low part; 0 from |u| = 46 on (the density is below the smallest double there).
QUELT_INLINE v4d density4(v4d u) {
  constexpr double kInvSqrt2Pi = 0.39894228040143267794;
  const v4d a = abs4(u);
  const v4l inRange = a < 46.0;
  const v4d v = select(inRange, a, splat(0.0));
  const v4d vh = highWord(v);
  const v4d e = exp4(-0.5 * (vh * vh), -0.5 * ((v - vh) * (v + vh)));
  return select(u == u, select(inRange, e * kInvSqrt2Pi, splat(0.0)), u);
}

}  // namespace

QUELT_VECTOR_CLONES void normalBandArray(const double* in, double* out, int n) {
  constexpr int kHalf = kChunk / 2;
  for (int i = 0; i < n; i += kHalf) bandChunk(in + i, out + i, n - i < kHalf ? n - i : kHalf);
}

QUELT_VECTOR_CLONES void normalBandArray(const double* in, double* out, double* slope, int n) {
  constexpr int kHalf = kChunk / 2;
  for (int i = 0; i < n; i += kHalf) bandChunk(in + i, out + i, n - i < kHalf ? n - i : kHalf);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const v4d z = load4(in + i);
    store4(slope + i, density4(z + 0.5) - density4(z - 0.5));
  }
  if (i < n) {
    const v4d z = loadTail(in + i, n - i, 0.0);
    storeTail(slope + i, n - i, density4(z + 0.5) - density4(z - 0.5));
  }
}

QUELT_VECTOR_CLONES void logArray(const double* in, double* out, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(out + i, log4(load4(in + i)));
  if (i < n) storeTail(out + i, n - i, log4(loadTail(in + i, n - i, 1.0)));
}

QUELT_VECTOR_CLONES void asinArray(const double* in, double* out, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(out + i, asin4(load4(in + i)));
  if (i < n) storeTail(out + i, n - i, asin4(loadTail(in + i, n - i, 0.0)));
}

QUELT_VECTOR_CLONES void sqrtArray(const double* in, double* out, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(out + i, sqrt4(load4(in + i)));
  if (i < n) storeTail(out + i, n - i, sqrt4(loadTail(in + i, n - i, 1.0)));
}

}  // namespace quelt
