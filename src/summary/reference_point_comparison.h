#pragma once
// Every enabled method against the reference locations Macr, Inst and Cntr of the earthquake, and
// the grid-search solution BeW against Inst, Cntr and the reference magnitudes
// (ReferencePointComparison). Preset (999, flags false) and recomputed on every call of RESUME.
//
// Distances are great-circle distances in km; the north-south distance is taken along the mean
// longitude, the east-west distance at the mean latitude. A position takes part when its latitude
// lies in [-90, 90] and its longitude in [-360, 360]; for Inst (and for BeW and the pairs with it)
// moreover neither coordinate may be 0. Depth percentages need both depths in (0, 998).

#include <array>

#include "platform/missing_value.h"
#include "summary/result_records.h"

namespace quelt {

enum ReferencePoint : int { kMacr = 0, kInst = 1, kCntr = 2 };
inline constexpr int kReferencePointCount = 3;

struct ReferencePointComparison {
  std::array<MethodDoubles, kReferencePointCount> pointDistance{};            // [r][k], km
  std::array<MethodDoubles, kReferencePointCount> pointNorthSouthDistance{};  // km
  std::array<MethodDoubles, kReferencePointCount> pointEastWestDistance{};    // km
  std::array<MethodDoubles, kReferencePointCount> pointDepthPercent{};        // Inst and Cntr only
  std::array<MethodFlags, kReferencePointCount> sameAtSeaFlag{};  // EPCSEA(k) equals the reference's flag
  double bewInstDistance = kMissing;
  double bewCntrDistance = kMissing;
  double instCntrDistance = kMissing;
  double bewMinusFirstMagnitude = kMissing;  // both strictly between 0 and 12
  double bewMinusSecondMagnitude = kMissing;
};

// Fills `points`; the Inst distances also go to results.instDistances.
void compareReferencePoints(ReferencePointComparison& points, MethodResults& results,
                            const MethodFlags& methodEnabled, const ReferenceLocations& locations,
                            const BeWSolution& bew, const ReferenceMagnitudes& magnitudes);

}  // namespace quelt
