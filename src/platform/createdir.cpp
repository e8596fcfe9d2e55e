/*
 * Measures folder texts with NAMENI and passes the joined or single result to createFolder. The
 * lengths are stored before the flag is tested, so they are set on every path, and an empty folder
 * name is never passed on.
 */
#include "platform/createdir.h"

#include <string>

#include "platform/nameni.h"
#include "platform/paths.h"

namespace quelt {

namespace {

constexpr int kFolderField = 200;

bool isBlank(std::string_view text) {
  return text.substr(0, std::min<std::size_t>(text.size(), kFolderField)).find_first_not_of(' ') ==
         std::string_view::npos;
}

}  // namespace

void CREATEDIR(const std::filesystem::path& workingFolder, bool flag, char c, std::string_view base,
               int& baseLength, std::string_view sub, int& subLength) {
  baseLength = NAMENI(base, kFolderField, c);
  subLength = NAMENI(sub, kFolderField, c);
  if (!flag) return;
  std::string folder;
  // isBlank looks for blanks whatever c is, so an all-blank base adds nothing even when c differs
  // and baseLength is above 0.
  if (!isBlank(base) && baseLength > 0) folder.assign(base.substr(0, static_cast<std::size_t>(baseLength)));
  folder.append(sub.substr(0, static_cast<std::size_t>(subLength)));
  if (folder.empty()) return;
  createFolder(folder, workingFolder);
}

void BASEDIR(const std::filesystem::path& workingFolder, bool flag, char c, std::string_view folder,
             int& length) {
  length = NAMENI(folder, kFolderField, c);
  if (flag && length > 0) createFolder(folder.substr(0, static_cast<std::size_t>(length)), workingFolder);
}

}  // namespace quelt
