/*
 * Puts the refusal of a traced read into words. refusedFieldText looks up the failed item's field
 * in the trace, then joins its name, place and written text to a reason, which is either the mark
 * that refusedMarkColumn finds or the trace's own fault. A read counts as refused when failedItem
 * is 0 or more, or when fault is not empty.
 */
#include "platform/field_fault.h"

#include <algorithm>

#include "platform/blanks.h"
#include "platform/user_file_line.h"

namespace quelt {

std::string fieldPlace(const ReadField& f) {
  // The last column is inclusive: first column 8 with width 7 gives 8 + 7 - 1 = 14.
  std::string place = f.width == 1 ? "column " + std::to_string(f.firstColumn)
                                   : "columns " + std::to_string(f.firstColumn) + "-" +
                                         std::to_string(f.firstColumn + f.width - 1);
  place += ", ";
  place += f.descriptor;
  place += std::to_string(f.width);
  if (f.descriptor != 'I' && f.descriptor != 'A' && f.descriptor != 'L')
    place += "." + std::to_string(f.decimals);
  return place;
}

std::string fieldItemName(std::span<const std::string_view> names, std::size_t item) {
  // Items count from 0 but are shown from 1, so item 2 with only two names reads "item 3".
  return item < names.size() ? std::string(names[item]) : "item " + std::to_string(item + 1);
}

int refusedMarkColumn(const ReadTrace& trace, std::string_view record) {
  if (trace.failedItem < 0 && trace.fault.empty()) return 0;
  const ReadField* field =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  // The whole record is searched unless the failed field lies in this record; the columns of a
  // field in a later record would not apply to it.
  std::size_t end = record.size();
  if (field != nullptr && field->record == 0)
    end = static_cast<std::size_t>(field->firstColumn - 1 + field->width);
  // The search can only widen here: a field ending in column 14 with a value whose last is 15
  // gives 15.
  if (trace.value) end = std::max(end, static_cast<std::size_t>(trace.value->last));
  return innerMarkColumn(record, end);
}

std::string refusedFieldText(std::span<const std::string_view> names, const ReadTrace& trace,
                             std::string_view record) {
  if (trace.failedItem < 0 && trace.fault.empty()) return {};
  // A fault without a failed item is described under item 0.
  const auto item = static_cast<std::size_t>(std::max(trace.failedItem, 0));
  const std::string name = fieldItemName(names, item);
  const ReadField* field = trace.field(item);
  // The field's text without the blanks at either end; a blank field shows none.
  const std::string written =
      field == nullptr ? std::string() : std::string(trimBlanks(ReadTrace::text(record, *field)));
  const int mark = refusedMarkColumn(trace, record);
  const std::string why = mark > 0 ? innerMarkWords(mark) : trace.fault;
  std::string text = field == nullptr
                         ? name + ": " + why
                         : name + " (" + fieldPlace(*field) +
                               "): " + (written.empty() ? std::string() : "\"" + written + "\": ") + why;
  if (trace.widerItem < 0 || mark > 0) return text;
  const std::string wider = "\"" + trace.widerText + "\"";
  if (trace.widerItem == trace.failedItem) return text + " (" + wider + ")";
  const auto before = static_cast<std::size_t>(trace.widerItem);
  const ReadField* beforeField = trace.field(before);
  return text + "; the " + fieldItemName(names, before) +
         (beforeField == nullptr ? std::string() : " before it (" + fieldPlace(*beforeField) + ")") +
         " may go on into its columns, as " + wider;
}

}  // namespace quelt
