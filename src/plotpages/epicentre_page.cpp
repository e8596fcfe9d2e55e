#include <algorithm>
#include <array>
#include <span>

#include "mapexport/export_event.h"
#include "platform/console.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histogram_panels.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/map_region.h"

namespace quelt {

void writeEpicentrePage(PageCall& call) {
  PageState& st = call.state;
  const ExportEvent& e = call.event;
  HistogramBins& bins = call.work.bins;

  std::array<double, 4> binWidth{0.0025, 0.0, 0.0, 0.0};
  for (int k = 1; k < 4; ++k) binWidth[k] = binWidth[k - 1] * 2.0;
  std::array<std::string, 4> binWidthText;
  for (int k = 0; k < 4; ++k) binWidthText[k] = blankFreeNumber(binWidth[k], 9, 5);
  st.latMinText = regionLimitText(st.sampleLatMin, 9, 5);
  st.latMaxText = regionLimitText(st.sampleLatMax, 9, 5);
  st.lonMinText = regionLimitText(st.sampleLonMin, 9, 5);
  st.lonMaxText = regionLimitText(st.sampleLonMax, 9, 5);

  const PageBatch batch =
      openPageBatch(call, "H_bootst_", "epi_", kEpicentrePageUnit, MasterBatchKind::epicentreHistogram);
  writeHistogramPageHead(call, batch, false);
  writePageTitle(call, batch, "Bootstrap Histograms for the Longitude and Latitude Epicenter Location");

  const std::string lonAnnotation = blankFreeNumber((st.sampleLonMax - st.sampleLonMin) / 4.0, 7, 3);
  const std::string latAnnotation = blankFreeNumber((st.sampleLatMax - st.sampleLatMin) / 4.0, 7, 3);
  const std::string histogramPath(call.texts.histogramPath.used());

  for (int k = 0; k < 4; ++k) {
    HISTOGRAM(binWidth[k], st.sampleLatMin, st.sampleLatMax, std::span<const double>(e.sampleLatitude),
              call.samples, kPresentLimit, bins);
    const int latPeak = bins.peakCount;
    HISTOGRAM(binWidth[k], st.sampleLonMin, st.sampleLonMax, std::span<const double>(e.sampleLongitude),
              call.samples, kPresentLimit, bins);
    const CountAxis axis = BIN(std::max(latPeak, bins.peakCount), 1.0, call.console);
    const bool lastRow = k == 3;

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
    lon.axisFrame = std::string(kFrameWestSouth) + st.lonMinText + "/" + st.lonMaxText + "/";
    lon.countRangeTop = axis.topInt + axis.tick;
    lon.frameAndEnding = " -JX8/5 -G0/255/0 -L0.5p -Z0 -W" + binWidthText[k] + " -O -K >> temp.ps";
    writeHistogramPanel(call.units, batch.unit, lon);

    CARDPOSITION(call.units, batch.unit, 8.7, 0.0);
    HistogramPanel lat = lon;
    lat.sampleFile = st.latitudeListFile.used();
    lat.xAxisOption = " -Ba" + latAnnotation + "f0.1:\"Latitude S-N (degrees) bin ";
    lat.axisFrame = std::string(kFrameSouthEast) + st.latMinText + "/" + st.latMaxText + "/";
    lat.frameAndEnding = " -JX8/5 -G0/255/0 -L0.5p -Z0 -W" + binWidthText[k] +
                         (lastRow ? " -A -O >> temp.ps" : " -A -O -K >> temp.ps");
    writeHistogramPanel(call.units, batch.unit, lat);
  }

  writePageEnd(call, batch, pageNameOf(call, "H_", "epi_", "epicenter_histogram.ps"));
  closePageBatch(call, batch);
}

}  // namespace quelt
