#pragma once
// The checks of a restart, made before the restart is taken and before anything is made or
// changed. A "RESTART.DAT" read with the answer yes is taken over only when it describes a run of
// the cards of "inpparm.dat" on the files that run left:
// - its folders (base path and output folder) are those that the cards give, placed as the card
//   reader places them in a new run (absolute or relative, climbing with "..", with the tags of the
//   threshold cards), compared as the file system sees them, or the working folder of a run
//   stopped before its cards placed the output folder (no data set begun); and the output folder
//   exists. So a file planted or left over by another run cannot send the run anywhere else;
// - no work file that the restart cuts back or writes over (the temporary result files, the
//   calibration stores, "outfull_bootstrap.dat", the grid-search node listing "fort.26") is a
//   symbolic link;
// - when the interrupted run had begun processing (N_EVENT above 0): its counters fit the input
//   file (earthquake N_EVENT is there, holds N_DATA data points and ends at line LN_REST; N_DATA is
//   -1 once the calibration stage was over), and every table that the restart cuts back to a count
//   of lines holds the lines it keeps.
// The cards are read by the card reader itself into a run context of its own (readCardsOnly), so
// that the checks see the folders, the input file and the switches that the run will see. A card
// file that cannot be opened gives no card: the folders are the default ones, and nothing else is
// checked (the run then ends on the missing card file).

#include <string>
#include <vector>

namespace quelt {

struct RestartFile;
struct RunContext;

// Empty when the restart may be taken; otherwise the console lines that say why it is refused.
std::vector<std::string> restartRefusal(RunContext& ctx, const RestartFile& file);

}  // namespace quelt
