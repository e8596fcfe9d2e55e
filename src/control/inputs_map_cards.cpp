// Pass-2 cards of the MapInfo and GMT exports: MAPINFO and GMT, one row of 24 switches each.
#include <array>

#include "control/inputs.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The first number (columns 11-17) carries the plain objects, the second (19-26) the error figures
// from the estimated errors and the third (28-35) those from the bootstrap spread. A digit sets its
// switch only when it is exactly 1; every digit but the first five of the first number needs the
// administrator mode. A card that selects nothing turns that export off.
void readMapSwitches(RunContext& ctx, const CardReader& reader, std::array<bool, kMapSwitchCount>& row) {
  row.fill(false);
  row[kMapCardGiven] = true;
  int first = 0;
  int second = 0;
  int third = 0;
  if (!readCardFields(ctx, reader, first, second, third)) return;

  auto set = [&row](int switchNumber, int digit) {
    if (digit == 1) row[static_cast<std::size_t>(switchNumber - 1)] = true;
  };
  const std::array<int, 7> plain = switchDigits<7>(first);
  constexpr std::array<int, 5> kPlainSwitches = {2, 3, 5, 6, 8};
  for (std::size_t k = 0; k < kPlainSwitches.size(); ++k) set(kPlainSwitches[k], plain[k]);
  if (ctx.params.advancedMode) {
    set(4, plain[5]);
    set(7, plain[6]);
    constexpr std::array<int, 8> kEstimatedSwitches = {9, 17, 11, 19, 15, 23, 13, 21};
    constexpr std::array<int, 8> kBootstrapSwitches = {10, 18, 12, 20, 16, 24, 14, 22};
    const std::array<int, 8> estimated = switchDigits<8>(second);
    const std::array<int, 8> bootstrap = switchDigits<8>(third);
    for (std::size_t k = 0; k < 8; ++k) {
      set(kEstimatedSwitches[k], estimated[k]);
      set(kBootstrapSwitches[k], bootstrap[k]);
    }
  }
  bool any = false;
  for (std::size_t k = 1; k < row.size(); ++k) any = any || row[k];
  row[kMapCardGiven] = any;
}

void mapinfoCard(RunContext& ctx, CardReader& reader) {
  readMapSwitches(ctx, reader, ctx.params.mapinfoSwitches);
}

void gmtCard(RunContext& ctx, CardReader& reader) { readMapSwitches(ctx, reader, ctx.params.gmtSwitches); }

// In the order in which pass 2 tries them. GMT is compared on three characters: any card that
// begins with GMT and that no earlier keyword took is the GMT card.
constexpr std::array kMapCards = {
    CardDefinition{"MAPINFO", CardGate::none, mapinfoCard, CardValue::fields, "(I7,1X,I8,1X,I8)"},
    CardDefinition{"GMT", CardGate::none, gmtCard, CardValue::fields, "(I7,1X,I8,1X,I8)"},
};

}  // namespace

std::span<const CardDefinition> mapCards() { return kMapCards; }

}  // namespace quelt
