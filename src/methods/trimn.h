#pragma once
// Robust statistics shared by the estimators: means, standard deviations about a given mean,
// 20% trimmed mean and spread, maximum, count-weighted mean and a guarded percentage difference.
// Arrays hold at least n values. 999 is returned when a value cannot be computed.
#include <span>

namespace quelt {

// Number of values dropped at each end by the trimmed routines: INT(0.2 n + 0.5).
int trimCount(int n);

// Sum of x / n; 999 when n <= 0.
double MEAN(int n, std::span<const double> x);
// sqrt(sum (x - m)^2 / (n - 1)) about the caller's m; 999 when n <= 1.
double STD(int n, double m, std::span<const double> x);
// 20% trimmed mean: from 5 values on, w receives the sorted copy of x and the mean of
// w(k+1..n-k) is returned; below 5 values the plain MEAN (w untouched).
double TRIMN(int n, std::span<const double> x, std::span<double> w);
// Trimmed standard deviation about m over the same middle values (divisor n - 2k - 1); below 5
// values the plain STD.
double TRISTD(int n, double m, std::span<const double> x, std::span<double> w);
// As TRISTD; `used` receives the number of values that entered the sum.
double TRISTD1(int n, double m, std::span<const double> x, std::span<double> w, int& used);
// Largest value (n >= 1).
double MAXV(int n, std::span<const double> x);
// Sum c x / sum c with integer weights c; 999 when n <= 0 (NaN for a zero sum of weights).
double MEANP(int n, std::span<const int> c, std::span<const double> x);
// Percentage difference of b against the reference a, with the missing-value rules of the
// program; r is left as the caller set it in one case (callers preset 999). Capped at 999.
void PERCDDIF(double a, double b, double& r);

}  // namespace quelt
