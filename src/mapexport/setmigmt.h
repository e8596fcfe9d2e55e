#pragma once
// Colours, method styles and depth classes of the MapInfo and GMT writers.
//
// COLORMIGMT fills the 19 colour slots, each as a GMT colour text "rrr/ggg/bbb" and as a MapInfo
// colour number text (left-aligned in 8 characters). Both texts of a slot are used as they are,
// even where the MapInfo number is not the same colour as the GMT text. Slot 10 is never filled.
//
// SETMIGMT gives, for one method m and one depth d (km), the method's plot style: symbols, sizes,
// line styles, the method colour, the depth-class table of the depth palette and the colour of
// d's depth class. D, the reference depth of the attenuation function (km), is read at every call.
// A depth in no class (negative, above 1000 km, not a number) takes slot 1, writes
// "PALETTE DEPTH VALUE for: " with the depth and " ?" to the console and pauses for Enter.
// Every call rebuilds the whole style, except that it sets only entry m of the caller's
// methodColours table (the other entries keep what earlier calls put there).

#include <array>

#include "platform/fixed_text.h"

namespace quelt {

class Console;

inline constexpr int kColourSlots = 19;

// Slot n (1 to 19) is [n - 1].
struct PlotColourSlots {
  std::array<FixedText<11>, kColourSlots> gmt;     // "rrr/ggg/bbb"
  std::array<FixedText<8>, kColourSlots> mapinfo;  // MapInfo colour number, left-aligned
};

void COLORMIGMT(PlotColourSlots& slots);

// A line style of lineStyles: 1 plain results, 2 bootstrap results, 3 uncertainty figures and
// summary pages (GMT attributes only).
struct LineStyle {
  FixedText<3> gmtPenWidth;
  FixedText<2> gmtPenTexture;  // two blanks (solid), "ta" (dashed), "to" (dotted)
  FixedText<2> mapinfoPenWidth;
  FixedText<2> mapinfoPenPattern;
  FixedText<2> mapinfoBrushPattern;
  FixedText<2> mapinfoBrushForeColour;
};

inline constexpr int kDepthClassCount = 10;

// The depth classes from which the depth palette is made: entry i (1 to 10) is [i - 1].
struct DepthClasses {
  std::array<double, kDepthClassCount> limit{};        // km
  std::array<FixedText<11>, kDepthClassCount> colour;  // GMT colour text; blank: no palette row
};

struct MethodPlotStyle {
  std::array<FixedText<1>, 7> gmtSymbolLetters;       // methods 0 to 6
  FixedText<1> gmtSymbol;                             // of method m
  std::array<FixedText<2>, 7> mapinfoSymbolCodes;     // first MapInfo symbol set
  std::array<FixedText<2>, 7> mapinfoSymbolCodesAlt;  // second MapInfo symbol set
  FixedText<2> mapinfoSymbol;
  FixedText<2> mapinfoSymbolAlt;
  FixedText<16> depthPaletteName;  // "depthpalette.cpt"
  DepthClasses depthClasses;
  FixedText<11> depthColour;                   // GMT text of the slot of depth d
  FixedText<8> depthColourMapinfo;             // MapInfo text of that slot
  FixedText<3> gmtSymbolSize;                  // "0.2"
  FixedText<3> gmtSymbolSizeBootstrap;         // "0.1"
  FixedText<2> mapinfoSymbolSize;              // "10"
  FixedText<2> mapinfoSymbolSizeBootstrap;     // "06"
  std::array<LineStyle, 3> lineStyles;         // style n is [n - 1]
  std::array<FixedText<11>, 7> methodColours;  // the caller's table: entry m set by each call
  FixedText<11> methodColour;                  // GMT text of slot m + 1
  FixedText<8> methodColourMapinfo;            // MapInfo text of slot m + 1
};

// m: method 0 to 6; lastMethod: the highest method the caller deals with (not read);
// methodEnabled: accepted and not read; depth and attenuationDepth in km.
void SETMIGMT(int m, int lastMethod, const std::array<bool, 7>& methodEnabled, double depth,
              double attenuationDepth, Console& console, MethodPlotStyle& style);

// The colour slot (1 to 19) of a depth, and whether the depth lies in a class at all (a depth in
// no class gives slot 1 and false).
struct DepthSlot {
  int slot = 1;
  bool inClass = true;
};
DepthSlot depthColourSlot(double depth, double attenuationDepth);

}  // namespace quelt
