#pragma once
// The synthetic catalogues of the benchmarks that run the whole program on many earthquakes.

#include <string>
#include <string_view>

namespace quelt::bench {

// The cards of the runs that list the bootstrap samples of each earthquake (SECBTSTRP with GMT: the
// listings that a resume checks, which the restart state records), on catalogues of
// kListingRunPoints data points an earthquake.
inline constexpr std::string_view kListingRunCards =
    "OUTFOLDER RUN\n"
    "ATTLOC       10    0    0    0    1    0    0\n"
    "BTSTRP       10    5  0.0\n"
    "SECBTSTRP\n"
    "GMT       1111100\n";
inline constexpr int kListingRunPoints = 20;

// `count` earthquakes of `points` data points each, every one from its own synthetic source
// (intensities from the program's decrement law with Gaussian noise, rounded to half degrees), in
// the default input layout; the same text at every call.
std::string syntheticCatalogue(int count, int points);

}  // namespace quelt::bench
