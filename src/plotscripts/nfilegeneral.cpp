/*
 * Multiplies a fixed number of files per switched-on family by the number of enabled methods and
 * prints the result twice, for MapInfo and for GMT. NFILEGENERAL counts the methods once, and
 * report sums the files by group before it writes.
 */
#include "plotscripts/nfilegeneral.h"

#include <algorithm>
#include <string_view>

#include "platform/console_io.h"

namespace quelt {

namespace {

const Format kTitle("(A)");
const Format kGroup("(3(A,I3))");
const Format kTotal("(/,2(A,I3))");

enum Group { kMain = 0, kErr = 1, kBst = 2 };
// Indexed by family from 0, as are the switches and both file tables, so all of them must keep one
// order.
constexpr std::array<Group, 11> kGroupOf = {kMain, kMain, kMain, kErr, kBst, kErr,
                                            kBst,  kErr,  kBst,  kErr, kBst};
constexpr std::array<int, 11> kMapinfoFiles = {2, 4, 4, 2, 2, 2, 2, 2, 2, 4, 4};
constexpr std::array<int, 11> kGmtFiles = {2, 3, 3, 2, 2, 2, 2, 2, 2, 3, 3};

void report(Console& console, std::string_view title, std::string_view totalText,
            const SummaryFamilySwitches& sw, const std::array<int, 11>& files, int n) {
  std::array<int, 3> count{};
  for (std::size_t f = 0; f < sw.size(); ++f) {
    // With only boxes and azimuths on for MapInfo, Main gets 4 + 4 = 8, and three methods make 24.
    if (sw[f]) count[kGroupOf[f]] += files[f];
  }
  console.write(kTitle, title);
  constexpr std::array<std::string_view, 3> kLabels = {" Main      :", " ERR Errors:", " BST Errors:"};
  for (int g = 0; g < 3; ++g)
    console.write(kGroup, kLabels[g], count[g], " n methods: ", n, " Total:", count[g] * n);
  console.write(kTotal, totalText, n, " methods ", (count[kMain] + count[kErr] + count[kBst]) * n);
}

}  // namespace

void NFILEGENERAL(Console& console, const SummaryFamilySwitches& mapinfoSwitches,
                  const SummaryFamilySwitches& gmtSwitches, int lastMethod,
                  const std::array<bool, 7>& methodEnabled) {
  int n = 0;
  // The bound of 6 keeps m inside the seven flags; a negative lastMethod leaves n at 0.
  for (int m = 0; m <= std::min(lastMethod, 6); ++m) {
    if (methodEnabled[static_cast<std::size_t>(m)]) ++n;
  }
  report(console, " Mapinfo general Files open ", " TOTAL Mapinfo Files open for ", mapinfoSwitches,
         kMapinfoFiles, n);
  report(console, " GMT general Files open ", " TOTAL   GMT   Files open for ", gmtSwitches, kGmtFiles, n);
}

}  // namespace quelt
