#pragma once
// The frame of a stand-alone GMT batch file (one that holds pages such as the method-difference
// page): PLOTRDSTART, the head with palettes; PLOTSTART, the same head without them; PLOTRDEND,
// the trailer.
//
// The heads skip their set-up while the marker file "multiple" exists where the batch runs:
//   "IF EXIST multiple GOTO yesmultiple", "del multiple", "echo > multiple",
//   "call " + path + folder + "SETTING.BAT", the extended batch head (GMTEEBMPLUS, which calls
//   "SETTING.BAT" once more), then for PLOTRDSTART the palettes "palette_var.cpt" (seis 0/1/1,
//   reversed), "palette_estd.cpt" (rainbow 0.6/2.0/0.1, reversed) and "palette_bstr.cpt" (no_green
//   0/2000/100), each between empty lines and rules of "REM " and 103 asterisks; then
//   ":yesmultiple", "IF NOT EXIST multiple GOTO continue", the attention note between two rules of
//   "REM " and 54 '#', ":continue" and a rule of 103 asterisks (after an empty line in PLOTRDSTART).
// PLOTRDEND writes "del dempalette.cpt" and a rule of "REM " and 90 asterisks, and closes the unit.

#include <string_view>

#include "plotscripts/gmteebm.h"

namespace quelt {

class FileUnits;

void PLOTRDSTART(FileUnits& units, int unit, const BatchHeadSettings& settings, std::string_view unusedText,
                 std::string_view path, std::string_view settingFolder);
void PLOTSTART(FileUnits& units, int unit, const BatchHeadSettings& settings, std::string_view unusedText,
               std::string_view path, std::string_view settingFolder);
void PLOTRDEND(FileUnits& units, int unit);

}  // namespace quelt
