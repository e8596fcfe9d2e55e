/*
 * Keeps regular files in a table by device and inode and hands back those that nobody claimed. add
 * and forEachRegularFile fill the table, directly or through the caller's callback, and an open
 * takes its entry out again. takeFiles then compares each remaining name with the disk and empties
 * the table, while folders wait in a list of their own for takeFolders.
 */
#include "platform/left_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace quelt {

void LeftFiles::add(const std::filesystem::path& host, std::string path) {
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  take(Key{st.st_dev, st.st_ino}, File{std::move(path), host});
}

void LeftFiles::forEachRegularFile(const std::filesystem::path& folder,
                                   const std::function<void(std::string_view, dev_t, ino_t)>& each) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  DIR* dir = ::fstat(fd, &st) == 0 ? ::fdopendir(fd) : nullptr;
  // Until fdopendir succeeds the descriptor must be closed here; afterwards it belongs to dir, and
  // closedir ends both.
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  const dev_t dev = st.st_dev;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_type == DT_REG) {
      each(entry->d_name, dev, entry->d_ino);
    } else if (entry->d_type == DT_UNKNOWN) {
      // Some file systems leave the type unknown, so only these entries cost a look, made relative
      // to fd and without following a link.
      struct stat file {};
      if (::fstatat(fd, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(file.st_mode))
        each(entry->d_name, file.st_dev, file.st_ino);
    }
  }
  ::closedir(dir);
  folders_.push_back({std::string(), folder});
}

std::vector<LeftFiles::File> LeftFiles::takeFiles() {
  std::vector<File> left;
  for (auto& [key, file] : files_) {
    // A file written afresh under the name (a new inode) is this run's.
    struct stat st {};
    if (::lstat(file.host.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == key.dev &&
        st.st_ino == key.ino) {
      left.push_back(std::move(file));
    }
  }
  files_.clear();
  // In the order of their names, so that what goes does not hang on the order of a hash table.
  std::sort(left.begin(), left.end(), [](const File& a, const File& b) { return a.host < b.host; });
  return left;
}

std::vector<LeftFiles::File> LeftFiles::takeFolders() { return std::exchange(folders_, {}); }

}  // namespace quelt
