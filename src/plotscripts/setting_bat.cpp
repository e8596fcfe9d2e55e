#include "plotscripts/setting_bat.h"

#include <array>

#include "platform/file_units.h"
#include "platform/paths.h"
#include "plotscripts/plot_batches.h"
#include "run/run_context.h"

namespace quelt {

namespace {

std::string folderPath(const RunContext& ctx, const FolderText& folder) {
  const RunParameters& run = ctx.params;
  return std::string(run.outputPath.head(run.outputPathLength)) +
         std::string(folder.text.head(folder.length));
}

constexpr std::array<std::string_view, 8> kSettingLines = {
    "set \"orientdim=0/21/0/29.7",
    "set \"limits=06/20/35/48\"",
    "set \"pro=M17.8\"",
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

void openPlotFile(FileUnits& units, int unit, const std::string& path) {
  const int status = units.open(unit, path, OpenStatus::Unknown);
  if (status != 0) throw FileUnitError(unableToOpenMessage(path, status));
  units.endfile(unit);
}

void writeSettingBat(FileUnits& units, std::string_view cardsPath) {
  openPlotFile(units, kSettingFileUnit, std::string(cardsPath) + "SETTING.BAT");
  for (std::string_view line : kSettingLines) units.writeLine(kSettingFileUnit, line);
  units.close(kSettingFileUnit);
}

bool paletteRangeGiven(std::string_view cardText) {
  const std::string_view head = cardText.substr(0, std::min<std::size_t>(cardText.size(), 4));
  return head.find_first_not_of(' ') != std::string_view::npos;
}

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
