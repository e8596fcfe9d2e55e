#pragma once
// Reading and preparation of the zone polygons (ZoneTable, run/zone_table.h).
//
// INITREG_MOD reads the zone file named by ZoneTable::zoneFileName on kReferenceInputUnit and prepares every
// polygon for INOUT, then reports the zone and group counts on the console. Event processing calls
// it once per run, before the reference catalogues, whose loaders use the zones it leaves.
//
// Zone file: lines of up to 40 characters (longer lines are cut). A line beginning with ">"
// closes the polygon being read and opens the next one; "***" in its columns 3-5 makes that next
// polygon the first of a new group. Any other line is a vertex: longitude in columns 1-10,
// latitude in columns 13-22 (F10.0: a number anywhere within its field, an all-blank field 0, no
// decimal point a whole number). The last vertex line of a polygon repeats the first and is
// dropped; the polygon opened by the last ">" line is never used. A byte-order mark at the start of
// the file is passed over (readUserFileLine), so that a first ">" line after it opens a polygon.
//
// Limits and faulty files. Every remark names the file and the line (a zone that cannot be prepared
// also its number) and goes to the console and to the narrative unit; the caller decides what a
// file that cannot be opened means (the run ends on it).
//   - a file that cannot be opened: the system's error number is returned and nothing is read; a
//     file that begins with the byte-order mark of UTF-16: why is returned and nothing is read
//     (openReferenceFile);
//   - a polygon whose last vertex does not repeat its first: reported at that vertex, which is
//     dropped all the same;
//   - vertex lines before the first ">" line (reported once) and the vertex lines of a polygon that
//     no ">" line closes (reported at the ">" line that opened it) are not used;
//   - vertex lines whose numbers are not read as written (by the rule of a value in its field,
//     readRecordTraced: letters, a blank inside a number, a value begun before its field or going
//     on past it, "13.2900000" into column 11), reported with the field, its columns, its text and
//     why, and vertex lines whose vertex lies outside -90..90 latitude or -360..360 longitude, are
//     left out; blank lines are passed over;
//   - ">" lines beyond kZoneCapacity, vertex lines beyond kZoneVertexCapacity in a polygon and
//     group markers beyond the third (taken as plain ">" lines) are reported once and left out;
//   - a file without ">" lines gives no zones (zone count 0); a group the file does not open is
//     empty (its bounds are those of the last group opened);
//   - a zone with fewer than two distinct vertex latitudes, or with a slab crossed by more than
//     kZoneMaxSlabEdges edges, is not prepared (slab count 0: INOUT answers "outside"), and
//     reported once ("preparazione della poligonale abortita" with the file, the zone, the line
//     that opened it and the reason);
//   - a slab crossed by an odd number of edges, or by fewer than two, is reported the same way and
//     the zone keeps its tables as they stand.

#include <array>
#include <string>
#include <vector>

#include "calibration/reference_files.h"
#include "run/zone_table.h"

namespace quelt {

// Reads the zone file into `zones` (all zones are read again) and prints the report. Returns the
// file's path, the zone count and, when the file cannot be opened, the system's error number (the
// table is then left as it was). Remarks go to the console and, when `narrativeUnit` is above 0,
// to that unit ("outfull.dat"); the zone and group counts to the console only.
ReferenceFileRead INITREG_MOD(ZoneTable& zones, FileUnits& units, Console& console, int narrativeUnit);

// Prepares one zone whose vertexCount, longitudes[1..n] and latitudes[1..n] are set: closes the
// ring and builds the slab tables. Returns 0, or 1 when the preparation failed; `fault` then says
// why (empty otherwise).
int PREPLY(ZonePolygon& zone, std::string& fault);

// The distinct values of latitudes[1..n] in descending order into boundaries[1..s+1], the
// sentinel -1.0e30 (a single-precision constant) into boundaries[s+2], s into slabCount.
// `boundaries` is resized to hold n + 2 entries at least.
void SORTING(const std::vector<double>& latitudes, int n, std::vector<double>& boundaries, int& slabCount);

// Appends edge v to the edge list of one slab; false (nothing appended) when the list is full.
bool INCLUD(std::array<int, kZoneMaxSlabEdges + 1>& slab, int v);

// Orders the edges of every slab from west to east by their longitude at the slab's middle
// latitude. Returns 0, or 1 at the first slab with an odd edge count or fewer than two edges
// (later slabs then stay unordered); `fault` then names the slab ("l intervallo j e in errore").
int ORDER(ZonePolygon& zone, std::string& fault);

}  // namespace quelt
