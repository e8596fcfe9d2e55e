#include "processing/record_refusals.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/blanks.h"
#include "platform/field_fault.h"
#include "platform/missing_value.h"
#include "platform/name_characters.h"
#include "processing/layout_hints.h"
#include "processing/scratch_records.h"

namespace quelt {

namespace {

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

// The shortest text that reads back as the value ("91", "-400.5").
std::string shown(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// `text` as a format, when it can be parsed.
std::optional<Format> parsedFormat(std::string_view text) {
  try {
    return Format(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

char columnAt(std::string_view record, int column) {
  const auto index = static_cast<std::size_t>(column - 1);
  return column >= 1 && index < record.size() ? record[index] : ' ';
}

// The text of field `f` as an editor shows it, where its characters go on past its last byte (the
// field ends inside a character or a word): as many characters as the field has columns, and the
// rest of the word they end in, without the blanks after it.
std::string textAsShown(std::string_view record, const ReadField& f) {
  const auto from = static_cast<std::size_t>(f.firstColumn - 1);
  std::size_t at = from;
  for (int shown = 0; shown < f.width && at < record.size();) {
    const NameCharacter c = nameCharacterAt(record, at);
    shown += columnsShown(c);
    at += c.length;
  }
  while (at < record.size() && !isBlank(record[at])) at += nameCharacterAt(record, at).length;
  return trimmed(record.substr(from, std::min(at, record.size()) - from));
}

std::size_t charactersOf(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); i += nameCharacterAt(text, i).length) ++characters;
  return characters;
}

// The columns in which an editor shows `text`.
std::size_t columnsShownOf(std::string_view text) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < text.size();) {
    const NameCharacter c = nameCharacterAt(text, i);
    columns += static_cast<std::size_t>(columnsShown(c));
    i += c.length;
  }
  return columns;
}

// "for its 9 characters", "for its 7 characters, which an editor shows in 14 columns".
std::string forItsCharacters(std::string_view text) {
  const std::size_t characters = charactersOf(text);
  const std::size_t columns = columnsShownOf(text);
  return "for its " + std::to_string(characters) + " characters" +
         (columns == characters ? std::string()
                                : ", which an editor shows in " + std::to_string(columns) + " columns");
}

// "1-7, 9-15, 17 and 25-32".
std::string columnList(const std::vector<std::pair<int, int>>& spans) {
  std::string out;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    if (k > 0) out += k + 1 == spans.size() ? " and " : ", ";
    out += std::to_string(spans[k].first);
    if (spans[k].second != spans[k].first) out += "-" + std::to_string(spans[k].second);
  }
  return out;
}

// The format text of `format` up to the parenthesis that closes it.
std::string_view formatText(const Format& format) {
  const std::string_view text = format.text();
  const std::size_t close = text.find_last_of(')');
  return close == std::string_view::npos ? text : text.substr(0, close + 1);
}

// A text (the locality) whose characters fill its field `f` as an editor shows them, and go on
// past it in bytes (`shown` the text as the editor shows it, longer in bytes than the field): by
// how many bytes it is too long, and the A field that reads it: the bytes of the field's columns as
// the editor shows them, up to where the field after it begins as it was typed, with the columns
// after it moved as far. The format that does so is named when the record converts with it.
std::string tooLongWords(const RecordKind& kind, const ReadField& f, std::string_view record,
                         const std::string& name, const std::string& shown) {
  const std::size_t over = shown.size() - static_cast<std::size_t>(f.width);
  std::string words = "columns are counted in bytes, and the " + name + " \"" + shown + "\" takes " +
                      std::to_string(shown.size()) + " bytes " + forItsCharacters(shown) + ": " +
                      std::to_string(over) + (over == 1 ? " byte" : " bytes") + " too long for its field (" +
                      fieldPlace(f) + ")";
  const int textBytes = static_cast<int>(kind.textBytes);
  if (shown.size() > kind.textBytes) {
    return words + ": a shorter name reads it (the " + name + " holds at most " + std::to_string(textBytes) +
           " bytes)";
  }
  int newWidth = 0;
  for (auto at = static_cast<std::size_t>(f.firstColumn - 1), k = std::size_t{0};
       k < static_cast<std::size_t>(f.width) && at < record.size();) {
    const NameCharacter c = nameCharacterAt(record, at);
    newWidth += static_cast<int>(c.length);
    k += static_cast<std::size_t>(columnsShown(c));
    at += c.length;
  }
  const int moved = newWidth - f.width;
  const int last = f.firstColumn + f.width - 1;
  const int text = std::min(newWidth, textBytes);
  const std::string letter(1, f.descriptor);
  const std::string field = letter + std::to_string(text) + " (columns " + std::to_string(f.firstColumn) +
                            "-" + std::to_string(f.firstColumn + text - 1) + ")" +
                            (newWidth > text ? " and " + std::to_string(newWidth - text) + "X" : "");
  words += "; the " + std::to_string(f.width) + " columns of the field as an editor shows them hold " +
           std::to_string(newWidth) + " bytes, and what follows them stands " + std::to_string(moved) +
           (moved == 1 ? " column" : " columns") + " further right: ";
  const std::string reads = "reads the " + name + " with " + field + " in place of " + letter +
                            std::to_string(f.width) + " and the fields after it " + std::to_string(moved) +
                            (moved == 1 ? " column" : " columns") + " further right";
  const std::optional<std::string> widened =
      widenedTextFormat(formatText(*kind.format), f.width, last, newWidth, textBytes);
  const std::optional<Format> candidate = widened ? parsedFormat(*widened) : std::nullopt;
  if (candidate && converts(kind, record, &*candidate)) {
    return words + "the " + std::string(kind.card) + " " + *widened + ", which " + reads +
           ", reads it, or a shorter name";
  }
  if (candidate) {
    // The fields after it stand elsewhere still: what an editor shows is to line up first.
    return words + "take " + std::to_string(moved) + (moved == 1 ? " blank" : " blanks") +
           " out after it, or write a shorter name";
  }
  return words + "a " + std::string(kind.card) + " that " + reads + " reads it, or a shorter name";
}

// Columns are counted in bytes, where an editor shows a UTF-8 letter in one column: when the
// columns before `column` hold more bytes than characters, what stands at `column` stands that
// many columns (`shift`) right of where an editor shows it. The words that say so, naming the text
// field before it that holds such letters (the locality), and the blanks to take out after it; or,
// when its characters fill its field as an editor shows them but take more bytes than the field
// has columns, by how many bytes the text is too long for its field. Empty when there are none.
std::string byteColumnsNote(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                            int column, int& shift) {
  shift = 0;
  const std::size_t end = std::min(record.size(), static_cast<std::size_t>(std::max(column - 1, 0)));
  for (std::size_t i = 0; i < end;) {
    const NameCharacter c = nameCharacterAt(record, i);
    shift += static_cast<int>(c.length) - columnsShown(c);
    i += c.length;
  }
  if (shift <= 0) return {};
  const std::string columns = std::to_string(shift) + (shift == 1 ? " column" : " columns");
  for (auto f = trace.fields.rbegin(); f != trace.fields.rend(); ++f) {
    if (f->record != 0 || f->kind != FieldKind::text || f->firstColumn >= column) continue;
    const std::string text = trimmed(ReadTrace::text(record, *f));
    if (columnsShownOf(text) == text.size()) continue;
    const std::string name = fieldItemName(kind.names, f->item);
    const int last = f->firstColumn + f->width - 1;
    const std::string shown = textAsShown(record, *f);
    if (!isBlank(columnAt(record, last)) && !isBlank(columnAt(record, last + 1)) &&
        shown.size() > static_cast<std::size_t>(f->width))
      return tooLongWords(kind, *f, record, name, shown);
    return "columns are counted in bytes, and the " + name + " \"" + text + "\" (" + fieldPlace(*f) +
           ") takes " + std::to_string(text.size()) + " bytes " + forItsCharacters(text) +
           ": what follows it stands " + columns + " further right than an editor shows (take " +
           std::to_string(shift) + (shift == 1 ? " blank" : " blanks") + " out after it)";
  }
  return "columns are counted in bytes, and the columns before the value hold " + std::to_string(end) +
         " bytes for " + std::to_string(end - static_cast<std::size_t>(shift)) + " characters: it stands " +
         columns + " further right than an editor shows";
}

// A TAB takes one column, where an editor shows it as the blanks up to its next stop. When the
// record holds TABs up to column `end` and, written as the editor shows them (a stop every 8
// columns, or every 4), it is read (`accepted`), they are why it is refused: to write blanks up to
// each stop in their place. Otherwise, where the editor shows a TAB wider than one column, the
// columns that the values between the TABs take when the TABs are written so, with a stop every 8
// columns, and a format that reads those columns when the record converts with it; without such a
// format the words are given only when `always`. Empty when the TABs are not why.
std::string tabsWords(const RecordKind& kind, std::string_view record, int end,
                      const std::function<bool(std::string_view)>& accepted, bool always) {
  const std::size_t before = std::min(record.size(), static_cast<std::size_t>(std::max(end, 0)));
  if (record.substr(0, before).find('\t') == std::string_view::npos || !kind.read) return {};
  std::vector<std::pair<int, int>> tabs;
  for (std::size_t at = record.find('\t'); at != std::string_view::npos; at = record.find('\t', at + 1))
    tabs.emplace_back(static_cast<int>(at) + 1, static_cast<int>(at) + 1);
  const bool one = tabs.size() == 1;
  const std::string named = std::string(one ? "a TAB in column " : "TABs in columns ") + columnList(tabs) +
                            ": a TAB takes one column, where an editor shows the blanks up to its next stop";
  const std::string asBlanks = std::string(one ? "the TAB" : "the TABs") + " as blanks up to each stop";
  for (const int stop : {8, 4}) {
    if (!accepted(tabStopLayout(record, stop).text)) continue;
    return named + ", so what follows " + (one ? "it" : "them") +
           " stands further left than the editor shows (with a stop every " + std::to_string(stop) +
           " columns, each value stands in its field)" + tabStopAdvice(one);
  }
  constexpr int kStop = 8;
  const TabLayout layout = tabStopLayout(record, kStop);
  std::string spaced(record);
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  if (layout.text == spaced) return {};  // each TAB shown as one blank moves nothing
  std::vector<std::pair<int, int>> values;
  for (const TabLayout::Cell& cell : layout.cells) {
    if (cell.valueFirst > 0) values.emplace_back(cell.valueFirst, cell.valueLast);
  }
  const std::string laidOut = named + "; with " + asBlanks +
                              " (a stop every 8 columns, as an editor shows them; not one blank for each "
                              "TAB), the values between the TABs take columns " +
                              columnList(values);
  // The fields of every item of the format: those of a blank record.
  ReadTrace fields;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), fields);
  const std::optional<std::string> text =
      cellFormat(formatText(*kind.format), fields.fields, layout, static_cast<int>(kind.textBytes));
  const std::optional<Format> candidate = text ? parsedFormat(*text) : std::nullopt;
  if (candidate && converts(kind, layout.text, &*candidate))
    return laidOut + tabFormatAdvice(kind.card, *text);
  if (!always) return {};
  return laidOut + tabColumnsAdvice(kind.card);
}

