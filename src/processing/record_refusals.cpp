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

RecordRefusal refusalOfRead(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                            const RefusalWords& plain);

std::string trimmed(std::string_view text) { return std::string(trimBlanks(text)); }

// The shortest text that reads back as the value ("91", "-400.5").
std::string shown(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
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

// "takes 23 bytes for its 12 characters".
std::string takesBytes(std::string_view text) {
  return "takes " + std::to_string(text.size()) + " bytes " + forItsCharacters(text);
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

// The blanks that stand in `record` right after column `column`, up to the next other character.
int blanksAfter(std::string_view record, int column) {
  int blanks = 0;
  while (static_cast<std::size_t>(column + blanks) < record.size() &&
         isBlank(record[static_cast<std::size_t>(column + blanks)]))
    ++blanks;
  return blanks;
}

// `record` with the `count` columns after column `column` taken out.
std::string takenOut(std::string_view record, int column, int count) {
  std::string out(record);
  out.erase(static_cast<std::size_t>(column), static_cast<std::size_t>(count));
  return out;
}

// The record read with `format` without a refusal (`plain`), its values taken too where the kind has
// the run's reader (a blank count is no count).
bool readsWhole(const RecordKind& kind, const Format& format, std::string_view record,
                const RefusalWords& plain) {
  if (!plain(record, &format).empty()) return false;
  std::vector<ItemValue> values;
  return !kind.take || kind.take(format, record, values);
}

// `words` ending in the words `advice` of the layout `layout`, which they advise.
RecordRefusal endingInAdvice(std::string words, std::string advice, LayoutAdvice layout) {
  layout.words = std::move(advice);
  return {std::move(words), std::move(layout)};
}

// "take 9 blanks out after "Κεφαλονιά"": the refusal `words` with the mend of its record that they
// ask for, the `count` blanks after column `column` taken out, as the list of the records refused for
// the same cause names it.
RecordRefusal blanksOutAfter(std::string words, std::string_view record, int column, int count,
                             std::string_view text) {
  RecordRefusal refusal{std::move(words)};
  refusal.cause = RefusalCause::localityBytes;
  refusal.mend = RecordMend{takenOut(record, column, count), "take " + std::to_string(count) +
                                                                 (count == 1 ? " blank" : " blanks") +
                                                                 " out after \"" + std::string(text) + "\""};
  return refusal;
}

// "reads the locality with A38 (columns 31-68) in place of A20 and the fields after it 18 columns
// further right": the text field `f` read `moved` columns wider, at most `textBytes` of them into
// the item, the rest skipped (X).
std::string widerTextWords(const ReadField& f, const std::string& name, int moved, int textBytes) {
  const int newWidth = f.width + moved;
  const int text = std::min(newWidth, textBytes);
  const std::string letter(1, f.descriptor);
  return "reads the " + name + " with " + letter + std::to_string(text) + " (columns " +
         std::to_string(f.firstColumn) + "-" + std::to_string(f.firstColumn + text - 1) + ")" +
         (newWidth > text ? " and " + std::to_string(newWidth - text) + "X" : "") + " in place of " + letter +
         std::to_string(f.width) + " and the fields after it " + std::to_string(moved) +
         (moved == 1 ? " column" : " columns") + " further right";
}

// The format of the kind with its text field `f` read `moved` columns wider and the fields after it
// moved as far (widenedTextFormat), for the fewest columns from `from` to `to` with which the record
// is taken (`plain` gives no words) and no field after the text cuts a value typed across its border,
// so that each reads a value as it was typed: the format and the columns, tried for at most as many
// columns as the locality holds bytes. None where none does.
std::optional<std::pair<std::string, int>> movedTextFormat(const RecordKind& kind, const ReadField& f,
                                                           std::string_view record, int from, int to,
                                                           const RefusalWords& plain) {
  const int last = f.firstColumn + f.width - 1;
  // No further than the bytes of a locality beyond the first try: the blanks after a name at the end
  // of its record go on to its 1000th column.
  to = std::min(to, std::max(from, 1) + static_cast<int>(kind.textBytes));
  for (int moved = std::max(from, 1); moved <= to; ++moved) {
    const std::optional<std::string> widened = widenedTextFormat(
        formatText(*kind.format), f.width, last, f.width + moved, static_cast<int>(kind.textBytes));
    const std::optional<Format> candidate = widened ? parsedFormat(*widened) : std::nullopt;
    if (!candidate) return std::nullopt;
    ReadTrace trace;
    if (kind.read(*candidate, record, trace) == ReadStatus::error) continue;
    const bool whole = std::all_of(trace.fields.begin(), trace.fields.end(), [&](const ReadField& g) {
      if (g.record != 0 || g.firstColumn <= last) return true;
      const int end = g.firstColumn + g.width - 1;
      return (isBlank(columnAt(record, g.firstColumn - 1)) || isBlank(columnAt(record, g.firstColumn))) &&
             (isBlank(columnAt(record, end)) || isBlank(columnAt(record, end + 1)));
    });
    if (whole && readsWhole(kind, *candidate, record, plain)) return std::pair(*widened, moved);
  }
  return std::nullopt;
}

// The words that end the words of the bytes of a text field `f` whose record no blanks put right:
// a shorter name, or the format that reads it with the text field wider (movedTextFormat, from
// `from` to `to` columns), as advice; empty where none reads it.
RecordRefusal widerTextAdvice(const RecordKind& kind, const ReadField& f, std::string_view record,
                              const std::string& name, int from, int to, const RefusalWords& plain) {
  const std::optional<std::pair<std::string, int>> moved = movedTextFormat(kind, f, record, from, to, plain);
  if (!moved) return {};
  LayoutAdvice advice;
  advice.format = moved->first;
  return endingInAdvice("write a shorter name, or ",
                        "the " + std::string(kind.card) + " " + moved->first + ", which " +
                            widerTextWords(f, name, moved->second, static_cast<int>(kind.textBytes)) +
                            ", reads it",
                        advice);
}

// A text (the locality) whose characters fill its field `f` as an editor shows them, and go on
// past it in bytes (`shown` the text as the editor shows it, longer in bytes than the field): by
// how many bytes it is too long, and the A field that reads it: the bytes of the field's columns as
// the editor shows them, up to where the field after it begins as it was typed, with the columns
// after it moved as far. The format that does so is named when the record is taken with it; where
// the fields after it stand elsewhere still, the blanks to take out after it when they stand there
// and the record so mended is taken with that format, else the format with the fields after it
// moved as far as it takes (movedTextFormat).
RecordRefusal tooLongWordsOf(const RecordKind& kind, const ReadField& f, std::string_view record,
                             const std::string& name, const std::string& shown, const RefusalWords& plain) {
  const std::size_t over = shown.size() - static_cast<std::size_t>(f.width);
  std::string words = "columns are counted in bytes, and the " + name + " \"" + shown + "\" " +
                      takesBytes(shown) + ": " + std::to_string(over) + (over == 1 ? " byte" : " bytes") +
                      " too long for its field (" + fieldPlace(f) + ")";
  const int textBytes = static_cast<int>(kind.textBytes);
  if (shown.size() > kind.textBytes) {
    return {words + ": a shorter name reads it (the " + name + " holds at most " + std::to_string(textBytes) +
            " bytes)"};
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
  words += "; the " + std::to_string(f.width) + " columns of the field as an editor shows them hold " +
           std::to_string(newWidth) + " bytes, and what follows them stands " + std::to_string(moved) +
           (moved == 1 ? " column" : " columns") + " further right: ";
  const std::string reads = widerTextWords(f, name, moved, textBytes);
  const std::optional<std::string> widened =
      widenedTextFormat(formatText(*kind.format), f.width, last, newWidth, textBytes);
  const std::optional<Format> candidate = widened ? parsedFormat(*widened) : std::nullopt;
  if (candidate && readsWhole(kind, *candidate, record, plain)) {
    LayoutAdvice advice;
    advice.format = *widened;
    return endingInAdvice(
        words + "write a shorter name, or ",
        "the " + std::string(kind.card) + " " + *widened + ", which " + reads + ", reads it", advice);
  }
  if (candidate) {
    // The fields after it stand elsewhere still: what an editor shows is to line up first, where the
    // blanks to take out stand after the name and, taken out, the record is read so.
    const std::size_t at = record.find(shown, static_cast<std::size_t>(f.firstColumn - 1));
    const int end = static_cast<int>(
        (at == std::string_view::npos ? static_cast<std::size_t>(f.firstColumn - 1) : at) + shown.size());
    if (blanksAfter(record, end) >= moved && plain(takenOut(record, end, moved), &*candidate).empty()) {
      return blanksOutAfter(words + "take " + std::to_string(moved) + (moved == 1 ? " blank" : " blanks") +
                                " out after it, or write a shorter name",
                            record, end, moved, shown);
    }
    RecordRefusal advice =
        widerTextAdvice(kind, f, record, name, moved, end - last + blanksAfter(record, end), plain);
    if (!advice.empty()) {
      RecordRefusal refusal{words};
      appendRefusal(refusal, "", advice);
      return refusal;
    }
  }
  return {words + "a " + std::string(kind.card) + " that " + reads + " reads it, or a shorter name"};
}

// The words of a text too long in bytes for its field (tooLongWordsOf), of the cause of the bytes of a
// locality; where they ask for no mend of the record, with the words that name it in a list of the
// records refused for that cause.
RecordRefusal tooLongWords(const RecordKind& kind, const ReadField& f, std::string_view record,
                           const std::string& name, const std::string& shown, const RefusalWords& plain) {
  RecordRefusal refusal = tooLongWordsOf(kind, f, record, name, shown, plain);
  refusal.cause = RefusalCause::localityBytes;
  if (!refusal.mend) {
    refusal.brief = "\"" + shown + "\" " + takesBytes(shown) + ", more than the " + std::to_string(f.width) +
                    " columns of its field";
  }
  return refusal;
}

// Columns are counted in bytes, where an editor shows a UTF-8 letter in one column: when the
// columns before `column` hold more bytes than characters, what stands at `column` stands that
// many columns (`shift`) right of where an editor shows it. The words that say so, naming the text
// field before it that holds such letters (the locality), and the blanks to take out after it where
// they stand there, or else the format whose wider text field reads the record; or, when its
// characters fill its field as an editor shows them but take more bytes than the field has
// columns, by how many bytes the text is too long for its field (tooLongWords). Named only where the
// bytes move what is refused (`plain`, the words of the record's refusal without notes): the record
// so mended, or read with that format, is refused otherwise or not at all. Empty when there are
// none.
RecordRefusal byteColumnsNote(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                              int column, int& shift, const RefusalWords& plain) {
  shift = 0;
  // Nothing stands at or after the column (a record shorter than its fields): nothing is moved there.
  const std::size_t textEnd = record.find_last_not_of(" \t");
  if (textEnd == std::string_view::npos || static_cast<int>(textEnd) + 1 < column) return {};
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
      return tooLongWords(kind, *f, record, name, shown, plain);
    const std::string words = "columns are counted in bytes, and the " + name + " \"" + text + "\" (" +
                              fieldPlace(*f) + ") " + takesBytes(text) + ": what follows it stands " +
                              columns + " further right than an editor shows";
    const std::size_t at = ReadTrace::text(record, *f).find(text);
    const int textEnd = f->firstColumn - 1 + static_cast<int>(at + text.size());
    const int moved = shift;
    shift = 0;  // until the bytes are seen to be why
    const int blanks = blanksAfter(record, textEnd);
    if (blanks >= moved) {
      // Taken out, they move what is refused, or the bytes are not why; and what follows the text
      // stays out of its field (a value typed in its columns as the program counts them, which the
      // blanks taken out would move into the text, was not lined up as an editor shows it).
      const std::string out = takenOut(record, textEnd, moved);
      if (plain(out, nullptr) == plain(record, nullptr) || trimmed(ReadTrace::text(out, *f)) != text)
        return {};
      shift = moved;
      return blanksOutAfter(
          words + " (take " + std::to_string(moved) + (moved == 1 ? " blank" : " blanks") + " out after it)",
          record, textEnd, moved, text);
    }
    // Fewer blanks stand after it than it would take out: the format whose wider text field reads it.
    const RecordRefusal advice =
        widerTextAdvice(kind, *f, record, name, textEnd - last, textEnd + blanks - last, plain);
    if (advice.empty()) return {};
    shift = moved;
    RecordRefusal refusal{words + ", and " + std::to_string(blanks) +
                          (blanks == 1 ? " blank stands" : " blanks stand") + " after it: "};
    appendRefusal(refusal, "", advice);
    refusal.cause = RefusalCause::localityBytes;
    refusal.brief = "\"" + text + "\" " + takesBytes(text) + ", and what follows it stands " + columns +
                    " further right, with " + std::to_string(blanks) + (blanks == 1 ? " blank" : " blanks") +
                    " after it";
    return refusal;
  }
  return {"columns are counted in bytes, and the columns before the value hold " + std::to_string(end) +
          " bytes for " + std::to_string(end - static_cast<std::size_t>(shift)) + " characters: it stands " +
          columns + " further right than an editor shows"};
}

// The words of a layout advised for a record typed with TABs, from which LayoutAdvice::at and length
// are set: ": write the TABs as blanks up to each stop, not one blank for each TAB";
std::string tabStopAdvice(bool oneTab) {
  return std::string(": write ") + (oneTab ? "the TAB" : "the TABs") +
         " as blanks up to each stop, not one blank for each TAB";
}
// ", which the FORMATI (f8.3,f8.3,a8,a20) reads";
std::string tabFormatAdvice(std::string_view card, std::string_view format) {
  return ", which the " + std::string(card) + " " + std::string(format) + " reads";
}
// ": a FORMATI whose fields hold these columns reads them".
std::string tabColumnsAdvice(std::string_view card) {
  return ": a " + std::string(card) + " whose fields hold these columns reads them";
}

// A TAB takes one column, where an editor shows it as the blanks up to its next stop. When the
// record holds TABs up to column `end` and, written as the editor shows them (a stop every 8
// columns, or every 4), it is read (`accepted`), they are why it is refused: to write blanks up to
// each stop in their place. Otherwise, where the editor shows a TAB wider than one column, the
// columns that the values between the TABs take when the TABs are written so, with a stop every 8
// columns, and a format that reads those columns when the record converts with it; without such a
// format, that a format whose fields hold those columns reads them, where the TABs part the values
// of the record (each text between two TABs a value of the field that stands in the same order of
// columns). Empty when the TABs are not why. The words end in the layout they advise.
RecordRefusal tabsWords(const RecordKind& kind, std::string_view record, int end,
                        const std::function<bool(std::string_view)>& accepted) {
  const std::size_t before = std::min(record.size(), static_cast<std::size_t>(std::max(end, 0)));
  if (record.substr(0, before).find('\t') == std::string_view::npos || !kind.read) return {};
  std::vector<std::pair<int, int>> tabs;
  for (std::size_t at = record.find('\t'); at != std::string_view::npos; at = record.find('\t', at + 1))
    tabs.emplace_back(static_cast<int>(at) + 1, static_cast<int>(at) + 1);
  const bool one = tabs.size() == 1;
  const std::string named = std::string(one ? "a TAB in column " : "TABs in columns ") + columnList(tabs) +
                            ": a TAB takes one column, where an editor shows the blanks up to its next stop";
  const std::string asBlanks = std::string(one ? "the TAB" : "the TABs") + " as blanks up to each stop";
  // The fields of every item of the format: those of a blank record, and which of them, in the order
  // of their columns, read a number.
  ReadTrace fields;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), fields);
  const std::vector<std::size_t> byColumn = fieldsByColumn(fields.fields);
  std::vector<bool> numbers;
  for (const std::size_t k : byColumn) numbers.push_back(fields.fields[k].number);
  LayoutAdvice layout;
  layout.tabsAsBlanks = true;
  const auto tabbed = [](RecordRefusal refusal) {
    refusal.cause = RefusalCause::tabs;
    return refusal;
  };
  for (const int stop : {kTabStop, 4}) {
    if (!accepted(tabStopLayout(record, stop).text)) continue;
    layout.stop = stop;
    return tabbed(endingInAdvice(named + ", so what follows " + (one ? "it" : "them") +
                                     " stands further left than the editor shows (with a stop every " +
                                     std::to_string(stop) + " columns, each value stands in its field)",
                                 tabStopAdvice(one), layout));
  }
  const TabLayout tabLayout = fieldCells(tabStopLayout(record, layout.stop), numbers);
  std::string spaced(record);
  std::replace(spaced.begin(), spaced.end(), '\t', ' ');
  if (tabLayout.text == spaced) return {};  // each TAB shown as one blank moves nothing
  std::vector<std::pair<int, int>> values;
  for (const TabLayout::Cell& cell : tabLayout.cells) {
    if (cell.valueFirst > 0) values.emplace_back(cell.valueFirst, cell.valueLast);
  }
  const std::string laidOut = named + "; with " + asBlanks + " (a stop every " + std::to_string(layout.stop) +
                              " columns, as an editor shows them; not one blank for each TAB), the values "
                              "between the TABs take columns " +
                              columnList(values);
  const std::optional<std::string> text =
      cellFormat(formatText(*kind.format), fields.fields, tabLayout, static_cast<int>(kind.textBytes));
  const std::optional<Format> candidate = text ? parsedFormat(*text) : std::nullopt;
  if (candidate && converts(kind, tabLayout.text, &*candidate)) {
    layout.format = *text;
    return tabbed(endingInAdvice(laidOut, tabFormatAdvice(kind.card, *text), layout));
  }
  // The TABs part its values: no more texts between them than fields, each number a number. Where
  // they do not (a TAB among values set off by blanks), they are named all the same.
  if (tabLayout.cells.size() > byColumn.size()) return tabbed({named});
  for (std::size_t k = 0; k < tabLayout.cells.size(); ++k) {
    const TabLayout::Cell& cell = tabLayout.cells[k];
    double value = 0.0;
    const std::string_view text =
        cell.valueFirst == 0 ? std::string_view()
                             : std::string_view(tabLayout.text)
                                   .substr(static_cast<std::size_t>(cell.valueFirst - 1),
                                           static_cast<std::size_t>(cell.valueLast - cell.valueFirst + 1));
    if (numbers[k] && !typedNumber(text, value)) return tabbed({named});
  }
  layout.named = false;
  return tabbed(endingInAdvice(laidOut, tabColumnsAdvice(kind.card), layout));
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

// The columns of the value that the traced read `trace` found written wider than its field
// (ReadTrace::widerText), where a wider field reads it as one number: those of the rule's finding
// where they hold it, else where it stands in the record from the field of its item on; none
// otherwise.
ColumnSpan widerColumns(const ReadTrace& trace, std::string_view record) {
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  if (trace.widerItem < 0 || trace.widerText.empty() || v == nullptr) return {};
  if (v->kind == ValueFault::Kind::goesOn || v->kind == ValueFault::Kind::beginsBefore)
    return {v->first, v->last};
  if (trace.widerReading != WiderReading::widerFields) return {};
  const ReadField* f = trace.field(static_cast<std::size_t>(trace.widerItem));
  if (f == nullptr || f->record != 0) return {};
  const std::size_t at = record.find(trace.widerText, static_cast<std::size_t>(f->firstColumn - 1));
  if (at == std::string_view::npos || static_cast<int>(at) >= f->firstColumn + f->width - 1) return {};
  return {static_cast<int>(at) + 1, static_cast<int>(at + trace.widerText.size())};
}

// The values of `record` typed as words apart (blanks between them), one to each number field of
// `fields` in the order of the columns and the words between them to the text field: the columns of
// each (by field), where the words go round so; none otherwise.
std::optional<std::vector<ColumnSpan>> wordSpans(std::string_view record,
                                                 const std::vector<ReadField>& fields) {
  std::vector<ColumnSpan> words;
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (isBlank(record[i])) continue;
    const int first = static_cast<int>(i) + 1;
    while (i + 1 < record.size() && !isBlank(record[i + 1])) ++i;
    words.push_back({first, static_cast<int>(i) + 1});
  }
  const std::vector<std::size_t> byColumn = fieldsByColumn(fields);
  const auto text = std::find_if(byColumn.begin(), byColumn.end(),
                                 [&fields](std::size_t k) { return fields[k].kind == FieldKind::text; });
  const std::size_t before = static_cast<std::size_t>(text - byColumn.begin());
  const std::size_t after = text == byColumn.end() ? 0 : byColumn.size() - before - 1;
  if (words.size() < before + after || (text == byColumn.end() && words.size() != before))
    return std::nullopt;
  std::vector<ColumnSpan> spans(fields.size());
  for (std::size_t k = 0; k < before; ++k) spans[byColumn[k]] = words[k];
  for (std::size_t k = 0; k < after; ++k) spans[byColumn[before + 1 + k]] = words[words.size() - after + k];
  if (text != byColumn.end() && words.size() > before + after)
    spans[*text] = {words[before].first, words[words.size() - after - 1].last};
  return spans;
}

