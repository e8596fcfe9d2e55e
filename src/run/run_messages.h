#pragma once
// Messages of the error ends that several stages share.

#include <string_view>

namespace quelt {

struct RunContext;

// The common error tail on the console: an empty line, "Program termination due to errors" and
// the pause that waits for Enter.
void errorTail(RunContext& ctx);

// A file that the run cannot go on without could not be opened, read or written (`error`, an errno
// value, is why): the line `Unable to open file "<path>": <why>` on the console and in
// "outfull.dat" (when it is open), the common error tail, and the end of the run (ProgramStop with
// kExitFileError). The reason is unableToOpenMessage's (platform/paths.h): a file in the way of a
// folder of the path, a symbolic link that the run does not follow, or the system's reason.
[[noreturn]] void stopOnFile(RunContext& ctx, std::string_view path, int error);

// The same for a file that opens but that the run cannot read as text (`why`: it begins with the
// byte-order mark of UTF-16): the line `Unable to read file "<path>": <why>`.
[[noreturn]] void stopOnUnreadableFile(RunContext& ctx, std::string_view path, std::string_view why);

}  // namespace quelt
