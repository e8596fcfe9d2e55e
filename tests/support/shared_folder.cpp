#include "support/shared_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

namespace quelt::test {

namespace fs = std::filesystem;

namespace {

// The file identity of `file` (device, inode, size, time of change to the nanosecond) in `key`; a
// file that cannot be read adds a mark of its own.
void addIdentity(std::string& key, const char* file) {
  struct stat s {};
  if (::stat(file, &s) != 0) {
    key += "none;";
    return;
  }
  key += std::to_string(s.st_dev) + ":" + std::to_string(s.st_ino) + ":" + std::to_string(s.st_size) + ":" +
         std::to_string(s.st_mtim.tv_sec) + "." + std::to_string(s.st_mtim.tv_nsec) + ";";
}

// The 64-bit FNV-1a hash of `text` in 16 hexadecimal digits.
std::string hashText(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ULL;
  }
  std::ostringstream digits;
  digits << std::hex << std::setw(16) << std::setfill('0') << hash;
  return digits.str();
}

// The failures the running test has had so far.
int failuresSoFar() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (info == nullptr) return 0;
  int failures = 0;
  for (int i = 0; i < info->result()->total_part_count(); ++i) {
    if (info->result()->GetTestPartResult(i).failed()) ++failures;
  }
  return failures;
}

// An exclusive lock on a file while the object lives; the system lets it go when the process ends,
// however it ends.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_;
};

// The folder of the shared folders of this build: tests/shared-runs/<executable>-<key> in the build
// folder, made when missing; the first process that makes it removes those of the builds before.
fs::path sharedRoot() {
  std::error_code ec;
  const std::string executable = fs::read_symlink("/proc/self/exe", ec).filename().string();
  std::string identity;
  addIdentity(identity, "/proc/self/exe");
  addIdentity(identity, QUELT_BINARY);
  addIdentity(identity, QUELT_SEEDED_BINARY);
  const fs::path base = fs::path(QUELT_BUILD_DIR) / "tests" / "shared-runs";
  const std::string stem = executable + "-";
  const fs::path root = base / (stem + hashText(identity));
  if (fs::exists(root)) return root;
  fs::create_directories(base);
  if (fs::create_directory(root)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(base, ec)) {
      const std::string other = entry.path().filename().string();
      if (other.starts_with(stem) && entry.path() != root) fs::remove_all(entry.path(), ec);
    }
  }
  return root;
}

}  // namespace

fs::path sharedFolder(std::string_view name, const std::function<void(const fs::path&)>& make) {
  const fs::path root = sharedRoot();
  const fs::path folder = root / name;
  if (fs::exists(folder)) return folder;
  const FileLock lock(root / (std::string(name) + ".lock"));
  if (fs::exists(folder)) return folder;  // made while this process waited for the lock
  // Folders of processes that died making it (nobody else makes it while the lock is held).
  const std::string making = std::string(name) + ".making-";
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    if (entry.path().filename().string().starts_with(making)) fs::remove_all(entry.path(), ec);
  }
  const fs::path draft = root / (making + std::to_string(::getpid()));
  fs::create_directory(draft);
  const int failuresBefore = failuresSoFar();
  make(draft);
  if (failuresSoFar() != failuresBefore) {
    const fs::path kept = root / (std::string(name) + ".failed-" + std::to_string(::getpid()));
    fs::remove_all(kept, ec);
    fs::rename(draft, kept);
    std::cerr << "kept the shared folder that failed to be made: " << kept.string() << '\n';
    return kept;
  }
  fs::rename(draft, folder);
  return folder;
}

}  // namespace quelt::test
