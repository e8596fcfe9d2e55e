#pragma once
// The lines of a file that the user writes by hand or with an editor: the input file, the cards
// ("inpparm.dat"), the NOMARE list, the zone file, "intcor.txt" and the reference catalogues.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/guarded_memory.h"
#include "platform/name_characters.h"  // kByteOrderMark

namespace quelt {

class FileUnits;

// Reads the next line of such a file from `unit` into `line` (FileUnits::readLine) and counts it in
// `linesRead`, the lines read since the start of the file; false at the end of the file, the count
// left as it was. On the first line (`linesRead` 0 before it) a byte-order mark is passed over, so
// that the columns of the line count from the character after it; a mark anywhere else is a
// character of its line, as any other.
bool readUserFileLine(FileUnits& units, int unit, std::string& line, int& linesRead);
// The same into a string whose storage goes back zeroed (the lines of the cards, which may hold the
// administrator password).
bool readUserFileLine(FileUnits& units, int unit, WipedString& line, int& linesRead);

// Why a file whose first line (as readUserFileLine gives it) is `firstLine` is not read: it begins
// with the byte-order mark of UTF-16 (FF FE, or FE FF), an encoding whose text is no line of
// characters that the readers know: "it begins with <0xFF><0xFE>, the byte-order mark of a UTF-16
// file, which the program does not read: save the file as UTF-8 or Latin-1". Empty when the line
// begins otherwise.
std::string otherEncodingFault(std::string_view firstLine);

// otherEncodingFault of the first line of the file open on `unit`, which is left at its start again.
std::string otherEncodingFault(FileUnits& units, int unit);

// The column (from 1) where the first byte-order mark within the first `columns` columns of `line`
// begins, 0 when there is none there.
int innerMarkColumn(std::string_view line, std::size_t columns);

// What a byte-order mark that stands within a line is, for a message whose text names it
// "<U+FEFF>" (tabsNamed, platform/console.h): "<U+FEFF> in column 12 is a byte-order mark, which an
// editor puts at the start of a file and does not show (within the file it stands where two files
// were joined)", and in a line of fixed columns (`column`, from 1, where it begins) that it takes
// three of them, so that what follows it stands further right than an editor shows; then to take it
// out. Without a column (0: a line whose columns a TAB separates) the words name none.
std::string innerMarkWords(int column);

}  // namespace quelt
