#pragma once
// The lines of a file that the user writes by hand or with an editor: the input file, the cards
// ("inpparm.dat"), the NOMARE list, the zone file, "intcor.txt" and the reference catalogues.

#include <string>
#include <string_view>

namespace quelt {

class FileUnits;

// The UTF-8 byte-order mark that some editors put at the start of a text file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads the next line of such a file from `unit` into `line` (FileUnits::readLine) and counts it in
// `linesRead`, the lines read since the start of the file; false at the end of the file, the count
// left as it was. On the first line (`linesRead` 0 before it) a byte-order mark is passed over, so
// that the columns of the line count from the character after it; a mark anywhere else is a
// character of its line, as any other.
bool readUserFileLine(FileUnits& units, int unit, std::string& line, int& linesRead);

}  // namespace quelt
