#include "control/card_reader.h"

#include <algorithm>
#include <array>
#include <string>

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

// Why the fields of `line`, laid out by `format`, cannot be taken as written; empty when they can.
// The items are of the kinds of the fields: I a whole number, A a text of the field's width, any
// other a real. The traced read refuses a value that does not stand in its field and a field that
// cannot be converted, naming the columns, the text and why; `unreadable` tells the second.
std::string fieldsFault(std::string_view line, const Format& format, const FieldRules& rules,
                        bool& unreadable) {
  unreadable = false;
  // The fields of the layout, from the read of a blank record.
  std::array<double, kMaxLayoutFields> probe{};
  ReadTrace trace;
  readRecordTraced(format, std::string_view(), trace, probe);

  std::array<int, kMaxLayoutFields> whole{};
  std::array<double, kMaxLayoutFields> real{};
  std::array<std::string, kMaxLayoutFields> text;
  InputItems items;
  std::size_t count = 0;
  for (const ReadField& field : trace.fields) {
    if (field.record != 0 || count == kMaxLayoutFields) break;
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
  if (items.readTraced(format, line, rules, trace) != ReadStatus::error) return {};
  unreadable = !trace.value.has_value();
  if (const int mark = refusedMarkColumn(trace, line); mark > 0) return innerMarkWords(mark);
  return cardValueReason(line, trace);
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

// The bad-value report: one console record of "ICODE N.", the card count, columns 1-10 of the line,
// " CODE -", columns 11-200 and "-"; Ierrmod becomes 1. No pause. A TAB is shown by name.
void badValueReport(RunContext& ctx, const CardReader& reader, std::string_view line) {
  const FixedText<kCardLineLength> shown(line);
  ctx.console.list("ICODE N.", reader.cardCount, tabsNamed(shown.view().substr(0, kKeywordColumns)),
                   " CODE -", tabsNamed(shown.view().substr(kKeywordColumns)), "-");
  ctx.params.Ierrmod = 1;
}

}  // namespace

bool matchesKeyword(const CardReader& reader, std::string_view keyword) {
  return reader.cardLine.view().substr(0, keyword.size()) == keyword;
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

std::string furtherLineFault(std::string_view line, std::string_view layout) {
  FieldRules rules;
  rules.after = FieldRules::After::card;
  bool unreadable = false;
  return fieldsFault(line, Format(layout), rules, unreadable);
}

void cardErrorLine(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view why) {
  ctx.console.line(" " + tabsNamed(what) + " (line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat): " + tabsNamed(why));
}

void noteCardError(RunContext& ctx, const CardReader& reader, std::string_view line) {
  const FixedText<kCardLineLength> text(line.empty() ? std::string_view(reader.lineAsRead) : line);
  const std::string_view view = text.view();
  ctx.cardErrors.note(ctx.console, reader.lineNumber,
                      std::string(view.substr(0, view.find_last_not_of(' ') + 1)));
}

namespace {

// The refusal of a further line that could hold the administrator password, by its number alone:
// the bad-value report of the card's own line, then `why`.
void refuseUnshownLine(RunContext& ctx, const CardReader& reader, std::string_view what,
                       std::string_view why) {
  ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);
  badValueReport(ctx, reader, reader.cardLine.view());
  cardErrorLine(ctx, reader, what, why);
}

}  // namespace

void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view fault,
                     std::string_view line) {
  if (reader.furtherLineUnshown) {
    refuseUnshownLine(
        ctx, reader, what,
        "it cannot be read so; it could hold a part of the administrator password, so it is not "
        "shown");
    return;
  }
  noteCardError(ctx, reader, line);
  badValueReport(ctx, reader, line.empty() ? std::string_view(reader.cardLine.view()) : line);
  cardErrorLine(ctx, reader, what, fault);
}

bool refuseHiddenFurtherLine(RunContext& ctx, const CardReader& reader, std::string_view what) {
  if (!reader.adminCheck.enabled() || !reader.furtherLineUnshown) return false;
  refuseUnshownLine(ctx, reader, what,
                    "it could hold a part of the administrator password, so it is neither taken nor shown");
  return true;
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

bool readCardFileLine(RunContext& ctx, int number, std::string& line) {
  int linesRead = number - 1;
  if (!readUserFileLine(ctx.units, ctx.params.unitWords.inpparm, line, linesRead)) return false;
  return number != 1 || otherEncodingFault(line).empty();  // a file in UTF-16 holds no card line
}

void keepCardLine(RunContext& ctx, const CardReader& reader, std::string_view line) {
  const FixedText<kCardLineLength> text(line);
  const std::string_view view = text.view();
  const std::size_t end = view.find_last_not_of(' ');
  ctx.cardLines.push_back(
      {reader.lineNumber, std::string(view.substr(0, end == std::string_view::npos ? 0 : end + 1))});
}

void writeCopiedLine(RunContext& ctx, std::string_view line) {
  ctx.units.writeLine(ctx.params.unitWords.outparm, FixedText<kCardLineLength>(line).view());
  ++ctx.heldComments.copyLines;
}

bool readFurtherLine(RunContext& ctx, CardReader& reader, std::string& line) {
  reader.furtherLineUnshown = false;
  do {
    if (!readCardFileLine(ctx, reader.lineNumber + 1, line)) return false;
    ++reader.lineNumber;
  } while (reader.adminCheck.classify(line) != AdminLine::ordinary);
  reader.furtherLineUnshown = couldHoldPassword(line, reader.adminCheck.rule());
  // A comment among the lines of a card (a '%' or '#' line of a selection block) is copied as the
  // comments between cards are, and not kept for the restart either.
  const bool comment = !line.empty() && (line.front() == '%' || line.front() == '#');
  if (reader.pass == 2 && !comment) keepCardLine(ctx, reader, line);
  if (reader.copiedLines > 0 &&
      (!comment || copyComment(ctx, reader.adminCheck, reader.lineNumber, line) == CommentCopy::write)) {
    writeCopiedLine(ctx, line);
    ++reader.copiedLines;
  }
  return true;
}

void takeBackCopiedLine(RunContext& ctx, CardReader& reader) {
  if (reader.copiedLines <= 0) return;
  const int unit = ctx.params.unitWords.outparm;
  takeBackHeldLines(ctx, reader.copiedLines);
  for (; reader.copiedLines > 0; --reader.copiedLines) ctx.units.backspace(unit);
  ctx.units.endfile(unit);
}

bool readSelectionDate(RunContext& ctx, const CardReader& reader, std::string_view what,
                       std::string_view line, EventDate& date) {
  date = EventDate{9999, 0, 0, 0, 0};
  if (refuseHiddenFurtherLine(ctx, reader, what)) return false;
  const std::string fault = furtherLineFault(line, kSelectionDateLayout);
  if (fault.empty() && readRecord(Format(kSelectionDateLayout), line, date.year, date.month, date.day,
                                  date.hour, date.minute) != ReadStatus::error)
    return true;
  refuseCardValue(ctx, reader, what, fault, line);
  return false;
}

std::string selectionCountFault(int count) {
  if (count <= kMaxSelectedEvents) return {};
  return "the number of dates " + std::to_string(count) + " (columns 13-17) is above " +
         std::to_string(kMaxSelectedEvents) + ", the most that a selection holds";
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
