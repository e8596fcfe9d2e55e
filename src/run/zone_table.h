#pragma once
// ZoneTable: the zone polygons of the POLY card, prepared for point-in-polygon tests.
//
// The zones are polygons in longitude and latitude (decimal degrees), read by INITREG_MOD from
// the zone file and organised in up to three groups: group g (g = 1, 2, 3) is zones
// zoneGroupBounds[g-1] + 1 to zoneGroupBounds[g]; zones 1 to zoneGroupBounds[0] come before the
// first group. The first group ("EU Nations") decides the at-sea flags, the second ("IT areas")
// and the third ("CPTI area") the area flags.
//
// Each zone is cut into horizontal slabs at its distinct vertex latitudes; every slab lists the
// edges that cross it, ordered from west to east, so that INOUT needs a binary search of the slab
// boundaries and at most kZoneMaxSlabEdges edge comparisons. The per-zone tables are sized to
// the zone when it is read (not to the capacities), and nothing is allocated by INOUT.
//
// Numbering follows the zone file: zones 1..zoneCount (zones[0] unused), vertices 1..n with
// vertex n+1 repeating vertex 1, edge v from vertex v to vertex v+1, slabs 1..s with slab j
// between slabLatitudes[j] (top) and slabLatitudes[j+1] (bottom).

#include <array>
#include <vector>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kZoneCapacity = 250;         // ">" lines of a zone file
inline constexpr int kZoneVertexCapacity = 7000;  // vertex lines per polygon
inline constexpr int kZoneMaxSlabEdges = 34;      // edges crossing one slab
inline constexpr int kZoneGroupCount = 3;         // labelled groups

struct ZonePolygon {
  int vertexCount = 0;             // n, without the closing repeat
  std::vector<double> longitudes;  // [1..n+1]; [n+1] repeats [1]
  std::vector<double> latitudes;   // [1..n+1]
  // Distinct vertex latitudes in descending order [1..s+1], then the sentinel -1.0e30 at [s+2].
  std::vector<double> slabLatitudes;
  int slabCount = 0;  // s; 0 for a zone that could not be prepared (INOUT: always outside)
  // Per slab j = 1..s: [0] the number m of edges crossing it, [1..m] the edge numbers west to east.
  std::vector<std::array<int, kZoneMaxSlabEdges + 1>> slabEdges;
  // Per edge v = 1..n: longitude change per degree of latitude; set for non-horizontal edges only.
  std::vector<double> edgeSlopes;
};

struct ZoneTable {
  FixedText<200> zoneFileName;  // the zone file of the POLY card
  int zoneFileNameLength = 0;   // its trimmed length
  int zoneCount = 0;            // prepared zones, 0 .. kZoneCapacity
  // Group bounds; a group the file does not open is empty (its bounds are those of the last one).
  std::array<int, kZoneGroupCount + 1> zoneGroupBounds{};
  std::vector<ZonePolygon> zones;  // [1..zoneCount]; [0] unused
};

}  // namespace quelt
