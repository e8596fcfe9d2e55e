#pragma once
// The two panel lines of the bootstrap pages: a pshistogram panel and a psrose panel.
//
// Histogram panel, one record with (A,F10.5,2(A,I5.5),A,2(I5.5,A)) over:
//   "pshistogram " + histogram path + sample file + x-axis option (joined), the bin width (F10.5,
//   printed in the axis label after the word bin), '":/a', INT(top/2 + 0.5), "f", INT(top/4 + 0.5),
//   the axis-frame option (ending with the x range and "/"), 0, "/", the count-range top, and the
//   frame, fill, -W bin width text and ending.
// Rose panel, one record with (A,I5.5,A,3(I5.5,A)) over:
//   "psrose " + histogram path + rose file + " -Ba10f10g", INT(bin width), "/10g10 -R", 0, "/",
//   the count-axis top, "/" + the 0 and 360 texts + " -A", INT(bin width), the ending.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quelt {

class FileUnits;
struct PageCall;

struct HistogramPanel {
  std::string_view histogramPath;  // used as given (trimmed by the caller)
  std::string_view sampleFile;
  std::string xAxisOption;
  double binWidth = 0.0;
  double countAxisTop = 0.0;
  std::string axisFrame;
  int countRangeTop = 0;
  std::string frameAndEnding;
};

void writeHistogramPanel(FileUnits& units, int unit, const HistogramPanel& panel);

struct RosePanel {
  std::string_view histogramPath;
  std::string_view roseFile;
  double binWidth = 1.0;
  int countAxisTop = 0;
  std::string_view zeroText;  // "000.00000"
  std::string_view fullText;  // "360.00000"
  std::string_view ending;
};

void writeRosePanel(FileUnits& units, int unit, const RosePanel& panel);

// The values a histogram panel draws: those of its sample listing (`file` in the earthquake's
// HISTOGRAM folder, read back on `unit`) as GMT reads them, or, when the run wrote no listing, the
// present values (below 998 in size) of `samples`.
std::vector<double> panelValues(PageCall& call, std::string_view file, int unit,
                                std::span<const double> samples);

// The number that GMT reads from an option text such as "006.00000" or "-0008.70".
double optionValue(std::string_view text);

// Axis frame texts of the histogram panels.
inline constexpr std::string_view kFrameWestSouth = ":\"Number\":WSne -R";
inline constexpr std::string_view kFrameSouthEast = ":\"Number\":wSnE -R";

}  // namespace quelt
