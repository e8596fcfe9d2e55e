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
    extent.addCircle(e.longitude, e.latitude, boxCircleRadius(e.boxLength));
  } else {
    for (int c = 0; c < 4; ++c) extent.add(e.boxCornerLongitude[c], e.boxCornerLatitude[c]);
  }
  return extent;
}

}  // namespace quelt
