#include "processing/matlab_rows.h"

namespace quelt {

// Not built yet: the MATLAB file receives no row.
void writeMatlabEventRows(RunContext& /*ctx*/, ProcessWork& /*work*/) {}
void writeMatlabPointRow(RunContext& /*ctx*/, ProcessWork& /*work*/, int /*index*/) {}

}  // namespace quelt
