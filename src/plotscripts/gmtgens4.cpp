#include "plotscripts/gmtgens4.h"

namespace quelt {

// Not built yet: these stages write nothing.
void GMTGENS4(FileUnits&, const MapPageSpec&, FixedText<300>&) {}
void GMTGENS5(FileUnits&, const MapPageSpec&, FixedText<300>&) {}

}  // namespace quelt
