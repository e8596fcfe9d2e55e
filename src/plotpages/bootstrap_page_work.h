#pragma once
// BootstrapPageWork: what the bootstrap page writer (WRITEGMTOUT) keeps for the whole export (the
// export driver holds it): the bin arrays of its histograms, the azimuth analysis (whose percentile
// table lasts from call to call), the sorted 1-degree azimuth histogram of the earthquake being
// written, and the colour triple of the service blocks. Everything else the writer makes is
// rebuilt in each call. It is large (the histogram bins): allocate it on the heap.

#include <array>

#include "plotpages/cptcolor.h"
#include "plotpages/histogram.h"
#include "plotpages/histogram_analysis.h"

namespace quelt {

// The 1-degree histogram of the bootstrap azimuths sorted by decreasing percentage of the peak;
// row i keeps the centre, count and bin index of the bin it came from. Built with the azimuth
// table of the summary file; `builtFor` is the number of the call that built it.
struct AzimuthHistogram {
  int lastRow = 0;
  std::array<double, kMaxHistogramBin + 1> percent{};
  std::array<int, kMaxHistogramBin + 1> count{};
  std::array<double, kMaxHistogramBin + 1> centre{};
  std::array<int, kMaxHistogramBin + 1> bin{};
  long long builtFor = -1;
};

struct BootstrapPageWork {
  HistogramBins bins;
  HistogramAnalysis analysis;
  AzimuthHistogram sortedAzimuth;
  ColourTriple colour;
  long long callNumber = 0;  // calls of the writer so far
};

}  // namespace quelt
