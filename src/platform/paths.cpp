/*
 * Turns program paths into host paths, asks the file system about them and words the reason when
 * an open or the making of a folder fails. Every look goes through hostPath, mostly by way of
 * resolvePath, which adds the working folder. unableToOpenMessage and createFolders try the
 * specific causes first (fileInTheWay, linkToNothingOnTheWay) and fall back on the system's own
 * text. Only FolderBelow, which works on host paths, keeps anything between calls.
 */
#include "platform/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/console.h"
#include "platform/path_entry.h"

namespace quelt {

std::filesystem::path hostPath(std::string_view programPath) {
  // A text that is empty or all blanks gives npos and so an empty path; leading blanks are kept.
  const auto end = programPath.find_last_not_of(' ');
  std::string text(end == std::string_view::npos ? std::string_view{} : programPath.substr(0, end + 1));
  for (char& c : text) {
    if (c == '\\') c = '/';
  }
  return std::filesystem::path(std::move(text));
}

std::string programPathText(std::string_view typed) {
  std::string text(typed);
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '/') text[i] = '\\';
  }
  return text;
}

bool isAbsoluteProgramPath(std::string_view programPath) {
  // The third character must be '\': "C:DATA" is not absolute here, though inputFolderPath takes
  // it as a folder with a drive by its ':' alone.
  return (!programPath.empty() && programPath.front() == '/') ||
         (programPath.size() >= 3 && programPath[1] == ':' && programPath[2] == '\\');
}

std::string inputFolderPath(std::string_view basePath, std::string_view inputFolder) {
  const bool fromWorkingFolder = (inputFolder.size() >= 2 && inputFolder[1] == ':') ||
                                 inputFolder.starts_with('/') || inputFolder.starts_with(".\\");
  std::string path = fromWorkingFolder ? std::string() : std::string(basePath);
  // The texts are joined as they stand, so the base must bring its own separator: ".\" and "CAT\"
  // give ".\CAT\".
  path += inputFolder;
  return path;
}

std::string shownPath(std::string_view programPath) {
  const std::filesystem::path path = hostPath(programPath);
  if (path.empty()) return std::string();
  return tabsNamed(path.lexically_normal().string());
}

bool isSymbolicLink(std::string_view programPath, const std::filesystem::path& workingFolder) {
  std::error_code ec;
  // With an error_code the look does not throw; one that fails gives a status that is no link,
  // hence false.
  return std::filesystem::is_symlink(
      std::filesystem::symlink_status(resolvePath(programPath, workingFolder), ec));
}

std::string linkToNothingOnTheWay(std::string_view programPath, const std::filesystem::path& workingFolder,
                                  bool itself) {
  std::filesystem::path folder;
  const std::filesystem::path path = hostPath(programPath).lexically_normal();
  // The walk starts at the head of the path and ends at the first part that leads to nothing,
  // since nothing below that part can be looked at.
  for (auto part = path.begin(); part != path.end(); ++part) {
    // A path that ends in '/' has an empty last part, so the name before it counts as the last:
    // RESUME in "RUN/RESUME/".
    const bool last = std::next(part) == path.end() || std::next(part)->empty();
    if (last && !itself) break;
    folder /= *part;
    if (part->empty() || !folder.has_relative_path() || *part == "." || *part == "..") continue;
    const PathEntry entry = whatStandsAt(resolvePath(folder.string(), workingFolder));
    if (entry.reached != EntryKind::missing) {
      if (last) break;
      continue;
    }
    // A name that is simply missing, or that could not be looked at, is no link to report.
    if (!entry.isLink()) break;
    const std::string place =
        last ? std::string("its place") : "the place of its folder \"" + tabsNamed(folder.string()) + "\"";
    return standsIn(entry, place) + ": remove the link";
  }
  return std::string();
}

std::string unableToOpenMessage(std::string_view programPath, int error,
                                const std::filesystem::path& workingFolder) {
  std::string message = "Unable to open file \"" + shownPath(programPath) + "\"";
  const PathEntry entry = whatStandsAt(resolvePath(programPath, workingFolder));
  // This case stands first because it names the obstacle, where errno would say only ENOTDIR. The
  // last part is left out (itself is false): a file there is the one to be opened, not one in the
  // way.
  if (const std::string inTheWay = fileInTheWay(programPath, workingFolder, false); !inTheWay.empty()) {
    message += ": " + inTheWay;
  } else if (error == ELOOP && entry.isLink()) {
    message += ": " + standsInItsPlace(entry, false) + ", which the run does not follow: remove the link";
  } else if (const std::string link =
                 error == ENOENT ? linkToNothingOnTheWay(programPath, workingFolder, true) : std::string();
             !link.empty()) {
    message += ": " + link;
  } else if (error == EISDIR && entry.reached == EntryKind::folder) {
    message += ": " + standsInItsPlace(entry);
  } else if (error == kNotRegularFile) {
    message += ": " + standsInItsPlace(entry) + ", which the run does not read";
  } else if (error == kNotWrittenTo) {
    message += ": " + standsInItsPlace(entry) + ", which the run does not write to: move or rename it";
  } else if (error != 0) {
    // An ELOOP or EISDIR whose entry does not fit its case above ends here too. The two negative
    // codes were taken before, so only errno values reach the system's text.
    message += ": " + std::generic_category().message(error);
  }
  return message;
}

