/*
 * Classifies the entry at a host path and puts it into words for messages. whatStandsAt fills a
 * PathEntry with one look, or two at a symbolic link, and entryKindOf turns each mode into a kind.
 * standsIn and standsInItsPlace only read that entry, so their words describe the moment of the
 * look.
 */
#include "platform/path_entry.h"

#include <sys/stat.h>

#include <cerrno>

namespace quelt {

EntryKind entryKindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::regular;
  if (S_ISDIR(mode)) return EntryKind::folder;
  if (S_ISLNK(mode)) return EntryKind::link;
  if (S_ISFIFO(mode)) return EntryKind::fifo;
  if (S_ISSOCK(mode)) return EntryKind::socket;
  return EntryKind::device;
}

PathEntry whatStandsAt(const std::filesystem::path& host) {
  PathEntry entry;
  struct stat st {};
  if (host.empty()) return entry;
  if (::lstat(host.c_str(), &st) != 0) {
    // A missing name, or a path part that is no folder, keeps the defaults (missing, error 0); any
    // other failure, such as EACCES, is kept in error so that the caller can tell them apart.
    if (errno != ENOENT && errno != ENOTDIR) entry.error = errno;
    return entry;
  }
  entry.kind = entry.reached = entryKindOf(st.st_mode);
  if (entry.kind != EntryKind::link) return entry;
  // Any failure of stat counts as missing, and error stays 0.
  entry.reached = ::stat(host.c_str(), &st) == 0 ? entryKindOf(st.st_mode) : EntryKind::missing;
  return entry;
}

std::string_view entryWords(EntryKind kind) {
  switch (kind) {
    case EntryKind::missing:
      return "nothing";
    case EntryKind::regular:
      return "a regular file";
    case EntryKind::folder:
      return "a folder";
    case EntryKind::fifo:
      return "a FIFO";
    case EntryKind::socket:
      return "a socket";
    case EntryKind::device:
      return "a device";
    case EntryKind::link:
      break;
  }
  return "a symbolic link";
}

std::string standsIn(const PathEntry& entry, std::string_view place, bool followed) {
  std::string words = std::string(entryWords(entry.kind)) + " stands in " + std::string(place);
  if (!followed || !entry.isLink()) return words;
  if (entry.reached == EntryKind::missing) return words + " and points to nothing that exists";
  return words + " and leads to " + std::string(entryWords(entry.reached));
}

std::string standsInItsPlace(const PathEntry& entry, bool followed) {
  return standsIn(entry, "its place", followed);
}

}  // namespace quelt
