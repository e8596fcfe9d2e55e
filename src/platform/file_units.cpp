#include "platform/file_units.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/path_entry.h"
#include "platform/paths.h"
#include "platform/regular_file.h"

namespace quelt {

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} * 1024;
constexpr std::size_t kWriteChunk = std::size_t{64} * 1024;

std::string errnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Windows batch files (names ending in ".bat", in any case) are read by the command interpreter,
// whose label search (GOTO, CALL :label) needs CR LF line ends.
bool batchFileName(std::string_view name) {
  if (name.size() < 4) return false;
  std::string extension(name.substr(name.size() - 4));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".bat";
}

// A process started with a standard stream closed would hand that descriptor to the next file
// opened, and console input or output would then go to a data file. Such a stream is connected
// to the null device instead: input meets its end at once, output vanishes.
void connectClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != fd) {
      ::dup2(null, fd);
      ::close(null);
    }
  }
}

}  // namespace

// One connected unit. `pos` is the offset of the next record. The read buffer holds the bytes
// [bufStart, bufStart + bufLen) of the file; the write buffer holds output that belongs at
// [pendingStart, pendingStart + pending.size()) and is not yet in the file.
struct FileUnits::Unit {
  int fd = -1;
  std::string name;            // as given to open, trimmed; "" for private scratch and sinks
  std::filesystem::path host;  // the file on this platform ("" when it has no name)
  bool discard = false;        // openDiscard: no file at all
  bool capture = false;        // openCapture: a sink that keeps its records in `captured`
  std::vector<std::string> captured;
  bool removeAtClose = false;  // named scratch file
  bool writable = true;
  std::string_view lineEnd = "\n";  // "\r\n" in a Windows batch file
  bool writing = false;             // the last transfer was a write: the file ends at pos
  bool cutAfterWrite = false;       // the file is cut at the end of the next records written out
  bool afterEnd = false;            // a read met the end of the file
  // Opened with Rewrite over a file that held data: its records count as gone but stand in it until
  // the first records written out take their place or dropOldRecords() empties it.
  bool holdsOldRecords = false;
  long long written = 0;  // records written since the open
  off_t pos = 0;
  std::vector<char> buf;
  off_t bufStart = 0;
  std::size_t bufLen = 0;
  std::string pending;
  off_t pendingStart = 0;

  // A private scratch file: the folder it was made in, and what that folder is (scratchWhere_).
  std::string scratchFolder;
  std::string scratchWhere;

  [[noreturn]] void fail(const char* action, int error) const {
    if (name.empty()) {
      throw FileUnitError(std::string("Cannot ") + action + " a scratch file in \"" + scratchFolder +
                          "\": " + errnoText(error) + " (" + scratchWhere + ")");
    }
    throw FileUnitError(std::string("Cannot ") + action + " \"" + name + "\": " + errnoText(error));
  }

  void writeOut() {
    std::size_t done = 0;
    while (done < pending.size()) {
      const ssize_t n =
          ::pwrite(fd, pending.data() + done, pending.size() - done, pendingStart + static_cast<off_t>(done));
      if (n <= 0) {
        if (n < 0 && errno == EINTR) continue;
        const int error = n < 0 ? errno : EIO;
        dropPartRecord(done);
        pending.clear();  // already reported; a later close must not report it again
        fail("write", error);
      }
      done += static_cast<std::size_t>(n);
    }
    // The file ends after the first records written since a positioning. It is cut only once the
    // new records stand in it, so a run killed in between leaves the old records or the new ones,
    // never neither.
    if (cutAfterWrite && !pending.empty()) {
      cutAfterWrite = false;
      holdsOldRecords = false;
      if (::ftruncate(fd, pendingStart + static_cast<off_t>(pending.size())) != 0 && errno != EINVAL) {
        pending.clear();
        fail("write", errno);
      }
    }
    pending.clear();
  }

  // After a write that failed with the first `done` bytes of the buffer in the file (a full disk,
  // the limit of a file's size): the file is cut back to the end of the last whole record among
  // them, so that it never ends within a record. What the run counts of a file is whole records;
  // a record cut within it would be taken for a record of its own (its first columns, which a
  // restart reads to know the earthquake of a row, cut short among them). Only ever shortens the
  // file; a cut that fails leaves it as it is, the failure of the write being the one reported.
  void dropPartRecord(std::size_t done) {
    const std::string_view out(pending.data(), done);
    const std::size_t lastEnd = out.rfind('\n');
    const off_t wholeEnd =
        pendingStart + static_cast<off_t>(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > wholeEnd) static_cast<void>(::ftruncate(fd, wholeEnd));
  }

