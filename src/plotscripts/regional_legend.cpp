/*
 * Writes one batch file that draws the legend of the regional map. Legend::write opens the unit,
 * puts out the head and the palette commands, then calls samples, methodEntries and depthBlocks
 * and closes the unit. The palettes come before samples because its colour scales read them when
 * the batch runs. samples also issues the psbasemap that starts temp.ps and sets the region, so
 * the other two parts, which only overlay with a bare -R, have to follow it. Positions are plain
 * sheet coordinates, and the small data files are created, plotted and deleted again for each
 * item.
 */
#include "plotscripts/regional_legend.h"

#include <array>
#include <string>

#include "mapexport/setmigmt.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "plotscripts/dem_palette_lines.h"
#include "plotscripts/gmteebm.h"
#include "plotscripts/plot_batches.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/setting_bat.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// Each repeat group takes a text and then a number, and the final A takes the redirection. The
// arguments of a write have to alternate in the same way.
const Format kMethodPoint("(2(A,F5.2),A)");
const Format kMethodLabel("(2(A,F5.2),A,I1,A)");
const Format kBlockCorner("(2(A,F7.3),A)");
const Format kDepthLabel("(3(A,F6.2),A)");
const Format kDepthRangeLabel("(4(A,F6.2),A)");

// Every label passes through the same text.txt, so this line has to come after the echo that fills
// the file and before the del that removes it.
constexpr std::string_view kPstext = "pstext text.txt -R -Jx1 -O -K >> temp.ps";

// Holds what one writing of the legend needs; write is the single entry point, and it both opens
// and closes the unit.
class Legend {
 public:
  Legend(RunContext& ctx, const MethodPlotStyle& style)
      : ctx_(ctx), units_(ctx.units), style_(style), unit_(kLegendBatchUnit) {}

  void write();

 private:
  void line(std::string_view text) { units_.writeLine(unit_, text); }
  void lines(std::initializer_list<std::string_view> texts) {
    for (std::string_view t : texts) line(t);
  }
  void samples();
  void methodEntries();
  void depthBlocks();

  // Context and style are held by reference, so both must outlive the object; writeRegionalLegend
  // keeps it only for the length of its call.
  RunContext& ctx_;
  FileUnits& units_;
  const MethodPlotStyle& style_;
  int unit_;
  // The whole line is 38 characters long: "REM " and 34 asterisks.
  const std::string r38_ = "REM " + std::string(34, '*');
  const std::string rule_ = asteriskRule(90);
};

