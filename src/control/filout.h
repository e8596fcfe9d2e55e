#pragma once
// FILOUTA, FILOUTB, FILOUTC, FILOUTD: the opening of the cumulative output files, each on its
// fixed unit, before event processing.
//
// In a new run a named file is opened at its first line (an old file of that name keeps its lines
// until cutCumulativeFiles empties it, once the run is past the stop on card errors). In a
// restarted run it is opened after its last line and cut back to the lines it held before the
// interrupted earthquake, which is processed again (restart_share.h tells what that earthquake is
// counted with):
// - the tables without the earthquake's number in their rows ("outsummary.dat", "outlook.dat",
//   "MATLAB_PQ.DAT") keep their line counter less the earthquake's share, and the head lines that
//   the counter leaves out (the head of "outsummary.dat"): the lines of the data set under way may
//   or may not have been written when the run stopped, so the cut goes by what the file holds;
// - the tables whose rows begin with the earthquake's number (the "_new" tables, their .xls
//   companions and the bootstrap tables) drop their last lines while these carry the interrupted
//   earthquake's number, at most as many as it is counted with (every line is looked at, so a row
//   of an earlier earthquake never goes unseen);
// - the temporary result files keep their whole blocks before the interrupted earthquake
//   (temp_result_restart.h), and the counter takes the lines kept.
// Each line counter of a table cut back takes the lines the table kept (less a head the counter
// leaves out), so that the resumed run counts on from what the table holds: the counters the
// interrupted run left count the interrupted earthquake, which the resumed run counts again.
//
// A file that holds fewer lines than it should keep or give back (emptied or replaced since the
// interruption) ends the run with a message naming it. Outputs that are switched off are connected
// to a sink that drops what is written.
//
// The cut-back only positions each file; every named file opened here is recorded in
// ctx.resultUnits.cumulativeUnits, and cutCumulativeFiles (cumulative_files.h) ends each where it
// stands before event processing records its first counters.
//
// A file that cannot be opened ends the run with a message naming it (stopOnFile).

#include <string>
#include <string_view>
#include <vector>

#include "control/lost_line_end.h"
#include "control/temp_result_restart.h"
#include "platform/file_units.h"
#include "run/restart_file.h"
#include "run/restart_state.h"

