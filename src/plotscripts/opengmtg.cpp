#include "plotscripts/opengmtg.h"

namespace quelt {

// Not built yet: these stages write nothing.
void OPENGMTG(RunContext&, ExportWorkArea&, int, bool, const GmtKindSwitches&) {}
void CLOSEGMTG(RunContext&, ExportWorkArea&, int, bool, const GmtKindSwitches&, double) {}

}  // namespace quelt
