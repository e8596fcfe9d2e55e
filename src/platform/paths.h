#pragma once
// Paths as the program holds them: blank-padded texts with '\' separators (".\OUTPUT\TEMP\").
// They keep that form everywhere in the program (so the batch files get it); only the functions
// here (and FileUnits::open) turn them into host paths, by trimming the trailing blanks and mapping
// '\' to '/'. A path of this platform typed with '/' separators is taken into that form by
// programPathText: an absolute one keeps its leading '/' ("/data/run1" is "/data\run1") while the
// card reader and the output tree place the folders; then the '/' becomes '\' ("\data\run1", the
// Windows form that the batch files get, which the file system still opens at its root).
// A drive prefix ("C:\DATA\") is not interpreted: on this platform it becomes a relative folder
// named "C:".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quelt {

// The program's form of a path as a card gives it: every '/' after the first character becomes
// '\'; a '/' in the first character stays, as the mark of an absolute path of this platform.
std::string programPathText(std::string_view typed);

// True for a path that does not hang below another folder: one with a drive (":\" at positions 2
// and 3) or one that begins with '/'.
bool isAbsoluteProgramPath(std::string_view programPath);

// The folder from which the files of the input (the input file, "intcor.txt", the reference
// catalogues) are read, as INPFOLDER names it: a folder with a drive, an absolute one (beginning
// with '/') or one that begins with ".\" as it is (from the working folder); any other below the
// base folder of PATHCD (".\" without its card), as the output folder is (a leading '\' too).
std::string inputFolderPath(std::string_view basePath, std::string_view inputFolder);

// A path as the file system sees it, for the messages of the run: its host form, lexically
// normalised (".\.\//outparm.dat" shows as "outparm.dat", ".\" as "."), with its TABs named
// ("zon<TAB>es.txt", tabsNamed of platform/console.h): never a path to open.
std::string shownPath(std::string_view programPath);

// Errors of an open that are no errno value: a FIFO, a socket or a device stands at the name of a
// file that is read only as a regular file (FileUnits::openToRead), or of a file that the run writes
// (FileUnits::open, write_obstacles.h), where it neither reads nor writes.
inline constexpr int kNotRegularFile = -1;
inline constexpr int kNotWrittenTo = -2;

// `Unable to open file "<shown path>"`, followed by ": " and the reason, what stands there named in
// the words of platform/path_entry.h: where a file (or anything but a folder) stands at one of the
// folders of the path, that a file of that name is in the way (fileInTheWay); for ELOOP at a
// symbolic link, that a symbolic link stands in its place, which the run does not follow (its own
// work files are opened so); for ENOENT at a symbolic link whose target does not exist, that it
// points to nothing that exists, and so for ENOENT at a symbolic link that stands in the place of
// one of the folders of the path (the first that does not exist); for EISDIR, that a folder stands
// in its place (or a link that leads to one); for kNotRegularFile and kNotWrittenTo, the FIFO, socket
// or device that stands there (or the link that leads to it), which the run does not read, or does
// not write to; else the system's reason when `error` (an errno value) is not 0. The reasons of a
// file in the way, of a link and of what the run does not write to end with what to do. A relative
// path is looked at from `workingFolder` (the current folder when it is empty).
std::string unableToOpenMessage(std::string_view programPath, int error = 0,
                                const std::filesystem::path& workingFolder = {});

// Where a symbolic link that points to nothing that exists stands in the place of the first folder
// of `programPath` that is not there (of the last part of the path too when `itself`), the reason:
// `a symbolic link stands in the place of its folder "<folder>" and points to nothing that exists:
// remove the link` (`... stands in its place ...` for the last part); else an empty text. Neither
// an open nor the making of a folder goes through such a link (the folder it names is not made).
std::string linkToNothingOnTheWay(std::string_view programPath, const std::filesystem::path& workingFolder,
                                  bool itself);

// `Unable to read file "<path>": <why>`: a file that opens but that the run cannot read as text.
std::string unableToReadMessage(std::string_view programPath, std::string_view why);

// Where a file (or anything but a folder: a FIFO, a device) stands at the place of one of the
// folders of `programPath` (the last part of the path too when `itself`), the reason for the
// folder that cannot be made: `the file "<its path>" stands where a folder of that name is needed:
// move or rename it`, the file's path shown as the path is; else an empty text.
std::string fileInTheWay(std::string_view programPath, const std::filesystem::path& workingFolder,
                         bool itself);

// The host path of a program path: trailing blanks trimmed, every '\' turned into '/'.
std::filesystem::path hostPath(std::string_view programPath);

// hostPath(programPath), taken relative to `workingFolder` when it is relative and the folder is
// not empty (an empty folder means the current folder of the process).
std::filesystem::path resolvePath(std::string_view programPath,
                                  const std::filesystem::path& workingFolder = {});

// Makes one folder (its parent must exist). Reports nothing: returns true when the folder was
// made, false when it exists already or cannot be made.
bool createFolder(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// Makes a folder with every missing folder above it. Returns an empty text when the folder exists
// afterwards, else the reason: that a file of that name is in the way (fileInTheWay), that a link
// to nothing stands in its place or in that of a folder above it (linkToNothingOnTheWay), or the
// system's.
std::string createFolders(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// True when the path names an existing entry that is not a folder.
bool fileExists(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// True when a symbolic link stands at the path (it is not followed, wherever it points).
bool isSymbolicLink(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// True when the path names an existing folder.
bool folderExists(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// Whether the entry `path` (a host path) lies in the folder `folder` or below it, their folders
// resolved as the file system resolves them (".." and the links among them followed; the entry
// itself is not): an entry that a name reaches through a link out of the folder does not, nor one
// named "." or "..".
bool liesBelowFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

// liesBelowFolder for many entries under one folder: the folder resolved once, and the folder of
// the entries once while the entries asked for in turn lie in it (the files of one folder, then of
// the next).
class FolderBelow {
 public:
  explicit FolderBelow(const std::filesystem::path& folder);
  // liesBelowFolder(path, folder).
  bool holds(const std::filesystem::path& path);

 private:
  std::optional<std::filesystem::path> base_;  // the folder resolved; none when it cannot be
  // The folder of the last entry asked for, as named and resolved (none when it cannot be).
  std::optional<std::pair<std::filesystem::path, std::optional<std::filesystem::path>>> parent_;
};

}  // namespace quelt
