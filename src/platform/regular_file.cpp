#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace quelt {

namespace {

RegularFileText::Kind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return RegularFileText::Kind::regular;
  if (S_ISDIR(mode)) return RegularFileText::Kind::folder;
  return S_ISLNK(mode) ? RegularFileText::Kind::link : RegularFileText::Kind::notRegular;
}

}  // namespace

RegularFileText readRegularFile(const std::filesystem::path& host) {
  RegularFileText file;
  struct stat entry {};
  if (::lstat(host.c_str(), &entry) != 0) {
    file.kind = errno == ENOENT || errno == ENOTDIR ? RegularFileText::Kind::missing
                                                    : RegularFileText::Kind::unreadable;
    file.error = errno;
    return file;
  }
  file.kind = kindOf(entry.st_mode);
  if (file.kind != RegularFileText::Kind::regular) return file;
  // What the name holds when it is opened (it may have been replaced since the look).
  const int fd = ::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    file.error = errno;
    file.kind = file.error == ELOOP ? RegularFileText::Kind::link : RegularFileText::Kind::unreadable;
    return file;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    file.kind = S_ISDIR(opened.st_mode) ? RegularFileText::Kind::folder : RegularFileText::Kind::notRegular;
    return file;
  }
  std::array<char, 1 << 16> block{};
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
