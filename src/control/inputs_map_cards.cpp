// Pass-2 cards of the MapInfo and GMT exports.
#include "control/inputs.h"

namespace quelt {

std::span<const CardDefinition> mapCards() { return {}; }

}  // namespace quelt
