#pragma once
// Ascending sorts into a copy. Values that are not numbers go after all numbers.
#include <span>

namespace quelt {

// b(1..n) := the values of a(1..n) in ascending order; a is not changed.
// n <= 0 stops the run (throws ProgramStop).
void SORT(int n, std::span<const double> a, std::span<double> b);

// As SORT, and p is permuted in step with b: on return p(k) holds the entry of p that belonged
// to the value now at b(k). Callers fill p with 1..n first to get each value's input position.
// Equal values keep the order of their p entries (so with p = 1..n the sort is stable).
void SORTP(int n, std::span<const double> a, std::span<double> b, std::span<int> p);

}  // namespace quelt
