#include "control/inputs.h"

#include <algorithm>
#include <string>

#include "control/comment_copy.h"
#include "platform/console_io.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/user_file_line.h"
#include "run/run_context.h"

namespace quelt {

namespace {

bool isCommentLine(const CardReader& reader) {
  const char first = reader.cardLine[0];
  return first == ' ' || first == '%' || first == '#';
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

// The echo: a blank, then the 200 columns of the line as read.
void echoCardLine(RunContext& ctx, const CardReader& reader) {
  ctx.units.write(ctx.params.unitWords.outfull, Format("(1X,A)"),
                  FixedText<kCardLineLength>(reader.lineAsRead).view());
}

bool isKeywordCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '&' || c == '%';
}

// Keyword columns: capital letters, digits, blank, '-', '&' and '%' pass; small letters are
// turned into capitals in the card line; anything else is an error (all ten columns are seen).
void checkKeywordColumns(CardReader& reader) {
  reader.keywordColumnError = false;
  for (std::size_t i = 0; i < kKeywordColumns; ++i) {
    char& c = reader.cardLine[i];
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (!isKeywordCharacter(c)) {
      reader.keywordColumnError = true;
    }
  }
}

constexpr std::string_view kCommentsBegin = "comments begin with '#' or '%' (or a blank) in column 1";

// Why the keyword columns of the line are not valid: the first character that no keyword holds,
// named when it is a control character or shows as a blank or as nothing ("<TAB>",
// "<U+00A0>" (a no-break space)), so that it is not taken for the blank that the columns may hold;
// by its column alone when it stands after the character that ends the line's first word of
// `wordLength` characters (the report shows nothing of the line beyond that word), and, in a line
// that is not shown (`shown` false), when it is a character that a password holds (printable ASCII).
std::string keywordColumnsFault(const CardReader& reader, std::size_t wordLength, bool shown) {
  const std::string_view columns = cardColumns(reader, 1, kKeywordColumns);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (isKeywordCharacter(columns[i])) continue;
    if (i > wordLength || (!shown && columns[i] >= ' ' && columns[i] <= '~')) {
      return "column " + std::to_string(i + 1) +
             " holds a character that no keyword holds: columns 1-10 hold the keyword, in letters, digits, "
             "blanks, '-', '&' and '%'";
    }
    if (std::string_view(reader.lineAsRead).substr(i).starts_with(kByteOrderMark))
      return innerMarkWords(static_cast<int>(i) + 1);
    const NameCharacter c = nameCharacterAt(columns, i);
    const std::string_view what = blankLookingCharacter(c.code);
    std::string shown = "\"" + std::string(columns.substr(i, c.length)) + "\"";
    if (isControlCharacter(c) || !what.empty())
      shown = "\"" + characterNamed(columns, i) + "\"" + (what.empty() ? "" : " (" + std::string(what) + ")");
    return "column " + std::to_string(i + 1) + " holds " + shown +
           ", which no keyword holds: columns 1-10 hold the keyword, in letters, digits, blanks, '-', '&' "
           "and '%'";
  }
  return {};
}

// The card that the line names: the first word of its keyword columns.
std::string lineKeyword(const CardReader& reader) {
  const std::string_view columns = cardColumns(reader, 1, kKeywordColumns);
  return std::string(columns.substr(0, columns.find(' ')));
}

// True when the line names a card: its keyword columns are valid and a card of some table has its
// keyword, whatever the card's gate.
bool namesACard(const CardReader& reader) {
  if (reader.keywordColumnError) return false;
  for (const auto& cards : {passOneCards(), dataCards(), mapCards(), plotCards(), methodCards()}) {
    if (std::any_of(cards.begin(), cards.end(),
                    [&reader](const CardDefinition& card) { return matchesKeyword(reader, card.keyword); }))
      return true;
  }
  return false;
}

// True when `word` is the keyword of a card of some table, whatever the card's gate, typed in
// capitals or in small letters ("OUTSUMM", "outsumm"; not "File", a word of a note).
bool isCardKeyword(std::string_view word) {
  const bool capitals = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const bool small = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  if (word.empty() || (!capitals && !small)) return false;
  for (const auto& cards : {passOneCards(), dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      const std::string name = cardName(card);
      if (name.size() == word.size() &&
          std::equal(name.begin(), name.end(), word.begin(), [](char k, char c) {
            return k == (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
          }))
        return true;
    }
  }
  return false;
}

// A comment that begins with a blank and then a card's keyword ("  OUTSUMM     3"): a card typed
// after a blank, read as a comment all the same; the console says so, naming the line by its number
// alone. The word is compared with the fixed list of keywords, so a word of another kind (the
// password after a blank among them) is never taken for one.
void noteIndentedCard(RunContext& ctx, const CardReader& reader) {
  const std::string_view line = reader.lineAsRead;
  if (line.empty() || line.front() != ' ') return;
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || !isCardKeyword(leadingWord(line.substr(start)))) return;
  ctx.console.list("Line " + std::to_string(reader.lineNumber) +
                   " of inpparm.dat begins with a blank and is read as a comment: a card's keyword begins in "
                   "column 1");
}

// A further line of a card that pass 1 meets as a line of its own, in the form the selection blocks
// of FSELECTIONF and BTSTRP give their lines (its keyword, then a blank): echoed as a card is.
bool isSelectionLine(const CardReader& reader) {
  for (std::string_view start : {"EVENTSF ", "BSELECTIONB% ", "EVENTSB% "}) {
    if (matchesKeyword(reader, start)) return true;
  }
  return false;
}

// How a line that is not a card is named: its first word as read, columns 1-10 up to the first
// blank, TAB, control character or other byte outside printable ASCII ("!", "REM", "C", "OUTFOLDR"),
// or the character it begins with by its name ("<TAB>"). Empty when the line could hold a part of
// the administrator password (couldHoldPassword by the rule of the setting, or without a setting
// PasswordRule::any: "Qbar7\tw2Xy9Zk", "Qb.r7!w2Xy9Z") and its word has 4 characters or more: it is
// then named by its number alone. The comment mark of another language is named, as the fixed word
// it is.
std::string lineWord(const CardReader& reader) {
  const std::string_view line = reader.lineAsRead;
  const std::string_view word =
      leadingWord(line.substr(0, std::min<std::size_t>(line.size(), kKeywordColumns)));
  if (word.empty()) return line.empty() ? std::string() : characterNamed(line, 0);
  if (!otherCommentMark(line).empty()) return std::string(word);
  // A word of fewer than 4 characters shows too little of any password to be kept back.
  if (word.size() >= 4 && couldHoldPassword(line, reader.adminCheck.rule())) return {};
  return std::string(word);
}

// The report of a card line that no card takes (pass 2, "unrecognized parameter card: "): the
// record with columns 1-10, then the card (`name`), its line of "inpparm.dat" and why, and the pause.
void cardWarning(RunContext& ctx, const CardReader& reader, std::string_view name, std::string_view why) {
  noteCardError(ctx, reader);
  ctx.console.list("WARNING !");
  ctx.console.list("unrecognized parameter card: ", tabsNamed(cardColumns(reader, 1, kKeywordColumns)));
  cardErrorLine(ctx, reader, name, why);
  ctx.console.pause();
  ctx.params.Ierrmod = 1;
}

// The report of a line that is neither a card nor a comment (no card has its keyword, or its keyword
// columns are not valid): "Unrecognized parameter card: " in pass 1, "unrecognized parameter card: "
// in pass 2, with the line's first word (lineWord) in place of its columns 1-10, then the line by its
// number and that word, why, and the pause. Nothing else of the line is shown: it may hold anything,
// a password behind another language's comment mark among them. A line that begins with such a mark
// is told where comments begin.
void refuseNonCardLine(RunContext& ctx, const CardReader& reader, std::string_view text) {
  const std::string word = lineWord(reader);
  const bool shown = !word.empty();
  std::string why;
  if (const std::string_view mark = otherCommentMark(reader.lineAsRead); !mark.empty()) {
    why = "\"" + std::string(mark) + "\" does not begin a comment here: " + std::string(kCommentsBegin);
  } else {
    const std::size_t wordLength =
        leadingWord(cardColumns(reader, 1, kKeywordColumns)).size();  // as read: a TAB ends it
    why = reader.keywordColumnError ? keywordColumnsFault(reader, wordLength, shown)
          : shown                   ? "no card has the keyword \"" + word + "\""
                                    : "no card has its keyword";
    if (beginsLikeAnotherComment(reader.lineAsRead)) why += "; " + std::string(kCommentsBegin);
  }
  if (!shown) {
    // Named by its number alone.
    ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);
    ctx.console.list("WARNING !");
    ctx.console.list("Line " + std::to_string(reader.lineNumber) +
                     " of inpparm.dat not accepted (it could hold a part of the administrator password, so "
                     "it is not shown): " +
                     why);
  } else {
    ctx.cardErrors.note(ctx.console, reader.lineNumber, word);
    ctx.console.list("WARNING !");
    ctx.console.list(text, word);
    cardErrorLine(ctx, reader, word, why);
  }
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
// that names the line by its number and says why it was not taken, never by its text (a line with a
// head that no password line has names the first character of that head), and how a card is laid
// out, for a card whose value stands in columns 1-10.
void refuseAdministratorLine(RunContext& ctx, const CardReader& reader, AdminLine kind) {
  std::string why;
  if (!reader.adminCheck.enabled()) {
    why = reader.advancedOffReason;
  } else if (kind == AdminLine::unchecked) {
    why = "not checked, only the first " + std::to_string(kAdminMaxVerifications) + " such lines are";
  } else if (kind == AdminLine::checkFailed) {
    why = "the check against the administrator setting could not be made (" +
          reader.adminCheck.failureReason() + "): it opens nothing";
  } else if (kind != AdminLine::displaced) {
    why = "password not recognised";
  }
  if (kind != AdminLine::displaced) {
    // A TAB, a no-break space, ... among its columns reads as a blank there.
    const std::string_view line = reader.lineAsRead;
    for (std::size_t i = 1; i < std::min<std::size_t>(line.size(), kAdminPasswordColumns); ++i) {
      if (line[i] >= ' ' && line[i] <= '~') continue;
      why += "; column " + std::to_string(i + 1) + " holds " + characterDescribed(line, i) +
             ", which the password line reads as a blank";
      break;
    }
  }
  if (kind == AdminLine::displaced) {
    const std::string_view line = reader.lineAsRead;
    if (!why.empty()) why += "; ";
    why += "it begins with " + characterDescribed(line, 0) +
           ", and a password line holds the password from column 1";
    // A comment mark after it: the line was meant as a comment.
    if (line.substr(0, passwordLineHead(line)).find_first_of("%#") != std::string_view::npos)
      why += "; a comment line has its blank, '%' or '#' in column 1";
  }
  // "!note.text", "//note": meant as a comment.
  if (beginsLikeAnotherComment(reader.lineAsRead)) why += "; " + std::string(kCommentsBegin);
  why +=
      "; if it is meant as a card, its columns 1-10 hold a character that no keyword holds: a card's "
      "keyword holds columns 1-10, its values begin in column 11";
  ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);  // never shown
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

// Why no card took a line of pass 2 that names a card (namesACard): its gate is closed; `name` the
// card.
std::string refusedCardReason(const RunContext& ctx, const CardReader& reader, std::string& name) {
  name = lineKeyword(reader);
  for (const auto& cards : {dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      if (!matchesKeyword(reader, card.keyword)) continue;
      name = cardName(card);
      const bool advanced = card.gate == CardGate::advanced || card.gate == CardGate::advancedVersion4;
      const bool version4 = card.gate == CardGate::version4 || card.gate == CardGate::advancedVersion4;
      std::string why;
      if (version4 && !ctx.params.version4) why = "it is a version-4 card: the VERS3 card is given";
      if (advanced && !ctx.params.advancedMode) {
        if (!why.empty()) why += "; ";
        why += "it is an advanced card: " + reader.advancedOffReason;
      }
      return why;
    }
  }
  return "no card has the keyword \"" + name + "\"";
}

}  // namespace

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