// Why a field of `descriptor` does not read the item `name` of `kind` as written; empty when it does.
std::string descriptorKindFault(std::string_view name, ItemKind kind, char descriptor) {
  const bool number = descriptor == 'F' || descriptor == 'E' || descriptor == 'D';
  bool fits = descriptor == 'G';
  std::string_view is;
  switch (kind) {
    case ItemKind::whole:
      fits = fits || descriptor == 'I';
      is = "a whole number (I or G)";
      break;
    case ItemKind::real:
      fits = fits || number;
      is = "a number with decimals (F, E, D or G)";
      break;
    case ItemKind::realOrText:
      fits = fits || number || descriptor == 'A';
      is = "a number with decimals (F, E, D, G or A)";
      break;
    case ItemKind::text:
      fits = fits || descriptor == 'A';
      is = "a text (A or G)";
      break;
  }
  if (fits) return {};
  std::string_view reads = "logical values";
  if (descriptor == 'I') {
    reads = "whole numbers";
  } else if (number) {
    reads = "numbers with decimals";
  } else if (descriptor == 'A') {
    reads = "text";
  }
  return std::string(1, descriptor) + ", a descriptor of " + std::string(reads) + ", but the " +
         std::string(name) + " is " + std::string(is);
}

// A format that reads the value written wider than its field (ReadTrace::widerText, in the columns
// of the rule's finding `v`, which no other field reads) with a field of the same descriptor widened
// over those columns, every other field where it was: the fields of every item of the kind's
// format in their order, with X for the columns between them (T where one stands left of the one
// before). Named only when the record reads with it and the widened field holds that value as
// written. Nothing when the format scales its numbers, holds a text or reads a field under BZ.
std::optional<std::string> widerFieldFormat(const RecordKind& kind, const ReadTrace& trace,
                                            std::string_view record) {
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  if (v == nullptr || trace.widerItem < 0 || !kind.read || kind.format == nullptr ||
      (v->kind != ValueFault::Kind::goesOn && v->kind != ValueFault::Kind::beginsBefore))
    return std::nullopt;
  const std::string_view text = formatText(*kind.format);
  if (text.find_first_of("'\"hHpP") != std::string_view::npos) return std::nullopt;
  ReadTrace blank;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), blank);
  std::vector<ReadField> fields = blank.fields;
  fields.insert(fields.end(), blank.laterFields.begin(), blank.laterFields.end());
  const auto wider = static_cast<std::size_t>(trace.widerItem);
  ReadField* widened = nullptr;
  for (ReadField& f : fields) {
    if (f.record != 0 || f.width <= 0 || f.blankZero) return std::nullopt;
    if (f.item == wider) widened = &f;
  }
  if (widened == nullptr) return std::nullopt;
  const int first = std::min(widened->firstColumn, v->first);
  const int last = std::max(widened->firstColumn + widened->width - 1, v->last);
  for (const ReadField& f : fields) {
    if (&f != widened && f.firstColumn <= last && f.firstColumn + f.width - 1 >= first) return std::nullopt;
  }
  widened->firstColumn = first;
  widened->width = last - first + 1;
  // The descriptors in order, a run of equal ones written once with its count ("5i2").
  std::vector<std::string> parts;
  int column = 1;
  for (const ReadField& f : fields) {
    if (f.firstColumn > column) parts.push_back(std::to_string(f.firstColumn - column) + "x");
    if (f.firstColumn < column) parts.push_back("t" + std::to_string(f.firstColumn));
    std::string part(1, static_cast<char>(f.descriptor - 'A' + 'a'));
    part += std::to_string(f.width);
    if (f.descriptor == 'F' || f.descriptor == 'E' || f.descriptor == 'D' || f.descriptor == 'G')
      part += "." + std::to_string(f.decimals);
    parts.push_back(part);
    column = f.firstColumn + f.width;
  }
  std::string out = "(";
  for (std::size_t k = 0; k < parts.size();) {
    std::size_t run = 1;
    while (k + run < parts.size() && parts[k + run] == parts[k] && !parts[k].ends_with('x') &&
           !parts[k].starts_with('t'))
      ++run;
    if (out.size() > 1) out += ',';
    out += (run > 1 ? std::to_string(run) : std::string()) + parts[k];
    k += run;
  }
  out += ")";
  const std::optional<Format> candidate = parsedFormat(out);
  if (!candidate) return std::nullopt;
  ReadTrace again;
  if (kind.read(*candidate, record, again) == ReadStatus::error) return std::nullopt;
  const ReadField* read = again.field(wider);
  if (read == nullptr || trimmed(ReadTrace::text(record, *read)) != trace.widerText) return std::nullopt;
  return out;
}