// Every sample uses the colour of method 0. Bootstrap and Hessian items differ only in the pen
// texture, which is joined directly to the colour in the -W option.
void Legend::samples() {
  const std::string colour(style_.methodColours[0].view());
  const std::string bootstrap(style_.lineStyles[1].gmtPenTexture.view());
  const std::string hessian(style_.lineStyles[2].gmtPenTexture.view());
  const std::string pstext(kPstext);

  lines({r38_, "REM LEGEND", "psbasemap -R%orientdim% -Jx1 -G255/255/255 -K > temp.ps"});

  // The echoed columns are x, y, direction and the two axes. The epicentre cross below uses the
  // same 3.0 and 5.2, so it sits in the centre of the ellipse; move both together.
  lines({r38_, "REM BOOTSTRAP ERROR ELLIPSE", "del ellipse.gmt",
         "echo    3.0   5.2     160     0.7   0.3 > ellipse.gmt"});
  line("psxy ellipse.gmt -R -Jx1 -Se -W3/" + colour + bootstrap + " -O -K >> temp.ps");
  line("del ellipse.gmt");

  lines({r38_, "REM EPICENTER", "del epicenter.gmt", "echo    3.0   5.2   > epicenter.gmt"});
  line("psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/" + colour + " -O -K >> temp.ps");
  lines({"del epicenter.gmt", "del text.txt",
         "echo    4.2   5.2    9       0       2  LM  Epicenter and Bootstrap Error Ellipse > text.txt",
         pstext, "del text.txt"});

  // The Hessian pair repeats the bootstrap pair 0.8 lower, at y 4.4 instead of 5.2.
  lines({r38_, "REM HESSIAN ERROR ELLIPSE", "del ellipse.gmt",
         "echo    3.0   4.4     160     0.7   0.3 > ellipse.gmt"});
  line("psxy ellipse.gmt -R -Jx1 -Se -W3/" + colour + hessian + " -O -K >> temp.ps");
  line("del ellipse.gmt");

  lines({r38_, "REM EPICENTER", "del epicenter.gmt", "echo    3.0   4.4   > epicenter.gmt"});
  line("psxy epicenter.gmt -R -Jx1 -Sx0.4 -W3/" + colour + " -O -K >> temp.ps");
  lines({"del epicenter.gmt", "del text.txt",
         "echo    4.2   4.4    9       0       2  LM  Epicenter and Hessian Error Ellipse > text.txt", pstext,
         "del text.txt"});

  // The box is given by its corner points and drawn as a line. The "rem echo" line reaches the
  // batch as a remark and has no effect there.
  lines({r38_, "REM RECTANGLE BOX", "del rectangle.gmt",
         "rem echo   11.0   4.7     0.5   0.25 > rectangle.gmt", "echo   11.6    5.1   > rectangle.gmt",
         "echo   11.45   5.3  >> rectangle.gmt", "echo   10.4    4.6  >> rectangle.gmt",
         "echo   10.55   4.4  >> rectangle.gmt", "echo   11.65   5.1  >> rectangle.gmt"});
  line("psxy rectangle.gmt -R -Jx1 -M -W3/" + colour + " -O -K >> temp.ps");
  lines({"del rectangle.gmt", "del text.txt", "echo   12.2   4.7    9     0     2  LM  Box > text.txt",
         pstext, "del text.txt"});

  // These are the corners of the plain box moved 3.0 right and 0.4 up: 11.6, 5.1 becomes 14.6,
  // 5.5.
  lines({r38_, "REM BOX_AZIMUTH BOOTSTRAP ERROR", "del rectangle.gmt",
         "rem echo   14.0   5.2     0.5   0.25 > rectangle.gmt", "echo   14.6    5.5   > rectangle.gmt",
         "echo   14.45   5.7  >> rectangle.gmt", "echo   13.4    5.0  >> rectangle.gmt",
         "echo   13.55   4.8  >> rectangle.gmt", "echo   14.65   5.5  >> rectangle.gmt"});
  line("psxy rectangle.gmt -R -Jx1 -M -W3/" + colour + bootstrap + " -O -K >> temp.ps");
  lines({"del rectangle.gmt", "del text.txt",
         "echo   15.2   5.2    9     0     2   LM  Bootstrap Azimuth Box std > text.txt", pstext,
         "del text.txt"});

  // The same corners again, 0.8 below the bootstrap box: 14.6, 5.5 becomes 14.6, 4.7.
  lines({r38_, "REM BOX_AZIMUTH HESSIAN ERROR", "del rectangle.gmt",
         "rem echo   14.0   4.4     0.5   0.25 > rectangle.gmt", "echo   14.6    4.7   > rectangle.gmt",
         "echo   14.45   4.9  >> rectangle.gmt", "echo   13.4    4.2  >> rectangle.gmt",
         "echo   13.55   4.0  >> rectangle.gmt", "echo   14.65   4.7  >> rectangle.gmt"});
  line("psxy rectangle.gmt -R -Jx1 -M -W3/" + colour + hessian + " -O -K >> temp.ps");
  lines({"del rectangle.gmt", "del text.txt",
         "echo   15.2   4.4    9     0     2   LM  Hessian Azimuth Box std > text.txt", pstext,
         "del text.txt"});

  // The horizontal scale is centred on x = 15.75 and 8.0 long, so it runs from 11.75 to 19.75, and
  // its title is centred on the same x.
  lines({r38_, "REM PSSCALE BOX AZIMUTH ERROR",
         "psscale -D15.75/3.7/8.0/0.3h -Cpalette_angle.cpt -L -E -O -K >> temp.ps", "del text.txt",
         "echo   15.75   2.5    9       0       2  CM  Azimuth standard deviation degrees > text.txt", pstext,
         "del text.txt"});

  // A percent sign is written "%%" in a batch line: cmd drops a lone one.
  lines({r38_, "REM PSSCALE BOOTSTRAP EPICENTER DENSITY %%",
         "psscale -D15.75/2/8.0/0.3h -Cpalette_epiperc.cpt -L -E -O -K >> temp.ps", "del text.txt",
         "echo   15.75   0.8     9    0    2  CM  Bootstrap Epicenter Density (%%) > text.txt", pstext,
         "del text.txt"});

  // This scale is written as remarks only. It has the same position as the density scale above,
  // 15.75/2, so activating it as it stands would draw one over the other.
  lines({r38_, "REM PSSCALE BOOTSTRAP AZIMUTH %%",
         "rem psscale -D15.75/2/8.0/0.3h -Cpalette_percentage.cpt -B5 -E -O -K >> temp.ps",
         "rem del text.txt",
         "rem echo   15.75   0.8    9    0    2  CM  Bootstrap direction percentage (%%) > text.txt",
         "rem pstext text.txt -R -Jx1 -O -K >> temp.ps", "rem del text.txt"});

  line(r38_);
}

