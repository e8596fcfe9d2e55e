#pragma once
// The start-up of a run after its restart step, which the main program and the checks of a restart
// (control/restart_check.h) share, so that the checks see the cards, folders and input file that
// the run will see: INIT (the defaults, "inpparm.dat" opened), the card reader, and the output tree
// settled (the input file's path resolved, the folder names completed).

namespace quelt {

struct RunContext;

enum class StartUpMode {
  run,    // INPUTS, and the output folders made: "outfull.dat" moves into the output folder
  check,  // readCardsOnly, no folder made: nothing is made, moved or rewritten (the console and the
          // narrative unit of the context must be sinks)
};

// False when "inpparm.dat" cannot be opened (Ierrmod 1 after INIT): no card is read. Card errors
// leave Ierrmod 1 after a complete start-up.
bool startUp(RunContext& ctx, StartUpMode mode);

}  // namespace quelt
