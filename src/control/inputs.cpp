#include "control/inputs.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/console_io.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "processing/event_input.h"
#include "run/run_context.h"

namespace quelt {

namespace {

bool isCommentLine(const CardReader& reader) {
  const char first = reader.cardLine[0];
  return first == ' ' || first == '%' || first == '#';
}

// A line that could hold the administrator password is never a card line: the password line, and
// a line the check refused or left unchecked, which may be a mistyped password. Such a line is
// never echoed, copied, handed to a handler or shown in a report.
bool isAdministratorLine(CardReader& reader, std::string_view line) {
  return reader.adminCheck.classify(line) != AdminLine::ordinary;
}

// Next line of the card file into the reader; false at the end of the file.
bool nextCardLine(RunContext& ctx, CardReader& reader) {
  if (!readCardFileLine(ctx, reader.lineNumber + 1, reader.lineAsRead)) return false;
  ++reader.lineNumber;
  reader.cardLine = reader.lineAsRead;
  reader.keywordColumnError = false;
  reader.copiedLines = 0;
  return true;
}

// The cards as the run read them, for "RESTART_STATE.DAT": the 200 columns of the line, trailing
// blanks trimmed, with its line number.
void keepCardLine(RunContext& ctx, const CardReader& reader, std::string_view line) {
  const FixedText<kCardLineLength> text(line);
  const std::string_view view = text.view();
  const std::size_t end = view.find_last_not_of(' ');
  ctx.cardLines.push_back(
      {reader.lineNumber, std::string(view.substr(0, end == std::string_view::npos ? 0 : end + 1))});
}

// The echo: a blank, then the 200 columns of the line as read.
void echoCardLine(RunContext& ctx, const CardReader& reader) {
  ctx.units.write(ctx.params.unitWords.outfull, Format("(1X,A)"),
                  FixedText<kCardLineLength>(reader.lineAsRead).view());
}

// Keyword columns: capital letters, digits, blank, '-', '&' and '%' pass; small letters are
// turned into capitals in the card line; anything else is an error (all ten columns are seen).
void checkKeywordColumns(CardReader& reader) {
  reader.keywordColumnError = false;
  for (std::size_t i = 0; i < kKeywordColumns; ++i) {
    char& c = reader.cardLine[i];
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '&' ||
                 c == '%')) {
      reader.keywordColumnError = true;
    }
  }
}

// The line of a card error begins its report (for a restart that refuses the cards).
void noteCardError(RunContext& ctx, const CardReader& reader) {
  const FixedText<kCardLineLength> line(reader.lineAsRead);
  const std::string_view view = line.view();
  ctx.cardErrors.note(ctx.console, reader.lineNumber,
                      std::string(view.substr(0, view.find_last_not_of(' ') + 1)));
}

void cardWarning(RunContext& ctx, const CardReader& reader, std::string_view text,
                 std::string_view why = {}) {
  noteCardError(ctx, reader);
  ctx.console.list("WARNING !");
  ctx.console.list(text, tabsNamed(cardColumns(reader, 1, kKeywordColumns)));
  if (!why.empty()) ctx.console.list(why);
  ctx.console.pause();
  ctx.params.Ierrmod = 1;
}

// Tries the cards of one table; true when one of them took the line.
bool dispatch(RunContext& ctx, CardReader& reader, std::span<const CardDefinition> cards) {
  for (const CardDefinition& card : cards) {
    if (!matchesKeyword(reader, card.keyword) || !gateOpen(ctx, card.gate)) continue;
    reader.card = &card;
    card.handle(ctx, reader);
    return true;
  }
  return false;
}

// A line that could hold the administrator password but is not the password line: a card error
// that names the line by its number and says why it was not taken, never by its text.
void refuseAdministratorLine(RunContext& ctx, const CardReader& reader, AdminLine kind) {
  std::string why;
  if (!reader.adminCheck.enabled()) {
    why = reader.advancedOffReason;
  } else if (kind == AdminLine::unchecked) {
    why = "not checked, only the first " + std::to_string(kAdminMaxVerifications) + " such lines are";
  } else {
    why = "password not recognised";
  }
  ctx.cardErrors.note(ctx.console, reader.lineNumber, std::nullopt);  // never shown
  ctx.console.list("WARNING !");
  ctx.console.list("Line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat not accepted (it could be the administrator-password line, so it is "
                   "not shown): " +
                   why);
  ctx.console.pause();
  ctx.params.Ierrmod = 1;
}

