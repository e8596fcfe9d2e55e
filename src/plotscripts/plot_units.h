#pragma once
// PlotUnits: the 18 unit numbers of the plot batch files (page batches, master batches, regional
// map batch). Main-program storage handed only to OUTPLOTS; zero at start.

#include <array>

namespace quelt {

using PlotUnits = std::array<int, 18>;

}  // namespace quelt
