#pragma once
// MODELCPT: a continuous colour palette for a range minimum/maximum/step, written in GMT's cpt
// form on an open unit and stored in a PaletteTable at the same time (the role of
// "makecpt -C<master> -T<min>/<max>/<step> -Z [-I]").
//
// Master "seis" (the only one; recognised by its first four characters): nine slices over
// -1 to 1 from dark red through red, orange and yellow to green and blue. The values run from 0 to
// 2 imid in steps of `step`, where mid = (min + max) / 2 (1e-9 when 0) and imid = mid + 0.5
// truncated, so the minimum enters only through mid. Sample v has the position zn = (v - imid) /
// mid; its colour comes from the master slice i holding zn (the last one on a border), taken from
// slice n - i + 1 when reversed ("I" or "i"), as the smaller end value of that slice plus
// |zn - z low(i)| x |difference of its end values| / |width of slice i|, rounded. A sample beyond
// the master's ends (|zn| > 1, as when min + max is odd) takes the colour of the nearest end; with
// another master name every colour is 0.
//
// Lines: "#makecpt -C" + the 20-character master name + " -T" + min/max/step (I3.3 each) +
// " -Z -I > palette_angle.cpt" (whatever the file and flag), "#COLOR_MODEL = RGB", "#", then one
// row per pair of neighbouring samples: value, red, green, blue of both ends, each I5 followed by
// a TAB. The table holds the same rows (at most 359: at most 360 samples are taken; none when the
// step is 0 or the pass count (2 imid + step) / step is not positive). No B, F or N lines.

#include <string_view>

#include "mapexport/palette_table.h"

namespace quelt {

class FileUnits;

inline constexpr int kMaxPaletteSamples = 360;

// The number of samples that MODELCPT takes for a range before its limit of 360: the pass count
// (2 imid + step) / step, 0 for a step of 0.
int paletteSampleCount(int minimum, int maximum, int step);

void MODELCPT(FileUnits& units, int unit, std::string_view masterName, char reversal, int minimum,
              int maximum, int step, PaletteTable& table);

}  // namespace quelt