bool isPassOneKeyword(const CardReader& reader) {
  return std::any_of(passOneCards().begin(), passOneCards().end(),
                     [&reader](const CardDefinition& card) { return matchesKeyword(reader, card.keyword); });
}

// For a line that no card took: when it is a card whose gate is closed, the card and why it is
// refused (empty otherwise).
std::string refusedCardReason(const RunContext& ctx, const CardReader& reader) {
  for (const auto& cards : {dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      if (!matchesKeyword(reader, card.keyword)) continue;
      const std::string name(card.keyword.substr(0, card.keyword.find_last_not_of(' ') + 1));
      const bool advanced = card.gate == CardGate::advanced || card.gate == CardGate::advancedVersion4;
      const bool version4 = card.gate == CardGate::version4 || card.gate == CardGate::advancedVersion4;
      std::string why;
      if (version4 && !ctx.params.version4) why = name + " is a version-4 card: the VERS3 card is given";
      if (advanced && !ctx.params.advancedMode) {
        if (!why.empty()) why += "; ";
        why += name + " is an advanced card: " + reader.advancedOffReason;
      }
      return why;
    }
  }
  return {};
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

std::string_view valueText(const CardReader& reader) { return cardColumns(reader, 11, kCardLineLength); }

std::string_view cardColumns(const CardReader& reader, int first, int last) {
  first = std::max(first, 1);
  last = std::min(last, kCardLineLength);
  if (last < first) return {};
  return reader.cardLine.view().substr(static_cast<std::size_t>(first - 1),
                                       static_cast<std::size_t>(last - first + 1));
}

// A TAB of a card is shown by name in every report, as what stands in a column.
void badValueReport(RunContext& ctx, const CardReader& reader) {
  noteCardError(ctx, reader);
  ctx.console.list("ICODE N.", reader.cardCount, tabsNamed(cardColumns(reader, 1, kKeywordColumns)),
                   " CODE -", tabsNamed(valueText(reader)), "-");
  ctx.params.Ierrmod = 1;
}

void badValueReport(RunContext& ctx, const CardReader& reader, std::string_view line) {
  noteCardError(ctx, reader);
  const FixedText<kCardLineLength> shown(line);
  ctx.console.list("ICODE N.", reader.cardCount, tabsNamed(shown.view().substr(0, kKeywordColumns)),
                   " CODE -", tabsNamed(shown.view().substr(kKeywordColumns)), "-");
  ctx.params.Ierrmod = 1;
}

bool readCardFileLine(RunContext& ctx, int number, std::string& line) {
  if (!ctx.units.readLine(ctx.params.unitWords.inpparm, line)) return false;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (number == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
  return true;
}

bool readFurtherLine(RunContext& ctx, CardReader& reader, std::string& line) {
  do {
    if (!readCardFileLine(ctx, reader.lineNumber + 1, line)) return false;
    ++reader.lineNumber;
  } while (isAdministratorLine(reader, line));
  if (reader.pass == 2) keepCardLine(ctx, reader, line);
  if (reader.copiedLines > 0) {
    ctx.units.writeLine(ctx.params.unitWords.outparm, FixedText<kCardLineLength>(line).view());
    ++reader.copiedLines;
  }
  return true;
}

void takeBackCopiedLine(RunContext& ctx, CardReader& reader) {
  if (reader.copiedLines <= 0) return;
  const int unit = ctx.params.unitWords.outparm;
  for (; reader.copiedLines > 0; --reader.copiedLines) ctx.units.backspace(unit);
  ctx.units.endfile(unit);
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
  const std::optional<NameCharacter> unsafe = batchUnsafeCharacter(valueText(reader), path);
  if (!unsafe) return false;
  const char32_t refused = unsafe->code;
  badValueReport(ctx, reader);
  std::string_view keyword = cardColumns(reader, 1, kKeywordColumns);
  keyword = keyword.substr(0, keyword.find_last_not_of(' ') + 1);
  std::string shown;
  if (isControlCharacter(*unsafe)) {
    // A byte of its own (0x1B), or a character of UTF-8 (U+009B, U+2028).
    shown = refused < 0x80 ? "the control character 0x" + hexDigits(refused, 2)
                           : "the control character U+" + hexDigits(refused, 4);
  } else {
    shown = "\"" + std::string(1, static_cast<char>(refused)) + "\"";
  }
  std::string_view why = "the value goes into batch lines, where cmd would act on it";
  if (refused == '"') {
    why = path ? "a folder or file name cannot hold it"
               : "a double quote without its pair turns the rest of a batch line into quoted text";
  }
  ctx.console.line(" " + std::string(keyword) + ": " + shown + " refused: " + std::string(why));
  return true;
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

namespace {

std::string keywordOf(const CardDefinition& card) {
  return std::string(card.keyword.substr(0, card.keyword.find_last_not_of(' ') + 1));
}

// A field of a layout: its columns in the line (from 1) and whether it holds a number.
struct LayoutField {
  int first = 0;
  int last = 0;
  bool number = false;
};

// The fields of one pass through `layout`, placed from column `firstColumn`: a blank record read
// into enough numbers gives each data descriptor its columns.
std::vector<LayoutField> layoutFields(std::string_view layout, int firstColumn) {
  const Format format(layout);
  std::array<double, 64> items{};
  ReadTrace trace;
  readRecordTraced(format, std::string_view(), trace, items);
  std::vector<LayoutField> fields;
  for (const ReadField& field : trace.fields) {
    if (field.record != 0 || field.width <= 0) continue;
    const int first = firstColumn + field.firstColumn - 1;
    fields.push_back({first, first + field.width - 1, field.descriptor != 'A' && field.descriptor != 'L'});
  }
  return fields;
}

// Column `column` (from 1) of the line; a blank beyond its end.
char columnOf(std::string_view line, int column) {
  const auto index = static_cast<std::size_t>(column - 1);
  return column >= 1 && index < line.size() ? line[index] : ' ';
}

bool digitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A word that a number field would take for a number: a digit first, or a sign or a point before one.
bool beginsLikeNumber(std::string_view word) {
  std::size_t i = 0;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) ++i;
  if (i < word.size() && word[i] == '.') ++i;
  return i < word.size() && word[i] >= '0' && word[i] <= '9';
}

std::string columnRange(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::string columnsText(int first, int last) {
  return (first == last ? "column " : "columns ") + columnRange(first, last);
}

// The text of columns first..last, as a message shows it: "4.55" (columns 14-17).
std::string quoted(std::string_view line, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) text += columnOf(line, column);
  return "\"" + text + "\" (" + columnsText(first, last) + ")";
}

// The run of characters without a blank that holds columns `left` and `left` + 1: its first and
// last column, never before `floor`.
std::pair<int, int> runAcross(std::string_view line, int left, int floor) {
  int first = left;
  while (first > floor && columnOf(line, first - 1) != ' ') --first;
  int last = left + 1;
  while (columnOf(line, last + 1) != ' ') ++last;
  return {first, last};
}

std::string readSpan(int first, int last) {
  return first == last ? "the column " + columnRange(first, last) + " that is read"
                       : "the columns " + columnRange(first, last) + " that are read";
}

bool fullField(std::string_view line, const LayoutField& field) {
  for (int column = field.first; column <= field.last; ++column) {
    if (columnOf(line, column) == ' ') return false;
  }
  return true;
}

// A number field with a blank between two of its characters.
std::string blankInsideFault(std::string_view line, const LayoutField& field) {
  int first = field.first;
  while (first <= field.last && columnOf(line, first) == ' ') ++first;
  int last = field.last;
  while (last >= first && columnOf(line, last) == ' ') --last;
  for (int column = first; column < last; ++column) {
    if (columnOf(line, column) == ' ') {
      return "the value " + quoted(line, first, last) + " has a blank between two of its characters";
    }
  }
  return {};
}

}  // namespace

std::string_view cardLayout(const CardReader& reader, const CardDefinition& card) {
  return card.layoutOf != nullptr ? card.layoutOf(reader) : card.layout;
}

std::string fieldLayoutFault(std::string_view line, std::string_view layout, int firstColumn,
                             bool numbersAfter) {
  const std::vector<LayoutField> fields = layoutFields(layout, firstColumn);
  if (fields.empty()) return {};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const LayoutField& field = fields[i];
    if (field.number) {
      if (std::string fault = blankInsideFault(line, field); !fault.empty()) return fault;
    }
    // A number begun in the columns not read before its field.
    const bool skippedBefore = i == 0 ? field.first > firstColumn : fields[i - 1].last + 1 < field.first;
    if (field.number && skippedBefore && digitOrPoint(columnOf(line, field.first - 1)) &&
        digitOrPoint(columnOf(line, field.first))) {
      const auto [first, last] = runAcross(line, field.first - 1, firstColumn);
      return "the value " + quoted(line, first, last) + " runs across the border of the field of " +
             columnsText(field.first, field.last) + " into " + columnsText(first, field.first - 1) +
             ", which is not read";
    }
    if (i + 1 == fields.size()) break;
    const LayoutField& next = fields[i + 1];
    const char end = columnOf(line, field.last);
    const char after = columnOf(line, field.last + 1);
    if (next.first == field.last + 1) {
      // Two fields side by side: a value that fills one of them exactly stands within it.
      const bool across =
          field.number && next.number
              ? end != ' ' && after != ' ' && !fullField(line, field) && !fullField(line, next)
              : (field.number || next.number) && digitOrPoint(end) && digitOrPoint(after);
      if (across) {
        const auto [first, last] = runAcross(line, field.last, firstColumn);
        return "the value " + quoted(line, first, last) +
               " runs across the border between the fields of columns " +
               columnRange(field.first, field.last) + " and " + columnRange(next.first, next.last);
      }
    } else if (field.number && digitOrPoint(end) && digitOrPoint(after)) {
      // A number that runs on into the columns before the next field.
      const auto [first, last] = runAcross(line, field.last, firstColumn);
      return "the value " + quoted(line, first, last) + " runs across the border of the field of " +
             columnsText(field.first, field.last) + " into " +
             columnsText(field.last + 1, std::min(last, next.first - 1)) + ", which is not read";
    }
  }

  // After the last field.
  const int lastColumn = fields.back().last;
  const std::string span = readSpan(firstColumn, lastColumn);
  if (columnOf(line, lastColumn) != ' ' && columnOf(line, lastColumn + 1) != ' ') {
    const auto [first, last] = runAcross(line, lastColumn, firstColumn);
    return "the value " + quoted(line, first, last) + " runs on beyond " + span;
  }
  const auto from = static_cast<std::size_t>(lastColumn);
  const std::size_t word = from < line.size() ? line.find_first_not_of(' ', from) : std::string_view::npos;
  if (word == std::string_view::npos) return {};
  std::size_t wordEnd = line.find(' ', word);
  if (wordEnd == std::string_view::npos) wordEnd = line.size();
  const int wordFirst = static_cast<int>(word) + 1;
  const int wordLast = static_cast<int>(wordEnd);
  bool fieldsBlank = true;
  for (const LayoutField& field : fields) {
    for (int column = field.first; column <= field.last && fieldsBlank; ++column) {
      fieldsBlank = columnOf(line, column) == ' ';
    }
  }
  if (fieldsBlank) return "the value " + quoted(line, wordFirst, wordLast) + " stands beyond " + span;
  if (!numbersAfter && beginsLikeNumber(line.substr(word, wordEnd - word))) {
    return "the number " + quoted(line, wordFirst, wordLast) + " stands beyond " + span;
  }
  return {};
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
    return fieldLayoutFault(line, cardLayout(reader, card), kKeywordColumns + 1, card.numbersAfterFields);
  }
  const std::size_t end = line.find_last_not_of(' ');
  if (end != std::string_view::npos && end >= static_cast<std::size_t>(kCardLineLength)) {
    return "the value goes on beyond column " + std::to_string(kCardLineLength) +
           ", the last that the card reads, to column " + std::to_string(end + 1) +
           ": a longer value is refused, never cut";
  }
  const std::string_view value = valueText(reader);
  const bool blank = value.find_first_not_of(' ') == std::string_view::npos;
  if (card.value == CardValue::fileName && blank) return "the value is blank: it names no file";
  if (card.value == CardValue::eventFormat || card.value == CardValue::pointFormat) {
    const std::string fault = inputFormatFault(value, card.value == CardValue::eventFormat, kKeywordColumns);
    if (!fault.empty()) return fault;
  }
  return {};
}

