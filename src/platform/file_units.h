#pragma once
// Files addressed by unit number, with the semantics of formatted sequential files:
//
// - A file is a sequence of records (lines). Reading and writing may alternate on one unit.
// - A write after an open, a read, a rewind or a backspace ends the file there: the record
//   written becomes the last one and the records that followed are gone.
// - backspace() steps back over one record, both while reading and after writing; at the start
//   of the file it does nothing. After a read has met the end of the file the first backspace
//   only steps back over that end (the unit is then positioned after the last record, ready to
//   read the end again or to append), as the end-of-file record of a sequential file behaves.
// - Input lines ending in CR LF read as if they ended in LF; a last line without a line end is
//   a record. Records are written with LF, except in Windows batch files (names ending in ".bat",
//   in any case), whose records end in CR LF as the command interpreter needs them.
// - Records have no length limit. Files are streamed through a buffer: only the current
//   position and the buffer are held, and backspace scans back for the previous line end.
//
// Output is buffered. close(), flush() and the destructor write it out; flushAll() hands the
// buffered records of every unit to the operating system (what a killed process had handed over
// stays in its files), syncAll() puts them on the disk (what a machine crash would spare).
//
// replaceFile() writes a small file as a whole (the restart counters): a temporary file beside it,
// made afresh, is renamed over it, so the file is at every moment the whole old or the whole new
// text, and nothing is ever written through a link that stands in the place of either name.
// updateFile() keeps that guarantee with one positioned write where the new text differs from the
// old only within one page. appendFile() adds lines at the end of such a file.
//
// I/O failures after a successful open (a full disk, a write to a read-only file) throw
// FileUnitError, whose message names the file: the run cannot go on. A write that fails leaves
// the file ending with the last record it holds whole: a record that reached it in part is cut
// off again, so a file never ends within a record that the run wrote.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/blanks.h"
#include "platform/file_unit_error.h"
#include "platform/guarded_memory.h"
#include "platform/left_files.h"
#include "platform/small_files.h"

namespace quelt {

// From the formatted-record module (platform/fortran_format.h); the glue that uses them is in
// platform/unit_io.h, so this file does not depend on that module.
class Format;
class RecordSource;

enum class OpenStatus { Old, New, Unknown, Replace, Rewrite, Scratch };
enum class OpenAccess { Sequential, Append };
enum class CloseStatus { Keep, Delete };
// Whether an open may go through a symbolic link at the file's own name. The program's work files
// of fixed names (the restart file, the temporary result files, the "fort.<unit>" files) are
// refused there (the open fails with ELOOP), so that a link planted in their place never has its
// target written, and so are the comparison tables (summary/summary_table.h), which a restart cuts
// back by their names; the other tables and listings that the user reads follow links like any
// other file.
enum class Links { Follow, Refuse };

class FileUnits {
 public:
  // Relative paths are taken relative to `workingFolder`. Private scratch files go to
  // `scratchFolder`, or when it is empty to the folder that the environment variable TMPDIR names
  // (as it stands: one that does not exist is not passed over), or without it to "/tmp", the
  // system's temporary folder. A standard stream
  // that the process was started without is connected to the null device here, so that no file
  // opened later takes its descriptor (console text would otherwise land in that file).
  explicit FileUnits(std::filesystem::path workingFolder = std::filesystem::current_path(),
                     std::filesystem::path scratchFolder = {});
  ~FileUnits();  // closes everything (output written out, errors ignored); scratch files removed
  FileUnits(const FileUnits&) = delete;
  FileUnits& operator=(const FileUnits&) = delete;

