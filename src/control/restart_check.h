#pragma once
// The checks of a restart, made before the restart is taken and before anything is made or
// changed. A "RESTART.DAT" read with the answer yes is taken over only when it describes a run of
// the cards of "inpparm.dat" on the files that run left and read: every check, in the order made,
// with what it refuses, is in docs/restart.md, and the lines of "RESTART_STATE.DAT" and
// "RESTART_LISTINGS.DAT" that each check reads are in its table "The files of the restart state,
// line by line". Every refusal ends with the way out: what to put back, or the answer n, which
// starts a new run and overwrites the output of the interrupted one.
// The cards are read, and the output tree settled, by the start-up of the run itself (start_up.h)
// into a run context of its own, so that the checks see the folders, the input file and the
// switches that the run will see. The checks change nothing, the run context they are given
// included; a file they read back (the state, a listing of bootstrap samples) is read only as a
// regular file, never through a link nor waiting on a FIFO.

#include <optional>
#include <string>
#include <vector>

#include "platform/program_stop.h"
#include "run/restart_state_data.h"

namespace quelt {

struct RestartFile;
struct RunContext;

// Why a restart is refused: the file at fault (as the file system sees it, for the heading of the
// report), the console lines that say why, the line that says what to do, and the exit status of
// the run.
struct RestartRefusal {
  std::string file;
  std::vector<std::string> why;
  std::string advice;
  int exitStatus = kExitRestartUnusable;  // kExitErrors without a card file
};

// The outcome of the checks: a refusal, or the restart taken with the "RESTART_STATE.DAT" of the
// interrupted run (when it had begun processing: the caller keeps it as the run's state).
struct RestartVerdict {
  std::optional<RestartRefusal> refusal;
  std::optional<RestartState> state;
};

RestartVerdict checkRestart(const RunContext& ctx, const RestartFile& file);

// The way out of a refusal that names `what` to put back: "Put back <what>, or answer n: a new run
// starts and overwrites the output of the interrupted one".
std::string putBackAdvice(std::string_view what);
// The way out of a refusal that nothing put back can mend: the answer n.
std::string startOverAdvice();

}  // namespace quelt
