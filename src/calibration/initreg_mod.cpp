/*
 * Turns a text file of polygon outlines into tables for point-in-zone tests. INITREG_MOD collects
 * vertices line by line, and a ">" line sends the finished polygon through closePolygon to PREPLY.
 * PREPLY cuts the polygon into latitude bands with SORTING, lists the edges crossing each band
 * with INCLUD, computes the edge slopes and has ORDER sort the lists from west to east; ORDER
 * needs both the lists and the slopes. Zones, vertices, bands and edges count from 1, so slot 0 is
 * unused or holds a count.
 */
#include "calibration/initreg_mod.h"

#include <cmath>
#include <string>
#include <string_view>

#include "calibration/reference_files.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "platform/user_file_line.h"

namespace quelt {
namespace {

constexpr std::size_t kZoneLineLength = 40;
constexpr std::array<const char*, kZoneGroupCount> kGroupLabels = {" EU Nations", " IT areas", " CPTI area"};

// Single-precision constants of the slab tables, widened.
const double kSlabSentinel = static_cast<double>(-1.0e30f);
// Edges whose end longitudes differ by less than this are placed at their first vertex's longitude
// by ORDER.
const double kVerticalEdge = static_cast<double>(1.0e-10f);

// Vertex storage of a zone being read: index 0 unused, room for the closing repeat.
void startZone(ZonePolygon& zone) {
  zone = ZonePolygon{};
  zone.longitudes.assign(1, 0.0);
  zone.latitudes.assign(1, 0.0);
}

}  // namespace

// Latitudes are compared exactly, so two that differ in the last digit make separate bands. For
// 40, 40, 41, 41 the boundaries are 41, 40 and the sentinel, with one band between them.
void SORTING(const std::vector<double>& latitudes, int n, std::vector<double>& boundaries, int& slabCount) {
  std::vector<double> sorted(latitudes.begin() + 1, latitudes.begin() + 1 + n);
  // Exchange sort, descending, as the tables have always been built.
  for (int i = 0; i + 1 < n; ++i) {
    for (int k = i + 1; k < n; ++k) {
      if (sorted[i] < sorted[k]) std::swap(sorted[i], sorted[k]);
    }
  }
  boundaries.assign(static_cast<std::size_t>(n) + 3, 0.0);
  int s = 0;
  if (n > 0) {
    boundaries[1] = sorted[0];
    for (int i = 0; i + 1 < n; ++i) {
      if (sorted[i + 1] != sorted[i]) {
        ++s;
        boundaries[s + 1] = sorted[i + 1];
      }
    }
  }
  boundaries[s + 2] = kSlabSentinel;
  // Trimmed to the unused slot 0, the s + 1 boundaries and the sentinel; INOUT searches up to
  // exactly this end.
  boundaries.resize(static_cast<std::size_t>(s) + 3);
  slabCount = s;
}

// Slot 0 holds the number of edges listed, and the edge numbers follow from slot 1.
bool INCLUD(std::array<int, kZoneMaxSlabEdges + 1>& slab, int v) {
  if (slab[0] >= kZoneMaxSlabEdges) return false;
  ++slab[0];
  slab[slab[0]] = v;
  return true;
}

int ORDER(ZonePolygon& zone, std::string& fault) {
  std::array<double, kZoneMaxSlabEdges + 1> atMiddle{};
  for (int j = 1; j <= zone.slabCount; ++j) {
    auto& slab = zone.slabEdges[j];
    // Edges of a polygon that does not cross itself can meet on a band's boundary but not inside
    // it, so their order at the middle latitude holds for the whole band.
    const double y = (zone.slabLatitudes[j] + zone.slabLatitudes[j + 1]) / 2.0;
    const int m = slab[0];
    for (int k = 1; k <= m; ++k) {
      const int e = slab[k];
      atMiddle[k] = std::fabs(zone.longitudes[e + 1] - zone.longitudes[e]) < kVerticalEdge
                        ? zone.longitudes[e]
                        : zone.longitudes[e] + (y - zone.latitudes[e]) * zone.edgeSlopes[e];
    }
    // A closed ring crosses a band an even number of times, and INOUT relies on this when it takes
    // an even position in the list as inside.
    if (m % 2 != 0 || m < 2) {
      fault = "l intervallo " + std::to_string(j) + " e in errore (latitude band " + std::to_string(j) +
              " crossed by " + std::to_string(m) + (m == 1 ? " edge)" : " edges)");
      return 1;
    }
    for (int i = 1; i < m; ++i) {
      for (int k = i + 1; k <= m; ++k) {
        if (atMiddle[i] > atMiddle[k]) {
          std::swap(atMiddle[i], atMiddle[k]);
          // The edge numbers move together with their longitudes, otherwise later comparisons
          // would use another edge's position.
          std::swap(slab[i], slab[k]);
        }
      }
    }
  }
  return 0;
}

int PREPLY(ZonePolygon& zone, std::string& fault) {
  fault.clear();
  const int n = zone.vertexCount;
  // Makes room for slot n + 1, which receives the first vertex again so that edge n, from vertex n
  // to n + 1, closes the ring.
  zone.longitudes.resize(static_cast<std::size_t>(n) + 2);
  zone.latitudes.resize(static_cast<std::size_t>(n) + 2);
  SORTING(zone.latitudes, n, zone.slabLatitudes, zone.slabCount);
  if (zone.slabCount < 1) {
    zone.slabCount = 0;
    fault = "its vertices span no latitude band (fewer than two distinct latitudes)";
    return 1;
  }
  zone.longitudes[n + 1] = zone.longitudes[1];
  zone.latitudes[n + 1] = zone.latitudes[1];

  const int s = zone.slabCount;
  zone.slabEdges.assign(static_cast<std::size_t>(s) + 1, {});
  for (int j = 1; j <= s; ++j) {
    const double top = zone.slabLatitudes[j];
    const double bottom = zone.slabLatitudes[j + 1];
    for (int v = 1; v <= n; ++v) {
      const double a = zone.latitudes[v];
      const double b = zone.latitudes[v + 1];
      // The edge must span the whole band. Every boundary is a vertex latitude, so no edge ends
      // inside a band, and a horizontal edge never qualifies because top is above bottom. In the
      // square (10,40), (11,40), (11,41), (10,41) only edges 2 and 4 are listed, and ORDER turns
      // them into 4, 2.
      if ((a >= top && bottom >= b) || (b >= top && bottom >= a)) {
        if (!INCLUD(zone.slabEdges[j], v)) {
          // More edges than a slab can list: the zone cannot be tested.
          fault = "more than " + std::to_string(kZoneMaxSlabEdges) + " edges cross latitude band " +
                  std::to_string(j) + ", more than the zone test holds";
          zone.slabCount = 0;
          return 1;
        }
      }
    }
  }
  zone.edgeSlopes.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int v = 1; v <= n; ++v) {
    const double dLat = zone.latitudes[v + 1] - zone.latitudes[v];
    // Degrees of longitude per degree of latitude, so that a longitude follows from a latitude
    // without division: from (10,40) to (12,44) the slope is 0.5, which puts the edge at 11 on
    // latitude 42. Horizontal edges keep 0.
    if (dLat != 0.0) zone.edgeSlopes[v] = (zone.longitudes[v + 1] - zone.longitudes[v]) / dLat;
  }
  return ORDER(zone, fault);
}

