/*
 * Places panels on a page under construction: one function emits the lines that shift the plot
 * origin, the other derives a map width from the proportions of a region. Both edit numbers to a
 * fixed width and then replace the blanks, because a blank would split a GMT option.
 */
#include "plotscripts/cardposition.h"

#include <algorithm>
#include <cmath>

#include "platform/file_units.h"
#include "platform/fortran_format.h"

namespace quelt {

namespace {

std::string fixed(double value, int w, int d) {
  std::string out;
  editFixed(out, value, w, d);
  return out;
}

}  // namespace

std::string blankFreeNumber(double value, int w, int d) {
  std::string text = fixed(value, w, d);
  bool minus = false;
  // For -8.7 as F8.2 the text "   -8.70" first becomes "00008.70"; the sign then returns at the
  // front, where GMT can read it.
  for (char& c : text) {
    if (c == '-') minus = true;
    if (c == ' ' || c == '-') c = '0';
  }
  if (minus && !text.empty()) text[0] = '-';
  return text;
}

void CARDPOSITION(FileUnits& units, int unit, double xOffset, double yOffset) {
  units.writeLine(unit, "echo  1  1 > cardposition.txt");
  units.writeLine(unit, "psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X" +
                            blankFreeNumber(xOffset, 8, 2) + " -Y" + blankFreeNumber(yOffset, 8, 2) +
                            " -O -K >> temp.ps");
  units.writeLine(unit, "del cardposition.txt");
}

void GMTMAPDIM(double& width, int compute, int textLength, double xOffset, double yOffset,
               const GeoExtent& region, std::string& widthText, double& xOut, double& yOut) {
  // Signed bounds take part as well (a region west of Greenwich or south of the equator).
  auto inside = [](double v) { return std::fabs(v) < 360.0; };
  const GeoExtent& r = region;
  if (compute != 0 && inside(r.west) && inside(r.east) && inside(r.south) && inside(r.north)) {
    // A region of 10 by 5 degrees gives (2 - 0.2) x 6.0 = 10.8.
    const double dlon = r.east - r.west;
    const double dlat = r.north - r.south;
    if (dlon > dlat) {
      width = (std::fabs(dlon / dlat) - 0.2) * 6.0;
      xOut = xOffset;
    } else {
      width = (std::fabs(dlon / dlat) - 0.2) * 7.2;
      xOut = 0.0;
    }
    yOut = yOffset;
  }
  std::string text = fixed(width, 6, 1);
  // Padding comes before the replacement, so with textLength 8 the width 10.8 becomes 0010.800,
  // which has the same value.
  text.resize(static_cast<std::size_t>(std::max(textLength, 6)), ' ');
  std::replace(text.begin(), text.end(), ' ', '0');
  widthText = text;
}

}  // namespace quelt
