#pragma once
// The unit-number tables: one set of unit words in RunParameters::unitWords serves two file sets,
// and these routines load the set of a method and of the observed data / plain results (NOT) or
// of the bootstrap samples / bootstrap results (YES) before each use.
//
// NAMENOTBM / NAMEYESBM (event processing): the data-set scratch unit (1 or 21 without, 2 or 22
// with bootstrap: the first for method 0, the second for methods 1 to 6), the "outfull" unit (4 or
// 64) and, only when `tables` is true (the caller passes secondaryBootstrap), the units of
// "outlook_new", "outsummary_new" and "outsummary_new.xls" (3, 7, 51 or 66, 67, 52).
//
// NAMENOTBMAP / NAMEYESBMAP (MapInfo pass) and NAMENOTBGMT / NAMEYESBGMT (GMT pass): the "outfull"
// unit (4 or 64) and two groups of unit words, element i (from 1) of a group getting
// base + method + 10 (i - 1):
//   NAMENOTBMAP  summaryMapinfo base 3000 (30 words), eventMapinfo base 3300 (32 words)
//   NAMEYESBMAP  summaryMapinfo base 4000,            eventMapinfo base 4300
//   NAMENOTBGMT  summaryGmt base 1400 (26 words),     eventGmt base 1700 (30 words)
//   NAMEYESBGMT  summaryGmt base 2400,                eventGmt base 2700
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
