/*
 * Reduces a sample of replicate values to a count, a mean and a spread. Both functions filter the
 * sample through compact and hand the kept values to MEAN and STD. BSDISTR also demands a minimum
 * share of kept values and returns them; BSERROR has no such test and stores its results at the
 * caller's slot.
 */
#include "methods/bsdistr.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "methods/trimn.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {

// Values kept by `keep`, in input order; the fill value alone when none is kept. The work array
// always has room for the fill value, also when n is 0.
template <class Keep>
std::vector<double> compact(int n, std::span<const double> values, double fill, Keep keep, int& kept) {
  const int count = std::clamp(n, 0, static_cast<int>(values.size()));
  std::vector<double> work(std::max(count, 1), kMissing);
  kept = 0;
  for (int i = 0; i < count; ++i) {
    // A NaN fails both callers' tests and is dropped.
    if (keep(values[i])) work[kept++] = values[i];
  }
  if (kept == 0) work[0] = fill;
  return work;
}

}  // namespace

ReplicateSummary BSDISTR(int n, std::span<const double> values, double limit, double fill) {
  ReplicateSummary summary;
  auto below = [limit](double v) { return v < limit; };
  int kept = 0;
  std::vector<double> work = compact(n, values, fill, below, kept);
  const int m = kept == 0 ? 1 : kept;
  // Truncated, so 49 of 200 gives 24 and fails the test below. A kept value implies n > 0.
  const int share = kept == 0 ? 0 : (100 * kept) / n;
  summary.count = m;
  if (share >= 25) {
    summary.mean = MEAN(m, work);
    if (summary.mean <= kPresentLimit) summary.spread = STD(m, summary.mean, work);
  }
  // Cuts off the unused tail, and the fill value when nothing was kept.
  work.resize(static_cast<std::size_t>(kept));
  summary.kept = std::move(work);
  return summary;
}

void BSERROR(int n, std::span<const double> values, double lower, double upper, double fill, int& count,
             int slot, std::span<double> means, std::span<double> stds) {
  assert(slot >= 0 && slot < static_cast<int>(means.size()) && slot < static_cast<int>(stds.size()));
  auto inside = [lower, upper](double v) { return lower < v && v < upper; };
  int m = 0;
  const std::vector<double> work = compact(n, values, fill, inside, m);
  // The fill value then counts as a sample of one.
  if (m == 0) m = 1;
  count = m;
  means[slot] = MEAN(m, work);
  stds[slot] = STD(m, means[slot], work);
}

}  // namespace quelt