  // Empties a file opened with Rewrite whose older records no write has taken the place of yet.
  void dropOldRecords() {
    if (!holdsOldRecords) return;
    holdsOldRecords = false;
    if (::ftruncate(fd, 0) != 0 && errno != EINVAL) fail("write", errno);
  }

  // The records written so far handed to the system, the file as Replace would leave it.
  void handOver() {
    writeOut();
    dropOldRecords();
  }

  void sync() {
    handOver();
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) fail("write", errno);
  }

  // Ends a run of writes, so that the next write cuts the file at its position again.
  void stopWriting() {
    if (!writing) return;
    writeOut();
    writing = false;
  }

  // Fills the buffer with the bytes from `start` on; returns the number read (0 at the end).
  std::size_t loadForward(off_t start) {
    if (buf.size() < kReadChunk) buf.resize(kReadChunk);
    bufStart = start;
    bufLen = 0;
    for (;;) {
      const ssize_t n = ::pread(fd, buf.data(), buf.size(), start);
      if (n >= 0) {
        bufLen = static_cast<std::size_t>(n);
        return bufLen;
      }
      if (errno != EINTR) fail("read", errno);
    }
  }

  // Fills the buffer with the bytes just before `end` (at most one chunk).
  void loadBackward(off_t end) {
    if (buf.size() < kReadChunk) buf.resize(kReadChunk);
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(buf.size()));
    bufStart = start;
    bufLen = 0;
    std::size_t want = static_cast<std::size_t>(end - start);
    while (bufLen < want) {
      const ssize_t n = ::pread(fd, buf.data() + bufLen, want - bufLen, start + static_cast<off_t>(bufLen));
      if (n < 0) {
        if (errno == EINTR) continue;
        fail("read", errno);
      }
      if (n == 0) break;  // the file is shorter than we thought: keep what there is
      bufLen += static_cast<std::size_t>(n);
    }
  }

  bool buffered(off_t offset) const {
    return offset >= bufStart && offset < bufStart + static_cast<off_t>(bufLen);
  }

  template <class Text>
  bool readLine(Text& line) {
    stopWriting();
    dropOldRecords();
    line.clear();
    bool any = false;
    for (;;) {
      if (!buffered(pos) && loadForward(pos) == 0) break;
      const char* from = buf.data() + (pos - bufStart);
      const std::size_t avail = bufLen - static_cast<std::size_t>(pos - bufStart);
      const char* nl = static_cast<const char*>(std::memchr(from, '\n', avail));
      any = true;
      if (nl != nullptr) {
        line.append(from, static_cast<std::size_t>(nl - from));
        pos += (nl - from) + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
      }
      line.append(from, avail);
      pos += static_cast<off_t>(avail);
    }
    if (!any) {
      afterEnd = true;
      return false;
    }
    // A last line without a line end.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
  }

  // Offset just after the last '\n' before `end`, or 0 when there is none.
  off_t lineStartBefore(off_t end) {
    while (end > 0) {
      if (!buffered(end - 1)) loadBackward(end);
      if (!buffered(end - 1)) return 0;  // nothing readable before `end`
      const char* base = buf.data();
      const std::size_t length = static_cast<std::size_t>(end - bufStart);
      const void* nl = ::memrchr(base, '\n', length);
      if (nl != nullptr) return bufStart + (static_cast<const char*>(nl) - base) + 1;
      end = bufStart;
    }
    return 0;
  }

  // The byte at offset - 1 (offset > 0), or '\n' when it cannot be read.
  char byteBefore(off_t offset) {
    if (!buffered(offset - 1)) loadBackward(offset);
    return buffered(offset - 1) ? buf[static_cast<std::size_t>(offset - 1 - bufStart)] : '\n';
  }

  void backspace() {
    stopWriting();
    dropOldRecords();
    if (afterEnd) {  // step back over the end of the file only
      afterEnd = false;
      return;
    }
    if (pos <= 0) return;
    // The record before pos ends with '\n', except a last line without a line end.
    const off_t recordEnd = byteBefore(pos) == '\n' ? pos - 1 : pos;
    pos = lineStartBefore(recordEnd);
  }

  void write(std::string_view record) {
    if (!writable) fail("write", EBADF);
    if (!writing) {
      // Sequential files end at the first record written after a positioning or a read.
      writeOut();
      cutAfterWrite = true;
      const bool lineEndMissing = pos > 0 && byteBefore(pos) != '\n';
      bufLen = 0;
      writing = true;
      if (lineEndMissing) {  // a last line without a line end gets one before the new record
        pendingStart = pos;
        pending.append(lineEnd);
        pos += static_cast<off_t>(lineEnd.size());
      }
    }
    afterEnd = false;
    if (pending.empty()) pendingStart = pos;
    pending.append(record);
    pending.append(lineEnd);
    pos += static_cast<off_t>(record.size() + lineEnd.size());
    if (pending.size() >= kWriteChunk) writeOut();
  }

  void closeFile() {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  Unit() = default;
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;
  ~Unit() { closeFile(); }
};

