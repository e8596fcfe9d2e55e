#pragma once
// Binning of the bootstrap values of one quantity, and the count axis of a histogram panel.
//
// HISTOGRAM counts values into half-open bins of width w laid on the grid FLOOR(a) + j w (the whole
// number at or below a, so that a negative a, a latitude south of the equator or a longitude west
// of Greenwich, lays its grid as a positive one does): bin 0 is centred on the first grid point at
// or above the lower limit a, bin k on the k-th grid point after it, each bin covering
// [centre - w/2, centre + w/2) with the edges accumulated from one bin to the next; the bins go
// on up to and including the first bin whose lower edge reaches the upper limit b. A value is
// counted when it is below the missing limit and lies in a bin (a value between a and the lower
// edge of bin 0 is not counted; a NaN never is). Both arrays are cleared in full at every call.
// The peak count is the largest bin count, -10,000,000 when nothing was counted.
//
// A bin width that is not a positive number, or a limit that is not finite, gives no bin at all
// (last bin 0, every count 0); the bins stop at index kMaxHistogramBin whatever b says.
//
// BIN turns a peak count p into the count axis of a panel: top = 10 INT(p/10) + 10, the next
// multiple of 10 above a non-negative peak; below 10 (only reached without counted values) the
// integer top is 10 and the tick 0; otherwise the integer top is INT(top x scale) and the tick 5
// (top below 100), 10 (below 1,000), 100 (below 100,000) or 1000 (below 1,000,000). A top of
// 1,000,000 or more (or NaN) writes "Bin over range: " with the top and " Program STOP !" to the
// console and stops the run (ProgramStop); with at most 5,000 samples this cannot happen.

#include <array>
#include <span>

#include "platform/geo_extent.h"

namespace quelt {

class Console;

inline constexpr int kMaxHistogramBin = 100000;
inline constexpr int kNoPeakCount = -10000000;

struct HistogramBins {
  std::array<double, kMaxHistogramBin + 1> centre{};
  std::array<int, kMaxHistogramBin + 1> count{};
  std::array<double, kMaxHistogramBin + 2> edge{};  // lower edge of bin k is edge[k], upper edge[k + 1]
  int lastBin = 0;
  int peakCount = kNoPeakCount;
};

void HISTOGRAM(double width, double lower, double upper, std::span<const double> values, int n,
               double missingLimit, HistogramBins& bins);

// The bin that holds `value` after a HISTOGRAM call (the test HISTOGRAM counts with), or -1.
int histogramBinOf(const HistogramBins& bins, double value, double missingLimit);

struct CountAxis {
  double top = 0.0;  // countAxisTop
  int topInt = 0;    // countAxisTopInt
  int tick = 0;      // countAxisTick
};

CountAxis BIN(int peakCount, double scale, Console& console);

// What the histogram and rose panels draw, as GMT bins the values of their files, so that the
// count axis of a panel stands above its tallest bar.
//
// pshistogram over the region west to east with bins of `width` (-W): bin k holds the values
// west + k width <= x < west + (k + 1) width, k from 0 to CEIL((east - west) / width + 0.5) - 1;
// a value in no bin is not drawn. The bins start at the west edge, not on the grid of HISTOGRAM.
// Returns the tallest bar, 0 when no value is drawn.
int drawnPeakCount(std::span<const double> values, double west, double east, double width);

// psrose with sectors of `width` degrees (-A) and -T over the rows of a rose file (a count and its
// direction): -T counts every row again at its direction + 180, each sector sums the counts of
// the directions in it (taken modulo 360). Returns the longest sector, taken over sectors that
// start at north and over sectors centred on it (GMT versions lay them either way).
struct RoseRow {
  int count = 0;
  double direction = 0.0;  // degrees
};
int drawnRoseSector(std::span<const RoseRow> rows, double width);

// INT of a double as the program's integer conversions give it: truncation toward zero, and the
// smallest int for a NaN or a value outside the int range (an integer field then shows asterisks).
int truncatedInt(double x);

// Evens out a map extent: when the spans of its sides differ by more than 4 degrees, the narrower
// side is widened at both ends by half the whole degrees (truncatedInt) of the wider span.
void evenOutExtent(GeoExtent& extent);

}  // namespace quelt
