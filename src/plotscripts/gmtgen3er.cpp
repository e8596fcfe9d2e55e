#include "plotscripts/gmtgen3er.h"

namespace quelt {

// Not built yet: this stage writes nothing.
void GMTGEN3ER(RunContext&, ExportWorkArea&, int) {}

}  // namespace quelt