// Each entry is a row of symbol, line and label at x 1.6, 2.6 to 3.6 and 4.6.
void Legend::methodEntries() {
  for (int k = 0; k <= 5; ++k) {
    const std::size_t m = static_cast<std::size_t>(k);
    // Rows go down by 0.4, from 3.2 for method 0 to 1.2 for method 5.
    const double y = 3.2 - 0.4 * k;
    line("REM EPICENTER ");
    line("del epicenter.gmt");
    units_.write(unit_, kMethodPoint, "echo   ", 1.6, "   ", y, "  > epicenter.gmt");
    line("psxy epicenter.gmt -R -Jx1  -S" + std::string(style_.gmtSymbolLetters[m].view()) +
         "0.3 -W1/0/0/0 -O -K >> temp.ps");
    line("del epicenter.gmt");
    line("del line.gmt");
    // Two echoed points make the line: the first creates line.gmt, the second must append.
    units_.write(unit_, kMethodPoint, "echo   ", 2.6, "   ", y, "   > line.gmt");
    units_.write(unit_, kMethodPoint, "echo   ", 3.6, "   ", y, "  >> line.gmt");
    line("psxy line.gmt -R -Jx1 -W3/" + std::string(style_.methodColours[m].view()) + " -O -K >> temp.ps");
    line("del line.gmt");
    line("del text.txt");
    // The label format gives the method number one digit. The blank before the redirection keeps
    // cmd from taking that digit as a handle number.
    units_.write(unit_, kMethodLabel, "echo   ", 4.6, "  ", y, "  9    0   2  LM  Method n. ", k,
                 " > text.txt");
    line(kPstext);
    line("del text.txt");
  }
}