std::string furtherLineFault(std::string_view line, std::string_view layout) {
  return fieldLayoutFault(line, layout, 1);
}

void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view fault,
                     std::string_view line) {
  if (line.empty()) {
    badValueReport(ctx, reader);
  } else {
    badValueReport(ctx, reader, line);
  }
  ctx.console.line(" " + std::string(what) + " (line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat): " + tabsNamed(fault));
}

void startCardReading(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  run.advancedMode = false;
  run.ghostscriptGiven = false;
  run.gmtEnvGiven = false;
  run.ghostscriptCommand = "ghostscript";
  run.gmtEnvBatch = "gmtenv.bat";
  run.gmtEnvBatchLength = 10;
  run.appendMode = false;
  for (FixedText<1>& letter : run.cardLawLetters) letter.clear();
  run.methodCount = 0;
  run.Ierrmod = 0;
  run.singleEventCount = 0;
  run.matlabOutput = false;
  run.tempFileOption = false;
  ctx.folders.nomareOption = false;
  ctx.folders.polyOption = false;

  reader = CardReader{};
  ctx.cardLines.clear();
  reader.previousOutputFolder = ctx.folders.outputFolder;
  reader.startOutputFolder = ctx.folders.outputFolder;
  reader.startBasePath = {run.basePath, run.basePathLength};

  ctx.console.list();
  ctx.console.list("Reading formats and run-time parameters");
  ctx.units.write(run.unitWords.outfull, Format("(1X,A/)"), " Input Cards: ");
}

