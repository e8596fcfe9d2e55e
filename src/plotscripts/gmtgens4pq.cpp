/*
 * Writes the batch lines for an intensity map with a legend strip below it. GMTGENS4PQ starts
 * temp.ps with a blank sheet, draws the legend in sheet centimetres, then switches to the map
 * projection and leaves the page open. ADDPLOTPQ may then append the points, and GMTCLOSEPQ must
 * come last to end the PostScript file and write the page end. The parts share no state in memory
 * except the batch unit; what links them is temp.ps and the -R and -J settings that GMT carries
 * from one command to the next.
 */
#include "plotscripts/gmtgens4pq.h"

#include <algorithm>
#include <string>

#include "mapexport/event_texts.h"
#include "platform/file_units.h"
#include "platform/unit_io.h"
#include "plotscripts/batch_text.h"
#include "plotscripts/cardposition.h"
#include "plotscripts/gmtplotdem.h"
#include "plotscripts/map_region.h"
#include "plotscripts/plot_names.h"
#include "plotscripts/writegs.h"

namespace quelt {

namespace {

const Format kTitle("(A,2(2X,F6.2),A)");
// The slash ends an empty record first, so a blank line stands before each REM in the batch.
const Format kBlankThenText("(/,A)");
const Format kPointXY("(A,2(2X,F6.2),A)");
const Format kPointXYI("(A,3(2X,F6.2),A)");
const Format kLabelIntensity("(A,2(2X,F6.2),A,2X,F4.1,A)");
const Format kPointEcho("(A,2(F9.3,2X),F4.1,2X,A,2X,2A)");

// -R without values repeats the last region, so this line works only while the sheet's region in
// centimetres is in force, before the map's pscoast.
constexpr std::string_view kPstext = "pstext text.txt -R -Jx1 -O -K >> temp.ps";

// The map stands above the legend strip: its origin is 3 cm above the sheet's lower edge.
constexpr double kMapOriginY = 3.0;

// The fixed legend symbol option "-Sc0.3 !".
constexpr std::string_view kLegendSymbol = "-Sc0.3 !";

// Each piece is first brought to its fixed width, so longer input is cut: 12 characters for the
// prefixes, 4 for the year, 2 each for month and day. The year 1990, month 05 and day 07 give
// "1990_05_07_" between the prefixes and the locality.
FixedText<300> pqDataName(const IntensityPageSpec& s) {
  std::string name =
      nameUpToBlank(FixedText<12>(s.prefix1).view()) + nameUpToBlank(FixedText<12>(s.prefix2).view());
  name += std::string(FixedText<4>(s.year).view()) + "_" + std::string(FixedText<2>(s.month).view()) + "_" +
          std::string(FixedText<2>(s.day).view()) + "_";
  // The clamp keeps the length inside the 40-character text; a negative length adds no locality.
  name += std::string(FixedText<40>(s.locality).head(std::clamp(s.localityLength, 0, 40)));
  return FixedText<300>(name);
}

// table is the index into the class styles and must lie between 0 and 30; intensity is used only
// by a level entry.
struct LegendEntry {
  enum Kind { nf, f, level } kind;
  int table;
  double intensity;
};

// Draws the symbol from point.dat and then its label from text.txt, deleting both files so that
// the next entry starts afresh. The label starts 0.3 cm right of the symbol and 0.1 cm lower: an
// entry at 3.0, 1.1 has its text at 3.3, 1.0.
void legendEntry(FileUnits& units, int unit, const IntensityClassStyles& styles, const LegendEntry& entry,
                 double x, double y) {
  units.write(unit, kBlankThenText, "REM point and text");
  units.writeLine(unit, "del point.dat");
  switch (entry.kind) {
    case LegendEntry::nf:
      units.write(unit, kPointXY, "echo   ", x, y, " NF  > point.dat");
      break;
    case LegendEntry::f:
      units.write(unit, kPointXY, "echo   ", x, y, " F  > point.dat");
      break;
    case LegendEntry::level:
      // The blank before the > is needed: the command processor would read a digit directly in
      // front of it as a stream number and drop it from the text.
      units.write(unit, kPointXYI, "echo   ", x, y, entry.intensity, " > point.dat");
      break;
  }
  const std::size_t t = static_cast<std::size_t>(entry.table);
  units.writeLine(unit, "psxy point.dat -R -Jx1 " + optionContent(kLegendSymbol) +
                            optionContent(styles.fill[t].view()) + optionContent(styles.pen[t].view()) +
                            " -O -K >> temp.ps");
  units.writeLine(unit, "del point.dat");
  units.writeLine(unit, "del text.txt");
  switch (entry.kind) {
    case LegendEntry::nf:
      units.write(unit, kPointXY, "echo   ", x + 0.3, y - 0.1, "   8     0      2  LM  NF > text.txt");
      break;
    case LegendEntry::f:
      units.write(unit, kPointXY, "echo   ", x + 0.3, y - 0.1, "   8     0     2  LM  F > text.txt");
      break;
    case LegendEntry::level:
      units.write(unit, kLabelIntensity, "echo   ", x + 0.3, y - 0.1, "   8     0     2  LM  ",
                  entry.intensity, " > text.txt");
      break;
  }
  units.writeLine(unit, kPstext);
  units.writeLine(unit, "del text.txt");
}

}  // namespace

// The page name is derived from the data name, so the data name has to be filled first.
void SETPQ(const IntensityPageSpec& s, FixedText<300>& pageName, FixedText<300>& dataName,
           int& pageNameLength, int& dataNameLength) {
  dataName = pqDataName(s).view();
  pageName = pageNameOf(dataName).view();
  dataNameLength = static_cast<int>(nameUpToBlank(dataName.view()).size());
  pageNameLength = static_cast<int>(nameUpToBlank(pageName.view()).size());
}

// Needs the sheet's region from psbasemap to be the current one, since its commands use -R with
// -Jx1. The strip spans 1.0 to 18.0 cm across and 0.7 to 2.2 cm up, which keeps it below the map
// origin at 3.0 cm.
void GMTPALETTESPQ(FileUnits& units, const IntensityClassStyles& styles, int unit) {
  units.writeLine(unit, "del frame.txt");
  units.writeLine(unit, "echo  1.0   0.7   > frame.txt");
  units.writeLine(unit, "echo  1.0   2.2  >> frame.txt");
  units.writeLine(unit, "echo  18.0  2.2  >> frame.txt");
  units.writeLine(unit, "echo  18.0  0.7  >> frame.txt");
  // The first corner is repeated to close the outline.
  units.writeLine(unit, "echo  1.0   0.7  >> frame.txt");
  units.writeLine(unit, "psxy frame.txt -R -Jx1 -M -G180 -W1/0/0/0 -O -K >> temp.ps");
  units.writeLine(unit, "del frame.txt");

  units.write(unit, kBlankThenText, "REM IMCS");
  units.writeLine(unit, "del text.txt");
  units.write(unit, kTitle, "echo ", 1.0 + 1.1, 1.0 + 0.7, "   12    0    2  CM   I(MCS) > text.txt");
  units.writeLine(unit, kPstext);
  units.writeLine(unit, "del text.txt");

  // Entries advance by 0.7 cm and alternate between the rows at 1.1 and 1.8, which leaves 1.4 cm
  // per row for a symbol and its label. The last entry, 11.0, stands at 3.0 + 20 * 0.7 = 17.0,
  // still inside the strip.
  double x = 3.0;
  legendEntry(units, unit, styles, {LegendEntry::nf, 0, 0.0}, x, 1.1);
  x += 0.7;
  legendEntry(units, unit, styles, {LegendEntry::f, 23, 0.0}, x, 1.8);
  for (int k = 0; k < 19; ++k) {
    const double intensity = 2.0 + 0.5 * k;
    x += 0.7;
    const bool whole = k % 2 == 0;
    // Twice the intensity is the style index: 2.0 takes 4, 2.5 takes 5 and 11.0 takes 22, just
    // below the 23 used for F. Halves are exact in binary, so the cast cannot fall one class
    // short.
    legendEntry(units, unit, styles, {LegendEntry::level, static_cast<int>(2.0 * intensity), intensity}, x,
                whole ? 1.1 : 1.8);
  }
}

void GMTGENS4PQ(FileUnits& units, const IntensityPageSpec& s, FixedText<300>& pageName) {
  const int unit = s.batchUnit;
  FixedText<300> dataName;
  int pageNameLength = 0;
  int dataNameLength = 0;
  SETPQ(s, pageName, dataName, pageNameLength, dataNameLength);
  MapRegion region = mapRegion(s.margin, s.extent);
  // The same origin height must go to CARDPOSITION below, or the width would be fitted to a
  // different place on the sheet.
  fitMapOnSheet(region, kMapOriginY);

  units.writeLine(unit, "del temp.ps");
  if (region.portrait) {
    units.writeLine(unit, "gmtset PAGE_ORIENTATION portrait");
    units.writeLine(unit, "psbasemap -R0/29.7/0/21 -Jx1 -G255 -K > temp.ps");
  } else {
    units.writeLine(unit, "gmtset PAGE_ORIENTATION landscape");
    units.writeLine(unit, "psbasemap -R0/21/0/29.7 -Jx1 -G255 -K > temp.ps");
  }
  // The legend has to precede the map's pscoast, which replaces the sheet's region and scale.
  // Without styles the strip is omitted.
  if (s.classStyles != nullptr) GMTPALETTESPQ(units, *s.classStyles, unit);
  CARDPOSITION(units, unit, 1.0, kMapOriginY);
  // This layer carries -O because psbasemap has already begun temp.ps. Its region and projection
  // serve the later commands that say only -R -J.
  units.writeLine(unit, "pscoast -R" + regionText(region) + " -Ba1f1g1 -JM" + mapWidthText(region.width) +
                            " -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
  GMTPLOTDEM(units, s.demPath, pageName.view(), unit);
  units.writeLine(unit, "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O -K >> temp.ps");
  if (!s.classLayers) {
    std::string ext(FixedText<3>(s.extension).view());
    units.writeLine(unit, "psxy " + nameUpToBlank(dataName.view()) + "." + ext + " -R -J " +
                              optionContent(s.symbolOption) + optionContent(s.penOption) +
                              optionContent(s.fillOption) + " -O -K >> temp.ps");
  }
}

void ADDPLOTPQ(FileUnits& units, std::string_view, const IntensityPoints& points,
               std::string_view symbolOption, const IntensityClassStyles& styles, std::string_view,
               int batchUnit, int) {
  // The smallest of the count and the array sizes bounds the loop, so arrays of unequal length are
  // not read past their end. A negative count becomes 0 before the cast, which would otherwise
  // turn it into a huge number.
  const std::size_t count =
      std::min({static_cast<std::size_t>(std::max(points.count, 0)), points.longitude.size(),
                points.latitude.size(), points.intensity.size(), points.name.size()});
  const std::string option = optionContent(symbolOption);
  for (int k = 0; k < kIntensityClasses; ++k) {
    const std::size_t c = static_cast<std::size_t>(k);
    const std::string classOptions =
        optionContent(styles.fill[c].view()) + optionContent(styles.pen[c].view());
    for (std::size_t i = 0; i < count; ++i) {
      if (!inIntensityClass(k, points.intensity[i])) continue;
      units.writeLine(batchUnit, "del temp.txt");
      units.write(batchUnit, kPointEcho, "echo ", points.longitude[i], points.latitude[i],
                  points.intensity[i], batchEchoText(points.name[i].view()), " > ", "temp.txt");
      units.writeLine(batchUnit, "psxy temp.txt -R -J " + option + classOptions + " -O -K >> temp.ps");
      units.writeLine(batchUnit, "del temp.txt");
    }
  }
}

void GMTCLOSEPQ(FileUnits& units, std::string_view eventFolderPath, int eventFolderPathLength,
                std::string_view, std::string_view year, std::string_view month, std::string_view day,
                std::string_view locality, int localityLength, bool ghostscriptEnabled,
                const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int batchUnit,
                int) {
  units.writeLine(batchUnit, "pscoast -R -J -Ba1f1g1 -Di -A4 -W1/0/0/0 -O >> temp.ps");
  // Unlike the page end in gmtgens4.cpp, this one also carries the date and locality.
  PageEnd end;
  end.ghostscriptEnabled = ghostscriptEnabled;
  end.folderPath = eventFolderPath;
  end.folderPathLength = eventFolderPathLength;
  end.unit = batchUnit;
  end.year = year;
  end.month = month;
  end.day = day;
  end.locality = locality;
  end.localityLength = localityLength;
  end.pageName = pageName;
  end.formats = ghostscriptFormats;
  WRITEGS(units, end);
}

}  // namespace quelt
