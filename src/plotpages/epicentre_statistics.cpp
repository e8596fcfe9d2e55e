#include "plotpages/epicentre_statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "mapexport/export_event.h"
#include "methods/distgeo.h"
#include "platform/console_io.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotpages/histogram.h"
#include "plotpages/page_batch.h"
#include "plotpages/page_call.h"
#include "run/output_folders.h"

namespace quelt {

namespace {

constexpr int kMaxGridIndex = 5000;
constexpr int kCellsPerAxis = 50;

// Every coordinate but the missing value, west of Greenwich and south of the equator as well.
bool validCoordinate(double x) { return isPresent(std::fabs(x)); }

// Whole-degree grid limits around [low, high], K degrees wider on each side: the whole degree at or
// below low - K and the first whole degree above high + K, for either sign.
void gridLimits(double low, double high, int k, double& lower, double& upper) {
  lower = std::floor(low - k);
  upper = std::floor(high + k) + 1.0;
}

// The strip i (0 to last) with lower + i step <= x < lower + (i + 1) step, or -1.
int stripOf(double x, double lower, double step, int last) {
  if (!(step > 0.0)) return -1;
  const double guess = std::floor((x - lower) / step);
  if (!(guess > -2.0 && guess < static_cast<double>(last) + 2.0)) return -1;
  int i = static_cast<int>(guess);
  while (i >= 0 && lower + i * step > x) --i;
  while (i <= last && lower + (i + 1) * step <= x) ++i;
  if (i < 0 || i > last) return -1;
  if (!(lower + i * step <= x && x < lower + (i + 1) * step)) return -1;
  return i;
}

}  // namespace

bool writeEpicentreStatistics(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  const int n = call.samples;
  // Longitudes relative to the first sample that has one, so that samples on both sides of the
  // 180th meridian share one extent and one grid.
  const auto firstLongitude = std::find_if(e.sampleLongitude.begin(), e.sampleLongitude.begin() + n,
                                           [](double x) { return validCoordinate(x); });
  const double reference = firstLongitude != e.sampleLongitude.begin() + n ? *firstLongitude : 0.0;
  const auto sampleLongitude = [&](int j) { return unwrapLongitude(e.sampleLongitude[j], reference); };

  // Each side from the samples that give it (a sample may lack one coordinate).
  GeoExtent samples;
  for (int j = 0; j < n; ++j) {
    const double lat = e.sampleLatitude[j];
    const double lon = sampleLongitude(j);
    if (validCoordinate(lat)) {
      samples.south = std::min(samples.south, lat);
      samples.north = std::max(samples.north, lat);
    }
    if (validCoordinate(lon)) {
      samples.west = std::min(samples.west, lon);
      samples.east = std::max(samples.east, lon);
    }
  }
  st.epicentreStatistics = false;
  if (samples.empty()) return false;

  const double latSpan = std::fabs(samples.north - samples.south);
  const double lonSpan = std::fabs(samples.east - samples.west);
  evenOutExtent(samples);
  st.samples = samples.spanned();

  // The grid of the density list: whole degrees, so a single value has cells of its own.
  double latLower = 0.0, latUpper = 0.0, lonLower = 0.0, lonUpper = 0.0;
  gridLimits(samples.south, samples.north, truncatedInt(latSpan / 100.0 * 5.0), latLower, latUpper);
  // No cell beyond a pole: the rows stop at 90 degrees north and south.
  latLower = std::max(latLower, -90.0);
  latUpper = std::min(latUpper, 90.0);
  gridLimits(samples.west, samples.east, truncatedInt(lonSpan / 100.0 * 5.0), lonLower, lonUpper);

  const double rowHeight = (latUpper - latLower) / kCellsPerAxis;
  const double columnWidth = (lonUpper - lonLower) / kCellsPerAxis;
  const double cell = std::min(rowHeight, columnWidth);
  const int rows = std::clamp(truncatedInt((latUpper - latLower) / cell), 0, kMaxGridIndex);
  const int columns = std::clamp(truncatedInt((lonUpper - lonLower) / cell), 0, kMaxGridIndex);

  st.densityListFile =
      openPerEventFile(call, call.folders.histogramFolder, "H_", "epi_", "bst_", "xls", kDensityListUnit);

  // Counting (occupied cells only; the grid itself is sparse).
  std::map<std::pair<int, int>, int> cells;
  std::vector<bool> placed(static_cast<std::size_t>(n), false);
  for (int j = 0; j < n; ++j) {
    const double lat = e.sampleLatitude[j];
    const double lon = sampleLongitude(j);
    if (!validCoordinate(lat) && !validCoordinate(lon)) continue;
    const int r = stripOf(lat, latLower, rowHeight, rows);
    const int c = stripOf(lon, lonLower, columnWidth, columns);
    if (r < 0 || c < 0) continue;
    placed[static_cast<std::size_t>(j)] = true;
    ++cells[{r, c}];
  }
  int largest = 0;
  for (const auto& [where, count] : cells) largest = std::max(largest, count);

  const Format row("(F13.8,A1,F12.8,A1,2(F8.3,A1),3(I5,A1))");
  const char tab = '\t';
  for (const auto& [where, count] : cells) {
    const auto [r, c] = where;
    const double lonCentre = lonLower + c * columnWidth + columnWidth / 2.0;
    const double latCentre = latLower + r * rowHeight + rowHeight / 2.0;
    const double peakShare = static_cast<double>(count) / largest * 100.0;
    const double share = static_cast<double>(count) / n * 100.0;
    call.units.write(kDensityListUnit, row, lonCentre, tab, latCentre, tab, peakShare, tab, share, tab, count,
                     tab, n, tab, largest, tab);
  }
  call.units.close(kDensityListUnit);

  for (int j = 0; j < n; ++j) {
    if (placed[static_cast<std::size_t>(j)]) continue;
    call.console.list("!!", j + 1, false, e.sampleLongitude[j], e.sampleLatitude[j]);
    call.console.list("Lla", latLower, latLower + (rows + 1) * rowHeight);
    call.console.list("Llo", lonLower, lonLower + (columns + 1) * columnWidth);
  }

  st.latitudeListFile = perEventFileName(call, "H_", "epi_lat_", "bst_", "xls");
  st.longitudeListFile = perEventFileName(call, "H_", "epi_lon_", "bst_", "xls");
  st.epicentreStatistics = true;
  return true;
}

}  // namespace quelt
