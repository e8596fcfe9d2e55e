// The end of card reading: the closing line, then, when no card error was found, the settings that
// follow from the cards as a whole, the parameters summary, the numerical library's output unit and
// the closing of the card file.
#include "control/inputs.h"
#include "control/parameters_summary.h"
#include "platform/unit_io.h"
#include "platform/unit_numbers.h"
#include "run/run_context.h"

namespace quelt {

void endCardReading(RunContext& ctx) {
  RunParameters& run = ctx.params;
  ctx.units.write(run.unitWords.outfull, Format("(/1X,A/)"), "End of Input Cards ");
  if (run.Ierrmod != 0) return;  // the main program ends the run; the card file stays open

  checkLawLetters(ctx);  // ends the run when the two letters disagree
  completeAttenuationCoefficients(ctx);
  writeParametersSummary(ctx);
  noteIeMagnitudeCeiling(ctx);

  // The numerical library's printed output and messages (output unit first, then the message
  // unit): "outfull.dat" from output level 3 on, otherwise a sink of their own.
  int libraryUnit = run.unitWords.outfull;
  if (run.outputLevel < 3) {
    libraryUnit = kIntcorOrLibrarySinkUnit;
    ctx.units.openDiscard(libraryUnit);
  }
  UMACH(ctx.numerics, 2, libraryUnit);
  UMACH(ctx.numerics, 3, libraryUnit);

  run.Ierrmod = 0;
  ctx.units.close(run.unitWords.inpparm);
}

}  // namespace quelt
