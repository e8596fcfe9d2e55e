#pragma once
// Equal weights for n data points: weights[0..n-1] = 1/n; nothing is written when n <= 0.
//
// The argument list is that of the distance weighting of the estimators (interval count, point
// count, distances, weights) so the two can stand in for each other; the interval count and the
// distances are not used. `weights` must hold at least n elements (assert).

#include <span>

namespace quelt {

void WGTDIS_EQ(int intervals, int n, std::span<const double> distances, std::span<double> weights);

}  // namespace quelt
