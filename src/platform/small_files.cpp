#include "platform/small_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/file_unit_error.h"
#include "platform/path_entry.h"

namespace quelt {

namespace {

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// The folder entry of `host` (a rename, a new file) reaches the disk with the folder.
void syncFolderOf(const std::filesystem::path& host) {
  const std::filesystem::path folder =
      host.has_parent_path() ? host.parent_path() : std::filesystem::path(".");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// The temporary file of a replacement, beside the file it replaces.
std::filesystem::path temporaryFileOf(const std::filesystem::path& host) {
  std::filesystem::path temporary = host;
  temporary += ".tmp";
  return temporary;
}

// True when a regular file stands at the name (a link is not followed).
bool isRegularFile(const std::filesystem::path& host) {
  struct stat st {};
  return ::lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Removes a regular file (a link or a folder of that name stays).
void removeRegularFile(const std::filesystem::path& host) {
  if (isRegularFile(host)) ::unlink(host.c_str());
}

// Why the temporary file of a replacement cannot be made where something other than a regular file
// stands at its name (a link is not followed): what stands there; empty when nothing or a regular
// file stands there.
std::string temporaryFileObstacle(const std::filesystem::path& temporary) {
  const PathEntry entry = whatStandsAt(temporary);
  if (entry.kind == EntryKind::missing || entry.kind == EntryKind::regular) return {};
  return standsInItsPlace(entry, false);
}

// Creates the temporary file of a replacement afresh for writing: a regular file of its name is
// removed first (a killed run left it); anything else stands in its way, and the open fails
// without following it. Returns the descriptor, or -1 with the reason in `why`.
int createTemporaryFile(const std::filesystem::path& temporary, std::string& why) {
  removeRegularFile(temporary);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd >= 0) return fd;
  const int error = errno;
  why = error == EEXIST ? temporaryFileObstacle(temporary) : std::string();
  if (why.empty()) why = errnoText(error);
  return -1;
}

}  // namespace

// A file of update(): its descriptor (-1 when none is held) and the text it was left with.
struct SmallFiles::HeldFile {
  int fd = -1;
  std::string text;

  void release() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    text.clear();
  }

  HeldFile() = default;
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() { release(); }
};

SmallFiles::SmallFiles() = default;
SmallFiles::~SmallFiles() = default;

void SmallFiles::replace(const std::filesystem::path& host, const std::string& name, std::string_view text,
                         bool durable, const RecordHook& hook) {
  auto failure = [&name](int error) {
    return FileUnitError("Cannot write \"" + name + "\": " + errnoText(error));
  };
  if (host.empty()) throw failure(ENOENT);
  const std::filesystem::path temporary = temporaryFileOf(host);
  std::string why;
  const int fd = createTemporaryFile(temporary, why);
  if (fd < 0) throw FileUnitError("Cannot write \"" + name + ".tmp\": " + why);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      ::unlink(temporary.c_str());  // made afresh above: only a part of the text, which no run needs
      throw failure(error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (durable && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    throw failure(error);
  }
  if (::close(fd) != 0 && errno != EINTR) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw failure(error);
  }
  if (hook) hook(name);
  // The names are exchanged in one step where a regular file stands at the name (the temporary
  // name then holds the old text, removed at once): unlike a rename over the file, the exchange
  // does not have the file system put the new file's blocks on the disk at once, which would cost a
  // sync at every data set. Anything else there (nothing yet, a link) is replaced by a plain rename.
  const bool exchanged = isRegularFile(host) && ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD,
                                                            host.c_str(), RENAME_EXCHANGE) == 0;
  if (!exchanged && ::rename(temporary.c_str(), host.c_str()) != 0) {
    const int error = errno;
    if (const PathEntry entry = whatStandsAt(host); error == EISDIR && entry.kind == EntryKind::folder)
      throw FileUnitError("Cannot write \"" + name + "\": " + standsInItsPlace(entry));
    throw failure(error);
  }
  if (exchanged) removeRegularFile(temporary);
  if (durable) syncFolderOf(host);
}

