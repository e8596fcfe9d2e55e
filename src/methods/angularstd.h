#pragma once
// Axial statistics of a sample of azimuths (values that mean the same at a and a + 180 degrees,
// such as the fault azimuths of bootstrap solutions).
//
// The angles below `limit` are doubled, averaged as unit vectors and halved again. The mean lies
// in (-90, 90] and is not folded into [0, 180). The statistics are computed only when the valid
// samples are at least 25% of n (truncated percentage) and their resultant is not exactly zero;
// otherwise `mean` is 999 and `spread` keeps the caller's value. Last, a spread above 180 becomes
// `fallback`. `count` always receives the number of valid samples.

#include <span>

namespace quelt {

void ANGULARSTD(std::span<const double> azimuths, int n, double limit, double fallback, double& mean,
                int& count, double& spread);

}  // namespace quelt
