#pragma once
// Shape and region of a coastline map page (the map pages and the intensity-point page), and the
// bounds and texts of every other region the pages write.
//
// dx = (east - west) cos((south + north) / 2), dy = north - south (degrees, without the margin).
// Portrait when dx <= dy. Map width (cm): portrait 17, or 13 when dy > 0 and dx / dy < 0.7;
// landscape 20, or 17 when dx > 0 and dy / dx < 0.7.
//
// Region bounds, whole degrees: west - margin, east + margin, south - margin and north + margin,
// each rounded to the nearest whole degree (halves upwards: for a bound of -0.5 or more this is
// the bound plus 0.5 truncated toward zero), so that a margin of half a degree or more keeps the
// extent inside on every side of the equator and of Greenwich. The bounds then widen to the whole
// degree at or beyond whatever the page draws: the extent itself and the `drawn` extent (a box or
// an error figure that reaches beyond the margin, the bootstrap samples of an earthquake). The
// longitudes of `drawn` are taken by whole turns nearest the extent, so a region across the 180th
// meridian runs beyond 180 (or below -180) as the extent does. Latitudes stop at -90 and 90.
//
// A bound is written with four digits and leading zeros (I4.4) when it lies between 0 and 9999
// (GMT reads 0179 as 179); a negative bound is written as a plain integer with its sign, so that
// the -R option stays readable by GMT instead of turning into asterisks.

#include <string>

#include "platform/geo_extent.h"

namespace quelt {

struct MapRegion {
  GeoExtent bounds;  // whole degrees
  double dx = 0.0;
  double dy = 0.0;
  bool portrait = true;
  int width = 17;  // cm
};

MapRegion mapRegion(double margin, double west, double east, double south, double north,
                    const GeoExtent& drawn = {});

// One region bound or z limit as it goes into a -R option.
std::string regionBoundText(int value);

// "w/e/s/n" of the region.
std::string regionText(const MapRegion& region);

// A region limit as a blank-free number text (F w.d whose blanks and minus sign become "0", the
// first character "-" again for a negative value, as cardposition.h writes them), in a field
// widened as far as the value needs: a longitude below -99.99 (or -999.99) still reads as a number
// where F w.d alone would give asterisks.
std::string regionLimitText(double value, int w, int d);

// The limits of a region on a grid of `step`: `low` rounded down and `high` rounded up to a whole
// number of steps, so that every value from `low` to `high`, however finely it is written, lies
// between them.
double limitBelow(double low, double step);
double limitAbove(double high, double step);

}  // namespace quelt
