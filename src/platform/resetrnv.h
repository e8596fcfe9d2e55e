#pragma once
// Presetting of result arrays and result variables, usually to the missing value 999.
//
// RESETRNV and its named members fill elements first..last of each array with `value`. Each
// array is indexed from `first`: element I is array[I - first], so a span over a whole array
// declared for first..last is what callers pass (or a span starting at the element of index
// `first`). Nothing happens when last < first. A span shorter than last - first + 1 is a
// programmer error (assert).

#include <concepts>
#include <initializer_list>
#include <span>

namespace quelt {

void RESETRNV(double value, int first, int last, std::initializer_list<std::span<double>> arrays);

inline void RESETR2V(double value, int first, int last, std::span<double> a1, std::span<double> a2) {
  RESETRNV(value, first, last, {a1, a2});
}

inline void RESETR3V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3) {
  RESETRNV(value, first, last, {a1, a2, a3});
}

inline void RESETR4V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3, std::span<double> a4) {
  RESETRNV(value, first, last, {a1, a2, a3, a4});
}

inline void RESETR5V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3, std::span<double> a4, std::span<double> a5) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5});
}

inline void RESETR6V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6});
}

inline void RESETR7V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                     std::span<double> a7) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6, a7});
}

inline void RESETR8V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                     std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                     std::span<double> a7, std::span<double> a8) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6, a7, a8});
}

inline void RESETR10V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                      std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                      std::span<double> a7, std::span<double> a8, std::span<double> a9,
                      std::span<double> a10) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10});
}

inline void RESETR11V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                      std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                      std::span<double> a7, std::span<double> a8, std::span<double> a9, std::span<double> a10,
                      std::span<double> a11) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11});
}

inline void RESETR12V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                      std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                      std::span<double> a7, std::span<double> a8, std::span<double> a9, std::span<double> a10,
                      std::span<double> a11, std::span<double> a12) {
  RESETRNV(value, first, last, {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12});
}

inline void RESETR21V(double value, int first, int last, std::span<double> a1, std::span<double> a2,
                      std::span<double> a3, std::span<double> a4, std::span<double> a5, std::span<double> a6,
                      std::span<double> a7, std::span<double> a8, std::span<double> a9, std::span<double> a10,
                      std::span<double> a11, std::span<double> a12, std::span<double> a13,
                      std::span<double> a14, std::span<double> a15, std::span<double> a16,
                      std::span<double> a17, std::span<double> a18, std::span<double> a19,
                      std::span<double> a20, std::span<double> a21) {
  RESETRNV(value, first, last,
           {a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20, a21});
}

// Sets every one of the given double variables to `value` (any number of them; the callers that
// preset a fixed set of thirty no longer need to pad the list with a scratch variable).
template <std::same_as<double>... Vars>
void RESETRT(double value, Vars&... vars) {
  ((vars = value), ...);
}

}  // namespace quelt
