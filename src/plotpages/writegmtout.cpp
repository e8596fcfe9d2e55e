#include "plotpages/writegmtout.h"

namespace quelt {

// Not built yet: this stage writes nothing.
void WRITEGMTOUT(RunContext&, ExportWorkArea&, PlotUnits&, const BootstrapPageRequest&) {}

}  // namespace quelt
