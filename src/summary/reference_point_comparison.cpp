/*
 * Measures how far each enabled method's solution lies from three reference points, then compares
 * the grid-search solution with two of those points and with the header magnitudes. Everything is
 * reset to its preset first, and a value is replaced only when both of its inputs pass a test. The
 * per-method part also hands its Inst distances back through the method results, so that argument
 * is both read and written.
 */
#include "summary/reference_point_comparison.h"

#include "methods/distgeo.h"
#include "methods/trimn.h"
#include "platform/missing_value.h"

namespace quelt {
namespace {

// Stricter than positionGiven alone: a coordinate of exactly 0 counts as absent, which also rules
// out real points on the equator or the zero meridian.
bool usable(double latitude, double longitude) {
  return positionGiven(latitude, longitude) && latitude != 0.0 && longitude != 0.0;
}

// Both ends are excluded, so a depth of 0 and the missing value 999 are rejected alike.
bool depthInRange(double depth) { return depth > 0.0 && isPresent(depth); }

// Fills the three distance cells of one point and method. The caller must have tested both
// positions, as nothing is checked here.
void distances(ReferencePointComparison& p, int r, int k, double lat, double lon, double refLat,
               double refLon) {
  p.pointDistance[r][k] = DISTGEO(lat, lon, refLat, refLon);
  // Holding one coordinate at its mean isolates the other: for longitudes 10 and 12 both ends are
  // moved to 11, leaving only the latitude difference.
  const double meanLon = (lon + refLon) / 2.0;
  p.pointNorthSouthDistance[r][k] = DISTGEO(lat, meanLon, refLat, meanLon);
  const double meanLat = (lat + refLat) / 2.0;
  p.pointEastWestDistance[r][k] = DISTGEO(meanLat, lon, meanLat, refLon);
}

}  // namespace

void compareReferencePoints(ReferencePointComparison& p, MethodResults& results,
                            const MethodFlags& methodEnabled, const ReferenceLocations& ref,
                            const BeWSolution& bew, const ReferenceMagnitudes& magnitudes) {
  for (int r = 0; r < kReferencePointCount; ++r) {
    p.sameAtSeaFlag[r].fill(false);
    p.pointDistance[r].fill(kMissing);
    p.pointNorthSouthDistance[r].fill(kMissing);
    p.pointEastWestDistance[r].fill(kMissing);
    p.pointDepthPercent[r].fill(kMissing);
  }
  for (int k = 0; k < kResultMethodCount; ++k) {
    if (!methodEnabled[k]) continue;
    const double lat = results.lat[k];
    const double lon = results.lon[k];
    const double depth = results.depth[k];
    const bool epicentre = positionGiven(lat, lon);
    const bool seaFlag = results.epcsea[k];

    if (epicentre && positionGiven(ref.macrLatitude, ref.macrLongitude)) {
      distances(p, kMacr, k, lat, lon, ref.macrLatitude, ref.macrLongitude);
    }
    // Set without a position test, so two false flags count as equal even where the distance stays
    // 999. A method that is not enabled keeps false.
    p.sameAtSeaFlag[kMacr][k] = seaFlag == ref.macrInSea;

    if (usable(lat, lon) && usable(ref.instLatitude, ref.instLongitude)) {
      distances(p, kInst, k, lat, lon, ref.instLatitude, ref.instLongitude);
    }
    if (depthInRange(ref.instDepth) && depthInRange(depth)) {
      PERCDDIF(ref.instDepth, depth, p.pointDepthPercent[kInst][k]);
    }
    p.sameAtSeaFlag[kInst][k] = seaFlag == ref.instInSea;

    if (epicentre && positionGiven(ref.cntrLatitude, ref.cntrLongitude)) {
      distances(p, kCntr, k, lat, lon, ref.cntrLatitude, ref.cntrLongitude);
    }
    if (depthInRange(ref.cntrDepth) && depthInRange(depth)) {
      PERCDDIF(ref.cntrDepth, depth, p.pointDepthPercent[kCntr][k]);
    }
    p.sameAtSeaFlag[kCntr][k] = seaFlag == ref.cntrInSea;
  }
  // Copies the whole row after the loop, so methods that were skipped hand over 999 instead of an
  // older distance.
  results.instDistances = p.pointDistance[kInst];

  p.bewInstDistance = kMissing;
  p.bewCntrDistance = kMissing;
  p.instCntrDistance = kMissing;
  p.bewMinusFirstMagnitude = kMissing;
  p.bewMinusSecondMagnitude = kMissing;
  // The grid-search position starts the run at zero, so the zero test is what keeps an unset
  // solution from being measured as a real place.
  const bool bewUsable = usable(bew.bewLatitude, bew.bewLongitude);
  const bool instUsable = usable(ref.instLatitude, ref.instLongitude);
  const bool cntrUsable = usable(ref.cntrLatitude, ref.cntrLongitude);
  if (bewUsable && instUsable) {
    p.bewInstDistance = DISTGEO(bew.bewLatitude, bew.bewLongitude, ref.instLatitude, ref.instLongitude);
  }
  if (bewUsable && cntrUsable) {
    p.bewCntrDistance = DISTGEO(bew.bewLatitude, bew.bewLongitude, ref.cntrLatitude, ref.cntrLongitude);
  }
  if (instUsable && cntrUsable) {
    p.instCntrDistance = DISTGEO(ref.instLatitude, ref.instLongitude, ref.cntrLatitude, ref.cntrLongitude);
  }
  // The open range drops both marks for an absent magnitude, 0 and 999. Values 5.8 and 5.5 pass
  // and give about 0.3.
  auto magnitudeInRange = [](double m) { return m > 0.0 && m < 12.0; };
  if (magnitudeInRange(bew.bewMagnitude) && magnitudeInRange(magnitudes.firstMagnitude)) {
    p.bewMinusFirstMagnitude = bew.bewMagnitude - magnitudes.firstMagnitude;
  }
  if (magnitudeInRange(bew.bewMagnitude) && magnitudeInRange(magnitudes.secondMagnitude)) {
    p.bewMinusSecondMagnitude = bew.bewMagnitude - magnitudes.secondMagnitude;
  }
}

}  // namespace quelt