void SmallFiles::append(const std::filesystem::path& host, const std::string& name, std::string_view text,
                        const RecordHook& hook) {
  auto failure = [&name](const std::string& why) {
    return FileUnitError("Cannot write \"" + name + "\": " + why);
  };
  if (host.empty()) throw failure(errnoText(ENOENT));
  if (hook) hook(name);
  // Never through a link, and never held up by a FIFO (nor anything else than a regular file).
  if (const PathEntry entry = whatStandsAt(host);
      entry.kind != EntryKind::missing && entry.kind != EntryKind::regular) {
    throw failure(standsInItsPlace(entry, false));
  }
  const int fd =
      ::open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    const PathEntry entry = whatStandsAt(host);
    throw failure(error == ELOOP && entry.isLink() ? standsInItsPlace(entry, false) : errnoText(error));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    throw failure(standsInItsPlace(whatStandsAt(host), false));
  }
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) {
      if (n < 0 && errno == EINTR) continue;
      const int error = n < 0 ? errno : EIO;
      // The lines written in part go again (a full disk): the file ends with a whole line.
      if (done > 0) static_cast<void>(::ftruncate(fd, st.st_size));
      ::close(fd);
      throw failure(errnoText(error));
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0 && errno != EINTR) throw failure(errnoText(errno));
}

std::string SmallFiles::replacementObstacle(const std::filesystem::path& host, const std::string& name) {
  if (const std::string why = temporaryFileObstacle(temporaryFileOf(host)); !why.empty())
    return "Cannot write \"" + name + ".tmp\": " + why;
  if (const PathEntry entry = whatStandsAt(host); entry.kind == EntryKind::folder)
    return "Cannot write \"" + name + "\": " + standsInItsPlace(entry);
  return {};
}

void SmallFiles::sync(const std::filesystem::path& host) {
  if (host.empty()) return;
  const int fd = ::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
  syncFolderOf(host);
}

void SmallFiles::remove(const std::filesystem::path& host, bool temporaryOnly) {
  if (host.empty()) return;
  if (!temporaryOnly) {
    heldFiles_.erase(host.string());
    ::unlink(host.c_str());
  }
  removeRegularFile(temporaryFileOf(host));
}

void SmallFiles::update(const std::filesystem::path& host, const std::string& name, std::string_view text,
                        bool durable, const RecordHook& hook) {
  std::unique_ptr<HeldFile>& held = heldFiles_[host.string()];
  if (!held) held = std::make_unique<HeldFile>();
  if (!durable && rewriteHeldFile(*held, name, text, hook)) return;
  held->release();
  replace(host, name, text, durable, hook);
  holdFile(*held, host, text);
}

// Writes the bytes in which `text` differs from the held text over them, when they lie within one
// page and the held file is still the one it was left as. False when they were not written whole.
bool SmallFiles::rewriteHeldFile(HeldFile& held, const std::string& name, std::string_view text,
                                 const RecordHook& hook) {
  if (held.fd < 0 || held.text.size() != text.size()) return false;
  std::size_t first = 0;
  while (first < text.size() && text[first] == held.text[first]) ++first;
  std::size_t end = text.size();
  while (end > first && text[end - 1] == held.text[end - 1]) --end;
  if (end > first && first / kPageBytes != (end - 1) / kPageBytes) return false;
  struct stat st {};
  if (::fstat(held.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink == 0 ||
      st.st_size != static_cast<off_t>(text.size())) {
    return false;
  }
  if (hook) hook(name);
  const std::size_t length = end - first;
  ssize_t written = 0;
  do {
    written = length == 0 ? 0 : ::pwrite(held.fd, text.data() + first, length, static_cast<off_t>(first));
  } while (written < 0 && errno == EINTR);
  if (written != static_cast<ssize_t>(length)) {
    // Not written, or not whole (no room for the bytes on a file system that copies on write): the
    // file is replaced whole instead, or the replacement reports the failure.
    held.release();
    return false;
  }
  held.text.assign(text);
  return true;
}

// Opens the file just written for the next update(), without following a link, and keeps it only
// when it is a regular file that holds `text` (nothing else came in its place meanwhile).
void SmallFiles::holdFile(HeldFile& held, const std::filesystem::path& host, std::string_view text) {
  const int fd = ::open(host.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  std::string found(text.size(), '\0');
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(text.size()) ||
      ::pread(fd, found.data(), found.size(), 0) != static_cast<ssize_t>(found.size()) || found != text) {
    ::close(fd);
    return;
  }
  held.fd = fd;
  held.text.assign(text);
}

}  // namespace quelt
