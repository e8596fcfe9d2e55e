/*
 * Tests a point against three consecutive groups of zone polygons and turns the outcome into
 * letters. zoneFlags gathers the group bounds of the run and wraps INOUT as the outside test;
 * zoneFlagsOf does the work with whatever bounds and test it is given.
 */
#include "processing/zone_flags.h"

#include <cmath>

#include "calibration/inout.h"
#include "platform/missing_value.h"
#include "run/run_context.h"

namespace quelt {

ZoneFlags zoneFlagsOf(const ZoneGroupBounds& bounds, ZoneOutsideTest outside, double latitude,
                      double longitude) {
  ZoneFlags flags;
  if (!(isPresent(std::fabs(latitude)) && isPresent(std::fabs(longitude)))) return flags;
  flags.inSea = true;
  // A group starts one past the previous bound: bounds 3 and 5 test zones 4 and 5. One zone
  // holding the point is enough to clear the flag.
  for (int k = bounds[1] + 1; k <= bounds[2]; ++k) {
    if (!outside(k, latitude, longitude)) flags.inSea = false;
  }
  for (int k = bounds[2] + 1; k <= bounds[3]; ++k) {
    if (!outside(k, latitude, longitude)) flags.inCountry = true;
  }
  for (int k = bounds[3] + 1; k <= bounds[4]; ++k) {
    if (!outside(k, latitude, longitude)) flags.inCatalogue = true;
  }
  return flags;
}

ZoneFlags zoneFlags(RunContext& ctx, double latitude, double longitude) {
  const ZoneTable& zones = ctx.zones;
  const ZoneGroupBounds bounds{zones.zoneCount, zones.zoneGroupBounds[0], zones.zoneGroupBounds[1],
                               zones.zoneGroupBounds[2], zones.zoneGroupBounds[3]};
  return zoneFlagsOf(
      bounds, [&zones](int zone, double lat, double lon) { return INOUT(zones, zone, lat, lon); }, latitude,
      longitude);
}

ZoneLetters zoneLettersOf(const ZoneFlags& flags) {
  ZoneLetters letters;
  letters.inSea = flags.inSea ? 'T' : 'F';
  letters.inCountry = flags.inCountry ? 'T' : 'F';
  letters.inCatalogue = flags.inCatalogue ? 'T' : 'F';
  return letters;
}

}  // namespace quelt
