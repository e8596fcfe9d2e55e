/*
 * Clears and refills the pair tables of one earthquake, working above the diagonal only. The reset
 * comes first and covers all cells, so nothing is carried over from the preceding earthquake. The
 * pair loop then overwrites just those cells whose two inputs pass their own test, which means one
 * pair can have a magnitude difference and still hold 999 for its distance.
 */
#include "summary/method_pair_comparison.h"

#include "methods/distgeo.h"
#include "methods/trimn.h"
#include "platform/missing_value.h"
#include "summary/dfrnc.h"

namespace quelt {

void compareMethodPairs(MethodPairComparison& p, const MethodResults& m, const MethodFlags& methodEnabled,
                        int lastMethod) {
  for (MethodPairDoubles* cells :
       {&p.pairNepDifference, &p.pairNazDifference, &p.pairLatitudeDifference, &p.pairLongitudeDifference,
        &p.pairEpicentreDistance, &p.pairDepthPercentDifference, &p.pairMagnitudeDifference,
        &p.pairAzimuthDifference, &p.pairIntensityDifference, &p.pairLengthDifference,
        &p.pairWidthDifference}) {
    for (MethodDoubles& row : *cells) row.fill(kMissing);
  }
  for (MethodFlags& row : p.pairSeaFlagsDiffer) row.fill(false);
  // Placed after the presets, so that a call with lastMethod 0 still leaves cleared cells behind.
  if (lastMethod == 0) return;

  // Methods 1 and 3 meet once, in [1][3]; [3][1] and the diagonal keep their presets.
  for (int i = 0; i < kResultMethodCount - 1; ++i) {
    for (int j = i + 1; j < kResultMethodCount; ++j) {
      if (!methodEnabled[i] || !methodEnabled[j]) continue;
      // Counts have no missing mark, hence no guard: 12 and 15 points give -3.0.
      p.pairNepDifference[i][j] = static_cast<double>(m.nep[i] - m.nep[j]);
      p.pairNazDifference[i][j] = static_cast<double>(m.naz[i] - m.naz[j]);
      if (m.epcsea[i] != m.epcsea[j]) p.pairSeaFlagsDiffer[i][j] = true;
      // Only two epicentres that are given are compared (a method without one keeps 999).
      if (positionGiven(m.lat[i], m.lon[i]) && positionGiven(m.lat[j], m.lon[j])) {
        p.pairLatitudeDifference[i][j] = m.lat[i] - m.lat[j];
        p.pairLongitudeDifference[i][j] = m.lon[i] - m.lon[j];
        p.pairEpicentreDistance[i][j] = DISTGEO(m.lat[i], m.lon[i], m.lat[j], m.lon[j]);
      }
      if (m.depth[j] > 0.0 && isPresent(m.depth[j]) && m.depth[i] > 0.0 && isPresent(m.depth[i])) {
        PERCDDIF(m.depth[i], m.depth[j], p.pairDepthPercentDifference[i][j]);
      }
      DFRNC(m.me[i], m.me[j], "gt", 0.0, kSignedMode, p.pairMagnitudeDifference[i][j]);
      // Azimuths are not wrapped at 360: 350 and 10 give 340, not -20.
      DFRNC(m.azim[i], m.azim[j], "lt", kPresentLimit, kSignedMode, p.pairAzimuthDifference[i][j]);
      DFRNC(m.i0[i], m.i0[j], "gt", 0.0, kSignedMode, p.pairIntensityDifference[i][j]);
      DFRNC(m.length[i], m.length[j], "lt", kPresentLimit, kSignedMode, p.pairLengthDifference[i][j]);
      DFRNC(m.width[i], m.width[j], "lt", kPresentLimit, kSignedMode, p.pairWidthDifference[i][j]);
    }
  }
}

}  // namespace quelt
