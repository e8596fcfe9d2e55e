#include "plotscripts/resgenendbat.h"

namespace quelt {

// Not built yet: this stage writes nothing.
void RESGENENDBAT(FileUnits&, bool, std::string_view, int, const std::array<bool, 4>&, std::string_view,
                  int) {}

}  // namespace quelt
