#pragma once
// The layout that the words of a refused record advise, made true of the whole input file. The
// words of one record (record_refusals.h) end in advice drawn from that record alone, which they
// hand on as a value (LayoutAdvice): to write its TABs as the blanks up to each stop, or a FORMATI
// (for a header, FORMATE) that reads its values in the columns they then take, or in the columns
// that a value wider than its field takes as typed, or with a locality field as wide as its bytes,
// or with a locality field wider than the program keeps cut to the columns that it keeps from the
// first of the name (locality_fields.h). In a file the widths of one row are not those of the next
// (a longer number, a place name of more bytes or more characters), and advice that one row follows
// may read the next as other numbers or other names. So before the advice is given, every record of
// that kind in the file is read as the advice says (its TABs written as the blanks up to each stop,
// as an editor shows them; the format of the advice in place of the run's), through the readers of
// the run, and compared with the values as typed (the text between its TABs; in a record without
// TABs, the values that the run's own format reads, the locality as typed in the whole of a field
// wider than the program keeps, also where the run refuses the record for that alone, or for a
// record that it refuses otherwise those that the layout of its own refusal reads; a locality
// longer than the program keeps, 20 bytes for a data point and 40 for a header, compared as the
// program keeps it, cut at a whole character, a shorter one only whole). The advice stands when
// every record reads as typed with it; otherwise a format whose columns hold the values of every
// record so written, where one does; otherwise the words say that the records do not line up under
// one set of columns, name those that the advice does not read as typed (a few line numbers and
// their count), and say how to write the file in columns: a fixed-width export, each value within
// the columns that a FORMATI names, wide enough for the widest value of its column, the FORMATI
// named where every record so written reads as typed with it. Where the layout named cuts a name,
// the words say so, with the lines it cuts. The field of a locality cut to the columns that it
// keeps is tried, where that of the refused record does not hold, from the first column that a name
// of the file takes, before the format of every record's columns; where the names stand in no such
// columns, the words name those that stand outside the columns of the others, to write every name
// within the same columns, and the format that then reads them.
//
// A refusal may ask for a mend of its record (RecordMend: a name written from the first column of its
// field with the character that touches it, the blanks that the bytes of a locality move taken out
// after it). Other records of the kind refused for the same cause are found in the same read, and
// named with their own mends, so that one round of edits mends them all; a layout is tried on them as
// so mended. Those of the bytes of a locality that no mend of their own puts right (a locality longer
// in bytes than its field) are named with their bytes, and the file is to be written in columns wide
// enough for every value. A record with TABs among records of its kind that hold none (a few, fewer
// than those) is no export of the file: its TABs, and those of the other few, are each to be written
// as the blanks that put the values in the columns of the others, so many a TAB. The advice drawn from
// a record holds on its own: a later record refused for a fault of its own, which tells nothing of the
// layout, is named with its own words, and a header refused so is read past by the count typed in its
// field.
//
// Cost: nothing on a run whose records are taken; on a refusal whose words advise a layout or ask for
// a mend, one more read of the input file, and a second where the advice does not hold, one record
// at a time, none kept.

#include <string>
#include <string_view>

#include "processing/record_refusals.h"

namespace quelt {

struct RunContext;

// The words of `refusal`, that of the record of the input file at line `line` (a header when `header`),
// with the layout that it advises made true of the whole file, and the other records of the kind
// refused for the same cause (RefusalCause) named, at most 10 and how many more, each with the mend
// that its own refusal asks for (RecordMend), so that one round of edits mends them all (the layout
// then tried on the records so mended); its words as they are when it advises no layout and has no
// mend.
std::string tabExportHint(RunContext& ctx, bool header, int line, const RecordRefusal& refusal);

}  // namespace quelt
