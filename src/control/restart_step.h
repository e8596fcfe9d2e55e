#pragma once
// The restart step of the main program: whether a run is new or resumes an interrupted one, from
// "RESTART.DAT" (in the working folder). The file's lines and the writes that keep it up to date
// during the run are in run/restart_writes.h.
//
// restartStep, at the start of every run:
// - no file: a new one is written (".\" folders, "H", zero counters); the run is new (and a run
//   that the checks at its start refuse removes it again: ctx.restartFileMade);
// - a symbolic link, a folder or anything else but a regular file at the name "RESTART.DAT": the
//   "UNUSABLE" report with a line that says what stands there and one that says to move it away,
//   and the end of the run with status 3, without the question (no answer could make it usable: a
//   new run would replace it, a restart read through it); the link and what it names are left as
//   they are;
// - a file: the console says that an interrupted run left it and that a new run overwrites its
//   output, then asks " RESTART (y/n): (default: n) ". An answer beginning with y or Y takes the
//   folders and the counters over (restartMode, openMode.access = Append); any other answer, an
//   empty line and the end of standard input replace the file by a new one.
// With the answer yes, a file that cannot be read (not even opened, or a line not in its layout)
// gives the "UNUSABLE" report, and so does one that the checks of control/restart_check.h refuse
// (folders other than those of the cards, a folder length that is not that of its text, counters
// that do not fit the input file or the tables, ...). The report names the file at fault in its
// heading (" FILE - RESTART.DAT - UNUSABLE", or the card file, a table, ...), says why in the
// lines after it and what to do in the last of them; the run ends (ProgramStop) with the exit
// status of the refusal: 3, or 1 without a card file to check the restart against (as a run
// without "inpparm.dat" ends). The file is then left byte for byte as it was and nothing else is
// made or written (but the temporary files of the replacements of "RESTART.DAT" and
// "RESTART_STATE.DAT" that a killed run left, which every end removes: run/restart_writes.h).
// A file taken over is written again at once in its four-line form (a three-line file gains its
// "H" line), so that the N_DATA step at the end of the run finds line 4; the "RESTART_STATE.DAT"
// of an interrupted run that had begun processing becomes the run's state (ctx.restartState).

#include "run/restart_file.h"
#include "run/restart_writes.h"

namespace quelt {

struct RunContext;

enum class RestartOutcome { newRun, restart };

// `checks` skipped: a file read with the answer yes is taken over without the checks of
// control/restart_check.h (the seam of the tests of the stages after the restart step, which set up
// counters and tables of their own; the program always makes the checks).
enum class RestartChecks { made, skipped };

RestartOutcome restartStep(RunContext& ctx, RestartChecks checks = RestartChecks::made);

}  // namespace quelt