// The columns of the values of `record` in the fields of a format (`fields`, by item), where a
// number runs on through a column that no field reads, next to its field, to the end of its figures
// (into the field beside too): that field's value, which the field beside gives up.
std::vector<ColumnSpan> runSpans(std::string_view record, const std::vector<ReadField>& fields) {
  const auto read = [&fields](int column) {
    return std::any_of(fields.begin(), fields.end(), [column](const ReadField& f) {
      return column >= f.firstColumn && column < f.firstColumn + f.width;
    });
  };
  std::vector<ColumnSpan> claims(fields.size());
  const auto claimed = [&claims](int column) {
    return std::any_of(claims.begin(), claims.end(), [column](const ColumnSpan& c) {
      return !c.empty() && column >= c.first && column <= c.last;
    });
  };
  const auto figure = [&](int column) { return !isBlank(columnAt(record, column)) && !claimed(column); };
  const auto valuesOf = [&](std::size_t k) {
    std::vector<ColumnSpan> others;
    for (std::size_t j = 0; j < fields.size(); ++j) {
      if (j != k && !claims[j].empty()) others.push_back(claims[j]);
    }
    return valueSpan(record, fields[k].firstColumn, fields[k].firstColumn + fields[k].width - 1, others);
  };
  // Runs on after a field first, in the order of the columns; then runs that begin before one.
  for (const bool after : {true, false}) {
    for (const std::size_t k : fieldsByColumn(fields)) {
      const ReadField& f = fields[k];
      if (!f.number || !claims[k].empty()) continue;
      ColumnSpan span = valuesOf(k);
      if (span.empty()) continue;
      const int last = f.firstColumn + f.width - 1;
      if (after && span.last == last && !read(last + 1) && figure(last + 1)) {
        while (figure(span.last + 1)) ++span.last;
        claims[k] = span;
      }
      if (!after && span.first == f.firstColumn && !read(f.firstColumn - 1) && figure(f.firstColumn - 1)) {
        while (span.first > 1 && figure(span.first - 1)) --span.first;
        claims[k] = span;
      }
    }
  }
  std::vector<ColumnSpan> spans(fields.size());
  for (std::size_t k = 0; k < fields.size(); ++k) spans[k] = claims[k].empty() ? valuesOf(k) : claims[k];
  return spans;
}

