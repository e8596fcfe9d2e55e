/*
 * Bins bootstrap values and sizes the count axes of the panels. HISTOGRAM lays its own grid and
 * leaves the edges in HistogramBins, where histogramBinOf can look values up afterwards.
 * drawnPeakCount and drawnRoseSector follow GMT's binning instead and return only the tallest bar
 * or longest sector; BIN turns such a peak into an axis.
 */
#include "plotpages/histogram.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/console_io.h"
#include "platform/program_stop.h"

namespace quelt {

int truncatedInt(double x) {
  // Converting a double outside the int range is undefined, so the range is tested first; the
  // negated test catches NaN as well.
  if (!(x > -2147483649.0 && x < 2147483648.0)) return INT_MIN;
  return static_cast<int>(x);
}

void evenOutExtent(GeoExtent& extent) {
  const double latSpan = std::fabs(extent.north - extent.south);
  const double lonSpan = std::fabs(extent.east - extent.west);
  if (!(std::fabs(latSpan - lonSpan) > 4.0)) return;
  if (latSpan < lonSpan) {
    // Spans of 2 and 11 degrees differ by more than 4, so the narrower side gains 5.5 at each end
    // and becomes 13 wide.
    const double half = truncatedInt(lonSpan) / 2.0;
    extent.south -= half;
    extent.north += half;
  } else {
    const double half = truncatedInt(latSpan) / 2.0;
    extent.west -= half;
    extent.east += half;
  }
}

void HISTOGRAM(double width, double lower, double upper, std::span<const double> values, int n,
               double missingLimit, HistogramBins& bins) {
  bins.peakCount = kNoPeakCount;
  bins.centre.fill(0.0);
  bins.count.fill(0);
  bins.edge.fill(0.0);
  bins.lastBin = 0;
  // The bins are already cleared here, so after this return edge[0] equals edge[1] and
  // histogramBinOf finds no bin for any value.
  if (!(width > 0.0) || !std::isfinite(width) || !std::isfinite(lower) || !std::isfinite(upper)) return;
  if (std::fabs(lower) >= 2147483647.0) return;

  // Grid start: the first grid point FLOOR(a) + j w at or above a is the centre of bin 0 (a whole
  // number truncated toward zero would lie above a negative a and leave out every value between).
  const double base = std::floor(lower);
  // Start just below the answer (lower - base lies in [0, 1)), then step as the search does.
  long long j = std::max(0LL, static_cast<long long>((lower - base) / width) - 1);
  // The quotient can round up; a guess already at or above the lower limit might pass over the
  // first grid point, so the search restarts at 0.
  if (j > 0 && base + static_cast<double>(j) * width >= lower) j = 0;
  while (base + static_cast<double>(j) * width < lower) ++j;
  // One width before the first grid point, so that bin 0 is centred on that point: lower 12.3 and
  // width 0.5 give grid point 12.5, start 12.0 and bin 0 from 12.25 to 12.75.
  const double start = base + static_cast<double>(j) * width - width;

  // Edges, accumulated as the bins are laid; the last bin is the first whose lower edge reaches b.
  double edge = start + width / 2.0;
  int k = 0;
  for (;;) {
    bins.edge[k] = edge;
    const double upperEdge = edge + width;
    bins.edge[k + 1] = upperEdge;
    bins.centre[k] = (edge + upperEdge) / 2.0;
    edge = upperEdge;
    // At kMaxHistogramBin, edge[k + 1] is the last element of its array, so the loop must stop
    // there.
    if (bins.edge[k] >= upper || k == kMaxHistogramBin) break;
    ++k;
  }
  bins.lastBin = k;

  const int count = std::clamp(n, 0, static_cast<int>(values.size()));
  for (int i = 0; i < count; ++i) {
    const int bin = histogramBinOf(bins, values[i], missingLimit);
    if (bin < 0) continue;
    ++bins.count[bin];
    bins.peakCount = std::max(bins.peakCount, bins.count[bin]);
  }
}

int histogramBinOf(const HistogramBins& bins, double value, double missingLimit) {
  if (!(value < missingLimit)) return -1;
  const int last = bins.lastBin;
  if (!(value >= bins.edge[0]) || !(value < bins.edge[last + 1])) return -1;
  // Edges ascend and each bin's upper edge is the next one's lower edge.
  const auto first = bins.edge.begin();
  // Finds the first edge above the value; the bin is the one before it, so a value equal to an
  // edge belongs to the bin that starts there.
  const auto it = std::upper_bound(first, first + last + 2, value);
  return static_cast<int>(it - first) - 1;
}

CountAxis BIN(int peakCount, double scale, Console& console) {
  CountAxis axis;
  // The integer division leaves headroom even at a multiple of 10: 37 gives 40, and 40 gives 50.
  axis.top = 10.0 * static_cast<double>(peakCount / 10) + 10.0;
  const double top = axis.top;
  if (top < 10.0) {
    axis.topInt = 10;
    axis.tick = 0;
  } else if (top < 1000000.0) {
    axis.topInt = truncatedInt(top * scale);
    axis.tick = top < 100.0 ? 5 : top < 1000.0 ? 10 : top < 100000.0 ? 100 : 1000;
  } else {
    console.list("Bin over range: ", top, " Program STOP !");
    throw ProgramStop(kExitStopped, "count axis over range");
  }
  return axis;
}

int drawnPeakCount(std::span<const double> values, double west, double east, double width) {
  if (!(width > 0.0) || !(east >= west)) return 0;
  // The extra half bin covers the east edge: a region of 0.01 with width 0.0025 gets CEIL(4.5) = 5
  // boxes.
  const double boxes = std::ceil((east - west) / width + 0.5);
  if (!(boxes > 0.0 && boxes <= kMaxHistogramBin)) return 0;
  std::vector<int> count(static_cast<std::size_t>(boxes), 0);
  int peak = 0;
  for (const double x : values) {
    const double box = std::floor((x - west) / width);
    // Tested while still a double, so only a valid index is ever cast.
    if (!(box >= 0.0 && box < boxes)) continue;
    peak = std::max(peak, ++count[static_cast<std::size_t>(box)]);
  }
  return peak;
}

int drawnRoseSector(std::span<const RoseRow> rows, double width) {
  if (!(width > 0.0 && width <= 360.0)) return 0;
  const int sectors = static_cast<int>(std::ceil(360.0 / width));
  int longest = 0;
  for (const double offset : {0.0, width / 2.0}) {
    std::vector<int> sum(static_cast<std::size_t>(sectors), 0);
    for (const RoseRow& row : rows) {
      for (const double turn : {0.0, 180.0}) {
        // With 20-degree sectors the second offset is 10, so direction 350 wraps to 0 and falls in
        // sector 0, centred on north; its opposite goes to sector 9.
        double direction = std::fmod(row.direction + turn + offset, 360.0);
        if (direction < 0.0) direction += 360.0;
        // Rounding can bring the quotient up to the sector count, for which the last sector is
        // used.
        const int sector = std::min(static_cast<int>(direction / width), sectors - 1);
        longest = std::max(longest, sum[static_cast<std::size_t>(sector)] += row.count);
      }
    }
  }
  return longest;
}

}  // namespace quelt
