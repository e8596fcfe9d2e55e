#include "calibration/compcn.h"

#include "control/run_context.h"

namespace quelt {

// The attenuation calibration is not built yet: nothing is fitted or appended.
void COMPCN(RunContext& /*ctx*/) {}

}  // namespace quelt
