#pragma once
// The start-up of a run after its restart step, which the main program and the checks of a restart
// (control/restart_check.h) share, so that the checks see the cards, folders and input file that
// the run will see: INIT (the defaults, "inpparm.dat" opened), the card reader, and the output tree
// settled (the input file's path resolved, the folder names completed).

namespace quelt {

struct RunContext;

// What the main program gives a run before its restart step: its own defaults
// (setMainProgramDefaults) and the way the run's files are opened.
void prepareRun(RunContext& ctx);

enum class StartUpMode {
  run,    // "outfull.dat" opened, INPUTS, which makes the output folder and moves "outfull.dat"
          // into it (its sub-folders are made once the checks at the start of the run have passed:
          // makeOutputTree of output_tree.h)
  check,  // the narrative unit a sink, readCardsOnly, no folder made: nothing is made, moved or
          // rewritten (the console of the context must be a sink)
};

// After prepareRun and the restart step: the narrative unit opened ("outfull.dat" under the base
// path and output folder as they stand: both empty in a new run, those of the interrupted run at a
// restart, whose notice it then holds first; a sink for a check), then INIT, the cards and the
// output tree. False when "inpparm.dat" cannot be opened (Ierrmod 1 after INIT): no card is read.
// Card errors leave Ierrmod 1 after a complete start-up, and their reports in ctx.cardErrors. A
// restart places its output folder from its cards as a new run does (the folders of "RESTART.DAT"
// only open the narrative).
bool startUp(RunContext& ctx, StartUpMode mode);

}  // namespace quelt
