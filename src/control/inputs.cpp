#include "control/inputs.h"

#include <algorithm>
#include <string>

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
  if (!ctx.units.readLine(ctx.params.unitWords.inpparm, reader.lineAsRead)) return false;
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

void cardWarning(RunContext& ctx, const CardReader& reader, std::string_view text,
                 std::string_view why = {}) {
  ctx.console.list("WARNING !");
  ctx.console.list(text, cardColumns(reader, 1, kKeywordColumns));
  if (!why.empty()) ctx.console.list(why);
  ctx.console.pause();
  ctx.params.Ierrmod = 1;
}

// Tries the cards of one table; true when one of them took the line.
bool dispatch(RunContext& ctx, CardReader& reader, std::span<const CardDefinition> cards) {
  for (const CardDefinition& card : cards) {
    if (!matchesKeyword(reader, card.keyword) || !gateOpen(ctx, card.gate)) continue;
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

void badValueReport(RunContext& ctx, const CardReader& reader) {
  ctx.console.list("ICODE N.", reader.cardCount, cardColumns(reader, 1, kKeywordColumns), " CODE -",
                   valueText(reader), "-");
  ctx.params.Ierrmod = 1;
}

void badValueReport(RunContext& ctx, const CardReader& reader, std::string_view line) {
  const FixedText<kCardLineLength> shown(line);
  ctx.console.list("ICODE N.", reader.cardCount, shown.view().substr(0, kKeywordColumns), " CODE -",
                   shown.view().substr(kKeywordColumns), "-");
  ctx.params.Ierrmod = 1;
}

bool readFurtherLine(RunContext& ctx, CardReader& reader, std::string& line) {
  const int unit = ctx.params.unitWords.inpparm;
  do {
    if (!ctx.units.readLine(unit, line)) return false;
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

// A number that runs on past the last column of its fields (its last character would be left out)
// or stands wholly beyond them (the fields would read blank, as zero): the reason, empty when the
// line has neither. `first` and `last` are the columns (from 1) that the fields take.
std::string beyondFields(std::string_view line, int first, int last) {
  const auto end = static_cast<std::size_t>(last);
  const std::size_t after = line.find_first_not_of(' ', end);
  if (after == std::string_view::npos) return {};
  const std::string columns = " columns " + std::to_string(first) + "-" + std::to_string(last);
  if (after == end && line[end - 1] != ' ') {
    return "the value in column " + std::to_string(last) + " runs on into column " +
           std::to_string(last + 1) + ", beyond the" + columns + " that are read";
  }
  const auto begin = static_cast<std::size_t>(first - 1);
  const std::string_view fields = begin < end ? line.substr(begin, end - begin) : std::string_view();
  if (fields.find_first_not_of(' ') == std::string_view::npos) {
    return "the value stands in column " + std::to_string(after + 1) + ", beyond the" + columns +
           " that are read";
  }
  return {};
}

}  // namespace

std::string cardValueFault(const CardReader& reader, const CardDefinition& card) {
  if (card.value == CardValue::none) return {};
  const std::string_view line = reader.lineAsRead;
  const std::size_t nul = line.find('\0', kKeywordColumns);
  if (nul != std::string_view::npos) {
    return "a NUL byte in column " + std::to_string(nul + 1) +
           ", which no file name and no value of a card can hold";
  }
  if (card.value == CardValue::fields) {
    const int last = card.lastColumnOf != nullptr ? card.lastColumnOf(reader) : card.lastColumn;
    return beyondFields(line, kKeywordColumns + 1, last);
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

std::string furtherLineFault(std::string_view line, int lastColumn) {
  const auto end = static_cast<std::size_t>(lastColumn);
  if (line.size() <= end || line[end] == ' ' || line[end - 1] == ' ') return {};
  return "the value in column " + std::to_string(lastColumn) + " runs on into column " +
         std::to_string(lastColumn + 1) + ", beyond the columns 1-" + std::to_string(lastColumn) +
         " that are read";
}

void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view fault,
                     std::string_view line) {
  if (line.empty()) {
    badValueReport(ctx, reader);
  } else {
    badValueReport(ctx, reader, line);
  }
  ctx.console.line(" " + std::string(what) + " (line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat): " + std::string(fault));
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
    echoCardLine(ctx, reader);
    checkKeywordColumns(reader);
    if (reader.keywordColumnError) {
      cardWarning(ctx, reader, "Unrecognized parameter card: ");
      continue;
    }
    ++reader.cardCount;
    // The value of every card is checked here, before any folder is made; pass 2 passes over a
    // card refused so.
    const CardDefinition* card = cardOfLine(ctx, reader);
    if (card != nullptr) {
      const std::string fault = cardValueFault(reader, *card);
      if (!fault.empty()) {
        refuseCardValue(ctx, reader, keywordOf(*card), fault);
        continue;
      }
    }
    dispatch(ctx, reader, passOneCards());  // other cards wait for pass 2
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
