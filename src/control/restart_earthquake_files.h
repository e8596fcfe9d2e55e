#pragma once
// What an earlier run left under the names of an earthquake that this run writes: the files of the
// program's own name forms for that earthquake whose writers the cards of this run switch on, in
// its own sub-folders (the listings of bootstrap samples, the listings and batches of the bootstrap
// pages, its MapInfo and GMT files: export/earthquake_name_forms.h) and its files in
// PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\ as well (individualFiles of processing/earthquake_files.h).
// A file of a writer that the cards leave off (another card, another switch of it, the bootstrap's
// files without BTSTRP, another method) is not this run's kind of file and stays, as do the
// summaries of the earlier run that name it. The run writes over such a file in place where it
// writes the name again (a file emptied and written anew costs far more than one written over), and
// removes those it does not write once the stage that writes them is over (RunContext::leftFiles,
// which each open of the run's files updates):
// - those that event processing writes (the listings of bootstrap samples, the files in
//   PQ\INDIVIDUAL\ and DISINT\INDIVIDUAL\) of each earthquake whose data sets it begins, looked at
//   as it begins them (EarthquakeFilesWatch::processingBegins of the watch that watchEarthquakeStarts
//   installs in RunContext::earthquakeFilesWatch) and removed as the next earthquake starts, and
//   after the last one (removeLeftFiles), before "RESTART.DAT" moves on from the earthquake;
// - those that the export writes, of each earthquake whose results it reads, looked at as it reads
//   the first block of the earthquake, before it writes anything of it
//   (EarthquakeFilesWatch::exportReaches of the watch that watchExportedEarthquakes installs), and
//   removed once the export is over (removeLeftFiles).
// So the earthquake's files of the writers of this run are those this run writes, whatever an
// earlier run into the same folder wrote for it. The files of the earthquakes that this run does not
// write stay: those of an earlier catalogue, and those of an earthquake that this run reads but
// does not process (cut short by the end of the input file, without data points, passed over by a
// threshold), which leaves no result to export. So do an earthquake's files of the writers that a
// selection card leaves off for it (run/earthquake_selection.h): its forms are those of the cards
// narrowed by its selection, by the date of its names in the processing and by the date of its
// block in the export, whatever the other earthquakes are and in whatever order they come. The
// forms are those of the cards as they were read, before event processing turns the
// per-earthquake switches of the run's records on and off.
//
// Only a regular file goes, by its name, and only one that lies below the output folder as the file
// system resolves its path and still is the file found there: a link at such a name stays, and so
// does what it names (the writer that comes to that name ends the run there naming the link,
// platform/migens.h, as at the name of any file the run writes), a sub-folder of the earthquake's
// that is a link is not looked into, and any file of another name (a file of the user's) stays. A
// sub-folder of the earthquake's left empty goes (the run makes it again where it writes into it).
// An earthquake's own sub-folders are read, and nothing else: the cost grows with the earthquakes
// and their files, never with the rest of the output tree. Each file goes through
// FileUnits::removeLeftFile, the program's removal of a file; one that cannot be removed ends the
// run naming it. Removing again what is gone changes nothing, so a run killed here leaves a restart
// that does the same.
//
// A restart removes the files that event processing writes for the earthquakes it processes again
// (removeRedoneEarthquakeFiles), before it processes them: those whose start "RESTART_STATE.DAT"
// keeps from the point the restart resumes at on (the earthquake that "RESTART.DAT" names, and one
// begun after it whose start was recorded before "RESTART.DAT" named it), each by the names its
// start recorded and with the selection of the date they hold, as the processing looked at them.
// The earthquakes before that point had those files removed before "RESTART.DAT" named the point,
// and the export, which a resumed run does whole, looks again at the files of every earthquake that
// it reaches. So a resumed run leaves what the run that went through leaves, whatever the input
// from the earthquake of the restart on was when the interrupted run read it (an earthquake edited
// so that it writes fewer files, or passed over, or given another date or locality, leaves none of
// the old ones). The names are those of "RESTART_STATE.DAT", which its checks take only in the form
// the run gives them and never as the names of an earthquake before the restart
// (control/restart_check.h). A restart that processes no earthquake again (a new run, the
// processing over) removes nothing there.

namespace quelt {

struct RunContext;

void removeRedoneEarthquakeFiles(RunContext& ctx);

// Installs in RunContext::earthquakeFilesWatch the watch that looks at what an earlier run left under
// the names of each earthquake that event processing begins, and removes what of it the earthquake
// before did not write; has every open of the run's files update RunContext::leftFiles.
void watchEarthquakeStarts(RunContext& ctx);

// Removes the files looked at that the run has not opened since (the processing of the last
// earthquake, or the export, over).
void removeLeftFiles(RunContext& ctx);

// Installs in RunContext::earthquakeFilesWatch, in place of the processing's, the watch that looks
// at what an earlier run left under the names that the export gives the files of each earthquake it
// reaches (after removeLeftFiles for the processing).
void watchExportedEarthquakes(RunContext& ctx);

}  // namespace quelt
