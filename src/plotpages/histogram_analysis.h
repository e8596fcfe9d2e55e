#pragma once
// HISTOGRAM_ANALYSIS: the shape of a histogram of bootstrap azimuths (HISTOGRAM, 1-degree bins).
//
// Per bin i = 0 to n (n the last bin): percentOfPeak = 100 count / peak, cumulativeCount (counts of
// bins 0 to i), cumulativePercent = 100 cumulativeCount(i) / cumulativeCount(n), binWeight =
// count x percentOfPeak, and peakFlag: set for the peak bin (the last bin whose count equals the
// peak) and for each bin that starts a further peak. Further peaks come from a water level lowered
// from the start level to the end level by the level step (100 to 25 by 1: 76 levels): at each
// level a sweep to the right of the reached region visits every bin after it, one to the left every
// bin before it; a bin at or above the level widens the region, and is flagged when it does not
// adjoin the region (so a bump beyond a gap of lower bins starts a new peak).
//
// Per cut level k (first to last cut, 1 to 100): cutLowBin and cutHighBin, the lowest and highest
// bin whose whole percentage (INT(x + 0.5)) of percentOfPeak is at least k (n and 0 when none);
// cutRange = centre(cutHighBin) - centre(cutLowBin); percentileRange = centre of the percentile bin
// of 100 - k minus that of k, where the percentile bin of k is the first bin whose whole percentage
// of cumulativePercent exceeds k. The percentile table (0 to 100) keeps its entries between calls:
// entries 0 and 100 are never set (0), and an entry whose bin is not found keeps its old value.
//
// The routine checks nothing: without any counted value the percentages come from the placeholder
// peak (all 0) and the cumulative percentages are 0/0 (NaN), which never exceed a level.

#include <array>

#include "plotpages/histogram.h"

namespace quelt {

inline constexpr int kMaxCutLevel = 100;

struct HistogramAnalysis {
  std::array<bool, kMaxHistogramBin + 1> peakFlag{};
  std::array<int, kMaxHistogramBin + 1> cumulativeCount{};
  std::array<double, kMaxHistogramBin + 1> percentOfPeak{};
  std::array<double, kMaxHistogramBin + 1> cumulativePercent{};
  std::array<double, kMaxHistogramBin + 1> binWeight{};
  std::array<int, kMaxCutLevel + 1> cutLowBin{};
  std::array<int, kMaxCutLevel + 1> cutHighBin{};
  std::array<double, kMaxCutLevel + 1> cutRange{};
  std::array<double, kMaxCutLevel + 1> percentileRange{};
  std::array<int, kMaxCutLevel + 1> percentileBin{};  // kept from call to call
};

struct WaterLevels {
  double start = 100.0;
  double end = 25.0;
  double step = 1.0;
  int firstCut = 1;
  int lastCut = 100;
};

void HISTOGRAM_ANALYSIS(const HistogramBins& bins, const WaterLevels& levels, HistogramAnalysis& result);

// INT(x + 0.5): the whole percentage of a percentage (NaN gives the smallest int).
int wholePercentage(double x);

}  // namespace quelt
