#include "control/start_up.h"

#include "control/init.h"
#include "control/inputs.h"
#include "control/output_tree.h"
#include "run/run_context.h"

namespace quelt {

bool startUp(RunContext& ctx, StartUpMode mode) {
  INIT(ctx);
  if (ctx.params.Ierrmod != 0) return false;
  if (mode == StartUpMode::run) {
    INPUTS(ctx);
  } else {
    readCardsOnly(ctx);
  }
  settleOutputTree(ctx, mode == StartUpMode::run);
  return true;
}

}  // namespace quelt