FileUnits::FileUnits(std::filesystem::path workingFolder, std::filesystem::path scratchFolder)
    : workingFolder_(std::move(workingFolder)), scratchFolder_(std::move(scratchFolder)) {
  connectClosedStandardStreams();
  if (!scratchFolder_.empty()) {
    scratchWhere_ = "the scratch folder given to the run";
  } else if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir != nullptr && *tmpdir != '\0') {
    // Taken as it is: a folder that does not exist or cannot hold a file is named (the checks at the
    // start of a run make a scratch file), never passed over for another one.
    scratchFolder_ = tmpdir;
    scratchWhere_ =
        "the folder that TMPDIR names holds the scratch files: set TMPDIR to another folder to move them";
  } else {
    scratchFolder_ = "/tmp";
    scratchWhere_ =
        "the system's temporary folder holds the scratch files: set TMPDIR to another folder to move them";
  }
}

FileUnits::~FileUnits() {
  while (!units_.empty()) {
    try {
      closeUnit(units_.begin()->first, CloseStatus::Keep, false);  // removes the unit first
    } catch (...) {
      // Nothing can be reported from here; closeAll() is the call that reports.
    }
  }
}

FileUnits::Unit* FileUnits::find(int unit) {
  const auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second.get();
}

const FileUnits::Unit* FileUnits::find(int unit) const {
  const auto it = units_.find(unit);
  return it == units_.end() ? nullptr : it->second.get();
}

int FileUnits::open(int unit, std::string_view path, OpenStatus status, OpenAccess access, Links links) {
  close(unit);
  const std::filesystem::path host = resolvePath(path, workingFolder_);
  if (status == OpenStatus::Scratch && host.empty()) return openScratch(unit);
  if (host.empty()) return ENOENT;
  std::string name(path.substr(0, path.find_last_not_of(' ') + 1));
  return openFile(unit, host, std::move(name), status, access, links);
}

int FileUnits::openFile(int unit, const std::filesystem::path& host, std::string name, OpenStatus status,
                        OpenAccess access, Links links) {
  const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
  int flags = O_RDWR | O_CLOEXEC | noFollow;
  switch (status) {
    case OpenStatus::Old:
      break;
    case OpenStatus::New:
      flags |= O_CREAT | O_EXCL;
      break;
    case OpenStatus::Unknown:
    case OpenStatus::Rewrite:
      flags |= O_CREAT;
      break;
    case OpenStatus::Replace:
    case OpenStatus::Scratch:
      flags |= O_CREAT | O_TRUNC;
      break;
  }
  // A FIFO, a socket or a device at the name, or where a link at it leads, is neither read nor
  // written: a FIFO would hold a write up or fail it, a device take the records.
  if (const PathEntry entry = whatStandsAt(host); entry.special() && !(noFollow != 0 && entry.isLink()))
    return kNotWrittenTo;
  bool writable = true;
  int fd = ::open(host.c_str(), flags, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS) &&
      (status == OpenStatus::Old || status == OpenStatus::Unknown)) {
    const int firstError = errno;
    fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC | noFollow);
    if (fd < 0) return firstError;
    writable = false;
  }
  if (fd < 0) return errno;
  struct stat st {};
  const int error = ::fstat(fd, &st) != 0 ? errno
                    : S_ISREG(st.st_mode) ? 0
                    : S_ISDIR(st.st_mode) ? EISDIR
                                          : kNotWrittenTo;
  if (error != 0) {
    ::close(fd);
    return error;
  }
  if (leftFiles_ != nullptr) leftFiles_->opened(st.st_dev, st.st_ino);
  connect(unit, fd, host, std::move(name), writable, status, access,
          status == OpenStatus::Rewrite && st.st_size > 0);
  return 0;
}

