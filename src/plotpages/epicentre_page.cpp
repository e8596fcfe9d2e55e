/*
 * Writes the batch that plots the bootstrap histograms of an earthquake's epicentre: four rows of
 * two panels, longitude on the left and latitude on the right, with the bin width doubling from
 * row to row. The panel values and page limits are settled first and turned into the texts of the
 * batch; the peak counts are then taken with those same texts. PageState::samples must be filled
 * before the call: writeEpicentreStatistics does this and also names the two list files.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "mapexport/export_event.h"
#include "platform/console.h"
#include "platform/geo_extent.h"
#include "platform/longitudes.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histogram_panels.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/map_region.h"

namespace quelt {

namespace {

// The sample longitudes of the earthquake around the middle of their limits (present ones only).
std::vector<double> sampleLongitudes(const PageCall& call) {
  // Unwrapping around the middle of the limits brings samples from both sides of the 180th
  // meridian together: with a middle of 180, a longitude of -179 becomes 181.
  const double middle = call.state.samples.middleLongitude();
  std::vector<double> out;
  for (int i = 0; i < call.samples; ++i) {
    const double x = call.event.sampleLongitude[static_cast<std::size_t>(i)];
    // A missing longitude is stored as kMissing rather than skipped, so entry i still belongs to
    // sample i.
    out.push_back(isPresent(std::fabs(x)) ? unwrapLongitude(x, middle) : kMissing);
  }
  return out;
}

// The limits of the page: those of the samples, widened to every value the panels draw. The listed
// longitudes may lie a whole turn from the samples' (a listing of samples across the 180th meridian
// follows its own first sample): the samples' limits join them there.
GeoExtent pageLimits(const PageState& st, std::span<const double> longitudes,
                     std::span<const double> latitudes) {
  GeoExtent listed = st.samples;  // the samples' own on a side without a listed value
  // For an empty list minmax_element returns the end iterator, which must not be dereferenced.
  if (!longitudes.empty()) {
    const auto [low, high] = std::minmax_element(longitudes.begin(), longitudes.end());
    listed.west = *low;
    listed.east = *high;
  }
  if (!latitudes.empty()) {
    const auto [low, high] = std::minmax_element(latitudes.begin(), latitudes.end());
    listed.south = *low;
    listed.north = *high;
  }
  listed.add(st.samples);
  return listed;
}

}  // namespace

void writeEpicentrePage(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;

  const std::vector<double> latitudes = panelValues(call, st.latitudeListFile.used(), kLatitudeListingUnit,
                                                    std::span<const double>(e.sampleLatitude));
  const std::vector<double> longitudes =
      panelValues(call, st.longitudeListFile.used(), kLongitudeListingUnit, sampleLongitudes(call));
  const GeoExtent limits = pageLimits(st, longitudes, latitudes);

  std::array<double, 4> binWidth{0.0025, 0.0, 0.0, 0.0};
  // The widths become 0.0025, 0.005, 0.01 and 0.02 degrees.
  for (int k = 1; k < 4; ++k) binWidth[k] = binWidth[k - 1] * 2.0;
  std::array<std::string, 4> binWidthText;
  for (int k = 0; k < 4; ++k) binWidthText[k] = blankFreeNumber(binWidth[k], 9, 5);
  constexpr double kLimitStep = 1.0e-5;  // the limits are written with 5 decimals
  // South and west are moved down, north and east up, so that rounding to text cannot cut off an
  // extreme value.
  const std::string latMinText = regionLimitText(limitBelow(limits.south, kLimitStep), 9, 5);
  const std::string latMaxText = regionLimitText(limitAbove(limits.north, kLimitStep), 9, 5);
  const std::string lonMinText = regionLimitText(limitBelow(limits.west, kLimitStep), 9, 5);
  const std::string lonMaxText = regionLimitText(limitAbove(limits.east, kLimitStep), 9, 5);

  const PageBatch batch =
      openPageBatch(call, "H_bootst_", "epi_", kEpicentrePageUnit, MasterBatchKind::epicentreHistogram);
  writeHistogramPageHead(call, batch, false);
  writePageTitle(call, batch, "Bootstrap Histograms for the Longitude and Latitude Epicenter Location");

  // Labels stand a quarter of the span apart: a span of 2 degrees gives 0.500.
  const std::string lonAnnotation = blankFreeNumber((limits.east - limits.west) / 4.0, 7, 3);
  const std::string latAnnotation = blankFreeNumber((limits.north - limits.south) / 4.0, 7, 3);
  const std::string histogramPath(call.texts.histogramPath.used());

  for (int k = 0; k < 4; ++k) {
    // Width and limits are read back from their texts, so the bars are counted with the numbers
    // GMT receives, not the unrounded ones.
    const double width = optionValue(binWidthText[k]);
    const int latPeak = drawnPeakCount(latitudes, optionValue(latMinText), optionValue(latMaxText), width);
    const int lonPeak = drawnPeakCount(longitudes, optionValue(lonMinText), optionValue(lonMaxText), width);
    // Both panels of a row share the axis of the taller peak, so their bars compare directly:
    // peaks of 37 and 52 give top 60 and tick 5, hence a count range up to 65.
    const CountAxis axis = BIN(std::max(latPeak, lonPeak), 1.0, call.console);
    const bool lastRow = k == 3;

    // Later rows are placed relative to the panel before: -8.7 takes back the step to the latitude
    // panel and 7.0 moves up one row.
    if (k == 0)
      CARDPOSITION(call.units, batch.unit, 2.0, 2.0);
    else
      CARDPOSITION(call.units, batch.unit, -8.7, 7.0);
    HistogramPanel lon;
    lon.histogramPath = histogramPath;
    lon.sampleFile = st.longitudeListFile.used();
    lon.xAxisOption = " -Ba" + lonAnnotation + "f0.1:\"Longitude W-E (degrees) bin ";
    lon.binWidth = binWidth[k];
    lon.countAxisTop = axis.top;
    lon.axisFrame = std::string(kFrameWestSouth) + lonMinText + "/" + lonMaxText + "/";
    lon.countRangeTop = axis.topInt + axis.tick;
    lon.frameAndEnding = " -JX8/5 -G0/255/0 -L0.5p -Z0 -W" + binWidthText[k] + " -O -K >> temp.ps";
    writeHistogramPanel(call.units, batch.unit, lon);

    CARDPOSITION(call.units, batch.unit, 8.7, 0.0);
    HistogramPanel lat = lon;
    lat.sampleFile = st.latitudeListFile.used();
    lat.xAxisOption = " -Ba" + latAnnotation + "f0.1:\"Latitude S-N (degrees) bin ";
    lat.axisFrame = std::string(kFrameSouthEast) + latMinText + "/" + latMaxText + "/";
    // -A lays the latitude bars horizontally. The very last panel leaves out -K, which tells GMT
    // to finish the PostScript file; any earlier panel without it would end the plot too soon.
    lat.frameAndEnding = " -JX8/5 -G0/255/0 -L0.5p -Z0 -W" + binWidthText[k] +
                         (lastRow ? " -A -O >> temp.ps" : " -A -O -K >> temp.ps");
    writeHistogramPanel(call.units, batch.unit, lat);
  }

  writePageEnd(call, batch, pageNameOf(call, "H_", "epi_", "epicenter_histogram.ps"));
  closePageBatch(call, batch);
}

}  // namespace quelt
