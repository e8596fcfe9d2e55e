/*
 * Hands out the unit numbers that a method uses, from one of two parallel sets: the NOT routines
 * take the plain constants, the YES routines their bootstrap twins. Each pair has the same
 * parameters, so a caller can switch sets by choosing the routine. The results go straight into
 * the caller's words, and a later call overwrites them.
 */
#include "platform/namenotbm.h"

#include <span>

#include "platform/unit_numbers.h"

namespace quelt {

namespace {

// Method 2 gets base + 2, base + 12, base + 22 and so on, up to base + 292 in a group of 30. The
// method must stay below 10, or its units would run into those of another method's next element.
void fillGroup(std::span<int> words, int base, int method) {
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = base + method + 10 * static_cast<int>(i);
}

}  // namespace

void NAMENOTBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit) {
  copyScratchUnit = method == 0 ? kEventCopyUnit : kLaterEventCopyUnit;
  outfullUnit = kOutfullUnit;
  // Without tables the three remaining words keep what they held before the call.
  if (!tables) return;
  outlookNewUnit = kOutlookNewUnit;
  summaryNewUnit = kOutsummaryNewUnit;
  summaryXlsUnit = kOutsummaryXlsUnit;
}

void NAMEYESBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit) {
  copyScratchUnit = method == 0 ? kSampleUnit : kLaterSampleUnit;
  outfullUnit = kOutfullBootstrapUnit;
  if (!tables) return;
  outlookNewUnit = kOutlookNewBootstrapUnit;
  summaryNewUnit = kOutsummaryNewBootstrapUnit;
  summaryXlsUnit = kOutsummaryXlsBootstrapUnit;
}

void NAMENOTBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits) {
  outfullUnit = kOutfullUnit;
  fillGroup(summaryMapinfoUnits, kSummaryMapinfoUnitBase, method);
  fillGroup(eventMapinfoUnits, kEventMapinfoUnitBase, method);
}

void NAMEYESBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits) {
  outfullUnit = kOutfullBootstrapUnit;
  fillGroup(summaryMapinfoUnits, kSummaryMapinfoBootstrapUnitBase, method);
  fillGroup(eventMapinfoUnits, kEventMapinfoBootstrapUnitBase, method);
}

void NAMENOTBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits) {
  outfullUnit = kOutfullUnit;
  fillGroup(summaryGmtUnits, kSummaryGmtUnitBase, method);
  fillGroup(eventGmtUnits, kEventGmtUnitBase, method);
}

void NAMEYESBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits) {
  outfullUnit = kOutfullBootstrapUnit;
  fillGroup(summaryGmtUnits, kSummaryGmtBootstrapUnitBase, method);
  fillGroup(eventGmtUnits, kEventGmtBootstrapUnitBase, method);
}

}  // namespace quelt
