/*
 * Turns a binned histogram into measures of its shape. Counts and percentages of the peak come
 * first, since the falling water level and the cut levels both read percentOfPeak. The percentiles
 * follow from cumulativeCount by way of percentileBin. All results go into the caller's structure,
 * and only percentileBin carries meaning over from an earlier call.
 */
#include "plotpages/histogram_analysis.h"

#include <algorithm>

namespace quelt {

int wholePercentage(double x) { return truncatedInt(x + 0.5); }

void HISTOGRAM_ANALYSIS(const HistogramBins& bins, const WaterLevels& levels, HistogramAnalysis& r) {
  const int n = std::clamp(bins.lastBin, 0, kMaxHistogramBin);
  const double peak = static_cast<double>(bins.peakCount);

  std::fill_n(r.peakFlag.begin(), n + 1, false);
  std::fill_n(r.cumulativeCount.begin(), n + 1, 0);
  std::fill_n(r.percentOfPeak.begin(), n + 1, 0.0);

  int peakBin = 0;
  int total = 0;
  for (int i = 0; i <= n; ++i) {
    const int count = bins.count[i];
    if (count == bins.peakCount) peakBin = i;
    total += count;
    r.cumulativeCount[i] = total;
    r.percentOfPeak[i] = static_cast<double>(count) / peak * 100.0;
    r.binWeight[i] = static_cast<double>(count) * r.percentOfPeak[i];
  }

  // Water level.
  r.peakFlag[peakBin] = true;
  int right = peakBin;
  int left = peakBin;
  int turns = 0;
  // Both end levels count: 100 down to 25 by 1 gives (25 - 100 - 1) / -1 = 76 turns. A zero step
  // gives none, so just the peak bin is flagged.
  if (levels.step != 0.0) turns = truncatedInt((levels.end - levels.start - levels.step) / (-levels.step));
  double level = levels.start;
  for (int t = 0; t < turns; ++t) {
    if (right < n) {
      const int from = right + 1;
      for (int j = from; j <= n; ++j) {
        if (!(r.percentOfPeak[j] >= level)) continue;
        // The region grows during the sweep: with right at 10 and bins 12 and 13 at the level, 12
        // is flagged and 13 then adjoins it.
        if (j != right + 1) r.peakFlag[j] = true;
        right = j;
      }
    }
    if (left > 0) {
      const int from = left - 1;
      for (int j = from; j >= 0; --j) {
        if (!(r.percentOfPeak[j] >= level)) continue;
        if (j != left - 1) r.peakFlag[j] = true;
        left = j;
      }
    }
    level -= levels.step;
  }

  const int first = std::clamp(levels.firstCut, 0, kMaxCutLevel);
  const int last = std::clamp(levels.lastCut, 0, kMaxCutLevel);

  // Cut levels.
  for (int k = first; k <= last; ++k) {
    int low = n;
    int high = 0;
    for (int i = 0; i <= n; ++i) {
      if (wholePercentage(r.percentOfPeak[i]) < k) continue;
      low = std::min(low, i);
      high = std::max(high, i);
    }
    r.cutLowBin[k] = low;
    r.cutHighBin[k] = high;
    r.cutRange[k] = bins.centre[high] - bins.centre[low];
  }

  // Cumulative percentages and the percentile bins.
  const double all = static_cast<double>(r.cumulativeCount[n]);
  for (int i = 0; i <= n; ++i)
    r.cumulativePercent[i] = static_cast<double>(r.cumulativeCount[i]) * 100.0 / all;
  for (int k = first; k <= last; ++k) {
    for (int i = 0; i <= n; ++i) {
      if (wholePercentage(r.cumulativePercent[i]) <= k) continue;
      r.percentileBin[k] = i;
      break;
    }
  }
  for (int k = first; k <= last; ++k) {
    // This needs its own loop because entry 100 - k can be filled after entry k: k = 10 reads
    // entries 90 and 10.
    r.percentileRange[k] = bins.centre[r.percentileBin[100 - k]] - bins.centre[r.percentileBin[k]];
  }
}

}  // namespace quelt
