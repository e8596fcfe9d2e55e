#include "platform/migens.h"

#include <algorithm>
#include <cerrno>

#include "platform/file_units.h"
#include "platform/paths.h"

namespace quelt {

namespace {

constexpr std::size_t kPrefixLength = 12;
constexpr std::size_t kNameLength = 300;
constexpr std::size_t kFolderTextLength = 200;
constexpr std::size_t kLocalityLength = 40;

// A fixed-length field: cut or blank-padded to `length`.
std::string field(std::string_view text, std::size_t length) {
  std::string out(text.substr(0, std::min(text.size(), length)));
  out.resize(length, ' ');
  return out;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// Characters before the first blank found from column 2 on (all of them when there is none).
std::string upToFirstBlankFromColumn2(const std::string& text) {
  const std::size_t blank = text.size() > 1 ? text.find(' ', 1) : std::string::npos;
  return blank == std::string::npos ? text : text.substr(0, blank);
}

std::string prefixesAndTag(std::string_view p1, std::string_view p2, std::string_view p3,
                           std::string_view methodTag, bool withThird) {
  std::string assembled = namePrefixPiece(p1) + namePrefixPiece(p2);
  if (withThird) {
    const std::string third = field(p3, kPrefixLength);
    if (third.compare(0, 3, "---") != 0) assembled += upToFirstBlankFromColumn2(third);
    assembled += field(methodTag, 3);
  }
  return assembled;
}

// Every file named here is written afresh: it holds what the caller writes, nothing when it writes
// nothing, never the records of an earlier run. An older file of its name is written over, not
// emptied at the open (OpenStatus::Rewrite): the export opens thousands of them. Never through a
// symbolic link at its name: the open fails there (a file of the user's that the link names stays
// as it is).
int openAfresh(FileUnits& units, int unit, const std::string& path) {
  return units.open(unit, path, OpenStatus::Rewrite, OpenAccess::Sequential, Links::Refuse);
}

// The status of the open of `path`, which ends the run when it failed and `onFailure` says so.
int checkedOpen(int status, FileUnits& units, const std::string& path, OpenFailure onFailure) {
  if (status != 0 && onFailure == OpenFailure::stop) {
    throw FileUnitError(unableToOpenMessage(path, status, units.workingFolder()));
  }
  return status;
}

// The bare name of a per-earthquake file and the sub-folder year_month_day_locality\ it goes in.
struct PerEventName {
  std::string bareName;
  std::string subFolder;
};

PerEventName perEventName(const PerEventFileName& parts, bool withThird) {
  const int localityLength = std::clamp(parts.localityLength, 0, static_cast<int>(kLocalityLength));
  const std::string locality = field(parts.locality, kLocalityLength).substr(0, localityLength);
  const std::string dateAndPlace =
      field(parts.year, 4) + "_" + field(parts.month, 2) + "_" + field(parts.day, 2) + "_" + locality;
  const std::string assembled =
      prefixesAndTag(parts.prefix1, parts.prefix2, parts.prefix3, parts.methodTag, withThird) + dateAndPlace;
  return {upToFirstBlankFromColumn2(field(assembled, kNameLength)),
          std::string(trimmed(field(dateAndPlace + "\\", kNameLength)))};
}

std::string perEventPath(const PerEventFileName& parts, const PerEventName& name) {
  return std::string(trimmed(parts.firstFolder)) + std::string(trimmed(parts.secondFolder)) + name.subFolder +
         name.bareName + "." + std::string(parts.extension);
}

int perEventFile(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units,
                 bool withThird) {
  const PerEventName name = perEventName(parts, withThird);
  if (unit <= 0) {
    fileName = field(name.bareName + "." + std::string(parts.extension), kNameLength);
    return 0;
  }
  fileName = field(name.bareName, kNameLength);
  const std::string path = perEventPath(parts, name);
  int status = openAfresh(units, unit, path);
  // The earthquake's folder is made when the file cannot be opened without it: at a run done again
  // every folder stands, and a look at it would cost a system call at each of thousands of files.
  if (status == ENOENT && parts.createFolder) {
    const std::string second(trimmed(parts.secondFolder));
    const std::string lower(trimmed(field(second + name.subFolder, kFolderTextLength)));
    createFolder(std::string(trimmed(parts.firstFolder)) + lower, units.workingFolder());
    status = openAfresh(units, unit, path);
  }
  return checkedOpen(status, units, path, parts.onFailure);
}

}  // namespace

std::string namePrefixPiece(std::string_view prefix) {
  return upToFirstBlankFromColumn2(field(prefix, kPrefixLength));
}

int MIGENS(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units) {
  return perEventFile(parts, fileName, unit, units, true);
}

int MIGENSPQ(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units) {
  return perEventFile(parts, fileName, unit, units, false);
}

std::string perEventFilePath(const PerEventFileName& parts) {
  return perEventPath(parts, perEventName(parts, true));
}

std::string perEventNameHead(const PerEventFileName& parts, bool withThird) {
  return prefixesAndTag(parts.prefix1, parts.prefix2, parts.prefix3, parts.methodTag, withThird);
}

std::string summaryBareName(const SummaryFileName& parts) {
  const std::size_t stem = static_cast<std::size_t>(std::clamp(parts.stemLength, 0, 300));
  const std::string assembled =
      prefixesAndTag(parts.prefix1, parts.prefix2, parts.prefix3, parts.methodTag, true) +
      field(parts.inputFileName, 300).substr(0, stem);
  return upToFirstBlankFromColumn2(field(assembled, kNameLength));
}

std::string summaryFilePath(const SummaryFileName& parts) {
  return std::string(trimmed(parts.firstFolder)) + std::string(trimmed(parts.secondFolder)) +
         summaryBareName(parts) + "." + std::string(parts.extension);
}

int MIGEN(const SummaryFileName& parts, int unit, FileUnits& units) {
  if (unit <= 0) return 0;
  const std::string path = summaryFilePath(parts);
  return checkedOpen(openAfresh(units, unit, path), units, path, parts.onFailure);
}

}  // namespace quelt
