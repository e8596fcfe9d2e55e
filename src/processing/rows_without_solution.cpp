#include "processing/rows_without_solution.h"

namespace quelt {

// Not built yet: no row is written.
void writeRowsWithoutSolution(RunContext& /*ctx*/, ProcessWork& /*work*/) {}

}  // namespace quelt