void FileUnits::connect(int unit, int fd, const std::filesystem::path& host, std::string name, bool writable,
                        OpenStatus status, OpenAccess access, bool holdsOldRecords) {
  auto u = std::make_unique<Unit>();
  u->fd = fd;
  u->name = std::move(name);
  u->host = host;
  u->writable = writable;
  u->removeAtClose = status == OpenStatus::Scratch;
  u->holdsOldRecords = holdsOldRecords;
  if (batchFileName(u->name)) u->lineEnd = "\r\n";
  if (access == OpenAccess::Append && !holdsOldRecords) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    u->pos = end > 0 ? end : 0;
  }
  units_[unit] = std::move(u);
}

int FileUnits::openToRead(int unit, std::string_view path) {
  close(unit);
  const std::filesystem::path host = resolvePath(path, workingFolder_);
  if (host.empty()) return ENOENT;
  const OpenedRegularFile file = openRegularFile(host, true);
  if (file.fd < 0) {
    if (file.kind == RegularFileText::Kind::folder) return EISDIR;
    return file.kind == RegularFileText::Kind::notRegular ? kNotRegularFile : file.error;
  }
  connect(unit, file.fd, host, std::string(path.substr(0, path.find_last_not_of(' ') + 1)), false,
          OpenStatus::Old, OpenAccess::Sequential);
  return 0;
}

std::string FileUnits::scratchFailure(int error) const {
  return "Unable to open a scratch file in \"" + scratchFolder_.string() + "\": " + errnoText(error) + " (" +
         scratchWhere_ + ")";
}

int FileUnits::makeScratchFile() const {
  std::string pattern = (scratchFolder_ / "quelt-scratch-XXXXXX").string();
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd >= 0) ::unlink(pattern.c_str());  // the open descriptor keeps the file alive; nothing is left
  return fd;
}

int FileUnits::scratchFolderError() const {
  const int fd = makeScratchFile();
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int FileUnits::openScratch(int unit) {
  close(unit);
  const int fd = makeScratchFile();
  if (fd < 0) return errno;
  auto u = std::make_unique<Unit>();
  u->fd = fd;
  u->scratchFolder = scratchFolder_.string();
  u->scratchWhere = scratchWhere_;
  units_[unit] = std::move(u);
  return 0;
}

int FileUnits::openDiscard(int unit) {
  close(unit);
  auto u = std::make_unique<Unit>();
  u->discard = true;
  units_[unit] = std::move(u);
  return 0;
}

int FileUnits::openCapture(int unit) {
  openDiscard(unit);
  find(unit)->capture = true;
  return 0;
}

std::vector<std::string> FileUnits::takeRecords(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || !u->capture) return {};
  return std::exchange(u->captured, {});
}

bool FileUnits::isOpen(int unit) const { return find(unit) != nullptr; }

long long FileUnits::recordsWritten(int unit) const {
  const Unit* u = find(unit);
  return u == nullptr ? 0 : u->written;
}

std::string FileUnits::name(int unit) const {
  const Unit* u = find(unit);
  return u == nullptr ? std::string() : u->name;
}

FileUnits::Unit& FileUnits::connectDefault(int unit) {
  const std::string name = defaultName(unit);
  const int error =
      openFile(unit, workingFolder_ / name, name, OpenStatus::Unknown, OpenAccess::Sequential, Links::Refuse);
  if (error != 0) throw FileUnitError("Cannot open \"" + name + "\": " + errnoText(error));
  return *find(unit);
}

template <class Text>
bool FileUnits::readUnitLine(int unit, Text& line) {
  Unit* u = find(unit);
  if (u == nullptr) {
    const std::string name = defaultName(unit);
    if (openFile(unit, workingFolder_ / name, name, OpenStatus::Old, OpenAccess::Sequential, Links::Follow) !=
        0) {
      line.clear();
      return false;
    }
    u = find(unit);
  }
  if (u->discard) {
    line.clear();
    return false;
  }
  return u->readLine(line);
}

bool FileUnits::readLine(int unit, std::string& line) { return readUnitLine(unit, line); }

bool FileUnits::readLine(int unit, WipedString& line) { return readUnitLine(unit, line); }

