/*
 * Makes temporary folders, runs the program in them and reads back what it left, with the text
 * helpers that build input and compare results. A run goes one of two ways: runBinary starts a
 * process whose three standard streams are files, while runInProcess and runSeeded call
 * mainProgram on string streams. Either way the outcome is a RunResult. Files written by a run
 * come back through readFile, on which readLines and treeSnapshot rest. A file that cannot be
 * opened throws, while a timeout or a wrong tree is recorded as a test failure and lets the test
 * go on.
 */
#include "support/test_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "control/main_program.h"
#include "support/admin_setting.h"

namespace fs = std::filesystem;

namespace quelt::test {

namespace {

// Tries up to 100 random names, the stem and a number below 100000000, under a parent that must
// already exist. The process id is mixed into the seed so that test processes running side by side
// draw different names.
fs::path uniqueFolder(const fs::path& parent, std::string_view stem) {
  std::random_device device;
  std::mt19937_64 generator(device() ^ static_cast<unsigned long long>(::getpid()));
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = parent / (std::string(stem) + std::to_string(generator() % 100000000ULL));
    std::error_code ec;
    // True only when this call made the folder, so a name that another process took first is
    // passed over and no two callers share a folder.
    if (fs::create_directory(candidate, ec)) return candidate;
  }
  throw std::runtime_error("cannot create a temporary folder under " + parent.string());
}

}  // namespace

TempFolder::TempFolder() { path_ = uniqueFolder(fs::temp_directory_path(), "quelt-test-"); }

TempFolder::~TempFolder() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, and the folder is then removed.
  if (info != nullptr && ::testing::Test::HasFailure()) {
    std::cerr << "kept the folder of the failing test: " << path_.string() << '\n';
    return;
  }
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempFolder::write(std::string_view name, std::string_view text) const { writeFile(path_ / name, text); }

std::vector<std::string> TempFolder::lines(std::string_view name) const {
  if (!fs::exists(path_ / name)) return {};
  return readLines(path_ / name);
}

bool TempFolder::exists(std::string_view name) const { return fs::exists(path_ / name); }

std::vector<int> cpusOfThisProcess() {
  cpu_set_t mask;
  CPU_ZERO(&mask);
  std::vector<int> cpus;
  // Process id 0 asks for the caller's own mask; when the call fails the list is empty.
  if (::sched_getaffinity(0, sizeof mask, &mask) != 0) return cpus;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &mask)) cpus.push_back(cpu);
  }
  return cpus;
}

RunResult runBinary(const fs::path& folder, std::string_view stdinText, int timeoutSeconds) {
  return runBinary(fs::path(QUELT_BINARY), folder, stdinText, timeoutSeconds);
}

