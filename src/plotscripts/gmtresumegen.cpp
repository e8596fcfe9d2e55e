#include "plotscripts/gmtresumegen.h"

namespace quelt {

// Not built yet: these stages write nothing.
void GMTRESUMEGEN(RunContext&, ExportWorkArea&, PlotUnits&, int) {}
void GMTRESUME(RunContext&, ExportWorkArea&, PlotUnits&, int) {}

}  // namespace quelt
