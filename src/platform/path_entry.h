#pragma once
// What stands at a name of the file system, and the words in which every message of the run names
// it: one look (lstat, then stat through a symbolic link) and one wording for each kind, so that a
// FIFO is "a FIFO" whether the run meets it as it reads, writes, cuts back or checks a file.
//
// The words of each kind: "a regular file", "a folder", "a FIFO", "a socket", "a device" (a block
// or character device), "a symbolic link", "nothing". What stands in the place of a file reads
// "<kind> stands in its place"; a symbolic link adds where it leads, "a symbolic link stands in its
// place and leads to a FIFO", or "... and points to nothing that exists" for a link to nothing (or
// says nothing more where the run does not follow it); in the place of a folder of its path, "a
// symbolic link stands in the place of its folder "RUN/RESUME" and points to nothing that exists".

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace quelt {

enum class EntryKind { missing, regular, folder, fifo, socket, device, link };

struct PathEntry {
  EntryKind kind = EntryKind::missing;     // at the name itself, a symbolic link not followed
  EntryKind reached = EntryKind::missing;  // where a symbolic link leads (missing: to nothing that
                                           // exists); else the same as `kind`
  int error = 0;  // the errno value of a look that failed otherwise than on a missing name

  bool isLink() const { return kind == EntryKind::link; }
  bool linkToNothing() const { return kind == EntryKind::link && reached == EntryKind::missing; }
  // A FIFO, a socket or a device, at the name or where a link at it leads: never read or written.
  bool special() const {
    return reached == EntryKind::fifo || reached == EntryKind::socket || reached == EntryKind::device;
  }
};

// What stands at `host` (a path of this platform).
PathEntry whatStandsAt(const std::filesystem::path& host);

// The kind of an entry by its mode (of stat, lstat or fstat).
EntryKind entryKindOf(mode_t mode);

// The words of a kind: "a FIFO", ...
std::string_view entryWords(EntryKind kind);

// "<kind> stands in <place>", with where a link leads when `followed` (place: "its place", or "the
// place of its folder "RUN/RESUME"").
std::string standsIn(const PathEntry& entry, std::string_view place, bool followed = true);

// standsIn(entry, "its place", followed).
std::string standsInItsPlace(const PathEntry& entry, bool followed = true);

}  // namespace quelt
