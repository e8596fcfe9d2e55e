/*
 * Ends the run when a file, folder or scratch unit fails. The helpers build the message and pass
 * it to stopOnFileMessage, which reports it, prints the error tail and throws ProgramStop, so
 * callers continue only on success.
 */
#include "run/run_messages.h"

#include <string>
#include <system_error>

#include "platform/console_io.h"
#include "platform/paths.h"
#include "platform/program_stop.h"
#include "platform/unit_io.h"
#include "platform/write_obstacles.h"
#include "run/run_context.h"

namespace quelt {

void errorTail(RunContext& ctx) {
  ctx.console.list();
  ctx.console.list("Program termination due to errors");
  ctx.console.pause();
}

void stopOnFileMessage(RunContext& ctx, const std::string& message) {
  ctx.console.list(message);
  // Read at each failure because the number changes: 0 in a fresh record (console only), 4
  // normally, 64 during bootstrap samples.
  const int outfull = ctx.params.unitWords.outfull;
  if (outfull > 0 && ctx.units.isOpen(outfull)) {
    try {
      ctx.units.writeList(outfull, message);
    } catch (const FileUnitError&) {  // the console has the message already
    }
  }
  // Must come before the throw, which leaves the function.
  errorTail(ctx);
  throw ProgramStop(kExitFileError, message);
}

void makeFolderOrStop(RunContext& ctx, std::string_view path) {
  // An empty reason means success.
  if (const std::string why = createFolders(path, ctx.units.workingFolder()); !why.empty()) {
    stopOnFileMessage(ctx, unableToCreateFolderMessage(path, why));
  }
}

void stopOnFile(RunContext& ctx, std::string_view path, int error) {
  stopOnFileMessage(ctx, unableToOpenMessage(path, error, ctx.units.workingFolder()));
}

void openScratchOrStop(RunContext& ctx, int unit) {
  // Zero means the unit opened; scratchFailure words any other value.
  if (const int error = ctx.units.openScratch(unit); error != 0)
    stopOnFileMessage(ctx, ctx.units.scratchFailure(error));
}

void stopOnUnreadableFile(RunContext& ctx, std::string_view path, std::string_view why) {
  stopOnFileMessage(ctx, unableToReadMessage(path, why));
}

}  // namespace quelt
