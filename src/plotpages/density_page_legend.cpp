// Density page: the four framed areas of the page and the legend in the top area (error ellipses,
// epicentre, boxes, density scale, method symbols and depth classes). Only the method styles
// change the legend from one earthquake to the next.

#include <array>
#include <string>
#include <string_view>

#include "mapexport/setmigmt.h"
#include "platform/unit_io.h"
#include "plotpages/page_call.h"
#include "plotpages/page_steps.h"

namespace quelt {

namespace {

// Opposite corners of one framed area, in the units of -Jx1, with the complete psxy line that
// draws it.
struct FrameArea {
  double x1, x2, y1, y2;
  std::string_view drawing;
};

// Only the last area has no -G option, so its interior stays unfilled and the background shows
// through. The areas do not overlap: one ends at y 19.0 and the next starts at 19.2.
constexpr std::array<FrameArea, 4> kFrames = {{
    {0.5, 20.5, 0.5, 7.5, "psxy plot_frame.gmt -R -Jx1 -M -W1/0/0/255 -G200/200/255 -O -K >> temp.ps"},
    {0.5, 20.5, 25.5, 29.2, "psxy plot_frame.gmt -R -Jx1 -M -W1/0/0/255 -G180/180/205 -O -K >> temp.ps"},
    {0.5, 20.5, 19.2, 25.2, "psxy plot_frame.gmt -R -Jx1 -M -W1/255/0/255 -G200/200/255 -O -K >> temp.ps"},
    {0.5, 20.5, 7.7, 19.0, "psxy plot_frame.gmt -R -Jx1 -M -W1/255/0/0 -O -K >> temp.ps"},
}};

// The lines go out exactly as given, so doubled percent signs and redirections are up to the
// caller.
void writeLines(FileUnits& u, int unit, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) u.writeLine(unit, line);
}

// Outlines each area with five points, the first corner repeated to close it. The first echo
// starts plot_frame.gmt with > and the other four append with >>, so the points must keep this
// order.
void writeFrames(FileUnits& u, int unit) {
  const Format corner("(A,2F6.1,A)");
  for (const FrameArea& f : kFrames) {
    u.writeLine(unit, "del plot_frame.gmt");
    u.write(unit, corner, "echo", f.x1, f.y1, "  > plot_frame.gmt");
    u.write(unit, corner, "echo", f.x2, f.y1, " >> plot_frame.gmt");
    u.write(unit, corner, "echo", f.x2, f.y2, " >> plot_frame.gmt");
    u.write(unit, corner, "echo", f.x1, f.y2, " >> plot_frame.gmt");
    u.write(unit, corner, "echo", f.x1, f.y1, " >> plot_frame.gmt");
    u.writeLine(unit, f.drawing);
  }
  u.writeLine(unit, "del plot_frame.gmt");
}

// Each entry is an ellipse, a cross at the same centre and a text. Both ellipses have the same
// size and tilt, so the pen texture alone tells them apart. It is joined straight onto the pen and
// has to bring its own separator.
void writeEllipseEntries(FileUnits& u, int unit, std::string_view dashed, std::string_view dotted) {
  const std::string ellipsePen = "psxy ellipse.gmt -R -Jx1 -Se -W3/0/0/0";
  writeLines(u, unit,
             {"REM BOOTSTRAP ERROR ELLIPSE", "del ellipse.gmt",
              "echo    1.5  28.6     160     0.7   0.3 > ellipse.gmt"});
  u.writeLine(unit, ellipsePen + std::string(dashed) + " -O -K >> temp.ps");
  writeLines(
      u, unit,
      {"del ellipse.gmt", "REM BOOTSTRAP EPICENTER ", "del epicenter.gmt",
       "echo    1.5  28.6   > epicenter.gmt", "psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/0/0/0 -O -K >> temp.ps",
       "del epicenter.gmt", "del text.txt",
       "echo    2.7  28.6    9     0     2  LM  Epicenter and Bootstrap Error Ellipse > text.txt",
       "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});
  writeLines(u, unit,
             {"REM", "REM HESSIAN ERROR ELLIPSE", "del ellipse.gmt",
              "echo    1.5  27.8     160     0.7   0.3 > ellipse.gmt"});
  u.writeLine(unit, ellipsePen + std::string(dotted) + " -O -K >> temp.ps");
  writeLines(
      u, unit,
      {"del ellipse.gmt", "REM EPICENTER", "del epicenter.gmt", "echo    1.5  27.8   > epicenter.gmt",
       "psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/0/0/0 -O -K >> temp.ps", "del epicenter.gmt", "del text.txt",
       "echo    2.7  27.8    9     0     2  LM  Epicenter and Hessian Error Ellipse > text.txt",
       "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});
}

// The seismogenic box keeps a plain pen; the bootstrap azimuth box takes the dashed texture and
// the Hessian one the dotted, matching the ellipse entries. The outlines are given point by point;
// the -Sr symbol variants stand behind rem, so cmd does not run them.
void writeBoxEntries(FileUnits& u, int unit, std::string_view dashed, std::string_view dotted) {
  writeLines(
      u, unit,
      {"REM SEISMOGENIC BOX", "del rectangle.gmt", "rem echo   12.0  28.6    0.5   0.25 > rectangle.gmt",
       "rem psxy rectangle.gmt -R -Jx1 -Sr -W5/0/0/0 -O -K >> temp.ps", "echo  10.0   28.3   > rectangle.gmt",
       "echo   9.7   28.7  >> rectangle.gmt", "echo   8.6   28.0  >> rectangle.gmt",
       "echo   8.9   27.6  >> rectangle.gmt", "echo  10.0   28.3  >> rectangle.gmt",
       "psxy rectangle.gmt -R -Jx1 -M -W5/0/0/0 -O -K >> temp.ps", "del rectangle.gmt", "del text.txt",
       "echo  10.2  28.1    9     0     2  LM  Seismogenic Box > text.txt",
       "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});

  const std::string d(dashed);
  const std::string t(dotted);
  writeLines(u, unit,
             {"REM BOX_AZIMUTH BOOTSTRAP ERROR", "del rectangle.gmt",
              "rem echo   12.0  28.6    0.5   0.25 > rectangle.gmt"});
  u.writeLine(unit, "rem psxy rectangle.gmt -R -Jx1 -Sr -W3/0/0/0" + d + " -O -K >> temp.ps");
  writeLines(u, unit,
             {"echo   14.6   28.9   > rectangle.gmt", "echo   14.45  29.1  >> rectangle.gmt",
              "echo   13.4   28.4  >> rectangle.gmt", "echo   13.55  28.2  >> rectangle.gmt",
              "echo   14.65  28.9  >> rectangle.gmt"});
  u.writeLine(unit, "psxy rectangle.gmt -R -Jx1 -M -W3/0/0/0" + d + " -O -K >> temp.ps");
  writeLines(u, unit,
             {"del rectangle.gmt", "del text.txt",
              "echo   15.2  28.6    9     0     2  LM  Bootstrap Azimuth Box std > text.txt",
              "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});

  writeLines(u, unit,
             {"REM BOX_AZIMUTH HESSIAN ERROR", "del rectangle.gmt",
              "rem echo   12.0  28.3    0.5   0.25 > rectangle.gmt"});
  u.writeLine(unit, "rem psxy rectangle.gmt -R -Jx1 -Sr -W6/0/0/0" + t + " -O -K >> temp.ps");
  writeLines(u, unit,
             {"echo   14.6   28.1   > rectangle.gmt", "echo   14.45  28.3  >> rectangle.gmt",
              "echo   13.4   27.6  >> rectangle.gmt", "echo   13.55  27.4  >> rectangle.gmt",
              "echo   14.65  28.1  >> rectangle.gmt"});
  u.writeLine(unit, "psxy rectangle.gmt -R -Jx1 -M -W6/0/0/0" + t + " -O -K >> temp.ps");
  writeLines(u, unit,
             {"del rectangle.gmt", "del text.txt",
              "echo   15.2  27.8    9     0    2  LM  Hessian Azimuth Box std > text.txt",
              "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});
}

// The index k picks the symbol and the colour and is also the number printed in the label, so the
// style needs at least six entries in both arrays.
void writeMethodEntries(FileUnits& u, int unit, const MethodPlotStyle& style) {
  u.writeLine(unit, "REM METHODS SYMBOLS");
  const Format point("(2(A,F5.2),A)");
  const Format label("(2(A,F5.2),A,I1,A)");
  // Row and column of each method: rows 2 and 3 hold two methods, rows 1 and 4 one. Method 0
  // stands at x 0.9, y 27.8 - 0.4 - 0.4 = 27.0; method 2 at x 0.9 + 3.8 = 4.7, y 26.6; method 5 at
  // y 25.8, still above the frame's lower edge at 25.5.
  constexpr std::array<int, 6> kRow = {1, 2, 2, 3, 3, 4};
  constexpr std::array<bool, 6> kSecond = {false, false, true, false, true, false};
  for (int k = 0; k < 6; ++k) {
    const double step = 0.4;
    const double y = 27.8 - step - kRow[k] * step;
    const double first = 0.4 + 0.5;
    const double x = kSecond[k] ? first + 3.3 + 0.5 : first;
    u.writeLine(unit, "REM EPICENTER ");
    u.writeLine(unit, "del epicenter.gmt");
    u.write(unit, point, "echo   ", x, "   ", y, "  > epicenter.gmt");
    u.writeLine(unit, "psxy epicenter.gmt -R -Jx1  -S" + style.gmtSymbolLetters[k].str() +
                          "0.3 -W1/0/0/0 -O -K >> temp.ps");
    u.writeLine(unit, "del epicenter.gmt");
    u.writeLine(unit, "del line.gmt");
    u.write(unit, point, "echo   ", x + 0.8, "   ", y, "   > line.gmt");
    u.write(unit, point, "echo   ", x + 1.4, "   ", y, "  >> line.gmt");
    u.writeLine(unit, "psxy line.gmt -R -Jx1 -W8/" + style.methodColours[k].str() + " -O -K >> temp.ps");
    u.writeLine(unit, "del line.gmt");
    u.writeLine(unit, "del text.txt");
    // The blank before > is needed: cmd takes a single digit directly before > as a handle number,
    // and the method number would vanish from the label. I1 has room for one digit.
    u.write(unit, label, "echo   ", x + 1.6, "  ", y, "  9    0   2  LM  Method n. ", k, " > text.txt");
    u.writeLine(unit, "pstext text.txt -R -Jx1 -O -K >> temp.ps");
    u.writeLine(unit, "del text.txt");
  }
}

// Writes the depth classes from top to bottom, each as a colour block with its label. Classes 1
// and 3 get a thin block and a single depth; the others get a range from the previous limit to
// their own.
void writeDepthEntries(FileUnits& u, int unit, const DepthClasses& classes) {
  u.writeLine(unit, "REM DEPTH PALETTE");
  const Format corner("(2(A,F7.3),A)");
  const Format single("(3(A,F6.2),A)");
  const Format range("(4(A,F6.2),A)");
  double base = 27.6;
  for (int k = 1; k <= 7; ++k) {
    const bool thin = k == 1 || k == 3;
    const double h = thin ? 0.07 : 0.15;
    // The half height is h, and base carries over from class to class, so the classes must be
    // taken in order. Class 1: base 27.6 - 0.025 - 0.14 = 27.435, centre 27.47, block from 27.54
    // down to 27.40. Class 7 ends at 25.57, just inside the frame's lower edge at 25.5.
    base = base - 0.025 - 2.0 * h;
    const double centre = base + h / 2.0;
    const double top = centre + h;
    const double bottom = centre - h;
    const std::string colour = classes.colour[static_cast<std::size_t>(k - 1)].str();
    u.writeLine(unit, "del blockdepth.gmt");
    u.write(unit, corner, "echo   ", 9.6, "  ", top, "   > blockdepth.gmt");
    u.write(unit, corner, "echo   ", 10.0, "  ", top, "  >> blockdepth.gmt");
    u.write(unit, corner, "echo   ", 10.0, "  ", bottom, "  >> blockdepth.gmt");
    u.write(unit, corner, "echo   ", 9.6, "  ", bottom, "  >> blockdepth.gmt");
    u.write(unit, corner, "echo   ", 9.6, "  ", top, "  >> blockdepth.gmt");
    // Outline and fill share one colour, so no border shows around the block.
    u.writeLine(unit, "psxy blockdepth.gmt -R -Jx1 -M -G" + colour + " -W1/" + colour + " -O -K >> temp.ps");
    u.writeLine(unit, "del blockdepth.gmt");
    u.writeLine(unit, "del text.txt");
    const double bound = classes.limit[static_cast<std::size_t>(k - 1)];
    if (thin) {
      u.write(unit, single, "echo  ", 10.2, "  ", centre, "   8    0    2  LM  Depth ", bound, " > text.txt");
    } else {
      // Index k - 2 is valid because class 1 is thin and does not get here; as a range it would
      // read before the start of the array.
      const double previous = classes.limit[static_cast<std::size_t>(k - 2)];
      u.write(unit, range, "echo  ", 10.2, "  ", centre, "   8    0    2  LM  Depth ", previous, " - ", bound,
              " > text.txt");
    }
    u.writeLine(unit, "pstext text.txt -R -Jx1 -O -K >> temp.ps");
    u.writeLine(unit, "del text.txt");
  }
}

}  // namespace

// Writes the first drawing lines of the page, so it must run before the panels and maps. The
// density scale reads palette_epiperc.cpt, which the batch has to have made by then.
void writeDensityPageLegend(PageCall& call, const PageBatch& batch) {
  FileUnits& u = call.units;
  const int unit = batch.unit;
  const MethodPlotStyle& style = call.style;
  const std::string dashed = style.lineStyles[1].gmtPenTexture.str();
  const std::string dotted = style.lineStyles[2].gmtPenTexture.str();

  // With -K but no -O, and a single >, this starts temp.ps; the legend lines after it add to the
  // file with -O -K and >>. Their bare -R makes GMT reuse the region given here.
  u.writeLine(unit, "psbasemap -R%orientdim% -Jx1 -G255/255/205 -K > temp.ps");
  u.writeLine(unit, ruleLine());
  u.writeLine(unit, "REM LEGEND");
  u.writeLine(unit, ruleLine());
  writeLines(u, unit, {"REM", "REM frame", "REM"});
  // The frames come first because GMT paints later layers over earlier ones: a filled frame would
  // hide the entries.
  writeFrames(u, unit);
  writeLines(u, unit, {"REM", "REM LEGEND", "REM"});
  writeEllipseEntries(u, unit, dashed, dotted);
  writeBoxEntries(u, unit, dashed, dotted);
  // A percent sign is written "%%" in a batch line: cmd drops a lone one.
  writeLines(u, unit,
             {"REM", "REM PSSCALE BOOTSTRAP EPICENTER DENSITY %%", "REM",
              "psscale -D16.75/26.5/6/0.3h -Cpalette_epiperc.cpt -L -E -O -K >> temp.ps", "del text.txt",
              "echo   16.75  26.8     9     0       2  CM  Bootstrap Epicenter Density (%%) > text.txt",
              "pstext text.txt -R -Jx1 -O -K >> temp.ps", "del text.txt"});
  writeMethodEntries(u, unit, style);
  writeDepthEntries(u, unit, style.depthClasses);
}

}  // namespace quelt
