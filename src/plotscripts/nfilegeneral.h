#pragma once
// NFILEGENERAL: a console report of how many summary MapInfo and GMT files the family switches
// open for the enabled methods (0 to lastMethod). It counts from the switches alone and opens
// nothing. Files per switched-on family (families in the order of the summary file set:
// epicentres, boxes, azimuths, then the error families, fit and bootstrap alternating):
//   MapInfo: 2, 4, 4, then 2 for each of 4 to 9, 4 for 10 and 11
//   GMT:     2, 3, 3, then 2 for each of 4 to 9, 3 for 10 and 11
// Groups: Main (1 to 3), ERR (4, 6, 8, 10), BST (5, 7, 9, 11). Per tool four parts: a title, one
// line per group "(3(A,I3))" with the group count, the method count and their product, and after
// an empty line the total "(/,2(A,I3))". Counts above 999 are written as asterisks.

#include <array>

namespace quelt {

class Console;

using SummaryFamilySwitches = std::array<bool, 11>;

void NFILEGENERAL(Console& console, const SummaryFamilySwitches& mapinfoSwitches,
                  const SummaryFamilySwitches& gmtSwitches, int lastMethod,
                  const std::array<bool, 7>& methodEnabled);

}  // namespace quelt
