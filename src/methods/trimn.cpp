/*
 * Computes plain, trimmed and count-weighted statistics and a capped percentage difference,
 * keeping no state between calls. The trimmed mean and spread sort into the caller's work array
 * and sum the same middle slice. Below five values both fall back to the plain formulas.
 */
#include "methods/trimn.h"

#include <cmath>

#include "methods/sort.h"
#include "platform/missing_value.h"

namespace quelt {

// Adding 0.5 before truncation rounds to nearest: 7 values give 1.9, so 1 goes from each end; 8
// give 2.1, so 2.
int trimCount(int n) { return static_cast<int>(0.2 * n + 0.5); }

double MEAN(int n, std::span<const double> x) {
  if (n <= 0) return kMissing;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += x[i];
  return sum / n;
}

double STD(int n, double m, std::span<const double> x) {
  if (n <= 1) return kMissing;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += (x[i] - m) * (x[i] - m);
  return std::sqrt(sum / (n - 1));
}

double TRIMN(int n, std::span<const double> x, std::span<double> w) {
  if (n < 5) return MEAN(n, x);
  SORT(n, x, w);
  const int k = trimCount(n);
  double sum = 0.0;
  for (int i = k; i < n - k; ++i) sum += w[i];
  return sum / (n - 2 * k);
}

double TRISTD1(int n, double m, std::span<const double> x, std::span<double> w, int& used) {
  if (n < 5) {
    used = n;
    return STD(n, m, x);
  }
  SORT(n, x, w);
  const int k = trimCount(n);
  double sum = 0.0;
  for (int i = k; i < n - k; ++i) sum += (w[i] - m) * (w[i] - m);
  used = n - 2 * k;
  // The divisor stays positive: at n = 5, the smallest count here, k = 1 leaves three values and a
  // divisor of 2.
  return std::sqrt(sum / (n - 2 * k - 1));
}

double TRISTD(int n, double m, std::span<const double> x, std::span<double> w) {
  int used = 0;
  return TRISTD1(n, m, x, w, used);
}

double MAXV(int n, std::span<const double> x) {
  double v = x[0];
  for (int i = 1; i < n; ++i)
    if (v < x[i]) v = x[i];
  return v;
}

double MEANP(int n, std::span<const int> c, std::span<const double> x) {
  if (n <= 0) return kMissing;
  double sumCx = 0.0;
  double sumC = 0.0;
  for (int i = 0; i < n; ++i) {
    const double ci = static_cast<double>(c[i]);
    sumCx += ci * x[i];
    sumC += ci;
  }
  return sumCx / sumC;
}

void PERCDDIF(double a, double b, double& r) {
  if (a <= 1.0) {
    r = 0.0;
  } else if (isPresent(a) && b > 1.0 && isPresent(b)) {
    r = 100.0 * (b - a) / a;
  } else if (b > kPresentLimit || isPresent(a)) {
    r = kMissing;
  } else if (b < 1.0) {
    r = 100.0 * (b - a) / a;
  }
  // Also caps a value the caller preset; a = 2 and b = 50 give 2400, cut to kMissing.
  if (r > kMissing) r = kMissing;
}

}  // namespace quelt
