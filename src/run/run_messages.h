#pragma once
// Messages of the error ends that several stages share.

#include <string_view>

namespace quelt {

struct RunContext;

// The common error tail on the console: an empty line, "Program termination due to errors" and
// the pause that waits for Enter.
void errorTail(RunContext& ctx);

// A file that the run cannot go on without could not be opened, read or written: the line
// `Unable to open file "<path>"` on the console and in "outfull.dat" (when it is open), the common
// error tail, and the end of the run (ProgramStop with kExitFileError).
[[noreturn]] void stopOnFile(RunContext& ctx, std::string_view path);
// The same with the system's reason for `error` (an errno value) after the name:
// `Unable to open file "<path>": No such file or directory`.
[[noreturn]] void stopOnFile(RunContext& ctx, std::string_view path, int error);

}  // namespace quelt
