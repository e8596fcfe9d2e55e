#pragma once
// RESGENENDBAT: ends the regional summary map batch of a method: its closing coast layer, the page
// end (WRITEGS) for the page name, the deletion lines of its temporary box and palette files; then
// closes the unit.
//
// Not built yet: the call is in place and writes nothing.

#include <array>
#include <string_view>

namespace quelt {

class FileUnits;

void RESGENENDBAT(FileUnits& units, bool ghostscriptEnabled, std::string_view folder, int folderLength,
                  const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int unit);

}  // namespace quelt
