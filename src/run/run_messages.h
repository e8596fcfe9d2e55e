#pragma once
// Messages of the error ends that several stages share.

#include <string>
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

// The same with the whole message given: a file or folder that the run cannot write or make
// (platform/write_obstacles.h), as the checks at the start of the run find it or as it is met later.
[[noreturn]] void stopOnFileMessage(RunContext& ctx, const std::string& message);

// Makes the folder `path` (a program path) with every missing folder above it. One that is not
// there afterwards ends the run as stopOnFileMessage does: `Unable to create folder "<path>": ` and
// why, a file that stands in its place or on its way named.
void makeFolderOrStop(RunContext& ctx, std::string_view path);

// Opens a private scratch file on `unit` (FileUnits::openScratch). One that cannot be made ends the
// run as stopOnFileMessage does, with FileUnits::scratchFailure: the scratch folder named, and that
// TMPDIR moves it.
void openScratchOrStop(RunContext& ctx, int unit);

}  // namespace quelt
