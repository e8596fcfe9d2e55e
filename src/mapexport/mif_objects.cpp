/*
 * Each writer puts one MapInfo object, or one of its attribute records, on an already open unit.
 * The region, rounded rectangle and line writers put the geometry first and then call the pen
 * writer, and the brush writer too for closed shapes, because those records describe the object
 * before them. The box axis is reduced to a plain line. No state is kept between calls, and the
 * matching MID row is left to the caller, which takes its text fields through the quoting
 * function.
 */
#include "mapexport/mif_objects.h"

#include <string>

#include "platform/file_units.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

// A longitude such as -179.1234 fills all nine columns, so the 1X before each value is what keeps
// neighbours apart.
const Format kCorner("(1X,F9.4,1X,F9.4)");
const Format kRoundrect("('Roundrect',4(1X,F9.4))");
const Format kLine("('Line',2X,4(1X,F9.4))");

}  // namespace

void writeMifPen(FileUnits& units, int unit, const MifStyle& style) {
  units.writeLine(unit, "Pen(" + std::string(style.penWidth) + "," + std::string(style.penPattern) + "," +
                            std::string(style.colour) + ")");
}

// The style's colour is the last brush value here and also the pen colour, so outline and fill
// change together.
void writeMifBrush(FileUnits& units, int unit, const MifStyle& style) {
  units.writeLine(unit, "Brush(" + std::string(style.brushPattern) + "," +
                            std::string(style.brushForeColour) + "," + std::string(style.colour) + ")");
}

void writeMifRegion(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                    const std::array<double, 4>& longitude, const MifStyle& style) {
  units.writeLine(unit, "");
  units.writeLine(unit, "Region 1");
  units.writeLine(unit, "5");
  // Corner 1 is repeated to close the ring, which is why the record above announces 5 points for 4
  // corners.
  for (int corner : {0, 1, 2, 3, 0}) units.write(unit, kCorner, longitude[corner], latitude[corner]);
  writeMifPen(units, unit, style);
  writeMifBrush(units, unit, style);
}

// Only the diagonal from corner 1 to corner 3 is written, so the orientation of the box is lost;
// use it for objects without an azimuth.
void writeMifRoundrect(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                       const std::array<double, 4>& longitude, const MifStyle& style) {
  units.writeLine(unit, "");
  units.write(unit, kRoundrect, longitude[0], latitude[0], longitude[2], latitude[2]);
  units.writeLine(unit, "100");
  writeMifPen(units, unit, style);
  writeMifBrush(units, unit, style);
}

void writeMifLine(FileUnits& units, int unit, double startLongitude, double startLatitude,
                  double endLongitude, double endLatitude, const MifStyle& style) {
  units.write(unit, kLine, startLongitude, startLatitude, endLongitude, endLatitude);
  writeMifPen(units, unit, style);
}

void writeMifBoxAxis(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                     const std::array<double, 4>& longitude, const MifStyle& style) {
  writeMifLine(units, unit, (longitude[0] + longitude[3]) / 2.0, (latitude[0] + latitude[3]) / 2.0,
               (longitude[1] + longitude[2]) / 2.0, (latitude[1] + latitude[2]) / 2.0, style);
}

void writeMifSymbol(FileUnits& units, int unit, std::string_view code, std::string_view colour,
                    std::string_view size) {
  units.writeLine(unit,
                  "Symbol (" + std::string(code) + "," + std::string(colour) + "," + std::string(size) + ")");
}

std::string midTextField(std::string_view field) {
  std::string text(field);
  // This comes first so that a TAB inside the text cannot split the MID row into an extra column.
  replaceControlCharacters(text, ' ');
  if (text.find('"') == std::string::npos) return text;
  // The text Castel "Alto" becomes "Castel ""Alto""", which is four characters longer.
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace quelt
