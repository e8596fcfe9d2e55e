#include "calibration/inout.h"

#include <algorithm>

namespace quelt {

bool INOUT(const ZoneTable& zones, int zone, double y, double x) {
  if (zone < 1 || zone > zones.zoneCount || zone >= static_cast<int>(zones.zones.size())) return true;
  const ZonePolygon& p = zones.zones[zone];
  const int s = p.slabCount;
  if (s < 1) return true;
  // The first boundary at or below the point (boundaries descend, the sentinel ends them); a NaN
  // latitude is at or below none of them and falls past the last slab.
  const auto first = p.slabLatitudes.begin() + 1;
  const auto end = p.slabLatitudes.begin() + s + 3;
  const int j =
      1 + static_cast<int>(std::partition_point(first, end, [y](double b) { return !(b <= y); }) - first);
  const int slab = j - 1;
  if (slab < 1 || slab > s) return true;
  const auto& edges = p.slabEdges[slab];
  for (int k = 1; k <= edges[0]; ++k) {
    const int e = edges[k];
    if (x - p.longitudes[e] <= (y - p.latitudes[e]) * p.edgeSlopes[e]) return k % 2 != 0;
  }
  return true;
}

bool insideZoneGroup(const ZoneTable& zones, int group, double latitude, double longitude) {
  for (int i = zones.zoneGroupBounds[group - 1] + 1; i <= zones.zoneGroupBounds[group]; ++i) {
    if (!INOUT(zones, i, latitude, longitude)) return true;
  }
  return false;
}

}  // namespace quelt