  // Opens `path` on `unit`. The path is the text as the program holds it: trailing blanks are
  // trimmed and '\' is mapped to '/' here only. Returns 0 on success, otherwise an errno value
  // (Old on a missing file: ENOENT; New on an existing file: EEXIST; a missing folder: ENOENT;
  // a folder given as the file: EISDIR; a FIFO, a socket or a device at the name, or where a link
  // at it leads, which is neither read nor written: kNotWrittenTo of platform/paths.h). Reopening an
  // open unit closes it first (kept).
  //   Old      the file must exist;          New      the file must not exist;
  //   Unknown  opened, created when missing; Replace  created or emptied;
  //   (Unknown keeps the records of the file until a write ends it: for a file that is read,
  //   continued or cut back. A file that the run writes afresh is opened with Replace or Rewrite,
  //   so that it holds only what is written through the unit, nothing when nothing is.)
  //   Rewrite  as Replace, but an older file of the name is written over where it stands, not
  //            emptied at the open: its records stay until the first records written through the
  //            unit reach the file (which then ends after them), or until the unit is read, stepped
  //            back, closed or flushed without a write (the file is then emptied). At every point
  //            where the records written are handed to the system (close, flush, flushAll, syncAll)
  //            the file is what Replace leaves. For files that are written whole and closed: a file
  //            system that empties a file holding data and has it written again does far more work
  //            than one that is written over (on ext4 some forty times, each file written out at its
  //            close).
  //   Scratch  with a path: created (emptied) under that name and deleted at close and at
  //            destruction; with an empty path: as openScratch().
  // Sequential access starts at the first record, Append access after the last (after none with
  // Replace and Rewrite). A file that cannot be opened for writing is opened for reading when Old or
  // Unknown allow it. With Links::Refuse a symbolic link at the path is not opened (ELOOP), whatever
  // it points to.
  int open(int unit, std::string_view path, OpenStatus status = OpenStatus::Unknown,
           OpenAccess access = OpenAccess::Sequential, Links links = Links::Follow);
  // Opens the existing file `path` on `unit` for reading only, as the files that the user writes
  // are read (the cards, the input file, the lists and catalogues that the cards name): a regular
  // file, a symbolic link at its name followed to one, opened without waiting on what stands there.
  // Returns 0, an errno value as open() does (ENOENT, EISDIR, EACCES, ...), or kNotRegularFile
  // (platform/paths.h) when a FIFO, a socket or a device stands there, which is not read: a FIFO
  // would hold the run up, a device give bytes without end.
  int openToRead(int unit, std::string_view path);
  // A private temporary file (mkstemp in the scratch folder). Its name is removed at once, so
  // nothing is left behind, even when the process is killed; the file lives while it is open.
  // Returns 0 or an errno value; a write that fails names the folder and how TMPDIR moves it
  // ("Cannot write a scratch file in "/tmp": File too large (the system's temporary folder holds
  // the scratch files: set TMPDIR to another folder to move them)").
  [[nodiscard]] int openScratch(int unit);
  // 0 when a scratch file can be made in the scratch folder (one is made and removed), otherwise
  // the errno value of the attempt.
  int scratchFolderError() const;
  // The message of a scratch file that cannot be made (`error`, from openScratch or
  // scratchFolderError): "Unable to open a scratch file in "<folder>": <reason> (<where the scratch
  // files go and that TMPDIR moves them>)".
  std::string scratchFailure(int error) const;
  // A connected sink: writes vanish, reads meet the end of the file at once.
  int openDiscard(int unit);
  // A sink that keeps the records written to it, in order, until takeRecords() hands them over:
  // the report of a computation done apart, written out later where it belongs.
  int openCapture(int unit);
  // The records a capture unit kept since it was opened or last asked (none for any other unit).
  std::vector<std::string> takeRecords(int unit);
  bool isOpen(int unit) const;
  // The records written through the unit since it was opened (0 for a unit not open and for a
  // sink): with the lines the file held when it was opened, the lines it holds while the unit
  // only appends, which the tables without a line counter of their own are recorded by.
  long long recordsWritten(int unit) const;
  std::string name(int unit) const;  // path as given to open, trailing blanks trimmed ("" if not
                                     // open, for a private scratch file and for a sink)

