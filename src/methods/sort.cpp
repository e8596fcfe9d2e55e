#include "methods/sort.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/program_stop.h"

namespace quelt {

namespace {
// Strict weak order on doubles with every NaN after every number (and NaNs equivalent).
bool lessNanLast(double x, double y) {
  if (std::isnan(x)) return false;
  if (std::isnan(y)) return true;
  return x < y;
}

void copyOrStop(int n, std::span<const double> a, std::span<double> b) {
  if (n > 0) {
    assert(static_cast<int>(a.size()) >= n && static_cast<int>(b.size()) >= n);
    std::copy_n(a.begin(), n, b.begin());
  }
  if (n <= 0) throw ProgramStop(kExitStopped, "sort of no value");
}

// Heap sort of (b, p) pairs ordered by value, then by p; no extra storage.
void siftDown(std::span<double> b, std::span<int> p, int root, int end) {
  auto less = [&](int i, int j) {
    if (lessNanLast(b[i], b[j])) return true;
    if (lessNanLast(b[j], b[i])) return false;
    return p[i] < p[j];
  };
  for (;;) {
    int child = 2 * root + 1;
    if (child >= end) return;
    if (child + 1 < end && less(child, child + 1)) ++child;
    if (!less(root, child)) return;
    std::swap(b[root], b[child]);
    std::swap(p[root], p[child]);
    root = child;
  }
}
}  // namespace

void SORT(int n, std::span<const double> a, std::span<double> b) {
  copyOrStop(n, a, b);
  std::sort(b.begin(), b.begin() + n, lessNanLast);
}

void SORTP(int n, std::span<const double> a, std::span<double> b, std::span<int> p) {
  copyOrStop(n, a, b);
  assert(static_cast<int>(p.size()) >= n);
  for (int root = n / 2 - 1; root >= 0; --root) siftDown(b, p, root, n);
  for (int end = n - 1; end > 0; --end) {
    std::swap(b[0], b[end]);
    std::swap(p[0], p[end]);
    siftDown(b, p, 0, end);
  }
}

}  // namespace quelt
