#pragma once
// WRITEGMTOUT: the bootstrap plot pages of one earthquake and method. The export driver calls it
// once per earthquake of the GMT pass (with SECBTSTRP, enabled methods) after both result kinds
// were read back, so the event holds the values of the last block read (the bootstrap spreads and
// ellipse of the final block). In this order it:
//   - sets the PlotUnits words of the regional map batch and, with bootstrap, of the two service
//     batches and the azimuth summary file, and makes the date texts and the event's folders
//     (CARDS\, HISTOGRAM\, GMT\INDIVIDUAL\ and its BOOTSTRAP\ folder, each with the event's
//     sub-folder);
//   - returns at once when the last block read was not a bootstrap sample (samplesRunning false);
//   - with bootstrap: appends the earthquake's record to the azimuth summary file;
//   - ends early (with the reset) when the magnitude is below SELMAG's boxMagnitudeMin or either
//     is not a number; without bootstrap it goes on with the regional map block, the coloured box
//     (without colour) and the reset;
//   - writes the epicentre histogram page (with the epicentre statistics and the density list)
//     when the latitude and longitude spreads are present (not above 998); the rose file, the
//     azimuth page and the azimuth table of the summary file when the azimuth spread is present;
//     the magnitude and the depth pages when their spreads are present;
//   - ends (with the reset) when the epicentre latitude or longitude is above 998 or exactly 0;
//   - writes the density page when the epicentre statistics were made, with the event plot block,
//     and the event plot block into the method's RegionalMapBatch;
//   - with bootstrap: the sector outlines and the coloured event box into the ServiceBatch files;
//   - widens what the regional maps draw (the work area's drawn.regional) by the earthquake's
//     own objects and its coloured box;
//   - resets the bootstrap spreads, both error ellipsoids and the sample ranges of the event
//     (999; minima 1.0e9, maxima -1.0e9) for the next earthquake.
// Each page batch gets a "call" line in the MasterBatch of its kind.

#include <string_view>

#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;
struct ExportWorkArea;
struct BootstrapPageWork;

struct BootstrapPageRequest {
  int method = 0;
  std::string_view savedLocality;    // the locality of the earthquake's plain block (40)
  std::string_view cleanedLocality;  // its file-name-safe form (40)
  int cleanedLocalityLength = 0;
  int pageKind = 2;  // the driver always passes 2
};

// `pages` is what the writer keeps from one call to the next; the caller holds it for the whole
// export, starting value-initialised.
void WRITEGMTOUT(RunContext& ctx, ExportWorkArea& work, BootstrapPageWork& pages, PlotUnits& plotUnits,
                 const BootstrapPageRequest& request);

}  // namespace quelt
