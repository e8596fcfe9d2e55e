/*
 * Samples a colour scale at equal steps and writes it as a GMT palette to a unit that the caller
 * has opened. MODELCPT computes all samples first, then joins neighbours into rows, which go both
 * to the unit and, with the same rounded integers, into the PaletteTable. The range is centred on
 * its middle value, and the sample count follows from that middle and the step.
 */
#include "plotscripts/modelcpt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/fixed_text.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

const Format kHeader("(A,A,A,I3.3,A,I3.3,A,I3.3,A)");
// One record holds eight integers, five wide and each followed by a tab: z, red, green and blue of
// the low end, then of the high end.
const Format kRow("(2(4(I5,A1)))");

// One slice of a master palette: z, red, green, blue at its low and its high end.
struct Slice {
  double zLow;
  std::array<double, 3> low;
  double zHigh;
  std::array<double, 3> high;
};

// Each slice starts where the one before ends, from -1 to 1; a gap would leave samples falling
// into it black.
constexpr std::array<Slice, 9> kSeis = {{
    {-1.00, {170, 0, 0}, -0.777, {255, 0, 0}},
    {-0.777, {255, 0, 0}, -0.555, {255, 85, 0}},
    {-0.555, {255, 85, 0}, -0.333, {255, 170, 0}},
    {-0.333, {255, 170, 0}, -0.111, {255, 255, 0}},
    {-0.111, {255, 255, 0}, 0.111, {255, 255, 0}},
    {0.111, {255, 255, 0}, 0.333, {90, 255, 30}},
    {0.333, {90, 255, 30}, 0.555, {0, 240, 110}},
    {0.555, {0, 240, 110}, 0.777, {0, 80, 255}},
    {0.777, {0, 80, 255}, 1.00, {0, 0, 205}},
}};

// The middle is a divisor in MODELCPT, so a range such as -90 to 90 gives a tiny number instead of
// 0.
double paletteMiddle(int minimum, int maximum) {
  const double mid = (static_cast<double>(minimum) + static_cast<double>(maximum)) / 2.0;
  return mid == 0.0 ? 0.000000001 : mid;
}

}  // namespace

// For 1/90/2 the middle 45.5 rounds to 46, and (92 + 2) / 2 gives 47 samples.
int paletteSampleCount(int minimum, int maximum, int step) {
  if (step == 0) return 0;
  const int imid = static_cast<int>(std::trunc(paletteMiddle(minimum, maximum) + 0.5));
  return (2 * imid + step) / step;
}

void MODELCPT(FileUnits& units, int unit, std::string_view masterName, char reversal, int minimum,
              int maximum, int step, PaletteTable& table) {
  const FixedText<20> master(masterName);
  // Any other master name leaves no slices to search: the rows still carry their values, with all
  // colours 0.
  const bool seis = master.view().substr(0, 4) == "seis";
  const bool reverse = reversal == 'I' || reversal == 'i';
  const int n = seis ? static_cast<int>(kSeis.size()) : 0;

  units.write(unit, kHeader, "#makecpt -C", master.view(), " -T", minimum, "/", maximum, "/", step,
              " -Z -I > palette_angle.cpt");
  units.writeLine(unit, "#COLOR_MODEL = RGB");
  units.writeLine(unit, "#");

  const double mid = paletteMiddle(minimum, maximum);
  const int imid = static_cast<int>(std::trunc(mid + 0.5));

  table = PaletteTable{};
  // Holds the count to the size of the arrays below, and a negative count to 0.
  const int passes = std::clamp(paletteSampleCount(minimum, maximum, step), 0, kMaxPaletteSamples);

  std::array<double, kMaxPaletteSamples> value{};
  std::array<std::array<double, 3>, kMaxPaletteSamples> colour{};
  for (int k = 0; k < passes; ++k) {
    const int iv = -imid + k * step;
    // Equals k * step, so the written values start at 0 whatever the minimum.
    value[static_cast<std::size_t>(k)] = iv + imid;
    if (n == 0) continue;
    // Rounding the middle can push the ends past the slices: -46 / 45.5 is about -1.011 and is
    // held to -1.
    const double zn = std::clamp(static_cast<double>(iv) / mid, kSeis.front().zLow, kSeis.back().zHigh);
    for (int i = 0; i < n; ++i) {
      const Slice& at = kSeis[static_cast<std::size_t>(i)];
      if (!(at.zLow <= zn && zn <= at.zHigh)) continue;
      // Reversal takes the colours from the mirrored slice, 8 for 0, while the position is still
      // measured in `at`.
      const Slice& from = kSeis[static_cast<std::size_t>(reverse ? n - 1 - i : i)];
      const double d1 = std::fabs(zn - at.zLow);
      const double d = std::fabs(at.zHigh - at.zLow);
      for (int c = 0; c < 3; ++c) {
        colour[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)] =
            std::min(from.low[c], from.high[c]) + d1 * std::fabs(from.high[c] - from.low[c]) / d;
      }
    }
  }

  auto rounded = [](double x) { return static_cast<int>(std::trunc(x + 0.5)); };
  constexpr std::string_view kTab = "\t";
  // Neighbouring rows share a sample, so the palette has no gaps; 47 samples make 46 rows, and one
  // sample makes none.
  for (int k = 1; k < passes; ++k) {
    const std::size_t a = static_cast<std::size_t>(k - 1);
    const std::size_t b = static_cast<std::size_t>(k);
    const std::array<int, 8> row = {
        static_cast<int>(value[a]), rounded(colour[a][0]), rounded(colour[a][1]), rounded(colour[a][2]),
        static_cast<int>(value[b]), rounded(colour[b][0]), rounded(colour[b][1]), rounded(colour[b][2])};
    units.write(unit, kRow, row[0], kTab, row[1], kTab, row[2], kTab, row[3], kTab, row[4], kTab, row[5],
                kTab, row[6], kTab, row[7], kTab);
    const std::size_t r = a;
    for (int end = 0; end < 2; ++end) {
      const std::size_t e = static_cast<std::size_t>(end);
      table.value[r][e] = row[4 * e];
      table.red[r][e] = row[4 * e + 1];
      table.green[r][e] = row[4 * e + 2];
      table.blue[r][e] = row[4 * e + 3];
    }
  }
  table.rows = std::max(passes - 1, 0);
}

}  // namespace quelt
