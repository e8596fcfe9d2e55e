/*
 * Writes the two cpt palettes of the bootstrap pages and fills a table for each. writePalette
 * decides by the card text: a readable range goes to MODELCPT, which fills file and table
 * together, while otherwise the built-in lines are written and readPaletteRows takes the table
 * from the file. The read-back therefore has to happen while the unit is still open.
 */
#include "plotscripts/palette_files.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotscripts/modelcpt.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/setting_bat.h"

namespace quelt {

namespace {

const Format kRange("(I3.3,1X,I3.3,1X,I3.3)");
const Format kField("(F100.0)");

struct PalettePoint {
  int z, red, green, blue;
};

// These are points, not rows: each neighbouring pair makes one row, so 46 points give 45 rows and
// every inner point is written twice, as the high end of one row and the low end of the next.
constexpr std::array<PalettePoint, 46> kAnglePoints = {{
    {1, 0, 0, 205},    {3, 0, 16, 215},    {5, 0, 32, 225},    {7, 0, 48, 235},    {9, 0, 64, 245},
    {11, 0, 80, 255},  {13, 0, 111, 226},  {15, 0, 144, 197},  {17, 0, 176, 168},  {19, 0, 208, 139},
    {21, 0, 240, 110}, {23, 18, 243, 94},  {25, 36, 246, 78},  {27, 54, 249, 62},  {29, 72, 252, 46},
    {31, 90, 255, 30}, {33, 123, 255, 24}, {35, 156, 255, 18}, {37, 189, 255, 12}, {39, 222, 255, 6},
    {41, 255, 255, 0}, {43, 255, 255, 0},  {45, 255, 255, 0},  {47, 255, 255, 0},  {49, 255, 255, 0},
    {51, 255, 255, 0}, {53, 255, 238, 0},  {55, 255, 221, 0},  {57, 255, 204, 0},  {59, 255, 187, 0},
    {61, 255, 170, 0}, {63, 255, 153, 0},  {65, 255, 136, 0},  {67, 255, 119, 0},  {69, 255, 102, 0},
    {71, 255, 85, 0},  {73, 255, 68, 0},   {75, 255, 51, 0},   {77, 255, 34, 0},   {79, 255, 17, 0},
    {81, 255, 0, 0},   {83, 238, 0, 0},    {85, 221, 0, 0},    {87, 204, 0, 0},    {89, 187, 0, 0},
    {91, 170, 0, 0},
}};

constexpr std::array<PalettePoint, 21> kPercentPoints = {{
    {1, 0, 0, 205},    {6, 0, 36, 227},   {11, 0, 72, 250},   {16, 0, 135, 205},  {21, 0, 208, 139},
    {26, 22, 244, 90}, {31, 63, 250, 54}, {36, 115, 255, 26}, {41, 189, 255, 12}, {46, 255, 255, 0},
    {51, 255, 255, 0}, {56, 255, 255, 0}, {61, 255, 221, 0},  {66, 255, 183, 0},  {71, 255, 144, 0},
    {76, 255, 106, 0}, {81, 255, 68, 0},  {86, 255, 29, 0},   {91, 246, 0, 0},    {96, 208, 0, 0},
    {101, 170, 0, 0},
}};

std::string point(const PalettePoint& p) {
  return std::to_string(p.z) + "\t" + std::to_string(p.red) + "\t" + std::to_string(p.green) + "\t" +
         std::to_string(p.blue);
}

template <std::size_t N>
void writeBuiltIn(FileUnits& units, int unit, std::string_view range,
                  const std::array<PalettePoint, N>& points) {
  units.writeLine(unit, "#\tcpt file created by: makecpt -Cseis -T" + std::string(range) + " -I -Z");
  units.writeLine(unit, "#COLOR_MODEL = RGB");
  units.writeLine(unit, "#");
  // Stops at the last pair; the first angle row joins 1, 0, 0, 205 with 3, 0, 16, 215.
  for (std::size_t k = 0; k + 1 < N; ++k)
    units.writeLine(unit, point(points[k]) + "\t" + point(points[k + 1]));
}

// An empty text counts as blank, but a TAB does not.
bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

struct PaletteFile {
  std::string_view name;
  int unit;
  std::string_view builtInRange;
};

template <std::size_t N>
void writePalette(FileUnits& units, const std::string& cardsPath, const PaletteFile& file,
                  std::string_view card, const std::array<PalettePoint, N>& builtIn, PaletteTable& table) {
  openPlotFile(units, file.unit, cardsPath + std::string(file.name));
  int minimum = 0;
  int maximum = 0;
  int step = 0;
  // A card "001 090 002" gives 1, 90 and 2. A blank card never reaches the read, and one that
  // fails it takes the built-in rows as well.
  const bool given = !allBlank(card) && readRecord(kRange, card, minimum, maximum, step) == ReadStatus::ok;
  if (given) {
    MODELCPT(units, file.unit, "seis", 'i', minimum, maximum, step, table);
  } else {
    writeBuiltIn(units, file.unit, file.builtInRange, builtIn);
  }
  units.writeLine(file.unit, "B\t255\t255\t255");
  units.writeLine(file.unit, "F\t255\t0\t0");
  units.writeLine(file.unit, "N\t255\t255\t255");
  // Only for the built-in rows, since MODELCPT has already filled the table. The B, F and N lines
  // begin with letters and are passed over.
  if (!given) readPaletteRows(units, file.unit, table);
  units.close(file.unit);
}

}  // namespace

void readPaletteRows(FileUnits& units, int unit, PaletteTable& table) {
  units.rewind(unit);
  int rows = 0;
  std::string line;
  // The row limit keeps r inside the table; further lines of a longer file are left out.
  while (units.readLine(unit, line) && rows < kMaxPaletteRows) {
    // The padding gives even an empty line a first character to test; anything past 100 characters
    // is cut off.
    line.resize(100, ' ');
    // A row has to start with its digit in the first column, so rows with leading blanks, such as
    // the I5 rows of MODELCPT, are not taken here.
    if (!std::isdigit(static_cast<unsigned char>(line[0]))) continue;
    const std::size_t r = static_cast<std::size_t>(rows++);
    // The order is that of the fields in the line: the low end's four values, then the high end's.
    std::array<double*, 8> target = {&table.value[r][0], &table.red[r][0],   &table.green[r][0],
                                     &table.blue[r][0],  &table.value[r][1], &table.red[r][1],
                                     &table.green[r][1], &table.blue[r][1]};
    std::size_t start = 0;
    for (std::size_t j = 0; j < target.size() && start <= line.size(); ++j) {
      std::size_t end = line.find('\t', start);
      if (end == std::string::npos) end = line.size();
      double x = 0.0;
      // A field that cannot be read leaves its target alone but still uses up its place, so later
      // fields do not shift.
      if (readRecord(kField, std::string_view(line).substr(start, end - start), x) == ReadStatus::ok)
        *target[j] = x;
      if (end == line.size()) break;
      start = end + 1;
    }
  }
  // Entries from this row on may still hold older values; readers must stop at rows.
  table.rows = rows;
}

void writePaletteFiles(FileUnits& units, std::string_view cardsPath, std::string_view anglePaletteRange,
                       std::string_view percentPaletteRange, PaletteTables& tables) {
  const std::string path(cardsPath);
  // The range text appears only in the heading line of a built-in file; the rows come from the
  // points, which run on to 91.
  writePalette(units, path, {kPaletteFileNames[0], kAnglePaletteUnit, "1/90/2"}, anglePaletteRange,
               kAnglePoints, tables.angle);
  writePalette(units, path, {kPaletteFileNames[1], kPercentPaletteUnit, "1/100/5"}, percentPaletteRange,
               kPercentPoints, tables.percent);
}

}  // namespace quelt
