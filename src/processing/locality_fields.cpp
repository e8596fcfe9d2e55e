#include "processing/locality_fields.h"

#include <algorithm>

#include "platform/blanks.h"
#include "platform/field_fault.h"
#include "platform/name_characters.h"

namespace quelt {

namespace {

// The columns of `record` from `column` (from 1) on as a name shows them: control characters as
// blanks; blanks beyond the end of the record.
std::string shownColumns(std::string_view record, int column, int count) {
  const auto from = static_cast<std::size_t>(std::max(column - 1, 0));
  std::string text(from < record.size() ? record.substr(from, static_cast<std::size_t>(count)) : "");
  text.resize(static_cast<std::size_t>(count), ' ');
  replaceControlCharacters(text, ' ');
  return text;
}

bool shownBlank(std::string_view record, int column) { return isBlankText(shownColumns(record, column, 1)); }

// A column of the first record that no field of the read reads.
bool skipped(const ReadTrace& trace, int column) {
  for (const auto* fields : {&trace.fields, &trace.laterFields}) {
    for (const ReadField& f : *fields) {
      if (f.record == 0 && f.width > 0 && column >= f.firstColumn && column < f.firstColumn + f.width)
        return false;
    }
  }
  return true;
}

std::string columnsText(int first, int last) {
  return first == last ? "column " + std::to_string(first)
                       : "columns " + std::to_string(first) + "-" + std::to_string(last);
}

}  // namespace

const ReadField* localityField(const ReadTrace& trace, std::size_t item) {
  const ReadField* f = trace.field(item);
  if (f == nullptr || f->record != 0 || f->width <= 0 || (f->descriptor != 'A' && f->descriptor != 'G'))
    return nullptr;
  return f;
}

NameColumns nameColumns(std::string_view record, const ReadField& field) {
  const std::string text = shownColumns(record, field.firstColumn, field.width);
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return {field.firstColumn + static_cast<int>(first), field.firstColumn + static_cast<int>(last)};
}

std::string nameRead(std::string_view record, int column, int count) {
  std::string text =
      wholeCharactersField(record, static_cast<std::size_t>(column - 1), static_cast<std::size_t>(count));
  replaceControlCharacters(text, ' ');
  return std::string(trimBlanks(text));
}

std::string localityFieldFault(std::span<const std::string_view> names, const ReadTrace& trace,
                               std::string_view record, std::size_t item, std::size_t keeps) {
  const ReadField* f = localityField(trace, item);
  if (f == nullptr) return {};
  const NameColumns name = nameColumns(record, *f);
  if (name.empty()) return {};
  ReadTrace refused = trace;
  refused.failedItem = static_cast<int>(item);
  refused.widerItem = -1;
  refused.widerText.clear();
  refused.widerReading = WiderReading::none;
  refused.value.reset();
  const int kept = static_cast<int>(keeps);
  const int keptFirst = f->firstColumn + f->width - kept;
  if (f->width > kept && name.first < keptFirst) {
    // A wider field gives the locality its last columns: the name loses what stands before them.
    const std::string held = nameRead(record, keptFirst, kept);
    refused.fault = "a locality keeps " + std::to_string(kept) + " columns, of a wider field the last (" +
                    columnsText(keptFirst, f->firstColumn + f->width - 1) + "), which hold " +
                    (held.empty() ? "none of the name" : "\"" + held + "\" of it");
    return refusedFieldText(names, refused, record);
  }
  const int before = f->firstColumn - 1;
  if (name.first != f->firstColumn || before < 1 || shownBlank(record, before) || !skipped(trace, before))
    return {};
  // The first of the name in a column that the format skips: as written, up to the blank that ends
  // its first word.
  int first = before;
  while (first > 1 && skipped(trace, first - 1) && !shownBlank(record, first - 1)) --first;
  int last = f->firstColumn;
  while (last < f->firstColumn + f->width - 1 && !shownBlank(record, last + 1)) ++last;
  refused.fault =
      "the name begins before its field, in column " + std::to_string(before) + ", which the format skips";
  refused.widerItem = refused.failedItem;
  refused.widerText = std::string(
      record.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  return refusedFieldText(names, refused, record) + ": a note before a name is set off from it by a blank";
}

}  // namespace quelt
