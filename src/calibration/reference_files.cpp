/*
 * Opens reference files for their readers and builds the remarks that name a file and line,
 * sending them to the console and, when a unit is given, to the narrative file.
 */
#include "calibration/reference_files.h"

#include <string>

#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/paths.h"
#include "platform/user_file_line.h"

namespace quelt {

// On false the unit needs no closing by the caller: either the open failed or the unit is closed
// here after the encoding check. A reader can therefore return `read` at once.
bool openReferenceFile(FileUnits& units, int unit, ReferenceFileRead& read) {
  read.openError = units.openToRead(unit, read.path);
  if (read.openError != 0) return false;
  read.fault = otherEncodingFault(units, unit);
  if (read.fault.empty()) return true;
  units.close(unit);
  return false;
}

std::string quotedFileName(std::string_view path) { return "\"" + shownPath(path) + "\""; }

void FileRemarks::operator()(std::string_view line) const {
  console.line(line);
  // A unit of 0 or below leaves the console as the one destination.
  if (narrativeUnit > 0) units.writeLine(narrativeUnit, line);
}

void FileRemarks::lineRefused(std::string_view what, int lineNumber, std::string_view text,
                              std::string_view why) const {
  (*this)(lineLeftOut(what, path, lineNumber, "", text));
  (*this)(" " + tabsNamed(why));
}

std::string lineLeftOut(std::string_view what, std::string_view path, int lineNumber, std::string_view detail,
                        std::string_view text) {
  std::string out =
      " " + std::string(what) + " (" + quotedFileName(path) + ", line " + std::to_string(lineNumber);
  if (!detail.empty()) out += ", " + std::string(detail);
  // For "abc  " the last non-blank is at index 2, so three characters are kept. A text of blanks
  // gives npos and is shown as empty.
  const std::size_t end = text.find_last_not_of(' ');
  out += "): " + tabsNamed(end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1));
  return out;
}

std::string fileLineNote(std::string_view what, std::string_view path, int lineNumber,
                         std::string_view message) {
  return " " + std::string(what) + " " + quotedFileName(path) + ", line " + std::to_string(lineNumber) +
         ": " + std::string(message);
}

}  // namespace quelt
