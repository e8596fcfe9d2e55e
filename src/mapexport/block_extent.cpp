/*
 * Grows the extent of one earthquake block from its epicentre by its box corners or circle, and
 * turns box corners into vertices that addLine can add to an extent.
 */
#include "mapexport/block_extent.h"

namespace quelt {

GeoExtent blockEpicentreExtent(const ExportSolution& e) {
  GeoExtent extent;
  if (!e.noEpicentre) extent.add(e.longitude, e.latitude);
  return extent;
}

GeoExtent blockObjectExtent(const ExportSolution& e) {
  GeoExtent extent = blockEpicentreExtent(e);
  if (e.noEpicentre) return extent;
  if (e.noAzimuth) {
    // A box length of 40 km gives axes of 20 km and so a radius of 10 km.
    extent.addCircle(e.longitude, e.latitude, boxCircleRadius(e.boxLength));
  } else {
    for (int c = 0; c < 4; ++c) extent.add(e.boxCornerLongitude[c], e.boxCornerLatitude[c]);
  }
  return extent;
}

// The latitudes come in first, but each vertex goes out longitude first.
DrawnLine boxLine(const std::array<double, 4>& lat, const std::array<double, 4>& lon, bool axisOnly) {
  if (axisOnly) {
    return {{(lon[0] + lon[3]) / 2.0, (lat[0] + lat[3]) / 2.0},
            {(lon[1] + lon[2]) / 2.0, (lat[1] + lat[2]) / 2.0}};
  }
  return {{lon[0], lat[0]}, {lon[1], lat[1]}, {lon[2], lat[2]}, {lon[3], lat[3]}, {lon[0], lat[0]}};
}

void addLine(GeoExtent& extent, const DrawnLine& line) {
  for (const auto& [longitude, latitude] : line) extent.add(longitude, latitude);
}

}  // namespace quelt