// A format that reads the record that the traced read `trace` refused for a value written wider
// than its field (ReadTrace::widerText), with the field of that value widened over the columns it
// takes as written (spannedFormat: the field beside giving way where its own value stands clear),
// every other field where it was; read again with it, a further value wider than its field widens
// its own, and so on. Where the fields so widened do not read it, the values typed as words apart,
// each field over its word. Named only when the record converts with it, each field that it moves
// holds its value as written and the run takes its values; `widened` then names the items whose
// fields it widens. Nothing when a value runs into the value beside it, the format scales its
// numbers, holds a text or reads a field under BZ.
// With `wordsAlone`, the values typed as words apart are tried whatever the refusal.
std::optional<std::string> widerFieldFormat(const RecordKind& kind, const ReadTrace& trace,
                                            std::string_view record, std::vector<std::size_t>& widened,
                                            bool wordsAlone = false) {
  widened.clear();
  if (!kind.read || kind.format == nullptr || (!wordsAlone && widerColumns(trace, record).empty()))
    return std::nullopt;
  const std::string_view text = formatText(*kind.format);
  ReadTrace blank;
  kind.read(*kind.format, std::string(kInputRecordLength, ' '), blank);
  std::vector<ReadField> fields = blank.fields;
  fields.insert(fields.end(), blank.laterFields.begin(), blank.laterFields.end());
  for (const ReadField& f : fields) {
    if (f.record != 0 || f.width <= 0 || f.blankZero) return std::nullopt;
  }
  const int textBytes = static_cast<int>(std::max<std::size_t>(kind.textBytes, 1));
  // The fields placed over `spans`, and the record read with them: the format where each field
  // moved holds the value that stands in its columns as written, and the run takes the values.
  ReadTrace again;
  const auto tried = [&](const std::vector<ColumnSpan>& spans) -> std::optional<std::string> {
    const std::optional<std::string> out = spannedFormat(text, fields, spans, textBytes);
    const std::optional<Format> candidate = out ? parsedFormat(*out) : std::nullopt;
    again = ReadTrace();
    if (!candidate || kind.read(*candidate, record, again) == ReadStatus::error) return std::nullopt;
    widened.clear();
    for (std::size_t k = 0; k < fields.size(); ++k) {
      const ColumnSpan& span = spans[k];
      if (span.empty() ||
          (span.first >= fields[k].firstColumn && span.last < fields[k].firstColumn + fields[k].width))
        continue;
      const ReadField* read = again.field(fields[k].item);
      const std::string_view typed = record.substr(static_cast<std::size_t>(span.first - 1),
                                                   static_cast<std::size_t>(span.last - span.first + 1));
      if (read == nullptr || trimmed(ReadTrace::text(record, *read)) != typed) return std::nullopt;
      widened.push_back(fields[k].item);
    }
    // The run takes its values too (a latitude of -101.609 is no place's).
    std::vector<ItemValue> values;
    if (widened.empty() || (kind.take && !kind.take(*candidate, record, values))) return std::nullopt;
    return out;
  };
  // The columns of each value as written: those of the values wider than their fields, claimed by
  // their items, and for every other item what stands in its field outside them.
  std::vector<std::pair<std::size_t, ColumnSpan>> claims;
  const ReadTrace* refused = &trace;
  if (!wordsAlone) {
    for (std::size_t round = 0; round < fields.size(); ++round) {
      const ColumnSpan wider = widerColumns(*refused, record);
      if (wider.empty()) break;
      const auto item = static_cast<std::size_t>(refused->widerItem);
      if (std::any_of(claims.begin(), claims.end(), [item](const auto& c) { return c.first == item; })) break;
      claims.emplace_back(item, wider);
      std::vector<ColumnSpan> spans(fields.size());
      for (std::size_t k = 0; k < fields.size(); ++k) {
        std::vector<ColumnSpan> others;
        ColumnSpan own;
        for (const auto& [claimant, span] : claims) {
          if (claimant == fields[k].item) {
            own = span;
          } else {
            others.push_back(span);
          }
        }
        ColumnSpan span =
            valueSpan(record, fields[k].firstColumn, fields[k].firstColumn + fields[k].width - 1, others);
        if (!own.empty())
          span =
              span.empty() ? own : ColumnSpan{std::min(span.first, own.first), std::max(span.last, own.last)};
        spans[k] = span;
      }
      if (const std::optional<std::string> out = tried(spans)) return out;
      if (again.failedItem < 0) break;
      refused = &again;
    }
  }
  if (const std::optional<std::string> out = tried(runSpans(record, fields))) return out;
  if (const std::optional<std::vector<ColumnSpan>> words = wordSpans(record, fields)) {
    if (const std::optional<std::string> out = tried(*words)) return out;
  }
  widened.clear();
  return std::nullopt;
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

// `refusal`, that of a whole number that goes on past the last field with a point (`refused`), with
// what a whole number is, right after the field and its value: "12.0" in the count's field is no
// count, nor a magnitude moved into its columns. As they are where other words say what to mend (a
// byte-order mark, TABs).
RecordRefusal withWholeNumberNote(const RecordKind& kind, const ReadTrace& refused, std::string_view record,
                                  RecordRefusal refusal) {
  const std::string alone = refusedFieldText(kind.names, refused, record);
  if (refusedMarkColumn(refused, record) > 0 || !refusal.before.starts_with(alone)) return refusal;
  const std::string name = fieldItemName(kind.names, static_cast<std::size_t>(refused.failedItem));
  const std::string note = ": a " + name + " is written as a whole number";
  refusal.before.insert(alone.size(), note);
  return refusal;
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

void appendRefusal(RecordRefusal& refusal, std::string_view separator, const RecordRefusal& more) {
  if (more.empty()) return;
  if (refusal.cause == RefusalCause::other) refusal.cause = more.cause;
  if (!refusal.mend) refusal.mend = more.mend;
  if (refusal.brief.empty()) refusal.brief = more.brief;
  if (refusal.advice || !more.advice) {
    refusal.add(std::string(separator) + more.words());
    return;
  }
  refusal.before += separator;
  refusal.before += more.before;
  refusal.advice = more.advice;
  refusal.after = more.after;
}

RecordRefusal movedByBytes(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                           int column, const RefusalWords& refused) {
  int shift = 0;
  RecordRefusal moved;
  appendRefusal(moved, "; ", byteColumnsNote(kind, trace, record, column, shift, refused));
  return moved;
}

namespace {

// The read `trace` of `record` with the whole number (one of `items`) in the last field that goes on
// past it with a point and digits refused (pastLastFieldFault); none when there is none.
std::optional<ReadTrace> pastLastFieldTrace(const ReadTrace& trace, std::string_view record,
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
    return refused;
  }
  return std::nullopt;
}

}  // namespace

RecordRefusal pastLastFieldFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                                 std::span<const std::size_t> items) {
  const std::optional<ReadTrace> refused = pastLastFieldTrace(trace, record, items);
  if (!refused) return {};
  // What is refused so, by which the bytes of a locality are seen to move the value past the field.
  const RefusalWords plain = [&kind, items](std::string_view text, const Format* format) {
    ReadTrace again;
    if (kind.read(format != nullptr ? *format : *kind.format, text, again) == ReadStatus::error)
      return refusedFieldText(kind.names, again, text);
    const std::optional<ReadTrace> past = pastLastFieldTrace(again, text, items);
    return past ? refusedFieldText(kind.names, *past, text) : std::string();
  };
  return withWholeNumberNote(kind, *refused, record, refusalOfRead(kind, *refused, record, plain));
}

