#include "processing/bootstrap_summary.h"

namespace quelt {

// Not built yet: the spreads keep their missing values.
void summariseBootstrapSamples(RunContext& /*ctx*/, ProcessWork& /*work*/) {}

}  // namespace quelt
