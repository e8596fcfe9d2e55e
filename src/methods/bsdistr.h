#pragma once
// Summaries of the values that one quantity took over the bootstrap samples.
//
// BSDISTR keeps the values strictly below `limit`. When none is kept the count is 1 and the kept
// sample is the fill value alone (share 0). Only when the kept values are at least 25% of n
// (truncated percentage) is their mean computed, and their sample standard deviation when that
// mean is at most 998; both are 999 otherwise. It returns them with the kept values in input
// order, from which the caller may list them.
//
// BSERROR keeps the values strictly between `lower` and `upper` and stores their mean and sample
// standard deviation into slot `slot` (0 to 7) of two arrays; with none kept the fill value
// stands alone (count 1, standard deviation 999). No minimum share, no listing.

#include <span>
#include <vector>

#include "platform/missing_value.h"

namespace quelt {

struct ReplicateSummary {
  int count = 0;  // values kept (1 when none: the fill value stands in)
  double mean = kMissing;
  double spread = kMissing;
  std::vector<double> kept;  // the values below the limit, in input order (empty when none)
};

ReplicateSummary BSDISTR(int n, std::span<const double> values, double limit, double fill);

void BSERROR(int n, std::span<const double> values, double lower, double upper, double fill, int& count,
             int slot, std::span<double> means, std::span<double> stds);

}  // namespace quelt
