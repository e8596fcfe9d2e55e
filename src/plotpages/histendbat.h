#pragma once
// HISTENDBAT: writes the clean-up lines into the five MasterBatch files of a method and closes
// them.
//
// Not built yet: the call is in place and writes nothing.

#include <array>

namespace quelt {

class FileUnits;

void HISTENDBAT(FileUnits& units, const std::array<int, 5>& masterBatchUnits);

}  // namespace quelt
