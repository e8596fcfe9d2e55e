#pragma once
// LeftFiles: files that a run found under names it may write again (those an earlier run left), each
// known by its device and inode as it stood when found. The run opens what it writes over in place;
// every open takes its file out (opened), and what is left once the writing that could come to it is
// over goes (takeFiles hands it to the caller, who removes it by its name). Only a regular file found by
// its own name, never through a link, is taken in.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace quelt {

class LeftFiles {
 public:
  struct File {
    std::string path;            // the program's path, for a message
    std::filesystem::path host;  // where it stands
  };

  // Takes the file at `host` (program path `path`) when a regular file stands at that name.
  void add(const std::filesystem::path& host, std::string path);
  // Takes the regular files in the folder `folder` (program path `folderPath`, ending in its
  // separator) whose name `holds` accepts, as readdir gives them (no look at each file), and the
  // folder itself, to go if it is empty after the files; a link in the place of the folder is not
  // followed, and a folder that cannot be read gives nothing.
  template <class Holds>
  void addFolder(const std::filesystem::path& folder, const std::string& folderPath, Holds holds) {
    forEachRegularFile(folder, [&](std::string_view name, dev_t dev, ino_t ino) {
      if (holds(name)) take(Key{dev, ino}, File{folderPath + std::string(name), folder / name});
    });
  }

  // The file of `dev` and `ino` was opened: it stays.
  void opened(dev_t dev, ino_t ino) {
    if (keepOpened_) opened_.insert(Key{dev, ino});
    if (!files_.empty()) files_.erase(Key{dev, ino});
  }
  // From now on a file opened is never taken in again (for the files looked at after the run has
  // begun to write beside them).
  void keepOpened() { keepOpened_ = true; }

  // The files not opened since they were taken in that still stand at their names as found, then
  // the folders; all is forgotten.
  std::vector<File> takeFiles();
  std::vector<File> takeFolders();

 private:
  struct Key {
    dev_t dev;
    ino_t ino;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
      return std::hash<unsigned long long>()(static_cast<unsigned long long>(k.ino) * 31u +
                                             static_cast<unsigned long long>(k.dev));
    }
  };
  // Calls `each` with the name, device and inode of every regular file in `folder` (none when it
  // cannot be opened as a folder without following a link); records the folder.
  void forEachRegularFile(const std::filesystem::path& folder,
                          const std::function<void(std::string_view, dev_t, ino_t)>& each);

  void take(const Key& key, File file) {
    if (!keepOpened_ || !opened_.contains(key)) files_.insert_or_assign(key, std::move(file));
  }

  std::unordered_map<Key, File, KeyHash> files_;
  std::vector<File> folders_;
  bool keepOpened_ = false;
  std::unordered_set<Key, KeyHash> opened_;  // with keepOpened: every file opened since
};

}  // namespace quelt
