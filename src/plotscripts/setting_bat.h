#pragma once
// Shared pieces of the per-method summary batches in the CARDS folder.
//
// "SETTING.BAT": the batch variables of the summary and bootstrap pages, eight lines
//   set "orientdim=0/21/0/29.7        (the A4 portrait sheet; no closing quote)
//   set "limits=06/20/35/48"  set "pro=M17.8"  set "frame=a0.5f0.5g0.5WSne"
//   set "frameb=a0.5f0.5g0.5nESw"  set "limitsr=06/19/36/48"  set "pror=M4.5"  set "framer=a1f1g1WSne"
// written on kCardFileOrSettingBatUnit (rewritten from its start) and closed. "limits", the region of the
// regional maps, is the fixed frame 06/20/35/48 when that frame holds everything the maps draw, else the
// region (map_region.h, margin 1 degree) around it; "pro" is the Mercator map 17.8 cm wide, or
// narrower (F4.1, blank-free) where the map would not stand on the sheet above its origin,
// kRegionalMapOriginY.
//
// The inset of the density page draws the earthquake's epicentre in the fixed frame "limitsr" when
// the frame holds it, else in a frame of 6 degrees around it (map_region.h); its projection is
// "pror", or a narrower Mercator map (F3.1) where "pror" would rise above the top of the page's low
// frame, kInsetHeight cm above the inset's origin.
//
// makecpt lines: a palette card text (11 characters "lll/hhh/sss") counts when its first four
// characters are not all blank; it is then copied whole after "-T", otherwise the built-in range.

#include <string>
#include <string_view>

namespace quelt {

class FileUnits;
struct GeoExtent;
struct RunContext;
struct RunParameters;

// outputPath (trimmed) + the CARDS folder (trimmed).
std::string cardsFolderPath(const RunContext& ctx);
// outputPath (trimmed) + the HISTOGRAM folder (trimmed).
std::string histogramFolderPath(const RunContext& ctx);

// Where the regional maps stand on their sheet (cm above its lower edge: the legend below them),
// and the height the inset of the density page may take above its origin.
inline constexpr double kRegionalMapOriginY = 6.6;
inline constexpr double kInsetHeight = 6.0;

// The region of a map (the text after -R) and its projection (the text after -J).
struct MapFrame {
  std::string region;
  std::string projection;
};

// "SETTING.BAT" in the folder `cardsPath` (a program path ending in '\').
std::string settingBatPath(std::string_view cardsPath);

// Writes "SETTING.BAT" into the folder `cardsPath` with the frame of the regional maps (the texts
// after "limits=" and "pro="); a file that cannot be opened throws FileUnitError.
void writeSettingBat(FileUnits& units, std::string_view cardsPath, const MapFrame& regional);

// The frame of the regional maps: what they draw is the run's map extent (geoExtent) and `drawn`.
MapFrame regionalMapFrame(const RunParameters& run, const GeoExtent& drawn);

// The frame of the density page's inset: "%limitsr%" or a region of its own, "%pror%" or a
// narrower Mercator map.
MapFrame insetFrame(double longitude, double latitude);

bool paletteRangeGiven(std::string_view cardText);
// "makecpt -Cseis -T" + range + " -Z -I > " + paletteFile, the range of the card or the default.
std::string makecptLine(std::string_view cardText, std::string_view defaultRange,
                        std::string_view paletteFile);

// Opens `path` on `unit` to be written afresh (created, or written over: OpenStatus::Rewrite); throws
// FileUnitError when the file cannot be opened.
void openPlotFile(FileUnits& units, int unit, const std::string& path);

}  // namespace quelt
