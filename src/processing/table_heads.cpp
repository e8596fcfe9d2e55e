#include "processing/table_heads.h"

namespace quelt {

// Not built yet: no table receives a head.
void writeTableHeads(RunContext& /*ctx*/, ProcessWork& /*work*/) {}

}  // namespace quelt