  // Next record without its line end (CR LF read as LF); false at the end of the file. A unit
  // never opened reads "fort.<unit>" in the working folder when that file exists (it is then
  // connected) and is at its end otherwise (nothing is created).
  bool readLine(int unit, std::string& line);
  // The same into a string whose storage goes back zeroed (a line that may hold the administrator
  // password; platform/guarded_memory.h).
  bool readLine(int unit, WipedString& line);
  // One record; a unit never opened is opened first as "fort.<unit>" in the working folder (never
  // through a symbolic link of that name: FileUnitError).
  void writeLine(int unit, std::string_view record);
  void rewind(int unit);
  void backspace(int unit);  // back one record; at the start it does nothing
  void endfile(int unit);    // the file ends at the current position
  void flush(int unit);      // the records written so far reach the disk (fsync)
  void flushAll();           // every unit's buffered records go to the operating system
  void syncAll();            // every unit's records reach the disk (fsync of each named file that
                             // outlives the run; scratch files only go to the system)
  // Closes the unit (a unit not open: nothing). Delete removes the file; scratch files are
  // removed whatever the status.
  void close(int unit, CloseStatus status = CloseStatus::Keep);
  // Closes every unit as close(unit) does; unlike the destructor it reports failures.
  void closeAll();
  // The same, but the files of named scratch units stay: the end of a run closes every output
  // before it removes anything, and then removes them itself (removeFile).
  void closeAllKeepingNamedScratch();

  // Replaces the file `path` (not connected to a unit) by `text`: the text is written to a new file
  // of the name `path` with ".tmp" appended, in the same folder, and the two names are exchanged in
  // one step; the temporary name, which then holds the old text, is removed (a plain rename where
  // no regular file stands at `path`: a link there is replaced, its target untouched). The
  // temporary file is made afresh and never through a link: a regular file of its name (one left
  // by a killed run) is removed first, and anything else in its place (a link, a folder) is left
  // as it is and fails the call.
  // With `durable` the new file and its folder entry reach the disk before the call returns.
  // Throws FileUnitError naming the file (or its temporary file) when it cannot be written.
  void replaceFile(std::string_view path, std::string_view text, bool durable);
  // The message with which replaceFile of `path` would fail on what stands at its names, or an empty
  // text: anything but a regular file at its temporary name (a link, a folder, a FIFO, a socket, a
  // device: none is a file that a killed run left), or a folder at `path`. Nothing is changed.
  std::string replaceFileObstacle(std::string_view path) const;
  // Brings the small file `path` (not connected to a unit) to `text` as replaceFile does, in one
  // positioned write where that keeps the guarantee: when the file is the one that the last
  // updateFile of `path` left (held open since, opened without following a link: a regular file,
  // still under a name, of that text's length) and `text` has the same length and differs from that
  // text only within one page of kUpdatePageBytes (a write within one page reaches the file whole
  // or not at all, whenever the process is killed), those bytes are written over it. Otherwise, and
  // always when `durable`, the file is replaced whole by replaceFile, then held for the next call if
  // it is a regular file that holds `text`. The record hook is called once, before the write or the
  // rename. Throws FileUnitError naming the file when it cannot be written.
  void updateFile(std::string_view path, std::string_view text, bool durable);
  // Adds `text` at the end of the small file `path` (not connected to a unit), made when it is not
  // there: never through a link at its name, and only into a regular file (a FIFO or a device in its
  // place fails the call without waiting on it). A write that fails takes off again what it added. The record
  // hook is called once, before the write. Throws FileUnitError naming the file when it cannot be written.
  void appendFile(std::string_view path, std::string_view text);
  static constexpr std::size_t kUpdatePageBytes = SmallFiles::kPageBytes;

