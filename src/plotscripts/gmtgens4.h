#pragma once
// Map pages of the GMT data files, written into an open batch after its head: the page draws into
// "temp.ps" with GMT programs and ends with the page end of WRITEGS. The batch names its data
// files; the page never opens, reads or closes a file.
//
// GMTGENS4 / GMTGENS5: the page of one earthquake's data file(s); GMTGEN4 / GMTGEN5 (below): the
// summary page of a method's data file(s). The "4" pages draw one layer, a psxyz layer coloured
// through the depth palette when `depthColoured`, otherwise psxy; the "5" pages draw two psxy
// layers. Lines, in order: "gmtset PAGE_ORIENTATION portrait|landscape" (only with the
// orientation switch, gmtEnvEnabled), "del temp.ps", the panel placement (CARDPOSITION 1.0, 1.0),
// the first coastline ("pscoast -R" region " -Ba1f1g1 -JM" width " -Di -A4 -W1/0/0/0 -K > temp.ps";
// GMTGEN4 -JM17, the others the width of the region's shape as three digits; narrower, with its
// tenth, where the map would not stand on the sheet: the first coastline starts the page at the
// sheet's origin), the depth
// palette lines (GMTPALDEPTH), the relief (GMTPLOTDEM), the second coastline, the layer(s), the
// closing coastline (-O without -K), "del " + the palette name, and WRITEGS for the page name.
// Shape, width and region: plotscripts/map_region.h; names and option texts: plot_names.h.
//
// Option texts end with a blank and "!"; the pages use the characters before the "!". The "4"
// pages take symbolOption, penOption and fillOption (in that order; a psxyz layer uses the first
// two and the palette); the "5" pages take symbolOption and penOption for the first layer and
// secondSymbolOption, secondPenOption and fillOption for the second. `dataFileName` and the data
// units are accepted and not read: the pages name their data files from the name pieces.

#include <array>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/geo_extent.h"

namespace quelt {

class FileUnits;
struct DepthClasses;

struct MapPageSpec {
  double margin = 1.0;  // degrees added around the extent
  GeoExtent extent;     // the points the page is about
  GeoExtent drawn;      // what the data file(s) draw, where it reaches beyond the extent and margin
  std::string_view eventFolderPath;  // 300 characters
  int eventFolderPathLength = 0;
  std::string_view locality;  // file-name safe, 40 characters
  int localityLength = 0;
  std::string_view prefix1;
  std::string_view prefix2;
  std::string_view prefix3;
  std::string_view methodTag;
  std::string_view year;
  std::string_view month;
  std::string_view day;
  std::string_view dataFileName;  // 300 characters
  std::string_view symbolOption;  // 25 characters each
  std::string_view penOption;
  std::string_view fillOption;
  bool depthColoured = false;
  bool ghostscriptEnabled = false;
  std::array<bool, 4> ghostscriptFormats{};
  bool gmtEnvEnabled = false;
  std::string_view outputPath;
  std::string_view demPath;
  const DepthClasses* depthClasses = nullptr;
  std::string_view depthPaletteName;
  int batchUnit = 0;
  int dataUnit = 0;
  std::string_view extension;
  // Second layer (GMTGENS5).
  std::string_view secondPrefix2;
  std::string_view secondDataFileName;
  std::string_view secondSymbolOption;
  std::string_view secondPenOption;
  int secondDataUnit = 0;
};

void GMTGENS4(FileUnits& units, const MapPageSpec& page, FixedText<300>& pageName);
void GMTGENS5(FileUnits& units, const MapPageSpec& page, FixedText<300>& pageName);

// A summary page: the region is the map extent of all earthquakes (the caller passes geoExtent
// and a margin of 1.0); the data names end with the input stem.
struct SummaryMapPageSpec {
  double margin = 1.0;
  GeoExtent extent;
  GeoExtent drawn;                 // what the data files draw
  std::string_view inputFileName;  // 300 characters
  int stemLength = 300;
  std::string_view kindPrefix;  // 12 characters each
  std::string_view objectPrefix;
  std::string_view secondObjectPrefix;  // GMTGEN5
  std::string_view errorPrefix;         // "---": none
  std::string_view methodTag;
  // GMTGEN4: first option, pen, last option; GMTGEN5: first option and pen of the first layer,
  // then second option, pen and last option of the second.
  std::array<std::string_view, 5> options{};
  bool depthColoured = false;  // GMTGEN4 only
  bool ghostscriptEnabled = false;
  std::array<bool, 4> ghostscriptFormats{};
  bool gmtEnvEnabled = false;  // the orientation switch
  std::string_view demPath;
  const DepthClasses* depthClasses = nullptr;
  std::string_view depthPaletteName;
  int batchUnit = 0;
  std::string_view extension = "gmt";
};

struct SummaryMapPageNames {
  FixedText<300> pageName;
  FixedText<300> dataName;
  FixedText<300> secondDataName;  // GMTGEN5
};

void GMTGEN4(FileUnits& units, const SummaryMapPageSpec& page, SummaryMapPageNames& names);
void GMTGEN5(FileUnits& units, const SummaryMapPageSpec& page, SummaryMapPageNames& names);

}  // namespace quelt
