/*
 * Writes the batch lines of a page that compares seven methods in ten panels. PLOTDFRNC starts
 * temp.ps with a title, then for each panel echoes one row of values and errors into data.dat,
 * takes the y range from panelRange and the axis steps from interval, and draws three psxy layers
 * from that data. Each panel moves the plot origin relative to the one before it, so the panels
 * have to be written in order.
 */
#include "plotscripts/plotdfrnc.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/file_units.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/map_region.h"

namespace quelt {

namespace {

const Format kPanelHead("('REM ******* plot ',I5,'*************')");
const Format kDataLine("('echo ',I5,2X,F9.3,2X,F9.3,A)");
const Format kInterval("(I5.5)");

constexpr std::string_view kPen = "-W2/255/0/0 ";
constexpr std::string_view kFill = "-G255/0/0   ";

struct Range {
  double low;
  double high;
};

// The first present value seeds both ends, so the starting 0 to 1 survives only when the whole row
// is missing.
Range panelRange(int panel, const std::array<double, 7>& values) {
  if (panel == 1) return {0.0, 180.0};
  bool any = false;
  Range r{0.0, 1.0};
  for (double v : values) {
    if (isMissing(v)) continue;
    if (!any) r = {v, v};
    r.low = std::min(r.low, v);
    r.high = std::max(r.high, v);
    any = true;
  }
  // Equal ends would make an axis of zero length; seven values of 5.0 give 4.0 to 6.0.
  if (any && r.low == r.high) r = {r.low - 1.0, r.high + 1.0};
  return r;
}

// The step is cut to a whole number and held between 1 and 99999, the most that five digits can
// show. A span of 180 gives 180 / 4 = 45, written 00045; a span of 2 gives 0.5, raised to 1.
std::string interval(double span, double divisor) {
  const double step = std::floor(span / divisor);
  const int value = step >= 1.0 && step < 99999.0 ? static_cast<int>(step) : (step >= 99999.0 ? 99999 : 1);
  return writeText(kInterval, value);
}

}  // namespace

std::string blankFreeLimit(double value) { return regionLimitText(value, 7, 2); }

MethodPanelLabels defaultMethodPanelLabels() {
  MethodPanelLabels labels;
  labels[0] = "AZIMUTH";
  for (std::size_t i = 1; i < labels.size(); ++i) labels[i] = "VALUE";
  return labels;
}

void PLOTDFRNC(FileUnits& units, int unit, std::string_view pageName, const MethodPanelTable& values,
               const MethodPanelTable& errors, const MethodPanelLabels& labels) {
  std::string name(pageName.substr(0, std::min<std::size_t>(pageName.size(), 300)));
  name.resize(300, ' ');
  const std::string rule90 = asteriskRule(90);

  units.writeLine(unit, "REM " + std::string(54, '#'));
  units.writeLine(unit, "del temp.ps");
  units.writeLine(unit, "del PS\\" + name);
  units.writeLine(unit, rule90);
  units.writeLine(unit, "REM temp");
  units.writeLine(unit, rule90);
  // Without -O this command starts temp.ps anew; the later layers append with -O, and -K keeps the
  // plot open for them.
  units.writeLine(unit, "psbasemap -R%orientdim% -Jx1 -G255 -K > temp.ps");
  units.writeLine(unit, rule90);
  units.writeLine(unit, "del text.txt");
  units.writeLine(
      unit, "echo   10.5   28.9    10     0       2  CM Difference comparison among Methods > text.txt");
  units.writeLine(unit, "pstext text.txt -R -Jx1 -O -K >> temp.ps");
  units.writeLine(unit, "del text.txt");

  for (int panel = 1; panel <= 10; ++panel) {
    const std::array<double, 7>& row = values[panel - 1];
    units.writeLine(unit, "");
    units.write(unit, kPanelHead, panel);
    units.writeLine(unit, "");
    units.writeLine(unit, "del data.dat");
    for (int m = 0; m <= 6; ++m) {
      // Method 0 creates data.dat and the others append to it. The blanks before the redirection
      // are needed, because cmd reads a single digit touching it as a handle number.
      units.write(unit, kDataLine, m, row[m], errors[panel - 1][m], m == 0 ? "  > data.dat" : " >> data.dat");
    }

    const Range y = panelRange(panel, row);
    std::string xShift;
    std::string yShift;
    // Even panels step right in the same row, odd ones go back left and one row down. Panel 9 thus
    // ends at 23 - 4 * 5.5 = 1 above the starting origin.
    if (panel == 1) {
      xShift = " -X2    ";
      yShift = " -Y23   ";
    } else if (panel % 2 == 0) {
      xShift = " -X8.5  ";
      yShift = " -Y0    ";
    } else {
      xShift = " -X-8.5 ";
      yShift = " -Y-5.5 ";
    }
    // The value axis on the hundredths of its limit texts, outwards, so that no point falls off it.
    std::string frame = "psxy data.dat  -R";
    frame += blankFreeLimit(0.0) + "/" + blankFreeLimit(6.0) + "/" + blankFreeLimit(limitBelow(y.low, 0.01)) +
             "/" + blankFreeLimit(limitAbove(y.high, 0.01));
    frame += " -JX8/5 -Ba5f1:\"";
    frame += " Methods ";
    frame += "\":/a";
    frame += interval(y.high - y.low, 4.0) + "f" + interval(y.high - y.low, 20.0);
    frame += ":\"" + std::string(labels[panel - 1].view()) + "\":WSne  ";
    frame += " -Sc0.2 " + std::string(kPen) + " " + std::string(kFill) + " " + xShift + " " + yShift;
    frame += " -O -K >> temp.ps";
    units.writeLine(unit, frame);
    // These layers carry no shift and a bare -R -JX, so they fall on the frame just drawn. -Ey
    // reads the error from the third column, so data.dat may be deleted only after both.
    for (std::string_view palette : {" -Cpalette_estd.cpt ", " -Cpalette_bstr.cpt "}) {
      units.writeLine(unit, "psxy data.dat  -R -JX -Ey " + std::string(kPen) + " " + std::string(kFill) +
                                " " + std::string(palette) + " -O -K >> temp.ps");
    }
    units.writeLine(unit, "");
    units.writeLine(unit, "del data.dat");
  }
  units.writeLine(unit, "");
  units.writeLine(unit, asteriskRule(103));
}

}  // namespace quelt
