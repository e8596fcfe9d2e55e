#pragma once
// Shape and region of a coastline map page (the map pages and the intensity-point page).
//
// dx = (east - west) cos((south + north) / 2), dy = north - south (degrees, without the margin).
// Portrait when dx <= dy. Map width (cm): portrait 17, or 13 when dy > 0 and dx / dy < 0.7;
// landscape 20, or 17 when dx > 0 and dy / dx < 0.7. Region bounds: west - margin, east + margin,
// south - margin, north + margin, each plus 0.5 and truncated toward zero.
//
// A bound is written with four digits and leading zeros (I4.4) when it lies between 0 and 9999;
// a bound outside (west of Greenwich, south of the equator) is written as a plain integer with
// its sign, so that the -R option stays readable by GMT instead of turning into asterisks.

#include <array>
#include <string>

namespace quelt {

struct MapRegion {
  std::array<int, 4> bound{};  // west, east, south, north, whole degrees
  double dx = 0.0;
  double dy = 0.0;
  bool portrait = true;
  int width = 17;  // cm
};

MapRegion mapRegion(double margin, double west, double east, double south, double north);

// One region bound or z limit as it goes into a -R option.
std::string regionBoundText(int value);

// "w/e/s/n" of the region.
std::string regionText(const MapRegion& region);

}  // namespace quelt
