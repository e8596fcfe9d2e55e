/*
 * Writes the opening and closing lines of a batch file on a unit that the caller has already
 * opened. Both heads go through guardAndHead, whose first line jumps to a label further down when
 * the marker file exists; writeMultipleNote must follow in the same batch, as it supplies that
 * label. PLOTRDSTART puts its palette commands between the two, so the jump skips them as well.
 * PLOTRDEND comes last because it closes the unit.
 */
#include "plotscripts/plotrdstart.h"

#include <string>

#include "platform/file_units.h"
#include "platform/nameni.h"
#include "plotscripts/batch_text.h"

namespace quelt {

namespace {

std::string trimmed(std::string_view text) { return std::string(text.substr(0, NAMENI(text, 200, ' '))); }

// The test has to precede the marker's creation, or the batch would always skip its own set-up.
// Only the existence of the marker counts, not what echo puts in it.
void guardAndHead(FileUnits& units, int unit, const BatchHeadSettings& settings, std::string_view unusedText,
                  std::string_view path, std::string_view settingFolder) {
  units.writeLine(unit, "IF EXIST multiple GOTO yesmultiple");
  units.writeLine(unit, "del multiple");
  units.writeLine(unit, "echo > multiple");
  units.writeLine(unit, "call " + batchWord(trimmed(path) + trimmed(settingFolder) + "SETTING.BAT"));
  GMTEEBMPLUS(units, settings, unusedText, path, settingFolder, unit);
}

}  // namespace

void PLOTRDSTART(FileUnits& units, int unit, const BatchHeadSettings& settings, std::string_view unusedText,
                 std::string_view path, std::string_view settingFolder) {
  guardAndHead(units, unit, settings, unusedText, path, settingFolder);
  const std::string rule = asteriskRule(103);
  units.writeLine(unit, "");
  units.writeLine(unit, "REM Palette");
  // The jump passes over these commands, so a run that finds the marker relies on palette files
  // already in its folder.
  for (std::string_view makecpt : {"makecpt -Cseis -T0/1/1 -I > palette_var.cpt",
                                   "makecpt -Crainbow -T0.6/2.0/0.1 -I > palette_estd.cpt",
                                   "makecpt -Cno_green -T0/2000/100  > palette_bstr.cpt"}) {
    units.writeLine(unit, "");
    units.writeLine(unit, rule);
    units.writeLine(unit, "");
    units.writeLine(unit, makecpt);
  }
  units.writeLine(unit, "");
  units.writeLine(unit, rule);
  writeMultipleNote(units, unit);
  units.writeLine(unit, "");
  units.writeLine(unit, rule);
}

void PLOTSTART(FileUnits& units, int unit, const BatchHeadSettings& settings, std::string_view unusedText,
               std::string_view path, std::string_view settingFolder) {
  guardAndHead(units, unit, settings, unusedText, path, settingFolder);
  writeMultipleNote(units, unit);
  units.writeLine(unit, asteriskRule(103));
}

void PLOTRDEND(FileUnits& units, int unit) {
  units.writeLine(unit, "del dempalette.cpt");
  units.writeLine(unit, asteriskRule(90));
  units.close(unit);
}

}  // namespace quelt
