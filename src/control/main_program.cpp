#include "control/main_program.h"

namespace quelt {

int mainProgram() { return 0; }

}  // namespace quelt