// A number written as the text `word` ("-101.609"); nothing when it is not one.
std::optional<double> numberWritten(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  double value = 0.0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A latitude written wider than its field (`trace` the refused read) that no place has, followed in
// the record by a value that would be a valid latitude: the words that the two may be swapped, as the
// refusal of the values read gives them (coordinateFault). Empty otherwise.
std::string swappedAsWritten(const RecordKind& kind, const ReadTrace& trace, std::string_view record) {
  if (kind.latitudeItem < 0 || trace.widerItem != kind.latitudeItem) return {};
  const ReadField* f = trace.field(static_cast<std::size_t>(kind.latitudeItem));
  const std::optional<double> latitude = numberWritten(trace.widerText);
  if (f == nullptr || f->record != 0 || !latitude) return {};
  const std::size_t at = record.find(trace.widerText, static_cast<std::size_t>(f->firstColumn - 1));
  if (at == std::string_view::npos) return {};
  std::size_t from = at + trace.widerText.size();
  while (from < record.size() && isBlank(record[from])) ++from;
  std::size_t to = from;
  while (to < record.size() && !isBlank(record[to])) ++to;
  const std::optional<double> next = numberWritten(record.substr(from, to - from));
  if (!next) return {};
  const std::string fault = coordinateFault("", *latitude, *next);
  const std::size_t swapped = fault.find("; the longitude field holds");
  if (swapped == std::string::npos) return {};
  return "; as written, " + fault.substr(0, swapped) + ", and the value after it, " + shown(*next) +
         ", would be a valid latitude: latitude and longitude may be swapped";
}

// `words`, the refusal of a whole number that goes on past the last field with a point (`refused`),
// with what a whole number is, right after the field and its value: "12.0" in the count's field is
// no count, nor a magnitude moved into its columns. As they are where other words say what to mend
// (a byte-order mark, TABs).
std::string withWholeNumberNote(const RecordKind& kind, const ReadTrace& refused, std::string_view record,
                                const std::string& words) {
  const std::string alone = refusedFieldText(kind.names, refused, record);
  if (refusedMarkColumn(refused, record) > 0 || !words.starts_with(alone)) return words;
  const std::string name = fieldItemName(kind.names, static_cast<std::size_t>(refused.failedItem));
  return alone + ": a " + name + " is written as a whole number" + words.substr(alone.size());
}
}  // namespace

