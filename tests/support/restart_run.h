#pragma once
// Runs for the restart tests: the program with its bootstrap seeded per earthquake (the
// quelt_seeded binary), ended from inside at a chosen record it writes, as a kill from outside
// would end it, then resumed with "y". The kill points are records, so a run is killed at the same
// place every time; a kill point that the run never reaches is reported, not passed over.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "run/restart_state.h"
#include "support/test_support.h"

namespace quelt::test {

// The seeded program run to its end in `folder` with `stdinText` as its standard input, within
// `timeoutSeconds`.
RunResult runSeededBinary(const std::filesystem::path& folder, std::string_view stdinText,
                          int timeoutSeconds = 300);

// The records a whole run writes: in all, and per file by the name the program opens it with.
struct RecordCounts {
  long long total = 0;
  std::map<std::string, long long> perFile;
  // The records of the files whose name holds `text`.
  long long of(std::string_view text) const;
};

// Runs the seeded program to its end in `folder` and counts its records (with its console output in
// `out` when it is given).
RecordCounts countSeededRecords(const std::filesystem::path& folder, std::string_view stdinText,
                                std::string* out = nullptr);

// What a whole run does, in its order: each record, by the name of its file ("r NAME"), each
// console line ("c LINE") and each removal of a file, by its name ("d NAME").
std::vector<std::string> traceSeededRun(const std::filesystem::path& folder, std::string_view stdinText);

// A kill point: the `ordinal`-th record written to a file whose name holds `fileText` (any file,
// private scratch files included, when it is empty). The replacement of "RESTART.DAT" is one
// record of that file, and a kill there falls before its rename. Other kinds of kill points: the
// first removal of a file whose name holds `fileText` (before it), the console line that holds
// `fileText` (once it is out), the first record of a file whose name holds `fileText` after the
// `ordinal`-th record of a file whose name holds `afterText` (recordAfter), and the return of the
// main program.
struct KillPoint {
  enum class Kind { record, removal, consoleLine, recordAfter, exit };
  long long ordinal = 1;
  std::string fileText;
  Kind kind = Kind::record;
  std::string afterText = {};
  std::string argument() const;  // the argument of quelt_seeded
};

// Runs the seeded program in `folder` until the kill point, where it ends itself with SIGKILL.
// True when it was killed there; false (with the run's output in `missed`) when it ended first.
bool runSeededKilledAt(const std::filesystem::path& folder, std::string_view stdinText, const KillPoint& at,
                       std::string* missed = nullptr);

// Writes "RESTART_STATE.DAT" in `folder` as a run of the cards `cardFileText` leaves it (its cards:
// every line of the text that is not a comment nor could be the administrator password, trailing
// blanks trimmed) at `point`, the start of the earthquake that "RESTART.DAT" in `folder` names: the
// output folder of "RESTART.DAT", no file read whole, and the check value of the lines of
// "input.dat" before that earthquake (LN_REST - N_DATA - 1 of its counters), and the listings of
// bootstrap samples of the point in "RESTART_LISTINGS.DAT". For the tests that set up the counters and
// tables of an interrupted run by hand.
void writeRestartState(const std::filesystem::path& folder, std::string_view cardFileText,
                       ProcessingPoint point);

// Rows of a cumulative table set up by hand: `count` rows of earthquake `event` (its number in six
// digits first), "<event> <what>1" to "<event> <what><count>".
std::vector<std::string> tableRows(int event, int count, std::string_view what);

}  // namespace quelt::test