void Legend::depthBlocks() {
  const DepthClasses& classes = style_.depthClasses;
  // Classes are counted from 1 here, while the limit array starts at 0.
  auto d = [&](int i) { return classes.limit[static_cast<std::size_t>(i - 1)]; };
  double y0 = 3.4;
  for (int i = 1; i <= 7; ++i) {
    const double h = (i == 1 || i == 3) ? 0.1 : 0.2;
    // y0 is carried from block to block, so the order of the classes fixes their places. Class 1
    // has h = 0.1: y0 = 3.4 - 0.03 - 0.2 = 3.17, yc = 3.22, and the block reaches from 3.12 to
    // 3.32. Class 2 has h = 0.2 and y0 = 2.74, which gives 2.64 to 3.04.
    y0 = y0 - 0.03 - 2.0 * h;
    const double yc = y0 + h / 2.0;
    const double top = yc + h;
    const double bottom = yc - h;
    const std::string colour(classes.colour[static_cast<std::size_t>(i - 1)].view());
    line("del blockdepth.gmt");
    units_.write(unit_, kBlockCorner, "echo   ", 7.6, "   ", top, "   > blockdepth.gmt");
    units_.write(unit_, kBlockCorner, "echo   ", 8.0, "   ", top, "  >> blockdepth.gmt");
    units_.write(unit_, kBlockCorner, "echo   ", 8.0, "   ", bottom, "  >> blockdepth.gmt");
    units_.write(unit_, kBlockCorner, "echo   ", 7.6, "   ", bottom, "  >> blockdepth.gmt");
    // The first corner is repeated to close the outline.
    units_.write(unit_, kBlockCorner, "echo   ", 7.6, "   ", top, "  >> blockdepth.gmt");
    line("psxy blockdepth.gmt -R -Jx1 -M -G" + colour + " -W1/" + colour + " -O -K >> temp.ps");
    line("del blockdepth.gmt");
    line("del text.txt");
    // Classes 1 and 3 show only their own limit. The others show the previous limit too, as class
    // 2 does with d(1) - d(2). Class 1 has to stay in this branch, since d(0) would index before
    // the array.
    if (i == 1 || i == 3) {
      units_.write(unit_, kDepthLabel, "echo   ", 8.2, "    ", yc, "   9     0     2  LM  Depth ", d(i),
                   " > text.txt");
    } else {
      units_.write(unit_, kDepthRangeLabel, "echo   ", 8.2, "    ", yc, "   9     0     2  LM  Depth ",
                   d(i - 1), " - ", d(i), " > text.txt");
    }
    line(kPstext);
    line("del text.txt");
  }
}

void Legend::write() {
  const RunParameters& run = ctx_.params;
  const FolderText& cards = ctx_.folders.cardsFolder;
  openPlotFile(units_, unit_, regionalLegendPath(cardsFolderPath(ctx_)));
  const BatchHeadSettings head{run.ghostscriptGiven, run.ghostscriptCommand.view(), run.gmtEnvGiven,
                               run.gmtEnvBatch.view()};
  GMTEEBMPLUS(units_, head, run.demPath.view(), run.outputPath.view(), cards.text.view(), unit_);

  // Old palettes are deleted first, so a failing makecpt cannot leave one from an earlier run to
  // be used.
  lines({rule_, "REM PALETTE", "del dempalette.cpt", "del palette_epiperc.cpt", "del palette_angle.cpt",
         "del palette_percentage.cpt"});
  for (std::string_view l : kDemPaletteLines) line(l);
  line(makecptLine(run.anglePaletteRange.view(), "1/90/2", "palette_angle.cpt"));
  // One card serves both percentage palettes. When it is given they get the same range; only the
  // defaults differ, with steps of 5 and 10.
  line(makecptLine(run.percentPaletteRange.view(), "0/100/5", "palette_percentage.cpt"));
  line(makecptLine(run.percentPaletteRange.view(), "0/100/10", "palette_epiperc.cpt"));

  lines({rule_, "del temp.ps", "del box_RGB.dat", "del box_bd_RGB.dat", "REM temp", rule_});
  samples();
  methodEntries();
  line(r38_);
  depthBlocks();
  lines({rule_, "REM END LEGEND", rule_});
  // Closing the unit ends the batch file only; the plot temp.ps still lacks its final layer, as
  // every command here carries -K.
  units_.close(unit_);
}

}  // namespace

// Each piece passes through a 12-character text and is cut at its first blank, so no padding gets
// into the path. Nothing is inserted after cardsPath.
std::string regionalLegendPath(std::string_view cardsPath) {
  return std::string(cardsPath) + nameUpToBlank(FixedText<12>("Resume_").view()) +
         nameUpToBlank(FixedText<12>("R_Legend").view()) + ".bat";
}

void writeRegionalLegend(RunContext& ctx, const MethodPlotStyle& style) {
  Legend legend(ctx, style);
  legend.write();
}

}  // namespace quelt
