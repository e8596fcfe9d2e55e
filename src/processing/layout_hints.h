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

// The indexes of `fields` in the order of their columns (the first column of each).
std::vector<std::size_t> fieldsByColumn(std::span<const ReadField> fields);

// `format` with the text field of `width` columns that ends in column `last` (as a traced read
// placed it) read with `newWidth` columns, and every T position beyond `last` moved `newWidth -
// width` columns further right, so that the fields after the text read the same characters as
// before, further right. A text field wider than `textBytes` (what its item holds) keeps
// `textBytes` columns and skips the rest (`A40,1X`); from its column `skip + 1` where `skip` is given,
// the columns before skipped too (`2X,A20,8X`: the same 30 columns, the text read in the 20 from the
// third). Nothing when nothing changes, the text field cannot be told in the format's text (none or
// several A descriptors of that width, a repeat count before it) or the format holds a quoted text
// or an H descriptor.
std::optional<std::string> widenedTextFormat(std::string_view format, int width, int last, int newWidth,
                                             int textBytes, int skip = 0);

// The stop of a TAB as an editor shows it: every 8 columns.
inline constexpr int kTabStop = 8;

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

// `layout` with the empty cells that no field reads taken into the cell before them (a column of a
// spreadsheet left empty, `<TAB><TAB>`), so that each cell is the value of a field of the record's
// format in the same order of columns (`numbers`: the fields in the order of their columns, true for
// a number's): a cell that holds a text other than a number goes to a text field. Empty cells are
// kept where the fields have room for them, the earlier ones first. `layout` as it is where its cells
// cannot be so given.
TabLayout fieldCells(const TabLayout& layout, const std::vector<bool>& numbers);

// A format that reads each cell of `layout` with the field of the item whose field stands in the
// same order of columns in `fields` (the fields of the record's own format, in the order of its
// items): the same descriptor and decimals, from the cell's first column to the column before the
// next cell, the last as wide as its value or its field; a text field at most `textBytes` wide (what
// the program keeps: a longer name is cut). Nothing when the cells and the fields differ in number,
// a field is read under BZ, or the format `format` scales its numbers (P) or holds a text.
std::optional<std::string> cellFormat(std::string_view format, std::span<const ReadField> fields,
                                      const TabLayout& layout, int textBytes);

// The first and the last column (from 1) that the values of a field take in a record, or in the
// records of a file; {0, 0} where it holds none.
struct ColumnSpan {
  int first = 0;
  int last = 0;
  bool empty() const { return first == 0; }
};

// The columns of `record` from `first` to `last` that hold other than blanks (a TAB is a blank), as
// a span; columns in `claimed` (taken by a value of another field) are passed over.
ColumnSpan valueSpan(std::string_view record, int first, int last, std::span<const ColumnSpan> claimed = {});

// The format text of `fields` (those of a record's format, in the order of their items, each at its
// place): each with its descriptor, width and decimals, X for the columns between two, T where one
// stands left of the one before, a run of equal ones written once with its count ("5i2").
std::string formatOfFields(std::span<const ReadField> fields);

// The fields of a record's format (`fields`, in the order of their items, each at its place) placed
// so that each holds the columns that its values take (`spans`, by item; in the records of a file, the
// first column that any of them takes and the last): widened over them, the field beside it giving
// way where its own values stand clear of the columns that it gives; a text field at most `textBytes`
// wide, over as much of its values as that holds (a longer name is cut). Nothing where the values of
// two fields overlap, a field is read under BZ or beyond the first record, or `format` (the format's
// text) scales its numbers (P) or holds a text.
std::optional<std::string> spannedFormat(std::string_view format, std::span<const ReadField> fields,
                                         std::span<const ColumnSpan> spans, int textBytes);

// A number as typed ("-33.458", "9", "+1.5D2", ".5"); false when the text is no finite number. An
// empty text is 0, as a blank field reads.
bool typedNumber(std::string_view text, double& value);

}  // namespace quelt
