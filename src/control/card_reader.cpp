#include "control/card_reader.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <string>
#include <vector>

#include "control/comment_copy.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/field_fault.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/user_file_line.h"
#include "processing/event_input.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The most fields that a card or one of its further lines lays out (ATTLOC has ten).
constexpr std::size_t kMaxLayoutFields = 16;

bool isCapitalLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The first 200 columns of a line, trailing blanks trimmed, as the restart keeps a line.
std::string trimmedLine(std::string_view line) {
  const FixedText<kCardLineLength> text(line);
  const std::string_view view = text.view();
  const std::size_t end = view.find_last_not_of(' ');
  return std::string(view.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The first column that the check of a card's fields looks at: the column after its keyword and
// after the letters that go on from it (a card is matched on its keyword alone, so "GMTX" is the
// GMT card), at most column 10, which no card reads: a value begun there would be read as its tail.
int firstCheckedColumn(const CardReader& reader, const CardDefinition& card) {
  int column = static_cast<int>(card.keyword.size()) + 1;
  if (column > kKeywordColumns || card.keyword.back() == ' ') return column;
  while (column < kKeywordColumns && isCapitalLetter(reader.cardLine[static_cast<std::size_t>(column - 1)]))
    ++column;
  return column;
}

// The fields of a layout (of its first record), from the read of a blank record.
std::vector<ReadField> layoutFields(const Format& format) {
  std::array<double, kMaxLayoutFields> probe{};
  ReadTrace trace;
  readRecordTraced(format, std::string_view(), trace, probe);
  std::vector<ReadField> fields;
  for (const ReadField& field : trace.fields) {
    if (field.record != 0 || fields.size() == kMaxLayoutFields) break;
    fields.push_back(field);
  }
  return fields;
}

// Why the fields of `line`, laid out by `format`, cannot be taken as written; empty when they can.
// The items are of the kinds of the fields: I a whole number, A a text of the field's width, any
// other a real. The traced read refuses a value that does not stand in its field and a field that
// cannot be converted, naming the columns and why, with the text (`quoted`) or without it
// (unquotedCardValueReason); `unreadable` tells the second. When the fields can be taken, `values`
// (when not null) is the line with the columns of the fields alone, every other column blank,
// trailing blanks trimmed.
std::string fieldsFault(std::string_view line, const Format& format, const FieldRules& rules,
                        bool& unreadable, bool quoted = true, std::string* values = nullptr) {
  unreadable = false;
  std::array<int, kMaxLayoutFields> whole{};
  std::array<double, kMaxLayoutFields> real{};
  std::array<std::string, kMaxLayoutFields> text;
  InputItems items;
  std::size_t count = 0;
  ReadTrace trace;
  for (const ReadField& field : layoutFields(format)) {
    if (field.descriptor == 'I') {
      items.add(whole[count]);
    } else if (field.descriptor == 'A') {
      text[count].assign(static_cast<std::size_t>(std::max(field.width, 1)), ' ');
      items.add(text[count]);
    } else {
      items.add(real[count]);
    }
    ++count;
  }
  if (items.readTraced(format, line, rules, trace) != ReadStatus::error) {
    if (values == nullptr) return {};
    values->clear();
    for (const ReadField& field : trace.fields) {
      const auto first = static_cast<std::size_t>(field.firstColumn - 1);
      if (field.record != 0 || first >= line.size()) break;
      if (values->size() < first) values->resize(first, ' ');
      values->replace(first, std::string::npos, line.substr(first, static_cast<std::size_t>(field.width)));
    }
    *values = trimmedLine(*values);
    return {};
  }
  unreadable = !trace.value.has_value();
  if (const int mark = refusedMarkColumn(trace, line); mark > 0) return innerMarkWords(mark);
  return quoted ? cardValueReason(line, trace) : unquotedCardValueReason(line, trace);
}

// The fields of the card on the current line, read from column 11 by its layout under the card
// rules (fieldsFault).
std::string cardFieldsFault(const CardReader& reader, const CardDefinition& card, bool& unreadable) {
  FieldRules rules;
  rules.skipped = FieldRules::Skipped::blank;
  rules.after = FieldRules::After::card;
  rules.firstColumn = firstCheckedColumn(reader, card);
  rules.numbersAfterFields = card.numbersAfterFields;
  const Format format("(10X," + std::string(cardLayout(reader, card)) + ")");
  return fieldsFault(reader.lineAsRead, format, rules, unreadable);
}

// The bad-value report of the card's line: one console record of "ICODE N.", the card count, columns
// 1-10 of the line, " CODE -", columns 11-200 and "-"; Ierrmod becomes 1. No pause. A TAB is shown by
// name.
void badValueReport(RunContext& ctx, const CardReader& reader) {
  const FixedText<kCardLineLength>& shown = reader.cardLine;
  ctx.console.list("ICODE N.", reader.cardCount, tabsNamed(shown.view().substr(0, kKeywordColumns)),
                   " CODE -", tabsNamed(shown.view().substr(kKeywordColumns)), "-");
  ctx.params.Ierrmod = 1;
}

}  // namespace

bool matchesKeyword(const CardReader& reader, std::string_view keyword) {
  return reader.cardLine.view().substr(0, keyword.size()) == keyword;
}

bool isCardLine(std::string_view line) {
  // The columns that a keyword takes, blank-padded (FSELECTIONF, the longest, takes 11).
  std::array<char, 16> start;
  start.fill(' ');
  std::copy_n(line.begin(), std::min(line.size(), start.size()), start.begin());
  for (std::size_t i = 0; i < kKeywordColumns; ++i) {
    char& c = start[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!isCapitalLetter(c) && !(c >= '0' && c <= '9') && c != ' ' && c != '-' && c != '&' && c != '%')
      return false;
  }
  const std::string_view columns(start.data(), start.size());
  for (const auto& cards : {passOneCards(), dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      assert(card.keyword.size() <= columns.size());
      if (columns.starts_with(card.keyword)) return true;
    }
  }
  return false;
}

bool isCommentLine(std::string_view line) {
  return !line.empty() && (line[0] == ' ' || line[0] == '%' || line[0] == '#');
}

std::optional<CardText> cardTextOf(std::string_view line) {
  if (!isCardLine(line)) return std::nullopt;
  return CardText(trimmedLine(line));
}

CardReader::~CardReader() {
  wipeBytes(&cardLine[0], cardLine.size());
  wipeString(lineAsRead);
}

bool gateOpen(const RunContext& ctx, CardGate gate) {
  switch (gate) {
    case CardGate::none:
      return true;
    case CardGate::advanced:
      return ctx.params.advancedMode;
    case CardGate::version4:
      return ctx.params.version4;
    case CardGate::advancedVersion4:
      return ctx.params.advancedMode && ctx.params.version4;
  }
  return false;
}

const CardDefinition* cardOfLine(const RunContext& ctx, const CardReader& reader) {
  for (const CardDefinition& card : passOneCards()) {
    // A pass-1 card whose gate is closed (COMPCATT after VERS3) is passed over in both passes.
    if (matchesKeyword(reader, card.keyword)) return gateOpen(ctx, card.gate) ? &card : nullptr;
  }
  for (const auto& cards : {dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      if (matchesKeyword(reader, card.keyword) && gateOpen(ctx, card.gate)) return &card;
    }
  }
  return nullptr;
}

std::string_view cardLayout(const CardReader& reader, const CardDefinition& card) {
  return card.layoutOf != nullptr ? card.layoutOf(reader) : card.layout;
}

std::string cardName(const CardDefinition& card) {
  return std::string(card.keyword.substr(0, card.keyword.find_last_not_of(' ') + 1));
}

std::string cardValueFault(const CardReader& reader, const CardDefinition& card) {
  if (card.value == CardValue::none) return {};
  const std::string_view line = reader.lineAsRead;
  const std::size_t nul = line.find('\0', kKeywordColumns);
  if (nul != std::string_view::npos) {
    return "a NUL byte in column " + std::to_string(nul + 1) +
           ", which no file name and no value of a card can hold";
  }
  if (card.value == CardValue::fields) {
    // A field that cannot be converted is the handler's to report, when it reads the value.
    bool unreadable = false;
    std::string fault = cardFieldsFault(reader, card, unreadable);
    return unreadable ? std::string() : fault;
  }
  std::size_t end = line.size();
  while (end > 0 && isBlank(line[end - 1])) --end;
  if (end > static_cast<std::size_t>(kCardLineLength)) {
    return "the value goes on beyond column " + std::to_string(kCardLineLength) +
           ", the last that the card reads, to column " + std::to_string(end) +
           ": a longer value is refused, never cut";
  }
  const std::string_view value = valueText(reader);
  const bool blank = isBlankText(value);
  if (card.value == CardValue::fileName && blank) return "the value is blank: it names no file";
  if (card.value == CardValue::eventFormat || card.value == CardValue::pointFormat) {
    const std::string fault = inputFormatFault(value, card.value == CardValue::eventFormat, kKeywordColumns);
    if (const int mark = innerMarkColumn(line, kCardLineLength); !fault.empty() && mark > kKeywordColumns)
      return innerMarkWords(mark);
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string cardReadFault(const CardReader& reader, const CardDefinition& card) {
  bool unreadable = false;
  return cardFieldsFault(reader, card, unreadable);
}

std::string furtherLineFault(std::string_view line, std::string_view layout, std::string* values) {
  FieldRules rules;
  rules.after = FieldRules::After::card;
  bool unreadable = false;
  return fieldsFault(line, Format(layout), rules, unreadable, false, values);
}

void placeWord(std::string& line, int column, std::string_view word) {
  const auto first = static_cast<std::size_t>(column - 1);
  if (line.size() < first + word.size()) line.resize(first + word.size(), ' ');
  line.replace(first, word.size(), word);
}

std::optional<std::string> keptFurtherLine(std::string_view line, std::string_view layout,
                                           std::string_view word) {
  std::string kept;
  if (!furtherLineFault(line, layout, &kept).empty()) return std::nullopt;
  if (!word.empty() && line.starts_with(word)) placeWord(kept, 1, word);
  return kept;
}

void cardErrorLine(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view why) {
  ctx.console.line(" " + tabsNamed(what) + " (line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat): " + tabsNamed(why));
}

void noteCardError(RunContext& ctx, const CardReader& reader) {
  if (std::optional<CardText> card = cardTextOf(reader.lineAsRead)) {
    ctx.cardErrors.note(ctx.console, reader.lineNumber, std::move(*card));
  } else {
    ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);
  }
}

void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what,
                     std::string_view fault) {
  noteCardError(ctx, reader);
  badValueReport(ctx, reader);
  cardErrorLine(ctx, reader, what, fault);
}

void refuseFurtherLine(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view why,
                       RowReading row) {
  ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);
  keepLineNumber(ctx, reader, row);
  badValueReport(ctx, reader);
  cardErrorLine(ctx, reader, what, why);
}

