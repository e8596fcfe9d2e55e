/*
 * Builds the bare name of a per-earthquake file from fixed-width, blank-padded text fields and,
 * for a positive unit, opens the file in the earthquake's sub-folder. The blanks that pad a field
 * also mark its end, so the helpers pad or cut first and then look for the first blank.
 */
#include "mapexport/migens.h"

#include <algorithm>

#include "platform/file_units.h"
#include "platform/paths.h"

namespace quelt {

namespace {

constexpr std::size_t kPrefixLength = 12;
constexpr std::size_t kNameLength = 300;
constexpr std::size_t kFolderTextLength = 200;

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
  // Column 1 is skipped, so an all-blank field still gives one blank, and further along in the
  // assembled name that blank would end the name.
  const std::size_t blank = text.size() > 1 ? text.find(' ', 1) : std::string::npos;
  return blank == std::string::npos ? text : text.substr(0, blank);
}

std::string prefixPiece(std::string_view prefix) {
  return upToFirstBlankFromColumn2(field(prefix, kPrefixLength));
}

}  // namespace

int MIGENS(const PerEventFileName& parts, std::string& fileName, int unit, FileUnits& units) {
  // A negative length would turn into a huge count in substr.
  const int localityLength = std::clamp(parts.localityLength, 0, 40);
  const std::string locality = field(parts.locality, 40).substr(0, localityLength);
  const std::string dateAndPlace = field(parts.year, 4) + "_" + field(parts.month, 2) + "_" +
                                   field(parts.day, 2) + "_" + locality;

  // With "F_", "ep_", "erh_" and tag "m2_", an event of 1950-01-02 at "Rome" gives
  // "F_ep_erh_m2_1950_01_02_Rome".
  std::string assembled = prefixPiece(parts.prefix1) + prefixPiece(parts.prefix2);
  const std::string third = field(parts.prefix3, kPrefixLength);
  if (third.compare(0, 3, "---") != 0) assembled += upToFirstBlankFromColumn2(third);
  assembled += field(parts.methodTag, 3) + dateAndPlace;
  // A blank in the date or locality cuts the bare name there, but not the folder name.
  const std::string bareName = upToFirstBlankFromColumn2(field(assembled, kNameLength));

  if (unit <= 0) {
    fileName = field(bareName + "." + std::string(parts.extension), kNameLength);
    return 0;
  }
  fileName = field(bareName, kNameLength);

  const std::string subFolder(trimmed(dateAndPlace + "\\"));
  const std::string first(trimmed(parts.firstFolder));
  const std::string lower =
      std::string(trimmed(field(std::string(trimmed(parts.secondFolder)) + subFolder, kFolderTextLength)));
  // Has to precede the open, which needs the folder to exist.
  if (parts.createFolder) createFolder(first + lower, units.workingFolder());
  const std::string path = first + std::string(trimmed(parts.secondFolder)) + subFolder + bareName +
                           "." + std::string(parts.extension);
  return units.open(unit, path, OpenStatus::Unknown);
}

}  // namespace quelt
