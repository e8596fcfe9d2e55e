/*
 * Builds the magnitude page and the depth page, each with eight histograms of the same samples at
 * growing bin widths. The two public functions fill a QuantityPage with what differs and hand it
 * to writeQuantityPage, which does the rest. That function reads the values, fixes one
 * whole-number range for all frames, opens the batch, writes head and title, adds the frames and
 * closes the batch. The vertical axis is scaled anew for each frame, because wider bins hold more
 * values.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapexport/export_event.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "plotpages/bootstrap_page_work.h"
#include "plotpages/histogram_panels.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/cardposition.h"

namespace quelt {

namespace {

// What differs between the magnitude and the depth page.
struct QuantityPage {
  // A view of the event's own samples, used when the listing gives no values.
  std::span<const double> samples;
  std::array<double, 8> binWidth;
  // Kept apart from pagePiece because the two can differ: the depth page reads an "epi_dep_"
  // listing but names its batch and page with "dep_".
  std::string_view sampleFilePiece;  // name piece of the sample listing
  int listingUnit;
  std::string_view pagePiece;  // name piece of the batch and the page
  int unit;
  MasterBatchKind kind;
  std::string_view pageFile;
  std::string_view title;
  std::array<std::string_view, 8> xAxisOption;
  std::string_view frameAndFill;
};

struct Shift {
  double dx;
  double dy;
};
// Each shift is relative to the frame before it. Summed up, they give (2,2), (12,2), (2,9), (12,9)
// and so on: two columns 10 apart and four rows 7 apart, filled from the bottom.
constexpr std::array<Shift, 8> kFrameShifts = {{{2.0, 2.0},
                                                {10.0, 0.0},
                                                {-10.0, 7.0},
                                                {10.0, 0.0},
                                                {-10.0, 7.0},
                                                {10.0, 0.0},
                                                {-10.0, 7.0},
                                                {10.0, 0.0}}};

void writeQuantityPage(PageCall& call, const QuantityPage& page) {
  const PathText sampleFile = perEventFileName(call, "H_", page.sampleFilePiece, "bst_", "xls");
  const std::vector<double> values = panelValues(call, sampleFile.used(), page.listingUnit, page.samples);

  // Plotted range: whole numbers around the values the panels draw.
  double lowest = kMissing;
  // The limits start at opposite extremes, so the first value replaces both.
  double highest = -kMissing;
  for (const double v : values) {
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  const double lower = std::floor(lowest);
  double h = highest;
  // For a positive maximum this gives the next whole number strictly above it: 6.3 becomes 6.8 and
  // then 7, and 6.0 becomes 6.5 and then also 7, so a value on a whole number does not sit on the
  // edge of the frame.
  if (static_cast<double>(truncatedInt(h - 0.5)) < h) h += 0.5;
  const double upper = static_cast<double>(truncatedInt(h + 0.5));

  const std::string pageName = pageNameOf(call, "H_", page.pagePiece, page.pageFile);
  const std::string minText = blankFreeNumber(lower, 9, 5);
  const std::string maxText = blankFreeNumber(upper, 9, 5);

  const PageBatch batch = openPageBatch(call, "H_bootst_", page.pagePiece, page.unit, page.kind);
  writeHistogramPageHead(call, batch, true);
  writePageTitle(call, batch, page.title);

  const std::string histogramPath(call.texts.histogramPath.used());
  for (int k = 0; k < 8; ++k) {
    const std::string widthText = blankFreeNumber(page.binWidth[k], 9, 5);
    // The peak is counted with the limits and width read back from their printed texts, so the
    // axis fits the bins GMT draws from those same rounded numbers.
    const int peak =
        drawnPeakCount(values, optionValue(minText), optionValue(maxText), optionValue(widthText));
    const CountAxis axis = BIN(peak, 1.0, call.console);
    CARDPOSITION(call.units, batch.unit, kFrameShifts[k].dx, kFrameShifts[k].dy);
    HistogramPanel panel;
    panel.histogramPath = histogramPath;
    panel.sampleFile = sampleFile.used();
    panel.xAxisOption = std::string(page.xAxisOption[k]);
    panel.binWidth = page.binWidth[k];
    panel.countAxisTop = axis.top;
    panel.axisFrame = std::string(kFrameWestSouth) + minText + "/" + maxText + "/";
    panel.countRangeTop = axis.topInt;
    // The width text completes the -W at the end of frameAndFill. The last frame leaves out -K,
    // which ends the PostScript; a frame added after it would need this test moved.
    panel.frameAndEnding =
        std::string(page.frameAndFill) + widthText + (k == 7 ? " -O >> temp.ps" : " -O -K >> temp.ps");
    writeHistogramPanel(call.units, batch.unit, panel);
  }

  writePageEnd(call, batch, pageName);
  closePageBatch(call, batch);
}

}  // namespace

void writeMagnitudePage(PageCall& call) {
  QuantityPage page;
  page.samples = std::span<const double>(call.event.sampleMagnitude);
  page.binWidth[0] = 0.025;
  // Doubling gives 0.05, 0.1 and 0.2 after the first 0.025.
  for (int k = 1; k < 4; ++k) page.binWidth[k] = page.binWidth[k - 1] * 2.0;
  page.binWidth[4] = 0.3;
  page.binWidth[5] = 0.4;
  page.binWidth[6] = 0.5;
  page.binWidth[7] = 1.0;
  page.sampleFilePiece = "mag_";
  page.listingUnit = kMagnitudeListingUnit;
  page.pagePiece = "mag_";
  page.unit = kMagnitudePageUnit;
  page.kind = MasterBatchKind::magnitudeHistogram;
  page.pageFile = "magnitude_histogram.ps";
  page.title = "Bootstrap Histograms for the Magnitude Variation";
  // The label stays open after "Magnitude bin " because the panel writer prints the bin width
  // there and then closes the quote.
  page.xAxisOption.fill(" -Ba0.25f0.1:\"Magnitude bin ");
  page.frameAndFill = " -JX8/5 -G255/0/255 -L0.5p -Z0 -W";
  writeQuantityPage(call, page);
}

void writeDepthPage(PageCall& call) {
  QuantityPage page;
  page.samples = std::span<const double>(call.event.sampleDepth);
  page.binWidth = {0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 20.0, 25.0};
  page.sampleFilePiece = "epi_dep_";
  page.listingUnit = kDepthListingUnit;
  page.pagePiece = "dep_";
  page.unit = kDepthPageUnit;
  page.kind = MasterBatchKind::depthHistogram;
  page.pageFile = "depth_histogram.ps";
  page.title = "Bootstrap Histograms for the Depth Variation";
  page.xAxisOption = {" -Ba1f2:\"Depth bin ",  " -Ba2f5:\"Depth bin ", " -Ba2f5:\"Depth bin ",
                      " -Ba2f5:\"Depth bin ",  " -Ba2f5:\"Depth bin ", " -Ba2f5:\"Depth bin ",
                      " -Ba5f10:\"Depth bin ", " -Ba5f10:\"Depth bin "};
  page.frameAndFill = " -JX8/5 -G255/255/0 -L0.5p -Z0 -W";
  writeQuantityPage(call, page);
}

}  // namespace quelt
