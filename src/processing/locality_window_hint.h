#pragma once
// The words of a record refused for a locality that its wider field would cut (locality_fields.h),
// with the layout that reads every name of the file whole, tried on the whole file. A locality keeps
// 20 columns (a data point's) or 40 (an earthquake's); of a wider field the read gives it the last
// ones, and the words of one record can only say that. The layout is the same field cut to 20 (40)
// columns, the rest skipped with X: the columns from the first that a name of the file takes
// (names typed at the left of their field), where they hold every name. Before it is named, every
// record of that kind in the file is read with it, through the readers of the run, and compared
// with the values that the run's own format reads and the name as typed; it is named only when each
// reads so. A name longer than a locality keeps is cut whatever the layout: where such names begin
// in the first column of the layout, the words say which names it cuts, and to what (at a whole
// character). Where no 20 (40) columns hold every name, the words name the records whose names stand
// outside the columns that hold the most of them, to write every name within the same columns.
//
// Cost: nothing on a run whose records are taken; on such a refusal, two more reads of the input
// file, one record at a time, keeping the columns of each name (two numbers and a line).

#include <string>
#include <string_view>

namespace quelt {

struct RunContext;

// `fault`, the refusal of `record` of the input file (a header when `header`), with the layout that
// reads every name of the file whole when the refusal is that the locality's field would cut its
// name; `fault` as it is otherwise.
std::string localityWindowHint(RunContext& ctx, bool header, std::string_view record, std::string fault);

}  // namespace quelt
