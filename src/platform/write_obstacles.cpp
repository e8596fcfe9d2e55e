#include "platform/write_obstacles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include "platform/path_entry.h"
#include "platform/paths.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

// Why the regular file `host`, though its folder and the file may be written as their modes say,
// may not be removed (`removed`) or opened to write (an open that makes the file when it is missing,
// as every open of the run to write does, never only to append): the immutable or append-only
// attribute of the file (chattr +i, +a), which binds root too; or, in a folder with the sticky bit (a shared
// folder such as /tmp), a file of another user than the run's and the folder's, which only they may remove
// (root aside), and which the system's protection of such folders (fs.protected_regular) may keep the open
// from, root included. 0 when nothing keeps it.
int protectedFile(const fs::path& host, bool removed) {
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    int flags = 0;
    const bool known = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    if (known && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0) return EPERM;
  }
  struct stat file {};
  struct stat folder {};
  const uid_t user = ::geteuid();
  if (::lstat(host.c_str(), &file) != 0 || ::stat(host.parent_path().c_str(), &folder) != 0 ||
      (folder.st_mode & S_ISVTX) == 0 || file.st_uid == user) {
    return 0;
  }
  if (removed) return user != 0 && folder.st_uid != user ? EPERM : 0;
  if (file.st_uid == folder.st_uid) return 0;
  int level = 0;
  if (FILE* setting = std::fopen("/proc/sys/fs/protected_regular", "re")) {
    if (std::fscanf(setting, "%d", &level) != 1) level = 0;
    std::fclose(setting);
  }
  const bool shared = (folder.st_mode & S_IWOTH) != 0 || (level >= 2 && (folder.st_mode & S_IWGRP) != 0);
  return level >= 1 && shared ? EACCES : 0;
}

}  // namespace

std::string fileWriteObstacle(std::string_view programPath, const fs::path& workingFolder, bool inPlace) {
  if (!fileInTheWay(programPath, workingFolder, false).empty() ||
      !linkToNothingOnTheWay(programPath, workingFolder, false).empty()) {
    return unableToOpenMessage(programPath, ENOENT, workingFolder);  // names what is in the way
  }
  const fs::path host = resolvePath(programPath, workingFolder);
  const PathEntry entry = whatStandsAt(host);
  if (entry.reached == EntryKind::folder) return unableToOpenMessage(programPath, EISDIR, workingFolder);
  if (entry.special()) return unableToOpenMessage(programPath, kNotWrittenTo, workingFolder);
  // A link to nothing: the open makes the file it names, in a folder that must be there.
  std::error_code ec;
  const fs::path named = entry.linkToNothing() ? host.parent_path() / fs::read_symlink(host, ec) : fs::path();
  if (entry.linkToNothing() && (ec || !fs::is_directory(named.parent_path(), ec)))
    return unableToOpenMessage(programPath, ENOENT, workingFolder);
  // A file that the run may not write (its open would fall back to reading, and the first write
  // fail), or may not remove before it makes its own, or a folder that it may not make the file
  // in: the system's reason, as the open gives it.
  const bool made = entry.kind == EntryKind::missing || (!inPlace && entry.kind == EntryKind::regular);
  const fs::path writtenIn = made ? host.parent_path() : named.parent_path();
  if (inPlace && entry.reached == EntryKind::regular &&
      ::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) != 0)
    return unableToOpenMessage(programPath, errno, workingFolder);
  if (entry.kind == EntryKind::regular) {
    if (const int refused = protectedFile(host, !inPlace); refused != 0)
      return unableToOpenMessage(programPath, refused, workingFolder);
  }
  if (!writtenIn.empty() && fs::is_directory(writtenIn, ec) &&
      ::faccessat(AT_FDCWD, writtenIn.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return unableToOpenMessage(programPath, errno, workingFolder);
  return std::string();
}

std::string folderWriteObstacle(std::string_view programPath, const fs::path& workingFolder) {
  if (const std::string inTheWay = fileInTheWay(programPath, workingFolder, true); !inTheWay.empty())
    return unableToCreateFolderMessage(programPath, inTheWay);
  if (const std::string link = linkToNothingOnTheWay(programPath, workingFolder, true); !link.empty())
    return unableToCreateFolderMessage(programPath, link);
  // A missing folder is made in the nearest folder above it that exists: the run must write there.
  std::error_code ec;
  fs::path folder = resolvePath(programPath, workingFolder);
  if (fs::exists(fs::symlink_status(folder, ec))) return std::string();
  while (folder.has_relative_path() && !fs::exists(fs::status(folder, ec))) folder = folder.parent_path();
  if (fs::is_directory(folder, ec) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return unableToCreateFolderMessage(programPath, std::generic_category().message(errno));
  return std::string();
}

std::string unableToCreateFolderMessage(std::string_view programPath, std::string_view why) {
  return "Unable to create folder \"" + shownPath(programPath) + "\": " + std::string(why);
}

}  // namespace quelt
