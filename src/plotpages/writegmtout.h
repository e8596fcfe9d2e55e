#pragma once
// WRITEGMTOUT: the bootstrap plot pages of one earthquake and method, called by the export driver
// once per earthquake of the GMT pass (with SECBTSTRP, enabled methods) after both result kinds
// were read back. It returns at once when the last block read was not a bootstrap sample
// (ExportEvent::samplesRunning false); otherwise it writes the earthquake's five page batches, their
// "call" lines in the MasterBatch files, its block of the RegionalMapBatch, the ServiceBatch boxes
// and its record of the azimuth summary file.
//
// It reads the event (with the sample tables and ranges), the palettes, the method styles, the
// GMT per-earthquake folders and the CARDS folder, and fills the page names of the work area.
//
// Not built yet: the call is in place and writes nothing.

#include <string_view>

#include "plotscripts/plot_units.h"

namespace quelt {

struct RunContext;
struct ExportWorkArea;

struct BootstrapPageRequest {
  int method = 0;
  std::string_view savedLocality;    // the locality of the earthquake's plain block (40)
  std::string_view cleanedLocality;  // its file-name-safe form (40)
  int cleanedLocalityLength = 0;
  int pageKind = 2;  // the driver always passes 2
};

void WRITEGMTOUT(RunContext& ctx, ExportWorkArea& work, PlotUnits& plotUnits,
                 const BootstrapPageRequest& request);

}  // namespace quelt