// The child gets its streams as files, not pipes, so it can write any amount without waiting for a
// reader, and the outputs are read once it has ended.
RunResult runBinary(const fs::path& binary, const fs::path& folder, std::string_view stdinText,
                    int timeoutSeconds, const std::vector<std::string>& arguments) {
  // Standard input and the captured outputs live beside the run folder, not in it, so that they
  // never show among the files the program writes.
  fs::path io = uniqueFolder(fs::temp_directory_path(), "quelt-io-");
  fs::path inFile = io / "stdin.txt";
  fs::path outFile = io / "stdout.txt";
  fs::path errFile = io / "stderr.txt";
  writeFile(inFile, stdinText);
  // The pointers borrow the text of `binary` and `arguments`, which outlive the spawn. By
  // convention the first is the program's own path, and the list must end in a null pointer.
  std::vector<char*> argv{const_cast<char*>(binary.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // Spawned, not forked: a fork copies the page tables of this process, which under the sanitizers
  // holds hundreds of megabytes, at every run of a test.
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, 0, inFile.c_str(), O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ::posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  // The error comes back as the return value, not in errno. The file actions run in the child
  // before the program is started, so a relative `binary` would be looked up from `folder`.
  const int spawned = ::posix_spawn(&child, binary.c_str(), &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);

  RunResult result;
  if (spawned != 0) {  // as a child that cannot open its files, change folder or run the program
    result.exitStatus = 127;
    std::error_code ec;
    fs::remove_all(io, ec);
    return result;
  }
  int status = 0;
  // A steady clock, so that a change of the system time neither shortens nor lengthens the wait.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    // With WNOHANG the call returns 0 while the child still runs, which leads to the deadline test
    // and a 5 ms sleep.
    pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      // The killed child has been reaped by now, so its status tells of SIGKILL: the result has
      // signal 9 and exit status -1, and what it wrote until then is still read below.
      ADD_FAILURE() << "the program did not end within " << timeoutSeconds << " s in " << folder;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // A status tells of an exit or of a signal, not both, and the other field keeps its default: a
  // wait status of 768 on Linux is exit status 3 with signal 0.
  if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = readFile(outFile);
  result.err = readFile(errFile);
  std::error_code ec;
  fs::remove_all(io, ec);
  return result;
}

namespace {

// The entry point called as `call(in, out)` with `stdinText` as console input.
template <class Call>
RunResult runEntryPoint(std::string_view stdinText, Call call) {
  // No process is involved, so `signal` and `err` keep their defaults, and an exception from the
  // entry point reaches the test.
  std::istringstream in{std::string(stdinText)};
  std::ostringstream out;
  RunResult result;
  result.exitStatus = call(in, out);
  result.out = out.str();
  return result;
}

}  // namespace

RunResult runInProcess(const fs::path& folder, std::string_view stdinText) {
  return runEntryPoint(stdinText, [&](std::istream& in, std::ostream& out) {
    return quelt::mainProgram(in, out, folder, adminSettingForTests());
  });
}

RunResult runSeeded(const fs::path& folder, std::string_view stdinText, std::uint32_t seed) {
  return runEntryPoint(stdinText, [&](std::istream& in, std::ostream& out) {
    return quelt::mainProgram(in, out, folder, seed, adminSettingForTests());
  });
}

// Read in one allocation of the file's size and large blocks: the tests read thousands of files of
// the runs they compare, and under the sanitizers a text grown block by block costs far more than the
// run that wrote it. What cannot be read (a folder) reads as what was read before the failure.
std::string readFile(const fs::path& file) {
  // Opening a folder for reading succeeds and only the read fails, which gives an empty text.
  // O_CLOEXEC keeps the descriptor out of programs spawned meanwhile.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error("cannot read " + file.string());
  std::string text;
  struct stat status {};
  // The size only saves reallocations. The loop reads until the end of the file, so one that
  // reports size 0 or grows meanwhile is still read on.
  if (::fstat(fd, &status) == 0 && status.st_size > 0) text.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 16> block;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    // A signal that interrupts the read is no end of the file, so the read is repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(block.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return text;
}

std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines = splitLines(readFile(file));
  for (std::string& line : lines) {
    // One carriage return is taken off, no more: "a\r\n" gives "a", but "a\r\r\n" gives "a\r".
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  return lines;
}

// When the attribute cannot be set, set_ stays false and the destructor leaves the file alone.
Immutable::Immutable(const fs::path& file) : file_(file) { set_ = flag(true); }

Immutable::~Immutable() {
  if (set_) flag(false);
}

// Reads the file's attribute flags, changes the one bit and writes them back, so that the other
// attributes stay as they were. O_NONBLOCK keeps the open from waiting on a FIFO.
bool Immutable::flag(bool on) {
  const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  int flags = 0;
  bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  // Skipped when the flags could not be read, as `flags` would then hold just the one bit and wipe
  // the others.
  done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  // Taken before the close below, which may change errno.
  if (!done) why_ = std::strerror(errno);
  if (fd >= 0) ::close(fd);
  return done;
}

// The assertions return from the function at the first failure, which works only in a function
// returning void.
void socketAt(const fs::path& at) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less, to leave room for the zero that ends the copied path.
  ASSERT_LT(at.string().size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, at.c_str());
  // The bind makes the entry in the file system and fails when something already stands at that
  // name.
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
}

void writeFile(const fs::path& file, std::string_view text) {
  // A bare file name has no parent folder to make.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (!stream) throw std::runtime_error("cannot write " + file.string());
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// splitLines undoes this: {"a", ""} becomes "a\n\n" and splits into the same two lines. An empty
// list gives an empty text.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

// The case is merged into `folder`: files of the same name are replaced and others there stay.
void copyCase(std::string_view name, const fs::path& folder) {
  fs::copy(fs::path(QUELT_TEST_CASES) / name, folder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// An empty line between two line ends is kept: "a\n\nb" gives "a", "" and "b", while "a\n" gives
// only "a". Carriage returns stay, unlike in readLines.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int countLines(std::string_view text, std::string_view line) {
  int count = 0;
  for (const std::string& each : splitLines(text)) {
    if (each == line) ++count;
  }
  return count;
}

int countLines(const std::vector<std::string>& lines, std::string_view line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// An empty `part` is found in every text.
bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool hasLine(const std::vector<std::string>& lines, std::string_view line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// An empty block counts as found unless `lines` is empty too, since the search then returns the
// start of the list.
bool hasBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
  return std::search(lines.begin(), lines.end(), block.begin(), block.end()) != lines.end();
}

bool anyLineHas(const std::vector<std::string>& lines, std::string_view part) {
  return std::any_of(lines.begin(), lines.end(),
                     [part](const std::string& line) { return contains(line, part); });
}

std::vector<std::string> concatLines(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A negative `from` counts as 0 and one past the end finds nothing. To go on after a hit at i,
// pass i + 1.
int findLine(const std::vector<std::string>& lines, std::string_view line, int from) {
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i) {
    if (lines[static_cast<std::size_t>(i)] == line) return i;
  }
  return -1;
}

std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, std::string_view prefix) {
  std::vector<std::string> found;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) found.push_back(line);
  }
  return found;
}

// `shown` counts columns, not bytes, and `stop` must not be 0. With a stop of 8, "ab\tc" has 2
// columns before the TAB, so 6 blanks bring "c" to the ninth column.
std::string tabsAsAnEditorShows(std::string_view line, int stop) {
  std::string out;
  int shown = 0;
  for (const char c : line) {
    if (c == '\t') {
      // The test comes after the blank, so a TAB that already stands at a stop still moves a full
      // `stop` columns.
      do {
        out += ' ';
        ++shown;
      } while (shown % stop != 0);
      continue;
    }
    out += c;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and take no column of their own, so a
    // two-byte letter counts once; a carriage return takes none either.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') ++shown;
  }
  return out;
}

// There is one field more than there are TABs, empty ones included: "a\t\tb" gives "a", "" and
// "b", and a TAB at the end adds an empty last field.
std::vector<std::string> tabFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.emplace_back(
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

// A missing `root` throws here, while filesUnder returns an empty set for it.
std::set<std::string> entriesUnder(const std::filesystem::path& root) {
  std::set<std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string name = std::filesystem::relative(entry.path(), root).generic_string();
    if (entry.is_directory()) name += '/';
    entries.insert(name);
  }
  return entries;
}

std::map<std::string, std::string> treeSnapshot(const std::filesystem::path& root) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Named by where it stands, not by where a link at it leads.
    const std::string name = entry.path().lexically_relative(root).generic_string();
    // Asked first, because is_directory and is_regular_file look through a link at its target.
    if (entry.is_symlink()) {
      entries[name] = "<link>" + fs::read_symlink(entry.path()).string();
    } else if (entry.is_directory()) {
      entries[name] = "<folder>";
    } else if (entry.is_regular_file()) {
      entries[name] = readFile(entry.path());
    } else {
      // Not opened, since opening a FIFO for reading would wait for a writer.
      entries[name] = "<other>";
    }
  }
  return entries;
}

