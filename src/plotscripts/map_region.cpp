#include "plotscripts/map_region.h"

#include <cmath>

#include "platform/fortran_format.h"

namespace quelt {

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;

int roundedBound(double value) { return static_cast<int>(std::trunc(value + 0.5)); }

}  // namespace

MapRegion mapRegion(double margin, double west, double east, double south, double north) {
  MapRegion r;
  r.dx = (east - west) * std::cos((south + north) / 2.0 * kRadiansPerDegree);
  r.dy = north - south;
  r.bound = {roundedBound(west - margin), roundedBound(east + margin), roundedBound(south - margin),
             roundedBound(north + margin)};
  r.portrait = r.dx <= r.dy;
  if (r.portrait) {
    r.width = (r.dy > 0.0 && r.dx / r.dy < 0.7) ? 13 : 17;
  } else {
    r.width = (r.dx > 0.0 && r.dy / r.dx < 0.7) ? 17 : 20;
  }
  return r;
}

std::string regionBoundText(int value) {
  std::string text;
  if (value >= 0 && value <= 9999) {
    editInteger(text, value, 4, 4);
  } else {
    text = std::to_string(value);
  }
  return text;
}

std::string regionText(const MapRegion& r) {
  return regionBoundText(r.bound[0]) + "/" + regionBoundText(r.bound[1]) + "/" + regionBoundText(r.bound[2]) +
         "/" + regionBoundText(r.bound[3]);
}

}  // namespace quelt
