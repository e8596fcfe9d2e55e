#pragma once
// The restart step of the main program: whether a run is new or resumes an interrupted one, from
// "RESTART.DAT" (in the working folder). The file's lines and the writes that keep it up to date
// during the run are in run/restart_writes.h.
//
// restartStep, at the start of every run:
// - no file: a new one is written (".\" folders, "H", zero counters); the run is new;
// - a file: the console asks " RESTART (y/n): (default: n) ". An answer beginning with y or Y
//   takes the folders and the counters over (restartMode, openMode.access = Append); any other
//   answer, an empty line and the end of standard input replace the file by a new one.
// With the answer yes, a file that cannot be read in its layout gives the "UNUSABLE" report and the
// result `unusable`; so does one whose folders lead out of the folders the run may write to (see
// restartFolderOutside), with a line naming the folder. The file is then left byte for byte as it
// was and nothing else is written. A file taken over is written again at once in its four-line
// form (a three-line file gains its "H" line), so that the N_DATA step at the end of the run finds
// line 4.

#include <optional>
#include <string>
#include <string_view>

#include "run/restart_file.h"
#include "run/restart_writes.h"

namespace quelt {

struct RunContext;

enum class RestartOutcome { newRun, restart, unusable };

RestartOutcome restartStep(RunContext& ctx);

// The folders of a restart file may be written to: the base path lies in the working folder (a
// relative path that does not climb out of it with "..") or is the base path that the PATHCD card
// of the cards names, and the output folder is a relative path that does not climb out of the base
// path. `cardBasePath` is the PATHCD value of the cards (empty without the card). Returns the
// folder text at fault, or nothing when both may be used.
std::optional<std::string> restartFolderOutside(std::string_view basePath, std::string_view outputFolder,
                                                std::string_view cardBasePath);

}  // namespace quelt