void expectRunOverEarlierEntries(const std::map<std::string, std::string>& tree,
                                 const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& own) {
  std::map<std::string, std::string> expected = before;
  // The run's own entry wins where both have the name: {a:1, b:2} before and {b:3, c:4} of its own
  // make {a:1, b:3, c:4}.
  for (const auto& [name, content] : own) expected[name] = content;
  for (const auto& [name, content] : expected) {
    const auto found = tree.find(name);
    if (found == tree.end()) {
      ADD_FAILURE() << name << " is gone";
    } else if (found->second != content) {
      ADD_FAILURE() << name
                    << (own.contains(name) ? " differs from the run's own"
                                           : " differs from what stood before");
    }
  }
  // The loop above sees only expected names; this one finds the entries that nobody expected.
  for (const auto& entry : tree) {
    if (!expected.contains(entry.first)) ADD_FAILURE() << entry.first << " was made";
  }
}

std::set<std::string> filesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  // The iterator would throw on a missing folder.
  if (!std::filesystem::exists(root)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), root).generic_string());
  }
  return files;
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

// The mark is three bytes in UTF-8 and columns count bytes here, so column 5 gives the range 5-7.
std::string innerMarkMessage(int column) {
  const std::string first = std::to_string(column);
  return "<U+FEFF> in column " + first +
         " is a byte-order mark, which an editor puts at the start of a file and does not show (within the "
         "file it stands where two files were joined): it takes columns " +
         first + "-" + std::to_string(column + 2) +
         ", and what follows it stands 3 columns further right than an editor shows; take it out";
}

