#include "control/start_up.h"

#include <string>

#include "control/init.h"
#include "control/init_defaults.h"
#include "control/inputs.h"
#include "control/output_tree.h"
#include "platform/unit_numbers.h"
#include "run/restart_writes.h"
#include "run/run_context.h"
#include "run/run_messages.h"

namespace quelt {

namespace {

constexpr char kOutfullName[] = "outfull.dat";

void openNarrative(RunContext& ctx, StartUpMode mode) {
  RunParameters& run = ctx.params;
  run.outputFilesWanted = true;
  run.unitWords.outfull = kOutfullUnit;
  if (mode == StartUpMode::check) {
    ctx.units.openDiscard(run.unitWords.outfull);
    return;
  }
  // Named with its folder, as every file of the run is in its messages: before the cards place the
  // output of a new run, ".\outfull.dat" in the working folder, not the one of the output folder.
  std::string path = outputFolderPath(ctx, kOutfullName);
  if (path == kOutfullName) path = std::string(kCurrentFolder) + kOutfullName;
  if (const int error = ctx.units.open(run.unitWords.outfull, path, ctx.openMode.status, ctx.openMode.access);
      error != 0) {
    stopOnFile(ctx, path, error);
  }
  if (run.restartMode) writeRestartNotice(ctx, run.unitWords.outfull);
}

}  // namespace

void prepareRun(RunContext& ctx) {
  setMainProgramDefaults(ctx.params, ctx.folders);
  ctx.openMode = {OpenStatus::Unknown, OpenAccess::Sequential};
}

bool startUp(RunContext& ctx, StartUpMode mode) {
  openNarrative(ctx, mode);
  // The folders of "RESTART.DAT" tell where the narrative of the interrupted run is. The output of
  // the run is placed where its cards place it, as in a new run: the checks of the restart took
  // the restart only when that is the folder of "RESTART.DAT", or when the interrupted run had not
  // placed its output yet (then the narrative moves into the folder of the cards).
  if (ctx.params.restartMode) {
    ctx.params.basePathLength = 0;
    ctx.folders.outputFolder.length = 0;
  }
  INIT(ctx);
  if (ctx.params.Ierrmod != 0) return false;
  ctx.cardErrors = {};
  if (mode == StartUpMode::run) {
    INPUTS(ctx);
  } else {
    readCardsOnly(ctx);
  }
  settleOutputTree(ctx, false);
  return true;
}

}  // namespace quelt
