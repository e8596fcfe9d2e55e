#pragma once
// The words of PlotUnits (plotscripts/plot_units.h): which plot batch each word holds. The
// per-method set-up writers fill them with the unit numbers on which they open their files; the
// export driver hands them on (the regional map and master batch closers, the bootstrap pages).

#include "plotscripts/plot_units.h"

namespace quelt {

enum PlotUnitWord : int {
  kMasterBatchWord = 0,          // 0 to 4: the five MasterBatch files (masterBatchUnitOf, plot_batches.h)
  kRegionalMapBatchWord = 5,     // the RegionalMapBatch (kRegionalMapBatchUnitBase + method)
  kColouredBoxServiceWord = 6,   // the coloured-box ServiceBatch (kColouredBoxServiceUnitBase + method)
  kBootstrapBoxServiceWord = 7,  // the bootstrap-box ServiceBatch (kBootstrapBoxServiceUnitBase + method)
  kAzimuthSummaryWord = 8,       // "outsummary_histogram_azimuth" (kAzimuthSummaryUnitBase + method)
  kPageBatchWord = 9,            // 9 to 13: the five page batches of an earthquake
  kLegendBatchWord = 14,         // the legend batch of the regional map
};

inline constexpr int kMasterBatchCount = 5;

}  // namespace quelt
