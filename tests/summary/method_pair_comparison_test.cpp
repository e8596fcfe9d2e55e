// The 21 method pairs.
#include "summary/method_pair_comparison.h"

#include <gtest/gtest.h>

#include "methods/distgeo.h"

namespace quelt {
namespace {

// Compares the methods two by two and checks which cells of the pair arrays are filled and with
// what sign. The helper gives method k values that rise in fixed steps, so the expected
// differences can be worked out by hand. A pair [i][j] with i < j is computed when both methods
// are enabled and within the last method number; otherwise its cells keep 999 or false. Further
// guards on single values can leave one cell missing while others of the same pair are computed.
MethodResults sixMethods() {
  MethodResults m;
  for (int k = 0; k < kResultMethodCount; ++k) {
    m.lat[k] = 40.0 + 0.1 * k;
    m.lon[k] = 15.0 + 0.1 * k;
    m.depth[k] = 10.0 + k;
    m.me[k] = 5.0 + 0.1 * k;
    m.azim[k] = 100.0 + k;
    m.i0[k] = 8.0;
    m.length[k] = 20.0;
    m.width[k] = 10.0;
    m.nep[k] = 10 * k;
    m.naz[k] = k;
  }
  return m;
}

MethodFlags all() { return {true, true, true, true, true, true, true}; }

TEST(MethodPairComparisonTest, EnabledPairsAreComputedOthersKeepPresets) {
  MethodResults m = sixMethods();
  MethodFlags enabled{};
  enabled[0] = enabled[2] = enabled[6] = true;
  MethodPairComparison p;
  compareMethodPairs(p, m, enabled, 6);
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 7; ++j) {
      // With 0, 2 and 6 enabled, only the pairs (0, 2), (0, 6) and (2, 6) leave their presets.
      const bool computed = enabled[i] && enabled[j];
      EXPECT_EQ(p.pairLatitudeDifference[i][j] != 999.0, computed) << i << j;
      EXPECT_EQ(p.pairNepDifference[i][j] != 999.0, computed) << i << j;
    }
  }
  EXPECT_DOUBLE_EQ(p.pairEpicentreDistance[0][2], DISTGEO(40.0, 15.0, 40.2, 15.2));
  // First method minus second: 102 - 106 = -4.
  EXPECT_DOUBLE_EQ(p.pairAzimuthDifference[2][6], -4.0);
  EXPECT_DOUBLE_EQ(p.pairNepDifference[0][6], -60.0);
}

TEST(MethodPairComparisonTest, LastMethodZeroLeavesEveryPreset) {
  MethodResults m = sixMethods();
  // Methods 0 and 1 now differ in their sea flags, so a pair computed by mistake would turn the
  // flag true.
  m.epcsea[1] = true;
  MethodPairComparison p;
  compareMethodPairs(p, m, all(), 0);
  EXPECT_EQ(p.pairNepDifference[0][1], 999.0);
  EXPECT_FALSE(p.pairSeaFlagsDiffer[0][1]);
}

TEST(MethodPairComparisonTest, GuardsOfSingleCells) {
  MethodResults m = sixMethods();
  m.lat[0] = -95.0;  // below -90: no epicentre, its position cells stay missing
  m.lat[1] = 999.0;  // a method without an epicentre: (1, 2) has no position difference either
  m.lon[1] = 999.0;
  m.depth[3] = 1.0;    // (3, 4): reference depth of 1 km or less gives 0
  m.depth[5] = 1.0;    // (4, 5): deeper reference, shallow second gives 999
  m.me[2] = 0.0;       // magnitudes must be positive
  m.azim[4] = 998.0;   // azimuths below 998
  m.epcsea[3] = true;  // one at sea, one not
  MethodPairComparison p;
  compareMethodPairs(p, m, all(), 6);
  EXPECT_EQ(p.pairLatitudeDifference[0][1], 999.0);
  EXPECT_EQ(p.pairEpicentreDistance[0][1], 999.0);
  EXPECT_EQ(p.pairLongitudeDifference[0][1], 999.0);
  for (double cell :
       {p.pairLatitudeDifference[1][2], p.pairLongitudeDifference[1][2], p.pairEpicentreDistance[1][2]})
    EXPECT_EQ(cell, 999.0);
  EXPECT_NEAR(p.pairLongitudeDifference[2][3], -0.1, 1e-12);
  EXPECT_EQ(p.pairDepthPercentDifference[3][4], 0.0);
  EXPECT_EQ(p.pairDepthPercentDifference[4][5], 999.0);
  // The percentage runs the other way from the plain differences: second minus first, relative to
  // the first, here +10.
  EXPECT_DOUBLE_EQ(p.pairDepthPercentDifference[0][1], (11.0 - 10.0) / 10.0 * 100.0);
  EXPECT_EQ(p.pairMagnitudeDifference[1][2], 999.0);
  EXPECT_EQ(p.pairAzimuthDifference[3][4], 999.0);
  EXPECT_TRUE(p.pairSeaFlagsDiffer[2][3]);
  EXPECT_FALSE(p.pairSeaFlagsDiffer[0][1]);
  // Equal intensities give a computed 0, which stays distinct from the missing code 999.
  EXPECT_DOUBLE_EQ(p.pairIntensityDifference[0][1], 0.0);
}

}  // namespace
}  // namespace quelt
