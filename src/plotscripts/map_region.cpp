#include "plotscripts/map_region.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/angles.h"
#include "platform/fortran_format.h"
#include "plotscripts/cardposition.h"

namespace quelt {

namespace {

constexpr double kLargestBound = 1.0e9;

// A whole number of degrees; values beyond any region (the preset extremes of an empty
// extent) are held to +-1e9, and a value that is not a number counts as 0.
double wholeDegrees(double value) {
  if (std::isnan(value)) return 0.0;
  return std::trunc(std::clamp(value, -kLargestBound, kLargestBound));
}

// The nearest whole degree, halves upwards.
double nearestDegree(double value) { return wholeDegrees(std::floor(value + 0.5)); }

double mercatorY(double latitude) {
  return std::log(std::tan(kPi / 4.0 + latitude * kRadiansPerDegree / 2.0));
}

// value / step as a number of steps; a quotient within a rounding error of a whole number is that
// number (12.34 / 0.01 is 1234, not 1233.9999999999998).
double steps(double value, double step) {
  const double q = value / step;
  const double whole = std::round(q);
  return std::fabs(q - whole) <= 1e-9 * std::max(1.0, std::fabs(q)) ? whole : q;
}

// The whole turns by which the middle of the longitudes of `region` lies off the central meridians,
// above -180 and at most 180 (0 for a region whose middle lies there).
double turnsOffCentralMeridians(const GeoExtent& region) {
  return std::ceil(((region.west + region.east) / 2.0 - 180.0) / 360.0);
}

// `region` moved by whole turns about the central meridians, where GMT takes the limits of a region,
// whatever the longitudes of what it was made from.
void moveToCentralMeridians(GeoExtent& region) {
  const double turns = turnsOffCentralMeridians(region);
  region.west -= 360.0 * turns;
  region.east -= 360.0 * turns;
}

}  // namespace

MapRegion mapRegion(double margin, const GeoExtent& extent, const GeoExtent& drawn) {
  MapRegion r;
  const GeoExtent& e = extent;
  r.dx = (e.east - e.west) * std::cos((e.south + e.north) / 2.0 * kRadiansPerDegree);
  r.dy = e.north - e.south;
  GeoExtent& b = r.bounds;
  const GeoExtent withMargin = e.widened(margin);
  b = {nearestDegree(withMargin.west), nearestDegree(withMargin.east), nearestDegree(withMargin.south),
       nearestDegree(withMargin.north)};
  if (!e.empty()) {
    GeoExtent reach = e;
    reach.add(drawn);
    b.west = std::min(b.west, wholeDegrees(std::floor(reach.west)));
    b.east = std::max(b.east, wholeDegrees(std::ceil(reach.east)));
    b.south = std::min(b.south, wholeDegrees(std::floor(reach.south)));
    b.north = std::max(b.north, wholeDegrees(std::ceil(reach.north)));
    b = mercatorRegion(b, 1.0);
  }
  r.portrait = r.dx <= r.dy;
  if (r.portrait) {
    r.width = (r.dy > 0.0 && r.dx / r.dy < 0.7) ? 13.0 : 17.0;
  } else {
    r.width = (r.dx > 0.0 && r.dy / r.dx < 0.7) ? 17.0 : 20.0;
  }
  return r;
}

double sheetHeight(bool portrait) { return portrait ? kSheetLongSide : kSheetShortSide; }

void fitMapOnSheet(MapRegion& region, double originY) {
  region.width = mercatorWidth(region.width, sheetHeight(region.portrait) - originY, region.bounds);
}

GeoExtent mercatorRegion(GeoExtent region, double leastSpan) {
  constexpr double limit = kMercatorLatitudeLimit;
  GeoExtent& r = region;
  r.south = std::clamp(r.south, -limit, limit);
  r.north = std::clamp(r.north, -limit, limit);
  if (!(r.south < r.north)) {
    if (r.north >= limit) r.south = limit - leastSpan;
    if (r.south <= -limit) r.north = -limit + leastSpan;
  }
  bool wholeTurn = false;
  if (r.east - r.west > 360.0) {
    const double middle = (r.west + r.east) / 2.0;
    const bool whole = r.west == std::floor(r.west) && r.east == std::floor(r.east);
    r.west = whole ? std::floor(middle - 180.0) : middle - 180.0;
    r.east = r.west + 360.0;
    wholeTurn = true;
  }
  // A whole turn holds every longitude, and a region beyond the longitudes that GMT reads (the
  // samples and error figures of an earthquake near a pole, taken in the longitudes of its first
  // sample) is the same region whole turns away: both are written about the central meridians.
  if (wholeTurn || r.west < -360.0 || r.east > 360.0) moveToCentralMeridians(r);
  return region;
}

double mercatorHeight(double width, const GeoExtent& region) {
  const double span = (region.east - region.west) * kRadiansPerDegree;
  if (!(span > 0.0)) return std::numeric_limits<double>::infinity();
  return width * (mercatorY(region.north) - mercatorY(region.south)) / span;
}

double mercatorWidth(double width, double maxHeight, const GeoExtent& region) {
  const double height = mercatorHeight(width, region);
  if (!(height > maxHeight)) return width;
  // Tenths from below: the text of the width is exact, and its map no taller than allowed.
  const double tenths = std::floor(width * maxHeight / height * 10.0);
  return std::max(tenths, 1.0) / 10.0;
}

GeoExtent mercatorRegionWithin(GeoExtent region, double maxHeight) {
  constexpr double kLeastWidth = 0.1;  // cm
  const double height = mercatorHeight(kLeastWidth, region);
  if (!(height > maxHeight) || !std::isfinite(height)) return region;
  // The height goes as one over the longitude span; whole hundred-thousandths keep the limits exact.
  const double span = limitAbove((region.east - region.west) * height / maxHeight, 1.0e-5);
  const double middle = region.middleLongitude();
  region.west = limitBelow(middle - span / 2.0, 1.0e-5);
  region.east = region.west + span;
  return mercatorRegion(region, kLeastSpan);
}

std::string mapWidthText(double width) {
  std::string text;
  if (width == std::floor(width)) {
    editInteger(text, static_cast<int>(width), 3, 3);
  } else {
    text = blankFreeNumber(width, 5, 1);
  }
  return text;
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
  const GeoExtent& b = r.bounds;
  const auto text = [](double bound) { return regionBoundText(static_cast<int>(bound)); };
  return text(b.west) + "/" + text(b.east) + "/" + text(b.south) + "/" + text(b.north);
}

std::string regionLimitText(double value, int w, int d) {
  std::string text = blankFreeNumber(value, w, d);
  for (int wider = w + 1; text.find('*') != std::string::npos && wider <= w + 12; ++wider) {
    text = blankFreeNumber(value, wider, d);
  }
  return text;
}

std::string regionLimitsText(const GeoExtent& region, int w, int d) {
  return regionLimitText(region.west, w, d) + "/" + regionLimitText(region.east, w, d) + "/" +
         regionLimitText(region.south, w, d) + "/" + regionLimitText(region.north, w, d);
}

double limitBelow(double low, double step) { return std::floor(steps(low, step)) * step; }
double limitAbove(double high, double step) { return std::ceil(steps(high, step)) * step; }

double gridNodes(const GeoExtent& region, double step) {
  const auto along = [step](double span) { return std::ceil(steps(span, step)) + 1.0; };
  return along(region.east - region.west) * along(region.north - region.south);
}

namespace {

// `region` widened outward to whole multiples of `step` (a step coarser than a hundredth of a
// degree), kept within one turn about the central meridians.
GeoExtent onStepMultiples(const GeoExtent& region, double step) {
  // The bounds as whole hundredths, exact in doubles, so that their texts are exact too.
  const double hundredths = std::round(step * 100.0);
  const auto below = [&](double low) { return std::floor(steps(low, step)) * hundredths; };
  const auto above = [&](double high) { return std::ceil(steps(high, step)) * hundredths; };
  const double west = below(region.west);
  const double east = std::min(above(region.east), west + 36000.0);
  GeoExtent grid{west / 100.0, east / 100.0, below(region.south) / 100.0, above(region.north) / 100.0};
  if (east - west == 36000.0) moveToCentralMeridians(grid);
  return grid;
}

// `bound` in whole hundredths of a degree as F w.2 writes it. F editing rounds the exact value of
// the double, halves to even: 41.125 is written 41.12 (where 4112.5 rounded gives 4113), and
// 12.935, a little above in binary, 12.94.
double writtenHundredths(double bound) {
  std::string text;
  editFixed(text, bound, 24, 2);
  return std::round(std::strtod(text.c_str(), nullptr) * 100.0);
}

// `region` as its texts give it to GMT, each bound in the hundredths of a degree that its F w.2 text
// holds. A whole turn stays one (its east bound a turn from its west bound as written), about the
// central meridians, and no region is written wider than a turn: bounds rounded outward on both
// sides would otherwise make -334.375/25.625 the 360.01 degrees of -334.38/25.63.
GeoExtent asWritten(const GeoExtent& region, bool& turnKept) {
  const double west = writtenHundredths(region.west);
  double east = writtenHundredths(region.east);
  turnKept = steps(region.east - region.west, 360.0) >= 1.0 || east - west > 36000.0;
  if (turnKept) east = west + 36000.0;
  GeoExtent written{west / 100.0, east / 100.0, writtenHundredths(region.south) / 100.0,
                    writtenHundredths(region.north) / 100.0};
  if (turnKept) moveToCentralMeridians(written);
  return written;
}

}  // namespace

GridLayout gridLayout(const GeoExtent& region, double finest) {
  bool turnKept = false;
  const GeoExtent written = asWritten(region, turnKept);
  // The ladder's steps are mantissa * 10^exponent, the mantissa 1, 2 or 5.
  int exponent = static_cast<int>(std::floor(std::log10(finest) + 1e-9));
  const int first = static_cast<int>(std::lround(finest / std::pow(10.0, exponent)));
  assert(first == 1 || first == 2 || first == 5);
  int mantissa = first;
  GridLayout grid;
  for (;;) {
    const double step = mantissa * std::pow(10.0, exponent);
    // Hundredths are whole steps of 0.001 to 0.01.
    grid.widened = exponent > -2 || (exponent == -2 && mantissa > 1);
    grid.region = grid.widened ? onStepMultiples(region, step) : written;
    grid.turnKept = !grid.widened && turnKept;
    // A step of 1000 degrees makes a grid of 4 nodes over any region: the ladder ends there.
    if (exponent >= 3 || gridNodes(grid.region, step) <= kMaxGridNodes) break;
    mantissa = mantissa == 1 ? 2 : mantissa == 2 ? 5 : 1;
    if (mantissa == 1) ++exponent;
  }
  const char digit = static_cast<char>('0' + mantissa);
  if (exponent >= 0) {
    grid.step = digit + std::string(static_cast<std::size_t>(exponent), '0');
  } else {
    grid.step = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digit;
  }
  return grid;
}

}  // namespace quelt
