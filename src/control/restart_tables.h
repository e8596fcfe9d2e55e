#pragma once
// The tables without a line counter of their own, at a restart that processes the interrupted
// earthquake again: the comparison tables under RESUME\ and the grid-search listings
// ("BeW_outsummary.txt" under BeW\ and the node listing "fort.26" in the working folder). Their
// lines of the interrupted earthquake go, so that the resumed run writes them once:
// - every RESUME\ table loses its last rows while they begin with the earthquake's number (I6.6);
//   a table left without any row (its head alone, or part of it) is emptied, and the resumed run
//   writes its head again;
// - each grid-search listing ends before the first line that begins with the earthquake's number
//   (the identification line that opens the block of each earthquake).
// A restart that processes no earthquake again (the processing was over) leaves them as they are;
// a restart of a run stopped before its first data set starts them afresh (their writers open
// them from their start, see continuesProcessing).

namespace quelt {

struct RunContext;

void cutBackEventTables(RunContext& ctx);

}  // namespace quelt