void refuseCard(RunContext& ctx, const CardReader& reader, std::string_view why) {
  refuseCardValue(ctx, reader, cardName(*reader.card), why);
}

std::string_view valueText(const CardReader& reader) { return cardColumns(reader, 11, kCardLineLength); }

std::string_view cardColumns(const CardReader& reader, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kCardLineLength);
  if (last < first) return {};
  return reader.cardLine.view().substr(static_cast<std::size_t>(first - 1),
                                       static_cast<std::size_t>(last - first + 1));
}

bool readCardFileLine(RunContext& ctx, int number, WipedString& line) {
  wipeString(line);
  int linesRead = number - 1;
  if (!readUserFileLine(ctx.units, ctx.params.unitWords.inpparm, line, linesRead)) return false;
  return number != 1 || otherEncodingFault(line).empty();  // a file in UTF-16 holds no card line
}

void keepCardLine(RunContext& ctx, const CardReader& reader, std::string_view line, RowReading row) {
  ctx.cardLines.push_back({reader.lineNumber, trimmedLine(line), true, row});
}

void keepLineNumber(RunContext& ctx, const CardReader& reader, RowReading row) {
  if (reader.pass == 2) ctx.cardLines.push_back({reader.lineNumber, std::string(), false, row});
}

void writeCopiedLine(RunContext& ctx, std::string_view line) {
  ctx.units.writeLine(ctx.params.unitWords.outparm, FixedText<kCardLineLength>(line).view());
  ++ctx.heldComments.copyLines;
}

