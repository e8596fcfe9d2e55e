/*
 * Turns a value into the three-digit red, green and blue texts of a colour by linear interpolation
 * within the palette rows that hold it.
 */
#include "plotpages/cptcolor.h"

#include <algorithm>
#include <string>

#include "platform/fortran_format.h"
#include "plotpages/histogram.h"

namespace quelt {

namespace {

// A row without width (not made by the palette writers) gives its low-end colour.
double interpolated(double value, double lowZ, double highZ, double low, double high) {
  if (!(highZ > lowZ)) return low;
  return low + ((value - lowZ) * (high - low)) / (highZ - lowZ);
}

// I3.3
std::string threeDigits(int value) {
  std::string out;
  editInteger(out, value, 3, 3);
  return out;
}

}  // namespace

void CPTCOLOR(double value, const PaletteTable& palette, ColourTriple& colour) {
  const int rows = std::min(palette.rows, kMaxPaletteRows);
  for (int k = 0; k < rows; ++k) {
    const double lowZ = palette.value[k][0];
    const double highZ = palette.value[k][1];
    // Negated so that NaN, which fails both comparisons, is skipped like a value outside the row.
    if (!(value >= lowZ && value <= highZ)) continue;
    const auto edit = [&](const std::array<double, 2>& c) {
      // With a row from 0 to 10 and red from 0 to 255, value 5 gives 127.5, written as 127.
      return threeDigits(truncatedInt(interpolated(value, lowZ, highZ, c[0], c[1])));
    };
    colour.red = edit(palette.red[k]);
    colour.green = edit(palette.green[k]);
    colour.blue = edit(palette.blue[k]);
  }
}

}  // namespace quelt