// The record `text` converts with `format` (the kind's own when none is given).
bool converts(const RecordKind& kind, std::string_view text, const Format* format) {
  ReadTrace trace;
  return kind.read && kind.read(format != nullptr ? *format : *kind.format, text, trace) != ReadStatus::error;
}

const ReadField* separatedEmptyField(const RecordKind& kind, const ReadTrace& trace,
                                     std::string_view record) {
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  if (v == nullptr || v->kind != ValueFault::Kind::beginsBefore || !kind.read || kind.format == nullptr)
    return nullptr;
  const auto fieldAt = [&trace](int column) -> const ReadField* {
    for (const ReadField& f : trace.fields) {
      if (f.record == 0 && column >= f.firstColumn && column < f.firstColumn + f.width) return &f;
    }
    return nullptr;
  };
  // The field nearest before the sign, over the blank columns between that no field reads.
  int before = v->column - 1;
  while (before >= 1 && fieldAt(before) == nullptr && isBlank(columnAt(record, before))) --before;
  const ReadField* empty = fieldAt(before);
  if (empty == nullptr || empty->kind != FieldKind::whole ||
      empty->firstColumn + empty->width - 1 != before || !isBlankText(ReadTrace::text(record, *empty)))
    return nullptr;
  const int opening = empty->firstColumn - 1;
  if (opening < 1 || fieldAt(opening) != nullptr) return nullptr;
  // The reader, not these words, says what a separator is: the record with the sign written before
  // the empty field too is read again, and the sign is to be no longer refused.
  std::string mended(record);
  if (mended.size() < static_cast<std::size_t>(opening))
    mended.resize(static_cast<std::size_t>(opening), ' ');
  mended[static_cast<std::size_t>(opening - 1)] = columnAt(record, v->column);
  ReadTrace again;
  kind.read(*kind.format, mended, again);
  if (again.value && again.value->kind == ValueFault::Kind::beginsBefore && again.value->column == v->column)
    return nullptr;
  return empty;
}

