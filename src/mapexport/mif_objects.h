#pragma once
// MIF records of the MapInfo object writers. Every coordinate is fixed-point, width 9 with 4
// decimals, unless said otherwise; a value too wide for its field is written as asterisks.
//
// pen:   "Pen(" width "," pattern "," colour ")"           (19 characters with an 8-character colour)
// brush: "Brush(" pattern "," fore colour "," colour ")"   (21 characters)
// region (box):  empty record, "Region 1", "5", corners 1 2 3 4 1 as blank lon blank lat, pen, brush
// rounded rectangle: empty record, "Roundrect" with lon, lat of corner 1 and of corner 3 (each
//                    after a blank), "100", pen, brush
// line:  "Line", two blanks, four values each after a blank (start lon, lat, end lon, lat), pen
// symbol: "Symbol (" code "," colour "," size ")"
//
// A text field of a MID row (TAB-separated, as the MIF head leaves the delimiter) is written as
// MapInfo reads it: each byte of a control character (platform/name_characters.h: the C1 controls
// and U+2028/U+2029 in UTF-8 too) becomes a blank, and a field that holds a double quote is
// enclosed in double quotes with each of its own doubled (a reader takes an opening quote
// anywhere in a field as the start of a quoted one). Other fields are written as they are.

#include <array>
#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

struct MifStyle {
  std::string_view penWidth;         // 2 characters
  std::string_view penPattern;       // 2 characters
  std::string_view brushPattern;     // 2 characters
  std::string_view brushForeColour;  // 2 characters
  std::string_view colour;           // MapInfo colour text, 8 characters
};

void writeMifPen(FileUnits& units, int unit, const MifStyle& style);
void writeMifBrush(FileUnits& units, int unit, const MifStyle& style);
void writeMifRegion(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                    const std::array<double, 4>& longitude, const MifStyle& style);
void writeMifRoundrect(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                       const std::array<double, 4>& longitude, const MifStyle& style);
void writeMifLine(FileUnits& units, int unit, double startLongitude, double startLatitude,
                  double endLongitude, double endLatitude, const MifStyle& style);
void writeMifSymbol(FileUnits& units, int unit, std::string_view code, std::string_view colour,
                    std::string_view size);

// A text field of a MID row, its width kept when it is not quoted.
std::string midTextField(std::string_view field);

// The long axis of a box: from the midpoint of corners 1 and 4 to the midpoint of corners 2 and 3.
void writeMifBoxAxis(FileUnits& units, int unit, const std::array<double, 4>& latitude,
                     const std::array<double, 4>& longitude, const MifStyle& style);

}  // namespace quelt