namespace {

// The read's own words first; a mark, TABs, a wider layout, a date's separator and the bytes of
// UTF-8 letters then decide what the words add (record_refusals.h); `plain` what is refused, by which
// the bytes are seen to move it.
RecordRefusal refusalOfRead(const RecordKind& kind, const ReadTrace& trace, std::string_view record,
                            const RefusalWords& plain) {
  const std::span<const std::string_view> itemNames = kind.names;
  std::string fault = refusedFieldText(itemNames, trace, record);
  if (refusedMarkColumn(trace, record) > 0) return {fault};  // the words of the mark say what to mend
  const ReadField* failed =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  const ValueFault* v = trace.value ? &*trace.value : nullptr;
  {
    int end = v != nullptr ? v->last : 0;
    if (failed != nullptr && failed->record == 0)
      end = std::max(end, failed->firstColumn + failed->width - 1);
    // Written as an editor shows it, the record is to be taken whole (its values too), where the
    // kind has the run's reader.
    const RecordRefusal tabs = tabsWords(kind, record, end, [&kind](std::string_view text) {
      std::vector<ItemValue> values;
      return kind.take ? kind.take(*kind.format, text, values) : converts(kind, text);
    });
    // A TAB between two characters of a number is named by the read's own words, which say why.
    const bool inside = v != nullptr && v->kind == ValueFault::Kind::tabInside;
    if (!tabs.empty() && (tabs.advice || !inside)) {
      ReadTrace byTabs = trace;
      byTabs.fault = tabs.before;
      byTabs.widerItem = -1;
      RecordRefusal refusal{refusedFieldText(itemNames, byTabs, record), tabs.advice};
      refusal.after = tabs.after;
      refusal.cause = tabs.cause;
      return refusal;
    }
  }
  // A part of a date typed as unknown ("?", "--"): no digit in its field. An hour or a minute left
  // blank would read 0, a time of the day, so theirs is 99.
  if (failed != nullptr && failed->record == 0 &&
      std::find(kind.dateParts.begin(), kind.dateParts.end(), static_cast<std::size_t>(trace.failedItem)) !=
          kind.dateParts.end()) {
    const std::string written = ReadTrace::text(record, *failed);
    if (!isBlankText(written) && written.find_first_of("0123456789") == std::string::npos) {
      const std::string part = fieldItemName(itemNames, static_cast<std::size_t>(trace.failedItem));
      if (part == "hour" || part == "minute") return {fault + ": an unknown " + part + " is written 99"};
      return {fault + ": an unknown part of a date is written 0 or left blank"};
    }
  }
  const int column = v != nullptr ? v->first : failed != nullptr ? failed->firstColumn : 0;
  int shift = 0;
  const RecordRefusal bytes = byteColumnsNote(kind, trace, record, column, shift, plain);
  bool shownWithin = v == nullptr;
  if (v != nullptr && shift > 0) {
    const ReadField& f = trace.fields[v->field];
    shownWithin = v->first - shift >= f.firstColumn && v->last - shift < f.firstColumn + f.width;
  }
  // A value written across the border of two fields that its own field can hold is written within
  // it; a wider one needs wider fields.
  LayoutAdvice unnamed;
  unnamed.named = false;
  RecordRefusal reading =
      endingInAdvice("", "a " + std::string(kind.card) + " with wider fields reads it", unnamed);
  if (trace.widerReading == WiderReading::ownField) {
    reading = {"written within one field, it is read"};
  } else if (std::vector<std::size_t> items;
             const std::optional<std::string> wider = widerFieldFormat(kind, trace, record, items)) {
    std::string widened;
    for (std::size_t k = 0; k < items.size(); ++k) {
      widened += (k == 0 ? "" : k + 1 == items.size() ? " and " : ", ") + fieldItemName(itemNames, items[k]);
    }
    LayoutAdvice advice;
    advice.format = *wider;
    reading = endingInAdvice("",
                             "the " + std::string(kind.card) + " " + *wider + ", whose " + widened +
                                 (items.size() == 1 ? " field holds it" : " fields hold their values") +
                                 ", reads it",
                             advice);
  }
  if (v != nullptr && v->kind == ValueFault::Kind::beginsBefore && v->other < 0 &&
      trace.widerText.starts_with('-') &&
      std::find(kind.neverNegative.begin(), kind.neverNegative.end(),
                static_cast<std::size_t>(trace.failedItem)) != kind.neverNegative.end()) {
    // A minus sign before a month, a day, ... : wider fields would read a value that is refused in
    // its turn. Left out, or as the same separator on each side of the empty field before, the
    // value is read.
    const std::string name = fieldItemName(itemNames, static_cast<std::size_t>(trace.failedItem));
    reading = {"the " + name + " is never below 0: leave column " + std::to_string(v->column) + " blank"};
    if (const ReadField* empty = separatedEmptyField(kind, trace, record)) {
      reading.add(", or write the same sign before the empty " + fieldItemName(itemNames, empty->item) +
                  " (column " + std::to_string(empty->firstColumn - 1) + ") as after it, a separator");
    }
  }
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && v->twoValues &&
      (bytes.empty() || !shownWithin)) {
    // Characters on each side of the border that could each be a value: a blank between the two
    // first, and the one value they make, where a field reads it, as the other reading.
    ReadTrace apart = trace;
    apart.widerItem = -1;
    const std::string alone = refusedFieldText(itemNames, apart, record);
    RecordRefusal blank{alone + ", or two values that meet at it: leave a blank between the two values"};
    if (trace.widerReading == WiderReading::none) return blank;
    blank.add(fault.substr(alone.size()));
    appendRefusal(blank, ": if it is one value, ", reading);
    return blank;
  }
  if (trace.widerReading != WiderReading::none && (bytes.empty() || !shownWithin)) {
    RecordRefusal refusal{fault};
    appendRefusal(refusal, ": ", reading);
    refusal.add(swappedAsWritten(kind, trace, record));
    return refusal;
  }
  if (v != nullptr && v->kind == ValueFault::Kind::acrossBorder && trace.widerItem >= 0 &&
      trace.widerReading == WiderReading::none)
    fault += ": write each value within its own field";
  RecordRefusal refusal{fault};
  appendRefusal(refusal, "; ", bytes);
  return refusal;
}

}  // namespace

