#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quelt {

namespace {

RegularFileText::Kind kindOf(EntryKind entry) {
  switch (entry) {
    case EntryKind::regular:
      return RegularFileText::Kind::regular;
    case EntryKind::folder:
      return RegularFileText::Kind::folder;
    case EntryKind::link:
      return RegularFileText::Kind::link;
    case EntryKind::missing:
      return RegularFileText::Kind::missing;
    default:
      return RegularFileText::Kind::notRegular;
  }
}

}  // namespace

OpenedRegularFile openRegularFile(const std::filesystem::path& host, bool followLink) {
  OpenedRegularFile file;
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    file.error = errno;
    if (file.error == ENOENT || file.error == ENOTDIR) {
      file.kind = RegularFileText::Kind::missing;
    } else {
      file.kind = file.error == ELOOP && !followLink ? RegularFileText::Kind::link
                                                     : RegularFileText::Kind::unreadable;
      if (file.kind == RegularFileText::Kind::link) file.entry = whatStandsAt(host);
    }
    return file;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    file.error = errno;
    file.kind = RegularFileText::Kind::unreadable;
  } else if (!S_ISREG(opened.st_mode)) {
    file.entry = whatStandsAt(host);  // what was opened, named with the link that led to it
    file.kind = kindOf(entryKindOf(opened.st_mode));
  } else if (::fcntl(fd, F_SETFL, 0) != 0) {  // a regular file: its reads may block again
    file.error = errno;
    file.kind = RegularFileText::Kind::unreadable;
  } else {
    file.fd = fd;
    file.kind = RegularFileText::Kind::regular;
    return file;
  }
  ::close(fd);
  return file;
}

RegularFileText readRegularFile(const std::filesystem::path& host) {
  RegularFileText file;
  // One look at the name, which the words of a message take their kind from too.
  file.entry = whatStandsAt(host);
  if (file.entry.error != 0) {
    file.kind = RegularFileText::Kind::unreadable;
    file.error = file.entry.error;
    return file;
  }
  file.kind = kindOf(file.entry.kind);
  if (file.kind == RegularFileText::Kind::missing) file.error = ENOENT;
  if (file.kind != RegularFileText::Kind::regular) return file;
  // What the name holds when it is opened (it may have been replaced since the look).
  const OpenedRegularFile opened = openRegularFile(host, false);
  if (opened.fd < 0) {
    file.kind = opened.kind;
    file.error = opened.error;
    file.entry = opened.entry;
    return file;
  }
  const int fd = opened.fd;
  std::array<char, 1 << 16> block;  // filled by each read
  for (;;) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      file.error = errno;
      file.kind = RegularFileText::Kind::unreadable;
      file.text.clear();
      break;
    }
    file.text.append(block.data(), static_cast<std::size_t>(n));
  }
  ::close(fd);
  return file;
}

}  // namespace quelt
