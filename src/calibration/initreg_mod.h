#pragma once
// Reading and preparation of the zone polygons (ZoneTable, calibration/zone_table.h).
//
// INITREG_MOD reads the zone file named by ZoneTable::zoneFileName on unit 999 and prepares every
// polygon for INOUT, then reports the zone and group counts on the console.
//
// Zone file: lines of up to 40 characters (longer lines are cut). A line beginning with ">"
// closes the polygon being read and opens the next one; "***" in its columns 3-5 makes that next
// polygon the first of a new group. Any other line is a vertex: longitude in columns 1-10,
// latitude in columns 13-22 (real fields; blanks ignored, no decimal point means a whole
// number). The last vertex line of a polygon repeats the first and is dropped; the polygon opened
// by the last ">" line is never used.
//
// Limits and faulty files (reported on the console, the run goes on):
//   - a file that cannot be opened: "Unable to open file" with the name; the table is left as it
//     was, or empty (no zones) in a fresh run;
//   - ">" lines beyond kZoneCapacity, vertex lines beyond kZoneVertexCapacity in a polygon,
//     group markers beyond the third (taken as plain ">" lines), vertex lines before the first
//     ">" line and vertex lines whose columns do not hold numbers are left out;
//   - a file without ">" lines gives no zones (zone count 0);
//   - a zone with fewer than two distinct vertex latitudes, or with a slab crossed by more than
//     kZoneMaxSlabEdges edges, is not prepared (slab count 0: INOUT answers "outside");
//   - a slab crossed by an odd number of edges, or by fewer than two, is reported and the zone
//     keeps its tables as they stand.

#include <array>
#include <vector>

#include "calibration/zone_table.h"

namespace quelt {

class Console;
class FileUnits;

inline constexpr int kZoneFileUnit = 999;

// Reads the zone file into `zones` (all zones are read again) and prints the report.
void INITREG_MOD(ZoneTable& zones, FileUnits& units, Console& console);

// Prepares one zone whose vertexCount, longitudes[1..n] and latitudes[1..n] are set: closes the
// ring and builds the slab tables. Returns 0, or 1 when the preparation failed.
int PREPLY(ZonePolygon& zone, Console& console);

// The distinct values of latitudes[1..n] in descending order into boundaries[1..s+1], the
// sentinel -1.0e30 (a single-precision constant) into boundaries[s+2], s into slabCount.
// `boundaries` is resized to hold n + 2 entries at least.
void SORTING(const std::vector<double>& latitudes, int n, std::vector<double>& boundaries, int& slabCount);

// Appends edge v to the edge list of one slab; false (nothing appended) when the list is full.
bool INCLUD(std::array<int, kZoneMaxSlabEdges + 1>& slab, int v);

// Orders the edges of every slab from west to east by their longitude at the slab's middle
// latitude. Returns 0, or 1 at the first slab with an odd edge count or fewer than two edges
// (later slabs then stay unordered).
int ORDER(ZonePolygon& zone, Console& console);

}  // namespace quelt
