#pragma once
// Paths as the program holds them: blank-padded texts with '\' separators (".\OUTPUT\TEMP\").
// They keep that form everywhere in the program; only the functions here (and FileUnits::open)
// turn them into host paths, by trimming the trailing blanks and mapping '\' to '/'.
// A drive prefix ("C:\DATA\") is not interpreted: on this platform it becomes a relative folder
// named "C:".

#include <filesystem>
#include <string_view>

namespace quelt {

// The host path of a program path: trailing blanks trimmed, every '\' turned into '/'.
std::filesystem::path hostPath(std::string_view programPath);

// hostPath(programPath), taken relative to `workingFolder` when it is relative and the folder is
// not empty (an empty folder means the current folder of the process).
std::filesystem::path resolvePath(std::string_view programPath,
                                  const std::filesystem::path& workingFolder = {});

// Makes one folder (its parent must exist). Reports nothing: returns true when the folder was
// made, false when it exists already or cannot be made.
bool createFolder(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// Removes a file (not a folder); true when a file was removed.
bool removeFile(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// True when the path names an existing entry that is not a folder.
bool fileExists(std::string_view programPath, const std::filesystem::path& workingFolder = {});

// True when the path names an existing folder.
bool folderExists(std::string_view programPath, const std::filesystem::path& workingFolder = {});

}  // namespace quelt
