#pragma once
// What keeps the run from writing a file or making a folder of its output, as the file system
// stands: the checks at the start of a run look at every name that its cards write, so that a run
// which could not go on ends before it opens any table; a folder or file met later (one named after
// an earthquake) is looked at where it is made or opened.

#include <filesystem>
#include <string>
#include <string_view>

namespace quelt {

// The message that ends a run which cannot write the file `programPath` (`Unable to open file
// "<path>": ` and why, what stands there named in the words of platform/path_entry.h), or an empty
// text: a file (anything but a folder) where a folder of its path is needed (fileInTheWay), or a
// symbolic link to nothing in the place of such a folder (linkToNothingOnTheWay); a folder at its
// name, or where a symbolic link at its name leads ("a folder stands in its place"); a FIFO, a
// socket or a device there, which the run does not write to (a FIFO would fail or hold up its first
// write, a device take the lines of a table), named; a link to nothing whose target the open could
// not make (its folder is not there); a file that the run may not write in place (`inPlace`: it
// opens the file at its name as it stands, where otherwise it removes the file first and makes its
// own), a file that its mode lets the run write but that it may not open to write or remove
// (immutable or append-only, or another user's in a shared folder with the sticky bit), or an
// existing folder of the file that it may not make the file in (the system's reason: "Permission
// denied", "Operation not permitted", ...). Nothing at the name, a
// regular file, or a link to one or to nothing in a folder that is there (the open makes the file
// it names) is no obstacle. A relative path is looked at from `workingFolder`.
std::string fileWriteObstacle(std::string_view programPath, const std::filesystem::path& workingFolder,
                              bool inPlace = true);

// The message that ends a run which cannot make or reach the folder `programPath`
// (unableToCreateFolderMessage), or an empty text: a file (anything but a folder) at its name or at
// a folder on its way (fileInTheWay), a symbolic link to nothing there (linkToNothingOnTheWay: the
// folder it names is not made through it); for a missing folder, the nearest folder above it that
// exists and that the run may not write in (the system's reason).
std::string folderWriteObstacle(std::string_view programPath, const std::filesystem::path& workingFolder);

// `Unable to create folder "<path as the file system sees it>": <why>`.
std::string unableToCreateFolderMessage(std::string_view programPath, std::string_view why);

}  // namespace quelt
