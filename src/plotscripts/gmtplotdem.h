#pragma once
// Batch-line snippets that the map pages put between their first and second coastline layers.
//
// GMTPLOTDEM: shaded relief of the elevation model `demPath` (card PATHDEM) under the map, only
// when the trimmed length of demPath is above 0 and below 200: the flat relief palette
// "dempalette.cpt" (with its commented alternatives), the gradient "quelt_dem_gradient.grd" made
// by grdgradient, one grdimage layer (-R -J, -O -K onto "temp.ps"), then both files deleted.
// Otherwise nothing.
//
// GMTPALDEPTH: echo lines that make the depth palette file `paletteName` (16 characters, used in
// full) read by the depth-coloured point layer: "REM PALETTE depth", "del" of the file, three
// comment lines ("#depth palette.cpt", "#COLOR_MODEL = RGB", "#"), one slice per class i = 1 to 9
// whose colour text is not blank (lower end F11.6, colour with '/' as blanks, upper end F8.3,
// colour again), then the B (black), F and N (white) lines. Class i runs from limit i to limit
// i + 1, except that class 1 ends 0.001 below limit 2, class 2 starts there, and class 3 ends
// 0.001 above limit 3; the ends are taken in single precision.

#include <string_view>

namespace quelt {

class FileUnits;
struct DepthClasses;

// pageName is accepted and not read.
void GMTPLOTDEM(FileUnits& units, std::string_view demPath, std::string_view pageName, int unit);

// outputPath and pageName are accepted and not read.
void GMTPALDEPTH(FileUnits& units, std::string_view outputPath, std::string_view pageName,
                 const DepthClasses& classes, std::string_view paletteName, int unit);

}  // namespace quelt
