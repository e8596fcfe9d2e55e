/*
 * Builds symbols, sizes, colours and line styles for one method and one depth from fixed tables.
 * SETMIGMT resets the caller's style, has COLORMIGMT load a local slot table, and then copies
 * texts out of it by slot number: the depth finds its slot through depthColourSlot, while the
 * method number leads to one directly. Nothing is kept here between calls; what earlier calls set
 * survives only in the caller's methodColours.
 */
#include "mapexport/setmigmt.h"

#include <string_view>

#include "platform/console.h"
#include "platform/console_io.h"
#include "platform/missing_value.h"

namespace quelt {

namespace {

struct SlotTexts {
  std::string_view gmt;
  std::string_view mapinfo;
};

// Slot 10 has no colour.
constexpr std::array<SlotTexts, kColourSlots> kSlots = {{
    {"000/000/000", "0"},        {"255/000/000", "16711680"},
    {"000/255/000", "65280"},    {"000/000/255", "255"},
    {"000/255/255", "65535"},    {"255/255/000", "16776960"},
    {"255/000/255", "16711935"}, {"255/255/150", "16777136"},
    {"125/125/125", "13684944"}, {"", ""},
    {"255/170/000", "16750640"}, {"190/110/000", "11556864"},
    {"160/000/000", "7340032"},  {"125/000/255", "9437328"},
    {"255/160/065", "16754768"}, {"255/255/255", "16777215"},
    {"175/075/235", "12615935"}, {"005/005/205", "19424"},
    {"215/215/215", "15790320"},
}};

constexpr int kUnfilledSlot = 10;

constexpr std::array<std::string_view, 7> kGmtSymbols = {"i", "c", "d", "t", "s", "n", "h"};
constexpr std::array<std::string_view, 7> kMapinfoSymbols = {"49", "34", "33", "36", "32", "35", "37"};
constexpr std::array<std::string_view, 7> kMapinfoSymbolsAlt = {"49", "40", "39", "42", "38", "41", "43"};

}  // namespace

void COLORMIGMT(PlotColourSlots& slots) {
  for (int n = 1; n <= kColourSlots; ++n) {
    // The entry keeps whatever the caller's table held; it is not blanked.
    if (n == kUnfilledSlot) continue;
    slots.gmt[n - 1] = kSlots[n - 1].gmt;
    slots.mapinfo[n - 1] = kSlots[n - 1].mapinfo;
  }
}

// The tests run in order, so the classes around D win over the fixed ones. With D = 5, depths 3, 5
// and 7 give slots 8, 9 and 11; with D = 12, depth 11 gives slot 8 and slot 11 is out of reach. A
// NaN fails every comparison and so ends at the last return.
DepthSlot depthColourSlot(double d, double D) {
  constexpr double eps = 0.00001;
  if (d == 0.0) return {1, true};
  if (d > 0.0 && d <= D - eps) return {8, true};
  if (d > D - eps && d <= D + eps) return {9, true};
  if (d > D + eps && d <= 10.0) return {11, true};
  if (d > 10.0 && d <= 20.0) return {12, true};
  if (d > 20.0 && d <= 40.0) return {13, true};
  if (d > 40.0 && d <= kPresentLimit) return {14, true};
  if (d > kPresentLimit && d <= 1000.0) return {19, true};
  return {1, false};
}

void SETMIGMT(int m, int /*lastMethod*/, const std::array<bool, 7>& /*methodEnabled*/, double depth,
              double attenuationDepth, Console& console, MethodPlotStyle& style) {
  // 1. Every output blank (the caller's methodColours table excepted), then the slot table.
  const std::array<FixedText<11>, 7> methodColours = style.methodColours;
  style = MethodPlotStyle{};
  style.methodColours = methodColours;
  PlotColourSlots slots;
  COLORMIGMT(slots);

  // 2. Symbols, sizes, depth classes and the palette name.
  for (int k = 0; k < 7; ++k) {
    style.gmtSymbolLetters[k] = kGmtSymbols[k];
    style.mapinfoSymbolCodes[k] = kMapinfoSymbols[k];
    style.mapinfoSymbolCodesAlt[k] = kMapinfoSymbolsAlt[k];
  }
  // Another m would index outside the seven-entry tables. Its method fields stay as the reset left
  // them, while the depth colours and line styles are still set.
  const bool validMethod = m >= 0 && m <= 6;
  if (validMethod) {
    style.gmtSymbol = style.gmtSymbolLetters[m].view();
    style.mapinfoSymbol = style.mapinfoSymbolCodes[m].view();
    style.mapinfoSymbolAlt = style.mapinfoSymbolCodesAlt[m].view();
  }
  style.gmtSymbolSize = "0.2";
  style.gmtSymbolSizeBootstrap = "0.1";
  style.mapinfoSymbolSize = "10";
  style.mapinfoSymbolSizeBootstrap = "06";

  // D stands twice because the narrow class at D has a colour of its own: with D = 5 the limits
  // begin 0, 5, 5, 10, and slots 8 and 9 both belong to 5. The eighth limit gets no colour.
  const std::array<double, 8> limits = {
      0.0, attenuationDepth, attenuationDepth, 10.0, 20.0, 40.0, kPresentLimit, 1000.0};
  const std::array<int, 7> colourSlots = {1, 8, 9, 11, 12, 13, 19};
  for (int i = 0; i < 8; ++i) style.depthClasses.limit[i] = limits[i];
  for (int i = 0; i < 7; ++i) style.depthClasses.colour[i] = slots.gmt[colourSlots[i] - 1].view();
  style.depthPaletteName = "depthpalette.cpt";

  // 3. The colour of the depth's class.
  const DepthSlot ds = depthColourSlot(depth, attenuationDepth);
  // The call goes on after the pause, with the colour of slot 1.
  if (!ds.inClass) {
    console.list("PALETTE DEPTH VALUE for: ", depth, " ?");
    console.pause();
  }
  style.depthColour = slots.gmt[ds.slot - 1].view();
  style.depthColourMapinfo = slots.mapinfo[ds.slot - 1].view();

  // 4. The method's colour.
  if (validMethod) {
    // Method m has slot m + 1, which is index m, so nothing is subtracted here: method 2 gets
    // 000/255/000.
    style.methodColours[m] = slots.gmt[m].view();
    style.methodColour = slots.gmt[m].view();
    style.methodColourMapinfo = slots.mapinfo[m].view();
  }

  // 5. Line styles.
  style.lineStyles[0] = {FixedText<3>("001"), FixedText<2>("  "), FixedText<2>("02"),
                         FixedText<2>("02"),  FixedText<2>("01"), FixedText<2>("00")};
  style.lineStyles[1] = {FixedText<3>("001"), FixedText<2>("ta"), FixedText<2>("02"),
                         FixedText<2>("09"),  FixedText<2>("01"), FixedText<2>("00")};
  style.lineStyles[2] = {FixedText<3>("001"), FixedText<2>("to"), FixedText<2>(),
                         FixedText<2>(),      FixedText<2>(),     FixedText<2>()};
}

}  // namespace quelt