std::string movedByBytes(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                         int column) {
  int shift = 0;
  const std::string bytes = byteColumnsNote(kind, trace, record, column, shift);
  return bytes.empty() ? bytes : "; " + bytes;
}

std::string pastLastFieldFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                               std::span<const std::size_t> items) {
  int end = 0;
  for (const auto* fields : {&trace.fields, &trace.laterFields}) {
    for (const ReadField& f : *fields) {
      if (f.record == 0 && f.width > 0) end = std::max(end, f.firstColumn + f.width - 1);
    }
  }
  for (const ReadField& f : trace.fields) {
    const int last = f.firstColumn + f.width - 1;
    if (f.record != 0 || f.kind != FieldKind::whole || last != end ||
        std::find(items.begin(), items.end(), f.item) == items.end() || isBlank(columnAt(record, last)) ||
        columnAt(record, last + 1) != '.' ||
        !std::isdigit(static_cast<unsigned char>(columnAt(record, last + 2))))
      continue;
    // The value as written: from its first character in the field to the end of its digits.
    int first = last;
    while (first > f.firstColumn && !isBlank(columnAt(record, first - 1))) --first;
    int after = last + 2;
    for (char c = columnAt(record, after + 1); std::isdigit(static_cast<unsigned char>(c)) || c == '.';
         c = columnAt(record, after + 1))
      ++after;
    ReadTrace refused = trace;
    refused.failedItem = static_cast<int>(f.item);
    refused.fault =
        "the value goes on into column " + std::to_string(last + 1) + ", past the last field of the format";
    refused.widerItem = refused.failedItem;
    refused.widerText = std::string(
        record.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(after - first + 1)));
    refused.widerReading = WiderReading::none;
    ValueFault v;
    v.kind = ValueFault::Kind::goesOn;
    v.field = static_cast<std::size_t>(&f - trace.fields.data());
    v.first = first;
    v.last = after;
    v.text = refused.widerText;
    v.column = last + 1;
    refused.value = v;
    return withWholeNumberNote(kind, refused, record, conversionFault(kind, refused, record));
  }
  return {};
}

