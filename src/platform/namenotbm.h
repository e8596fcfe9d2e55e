#pragma once
// The unit-number tables: one set of unit words in RunParameters::unitWords serves two file sets,
// and these routines load the set of a method and of the observed data / plain results (NOT) or
// of the bootstrap samples / bootstrap results (YES) before each use.
//
// NAMENOTBM / NAMEYESBM (event processing): the data-set scratch unit (kEventCopyUnit or
// kLaterEventCopyUnit without, kSampleUnit or kLaterSampleUnit with bootstrap: the first for method
// 0, the second for methods 1 to 6), the "outfull" unit (kOutfullUnit or kOutfullBootstrapUnit)
// and, only when `tables` is true (the caller passes secondaryBootstrap), the units of
// "outlook_new", "outsummary_new" and "outsummary_new.xls" (kOutlookNewUnit, kOutsummaryNewUnit,
// kOutsummaryXlsUnit, or their bootstrap twins).
//
// NAMENOTBMAP / NAMEYESBMAP (MapInfo pass) and NAMENOTBGMT / NAMEYESBGMT (GMT pass): the "outfull"
// unit (kOutfullUnit or kOutfullBootstrapUnit) and two groups of unit words, element i (from 1) of
// a group getting base + method + 10 (i - 1), the bases of platform/unit_numbers.h:
//   NAMENOTBMAP  summaryMapinfo (30 words) kSummaryMapinfoUnitBase, eventMapinfo (32 words)
//                kEventMapinfoUnitBase
//   NAMEYESBMAP  kSummaryMapinfoBootstrapUnitBase, kEventMapinfoBootstrapUnitBase
//   NAMENOTBGMT  summaryGmt (26 words) kSummaryGmtUnitBase, eventGmt (30 words) kEventGmtUnitBase
//   NAMEYESBGMT  kSummaryGmtBootstrapUnitBase, kEventGmtBootstrapUnitBase
// The step of 10 keeps the units of different methods (0 to 6) apart.

#include <array>

namespace quelt {

void NAMENOTBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit);
void NAMEYESBM(int method, int& copyScratchUnit, int& outfullUnit, bool tables, int& outlookNewUnit,
               int& summaryNewUnit, int& summaryXlsUnit);

void NAMENOTBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits);
void NAMEYESBMAP(int method, int& outfullUnit, std::array<int, 30>& summaryMapinfoUnits,
                 std::array<int, 32>& eventMapinfoUnits);

void NAMENOTBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits);
void NAMEYESBGMT(int method, int& outfullUnit, std::array<int, 26>& summaryGmtUnits,
                 std::array<int, 30>& eventGmtUnits);

}  // namespace quelt
