#include "platform/namenotbm.h"

#include <span>

namespace quelt {

namespace {

constexpr int kOutfullUnit = 4;
constexpr int kOutfullBootstrapUnit = 64;

void fillGroup(std::span<int> words, int base, int method) {
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = base + method + 10 * static_cast<int>(i);
}

}  // namespace

void NAMENOTBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit) {
  copyScratchUnit = method == 0 ? 1 : 21;
  outfullUnit = kOutfullUnit;
  if (!tables) return;
  outlookNewUnit = 3;
  summaryNewUnit = 7;
  summaryXlsUnit = 51;
}

void NAMEYESBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit) {
  copyScratchUnit = method == 0 ? 2 : 22;
  outfullUnit = kOutfullBootstrapUnit;
  if (!tables) return;
  outlookNewUnit = 66;
  summaryNewUnit = 67;
  summaryXlsUnit = 52;
}

void NAMENOTBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits) {
  outfullUnit = kOutfullUnit;
  fillGroup(summaryMapinfoUnits, 3000, method);
  fillGroup(eventMapinfoUnits, 3300, method);
}

void NAMEYESBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits) {
  outfullUnit = kOutfullBootstrapUnit;
  fillGroup(summaryMapinfoUnits, 4000, method);
  fillGroup(eventMapinfoUnits, 4300, method);
}

void NAMENOTBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits) {
  outfullUnit = kOutfullUnit;
  fillGroup(summaryGmtUnits, 1400, method);
  fillGroup(eventGmtUnits, 1700, method);
}

void NAMEYESBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits) {
  outfullUnit = kOutfullBootstrapUnit;
  fillGroup(summaryGmtUnits, 2400, method);
  fillGroup(eventGmtUnits, 2700, method);
}

}  // namespace quelt