void FileUnits::writeLine(int unit, std::string_view record) {
  Unit* u = find(unit);
  if (u == nullptr) u = &connectDefault(unit);
  if (u->discard) {
    if (u->capture) u->captured.emplace_back(record);
    return;
  }
  u->write(record);
  ++u->written;
  if (recordHook_) recordHook_(u->name);
}

void FileUnits::rewind(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || u->discard) return;
  u->stopWriting();
  u->afterEnd = false;
  u->pos = 0;
}

void FileUnits::backspace(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || u->discard) return;
  u->backspace();
}

void FileUnits::endfile(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || u->discard) return;
  u->stopWriting();
  if (!u->writable) u->fail("write", EBADF);
  if (::ftruncate(u->fd, u->pos) != 0 && errno != EINVAL) u->fail("write", errno);
  u->holdsOldRecords = false;
  u->bufLen = 0;
  u->afterEnd = true;
}

void FileUnits::flush(int unit) {
  Unit* u = find(unit);
  if (u == nullptr || u->discard) return;
  u->sync();
}

void FileUnits::flushAll() {
  for (auto& [number, u] : units_) {
    if (!u->pending.empty()) u->writeOut();
    u->dropOldRecords();
  }
}

void FileUnits::syncAll() {
  for (auto& [number, u] : units_) {
    if (u->discard || !u->writable) continue;
    if (u->name.empty() || u->removeAtClose) {
      u->handOver();  // a scratch file does not outlive the run: the system has it, that is enough
    } else {
      u->sync();
    }
  }
}

void FileUnits::close(int unit, CloseStatus status) { closeUnit(unit, status, true); }

void FileUnits::closeAll() {
  while (!units_.empty()) closeUnit(units_.begin()->first, CloseStatus::Keep, true);
}

void FileUnits::closeAllKeepingNamedScratch() {
  while (!units_.empty()) closeUnit(units_.begin()->first, CloseStatus::Keep, true, true);
}

void FileUnits::closeUnit(int unit, CloseStatus status, bool reportErrors, bool keepNamedScratch) {
  const auto it = units_.find(unit);
  if (it == units_.end()) return;
  std::unique_ptr<Unit> u = std::move(it->second);
  units_.erase(it);
  if (u->discard) return;
  std::string failure;
  try {
    u->handOver();
  } catch (const FileUnitError& e) {
    failure = e.what();
  }
  u->closeFile();
  const bool remove = status == CloseStatus::Delete || (u->removeAtClose && !keepNamedScratch);
  if (remove && !u->host.empty()) {
    if (removalHook_) removalHook_(u->name);
    ::unlink(u->host.c_str());
  }
  if (reportErrors && !failure.empty()) throw FileUnitError(failure);
}

namespace {

// The path as the program holds it, without trailing blanks.
std::string trimmedName(std::string_view path) {
  return std::string(path.substr(0, path.find_last_not_of(' ') + 1));
}

}  // namespace

std::string FileUnits::replaceFileObstacle(std::string_view path) const {
  return SmallFiles::replacementObstacle(resolvePath(path, workingFolder_), trimmedName(path));
}

void FileUnits::replaceFile(std::string_view path, std::string_view text, bool durable) {
  smallFiles_.replace(resolvePath(path, workingFolder_), trimmedName(path), text, durable, recordHook_);
}

void FileUnits::updateFile(std::string_view path, std::string_view text, bool durable) {
  smallFiles_.update(resolvePath(path, workingFolder_), trimmedName(path), text, durable, recordHook_);
}

void FileUnits::appendFile(std::string_view path, std::string_view text) {
  SmallFiles::append(resolvePath(path, workingFolder_), trimmedName(path), text, recordHook_);
}

void FileUnits::syncFile(std::string_view path) { SmallFiles::sync(resolvePath(path, workingFolder_)); }

void FileUnits::removeFile(std::string_view path, bool temporaryOnly) {
  if (!temporaryOnly && removalHook_) removalHook_(trimmedName(path));
  smallFiles_.remove(resolvePath(path, workingFolder_), temporaryOnly);
}

int FileUnits::removeLeftFile(std::string_view path, const std::filesystem::path& host) {
  if (removalHook_) removalHook_(trimmedName(path));
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
  if (!S_ISREG(st.st_mode)) return 0;
  return ::unlink(host.c_str()) == 0 || errno == ENOENT ? 0 : errno;
}

}  // namespace quelt