namespace {

// The cards that place the output folder: its base, its name and the tags of the thresholds.
bool placesOutputFolder(const CardReader& reader) {
  for (std::string_view keyword : {"OUTFOLDER", "PATHCD ", "THRNINT", "THRMAG", "THRDEP "}) {
    if (matchesKeyword(reader, keyword)) return true;
  }
  return false;
}

// One line of pass 1 (an ordinary line that is not a comment).
void passOneLine(RunContext& ctx, CardReader& reader) {
  echoCardLine(ctx, reader);
  checkKeywordColumns(reader);
  if (reader.keywordColumnError) {
    cardWarning(ctx, reader, "Unrecognized parameter card: ");
    return;
  }
  ++reader.cardCount;
  // The value of every card is checked here, before any folder is made; pass 2 passes over a
  // card refused so.
  const CardDefinition* card = cardOfLine(ctx, reader);
  if (card != nullptr) {
    const std::string fault = cardValueFault(reader, *card);
    if (!fault.empty()) {
      refuseCardValue(ctx, reader, keywordOf(*card), fault);
      return;
    }
  }
  dispatch(ctx, reader, passOneCards());  // other cards wait for pass 2
}

}  // namespace

void readPassOne(RunContext& ctx, CardReader& reader) {
  reader.pass = 1;
  reader.lineNumber = 0;
  while (nextCardLine(ctx, reader)) {
    if (isCommentLine(reader)) continue;
    const AdminLine kind = reader.adminCheck.classify(reader.lineAsRead);
    if (kind != AdminLine::ordinary) {
      if (kind != AdminLine::password) refuseAdministratorLine(ctx, reader, kind);
      continue;
    }
    // A refused line that places the output folder, or whose keyword cannot be told, leaves the
    // output folder unknown.
    const int errorsBefore = ctx.params.Ierrmod;
    ctx.params.Ierrmod = 0;
    passOneLine(ctx, reader);
    if (ctx.params.Ierrmod != 0 && (reader.keywordColumnError || placesOutputFolder(reader))) {
      reader.outputCardRefused = true;
    }
    if (errorsBefore != 0) ctx.params.Ierrmod = errorsBefore;
  }
}

