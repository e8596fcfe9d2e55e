#pragma once
// Helpers shared by the tests: temporary folders, running the program (the real binary or the
// library entry point) with a given standard input, reading and writing small files.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quelt::test {

// A quiet NaN and the positive infinity, for the values that are not finite numbers.
inline constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A fresh folder under the system's temporary folder, removed when the object goes away unless
// the running test has failed: then it is kept and its path printed, so a failing case can be
// looked at.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Writes `text` as it is (no line end added) to the file `name` inside the folder; the
  // sub-folders of `name` are made when missing.
  void write(std::string_view name, std::string_view text) const;
  // The lines of the file `name` inside the folder, as readLines gives them; none when the file
  // does not exist.
  std::vector<std::string> lines(std::string_view name) const;
  bool exists(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

// What one run of the program left behind.
struct RunResult {
  int exitStatus = -1;  // the process exit status; -1 when it did not exit normally
  int signal = 0;       // the signal that ended the process (0 when it exited)
  std::string out;      // standard output
  std::string err;      // standard error
};

// The CPUs of this process's affinity mask, in order (those a program that it starts may run on).
std::vector<int> cpusOfThisProcess();

// Runs the program binary (QUELT_BINARY unless another is given) in `folder`, without arguments
// (or with `arguments`), with `stdinText` as its whole standard input; waits at most
// `timeoutSeconds`.
RunResult runBinary(const std::filesystem::path& folder, std::string_view stdinText,
                    int timeoutSeconds = 120);
RunResult runBinary(const std::filesystem::path& binary, const std::filesystem::path& folder,
                    std::string_view stdinText, int timeoutSeconds,
                    const std::vector<std::string>& arguments = {});

// Runs the library entry point in `folder` with `stdinText` as console input (no process).
RunResult runInProcess(const std::filesystem::path& folder, std::string_view stdinText);
// The same with the bootstrap's random numbers from a fixed seed, so that runs with bootstrap
// samples can be compared file by file.
RunResult runSeeded(const std::filesystem::path& folder, std::string_view stdinText, std::uint32_t seed);

// Whole file as bytes; throws when it cannot be read.
std::string readFile(const std::filesystem::path& file);
// Lines of a text file without their line ends ("\r\n" read as a line end too).
std::vector<std::string> readLines(const std::filesystem::path& file);
// Writes `text` as the whole content of `file`, creating its parent folders.
void writeFile(const std::filesystem::path& file, std::string_view text);
// The immutable attribute (chattr +i) of a file, which root may not write or remove either, taken
// off again as the object goes (declare it after the folder that holds the file, so that it goes
// first). Where the file system or the user may not set it, set() is false and why() says why.
class Immutable {
 public:
  explicit Immutable(const std::filesystem::path& file);
  ~Immutable();
  Immutable(const Immutable&) = delete;
  Immutable& operator=(const Immutable&) = delete;
  bool set() const { return set_; }
  const std::string& why() const { return why_; }

 private:
  bool flag(bool on);
  std::filesystem::path file_;
  bool set_ = false;
  std::string why_;
};

// A socket bound at `at` (its descriptor closed: the name stays), for the tests of what stands at a
// name; a failure to make it fails the test.
void socketAt(const std::filesystem::path& at);
// Joins lines with "\n" after each (the usual content of a text file written line by line).
std::string joinLines(const std::vector<std::string>& lines);

// The files and folders under `root` by their paths relative to it ('/' between folders, a folder
// ending in '/'): what a run left there.
std::set<std::string> entriesUnder(const std::filesystem::path& root);

// Every entry below `root` by its path relative to it: a folder as "<folder>", a symbolic link
// (never followed) as "<link>" and its target, anything else that is not a regular file (a FIFO) as
// "<other>", a file by its bytes. Two snapshots are equal when nothing below `root` was made,
// removed or changed.
std::map<std::string, std::string> treeSnapshot(const std::filesystem::path& root);
// Expects the snapshot `tree` of a folder that a run wrote into over the entries `before` that an
// earlier run left there: each entry of `own` (the run's snapshot in an empty folder) as it is
// there, every other entry of `before` as it was, and no other entry. Each entry at fault is one
// failure that names it (gone, made, or differing from the run's own or from what stood before).
void expectRunOverEarlierEntries(const std::map<std::string, std::string>& tree,
                                 const std::map<std::string, std::string>& before,
                                 const std::map<std::string, std::string>& own);

// The files under `root` (not its folders) by their paths relative to it ('/' between folders);
// none when `root` does not exist.
std::set<std::string> filesUnder(const std::filesystem::path& root);
// The names of the files and folders right inside `folder`, sorted.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

// Copies the files of a case folder (tests/cases/<name>) into `folder`.
void copyCase(std::string_view name, const std::filesystem::path& folder);

// True when `text` holds `part` anywhere.
bool contains(std::string_view text, std::string_view part);
// Lines of `text` (split at '\n', the last one kept only when not empty).
std::vector<std::string> splitLines(std::string_view text);
// Number of lines of `text` equal to `line`.
int countLines(std::string_view text, std::string_view line);
// Number of the `lines` equal to `line`.
int countLines(const std::vector<std::string>& lines, std::string_view line);
// Position of the first line equal to `line` at or after `from`; -1 when there is none.
int findLine(const std::vector<std::string>& lines, std::string_view line, int from = 0);
// True when one of the `lines` equals `line`.
bool hasLine(const std::vector<std::string>& lines, std::string_view line);
// True when `lines` hold the lines of `block` one after the other.
bool hasBlock(const std::vector<std::string>& lines, const std::vector<std::string>& block);
// True when one of the `lines` holds `part`.
bool anyLineHas(const std::vector<std::string>& lines, std::string_view part);
// The lines of `parts`, one list after the other.
std::vector<std::string> concatLines(std::initializer_list<std::vector<std::string>> parts);
// The lines that begin with `prefix`, in their order.
std::vector<std::string> linesStartingWith(const std::vector<std::string>& lines, std::string_view prefix);
// The TAB-separated fields of a line (one field when it has no TAB).
std::vector<std::string> tabFields(std::string_view line);
// `line` with each TAB written as the blanks up to its next stop, a stop every `stop` columns, as an
// editor shows it (a UTF-8 character in one column).
std::string tabsAsAnEditorShows(std::string_view line, int stop);
// Right-trims blanks.
std::string rtrim(std::string_view text);
// `text` blank-padded (or cut) to `width` columns; 200 is the width of a card line.
std::string padded(std::string_view text, std::size_t width = 200);
// `value` at the left, in the middle or at the right of a field of `width` columns, as a user may
// type it.
std::string leftIn(std::string_view value, std::size_t width);
std::string centredIn(std::string_view value, std::size_t width);
std::string rightIn(std::string_view value, std::size_t width);
// What a message of the program says of a byte-order mark that stands in column `column` of a line
// within a user's file (not at the start of the file).
std::string innerMarkMessage(int column);

// `text` (ASCII) saved in UTF-16 with its byte-order mark, little-endian unless `bigEndian`.
std::string inUtf16(std::string_view text, bool bigEndian = false);
// Why a message of the program does not read a file that begins with the byte-order mark of UTF-16
// (`mark` as the message names it: "<0xFF><0xFE>").
std::string utf16Refusal(std::string_view mark);

// True when the whole of `text` is one finite number, which is then in `value`.
bool readNumber(std::string_view text, double& value);

}  // namespace quelt::test
