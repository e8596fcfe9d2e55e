/*
 * Reads lines of hand-edited files and deals with the byte-order marks in them: one at the very
 * start is dropped, a UTF-16 one is turned into an error text, and one inside a line is located
 * and described. Both readUserFileLine overloads go through one template, so the two string types
 * follow the same rule.
 */
#include "platform/user_file_line.h"

#include "platform/file_units.h"

namespace quelt {

namespace {

template <class Text>
bool readLineOf(FileUnits& units, int unit, Text& line, int& linesRead) {
  if (!units.readLine(unit, line)) return false;
  // A count of 0 is the sole sign of the first line, so a caller starts each file with linesRead
  // at 0 and passes the same variable on every call.
  if (linesRead == 0 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  ++linesRead;
  return true;
}

}  // namespace

bool readUserFileLine(FileUnits& units, int unit, std::string& line, int& linesRead) {
  return readLineOf(units, unit, line, linesRead);
}

bool readUserFileLine(FileUnits& units, int unit, WipedString& line, int& linesRead) {
  return readLineOf(units, unit, line, linesRead);
}

std::string otherEncodingFault(std::string_view firstLine) {
  std::string_view mark;
  if (firstLine.starts_with("\xFF\xFE")) {
    mark = "<0xFF><0xFE>";
  } else if (firstLine.starts_with("\xFE\xFF")) {
    mark = "<0xFE><0xFF>";
  } else {
    return {};
  }
  return "it begins with " + std::string(mark) +
         ", the byte-order mark of a UTF-16 file, which the program does not read: save the file as UTF-8 "
         "or Latin-1";
}

std::string otherEncodingFault(FileUnits& units, int unit) {
  // Rewinding first makes the test independent of lines already read. A caller that counts lines
  // must start again from 0 afterwards, since the first line comes round again.
  units.rewind(unit);
  std::string first;
  int linesRead = 0;
  const std::string fault = readUserFileLine(units, unit, first, linesRead) ? otherEncodingFault(first) : "";
  units.rewind(unit);
  return fault;
}

int innerMarkColumn(std::string_view line, std::size_t columns) {
  const std::size_t at = line.find(kByteOrderMark);
  // A mark at byte offset 11 gives column 12 when columns is 12 or more, and 0 when columns is 11.
  return at != std::string_view::npos && at < columns ? static_cast<int>(at) + 1 : 0;
}

std::string innerMarkWords(int column) {
  const std::string what =
      "is a byte-order mark, which an editor puts at the start of a file and does not show (within the "
      "file it stands where two files were joined)";
  if (column <= 0) return "<U+FEFF> " + what + ": take it out";
  return "<U+FEFF> in column " + std::to_string(column) + " " + what + ": it takes columns " +
         std::to_string(column) + "-" + std::to_string(column + 2) +
         ", and what follows it stands 3 columns further right than an editor shows; take it out";
}

}  // namespace quelt
