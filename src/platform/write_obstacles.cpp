#include "platform/write_obstacles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/paths.h"

namespace quelt {

namespace {

namespace fs = std::filesystem;

// What a FIFO, a socket or a device is called in a message; empty for any other entry.
std::string_view specialKind(fs::file_type type) {
  switch (type) {
    case fs::file_type::fifo:
      return "a FIFO";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::block:
    case fs::file_type::character:
      return "a device";
    default:
      return {};
  }
}

}  // namespace

std::string fileWriteObstacle(std::string_view programPath, const fs::path& workingFolder, bool inPlace) {
  if (!fileInTheWay(programPath, workingFolder, false).empty()) {
    return unableToOpenMessage(programPath, 0, workingFolder);  // names the file in the way
  }
  const fs::path host = resolvePath(programPath, workingFolder);
  std::error_code ec;
  const fs::file_type entry = fs::symlink_status(host, ec).type();
  const fs::file_type reached = entry == fs::file_type::symlink ? fs::status(host, ec).type() : entry;
  if (reached == fs::file_type::directory) return unableToOpenMessage(programPath, EISDIR, workingFolder);
  // A file that the run may not write (its open would fall back to reading, and the first write
  // fail), or a folder that it may not make the file in: the system's reason, as the open gives it.
  const bool made = entry == fs::file_type::not_found || (!inPlace && entry == fs::file_type::regular);
  const fs::path writtenIn = made ? host.parent_path() : fs::path();
  if (inPlace && reached == fs::file_type::regular &&
      ::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) != 0)
    return unableToOpenMessage(programPath, errno, workingFolder);
  if (!writtenIn.empty() && fs::is_directory(writtenIn, ec) &&
      ::faccessat(AT_FDCWD, writtenIn.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return unableToOpenMessage(programPath, errno, workingFolder);
  const std::string_view kind = specialKind(reached);
  if (kind.empty()) return std::string();
  const std::string where = entry == fs::file_type::symlink
                                ? "the symbolic link at its name leads to " + std::string(kind)
                                : std::string(kind) + " stands in its place";
  return unableToOpenMessage(programPath, 0, workingFolder) + ": " + where +
         ", which the run does not write to: move or rename it";
}

std::string folderWriteObstacle(std::string_view programPath, const fs::path& workingFolder) {
  if (const std::string inTheWay = fileInTheWay(programPath, workingFolder, true); !inTheWay.empty())
    return unableToCreateFolderMessage(programPath, inTheWay);
  // A missing folder is made in the nearest folder above it that exists: the run must write there.
  std::error_code ec;
  fs::path folder = resolvePath(programPath, workingFolder);
  if (fs::exists(fs::symlink_status(folder, ec))) return std::string();
  while (folder.has_relative_path() && !fs::exists(fs::status(folder, ec))) folder = folder.parent_path();
  if (fs::is_directory(folder, ec) && ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
    return unableToCreateFolderMessage(programPath, std::generic_category().message(errno));
  return std::string();
}

std::string unableToCreateFolderMessage(std::string_view programPath, std::string_view why) {
  return "Unable to create folder \"" + shownPath(programPath) + "\": " + std::string(why);
}

}  // namespace quelt
