#include "platform/vector_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::kInfinity;
using test::kNotANumber;

// Distance of a from b in units of the last place of b (0 for equal values and for two NaN).
double ulps(double a, double b) {
  if (a == b || (std::isnan(a) && std::isnan(b))) return 0.0;
  if (!std::isfinite(a) || !std::isfinite(b)) return std::numeric_limits<double>::max();
  const double unit = std::nextafter(std::fabs(b), kInfinity) - std::fabs(b);
  return std::fabs(a - b) / unit;
}

using ArrayFunction = void (*)(const double*, double*, int);
using ScalarFunction = double (*)(double);

struct Sweep {
  const char* name;
  ArrayFunction vector;
  ScalarFunction reference;
  double from, to;
  double maxUlps;  // against the C library
};

double libErfc(double x) { return std::erfc(x); }
double libLog(double x) { return std::log(x); }
double libAsin(double x) { return std::asin(x); }
double libSqrt(double x) { return std::sqrt(x); }

// Dense sweeps over every range of each function (and across the range limits of erfc: 0.84375,
// 1.25, 1/0.35, 6, 28), against the C library.
TEST(VectorMath, AgreesWithTheCLibraryOverTheWholeRange) {
  const Sweep sweeps[] = {
      {"erfc", erfcArray, libErfc, -7.0, 7.0, 6.0},   {"erfc", erfcArray, libErfc, 0.8, 1.3, 6.0},
      {"erfc", erfcArray, libErfc, 2.5, 30.0, 6.0},   {"erfc", erfcArray, libErfc, -1e-3, 1e-3, 1.0},
      {"log", logArray, libLog, 1e-320, 1e-300, 1.0}, {"log", logArray, libLog, 0.5, 2.0, 1.0},
      {"log", logArray, libLog, 1e-6, 1e6, 1.0},      {"log", logArray, libLog, 1.0, 1e300, 1.0},
      {"asin", asinArray, libAsin, -1.0, 1.0, 1.0},   {"asin", asinArray, libAsin, 0.97, 1.0, 1.0},
      {"asin", asinArray, libAsin, -1e-3, 1e-3, 1.0}, {"asin", asinArray, libAsin, 0.45, 0.55, 1.0},
      {"sqrt", sqrtArray, libSqrt, 0.0, 1e6, 0.0},
  };
  const int n = 200003;
  std::vector<double> x(n), y(n);
  for (const Sweep& s : sweeps) {
    for (int i = 0; i < n; ++i) x[i] = s.from + (s.to - s.from) * i / (n - 1);
    s.vector(x.data(), y.data(), n);
    double worst = 0.0, at = 0.0;
    for (int i = 0; i < n; ++i) {
      const double u = ulps(y[i], s.reference(x[i]));
      if (u > worst) worst = u, at = x[i];
    }
    EXPECT_LE(worst, s.maxUlps) << s.name << " on [" << s.from << ", " << s.to << "] at " << at;
  }
}

TEST(VectorMath, SpecialValuesAsTheCLibrary) {
  const double x[] = {kNotANumber, kInfinity, -kInfinity, 0.0, -0.0, 1.0,  -1.0,
                      28.0,        -28.0,     1e-310,     2.0, -2.0, 1.25, -1.25};
  const int n = sizeof x / sizeof x[0];
  double y[n];
  struct Case {
    ArrayFunction vector;
    ScalarFunction reference;
  };
  for (const Case& c : {Case{erfcArray, libErfc}, Case{logArray, libLog}, Case{asinArray, libAsin}}) {
    c.vector(x, y, n);
    for (int i = 0; i < n; ++i) {
      const double expected = c.reference(x[i]);
      if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(y[i])) << x[i];
      } else if (!std::isfinite(expected) || expected == 0.0 || std::fabs(expected) == 2.0) {
        EXPECT_EQ(y[i], expected) << x[i];
      } else {
        EXPECT_LE(ulps(y[i], expected), 4.0) << x[i];
      }
    }
  }
}

// A value does not depend on the length of the array or on its place in it (the last one to three
// values go through the tail path), and out may be in.
TEST(VectorMath, ValueIndependentOfLengthAndPlace) {
  std::vector<double> x(11);
  for (int i = 0; i < 11; ++i) x[i] = -3.0 + 0.61 * i;
  std::vector<double> whole(11);
  erfcArray(x.data(), whole.data(), 11);
  for (int n = 0; n <= 11; ++n) {
    for (int first = 0; first + n <= 11; ++first) {
      std::vector<double> part(x.begin() + first, x.begin() + first + n);
      erfcArray(part.data(), part.data(), n);
      for (int i = 0; i < n; ++i) EXPECT_EQ(part[i], whole[first + i]) << n << " " << first;
    }
  }
}

// The band Phi(z + 0.5) - Phi(z - 0.5) keeps its relative accuracy in both tails, where the direct difference
// of two values near 1 loses it, and its slope is phi(z + 0.5) - phi(z - 0.5); both against long
// double references.
TEST(VectorMath, NormalDistributionAndBand) {
  const int n = 4001;
  std::vector<double> z(n), band(n), slope(n), bandAlone(n);
  for (int i = 0; i < n; ++i) z[i] = -40.0 + 80.0 * i / (n - 1);
  normalBandArray(z.data(), band.data(), slope.data(), n);
  normalBandArray(z.data(), bandAlone.data(), n);
  using L = long double;
  auto density = [](L u) {
    return std::exp(-u * u / 2) / std::sqrt(2 * 3.14159265358979323846264338327950288L);
  };
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(bandAlone[i], band[i]) << z[i];
    const L a = std::fabs(static_cast<L>(z[i]));
    const L expected =
        (std::erfc((a - 0.5L) / std::sqrt(2.0L)) - std::erfc((a + 0.5L) / std::sqrt(2.0L))) / 2;
    if (expected > 1e-300L) {
      // Within the error that rounding z itself brings (erfc(x) has condition number 2 x^2).
      EXPECT_LE(std::fabs(band[i] - expected) / expected, 2e-15L * (1 + a * a)) << z[i];
    } else {
      EXPECT_LE(band[i], 1e-300) << z[i];
    }
    const L expectedSlope = density(z[i] + 0.5L) - density(z[i] - 0.5L);
    const L scale = density(a - 0.5L);  // the larger of the two densities
    EXPECT_LE(std::fabs(slope[i] - expectedSlope), 1e-15L * scale + 1e-320L) << z[i];
  }
  double p = 0.0;
  const double zero = 0.0;
  normalBandArray(&zero, &p, 1);
  EXPECT_NEAR(p, 0.38292492254802624, 1e-16);
  // Far out the band is 0 (a class probability of 0), not a negative rounding residue.
  const double far[] = {-60.0, 60.0, 1e300};
  double farBand[3], farSlope[3];
  normalBandArray(far, farBand, farSlope, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(farBand[i], 0.0) << far[i];
    EXPECT_EQ(farSlope[i], 0.0) << far[i];
  }
}

}  // namespace
}  // namespace quelt
