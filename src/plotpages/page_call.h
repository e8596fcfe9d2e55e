#pragma once
// What one call of the bootstrap page writer hands from step to step: the run's records, the
// earthquake, the per-earthquake texts and paths, and the values that one page makes for a later
// one (sample limits, file names, the density region). Built at the start of every call; only
// BootstrapPageWork outlives it.

#include <string>
#include <string_view>
#include <vector>

#include "mapexport/event_texts.h"
#include "platform/fixed_text.h"
#include "platform/geo_extent.h"
#include "plotpages/histogram.h"
#include "plotscripts/plot_units.h"

namespace quelt {

class Console;
class FileUnits;
struct BootstrapPageWork;
struct ExportEvent;
struct ExportWorkArea;
struct MethodPlotStyle;
struct OutputFolders;
struct RunParameters;

// A per-earthquake path or file name: 300 characters, used up to its first blank.
struct PathText {
  FixedText<300> text;
  int length = 0;

  void set(std::string_view value);
  std::string_view used() const { return text.head(length); }
};

struct EventPageTexts {
  FixedText<3> methodTag;  // "m0_" to "m6_"
  EventDateTexts date;
  FixedText<40> eventLocality;  // the locality of the earthquake's plain block
  FixedText<40> locality;       // file-name safe
  int localityLength = 0;
  std::string eventSubfolder;  // "YYYY_MM_DD_locality\" (with per-earthquake folders)
  PathText cardsPath;          // outputPath + CARDS folder + sub-folder
  PathText histogramPath;      // outputPath + HISTOGRAM folder + sub-folder
  PathText gmtPath;            // outputPath + GMT\INDIVIDUAL\ + sub-folder
  PathText gmtBootstrapPath;   // outputPath + GMT\INDIVIDUAL\BOOTSTRAP\ + sub-folder

  // Year "_" month "_" day "_" locality: the date part of every per-earthquake name.
  std::string datePart() const;
};

// Values that one step makes for a later one within the call.
struct PageState {
  // Epicentre statistics (made only for an earthquake with bootstrap epicentres).
  bool epicentreStatistics = false;
  // The bootstrap epicentres (longitudes around the first sample's), evened out as evenOutExtent
  // says, a single value spanned as GeoExtent::spanned says.
  GeoExtent samples;
  PathText densityListFile;  // with ".xls"
  PathText latitudeListFile;
  PathText longitudeListFile;

  // Azimuth page (made only when the azimuth spread is present).
  bool azimuthPage = false;
  PathText azimuthListFile;
  PathText roseFile;
  std::vector<RoseRow> roseRows;  // the rows of the rose file, as written

  // Density page.
  GeoExtent densityExtent;           // the samples, the box and the event's objects, evened out; no margin
  double densityLatitudeSpan = 0.0;  // of densityExtent before it was evened out
  GeoExtent region;                  // with the margin, as far as a Mercator map reaches
  std::string roseLongitudeText, roseLatitudeText, scaleLongitudeText, scaleLatitudeText;
  std::string viewAzimuthText, viewNormalText;
  FixedText<300> densityGridFile;
  FixedText<300> densityGradientFile;
  int densityGridLength = 0;
  int densityGradientLength = 0;
  bool densityPage = false;  // the density page batch is open
};

struct PageCall {
  FileUnits& units;
  Console& console;
  const RunParameters& run;
  const OutputFolders& folders;
  ExportWorkArea& area;
  ExportEvent& event;
  PlotUnits& plotUnits;
  BootstrapPageWork& work;
  const MethodPlotStyle& style;
  int method = 0;
  int samples = 0;  // bootstrap samples of the earthquake, 0 to 5000
  bool eventFolders = false;
  EventPageTexts texts;
  PageState state;
};

}  // namespace quelt
