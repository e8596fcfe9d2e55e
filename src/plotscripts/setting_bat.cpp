/*
 * Builds folder paths, writes SETTING.BAT and chooses the map frames and palette commands that the
 * plot batches use. regionalMapFrame works out a region and projection, which writeSettingBat
 * stores as batch variables. insetFrame may return references to such variables instead of
 * numbers, so a batch using its result has to call SETTING.BAT first. Both frame functions keep a
 * fixed frame while it holds the data and otherwise compute their own.
 */
#include "plotscripts/setting_bat.h"

#include <array>

#include "platform/file_units.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/map_region.h"
#include "plotscripts/plot_batches.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The two texts are joined as they are, so any separator must already be in them.
std::string folderPath(const RunContext& ctx, const FolderText& folder) {
  const RunParameters& run = ctx.params;
  return std::string(run.outputPath.head(run.outputPathLength)) +
         std::string(folder.text.head(folder.length));
}

// The fixed frames of the regional map and of the density page's inset (west, east, south, north).
constexpr GeoExtent kRegionalFrame{6.0, 20.0, 35.0, 48.0};
// The same limits as kRegionalFrame, in the form GMT reads; change both together.
constexpr std::string_view kRegionalFrameText = "06/20/35/48";
constexpr GeoExtent kInsetFrame{6.0, 19.0, 36.0, 48.0};
constexpr double kInsetMargin = 6.0;        // degrees around an epicentre outside the inset frame
constexpr double kRegionalMapWidth = 17.8;  // cm, "pro"
constexpr double kInsetWidth = 4.5;         // cm, "pror"

// The extent is first taken around the middle longitude of the frame, 13 for 6 to 20. Edges count
// as inside.
bool holds(const GeoExtent& frame, const GeoExtent& extent) {
  const GeoExtent e = extent.around((frame.west + frame.east) / 2.0);
  return e.west >= frame.west && e.east <= frame.east && e.south >= frame.south && e.north <= frame.north;
}

constexpr std::array<std::string_view, 6> kSettingLines = {
    "set \"orientdim=0/21/0/29.7",
    "set \"frame=a0.5f0.5g0.5WSne\"",
    "set \"frameb=a0.5f0.5g0.5nESw\"",
    "set \"limitsr=06/19/36/48\"",
    "set \"pror=M4.5\"",
    "set \"framer=a1f1g1WSne\"",
};

}  // namespace

std::string cardsFolderPath(const RunContext& ctx) { return folderPath(ctx, ctx.folders.cardsFolder); }
std::string histogramFolderPath(const RunContext& ctx) {
  return folderPath(ctx, ctx.folders.histogramFolder);
}

// A failed open throws, so callers can write at once without checking a status.
void openPlotFile(FileUnits& units, int unit, const std::string& path) {
  const int status = units.open(unit, path, OpenStatus::Rewrite);
  if (status != 0) throw FileUnitError(unableToOpenMessage(path, status, units.workingFolder()));
}

std::string settingBatPath(std::string_view cardsPath) { return std::string(cardsPath) + "SETTING.BAT"; }

void writeSettingBat(FileUnits& units, std::string_view cardsPath, const MapFrame& regional) {
  const int unit = kCardFileOrSettingBatUnit;
  openPlotFile(units, unit, settingBatPath(cardsPath));
  units.writeLine(unit, kSettingLines[0]);
  units.writeLine(unit, "set \"limits=" + regional.region + "\"");
  units.writeLine(unit, "set \"pro=" + regional.projection + "\"");
  for (std::size_t k = 1; k < kSettingLines.size(); ++k) units.writeLine(unit, kSettingLines[k]);
  units.close(unit);
}

MapFrame regionalMapFrame(const RunParameters& run, const GeoExtent& drawn) {
  GeoExtent reach = run.geoExtent;
  reach.add(drawn);
  GeoExtent region = kRegionalFrame;
  MapFrame frame{std::string(kRegionalFrameText), ""};
  // An extent reaching 21 east exceeds the frame's 20 and gets its own region. Bounds and text are
  // replaced together, because the width below is computed from the bounds.
  if (!reach.empty() && !holds(kRegionalFrame, reach)) {
    const MapRegion own = mapRegion(1.0, reach);
    region = own.bounds;
    frame.region = regionText(own);
  }
  const double width = mercatorWidth(kRegionalMapWidth, kSheetLongSide - kRegionalMapOriginY, region);
  frame.projection = "M" + blankFreeNumber(width, 4, 1);
  return frame;
}

MapFrame insetFrame(double longitude, double latitude) {
  GeoExtent point;
  point.add(longitude, latitude);
  if (point.empty() || holds(kInsetFrame, point)) return {"%limitsr%", "%pror%"};
  const MapRegion own = mapRegion(kInsetMargin, point);
  const double width = mercatorWidth(kInsetWidth, kInsetHeight, own.bounds);
  // The variable is used only when the width is exactly 4.5; any other width is written out as a
  // number.
  return {regionText(own), width == kInsetWidth ? "%pror%" : "M" + blankFreeNumber(width, 3, 1)};
}

// Only the first four characters decide, so a range starting further right counts as not given.
bool paletteRangeGiven(std::string_view cardText) {
  const std::string_view head = cardText.substr(0, std::min<std::size_t>(cardText.size(), 4));
  return head.find_first_not_of(' ') != std::string_view::npos;
}

// A card range is cut or padded to 11 characters, while the default goes in unpadded: "1/90/2"
// gives -T1/90/2.
std::string makecptLine(std::string_view cardText, std::string_view defaultRange,
                        std::string_view paletteFile) {
  std::string range(defaultRange);
  if (paletteRangeGiven(cardText)) {
    range = std::string(cardText.substr(0, std::min<std::size_t>(cardText.size(), 11)));
    range.resize(11, ' ');
  }
  return "makecpt -Cseis -T" + range + " -Z -I > " + std::string(paletteFile);
}

}  // namespace quelt