void readPassTwo(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  reader.pass = 2;
  reader.lineNumber = 0;
  const bool copying = run.computeMagCoefficients || run.computeAttCoefficients;
  while (nextCardLine(ctx, reader)) {
    if (isAdministratorLine(reader, reader.lineAsRead)) continue;
    if (copying) {
      ctx.units.writeLine(run.unitWords.outparm, FixedText<kCardLineLength>(reader.lineAsRead).view());
      reader.copiedLines = 1;
    }
    if (isCommentLine(reader)) continue;
    keepCardLine(ctx, reader, reader.lineAsRead);
    echoCardLine(ctx, reader);
    checkKeywordColumns(reader);  // reported in pass 1 already
    ++reader.cardCount;
    if (isPassOneKeyword(reader)) continue;
    const CardDefinition* card = cardOfLine(ctx, reader);
    if (card != nullptr && !cardValueFault(reader, *card).empty()) continue;  // refused in pass 1
    if (dispatch(ctx, reader, dataCards()) || dispatch(ctx, reader, mapCards()) ||
        dispatch(ctx, reader, plotCards()) || dispatch(ctx, reader, methodCards())) {
      continue;
    }
    cardWarning(ctx, reader, "unrecognized parameter card: ", refusedCardReason(ctx, reader));
  }
}

namespace {

void readCards(RunContext& ctx, bool changesFiles) {
  CardReader reader;
  startCardReading(ctx, reader);
  reader.changesFiles = changesFiles;
  administratorGate(ctx, reader);
  readPassOne(ctx, reader);
  placeOutputFolder(ctx, reader);
  readPassTwo(ctx, reader);
  endCardReading(ctx, reader);
}

}  // namespace

void INPUTS(RunContext& ctx) { readCards(ctx, true); }

void readCardsOnly(RunContext& ctx) { readCards(ctx, false); }

}  // namespace quelt