// One line of pass 1 (an ordinary line that is not a comment). Only a line that names a card, or a
// selection line, is echoed; pass 2 reports a line whose keyword no card has.
void passOneLine(RunContext& ctx, CardReader& reader) {
  checkKeywordColumns(reader);
  if (reader.keywordColumnError) {
    refuseNonCardLine(ctx, reader, "Unrecognized parameter card: ");
    return;
  }
  ++reader.cardCount;
  if (!namesACard(reader) && !isSelectionLine(reader)) return;
  echoCardLine(ctx, reader);
  // The value of every card is checked here, before any folder is made; pass 2 passes over a
  // card refused so.
  const CardDefinition* card = cardOfLine(ctx, reader);
  if (card != nullptr) {
    const std::string fault = cardValueFault(reader, *card);
    if (!fault.empty()) {
      refuseCardValue(ctx, reader, cardName(*card), fault);
      return;
    }
  }
  dispatch(ctx, reader, passOneCards());  // other cards wait for pass 2
}

// A card file that begins with the byte-order mark of UTF-16, whose lines readCardFileLine does not
// give: one card error that names the mark and says how to save the file. The output folder that
// its cards would place is not known.
void refuseOtherEncoding(RunContext& ctx, CardReader& reader) {
  const std::string fault = otherEncodingFault(ctx.units, ctx.params.unitWords.inpparm);
  if (fault.empty()) return;
  ctx.cardErrors.noteUnshown(ctx.console, 1);
  ctx.console.list("WARNING !");
  ctx.console.line(" inpparm.dat not read: " + fault);
  ctx.console.pause();
  ctx.params.Ierrmod = 1;
  reader.outputCardRefused = true;
}

}  // namespace