// The read's own words first; a mark, TABs, a wider layout, a date's separator and the bytes of
// UTF-8 letters then decide what the words add (record_refusals.h).
std::string conversionFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record) {
  const std::span<const std::string_view> itemNames = kind.names;
  std::string fault = refusedFieldText(itemNames, trace, record);
  if (refusedMarkColumn(trace, record) > 0) return fault;  // the words of the mark say what to mend
  const ReadField* failed =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  if (v == nullptr || v->kind != ValueFault::Kind::tabInside) {
    int end = v != nullptr ? v->last : 0;
    if (failed != nullptr && failed->record == 0)
      end = std::max(end, failed->firstColumn + failed->width - 1);
    const std::string tabs = tabsWords(
        kind, record, end, [&kind](std::string_view text) { return converts(kind, text); }, true);
    if (!tabs.empty()) {
      ReadTrace byTabs = trace;
      byTabs.fault = tabs;
      byTabs.widerItem = -1;
      return refusedFieldText(itemNames, byTabs, record);
    }
  }
  // A part of a date typed as unknown ("?", "--"): no digit in its field.
  if (failed != nullptr && failed->record == 0 &&
      std::find(kind.dateParts.begin(), kind.dateParts.end(), static_cast<std::size_t>(trace.failedItem)) !=
          kind.dateParts.end()) {
    const std::string written = ReadTrace::text(record, *failed);
    if (!isBlankText(written) && written.find_first_of("0123456789") == std::string::npos)
      return fault + ": an unknown part of a date is written 0 or left blank";
  }
  const int column = v != nullptr ? v->first : failed != nullptr ? failed->firstColumn : 0;
  int shift = 0;
  const std::string bytes = byteColumnsNote(kind, trace, record, column, shift);
  bool shownWithin = v == nullptr;
  if (v != nullptr && shift > 0) {
    const ReadField& f = trace.fields[v->field];
    shownWithin = v->first - shift >= f.firstColumn && v->last - shift < f.firstColumn + f.width;
  }
  // A value written across the border of two fields that its own field can hold is written within
  // it; a wider one needs wider fields.
  std::string reading = "a " + std::string(kind.card) + " with wider fields reads it";
  if (trace.widerReading == WiderReading::ownField) {
    reading = "written within one field, it is read";
  } else if (const std::optional<std::string> wider = widerFieldFormat(kind, trace, record)) {
    reading = "the " + std::string(kind.card) + " " + *wider + ", whose " +
              fieldItemName(itemNames, static_cast<std::size_t>(trace.widerItem)) +
              " field holds it, reads it";
  }
  if (v != nullptr && v->kind == ValueFault::Kind::beginsBefore && v->other < 0 &&
      trace.widerText.starts_with('-') &&
      std::find(kind.neverNegative.begin(), kind.neverNegative.end(),
                static_cast<std::size_t>(trace.failedItem)) != kind.neverNegative.end()) {
    // A minus sign before a month, a day, ... : wider fields would read a value that is refused in
    // its turn. Left out, or as the same separator on each side of the empty field before, the
    // value is read.
    const std::string name = fieldItemName(itemNames, static_cast<std::size_t>(trace.failedItem));
    reading = "the " + name + " is never below 0: leave column " + std::to_string(v->column) + " blank";
    if (const ReadField* empty = separatedEmptyField(kind, trace, record)) {
      reading += ", or write the same sign before the empty " + fieldItemName(itemNames, empty->item) +
                 " (column " + std::to_string(empty->firstColumn - 1) + ") as after it, a separator";
    }
  }
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && v->twoValues &&
      (bytes.empty() || !shownWithin)) {
    // Characters on each side of the border that could each be a value: a blank between the two
    // first, and the one value they make, where a field reads it, as the other reading.
    ReadTrace apart = trace;
    apart.widerItem = -1;
    const std::string alone = refusedFieldText(itemNames, apart, record);
    const std::string blank = alone + ", or two values that meet at it: leave a blank between the two values";
    if (trace.widerReading == WiderReading::none) return blank;
    return blank + fault.substr(alone.size()) + ": if it is one value, " + reading;
  }
  if (trace.widerReading != WiderReading::none && (bytes.empty() || !shownWithin))
    return fault + ": " + reading + swappedAsWritten(kind, trace, record);
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && trace.widerItem >= 0 &&
      trace.widerReading == WiderReading::none)
    fault += ": write each value within its own field";
  if (!bytes.empty()) fault += "; " + bytes;
  return fault;
}

