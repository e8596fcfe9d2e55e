#pragma once
// Batch lines shared by the page heads that make the relief palette "dempalette.cpt": one flat
// grey slice from -6000 to 6000 m, then commented alternatives (master palettes of makecpt, and
// copies of two palette files from the local GMT palette folder).

#include <array>
#include <string_view>

namespace quelt {

// The local palette folder named in the commented copy lines.
inline constexpr std::string_view kLocalPaletteFolder = "C:\\GMT\\share\\cpt\\";

inline constexpr std::array<std::string_view, 6> kDemPaletteLines = {
    "echo -6000 150 6000 150 > dempalette.cpt",
    "rem makecpt -Cglobe -T-6000/6000/20 -Z > dempalette.cpt",
    "rem makecpt -Crelief -T-6000/6000/20 -Z > dempalette.cpt",
    "rem makecpt -Ctopo -T-6000/6000/20 -Z > dempalette.cpt",
    "rem copy C:\\GMT\\share\\cpt\\GMT_gebco.cpt dempalette.cpt",
    "rem copy C:\\GMT\\share\\cpt\\GMT_gebco_bw.cpt dempalette.cpt",
};

}  // namespace quelt
