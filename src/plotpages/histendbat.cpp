#include "plotpages/histendbat.h"

namespace quelt {

// Not built yet: this stage writes nothing.
void HISTENDBAT(FileUnits&, const std::array<int, 5>&) {}

}  // namespace quelt
