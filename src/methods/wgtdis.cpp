#include "methods/wgtdis.h"

#include <array>
#include <cassert>

namespace quelt {

namespace {
constexpr int kMaxIntervals = 50;

// Interval (1..K) of distance d: the integer part of min(K, (d - dmin) / width + 1). A quotient
// that is not a number (width 0) or not below K gives K.
int intervalOf(double d, double dmin, double width, int K) {
  const double q = (d - dmin) / width + 1.0;
  if (!(q < static_cast<double>(K))) return K;
  const int j = static_cast<int>(q);  // truncation toward zero
  return j < 1 ? 1 : j;
}
}  // namespace

void WGTDIS(int K, int N, std::span<const double> D, std::span<double> W) {
  if (N <= 0) return;
  assert(static_cast<int>(D.size()) >= N && static_cast<int>(W.size()) >= N);
  if (K < 1) K = 1;
  if (K > kMaxIntervals) K = kMaxIntervals;

  double dmax = 0.0;
  double dmin = 1000000.0;
  for (int i = 0; i < N; ++i) {
    if (dmax < D[i]) dmax = D[i];
    if (dmin > D[i]) dmin = D[i];
  }
  const double width = (dmax - dmin) / K;

  std::array<int, kMaxIntervals + 1> count{};
  for (int i = 0; i < N; ++i) ++count[intervalOf(D[i], dmin, width, K)];
  int nonEmpty = 0;
  for (int j = 1; j <= K; ++j)
    if (count[j] > 0) ++nonEmpty;

  for (int i = 0; i < N; ++i) {
    const int j = intervalOf(D[i], dmin, width, K);
    W[i] = (1.0 / count[j]) / nonEmpty;
  }
}

}  // namespace quelt
