#include "processing/locality_fields.h"

#include <algorithm>

#include "platform/blanks.h"
#include "platform/field_fault.h"
#include "platform/name_characters.h"
#include "processing/layout_hints.h"

namespace quelt {

bool shownBlank(std::string_view record, int column) {
  const auto index = static_cast<std::size_t>(column - 1);
  if (column < 1 || index >= record.size()) return true;
  const auto byte = static_cast<unsigned char>(record[index]);
  return isBlank(record[index]) || byte < 0x20 || byte == 0x7F;
}

bool skipped(const ReadTrace& trace, int column) {
  for (const auto* fields : {&trace.fields, &trace.laterFields}) {
    for (const ReadField& f : *fields) {
      if (f.record == 0 && f.width > 0 && column >= f.firstColumn && column < f.firstColumn + f.width)
        return false;
    }
  }
  return true;
}

namespace {

// A character right before the field `f`, in a column that the format skips, with no blank between
// it and the name: the first of the name, which the field leaves out.
bool touchedBefore(const ReadTrace& trace, std::string_view record, const ReadField& f) {
  const int before = f.firstColumn - 1;
  return !shownBlank(record, f.firstColumn) && !shownBlank(record, before) && skipped(trace, before);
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
  // Character by character, so that a control character of UTF-8 counts as a blank; no copy, as
  // every record read comes here.
  NameColumns name;
  const auto from = static_cast<std::size_t>(std::max(field.firstColumn - 1, 0));
  const std::size_t end = std::min(record.size(), from + static_cast<std::size_t>(std::max(field.width, 0)));
  for (std::size_t at = from; at < end;) {
    const NameCharacter c = nameCharacterAt(record, at);
    if (!isBlank(record[at]) && !isControlCharacter(c)) {
      if (name.first == 0) name.first = static_cast<int>(at) + 1;
      name.last = static_cast<int>(std::min(at + c.length, end));
    }
    at += c.length;
  }
  return name;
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
  // Only the columns that the rules look at, as every record read comes here: those that a wider
  // field drops, and the first of the field with the one before it.
  const int kept = static_cast<int>(keeps);
  const int keptFirst = f->firstColumn + f->width - kept;
  ReadField dropped = *f;
  dropped.width = f->width - kept;
  const bool cut = dropped.width > 0 && !nameColumns(record, dropped).empty();
  const int before = f->firstColumn - 1;
  if (!cut && !touchedBefore(trace, record, *f)) return {};
  ReadTrace refused = trace;
  refused.failedItem = static_cast<int>(item);
  refused.widerItem = -1;
  refused.widerText.clear();
  refused.widerReading = WiderReading::none;
  refused.value.reset();
  if (cut) {
    // A wider field gives the locality its last columns: the name loses what stands before them.
    const std::string held = nameRead(record, keptFirst, kept);
    refused.fault = "a locality keeps " + std::to_string(kept) + " columns, of a wider field the last (" +
                    columnsText(keptFirst, f->firstColumn + f->width - 1) + "), which hold " +
                    (held.empty() ? "none of the name" : "\"" + held + "\" of it");
    return refusedFieldText(names, refused, record);
  }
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

std::optional<std::string> localityWindowFormat(std::string_view format, const ReadField& f, int from,
                                                int keeps) {
  if (f.descriptor != 'A' || from < f.firstColumn || from + keeps > f.firstColumn + f.width)
    return std::nullopt;
  const std::size_t close = format.find_last_of(')');
  if (close == std::string_view::npos) return std::nullopt;
  return widenedTextFormat(format.substr(0, close + 1), f.width, f.firstColumn + f.width - 1, f.width, keeps,
                           from - f.firstColumn);
}

std::string localityWindowWords(std::string_view name, const ReadField& f, int from, int keeps) {
  return "reads the " + std::string(name) + " in columns " + std::to_string(from) + "-" +
         std::to_string(from + keeps - 1) + " and skips the other " + std::to_string(f.width - keeps);
}

RecordRefusal localityFieldRefusal(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                                   std::size_t item, const std::function<bool(std::string_view)>& accepted) {
  RecordRefusal refusal{localityFieldFault(kind.names, trace, record, item, kind.textBytes)};
  if (refusal.words.empty()) return refusal;
  // TABs that part the values of the record are why, as for a record refused for its values.
  RecordRefusal tabs = withTabs(kind, record, refusal, accepted);
  if (tabs.advice) return tabs;
  const ReadField* f = localityField(trace, item);
  const int keeps = static_cast<int>(kind.textBytes);
  if (f == nullptr || f->width <= keeps) return refusal;
  // A name that the field would cut begins in the columns that it drops.
  const int from = nameColumns(record, *f).first;
  if (from == 0 || from >= f->firstColumn + f->width - keeps) return refusal;
  const std::string reads = localityWindowWords(fieldItemName(kind.names, item), *f, from, keeps);
  RecordRefusal advised{"a " + std::string(kind.card) + " that " + reads + " reads it", LayoutAdvice{}};
  advised.advice->localityFrom = from;
  advised.advice->named = false;
  if (const std::optional<std::string> text = kind.format != nullptr
                                                  ? localityWindowFormat(kind.format->text(), *f, from, keeps)
                                                  : std::nullopt) {
    // Named once the run takes the record with it.
    std::optional<Format> window;
    try {
      window.emplace(*text);
    } catch (const FormatError&) {
      return refusal;
    }
    std::vector<ItemValue> values;
    if (!kind.take || !kind.take(*window, record, values)) return refusal;
    advised.words = "the " + std::string(kind.card) + " " + *text + ", which " + reads + ", reads it";
    advised.advice->format = *text;
    advised.advice->named = true;
  }
  advised.advice->length = advised.words.size();
  appendRefusal(refusal, "; ", advised);
  return refusal;
}

std::optional<std::string> typedLocality(const ReadTrace& trace, std::string_view record, std::size_t item,
                                         std::size_t keeps, const std::string& kept) {
  const ReadField* f = localityField(trace, item);
  if (f == nullptr) return kept;
  const int keptFirst = f->firstColumn + f->width - static_cast<int>(keeps);
  const NameColumns name = nameColumns(record, *f);
  if (!name.empty() && name.first < keptFirst) return nameRead(record, f->firstColumn, f->width);
  if (touchedBefore(trace, record, *f)) return std::nullopt;
  return kept;
}

}  // namespace quelt
