#pragma once
// The files of their own (processing/earthquake_files.h) that the interrupted run made for the
// earthquakes a restart processes again: they go before the resumed run processes them, so that it
// leaves the files of a run on the input file as it now stands, whatever the input from the
// earthquake of the restart on was when the interrupted run read it (an earthquake edited so that it
// writes fewer files, or passed over, or given another date or locality, leaves none of the old
// ones).
//
// The earthquakes processed again are those whose start "RESTART_STATE.DAT" keeps from the point
// the restart resumes at on: the earthquake that "RESTART.DAT" names, and one begun after it whose
// start was recorded before "RESTART.DAT" named it. Each is known by the names its start recorded,
// before it made any file, so nothing else is looked for; the files of the earthquakes before the
// restart, which other names give, stay, and so do the tables they share, which the restart cuts
// back. The sub-folder of an earthquake's listings goes when nothing else is left in it.
//
// The names are those of "RESTART_STATE.DAT", which its checks take only in the form the run gives
// them and never as the names of an earthquake before the restart (control/restart_check.h). Even
// so only a regular file is removed, and only one that lies below the output folder as the file
// system resolves its path: a link at the name of a file stays, and so does what it names, and a
// file reached through a link out of the output tree.
//
// A restart that processes no earthquake again (a new run, the processing over) removes nothing.
// A file that cannot be removed ends the run naming it. Removing again what is gone changes
// nothing, so a run killed here leaves a restart that does the same.

namespace quelt {

struct RunContext;

void removeRedoneEarthquakeFiles(RunContext& ctx);

}  // namespace quelt
