#include "processing/locality_fields.h"

#include <algorithm>
#include <cctype>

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

namespace {

// A mark (a punctuation character or a symbol: "*", "!", "'", "(", "«", "¿", "・"), which before a
// name may be a note or its first character; any other character that is not a blank (a letter or
// a digit of any script) begins a name.
bool isMark(const NameCharacter& c) {
  const char32_t u = c.code;
  if (u < 0x80) return u > 0x20 && u < 0x7F && std::ispunct(static_cast<int>(u)) != 0;
  return (u >= 0xA1 && u <= 0xBF) || u == 0xD7 || u == 0xF7 || (u >= 0x2010 && u <= 0x205E) ||
         (u >= 0x3001 && u <= 0x303F) || u == 0x30FB || (u >= 0xFF01 && u <= 0xFF0F) ||
         (u >= 0xFF1A && u <= 0xFF20) || (u >= 0xFF3B && u <= 0xFF40) || (u >= 0xFF5B && u <= 0xFF65);
}

// What is at fault with the name in the field `f`: a wider field than the `keeps` columns that a
// locality keeps drops a part of it (`cut`); characters in the columns that the format skips right
// before the field touch it, from column `touchFirst` on (0: none). Where they are marks alone
// (`marks`), each whole before the field, they may be a note or the first characters of the name;
// a letter or a digit among them, or a character whose bytes go on into the field, begins the name,
// which begins before its field.
struct LocalityFault {
  bool cut = false;
  int touchFirst = 0;
  bool marks = false;
  bool any() const { return cut || touchFirst > 0; }
};

LocalityFault localityFaultOf(const ReadTrace& trace, std::string_view record, const ReadField& f,
                              int keeps) {
  // Only the columns that the rules look at, as every record read comes here: those that a wider
  // field drops, and the first of the field with the one before it.
  LocalityFault fault;
  ReadField dropped = f;
  dropped.width = f.width - keeps;
  fault.cut = dropped.width > 0 && !nameColumns(record, dropped).empty();
  if (!touchedBefore(trace, record, f)) return fault;
  int first = f.firstColumn - 1;
  while (first > 1 && skipped(trace, first - 1) && !shownBlank(record, first - 1)) --first;
  fault.touchFirst = first;
  fault.marks = true;
  for (auto at = static_cast<std::size_t>(first - 1); at < static_cast<std::size_t>(f.firstColumn - 1);) {
    const NameCharacter c = nameCharacterAt(record, at);
    if (!isMark(c) || at + c.length > static_cast<std::size_t>(f.firstColumn - 1)) fault.marks = false;
    at += c.length;
  }
  return fault;
}

// The last column of the name in the field `f` (its first word run on where it begins before it).
int nameEnd(std::string_view record, const ReadField& f) {
  const NameColumns name = nameColumns(record, f);
  return name.empty() ? f.firstColumn : name.last;
}

// The text from column `from` to the end of the name in the field `f`, written `by` columns further
// right, over the blanks after it: the record so written, where those blanks stand there, in
// columns that the field reads or, past the last field of the format, that none reads.
std::optional<std::string> movedRight(const ReadTrace& trace, std::string_view record, const ReadField& f,
                                      int from, int by) {
  const int last = nameEnd(record, f);
  for (int c = last + 1; c <= last + by; ++c) {
    if (!shownBlank(record, c) || (c > f.firstColumn + f.width - 1 && !skipped(trace, c)))
      return std::nullopt;
  }
  const auto at = static_cast<std::size_t>(from - 1);
  const auto end = static_cast<std::size_t>(last);
  std::string moved(record.substr(0, at));
  moved.append(static_cast<std::size_t>(by), ' ');
  moved += record.substr(at, end - at);
  if (end + static_cast<std::size_t>(by) < record.size())
    moved += record.substr(end + static_cast<std::size_t>(by));
  return moved;
}

// The text of `record` from column `from` to the end of the name in the field `f`.
std::string nameFrom(std::string_view record, const ReadField& f, int from) {
  return std::string(record.substr(static_cast<std::size_t>(from - 1),
                                   static_cast<std::size_t>(nameEnd(record, f) - from + 1)));
}

// The record with the characters that touch the name written with it from the field's first
// column, the blanks after it taken out as far, and the mend in words for a list of records; for
// marks, which may be a note, the note's mend too (the name written from the column after the
// field's first, set off from them by a blank). Nothing where the name has not the blanks after it
// to move.
std::optional<RecordMend> touchMend(const ReadTrace& trace, std::string_view record, const ReadField& f,
                                    const LocalityFault& fault) {
  std::optional<std::string> mended =
      movedRight(trace, record, f, fault.touchFirst, f.firstColumn - fault.touchFirst);
  if (!mended) return std::nullopt;
  const std::string whole =
      "write \"" + nameFrom(record, f, fault.touchFirst) + "\" from column " + std::to_string(f.firstColumn);
  if (!fault.marks) return RecordMend{std::move(*mended), whole};
  if (!movedRight(trace, record, f, f.firstColumn, 1)) return std::nullopt;
  return RecordMend{std::move(*mended), "a note: write \"" + nameFrom(record, f, f.firstColumn) +
                                            "\" from column " + std::to_string(f.firstColumn + 1) +
                                            "; the first of the name: " + whole};
}

// The words of `fault` (localityFieldFault), with its mend in them where it has one.
std::string faultWords(std::span<const std::string_view> names, const ReadTrace& trace,
                       std::string_view record, std::size_t item, const ReadField& f, int keeps,
                       const LocalityFault& fault) {
  ReadTrace refused = trace;
  refused.failedItem = static_cast<int>(item);
  refused.widerItem = -1;
  refused.widerText.clear();
  refused.widerReading = WiderReading::none;
  refused.value.reset();
  std::string why;
  if (fault.cut) {
    // A wider field gives the locality its last columns: the name loses what stands before them.
    const int keptFirst = f.firstColumn + f.width - keeps;
    const std::string held = nameRead(record, keptFirst, keeps);
    why = "a locality keeps " + std::to_string(keeps) + " columns, of a wider field the last (" +
          columnsText(keptFirst, f.firstColumn + f.width - 1) + "), which hold " +
          (held.empty() ? "none of the name" : "\"" + held + "\" of it");
  }
  if (fault.touchFirst > 0) {
    // The characters in the columns that the format skips, up to the blank that ends the name's first
    // word, as written.
    int last = f.firstColumn;
    while (last < f.firstColumn + f.width - 1 && !shownBlank(record, last + 1)) ++last;
    const std::string typed(record.substr(static_cast<std::size_t>(fault.touchFirst - 1),
                                          static_cast<std::size_t>(last - fault.touchFirst + 1)));
    const int before = f.firstColumn - 1;
    const std::string first = std::to_string(f.firstColumn);
    const bool room = movedRight(trace, record, f, fault.touchFirst, f.firstColumn - fault.touchFirst) &&
                      (!fault.marks || movedRight(trace, record, f, f.firstColumn, 1));
    const std::string whole = "\"" + nameFrom(record, f, fault.touchFirst) + "\"";
    if (!why.empty()) why += "; ";
    if (!fault.marks) {
      // A letter or a digit: the first of the name, which no mend takes out.
      why += "the name begins before its field, in " + columnsText(fault.touchFirst, before) +
             ", which the format skips (\"" + typed + "\"): ";
      why += room ? "write " + whole + " from column " + first + ", the first of its field"
                  : "write it within its field (" + columnsText(f.firstColumn, f.firstColumn + f.width - 1) +
                        ")";
    } else {
      const bool one = fault.touchFirst == before;
      const std::string touching(record.substr(static_cast<std::size_t>(fault.touchFirst - 1),
                                               static_cast<std::size_t>(before - fault.touchFirst + 1)));
      why += "the \"" + touching + "\" in " + columnsText(fault.touchFirst, before) +
             ", which the format skips, " + (one ? "touches" : "touch") + " the name (\"" + typed + "\"): ";
      why += room ? "if " + std::string(one ? "it is a note, set it" : "they are a note, set them") +
                        " off from the name by a blank (write \"" + nameFrom(record, f, f.firstColumn) +
                        "\" from column " + std::to_string(f.firstColumn + 1) +
                        "); if the name begins with " + (one ? "it" : "them") + ", write " + whole +
                        " from column " + first + ", the first of its field"
                  : "a note before a name is set off from it by a blank, and a name is written within its "
                    "field (" +
                        columnsText(f.firstColumn, f.firstColumn + f.width - 1) + ")";
    }
  }
  refused.fault = why;
  return refusedFieldText(names, refused, record);
}

}  // namespace

