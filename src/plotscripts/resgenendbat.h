#pragma once
// RESGENENDBAT: ends the RegionalMapBatch of a method after the event blocks of its earthquakes:
// the closing coastline layer (the only layer without -K), the page end (WRITEGS) that keeps
// "temp.ps" as the page name and converts it, the deletion of the temporary box and palette
// files, and the closing of the unit.

#include <array>
#include <string_view>

namespace quelt {

class FileUnits;

// folder and folderLength are handed to the page end (the driver passes a blank text and 0).
void RESGENENDBAT(FileUnits& units, bool ghostscriptEnabled, std::string_view folder, int folderLength,
                  const std::array<bool, 4>& ghostscriptFormats, std::string_view pageName, int unit);

}  // namespace quelt