RecordRefusal conversionRefusal(const RecordKind& kind, const ReadTrace& trace, std::string_view record) {
  // What the read refuses, by which the bytes are seen to move it.
  const RefusalWords plain = [&kind](std::string_view text, const Format* format) {
    ReadTrace again;
    if (kind.read(format != nullptr ? *format : *kind.format, text, again) != ReadStatus::error)
      return std::string();
    return refusedFieldText(kind.names, again, text);
  };
  return refusalOfRead(kind, trace, record, plain);
}

std::string conversionFault(const RecordKind& kind, const ReadTrace& trace, std::string_view record) {
  return conversionRefusal(kind, trace, record).words();
}

std::optional<std::string> typedLayoutFormat(const RecordKind& kind, std::string_view record) {
  if (!kind.read || kind.format == nullptr) return std::nullopt;
  ReadTrace trace;
  if (kind.read(*kind.format, record, trace) == ReadStatus::error) {
    std::vector<std::size_t> widened;
    if (std::optional<std::string> wider = widerFieldFormat(kind, trace, record, widened)) return wider;
  }
  std::vector<std::size_t> widened;
  return widerFieldFormat(kind, trace, record, widened, true);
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

RecordRefusal withTabs(const RecordKind& kind, std::string_view record, RecordRefusal fault,
                       const std::function<bool(std::string_view)>& accepted) {
  appendRefusal(fault, "; ", tabsWords(kind, record, static_cast<int>(record.size()), accepted));
  return fault;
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
