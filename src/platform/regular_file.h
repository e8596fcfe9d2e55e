#pragma once
// The bytes of a file that the program reads back only as a file it wrote itself: a regular file,
// opened without following a symbolic link at its name and without waiting on it, so that a link,
// a folder, a FIFO or a device in its place is told, never followed, read or waited on.

#include <filesystem>
#include <string>

#include "platform/path_entry.h"

namespace quelt {

struct RegularFileText {
  // What stands at the name: a regular file (its bytes in `text`), nothing, a symbolic link (not
  // followed), a folder, anything else (a FIFO, a device, a socket), or a regular file that could
  // not be opened or read (`error`, an errno value).
  enum class Kind { regular, missing, link, folder, notRegular, unreadable } kind = Kind::missing;
  std::string text;
  int error = 0;
  // What stood there as it was looked at or opened, for the words of a message (path_entry.h).
  PathEntry entry;
};

RegularFileText readRegularFile(const std::filesystem::path& host);

// A regular file opened for reading without waiting on what stands at its name (an open for reading
// waits on a FIFO for a writer), a symbolic link there followed to what it names or, without
// `followLink`, not followed. `fd` is the descriptor, its reads blocking again, and `kind` regular;
// else `fd` is -1 and `kind` says what stands there (nothing, a link, a folder, anything else but a
// regular file), or unreadable. Where the open failed `error` holds its errno value.
struct OpenedRegularFile {
  int fd = -1;
  RegularFileText::Kind kind = RegularFileText::Kind::missing;
  int error = 0;
  PathEntry entry;  // what was opened (a link that was followed as what it leads to)
};
OpenedRegularFile openRegularFile(const std::filesystem::path& host, bool followLink);

}  // namespace quelt
