#pragma once
// The checks of a restart, made before the restart is taken and before anything is made or
// changed. A "RESTART.DAT" read with the answer yes is taken over only when it describes a run of
// the cards of "inpparm.dat" on the files that run left:
// - "inpparm.dat" can be opened (otherwise the refusal ends the run with status 1, as a run without
//   its card file ends), and its cards can be read to their end;
// - its folders (base path and output folder) are those that the cards give, placed as the card
//   reader places them in a new run (absolute or relative, climbing with "..", with the tags of the
//   threshold cards), compared as the file system sees them, or the working folder of a run
//   stopped before its cards placed the output folder (no data set begun); and the output folder
//   exists. So a file planted or left over by another run cannot send the run anywhere else;
// - no work file that the restart cuts back or writes over (the temporary result files, the
//   calibration stores, "outfull_bootstrap.dat", the grid-search node listing "fort.26") is a
//   symbolic link;
// - no counter is negative but N_DATA, which may be -1 (the calibration stage was over);
// - when the interrupted run had begun processing (N_EVENT above 0): the cards hold no error and
//   are, line for line, those the interrupted run read, as "RESTART_STATE.DAT" keeps them
//   (run/restart_state.h; the first card that differs is named, never a line that could be the
//   administrator password); that file is a regular file as the run wrote it (its check value fits
//   its lines, so a change of any byte is refused before any of it is used) and holds what the files
//   held at the point the restart resumes at (the start of earthquake N_EVENT, or the end of the
//   processing when N_DATA is -1); the counters fit the input file (earthquake N_EVENT is there,
//   holds N_DATA data points and ends at line LN_REST); every table that the restart cuts back to a
//   count of lines holds the lines it keeps; and the cut of every table, temporary result file and
//   calibration store leaves exactly the lines the earthquakes before that point wrote (none of
//   them lost, none of the interrupted earthquake kept).
// The cards are read, and the output tree settled, by the start-up of the run itself (start_up.h)
// into a run context of its own, so that the checks see the folders, the input file and the
// switches that the run will see.

#include <optional>
#include <string>
#include <vector>

#include "platform/program_stop.h"

namespace quelt {

struct RestartFile;
struct RunContext;

// Why a restart is refused: the file at fault (as the file system sees it, for the heading of the
// report), the console lines that say why, and the exit status of the run.
struct RestartRefusal {
  std::string file;
  std::vector<std::string> why;
  int exitStatus = kExitRestartUnusable;  // kExitErrors without a card file
};

// Empty when the restart may be taken; ctx.restartState then holds the "RESTART_STATE.DAT" of a
// run that had begun processing.
std::optional<RestartRefusal> restartRefusal(RunContext& ctx, const RestartFile& file);

}  // namespace quelt
