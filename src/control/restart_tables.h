#pragma once
// The tables without a line counter of their own: the comparison tables under RESUME\ and the
// grid-search listings ("BeW_outsummary.txt" under BeW\ and the node listing "fort.26" in the
// working folder). Their writers open them at their first call, so that a run can be resumed into
// them only when they hold nothing but its own lines:
// - a run that starts its tables afresh (a new run, or the restart of a run stopped before its
//   first data set) removes those that the cards ask for and an earlier run left in the folders
//   (its own are written from their start anyway);
// - a restart that processes the interrupted earthquake again drops their lines of that
//   earthquake, so that the resumed run writes them once:
// - every RESUME\ table loses its last rows while they begin with the earthquake's number (I6.6);
//   a table left without any row (its head alone, or part of it) is emptied, and the resumed run
//   writes its head again;
// - each grid-search listing ends before the first line that begins with the earthquake's number
//   (the identification line that opens the block of each earthquake).
// A restart that processes no earthquake again (the processing was over) leaves them as they are.

namespace quelt {

struct RunContext;

void prepareEventTables(RunContext& ctx);

}  // namespace quelt
