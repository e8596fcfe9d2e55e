#include "platform/field_fault.h"

#include <algorithm>

namespace quelt {

namespace {

std::string withoutOuterBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace

std::string fieldPlace(const ReadField& f) {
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
  return item < names.size() ? std::string(names[item]) : "item " + std::to_string(item + 1);
}

std::string refusedFieldText(std::span<const std::string_view> names, const ReadTrace& trace,
                             std::string_view record) {
  if (trace.failedItem < 0 && trace.fault.empty()) return {};
  const auto item = static_cast<std::size_t>(std::max(trace.failedItem, 0));
  const std::string name = fieldItemName(names, item);
  const ReadField* field = trace.field(item);
  std::string text = field == nullptr
                         ? name + ": " + trace.fault
                         : name + " (" + fieldPlace(*field) + "): \"" +
                               withoutOuterBlanks(ReadTrace::text(record, *field)) + "\": " + trace.fault;
  if (trace.widerItem < 0) return text;
  const std::string wider = "\"" + trace.widerText + "\"";
  if (trace.widerItem == trace.failedItem) return text + " (" + wider + ")";
  const auto before = static_cast<std::size_t>(trace.widerItem);
  const ReadField* beforeField = trace.field(before);
  return text + "; the " + fieldItemName(names, before) +
         (beforeField == nullptr ? std::string() : " before it (" + fieldPlace(*beforeField) + ")") +
         " may go on into its columns, as " + wider;
}

}  // namespace quelt