std::string fileInTheWay(std::string_view programPath, const std::filesystem::path& workingFolder,
                         bool itself) {
  std::vector<std::filesystem::path> parts;
  for (const std::filesystem::path& part : hostPath(programPath).lexically_normal()) {
    if (!part.empty()) parts.push_back(part);  // an empty last part: the path ends in '/'
  }
  // Empty parts were dropped above, so this takes off a real name: for "A/B/" only A is checked.
  if (!itself && !parts.empty()) parts.pop_back();
  std::filesystem::path folder;
  for (const std::filesystem::path& part : parts) {
    folder /= part;
    if (!folder.has_relative_path() || part == "." || part == "..") continue;
    std::error_code ec;
    const auto status = std::filesystem::status(resolvePath(folder.string(), workingFolder), ec);
    // Below a part that does not exist nothing can be in the way. The status follows links, so a
    // link that leads to a file counts as a file here.
    if (ec || !std::filesystem::exists(status)) return std::string();
    if (!std::filesystem::is_directory(status)) {
      return "the file \"" + tabsNamed(folder.string()) +
             "\" stands where a folder of that name is needed: move or rename it";
    }
  }
  return std::string();
}

std::filesystem::path resolvePath(std::string_view programPath, const std::filesystem::path& workingFolder) {
  std::filesystem::path path = hostPath(programPath);
  // An empty path stays empty instead of becoming the working folder; the callers that test
  // path.empty() depend on it.
  if (workingFolder.empty() || path.empty() || path.is_absolute()) return path;
  return workingFolder / path;
}

bool createFolder(std::string_view programPath, const std::filesystem::path& workingFolder) {
  const std::filesystem::path path = resolvePath(programPath, workingFolder);
  if (path.empty()) return false;
  // One level only: it fails without the parent. A plain mkdir, where std::filesystem's looks at what
  // stands there once more when the folder exists, as it does at every file of an earthquake that
  // the export opens.
  return ::mkdir(path.c_str(), 0777) == 0;
}

std::string createFolders(std::string_view programPath, const std::filesystem::path& workingFolder) {
  const std::filesystem::path path = resolvePath(programPath, workingFolder);
  if (path.empty()) return "no folder name";
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  std::error_code check;
  // The folder itself decides, not ec: another process may have made it meanwhile. The separate
  // check keeps ec for the last line.
  if (std::filesystem::is_directory(path, check)) return std::string();
  if (std::string inTheWay = fileInTheWay(programPath, workingFolder, true); !inTheWay.empty())
    return inTheWay;
  if (std::string link = linkToNothingOnTheWay(programPath, workingFolder, true); !link.empty()) return link;
  return ec ? ec.message() : std::string("not a folder");
}

bool fileExists(std::string_view programPath, const std::filesystem::path& workingFolder) {
  const std::filesystem::path path = resolvePath(programPath, workingFolder);
  if (path.empty()) return false;
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Links are followed: a link to a file counts, a link to nothing does not. A FIFO or a device
  // counts as well.
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool folderExists(std::string_view programPath, const std::filesystem::path& workingFolder) {
  const std::filesystem::path path = resolvePath(programPath, workingFolder);
  if (path.empty()) return false;
  std::error_code ec;
  return std::filesystem::is_directory(path, ec);
}

std::string unableToReadMessage(std::string_view programPath, std::string_view why) {
  return "Unable to read file \"" + shownPath(programPath) + "\": " + std::string(why);
}

bool liesBelowFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
  return FolderBelow(folder).holds(path);
}

FolderBelow::FolderBelow(const std::filesystem::path& folder) {
  std::error_code ec;
  base_ = std::filesystem::canonical(folder, ec);
  // A failed canonical gives an empty path, and an empty base would match the head of every parent
  // in holds, so it must become no base at all.
  if (ec) base_.reset();
}

bool FolderBelow::holds(const std::filesystem::path& path) {
  if (!base_) return false;
  // The parent is compared as written and kept even when it could not be resolved, so a link
  // changed between two calls for the same parent is not noticed.
  if (!parent_ || parent_->first != path.parent_path()) {
    std::error_code ec;
    std::filesystem::path resolved = std::filesystem::canonical(path.parent_path(), ec);
    parent_.emplace(path.parent_path(), ec ? std::nullopt : std::optional(std::move(resolved)));
  }
  const std::optional<std::filesystem::path>& parent = parent_->second;
  // Only the parent is resolved, so these two names must be refused here: with the base /r,
  // "/r/.." has the parent /r and would pass, though it names the folder above.
  if (!parent || path.filename() == "." || path.filename() == "..") return false;
  // The comparison goes part by part, not by characters: the base /r/out holds the parent /r/out/a
  // but not /r/out2.
  return std::mismatch(base_->begin(), base_->end(), parent->begin(), parent->end()).first == base_->end();
}

}  // namespace quelt