void readPassOne(RunContext& ctx, CardReader& reader) {
  reader.pass = 1;
  reader.lineNumber = 0;
  while (nextCardLine(ctx, reader)) {
    if (isCommentLine(reader)) {
      noteIndentedCard(ctx, reader);
      continue;
    }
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
  if (reader.lineNumber == 0) refuseOtherEncoding(ctx, reader);
}

void readPassTwo(RunContext& ctx, CardReader& reader) {
  RunParameters& run = ctx.params;
  reader.pass = 2;
  reader.lineNumber = 0;
  const bool copying = run.computeMagCoefficients || run.computeAttCoefficients;
  noteComments(ctx, reader);
  startCommentCopy(ctx, reader.adminCheck);
  const auto copy = [&]() {
    if (!copying) return;
    writeCopiedLine(ctx, reader.lineAsRead);
    reader.copiedLines = 1;
  };
  while (nextCardLine(ctx, reader)) {
    if (reader.adminCheck.classify(reader.lineAsRead) != AdminLine::ordinary) continue;
    if (isCommentLine(reader)) {
      // As read, unless it holds the password.
      if (copying &&
          copyComment(ctx, reader.adminCheck, reader.lineNumber, reader.lineAsRead) == CommentCopy::write)
        writeCopiedLine(ctx, reader.lineAsRead);
      continue;
    }
    checkKeywordColumns(reader);  // reported in pass 1 already
    ++reader.cardCount;
    if (!namesACard(reader)) {
      // Neither copied nor echoed, and kept for the restart by its first word alone.
      keepCardLine(ctx, reader, lineWord(reader));
      refuseNonCardLine(ctx, reader, "unrecognized parameter card: ");
      continue;
    }
    copy();
    keepCardLine(ctx, reader, reader.lineAsRead);
    echoCardLine(ctx, reader);
    if (isPassOneKeyword(reader)) continue;
    const CardDefinition* card = cardOfLine(ctx, reader);
    if (card != nullptr && !cardValueFault(reader, *card).empty()) continue;  // refused in pass 1
    if (dispatch(ctx, reader, dataCards()) || dispatch(ctx, reader, mapCards()) ||
        dispatch(ctx, reader, plotCards()) || dispatch(ctx, reader, methodCards())) {
      continue;
    }
    std::string name;
    const std::string why = refusedCardReason(ctx, reader, name);
    cardWarning(ctx, reader, name, why);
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
  endCardReading(ctx);
}

}  // namespace

void INPUTS(RunContext& ctx) { readCards(ctx, true); }

void readCardsOnly(RunContext& ctx) { readCards(ctx, false); }

}  // namespace quelt
