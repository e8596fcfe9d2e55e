#pragma once
// Layouts that read a refused record of the input file as its user meant it, for the words of the
// refusal (event_input.cpp): the format text with a text field wide enough for the bytes of its
// UTF-8 letters, and the columns that the values of a record typed with TABs take once the TABs
// are written as an editor shows them, with a format that reads those columns. Each is only
// proposed; the caller reads the record with it before it names it.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"

namespace quelt {

// `format` with the text field of `width` columns that ends in column `last` (as a traced read
// placed it) read with `newWidth` columns, and every T position beyond `last` moved `newWidth -
// width` columns further right, so that the fields after the text read the same characters as
// before, further right. A text field wider than `textBytes` (what its item holds) keeps
// `textBytes` columns and skips the rest (`A40,1X`). Nothing when the text field cannot be told
// in the format's text (none or several A descriptors of that width, a repeat count before it) or
// the format holds a quoted text or an H descriptor.
std::optional<std::string> widenedTextFormat(std::string_view format, int width, int last, int newWidth,
                                             int textBytes);

// A record typed with TABs between its values, as an editor shows it and saves it when it writes
// the TABs as blanks: each TAB as the blanks up to its next stop, a stop every `stop` columns (a
// UTF-8 character in one column).
struct TabLayout {
  struct Cell {
    int first = 0;       // the columns of the text between two TABs (bytes, from 1), in `text`
    int last = 0;        // (the blanks of the TAB after it not included)
    int valueFirst = 0;  // the columns of the value in it, without blanks around it; 0 when blank
    int valueLast = 0;
  };
  std::string text;         // the record, the TABs written as blanks
  std::vector<Cell> cells;  // in column order, without the blank cells after the last value
};
TabLayout tabStopLayout(std::string_view record, int stop);

// A format that reads each cell of `layout` with the field of the item whose field stands in the
// same order of columns in `fields` (the fields of the record's own format, in the order of its
// items): the same descriptor and decimals, from the cell's first column to the column before the
// next cell, the last as wide as its value or its field; a text field at most `textBytes` wide.
// Nothing when the cells and the fields differ in number, a field is read under BZ, a value is
// wider than its text item, or the format `format` scales its numbers (P) or holds a text.
std::optional<std::string> cellFormat(std::string_view format, std::span<const ReadField> fields,
                                      const TabLayout& layout, int textBytes);

// The advice that ends the words of a record typed with TABs, drawn from that record alone
// (event_input.cpp), in the one form in which tabExportHint (tab_export_hint.h) finds it and puts
// it right for the whole file:
// ": write the TABs as blanks up to each stop, not one blank for each TAB";
std::string tabStopAdvice(bool oneTab);
// ", which the FORMATI (f8.3,f8.3,a8,a20) reads";
std::string tabFormatAdvice(std::string_view card, std::string_view format);
// ": a FORMATI whose fields hold these columns reads them".
std::string tabColumnsAdvice(std::string_view card);

}  // namespace quelt
