/*
 * Writes the batch lines that draw one map page with GMT, either for a single earthquake or for a
 * summary. Each public function fills a PageLayout from its spec, derives the data and page names,
 * adds one or two layers and hands the layout to writePage, which alone fixes the order of the
 * lines. Those lines build up temp.ps: the first coastline creates it, the layers append to it and
 * the closing coastline ends it. The layout keeps views into the caller's spec, so the spec's
 * texts must stay alive until the call returns.
 */
#include "plotscripts/gmtgens4.h"

#include <string>
#include <vector>

#include "mapexport/setmigmt.h"
#include "platform/file_units.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/gmtplotdem.h"
#include "plotscripts/map_region.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/writegs.h"

namespace quelt {

namespace {

struct Layer {
  std::string dataFile;  // name up to its first blank, ".", extension
  std::vector<std::string_view> options;
};

// Everything a page needs, whatever member of the family writes it.
struct PageLayout {
  double margin = 1.0;
  GeoExtent extent;
  GeoExtent drawn;
  bool fixedWidth17 = false;  // GMTGEN4
  bool depthColoured = false;
  std::vector<Layer> layers;
  bool ghostscriptEnabled = false;
  std::array<bool, 4> ghostscriptFormats{};
  bool orientationSwitch = false;
  std::string_view demPath;
  const DepthClasses* depthClasses = nullptr;
  std::string_view paletteName;
  int batchUnit = 0;
  std::string_view folderPath;
  int folderPathLength = 0;
  FixedText<300> pageName;
};

// Cuts or pads the name to exactly 16 characters, the same form GMTPALDEPTH uses, so that the file
// it makes, the -C option and the final del all name one file.
std::string paletteName16(std::string_view name) {
  std::string text(name.substr(0, std::min<std::size_t>(name.size(), 16)));
  text.resize(16, ' ');
  return text;
}

// An extension longer than three characters is cut and a shorter one is padded with blanks; the
// data name itself ends before its first blank.
std::string dataFile(const FixedText<300>& dataName, std::string_view extension) {
  std::string ext(extension.substr(0, std::min<std::size_t>(extension.size(), 3)));
  ext.resize(3, ' ');
  return nameUpToBlank(dataName.view()) + "." + ext;
}

void writePage(FileUnits& units, const PageLayout& p) {
  const int unit = p.batchUnit;
  MapRegion region = mapRegion(p.margin, p.extent, p.drawn);
  // The first coastline starts the page at the sheet's origin.
  if (p.fixedWidth17) region.width = 17.0;
  // The fixed width has to be in place before this call, which may narrow it to keep the map on
  // the sheet.
  fitMapOnSheet(region, 0.0);
  const std::string palette = paletteName16(p.paletteName);

  if (p.orientationSwitch) {
    units.writeLine(
        unit, region.portrait ? "gmtset PAGE_ORIENTATION portrait" : "gmtset PAGE_ORIENTATION landscape");
  }
  units.writeLine(unit, "del temp.ps");
  CARDPOSITION(units, unit, 1.0, 1.0);

  // Comparing with 17.0 exactly works because the value was assigned as that constant and differs
  // only if the fit replaced it. A narrowed map goes through mapWidthText like the other pages.
  const std::string width = p.fixedWidth17 && region.width == 17.0 ? "17" : mapWidthText(region.width);
  units.writeLine(
      unit, "pscoast -R" + regionText(region) + " -Ba1f1g1 -JM" + width + " -Di -A4 -W1/0/0/0 -K > temp.ps");

  // The palette lines must come before the layer that reads the file through -C. They depend on
  // the depth classes alone, so a psxy page with classes gets them too.
  if (p.depthClasses != nullptr) GMTPALDEPTH(units, "", "", *p.depthClasses, palette, unit);
  GMTPLOTDEM(units, p.demPath, "", unit);
  // The relief is painted over the first coastline, so the coast is drawn again on top of it.
  units.writeLine(unit, "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");

  for (const Layer& layer : p.layers) {
    std::string line;
    if (p.depthColoured) {
      // The -R inherited from pscoast has only longitude and latitude; psxyz also needs a range
      // for the third column, so the region is written again with 0 to 1000 appended.
      line = "psxyz " + layer.dataFile + " -R" + regionText(region) + "/" + regionBoundText(0) + "/" +
             regionBoundText(1000) + " -J ";
      // A third option, the fill, is left out here because the palette gives the colour.
      for (std::size_t k = 0; k < 2 && k < layer.options.size(); ++k) line += optionContent(layer.options[k]);
      line += "-C" + palette;
    } else {
      line = "psxy " + layer.dataFile + " -R -J ";
      for (std::string_view option : layer.options) line += optionContent(option);
    }
    units.writeLine(unit, line + " -O -K >> temp.ps");
  }

  // With -O but no -K this layer ends the PostScript file, so no layer may be appended after it.
  units.writeLine(unit, "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps");
  units.writeLine(unit, "del " + palette);

  PageEnd end;
  end.ghostscriptEnabled = p.ghostscriptEnabled;
  end.folderPath = p.folderPath;
  end.folderPathLength = p.folderPathLength;
  end.unit = unit;
  end.pageName = p.pageName.view();
  end.formats = p.ghostscriptFormats;
  WRITEGS(units, end);
}

// The page values that the description of an earthquake's page and of a summary page both give.
template <class PageRecord>
PageLayout layoutOf(const PageRecord& s) {
  PageLayout p;
  p.margin = s.margin;
  p.extent = s.extent;
  p.drawn = s.drawn;
  p.ghostscriptEnabled = s.ghostscriptEnabled;
  p.ghostscriptFormats = s.ghostscriptFormats;
  p.orientationSwitch = s.gmtEnvEnabled;
  p.demPath = s.demPath;
  p.depthClasses = s.depthClasses;
  p.paletteName = s.depthPaletteName;
  p.batchUnit = s.batchUnit;
  return p;
}

PageLayout eventLayout(const MapPageSpec& s) {
  PageLayout p = layoutOf(s);
  p.folderPath = s.eventFolderPath;
  p.folderPathLength = s.eventFolderPathLength;
  return p;
}

// The object prefix is the one piece passed separately, because the two layers of GMTGENS5 differ
// in it and share all the others.
FixedText<300> eventName(const MapPageSpec& s, std::string_view objectPrefix) {
  return eventDataName({s.prefix1, objectPrefix, s.prefix3, s.methodTag}, s.year, s.month, s.day, s.locality,
                       s.localityLength);
}

}  // namespace

void GMTGENS4(FileUnits& units, const MapPageSpec& s, FixedText<300>& pageName) {
  PageLayout p = eventLayout(s);
  const FixedText<300> data = eventName(s, s.prefix2);
  pageName = pageNameOf(data).view();
  p.pageName = pageName;
  p.depthColoured = s.depthColoured;
  p.layers.push_back({dataFile(data, s.extension), {s.symbolOption, s.penOption, s.fillOption}});
  writePage(units, p);
}

// The page is named after the first data file only. depthColoured is not taken over from the spec,
// so both layers stay psxy layers.
void GMTGENS5(FileUnits& units, const MapPageSpec& s, FixedText<300>& pageName) {
  PageLayout p = eventLayout(s);
  const FixedText<300> first = eventName(s, s.prefix2);
  const FixedText<300> second = eventName(s, s.secondPrefix2);
  pageName = pageNameOf(first).view();
  p.pageName = pageName;
  p.layers.push_back({dataFile(first, s.extension), {s.symbolOption, s.penOption}});
  p.layers.push_back(
      {dataFile(second, s.extension), {s.secondSymbolOption, s.secondPenOption, s.fillOption}});
  writePage(units, p);
}

// The data name is stored in names first because the page name is built from it. secondDataName is
// left as the caller had it.
void GMTGEN4(FileUnits& units, const SummaryMapPageSpec& s, SummaryMapPageNames& names) {
  PageLayout p = layoutOf(s);
  p.fixedWidth17 = true;
  names.dataName = summaryDataName({s.kindPrefix, s.objectPrefix, s.errorPrefix, s.methodTag},
                                   s.inputFileName, s.stemLength)
                       .view();
  names.pageName = pageNameOf(names.dataName).view();
  p.pageName = names.pageName;
  p.depthColoured = s.depthColoured;
  p.layers.push_back({dataFile(names.dataName, s.extension), {s.options[0], s.options[1], s.options[2]}});
  writePage(units, p);
}

void GMTGEN5(FileUnits& units, const SummaryMapPageSpec& s, SummaryMapPageNames& names) {
  PageLayout p = layoutOf(s);
  names.dataName = summaryDataName({s.kindPrefix, s.objectPrefix, s.errorPrefix, s.methodTag},
                                   s.inputFileName, s.stemLength)
                       .view();
  names.secondDataName = summaryDataName({s.kindPrefix, s.secondObjectPrefix, s.errorPrefix, s.methodTag},
                                         s.inputFileName, s.stemLength)
                             .view();
  names.pageName = pageNameOf(names.dataName).view();
  p.pageName = names.pageName;
  p.layers.push_back({dataFile(names.dataName, s.extension), {s.options[0], s.options[1]}});
  // The second layer is drawn after the first, so its symbols lie on top where the two overlap.
  p.layers.push_back(
      {dataFile(names.secondDataName, s.extension), {s.options[2], s.options[3], s.options[4]}});
  writePage(units, p);
}

}  // namespace quelt
