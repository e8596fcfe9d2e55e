#pragma once
// PaletteTable: a GMT colour palette held in memory, rows in ascending z; row r (from 1) is
// [r - 1], and each row holds its low end [0] and high end [1]: z and the red, green and blue
// components (0 to 255). The export keeps two for the run: the angle palette ("palette_angle.cpt",
// z in degrees) and the percentage palette ("palette_perc.cpt", z in percent), filled by the
// per-method summary set-up and read by the bootstrap page writer.

#include <array>

namespace quelt {

inline constexpr int kMaxPaletteRows = 360;

struct PaletteTable {
  int rows = 0;  // rows in use
  std::array<std::array<double, 2>, kMaxPaletteRows> value{};
  std::array<std::array<double, 2>, kMaxPaletteRows> red{};
  std::array<std::array<double, 2>, kMaxPaletteRows> green{};
  std::array<std::array<double, 2>, kMaxPaletteRows> blue{};
};

struct PaletteTables {
  PaletteTable angle;
  PaletteTable percent;
};

}  // namespace quelt
