#pragma once
// The extent of what the GMT files of one earthquake block draw: its epicentre, and its box (the
// four corners of the box record), or, for a block without azimuth, the circle that stands for
// the box. A block without epicentre draws nothing.
//
// The circle records give both axes as half the box length, and psxy -SE reads the axes of a
// record as whole axes (diameters, in km): the circle's radius is a quarter of the box length.

#include <array>
#include <utility>
#include <vector>

#include "mapexport/export_event.h"
#include "platform/geo_extent.h"

namespace quelt {

GeoExtent blockEpicentreExtent(const ExportSolution& block);
GeoExtent blockObjectExtent(const ExportSolution& block);

// A line of a GMT data file: its (longitude, latitude) vertices.
using DrawnLine = std::vector<std::pair<double, double>>;
// The line drawn for a box of these corners: the polygon (corners 1, 2, 3, 4 and 1 again), or with
// `axisOnly` the long axis (from the midpoint of corners 1 and 4 to that of corners 2 and 3).
DrawnLine boxLine(const std::array<double, 4>& latitude, const std::array<double, 4>& longitude,
                  bool axisOnly);
// Adds every vertex of the line to the extent.
void addLine(GeoExtent& extent, const DrawnLine& line);

// The radius (km) of an ellipse or circle that psxy -SE draws from a record's axes (km).
inline double drawnRadius(double axis1, double axis2) { return (axis1 > axis2 ? axis1 : axis2) / 2.0; }
// The radius (km) of the circle drawn in place of the box.
inline double boxCircleRadius(double boxLength) { return drawnRadius(boxLength / 2.0, boxLength / 2.0); }

}  // namespace quelt
