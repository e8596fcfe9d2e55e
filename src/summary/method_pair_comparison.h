#pragma once
// The 21 method pairs of the current earthquake (MethodPairComparison): pair (i, j) with
// 0 <= i < j <= 6, first method minus second method. Rebuilt on every call of RESUME: every cell
// is preset (999, flags false) and, when lastMethod is not 0, the pairs of two enabled methods
// are computed; a cell whose guard fails keeps its preset.

#include <array>

#include "summary/result_records.h"

namespace quelt {

using MethodPairDoubles = std::array<MethodDoubles, kResultMethodCount>;  // [i][j]

struct MethodPairComparison {
  MethodPairDoubles pairNepDifference{};                             // NEP(i) - NEP(j), no guard
  MethodPairDoubles pairNazDifference{};                             // NAZ(i) - NAZ(j), no guard
  std::array<MethodFlags, kResultMethodCount> pairSeaFlagsDiffer{};  // EPCSEA(i) != EPCSEA(j)
  MethodPairDoubles pairLatitudeDifference{};                        // both latitudes >= -90
  MethodPairDoubles pairLongitudeDifference{};                       // both longitudes >= -360
  MethodPairDoubles pairEpicentreDistance{};       // km, both positions pass the two tests above
  MethodPairDoubles pairDepthPercentDifference{};  // DEPTH(j) against DEPTH(i), both in (0, 998)
  MethodPairDoubles pairMagnitudeDifference{};     // ME, both > 0
  MethodPairDoubles pairAzimuthDifference{};       // AZIM, both < 998, plain difference
  MethodPairDoubles pairIntensityDifference{};     // I0, both > 0
  MethodPairDoubles pairLengthDifference{};        // LENGTH, both < 998
  MethodPairDoubles pairWidthDifference{};         // WIDTH, both < 998
};

void compareMethodPairs(MethodPairComparison& pairs, const MethodResults& results,
                        const MethodFlags& methodEnabled, int lastMethod);

}  // namespace quelt
