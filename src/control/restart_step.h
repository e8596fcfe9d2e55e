#pragma once
// The restart protocol of "RESTART.DAT" (unit 444, in the working folder).
//
// The file exists from the restart step at the start of every run to the complete end of that
// run, so an interrupted run leaves it behind. Its four lines: base path and output folder (each
// I5 length then the text), the header ("H" or the counter names), and the 20 counters
// (1X,20(1X,I11)).
//
// restartStep, at the start of every run:
// - no file: a new one is written (".\" folders, "H", zero counters); the run is new;
// - a file: the console asks " RESTART (y/n): (default: n) ". An answer beginning with y or Y
//   takes the folders and the counters over (restartMode, openMode.access = Append); any other
//   answer, an empty line and the end of standard input replace the file by a new one.
// A file that cannot be read in its layout when the answer is yes, including one that ends before
// its counters line or whose folder length is outside 0 to 200, gives the "UNUSABLE" report and
// the result `unusable`: the file is left byte for byte as it was and nothing else is written. A
// file taken over is rewritten at once in its four-line form (a three-line file gains its "H"
// line), so that the N_DATA step at the end of the run finds line 4.
//
// The file stays open on unit 444 positioned after line 4 (event processing steps back over the
// counters line and rewrites it per data set). Every record reaches the disk as it is written.

#include <optional>
#include <string>
#include <string_view>

#include "control/restart_file.h"

namespace quelt {

struct RunContext;
struct RunParameters;

inline constexpr char kRestartFileName[] = "RESTART.DAT";

enum class RestartOutcome { newRun, restart, unusable };

RestartOutcome restartStep(RunContext& ctx);

// Writes the whole file from its start: line 1 the base path and line 2 the output folder as the
// run holds them (RunParameters::basePath, OutputFolders::outputFolder), line 3 `headerLine` and
// line 4 RunParameters::restartCounters. Also updates ctx.restart.
void rewriteRestartFile(RunContext& ctx, std::string_view headerLine = "H");

// The N_DATA step after the calibration stage: line 4 is read back from the file into
// restartCounters, N_DATA becomes -1 and line 4 is written again in place. When line 4 cannot be
// read (the file was damaged during the run) the file is rewritten whole from the counters held.
void restartNdataStep(RunContext& ctx);

// A restart whose interrupted run had begun processing (it left the counters of a data set, N_EVENT
// above 0): the resumed run continues that run's tables, counters and numbering of earthquakes. A
// run stopped before its first data set left no table to continue: its restart starts the tables
// (heads included), the counters and the numbering afresh in the restored folders.
bool continuesProcessing(const RunParameters& run);

// The restart notice that a resumed run writes into its narrative files.
void writeRestartNotice(RunContext& ctx, int unit);

// Closes "RESTART.DAT", deleting it (the complete end of a run).
void deleteRestartFile(RunContext& ctx);

// The counters line (1X,20(1X,I11)).
std::string formatRestartCounters(const RestartCounters& counters);
// Reads a counters line; blank columns and missing counters read as 0. Empty when a field is not
// an integer.
std::optional<RestartCounters> parseRestartCounters(std::string_view line);
// A folder line: I5 length, then the first `length` characters of the text.
std::string formatRestartFolderLine(int length, std::string_view text);
// Reads a folder line (length from columns 1-5, text from columns 6-205). Empty when the length
// is not an integer or lies outside 0 to 200.
std::optional<RestartFolderLine> parseRestartFolderLine(std::string_view line);

}  // namespace quelt
