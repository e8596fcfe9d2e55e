#pragma once
// The words of a refused record typed with TABs, made true of the whole input file. The words of
// one record (event_input.cpp, layout_hints.h) end in advice drawn from that record alone: to write
// its TABs as the blanks up to each stop, or a FORMATI (for a header, FORMATE) that reads its
// values in the columns they then take. In a spreadsheet's export the widths of one row are not
// those of the next (a longer number, a place name of more bytes or more characters), and advice
// that one row follows may read the next as other numbers. So before the advice is given, every
// record of that kind in the file is read as the advice says (its TABs written as the blanks up to
// each stop, as an editor shows them; the format of the advice in place of the run's), through the
// readers of the run, and compared with the values as typed (the text between its TABs; in a
// record without TABs, the values that the run's own format reads). The advice stands when every
// record reads as typed with it; otherwise a format whose columns hold the values of every record
// so written, where one does; otherwise the words say that the records do not line up under one set
// of columns, name those that the advice does not read as typed (a few line numbers and their
// count), and say how to write the file in columns: a fixed-width export, each value within the
// columns that a FORMATI names, wide enough for the widest value of its column, the FORMATI named
// where every record so written reads as typed with it.
//
// Cost: nothing on a run whose records are taken; on a refusal of a record with TABs, one more read
// of the input file, and a second where the advice does not hold, one record at a time, none kept.

#include <string>

namespace quelt {

struct RunContext;

// `fault`, the refusal of a record of the input file (a header when `header`), with the advice of
// its TABs made true of the whole file; `fault` as it is when it gives no such advice.
std::string tabExportHint(RunContext& ctx, bool header, std::string fault);

}  // namespace quelt