std::string inUtf16(std::string_view text, bool bigEndian) {
  std::string saved = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // The zero byte goes before the character in big-endian order and after it otherwise: "A" is 00
  // 41 or 41 00. The braces build a string of two characters, where a literal would end at the
  // zero.
  for (char c : text) saved += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return saved;
}

std::string utf16Refusal(std::string_view mark) {
  return "it begins with " + std::string(mark) +
         ", the byte-order mark of a UTF-16 file, which the program does not read: save the file as UTF-8 or "
         "Latin-1";
}

// Only blanks go; a TAB or carriage return at the end stays. A text of nothing but blanks becomes
// empty.
std::string rtrim(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// The width is in bytes: "abc" becomes "abc  " at width 5 and "ab" at width 2.
std::string padded(std::string_view text, std::size_t width) {
  std::string line(text);
  line.resize(width, ' ');
  return line;
}

// The minimum keeps the unsigned difference from wrapping when the value is wider than the field;
// such a value is returned whole, not cut as in padded.
std::string leftIn(std::string_view value, std::size_t width) {
  return std::string(value) + std::string(width - std::min(width, value.size()), ' ');
}

std::string centredIn(std::string_view value, std::size_t width) {
  // An odd blank goes to the right: "abc" in 6 columns has 1 blank before it and 2 after.
  const std::size_t blanks = width - std::min(width, value.size());
  return std::string(blanks / 2, ' ') + std::string(value) + std::string(blanks - blanks / 2, ' ');
}

std::string rightIn(std::string_view value, std::size_t width) {
  return std::string(width - std::min(width, value.size()), ' ') + std::string(value);
}

// strtod skips blanks in front, so " 5" is read, but "5 " and "1x" leave a rest and are refused,
// as is "1e999", which overflows to infinity. `value` may have changed even when the result is
// false.
bool readNumber(std::string_view text, double& value) {
  const std::string t(text);
  // Without this test an empty text would pass as 0, since strtod stops at its start, which is
  // also its end.
  if (t.empty()) return false;
  char* end = nullptr;
  value = std::strtod(t.c_str(), &end);
  return end == t.c_str() + t.size() && std::isfinite(value);
}

}  // namespace quelt::test
