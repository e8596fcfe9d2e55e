// The event plot block: the earthquake's solution in comment lines and its objects drawn on a map
// already open in "temp.ps" (the density page in pass 1, the method's regional map in pass 2):
// the bootstrap epicentre density, the box and circle, their error figures, the epicentre filled
// with the colour of its depth class and the epicentre error ellipses.
//
// The objects are the per-earthquake GMT files of the export ("F_" + object prefix [+ error
// prefix] + method tag + date + ".gmt" in the event's GMT\INDIVIDUAL\ folder); both passes draw
// the "ep_", "bx_" and "ci_" files. A layer whose file the run did not write (its GMT switch is
// off, or the earthquake has no such object) stays in the block as a comment line. An epicentre
// whose depth lies in no depth class is filled white.

#include <array>
#include <string>
#include <string_view>

#include "mapexport/export_event.h"
#include "mapexport/export_work_area.h"
#include "mapexport/setmigmt.h"
#include "platform/unit_io.h"
#include "plotpages/azimuth_summary.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"
#include "plotscripts/batch_text.h"
#include "run/run_parameters.h"

namespace quelt {

namespace {

constexpr std::string_view kNoClassFill = "255/255/255";

std::string epicentreFillColour(const DepthClasses& classes, double depth) {
  std::string fill(kNoClassFill);
  for (int k = 2; k <= 7; ++k) {
    const double low = classes.limit[static_cast<std::size_t>(k - 2)];
    const double high = classes.limit[static_cast<std::size_t>(k - 1)];
    if (low <= depth && depth <= high) fill = classes.colour[static_cast<std::size_t>(k - 1)].str();
  }
  return fill;
}

class BlockWriter {
 public:
  BlockWriter(PageCall& call, int pass, int unit) : call_(call), pass_(pass), unit_(unit) {}
  void write();

 private:
  void line(const std::string& text) { call_.units.writeLine(unit_, text); }
  // A layer drawn from a per-earthquake GMT file: a comment line when the run did not write the
  // file (its switch is off, or the earthquake has no such object).
  void layer(const std::string& file, const std::string& options) {
    const bool written = call_.area.eventGmtFiles.contains(file);
    line(std::string(written ? "" : "rem ") + "psxy " + batchWord(file) + options);
  }
  std::string fileName(std::string_view piece1, std::string_view piece2) const {
    return std::string(perEventFileName(call_, piece1, piece2, "---", "gmt").used());
  }
  void bootstrapLayers();
  void eventLayers();

  PageCall& call_;
  int pass_;
  int unit_;
};

void BlockWriter::bootstrapLayers() {
  const PageState& st = call_.state;
  const int m = call_.method;
  const std::string colour = call_.style.methodColours[m].str();
  const std::string symbol = " -S" + call_.style.gmtSymbolLetters[m].str() + (pass_ == 1 ? "0.3" : "0.1");
  const std::string bootstrapPath(call_.texts.gmtBootstrapPath.used());
  line("rem psxy " + batchWord(bootstrapPath + fileName("Bootstrap_", "bx_")) + " -R -JM -M -L -W1/" +
       colour + "ta -O -K >> temp.ps");
  line("rem psxy " + batchWord(bootstrapPath + fileName("Bootstrap_", "ep_")) + " -R -JM" + symbol + " -W1/" +
       colour + " -O -K >> temp.ps");
  // The density layers need the density list of this earthquake.
  if (!st.epicentreStatistics) return;
  const std::string grid(st.densityGridFile.head(st.densityGridLength));
  line("rem gradient epicenter density");
  line("del " + grid);
  for (const std::string& text : densityGridLines(call_, "-Jx10")) line(text);
  if (pass_ == 1)
    line("grdview " + grid + " -R -JM -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps");
  else
    line("grdview " + grid + " -R%limits% -J%pro% -Cpalette_epiperc.cpt -Qc  -O -K >> temp.ps");
  line("del " + grid);
}

void BlockWriter::eventLayers() {
  const int m = call_.method;
  const MethodPlotStyle& style = call_.style;
  const std::string colour = style.methodColours[m].str();
  const std::string path(call_.texts.gmtPath.used());
  const std::string symbol = " -S" + style.gmtSymbolLetters[m].str() + (pass_ == 1 ? "0.3" : "0.1");
  const std::array<std::string, 2> errorPrefix = {"bst_", m == 0 ? "err_" : "erh_"};
  const std::array<std::string, 2> texture = {style.lineStyles[1].gmtPenTexture.str(),
                                              style.lineStyles[2].gmtPenTexture.str()};

  line("rem Single box");
  layer(path + fileName("F_", "bx_"), " -R -JM -M -L -W4/" + colour + " -O -K >> temp.ps");
  layer(path + fileName("F_", "ci_"), " -R -JM -SE -M -L -W4/" + colour + " -O -K >> temp.ps");

  line("rem Single box errors");
  for (int kind = 0; kind < 2; ++kind) {
    const std::string box = path + fileName("F_", "bx_" + errorPrefix[kind]);
    const std::string boxOptions = " -R -JM -M -L -W3/" + colour + texture[kind] + " -O -K >> temp.ps";
    layer(box, boxOptions);
    layer(box, boxOptions);
    layer(path + fileName("F_", "ci_" + errorPrefix[kind]),
          " -R -JM -SE -W3/" + colour + texture[kind] + " -O -K >> temp.ps");
  }

  line("rem Epicenter");
  layer(path + fileName("F_", "ep_"), " -R -JM" + symbol + " -W3/" + colour + " -G" +
                                          epicentreFillColour(style.depthClasses, call_.event.depth) +
                                          " -O -K >> temp.ps");

  line("rem Epicenter errors");
  for (int kind = 0; kind < 2; ++kind) {
    layer(path + fileName("F_", "ep_" + errorPrefix[kind]),
          " -R -JM -SE -W3/" + colour + texture[kind] + " -O -K >> temp.ps");
  }
}

void BlockWriter::write() {
  const std::string date = call_.texts.datePart();
  call_.units.write(unit_, Format("(A,2X,I6)"), "rem ", unit_);
  line("rem EVENT:" + date);
  line("rem " + std::string(kSolutionHeader));
  line(solutionDataLine(call_, true));
  line("rem");
  line("rem Bootstrap box, epicenter plot");
  line("rem");
  if (call_.run.bootstrapEnabled) bootstrapLayers();
  line("rem");
  line("rem box, epicenter plot");
  line("rem");
  eventLayers();
  line("rem");
  line("rem END EVENT:" + date);
  line("rem");
}

}  // namespace

void writeEventPlotBlock(PageCall& call, int pass, int unit) { BlockWriter(call, pass, unit).write(); }

}  // namespace quelt