bool readFurtherLine(RunContext& ctx, CardReader& reader, WipedString& line) {
  do {
    if (!readCardFileLine(ctx, reader.lineNumber + 1, line)) return false;
    ++reader.lineNumber;
  } while (reader.adminCheck.classify(line) != AdminLine::ordinary);
  return true;
}

void keepFurtherLine(RunContext& ctx, CardReader& reader, std::string_view kept, RowReading row) {
  if (reader.pass == 2) keepCardLine(ctx, reader, kept, row);
  if (reader.copiedLines > 0) {
    writeCopiedLine(ctx, kept);
    ++reader.copiedLines;
  }
}

bool readBlockLine(RunContext& ctx, CardReader& reader, WipedString& line) {
  while (readFurtherLine(ctx, reader, line)) {
    if (line.empty() || (line[0] != '%' && line[0] != '#')) return true;
    // A comment passed over, copied as the comments between the cards are, and not kept for the
    // restart either.
    if (reader.copiedLines <= 0 ||
        copyComment(ctx, reader.adminCheck, reader.lineNumber, line) != CommentCopy::write)
      continue;
    writeCopiedLine(ctx, line);
    ++reader.copiedLines;
  }
  return false;
}

void keepPassedOverLine(RunContext& ctx, CardReader& reader, std::string_view line, RowReading row) {
  if (reader.pass == 2) keepCardLine(ctx, reader, "", row);
  if (reader.copiedLines <= 0) return;
  // The copy keeps a line in its place, so that it reads back as the same cards: the comment as read
  // where the rule of the comments copies it, a blank line otherwise.
  const CommentCopy copy = isCommentLine(line) ? copyComment(ctx, reader.adminCheck, reader.lineNumber, line)
                                               : CommentCopy::leftOut;
  if (copy == CommentCopy::held) {
    ctx.heldComments.comments.back().blankWhenLeftOut = true;
    return;
  }
  writeCopiedLine(ctx, copy == CommentCopy::write ? line : std::string_view());
  ++reader.copiedLines;
}

