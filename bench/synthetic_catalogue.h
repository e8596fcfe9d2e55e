#pragma once
// The synthetic catalogues of the benchmarks that run the whole program on many earthquakes.

#include <string>

namespace quelt::bench {

// `count` earthquakes of `points` data points each, every one from its own synthetic source
// (intensities from the program's decrement law with Gaussian noise, rounded to half degrees), in
// the default input layout; the same text at every call.
std::string syntheticCatalogue(int count, int points);

}  // namespace quelt::bench
