#pragma once
// The legend batch of the regional summary maps, "Resume_R_Legend.bat" in the CARDS folder (unit
// 6330, written whole and closed): the extended head (GMTEEBMPLUS, with the call of
// "SETTING.BAT"), the palette block (relief palette, and the angle, percentage and epicentre
// density palettes made by makecpt from the palette cards or their defaults), then on the A4
// frame %orientdim% the legend that starts "temp.ps" and leaves it open (every layer with -K):
// sample ellipses, epicentres and boxes of the bootstrap and Hessian errors (pen colour of method
// 0, textures "ta" and "to"), the angle and density colour scales, one entry per method 0 to 5
// (symbol, colour line, "Method n. k") and one coloured block per depth class 1 to 7 labelled
// with its depth range.
//
// Every RegionalMapBatch calls it; the content depends only on the cards and the method styles.

#include <string>
#include <string_view>

namespace quelt {

struct RunContext;
struct MethodPlotStyle;

// "Resume_R_Legend.bat" in the folder `cardsPath` (a program path ending in '\').
std::string regionalLegendPath(std::string_view cardsPath);

void writeRegionalLegend(RunContext& ctx, const MethodPlotStyle& style);

}  // namespace quelt
