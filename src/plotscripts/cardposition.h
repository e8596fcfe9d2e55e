#pragma once
// Panel placement on a page being built in "temp.ps".
//
// CARDPOSITION writes three batch lines that move the plot origin by x and y (cm): a black cross
// of 0.01 cm is drawn at the point (1, 1) of the page frame %orientdim% (set by "SETTING.BAT")
// with the origin shifted by the offsets, and GMT keeps the shifted origin for the later overlays:
//   "echo  1  1 > cardposition.txt"
//   "psxy cardposition.txt -R%orientdim% -Jx1 -Sx0.01 -G0/0/0 -W1/0/0/0 -X" x " -Y" y
//       " -O -K >> temp.ps"
//   "del cardposition.txt"
// with x and y as blank-free number texts of F8.2 (1.0 gives 00001.00, -8.7 gives -0008.70; an
// offset outside F8.2 gives eight asterisks).
//
// GMTMAPDIM turns a region into the width of a Mercator map (a -JM option). With `compute`
// nonzero and all four bounds strictly between -360 and 360 degrees: dlon = east - west,
// dlat = north - south; width = (|dlon / dlat| - 0.2) x 6.0 and xOut = xOffset when dlon > dlat,
// else width = (|dlon / dlat| - 0.2) x 7.2 and xOut = 0; yOut = yOffset. Otherwise width, xOut and
// yOut keep their values. The width is then written F6.1 into a text of `textLength` characters
// (at least 6; blank-padded on the right), every blank becoming '0' (a minus sign stays where it
// is: -0.7 gives 00-0.7; 10.8 gives 0010.8).

#include <string>
#include <string_view>

#include "platform/geo_extent.h"

namespace quelt {

class FileUnits;

// A value written with Fw.d whose blanks and minus signs become '0', the first character then
// becoming '-' again for a value written with a minus sign. No blank is left for a GMT option.
std::string blankFreeNumber(double value, int w, int d);

void CARDPOSITION(FileUnits& units, int unit, double xOffset, double yOffset);

void GMTMAPDIM(double& width, int compute, int textLength, double xOffset, double yOffset,
               const GeoExtent& region, std::string& widthText, double& xOut, double& yOut);

}  // namespace quelt