void takeBackCopiedLine(RunContext& ctx, CardReader& reader) {
  if (reader.copiedLines <= 0) return;
  const int unit = ctx.params.unitWords.outparm;
  takeBackHeldLines(ctx, reader.copiedLines);
  for (; reader.copiedLines > 0; --reader.copiedLines) ctx.units.backspace(unit);
  ctx.units.endfile(unit);
}

bool readSelectionDate(RunContext& ctx, CardReader& reader, std::string_view what, std::string_view line,
                       RowReading row, EventDate& date, int& dateLine) {
  date = EventDate{9999, 0, 0, 0, 0};
  dateLine = 0;
  const std::optional<std::string> kept = row(line);
  if (kept && readRecord(Format(kSelectionDateLayout), line, date.year, date.month, date.day, date.hour,
                         date.minute) != ReadStatus::error) {
    keepFurtherLine(ctx, reader, *kept, row);
    dateLine = reader.lineNumber;
    return true;
  }
  refuseFurtherLine(ctx, reader, what, furtherLineFault(line, kSelectionDateLayout), row);
  return false;
}

std::string selectionCountFault(int count, bool quoted) {
  if (count <= kMaxSelectedEvents) return {};
  return "the number of dates " + (quoted ? std::to_string(count) + " " : std::string()) +
         "(columns 13-17) is above " + std::to_string(kMaxSelectedEvents) +
         ", the most that a selection holds";
}

bool batchSafePath(std::string_view value) { return !batchUnsafeCharacter(value, true).has_value(); }

std::optional<NameCharacter> batchUnsafeCharacter(std::string_view value, bool path) {
  for (std::size_t at = 0; at < value.size();) {
    const NameCharacter c = nameCharacterAt(value, at);
    if (isControlCharacter(c)) return c;
    if (c.code == '&' || c.code == '|' || c.code == '<' || c.code == '>' || c.code == '^' || c.code == '%')
      return c;
    if (path && c.code == '"') return c;
    at += c.length;
  }
  // Quotes that do not pair up leave the rest of the batch line quoted.
  if (std::count(value.begin(), value.end(), '"') % 2 != 0) return NameCharacter{'"', 1};
  return std::nullopt;
}

bool refuseBatchUnsafe(RunContext& ctx, const CardReader& reader, bool path) {
  const std::string_view value = valueText(reader);
  const std::optional<NameCharacter> unsafe = batchUnsafeCharacter(value, path);
  if (!unsafe) return false;
  const char32_t refused = unsafe->code;
  std::string shown;
  if (isControlCharacter(*unsafe)) {
    // A byte of its own (0x1B), or a character of UTF-8 (U+009B, U+2028).
    shown = refused < 0x80 ? "the control character 0x" + hexDigits(refused, 2)
                           : "the control character U+" + hexDigits(refused, 4);
  } else {
    shown = "\"" + std::string(1, static_cast<char>(refused)) + "\"";
  }
  // Its column, for a character that stands in the value (a double quote without its pair is the
  // last one).
  std::size_t at = std::string_view::npos;
  if (refused < 0x80) at = refused == '"' ? value.rfind('"') : value.find(static_cast<char>(refused));
  if (at != std::string_view::npos) shown += " (column " + std::to_string(at + 1 + kKeywordColumns) + ")";
  std::string_view why = "the value goes into batch lines, where cmd would act on it";
  if (refused == '"') {
    why = path ? "a folder or file name cannot hold it"
               : "a double quote without its pair turns the rest of a batch line into quoted text";
  }
  refuseCard(ctx, reader, shown + " refused: " + std::string(why));
  return true;
}

}  // namespace quelt