namespace {

constexpr std::string_view kZoneFile = "Zone file";
constexpr std::array<std::string_view, 2> kVertexItems = {"longitude", "latitude"};

// The polygon being read: the lines that opened it and gave its last vertex.
struct OpenPolygon {
  int openingLine = 0;
  int lastVertexLine = 0;
  bool beyondCapacityReported = false;
};

// Closes polygon `number` at its ">" line: the last vertex, which repeats the first, is dropped.
void closePolygon(ZonePolygon& zone, int number, const OpenPolygon& open, const FileRemarks& remark) {
  const int n = zone.vertexCount;
  if (n > 1 && (zone.longitudes[n] != zone.longitudes[1] || zone.latitudes[n] != zone.latitudes[1])) {
    remark(fileLineNote(kZoneFile, remark.path, open.lastVertexLine,
                        "polygon not closed: its last vertex does not repeat the first, and is dropped"));
  }
  // Must come before PREPLY, which closes the ring itself and would otherwise take the repeated
  // vertex for a corner.
  if (n > 0) --zone.vertexCount;
  std::string fault;
  if (PREPLY(zone, fault) != 0) {
    remark("             preparazione della poligonale abortita (" + quotedFileName(remark.path) + ", zone " +
           std::to_string(number) + " opened at line " + std::to_string(open.openingLine) + "): " + fault);
  }
}

// A NaN fails these comparisons and is refused as well.
bool vertexInRange(double longitude, double latitude) {
  return latitude >= -90.0 && latitude <= 90.0 && longitude >= -360.0 && longitude <= 360.0;
}

}  // namespace