std::string localityFieldFault(std::span<const std::string_view> names, const ReadTrace& trace,
                               std::string_view record, std::size_t item, std::size_t keeps) {
  const ReadField* f = localityField(trace, item);
  if (f == nullptr) return {};
  const LocalityFault fault = localityFaultOf(trace, record, *f, static_cast<int>(keeps));
  if (!fault.any()) return {};
  return faultWords(names, trace, record, item, *f, static_cast<int>(keeps), fault);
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

int ownLocalityColumn(const ReadField& f, int keeps) {
  return f.width > keeps ? f.firstColumn + f.width - keeps : f.firstColumn;
}

std::optional<std::string> localityLayoutFormat(std::string_view format, const ReadField& f, int from,
                                                int keeps) {
  const std::size_t close = format.find_last_of(')');
  if (from == ownLocalityColumn(f, keeps)) return std::string(format.substr(0, close + 1));
  return localityWindowFormat(format, f, from, keeps);
}

std::string localityWindowWords(std::string_view name, const ReadField& f, int from, int keeps) {
  const int read = std::min(f.width, keeps);
  std::string words = "reads the " + std::string(name) + " in " + columnsText(from, from + read - 1);
  if (from != ownLocalityColumn(f, keeps)) words += " and skips the other " + std::to_string(f.width - keeps);
  return words;
}

std::string localityLayoutWords(std::string_view card, std::string_view format, std::string_view name,
                                const ReadField& f, int from, int keeps) {
  const std::string named = "the " + std::string(card) + " " + std::string(format);
  if (from == ownLocalityColumn(f, keeps)) return named + " of the run";
  return named + ", which " + localityWindowWords(name, f, from, keeps) + ",";
}

RecordRefusal localityFieldRefusal(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                                   std::size_t item, const std::function<bool(std::string_view)>& accepted) {
  const ReadField* f = localityField(trace, item);
  if (f == nullptr) return {};
  const int keeps = static_cast<int>(kind.textBytes);
  const LocalityFault fault = localityFaultOf(trace, record, *f, keeps);
  if (!fault.any()) return {};
  RecordRefusal refusal{faultWords(kind.names, trace, record, item, *f, keeps, fault)};
  // TABs that part the values of the record are why, as for a record refused for its values.
  RecordRefusal tabs = withTabs(kind, record, refusal, accepted);
  if (tabs.advice) return tabs;
  // TABs that do not part its values are named all the same, and the name mended as it stands.
  if (tabs.cause == RefusalCause::tabs) refusal.before = tabs.before;
  refusal.cause = RefusalCause::localityField;
  std::string_view mended = record;
  if (fault.touchFirst > 0) {
    refusal.mend = touchMend(trace, record, *f, fault);
    if (!refusal.mend) return refusal;
    mended = refusal.mend->record;
  }
  // The layout that reads the name whole, the record mended as the words say: the field read in the
  // columns that a locality keeps from the first of the name, the rest skipped; where the field keeps
  // the name as it stands, the run's own format.
  const int own = ownLocalityColumn(*f, keeps);
  const NameColumns name = nameColumns(mended, *f);
  const int from = !name.empty() && name.first < own ? name.first : own;
  const std::string itemName = fieldItemName(kind.names, item);
  LayoutAdvice advice;
  advice.localityFrom = from;
  advice.named = false;
  advice.words =
      "a " + std::string(kind.card) + " that " + localityWindowWords(itemName, *f, from, keeps) + " reads it";
  if (const std::optional<std::string> text = kind.format != nullptr
                                                  ? localityLayoutFormat(kind.format->text(), *f, from, keeps)
                                                  : std::nullopt) {
    // Named once the run takes the record with it.
    std::optional<Format> window;
    try {
      window.emplace(*text);
    } catch (const FormatError&) {
      window.reset();
    }
    std::vector<ItemValue> values;
    if (window && kind.take && kind.take(*window, mended, values)) {
      advice.words = localityLayoutWords(kind.card, *text, itemName, *f, from, keeps) + " reads it";
      advice.format = *text;
      advice.named = true;
    }
  }
  appendRefusal(refusal, "; ", RecordRefusal{"", advice});
  return refusal;
}

std::optional<std::string> typedLocality(const ReadTrace& trace, std::string_view record, std::size_t item,
                                         std::size_t keeps, const std::string& kept) {
  const ReadField* f = localityField(trace, item);
  if (f == nullptr) return kept;
  const int keptFirst = f->firstColumn + f->width - static_cast<int>(keeps);
  if (touchedBefore(trace, record, *f)) return std::nullopt;
  const NameColumns name = nameColumns(record, *f);
  if (!name.empty() && name.first < keptFirst) return nameRead(record, f->firstColumn, f->width);
  return kept;
}

}  // namespace quelt
