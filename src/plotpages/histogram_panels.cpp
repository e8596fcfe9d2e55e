#include "plotpages/histogram_panels.h"

#include "platform/unit_io.h"
#include "plotpages/histogram.h"
#include "plotscripts/batch_text.h"

namespace quelt {

void writeHistogramPanel(FileUnits& units, int unit, const HistogramPanel& p) {
  const Format layout("(A,F10.5,2(A,I5.5),A,2(I5.5,A))");
  const std::string head =
      "pshistogram " + batchWord(std::string(p.histogramPath) + std::string(p.sampleFile)) + p.xAxisOption;
  units.write(unit, layout, head, p.binWidth, "\":/a", truncatedInt(p.countAxisTop / 2.0 + 0.5), "f",
              truncatedInt(p.countAxisTop / 4.0 + 0.5), p.axisFrame, 0, "/", p.countRangeTop,
              p.frameAndEnding);
}

void writeRosePanel(FileUnits& units, int unit, const RosePanel& p) {
  const Format layout("(A,I5.5,A,3(I5.5,A))");
  const std::string head =
      "psrose " + batchWord(std::string(p.histogramPath) + std::string(p.roseFile)) + " -Ba10f10g";
  const int sector = truncatedInt(p.binWidth);
  const std::string range = "/" + std::string(p.zeroText) + "/" + std::string(p.fullText) + " -A";
  units.write(unit, layout, head, sector, "/10g10 -R", 0, "/", p.countAxisTop, range, sector, p.ending);
}

}  // namespace quelt
