#pragma once
// The checks of a restart, made before the restart is taken and before anything is made or
// changed. A "RESTART.DAT" read with the answer yes is taken over only when it describes a run of
// the cards of "inpparm.dat" on the files that run left and read:
// - "inpparm.dat" can be opened (otherwise the refusal ends the run with status 1, as a run without
//   its card file ends), and its cards can be read to their end; the cards that place the output
//   folder hold no error;
// - its folders (base path and output folder) are those that the cards give, placed as the card
//   reader places them in a new run (absolute or relative, climbing with "..", with the tags of the
//   threshold cards), compared as the file system sees them, or the working folder of a run
//   stopped before its cards placed the output folder (no data set begun); and the output folder
//   exists. So a file planted or left over by another run cannot send the run anywhere else, and
//   the resumed run, which places its output from its cards (control/start_up.h), writes where
//   the interrupted run wrote;
// - no counter is negative but N_DATA, which may be -1 (the calibration stage was over);
// - when the interrupted run had begun processing (N_EVENT above 0): "RESTART_STATE.DAT"
//   (run/restart_state.h) is there, a regular file as the run wrote it (its check value fits its
//   lines, so a change of any byte is refused before any of it is used), of this build's layout
//   (the file of an earlier build is told apart: such a run can only be started over) and with the
//   names of the earthquakes' files in the form the run gives them (run/event_names.h); the output
//   folder it keeps is that of "RESTART.DAT"; the cards are, line for line, those the interrupted
//   run read (the first card that differs is named, never a line that could be the administrator
//   password) and hold no error (each card in error is named with the reports a new run gives);
// - no work file that the restart cuts back or writes over (the temporary result files, the
//   calibration stores, "outfull_bootstrap.dat", the export's "filetemp.txt", and with the processing
//   begun the tables without a line counter of their own under RESUME\ and BeW\ and the grid-search
//   node listing "fort.26") is a symbolic link; and with the processing begun neither is a table
//   that the restart cuts back, nor "outfull.dat", nor a folder of the output tree on the way to any
//   of these files (the cut would be made out of the tree);
// - when the interrupted run had begun processing, besides: the state holds what the files held at
//   the point the restart resumes at (the start of earthquake N_EVENT, or the end of the processing
//   when N_DATA is -1); each file the run reads whole before its first earthquake
//   (control/input_file_checks.h) is as the interrupted run found it; the input file is, before
//   earthquake N_EVENT, the one the interrupted run read (its lines from that earthquake on may
//   change: the resumed run reads them as a run on the edited file does), and after the
//   processing it is the whole file the run read; the counters put that earthquake where the
//   interrupted run read it; the names by which the restart removes the files of the earthquakes
//   it processes again are none of the names that the earthquakes before it are given; every table
//   that the restart cuts back to a count of lines holds the lines it keeps; and the cut of every
//   table, temporary result file and calibration store leaves exactly the lines the earthquakes
//   before that point wrote (none of them lost, none of the interrupted earthquake kept), the tables
//   without a line counter of their own included (the comparison and grid-search tables, the
//   depth-relation and fault tables, "fort.26"), whose lines the state records for each; and every
//   listing of bootstrap samples that the earthquakes before that point wrote holds the lines it
//   was written with (the export reads them back to draw the bootstrap pages, and the resumed run
//   does not write them again).
// Every refusal ends with the way out: what to put back, or the answer n, which starts a new run
// and overwrites the output of the interrupted one.
// The cards are read, and the output tree settled, by the start-up of the run itself (start_up.h)
// into a run context of its own, so that the checks see the folders, the input file and the
// switches that the run will see. The checks change nothing, the run context they are given
// included.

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
