/*
 * Writes batch lines for two pieces of a map page: the shaded relief layer and the palette that
 * colours points by depth. Both make their helper files with echo lines when the batch runs.
 * GMTPLOTDEM also deletes its files again, while the depth palette stays until the calling page
 * deletes it.
 */
#include "plotscripts/gmtplotdem.h"

#include <algorithm>
#include <string>

#include "mapexport/setmigmt.h"
#include "platform/file_units.h"
#include "platform/nameni.h"
#include "platform/unit_io.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/dem_palette_lines.h"

namespace quelt {

namespace {

const Format kDepthSlice("(A,F11.6,2X,A,3X,F8.3,2X,A,A)");

// The palette name in full, 16 characters.
std::string fullName(std::string_view name) {
  std::string text(name.substr(0, std::min<std::size_t>(name.size(), 16)));
  text.resize(16, ' ');
  return text;
}

// An empty text counts as blank too.
bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// Expects temp.ps to be begun and -R and -J to be set by an earlier layer, and leaves the page
// open for the next one.
void GMTPLOTDEM(FileUnits& units, std::string_view demPath, std::string_view, int unit) {
  const int length = NAMENI(demPath, 200, ' ');
  if (length <= 0 || length >= 200) return;
  const std::string dem = batchWord(demPath.substr(0, static_cast<std::size_t>(length)));
  units.writeLine(unit, "del dempalette.cpt");
  for (std::string_view line : kDemPaletteLines) units.writeLine(unit, line);
  units.writeLine(unit, "del quelt_dem_gradient.grd");
  // The gradient has to exist before grdimage reads it through -I to shade the colours.
  units.writeLine(unit, "grdgradient " + dem + " -Gquelt_dem_gradient.grd -A4 -Nt");
  units.writeLine(unit,
                  "grdimage " + dem + " -Cdempalette.cpt -R -J -Iquelt_dem_gradient.grd -O -K >> temp.ps");
  units.writeLine(unit, "del quelt_dem_gradient.grd");
  units.writeLine(unit, "del dempalette.cpt");
}

void GMTPALDEPTH(FileUnits& units, std::string_view, std::string_view, const DepthClasses& classes,
                 std::string_view paletteName, int unit) {
  const std::string name = fullName(paletteName);
  units.writeLine(unit, "REM PALETTE depth");
  units.writeLine(unit, "del " + name);
  // A single > starts the file; every later line appends with >>.
  units.writeLine(unit, "echo #depth palette.cpt  > " + name);
  units.writeLine(unit, "echo #COLOR_MODEL = RGB >> " + name);
  units.writeLine(unit, "echo # >> " + name);
  // Nine classes need ten limits, as class i ends at limit i + 1.
  for (int i = 1; i <= 9; ++i) {
    const std::string_view colourText = classes.colour[static_cast<std::size_t>(i - 1)].view();
    if (blank(colourText)) continue;
    const auto limit = [&](int k) { return classes.limit[static_cast<std::size_t>(k - 1)]; };
    double lower = limit(i);
    double upper = limit(i + 1);
    // Classes 1 and 2 meet just below the second limit, so a depth exactly on it falls in class 2.
    // With limits 0, 10 and 30 they run from 0 to 9.999 and from 9.999 to 30.
    if (i == 1) upper = limit(2) - 0.001;
    if (i == 2) lower = limit(2) - 0.001;
    if (i == 3) upper = limit(3) + 0.001;
    std::string colour(colourText);
    // A palette file wants the colour parts in separate columns: 255/0/0 becomes 255 0 0.
    std::replace(colour.begin(), colour.end(), '/', ' ');
    units.write(unit, kDepthSlice, "echo ", static_cast<float>(lower), colour, static_cast<float>(upper),
                colour, " >> " + name);
  }
  // B colours values below the first slice, F those above the last and N undefined values.
  units.writeLine(unit, "echo B\t0\t0\t0   >> " + name);
  units.writeLine(unit, "echo F\t255\t255\t255 >> " + name);
  units.writeLine(unit, "echo N\t255\t255\t255 >> " + name);
}

}  // namespace quelt
