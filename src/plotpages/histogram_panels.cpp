/*
 * Writes the command lines of one pshistogram or one psrose panel, and supplies the numbers a page
 * needs to scale its axes beforehand. The writers keep no state: the caller passes the unit and
 * ready-made option texts, and the bin width lands between two of them.
 */
#include "plotpages/histogram_panels.h"

#include <cmath>
#include <cstdlib>

#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "plotpages/histogram.h"
#include "plotpages/page_call.h"
#include "plotscripts/batch_text.h"
#include "processing/replicate_listing.h"

namespace quelt {

void writeHistogramPanel(FileUnits& units, int unit, const HistogramPanel& p) {
  const Format layout("(A,F10.5,2(A,I5.5),A,2(I5.5,A))");
  const std::string head =
      "pshistogram " + batchWord(std::string(p.histogramPath) + std::string(p.sampleFile)) + p.xAxisOption;
  // Adding 0.5 before truncation rounds the tick steps: a top of 30 gives 15 (from 15.5) and 8
  // (from 8.0), printed as a00015f00008.
  units.write(unit, layout, head, p.binWidth, "\":/a", truncatedInt(p.countAxisTop / 2.0 + 0.5), "f",
              truncatedInt(p.countAxisTop / 4.0 + 0.5), p.axisFrame, 0, "/", p.countRangeTop,
              p.frameAndEnding);
}

std::vector<double> panelValues(PageCall& call, std::string_view file, int unit,
                                std::span<const double> samples) {
  std::vector<double> values = readReplicateListing(
      call.units, unit, std::string(call.texts.histogramPath.used()) + std::string(file));
  if (!values.empty()) return values;
  for (int i = 0; i < call.samples && i < static_cast<int>(samples.size()); ++i) {
    // The size is tested, so a large negative placeholder is dropped like a positive one.
    if (isPresent(std::fabs(samples[static_cast<std::size_t>(i)])))
      values.push_back(samples[static_cast<std::size_t>(i)]);
  }
  return values;
}

// strtod needs a terminated string, which a view does not promise, hence the copy. Text that does
// not start with a number gives 0.
double optionValue(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

void writeRosePanel(FileUnits& units, int unit, const RosePanel& p) {
  const Format layout("(A,I5.5,A,3(I5.5,A))");
  const std::string head =
      "psrose " + batchWord(std::string(p.histogramPath) + std::string(p.roseFile)) + " -Ba10f10g";
  const int sector = truncatedInt(p.binWidth);
  const std::string range = "/" + std::string(p.zeroText) + "/" + std::string(p.fullText) + " -A";
  units.write(unit, layout, head, sector, "/10g10 -R", 0, "/", p.countAxisTop, range, sector, p.ending);
}

}  // namespace quelt
