#include "plotscripts/wrmpin1.h"

namespace quelt {

// Not built yet: these stages write nothing.
void WRMPIN1(FileUnits&, int, const EventRowHead&, const ExportEvent&) {}
void WRGMT1(FileUnits&, int, const EventRowHead&, const ExportEvent&) {}
void WRGMT2(FileUnits&, int, const EventRowHead&, const ExportEvent&, const BoxCorners&, double, double,
            double) {}

}  // namespace quelt
