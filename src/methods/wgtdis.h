#pragma once
// Declustering weights by distance interval.
#include <span>

namespace quelt {

// Splits the distance range [min D, max D] into K equal intervals and gives every non-empty
// interval the same total weight, shared equally among its points; the weights sum to 1.
// K is held to 1..50 (the interval table has 50 entries; a K below 1 counts as 1). When all
// distances are equal (or a width is not a number) a point falls into interval K.
// W receives N weights; D and W need at least N elements.
void WGTDIS(int K, int N, std::span<const double> D, std::span<double> W);

}  // namespace quelt
