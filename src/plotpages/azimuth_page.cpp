/*
 * Writes the batch of plot commands for an earthquake's bootstrap azimuth page: four rows, for
 * bins of 1, 2, 5 and 10 degrees, each with a histogram over 0 to 180 degrees and a rose over the
 * full circle. The 1-degree counts go first to the rose file and, as rows, into the page state.
 * The loop then sizes its count axes from those rows and from the listed azimuths, so both must be
 * ready before the first panel is written.
 */
#include <array>
#include <span>
#include <vector>

#include "mapexport/export_event.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histogram_panels.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/cardposition.h"

namespace quelt {

namespace {

// The rose file: the counts of the 1-degree bins over 0 to 180 degrees, each with its direction
// and bin edges, then the same counts turned by 180 degrees; (I5,3(A1,F10.5)) with TABs.
void writeRoseFile(PageCall& call) {
  // These bins are shared work data: HISTOGRAM refills them here, so whatever an earlier step left
  // in them is lost.
  HistogramBins& bins = call.work.bins;
  const double roseBinWidth = 1.0;
  call.state.roseFile =
      openPerEventFile(call, call.folders.histogramFolder, "H_", "azim_", "bst_", "xls", kRoseFileUnit);
  HISTOGRAM(roseBinWidth, 0.0, 180.0, std::span<const double>(call.event.sampleAzimuth), call.samples,
            kPresentLimit, bins);
  const Format record("(I5,3(A1,F10.5))");
  const char tab = '\t';
  const double half = roseBinWidth / 2.0;
  std::vector<RoseRow>& rows = call.state.roseRows;
  // The rows live in the page state, so rows of an earlier page would otherwise stay and be
  // counted into the rose axis.
  rows.clear();
  // An azimuth of a box is an axis without a sense, so each count is entered in both directions: a
  // centre of 30 gives a row at 30 with edges 29.5 and 30.5, and one at 210 with edges 209.5 and
  // 210.5.
  for (double turn : {0.0, 180.0}) {
    for (int i = 0; i <= bins.lastBin; ++i) {
      const double direction = bins.centre[i] + turn;
      call.units.write(kRoseFileUnit, record, bins.count[i], tab, direction, tab, direction - half, tab,
                       direction + half);
      rows.push_back({bins.count[i], direction});
    }
  }
  call.units.close(kRoseFileUnit);
}

}  // namespace

void writeAzimuthPage(PageCall& call) {
  PageState& st = call.state;

  st.azimuthListFile = perEventFileName(call, "H_", "azi_", "bst_", "xls");
  writeRoseFile(call);
  const std::vector<double> azimuths = panelValues(call, st.azimuthListFile.used(), kAzimuthListingUnit,
                                                   std::span<const double>(call.event.sampleAzimuth));
  const std::string pageName = pageNameOf(call, "H_", "azi_", "azimuth_histogram.ps");

  const std::array<double, 4> binWidth{1.0, 2.0, 5.0, 10.0};
  std::array<std::string, 4> binWidthText;
  for (int k = 0; k < 4; ++k) binWidthText[k] = blankFreeNumber(binWidth[k], 9, 5);
  const std::string zeroText = blankFreeNumber(0.0, 9, 5);
  const std::string halfText = blankFreeNumber(180.0, 9, 5);
  const std::string fullText = blankFreeNumber(360.0, 9, 5);

  const PageBatch batch =
      openPageBatch(call, "H_bootst_", "azi_", kAzimuthPageUnit, MasterBatchKind::azimuthHistogram);
  writeHistogramPageHead(call, batch, true);
  writePageTitle(call, batch, "Bootstrap Histograms and Rose Diagrams for the Azimuth Box Distribution");

  const std::string histogramPath(call.texts.histogramPath.used());
  for (int k = 0; k < 4; ++k) {
    // The peak is counted with the limits and bin width read back from their option texts, the
    // same texts that the panel gets, so that the axis fits the bars as drawn even where a text
    // rounds its number.
    const int peak =
        drawnPeakCount(azimuths, optionValue(zeroText), optionValue(halfText), optionValue(binWidthText[k]));
    const CountAxis axis = BIN(peak, 1.0, call.console);
    // The rose needs an axis of its own: its peak is taken over sectors of the rose rows at this
    // bin width, not over the histogram's bars.
    const CountAxis roseAxis = BIN(drawnRoseSector(st.roseRows, binWidth[k]), 1.0, call.console);

    if (k == 0)
      CARDPOSITION(call.units, batch.unit, 2.0, 2.0);
    else
      CARDPOSITION(call.units, batch.unit, -11.0, 7.5);
    // The offsets are moves from the panel before: -11 undoes the 11 to the rose, and 7.5 with the
    // rose's -0.5 sets each row 7 above the last.
    HistogramPanel histogram;
    histogram.histogramPath = histogramPath;
    histogram.sampleFile = st.azimuthListFile.used();
    histogram.xAxisOption = " -Ba10f2:\"Azimuth (degrees) bin ";
    histogram.binWidth = binWidth[k];
    histogram.countAxisTop = axis.top;
    histogram.axisFrame = std::string(kFrameWestSouth) + zeroText + "/" + halfText + "/";
    histogram.countRangeTop = axis.topInt;
    histogram.frameAndEnding = " -JX9/5 -G255/0/0 -L0.5p -Z0 -W" + binWidthText[k] + " -O -K >> temp.ps";
    writeHistogramPanel(call.units, batch.unit, histogram);

    CARDPOSITION(call.units, batch.unit, 11.0, -0.5);
    RosePanel rose;
    rose.histogramPath = histogramPath;
    rose.roseFile = st.roseFile.used();
    rose.binWidth = binWidth[k];
    rose.countAxisTop = roseAxis.topInt;
    rose.zeroText = zeroText;
    rose.fullText = fullText;
    // The last rose leaves out -K, which ends the PostScript; the panels before it keep -K so that
    // the next one can be laid over with -O. A panel added after this one would need -K here.
    rose.ending = k == 3 ? "r -S2.7  -G255/0/0 -W1/0/0/0 -T -O >> temp.ps"
                         : "r -S2.7  -G255/0/0 -W1/0/0/0 -T -O -K >> temp.ps";
    writeRosePanel(call.units, batch.unit, rose);
  }

  writePageEnd(call, batch, pageName);
  closePageBatch(call, batch);
  st.azimuthPage = true;
}

}  // namespace quelt
