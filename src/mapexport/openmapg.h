#pragma once
// The summary MapInfo pairs of one method and result kind: OPENMAPG opens them (before the first
// earthquake block of the kind) and writes their heads, CLOSEMAPG closes them (after the last).
//
// Fifteen families, each a MID/MIF pair on elements (MID, MIF) of the 30 summary unit words, each
// opened under one of the eleven family switches, in this order:
//   switch 0 (digit 1): "epi_" (1, 2)
//   switch 1 (digit 2): "box_" (3, 4), "cir_" (5, 6)
//   switch 2 (digit 3): "azi_" (7, 8), "azc_" (9, 10)
//   switch 3 (digit 8): "epi_" with "err_"/"erh_" (11, 12)     switch 4 (digit 9): "epi_" "bst_" (21, 22)
//   switch 5 (digit 10): "box_" "err_"/"erh_" (13, 14)         switch 6 (digit 11): "box_" "bst_" (23, 24)
//   switch 7 (digit 12): "azi_" "err_"/"erh_" (15, 16)         switch 8 (digit 13): "azi_" "bst_" (25, 26)
//   switch 9 (digit 14): "box_M_" and "cir_M_" "err_"/"erh_" (17 to 20)
//   switch 10 (digit 15): "box_M_" and "cir_M_" "bst_" (27 to 30)
// ("err_" for method 0, "erh_" for methods 1 to 6). Bootstrap results pass their digits 1, 2, 3,
// 8, false, 9, false, 10, false, 11, false. Names by MIGEN: output path, summary folder, result
// prefix, object prefix, error prefix, method tag, input file name up to its first "." (from
// column 2), extension "mid" or "mif". Every MIF gets the result-table head.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {

class Console;
class FileUnits;
struct ExportNames;

using MapinfoFamilySwitches = std::array<bool, 11>;

// Writes the method tag (for an enabled method) and, with the card switch, opens the families.
// Reads prefix 1 of `names`; overwrites prefix 2, prefix 3 and the method tag. A file that cannot
// be opened throws FileUnitError.
void OPENMAPG(FileUnits& units, int m, std::string_view inputFileName, ExportNames& names,
              std::string_view outputPath, std::string_view summaryFolder, bool cardSwitch,
              const MapinfoFamilySwitches& familySwitches, const std::array<int, 30>& summaryUnits,
              const std::array<bool, 7>& methodEnabled);

// The files that OPENMAPG opens for method m with these switches, in its order, MID before MIF
// (program paths): a new writer of the summary pairs takes its names from here, and so do the checks
// at the start of a run (export/outplots.h). `prefix1` is the result prefix ("F_", "Bootstrap_").
std::vector<std::string> mapinfoSummaryFiles(int m, std::string_view inputFileName, std::string_view prefix1,
                                             std::string_view outputPath, std::string_view summaryFolder,
                                             const MapinfoFamilySwitches& familySwitches);

// Runs the method-style set-up for the last block's depth (its only visible effect is the warning
// of a depth in no class), then closes the families whose switches are on (MID, then MIF).
void CLOSEMAPG(FileUnits& units, Console& console, int m, bool cardSwitch,
               const MapinfoFamilySwitches& familySwitches, const std::array<int, 30>& summaryUnits,
               const std::array<bool, 7>& methodEnabled, int lastMethod, double depth,
               double attenuationDepth);

// "m", the method digit and "_".
std::string_view methodTagOf(int method);

}  // namespace quelt