bool missingCoordinate(double value) {
  const double magnitude = std::fabs(value);
  return value == 0.0 || (!isPresent(magnitude) && magnitude < 1000.0);
}

std::string coordinateFault(std::string_view prefix, double latitude, double longitude) {
  const std::string what(prefix);
  if (!missingCoordinate(latitude) && std::fabs(latitude) > 90.0) {
    std::string fault = what + "latitude " + shown(latitude) + " is beyond -90 to 90: no place has it";
    if (!missingCoordinate(longitude) && std::fabs(longitude) <= 90.0 && std::fabs(latitude) <= 360.0) {
      fault += "; the " + what + "longitude field holds " + shown(longitude) +
               ", which would be a valid latitude: latitude and longitude may be swapped";
    }
    return fault;
  }
  if (!missingCoordinate(longitude) && std::fabs(longitude) > 360.0)
    return what + "longitude " + shown(longitude) + " is beyond -360 to 360: no place has it";
  return {};
}

std::string intensityFault(std::string_view name, double intensity) {
  if (!(intensity > kHighestIntensity)) return {};
  return std::string(name) + " " + shown(intensity) +
         " is beyond 12, the highest degree of the macroseismic scales";
}

std::string withTabs(const RecordKind& kind, std::string_view record, const std::string& fault,
                     const std::function<bool(std::string_view)>& accepted) {
  const std::string tabs = tabsWords(kind, record, static_cast<int>(record.size()), accepted, false);
  return tabs.empty() ? fault : fault + "; " + tabs;
}

std::string itemKindFault(std::span<const std::string_view> names, std::span<const ItemKind> kinds,
                          const ReadTrace& trace) {
  for (const ReadField& field : trace.fields) {
    if (field.item >= names.size() || field.item >= kinds.size()) continue;
    const std::string why = descriptorKindFault(names[field.item], kinds[field.item], field.descriptor);
    if (!why.empty()) {
      return "the format reads the " + std::string(names[field.item]) + " (" + fieldPlace(field) + ") with " +
             why;
    }
  }
  return {};
}

}  // namespace quelt