namespace quelt {

struct RunContext;

// One outlook or outsummary set: the "_new" table, the old-format table and the .xls companion of
// the "_new" table (xlsUnit 0: none). Format: 1 old-format file only, 2 "_new" file only, 3 both.
struct TableSet {
  int newUnit = 0;
  int oldUnit = 0;
  int xlsUnit = 0;
  std::string_view newName;
  std::string_view oldName;
  std::string_view xlsName;
  bool wanted = false;
  int format = 3;
  bool xlsSwitch = false;
  int linesPerResult = 1;
  RestartFile::Counter newCounter = RestartFile::NL_SUMN;
  RestartFile::Counter oldCounter = RestartFile::NL_SUM;
  int oldHeadLines = 0;           // head lines of the old-format table that its counter leaves out
  bool rowsNeedSolution = false;  // a result without a solution writes no rows to the set
};

// One bootstrap table, with its .xls companion (xlsUnit 0: none), in the output folder or (for
// the MATLAB table) in a sub-folder of the output path.
struct BootstrapTable {
  int unit = 0;
  int xlsUnit = 0;
  std::string_view name;
  std::string_view xlsName;
  bool wanted = false;         // the table's switch (OUTLOOK or OUTSUMM)
  bool filesOn = false;        // bootstrap files on
  std::string_view subFolder;  // empty: the output folder itself
  int subFolderLength = 0;
  bool xlsSwitch = false;
  int linesPerSample = 1;
  RestartFile::Counter counter = RestartFile::NL_SUMB;
};

// How a table below a sub-folder is cut back at a restart.
enum class CutBack {
  byCount,       // L = f * (a + b) lines against the counter, without the event check
  toCount,       // to its counter less the `share` lines of the interrupted earthquake
  resultBlocks,  // a temporary result file: its whole blocks before the interrupted earthquake
                 // (temp_result_restart.h), the map extent widened over them
  eventLines,    // every last line that begins with the earthquake's number (tables without a
                 // line counter of their own, whose rows begin with that number, and whose lines
                 // "RESTART_STATE.DAT" records by name: recordedName)
};

// One table below a sub-folder of the output path.
struct SubFolderTable {
  int unit = 0;
  std::string_view name;
  std::string_view subFolder;
  int subFolderLength = 0;
  CutBack cutBack = CutBack::byCount;
  int f = 1;
  int a = 0;
  int b = 0;
  int counter = 0;  // the line counter against which L is compared
  int share = 0;    // toCount: the lines the interrupted earthquake is counted with
  ResultBlocks blocks = ResultBlocks::finalResults;         // resultBlocks: the kind of block
  RestartFile::Counter counterIndex = RestartFile::NL_OUT;  // toCount, resultBlocks: the counter,
                                                            // set to the lines kept
  Links links = Links::Follow;  // Refuse for the temporary result files, work files of the program
};

void FILOUTA(RunContext& ctx, const TableSet& set);
void FILOUTB(RunContext& ctx, const BootstrapTable& table);
void FILOUTC(RunContext& ctx, const SubFolderTable& table);
void FILOUTD(RunContext& ctx, int unit);

// Read-only checks of a restart, made before anything is opened: for a table that the restart
// cuts back to a count of lines (the old-format table of a set, a table below a sub-folder cut by
// its count), the line that says it holds fewer lines than the cut keeps (emptied or replaced since
// the interruption), with its path as the file system sees it; empty when it holds them, or when
// the run does not cut it so (a new run, a restart that starts its tables afresh, a table off).
TableShortfall restartShortfall(const RunContext& ctx, const TableSet& set);
TableShortfall restartShortfall(const RunContext& ctx, const SubFolderTable& table);

// Read-only checks of a restart that continues the processing, against what the files held at the
// point it resumes at (`point`, from "RESTART_STATE.DAT"): a table whose cut would leave other
// lines than the earthquakes before that point wrote, the lines of the earthquake processed again
// aside. For a table cut back by its line counter (the old-format tables, "MATLAB_PQ.DAT") it is
// the counter of RESTART.DAT that does not fit (the cut would remove a row of an earlier
// earthquake, or keep one of the interrupted earthquake); for the others, the file (lines of earlier
// earthquakes missing, removed or cut short, or lines of no earthquake of the run), the .xls
// companion of a table as the table itself (it holds the table's lines and shares its counter),
// and for a table without a line counter of its own (CutBack::eventLines) against the lines that
// "RESTART_STATE.DAT" recorded of it; and then a file whose last line that the cut keeps has lost
// its line end (lostLineEnd of lost_line_end.h). Empty when the cut leaves those lines, or when the run does
// not cut the table (switched off, a sink).
TableShortfall restartPointMismatch(const RunContext& ctx, const TableSet& set, const ProcessingPoint& point);
TableShortfall restartPointMismatch(const RunContext& ctx, const BootstrapTable& table,
                                    const ProcessingPoint& point);
TableShortfall restartPointMismatch(RunContext& ctx, const SubFolderTable& table,
                                    const ProcessingPoint& point);

// The name under which "RESTART_STATE.DAT" records the lines of a table below a sub-folder that has
// no line counter of its own (CutBack::eventLines): the sub-folder and the table's name.
std::string recordedName(const SubFolderTable& table);

// The files of a table that a restart which continues the processing cuts back, as FILOUTA,
// FILOUTB and FILOUTC open them (program paths): the "_new" table, its .xls companion and the
// old-format table of a set that are on, the bootstrap table and its .xls companion when its files
// are on, the table below a sub-folder; none when the cards do not write it.
std::vector<std::string> cutBackFiles(const RunContext& ctx, const TableSet& set);
std::vector<std::string> cutBackFiles(const RunContext& ctx, const BootstrapTable& table);
std::vector<std::string> cutBackFiles(const RunContext& ctx, const SubFolderTable& table);

}  // namespace quelt
