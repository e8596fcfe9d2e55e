#pragma once
// Point-in-zone test of the zone polygons (ZoneTable, run/zone_table.h).

#include "run/zone_table.h"

namespace quelt {

// TRUE when the point (latitude y, longitude x, decimal degrees) lies outside zone `zone`, FALSE
// when it lies inside. The slab of the point is the one whose top boundary is the lowest vertex
// latitude above the point: a point at or above the highest vertex latitude, or below the lowest,
// is outside; a point at the lowest vertex latitude is tested in the last slab. In its slab the
// point is inside when it lies east of an odd number of the slab's edges, counting from the west;
// a point on an edge counts as west of it (so the western edge of a square is outside and the
// eastern edge inside). A zone number outside 1..zoneCount, a zone that could not be prepared and
// a NaN coordinate give TRUE. No allocation.
bool INOUT(const ZoneTable& zones, int zone, double y, double x);

// True when the point lies inside at least one zone of group g (1 to 3), i.e. INOUT is false for
// one of the zones zoneGroupBounds[g-1] + 1 to zoneGroupBounds[g].
bool insideZoneGroup(const ZoneTable& zones, int group, double latitude, double longitude);

}  // namespace quelt
