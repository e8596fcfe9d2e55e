#pragma once
// Shared pieces of the per-method summary batches in the CARDS folder.
//
// "SETTING.BAT": the batch variables of the summary and bootstrap pages, eight fixed lines
//   set "orientdim=0/21/0/29.7        (the A4 portrait sheet; no closing quote)
//   set "limits=06/20/35/48"  set "pro=M17.8"  set "frame=a0.5f0.5g0.5WSne"
//   set "frameb=a0.5f0.5g0.5nESw"  set "limitsr=06/19/36/48"  set "pror=M4.5"  set "framer=a1f1g1WSne"
// written on unit 99 (rewritten from its start) and closed.
//
// makecpt lines: a palette card text (11 characters "lll/hhh/sss") counts when its first four
// characters are not all blank; it is then copied whole after "-T", otherwise the built-in range.

#include <string>
#include <string_view>

namespace quelt {

class FileUnits;
struct RunContext;

// outputPath (trimmed) + the CARDS folder (trimmed).
std::string cardsFolderPath(const RunContext& ctx);
// outputPath (trimmed) + the HISTOGRAM folder (trimmed).
std::string histogramFolderPath(const RunContext& ctx);

// Writes "SETTING.BAT" into the folder `cardsPath`; a file that cannot be opened throws
// FileUnitError.
void writeSettingBat(FileUnits& units, std::string_view cardsPath);

bool paletteRangeGiven(std::string_view cardText);
// "makecpt -Cseis -T" + range + " -Z -I > " + paletteFile, the range of the card or the default.
std::string makecptLine(std::string_view cardText, std::string_view defaultRange,
                        std::string_view paletteFile);

// Opens `path` on `unit` (status "unknown", the old content dropped); throws FileUnitError when
// the file cannot be opened.
void openPlotFile(FileUnits& units, int unit, const std::string& path);

}  // namespace quelt
