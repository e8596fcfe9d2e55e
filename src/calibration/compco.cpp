#include "calibration/compco.h"

#include "control/run_context.h"

namespace quelt {

// The magnitude calibration is not built yet: nothing is recomputed or appended.
void COMPCO(RunContext& /*ctx*/) {}

}  // namespace quelt