  // The file of a unit that is read or written without being opened: "fort.<unit>" in the working
  // folder.
  static std::string defaultName(int unit) { return "fort." + std::to_string(unit); }
  // Puts the file `path` as it stands, and its folder entry, on the disk (writing nothing); a
  // missing file is no error.
  void syncFile(std::string_view path);
  // Removes the file `path` (unless `temporaryOnly`: then updateFile still holds it) and the
  // temporary file of replaceFile beside it (only a regular file: a link or a folder in its place
  // stays); a missing file is no error.
  void removeFile(std::string_view path, bool temporaryOnly = false);
  // Removes the regular file that an earlier run left at `path` (resolved: `host`), which this run
  // does not write: only the file itself (nothing beside it), and only a regular file (a link or a
  // folder that stands there now stays). A file gone already is no error. Returns 0, or the errno
  // of the failure.
  int removeLeftFile(std::string_view path, const std::filesystem::path& host);

  // The seam of the restart tests: `hook` is called after every record written to a file (with
  // the name given to open; "" for a private scratch file; not for sinks) and before each rename
  // of replaceFile (with the name of the file replaced). The program itself sets none.
  using RecordHook = std::function<void(std::string_view name)>;
  void setRecordHook(RecordHook hook) { recordHook_ = std::move(hook); }
  // The same seam for removals: `hook` is called before each named file is removed (by
  // removeFile, removeLeftFile, or by a close that deletes it), with its name as given.
  void setRemovalHook(RecordHook hook) { removalHook_ = std::move(hook); }

  // Each file that open opens from now on is taken out of `files` (platform/left_files.h); none
  // stops it. `files` outlives the units.
  void watchOpens(LeftFiles* files) { leftFiles_ = files; }

  const std::filesystem::path& workingFolder() const { return workingFolder_; }

  // Formatted and list-directed glue over the formatted-record module: defined in
  // platform/unit_io.h, which a caller includes to use them.
  template <class... T>
  void write(int unit, const Format& f, const T&... items);
  template <class... T>
  void writeList(int unit, const T&... items);
  template <class... T>
  auto read(int unit, const Format& f, T&... items);
  inline RecordSource& source(int unit);  // the unit's records for readRecords

 private:
  struct Unit;

  Unit* find(int unit);
  const Unit* find(int unit) const;
  Unit& connectDefault(int unit);
  template <class Text>
  bool readUnitLine(int unit, Text& line);
  int makeScratchFile() const;  // a descriptor, or -1 with errno set
  int openFile(int unit, const std::filesystem::path& host, std::string name, OpenStatus status,
               OpenAccess access, Links links);
  void connect(int unit, int fd, const std::filesystem::path& host, std::string name, bool writable,
               OpenStatus status, OpenAccess access, bool holdsOldRecords = false);
  void closeUnit(int unit, CloseStatus status, bool reportErrors, bool keepNamedScratch = false);
  std::shared_ptr<void>& sourceSlot(int unit) { return sources_[unit]; }

  std::filesystem::path workingFolder_;
  std::filesystem::path scratchFolder_;
  std::string scratchWhere_;  // what the scratch folder is, for the messages
  std::map<int, std::unique_ptr<Unit>> units_;
  // Record-source adapters of source(), made by platform/unit_io.h (type-erased so that this
  // file needs no definition of RecordSource).
  std::map<int, std::shared_ptr<void>> sources_;
  // The replacements of small files (replaceFile, updateFile, syncFile, removeFile).
  SmallFiles smallFiles_;
  RecordHook recordHook_;
  RecordHook removalHook_;
  LeftFiles* leftFiles_ = nullptr;
};

// A line that holds nothing but blanks, TABs and CRs: a blank line, of any line end, which the
// readers of the user's files (the input file, the lists and catalogues) pass over.
inline bool isBlankLine(std::string_view line) {
  for (const char c : line) {
    if (!isBlank(c) && c != '\r') return false;
  }
  return true;
}

}  // namespace quelt
