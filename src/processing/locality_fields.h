#pragma once
// A locality in its field of a record of the input file. The locality of a data point keeps 20
// characters, that of an earthquake 40; an A field wider than that gives it the last 20 (40)
// columns of the field, as a Fortran read does, so a name typed at the left of a 30-column field
// would be read blank ("Amatrice") or cut at its left ("Pescara del Tronto" as "l Tronto"). And a
// character in a column that the format skips, right before the field, with no blank between it
// and the name, is the first of the name, which the field leaves out ("P0003" read as "0003").
// Either is refused, with these words (event_input.cpp), which name every fault of the field: what
// the wider field keeps of the name, and the characters that touch it: a letter or a digit (of any
// script) is the first of the name, which begins before its field, to be written from the field's
// first column; a mark ("*", "!", "'", "(") may be a note, to be set off from the name by a blank, or
// the first character of the name, written from the field's first column, and the words give both
// mends; no mend takes a character of a name out. A wide field whose dropped columns are blank, and a
// note set off from the name by a blank, are read as they are. The bytes of a control character count as
// blanks, as they become blanks in the name. The refusal hands on, as values (record_refusals.h), the record
// as its words mend it (RecordMend) and the layout that then reads the name whole (LayoutAdvice): the same
// field read in 20 (40) columns from the first of the name, the rest skipped with X, or the run's own format
// where its field keeps the name; tab_export_hint.h tries it on the whole file and names the other records
// refused for their localities with their own mends.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/fortran_format.h"
#include "processing/record_refusals.h"

namespace quelt {

// The columns (from 1) that the name in the field of a locality takes: its first and last
// character that is not a blank; empty (0, 0) when the field is blank.
struct NameColumns {
  int first = 0;
  int last = 0;
  bool empty() const { return first == 0; }
  int width() const { return empty() ? 0 : last - first + 1; }
};

// A column (from 1) of `record` that shows nothing of a name: a blank, a control byte (which becomes
// a blank in it), or beyond the record.
bool shownBlank(std::string_view record, int column);

// A column (from 1) of the first record that no field of the read `trace` reads.
bool skipped(const ReadTrace& trace, int column);

// The field of the locality `item` of a traced read, when it reads a text in the first record (A or
// G); nullptr otherwise.
const ReadField* localityField(const ReadTrace& trace, std::size_t item);

// The name in the columns `field` of `record`.
NameColumns nameColumns(std::string_view record, const ReadField& field);

// The name as `count` columns from `column` of `record` read it: whole characters only (a piece of a
// character cut by either end is left out, platform/name_characters.h), control characters as
// blanks, without the blanks around it.
std::string nameRead(std::string_view record, int column, int count);

// Why the locality `item` of the record `record` (the read `trace`, the items' names `names`) is
// refused: its field is wider than the `keeps` characters that a locality keeps and its dropped
// columns (all but the last `keeps`) hold a part of the name, and, or, a character right before the
// field, in a column that the format skips, touches the name (with the mend: a letter or a digit, the
// first of the name, written with it from the field's first column; a mark, set off by a blank as a
// note or written with the name from the field's first column). Empty when it is read as written.
std::string localityFieldFault(std::span<const std::string_view> names, const ReadTrace& trace,
                               std::string_view record, std::size_t item, std::size_t keeps);

// `format` (a format's text) with the field `f` of a locality, wider than the `keeps` columns that
// a locality keeps, read in the `keeps` columns from column `from` and the other columns of the field
// skipped (`(2f7.3,1x,a5,1x,a20,10x)` for the A30 of `(2f7.3,1x,a5,1x,a30)` from its first column);
// nothing where the format's text does not tell the field (widenedTextFormat, layout_hints.h).
std::optional<std::string> localityWindowFormat(std::string_view format, const ReadField& f, int from,
                                                int keeps);

// The first of the columns that the field `f` of a locality keeps: the last `keeps` of a wider field.
int ownLocalityColumn(const ReadField& f, int keeps);

// The format that reads the locality in its field `f` from column `from`: localityWindowFormat, or
// `format` itself where `from` is the first of the columns that its field keeps (ownLocalityColumn).
std::optional<std::string> localityLayoutFormat(std::string_view format, const ReadField& f, int from,
                                                int keeps);

// What that layout does, in words: "reads the locality in columns 22-41 and skips the other 10"
// ("reads the locality in columns 23-42" for the run's own).
std::string localityWindowWords(std::string_view name, const ReadField& f, int from, int keeps);

// That layout named: "the FORMATI (2f7.3,1x,a5,1x,a20,10x), which reads the locality in columns
// 22-41 and skips the other 10,", "the FORMATI (f7.3,f8.3,a6,1x,a20) of the run".
std::string localityLayoutWords(std::string_view card, std::string_view format, std::string_view name,
                                const ReadField& f, int from, int keeps);

// The refusal of the locality `item` of a record of `kind`, its traced read `trace`, as
// localityFieldFault words it (the locality keeps `kind.textBytes` characters), of the cause
// RefusalCause::localityField with the mend that the words ask for; empty when it is read as written.
// Where TABs that an editor shows wider than one column part the values of the record, the words and
// the layout of its TABs follow, as for a record refused for its values (withTabs, `accepted` the
// run's reader); else the words end in the layout drawn from the record so mended, handed on as a
// value (LayoutAdvice::localityFrom): the field read in the columns that a locality keeps from the
// first of the name (localityLayoutFormat), named once the reader of the run takes the mended record
// with it (`kind.take`); where the format's text does not tell the field, the same layout in words.
RecordRefusal localityFieldRefusal(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                                   std::size_t item, const std::function<bool(std::string_view)>& accepted);

// The locality `item` of `record` (its traced read `trace`) as typed, where its field reads it as
// written or only its width is refused: the whole field where the field, wider than the `keeps`
// characters that a locality keeps, drops a part of the name (nameRead); `kept`, as the read keeps
// it, where it drops none. Nothing where a character before the field touches the name, which the
// field does not read.
std::optional<std::string> typedLocality(const ReadTrace& trace, std::string_view record, std::size_t item,
                                         std::size_t keeps, const std::string& kept);

}  // namespace quelt
