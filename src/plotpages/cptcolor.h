#pragma once
// Colour of a value in a GMT colour palette held as a PaletteTable.
//
// CPTCOLOR visits every row of the palette (rows 1 to rows, all of them): a row holds the value
// when low z <= value <= high z. For each row that holds it, each component is
// low + ((value - low z) x (high - low)) / (high z - low z), truncated toward zero and written as
// three digits with leading zeros into the ColourTriple; a later row overwrites an earlier one, so
// a value on a shared boundary takes the upper row's colour. When no row holds the value (below
// the first, above the last, NaN, an empty palette) the triple keeps what it held.
//
// The triple starts as "000" in all three texts (black), which is also what a reset gives.

#include "mapexport/palette_table.h"
#include "platform/fixed_text.h"

namespace quelt {

struct ColourTriple {
  FixedText<3> red{"000"};
  FixedText<3> green{"000"};
  FixedText<3> blue{"000"};

  void reset() {
    red = "000";
    green = "000";
    blue = "000";
  }
  // "rrr/ggg/bbb"
  std::string slashed() const { return red.str() + "/" + green.str() + "/" + blue.str(); }
};

void CPTCOLOR(double value, const PaletteTable& palette, ColourTriple& colour);

}  // namespace quelt
