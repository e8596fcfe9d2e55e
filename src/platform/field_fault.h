#pragma once
// The words of a field of a user's record that a traced read refused (readRecordTraced,
// platform/fortran_format.h), as every reader of the user's files gives them: the field by its
// name, its columns and descriptor, its text as written and why, and a value written wider than its
// field as written:
//   longitude (columns 8-14, F7.3): "-113.08": the value goes on into column 15, which the format
//   skips ("-113.080")
// The messages that show a record or a line with it name its TABs (tabsNamed, platform/console.h).

#include <span>
#include <string>
#include <string_view>

#include "platform/fortran_format.h"

namespace quelt {

// "columns 1-7, F7.3" (one column: "column 11, A1").
std::string fieldPlace(const ReadField& field);

// The name of item `item`: names[item], or "item N" (from 1) beyond them.
std::string fieldItemName(std::span<const std::string_view> names, std::size_t item);

// Why the traced read `trace` refused `record`: the failed item by its name (`names`, by item), with
// its place and its text within the field (blanks at either end left out), then the reason. A value
// written wider than its field ends the words: ` ("-113.080")` when it is the refused field's own,
// `; the latitude before it (columns 1-7, F7.3) may go on into its columns, as "43.12034"` when it
// is the number field's before it. A byte-order mark in the record up to the end of what was
// refused (refusedMarkColumn) is the reason in place of the read's: the mark that it is, and the
// columns that it takes (innerMarkWords, platform/user_file_line.h), with no other words. Empty
// when the read refused nothing.
std::string refusedFieldText(std::span<const std::string_view> names, const ReadTrace& trace,
                             std::string_view record);

// The column (from 1) of a byte-order mark that `record` holds within the columns that the refusal
// of `trace` looked at (up to the end of the refused field, or of the value that the rule refused
// beyond it): it has moved what follows it out of the columns where an editor shows it, or stands in
// the field itself. 0 when there is none, or when the read refused nothing.
int refusedMarkColumn(const ReadTrace& trace, std::string_view record);

}  // namespace quelt
