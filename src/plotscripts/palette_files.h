#pragma once
// The two palettes of the bootstrap pages, as cpt files in the CARDS folder and as PaletteTable:
//   "palette_angle.cpt" (kAnglePaletteUnit, card PALETTEA): built in 45 rows, z 1 to 91 in steps of 2
//   "palette_perc.cpt"  (kPercentPaletteUnit, card PALETTEP): built in 20 rows, z 1 to 101 in steps of 5
// A card text that is not all blank gives a range read as (I3.3,1X,I3.3,1X,I3.3) and the rows of
// MODELCPT (master "seis", reversed); otherwise the built-in lines are written and read back into
// the table. Either way the file ends with the lines B, F and N (white below, red above, white for
// no value). A card text that cannot be read as three numbers counts as not given.
//
// The read-back takes a file line by line (each as 100 characters): lines that do not begin with
// a digit are skipped; every other line is one row whose TAB-separated fields 1 to 8 are value,
// red, green and blue of the low end, then of the high end, each read as a number over its
// width (blanks ignored). Fields a line lacks keep the values the row held.

#include <array>
#include <string_view>

#include "mapexport/palette_table.h"

namespace quelt {

class FileUnits;

// The names of the two palette files, angle then percentage.
inline constexpr std::array<std::string_view, 2> kPaletteFileNames = {"palette_angle.cpt",
                                                                      "palette_perc.cpt"};

void writePaletteFiles(FileUnits& units, std::string_view cardsPath, std::string_view anglePaletteRange,
                       std::string_view percentPaletteRange, PaletteTables& tables);

// Reads the rows of the palette file open on `unit` from its start (rows from 0; at most 360).
void readPaletteRows(FileUnits& units, int unit, PaletteTable& table);

}  // namespace quelt
