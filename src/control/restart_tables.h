#pragma once
// The tables without a line counter of their own: the comparison tables under RESUME\ and the
// grid-search listings ("BeW_outsummary.txt" under BeW\ and the node listing "fort.26" in the
// working folder). Their writers open them at their first call, so that a run can be resumed into
// them only when they hold nothing but its own lines. Each is known by its name: any other file or
// link in their folders is not the run's, and is left as it is.
// - a run that starts its tables afresh (a new run, or the restart of a run stopped before its
//   first data set) removes those that the cards ask for and an earlier run left in the folders
//   (its own are written from their start anyway); a symbolic link at one of their names ends the
//   run (status 4, the link named) in the checks at its start, before any table is opened
//   (control/start_checks.h), the link and the file it names left as they are;
// - a restart that processes the interrupted earthquake again drops their lines of that
//   earthquake, so that the resumed run writes them once:
// - every RESUME\ table loses its last rows while they begin with the earthquake's number (I6.6);
//   a table left without any row (its head alone, or part of it) is emptied, and the resumed run
//   writes its head again;
// - each grid-search listing ends before the first line that begins with the earthquake's number
//   (the identification line that opens the block of each earthquake).
// A restart that processes no earthquake again (the processing was over) leaves them as they are.
// Each file is read once, line by line, whatever its size. A restart never reads or cuts one through
// a symbolic link: its checks refuse a link at their names (control/restart_check.h).

#include <string>
#include <vector>

#include "control/filout.h"

namespace quelt {

struct RunContext;

void prepareEventTables(RunContext& ctx);

// A table of the kinds above: its name as "RESTART_STATE.DAT" records it (TableLines), its path as
// the program opens it, the unit it is written through, and whether it is cut as a RESUME\ table
// or as a listing.
struct EventTable {
  std::string name;
  std::string path;
  int unit = 0;
  bool listing = false;
};

// The tables that the cards give: every table that the comparison writer can write when the cards
// make the RESUME\ folder (whichever of them it writes), and the two listings with BEW.
std::vector<EventTable> eventTables(const RunContext& ctx);

// The check of a restart that continues the processing (read-only, before anything is opened): the
// first of these tables whose cut would leave other lines than those it held at the point the restart resumes
// at (`point`, from "RESTART_STATE.DAT"): a line of an earlier earthquake removed or added, the file cut
// short or removed, the last line it keeps without its line end. Empty when every cut leaves those lines.
TableShortfall eventTableMismatch(const RunContext& ctx, const ProcessingPoint& point);

}  // namespace quelt
