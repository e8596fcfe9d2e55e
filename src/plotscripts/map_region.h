#pragma once
// Shape and region of a coastline map page (the map pages and the intensity-point page), and the
// bounds, widths and texts of every other region the pages write.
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
// meridian runs beyond 180 (or below -180) as the extent does. Every page of these regions is a
// Mercator map, so the bounds are then held as mercatorRegion says.
//
// A bound is written with four digits and leading zeros (I4.4) when it lies between 0 and 9999
// (GMT reads 0179 as 179); a negative bound is written as a plain integer with its sign, so that
// the -R option stays readable by GMT instead of turning into asterisks.
//
// Mercator pages. A Mercator map cannot reach a pole (it lies at infinity): its region stops at
// kMercatorLatitudeLimit north and south. A map of w cm over the region is
// w (y(north) - y(south)) / (east - west in radians) cm tall, y(phi) = ln tan(pi/4 + phi/2); the
// pages keep their width rule where the map then stands on its sheet (A4, 21 by 29.7 cm, turned
// for a landscape page) above the page's origin, and are narrowed otherwise, to the tenth of a
// centimetre, until it does. What a page draws beyond the latitude limit is left out of it.

#include <string>

#include "platform/geo_extent.h"

namespace quelt {

inline constexpr double kMercatorLatitudeLimit = 88.0;  // degrees north and south
inline constexpr double kSheetShortSide = 21.0;         // cm, A4
inline constexpr double kSheetLongSide = 29.7;

struct MapRegion {
  GeoExtent bounds;  // whole degrees
  double dx = 0.0;
  double dy = 0.0;
  bool portrait = true;
  double width = 17.0;  // cm: the width rule, or less where the map would not stand on its sheet
};

// The region of a page over `extent` (the points the page is about) and what it draws besides.
MapRegion mapRegion(double margin, const GeoExtent& extent, const GeoExtent& drawn = {});

// The height of the sheet of a portrait or a landscape page (cm).
double sheetHeight(bool portrait);

// `region.width` narrowed, where need be, so that the map stands on the sheet of the page's
// orientation with its foot `originY` cm above the sheet's lower edge.
void fitMapOnSheet(MapRegion& region, double originY);

// A region that a Mercator page can draw: latitudes held to kMercatorLatitudeLimit north and south
// (a region wholly beyond it becomes the strip of `leastSpan` degrees next to it) and longitudes to
// at most one turn around their middle (whole degrees stay whole: the west bound is rounded down); a
// whole turn, and a region that reaches beyond the longitudes GMT reads (west of -360 or east of
// 360), is moved by whole turns so that its middle lies above -180 and at most 180.
GeoExtent mercatorRegion(GeoExtent region, double leastSpan);

// The height (cm) of a Mercator map `width` cm wide over `region`; infinite for a region without
// longitude span.
double mercatorHeight(double width, const GeoExtent& region);

// `width` where a Mercator map of that width over `region` is at most `maxHeight` cm tall, else the
// largest width in tenths of a centimetre (at least 0.1) whose map is.
double mercatorWidth(double width, double maxHeight, const GeoExtent& region);

// `region` with its longitudes widened about their middle, where need be, so that a Mercator map of
// the least width, 0.1 cm, is at most `maxHeight` cm tall over it (a narrow strip of longitudes next
// to the latitude limit, where the projection stretches).
GeoExtent mercatorRegionWithin(GeoExtent region, double maxHeight);

// The width of a -JM option: three digits with leading zeros for a whole width (017), else with
// its tenth (004.7).
std::string mapWidthText(double width);

// One region bound or z limit as it goes into a -R option.
std::string regionBoundText(int value);

// "w/e/s/n" of the region.
std::string regionText(const MapRegion& region);

// A region limit as a blank-free number text (F w.d whose blanks and minus sign become "0", the
// first character "-" again for a negative value, as cardposition.h writes them), in a field
// widened as far as the value needs: a longitude below -99.99 (or -999.99) still reads as a number
// where F w.d alone would give asterisks.
std::string regionLimitText(double value, int w, int d);

// "w/e/s/n" of a region, each bound as regionLimitText writes it.
std::string regionLimitsText(const GeoExtent& region, int w, int d);

// The limits of a region on a grid of `step`: `low` rounded down and `high` rounded up to a whole
// number of steps, so that every value from `low` to `high`, however finely it is written, lies
// between them.
double limitBelow(double low, double step);
double limitAbove(double high, double step);

// Grids that a page has GMT make over a region (the -R and -I of triangulate, xyz2grd, surface)
// hold at most kMaxGridNodes nodes, 4 MB of single-precision values: far finer than the 10 cm of
// a density map can show, and within the memory of any machine. A grid far beyond it (a whole
// turn of longitude by 176 degrees of latitude at 0.001 degrees is 6e10 nodes) cannot be
// allocated, and its page is drawn without it.
inline constexpr double kMaxGridNodes = 1.0e6;

// The nodes of a grid of `step` degrees over `region` as GMT lays them (gridline registration):
// each span in steps, a part of a step counted whole, plus one, the two multiplied.
double gridNodes(const GeoExtent& region, double step);

// A grid that a page has GMT make over a region whose bounds it writes in hundredths of a degree
// (F w.2): the region of the grid and its -I step.
struct GridLayout {
  GeoExtent region;
  std::string step;  // as GMT reads it: "0.001", "0.5", "1"
  // The step is coarser than a hundredth, and the region was widened to the step's multiples.
  bool widened = false;
  // The step is a hundredth or finer, and the region is a whole turn whose east bound was set a
  // turn from its west bound as written (its texts would otherwise span more or less than a turn).
  bool turnKept = false;
};

// The grid over `region` of the step `finest` (a step of the 1-2-5 ladder, such as 0.001 or 0.01
// degrees) where its grid holds at most kMaxGridNodes nodes, else of the smallest step of the ladder
// above it whose grid does (0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, ... degrees). The
// ladder keeps the step readable, a divisor of a whole degree, and the grid at most 2.5 times
// coarser along a side than the bound would allow.
//
// GMT 4 makes a grid only over a whole number of its steps. A region written in hundredths is one
// for the steps up to 0.01, and keeps its bounds as written: each in the hundredths that F w.2
// writes (41.125 as 41.12), and its nodes are counted there; a whole turn stays one, its east bound
// a turn from its west bound.
// For a coarser step the region is widened outward to the step's multiples, so that it still holds
// all of `region` (and is counted so in the grid's nodes): 7.395/25.115 by 0.05 is 7.35/25.15. A
// whole turn stays one, about the central meridians. Latitudes within kMercatorLatitudeLimit stay
// there: 88 degrees is a whole number of every step up to 2 degrees, and a region within one turn
// and the latitude limits needs no step beyond 0.5 to stay within kMaxGridNodes.
GridLayout gridLayout(const GeoExtent& region, double finest);

}  // namespace quelt