ReferenceFileRead INITREG_MOD(ZoneTable& zones, FileUnits& units, Console& console, int narrativeUnit) {
  ReferenceFileRead read;
  read.path = std::string(zones.zoneFileName.head(zones.zoneFileNameLength));
  const std::string_view fileName = read.path;
  if (!openReferenceFile(units, kReferenceInputUnit, read)) return read;
  const FileRemarks remark{console, units, narrativeUnit, fileName};
  const Format vertexFormat("(F10.0,2X,F10.0)");

  // Reached only once the file is open, so a failed opening leaves the previous zones in place.
  // Entry 0 is a placeholder that makes zone c sit at index c.
  zones.zones.assign(1, ZonePolygon{});
  int c = 0;
  int g = -1;
  int lineNumber = 0;
  bool outsideReported = false;
  bool beyondCapacityReported = false;
  OpenPolygon open;
  std::string line;
  while (readUserFileLine(units, kReferenceInputUnit, line, lineNumber)) {
    if (line.size() > kZoneLineLength) line.resize(kZoneLineLength);
    if (c > kZoneCapacity) {  // no polygon open any more
      if (!beyondCapacityReported) {
        remark(fileLineNote(kZoneFile, fileName, lineNumber, "polygons beyond the first 250 left out"));
      }
      beyondCapacityReported = true;
      continue;
    }
    if (!line.empty() && line[0] == '>') {
      if (c > 0) closePolygon(zones.zones[c], c, open, remark);
      // The ">" line after the last polygon that fits only closes it. The remark on left-out
      // polygons waits for a further line, so a file that is exactly full ends without one.
      if (c == kZoneCapacity) {
        c = kZoneCapacity + 1;
        continue;
      }
      ++c;
      if (line.size() >= 5 && line.compare(2, 3, "***") == 0) {
        if (g + 1 < kZoneGroupCount) {
          ++g;
          // A group starts after the bound stored here, so the bound is the number of the zone
          // before its first one. Zones ahead of the first marker belong to no group.
          zones.zoneGroupBounds[g] = c - 1;
        } else {
          remark(fileLineNote(kZoneFile, fileName, lineNumber,
                              "group marker beyond the third taken as a plain \">\" line"));
        }
      }
      zones.zones.emplace_back();
      startZone(zones.zones[c]);
      open = OpenPolygon{lineNumber, 0, false};
      continue;
    }
    if (isBlankLine(line)) continue;  // a blank line is no vertex
    if (c == 0) {
      if (!outsideReported) {
        remark(fileLineNote(kZoneFile, fileName, lineNumber,
                            "vertex lines before the first \">\" line are not used"));
      }
      outsideReported = true;
      continue;
    }
    ZonePolygon& zone = zones.zones[c];
    // The closing repeat counts towards this capacity, since it is dropped only when the polygon
    // closes.
    if (zone.vertexCount >= kZoneVertexCapacity) {
      if (!open.beyondCapacityReported) {
        remark(fileLineNote(kZoneFile, fileName, lineNumber,
                            "vertex lines beyond 7000 in one polygon left out"));
      }
      open.beyondCapacityReported = true;
      continue;
    }
    double longitude = 0.0;
    double latitude = 0.0;
    ReadTrace trace;
    if (readRecordTraced(vertexFormat, line, trace, longitude, latitude) == ReadStatus::error) {
      remark.lineRefused("Zone file line not read", lineNumber, line,
                         refusedFieldText(kVertexItems, trace, line));
      continue;
    }
    if (!vertexInRange(longitude, latitude)) {
      remark(lineLeftOut("Zone file line not read", fileName, lineNumber,
                         "outside -90..90 latitude or -360..360 longitude", line));
      continue;
    }
    ++zone.vertexCount;
    zone.longitudes.push_back(longitude);
    zone.latitudes.push_back(latitude);
    open.lastVertexLine = lineNumber;
  }
  // The polygon opened by the last ">" line is not used (after an overflow, c - 1 is the capacity).
  if (c > 0 && c <= kZoneCapacity && zones.zones[c].vertexCount > 0) {
    // A file that ends on its closing ">" line leaves an empty polygon open, which gets no remark.
    remark(fileLineNote(kZoneFile, fileName, open.openingLine,
                        "the polygon opened here has no closing \">\" line and is not used"));
  }
  // The polygon opened last is not counted, and the resize below removes its entry.
  zones.zoneCount = c > 0 ? c - 1 : 0;
  zones.zones.resize(static_cast<std::size_t>(zones.zoneCount) + 1);
  if (g + 1 <= kZoneGroupCount) {
    ++g;
    // Closes the last group opened. With markers on polygons 1 and 5 and nine zones, the bounds
    // become 0, 4, 9, 9: zones 1 to 4, zones 5 to 9 and an empty third group. Without markers all
    // bounds equal the zone count and every group is empty.
    zones.zoneGroupBounds[g] = zones.zoneCount;
  }
  // Groups the file does not open are empty: they end where the last one opened ends.
  for (int k = g + 1; k <= kZoneGroupCount; ++k) zones.zoneGroupBounds[k] = zones.zoneGroupBounds[g];
  read.records = zones.zoneCount;

  console.list(" Search offshore epicenters and inner areas on n=", zones.zoneCount, " zones");
  for (int k = 1; k <= kZoneGroupCount; ++k) {
    console.list("Details: ", zones.zoneGroupBounds[k] - zones.zoneGroupBounds[k - 1], kGroupLabels[k - 1],
                 zones.zoneGroupBounds[k - 1], zones.zoneGroupBounds[k]);
  }
  units.close(kReferenceInputUnit);
  return read;
}

}  // namespace quelt
