#include "processing/result_chain.h"

namespace quelt {

// The stages of the chain are not built yet: a data set ends with its location.
void runResultChain(RunContext& /*ctx*/, ProcessWork& /*work*/, ResultChainEntry /*entry*/) {}

}  // namespace quelt
