#include "control/inputs.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "control/comment_copy.h"
#include "platform/blanks.h"
#include "platform/console_io.h"
#include "platform/name_characters.h"
#include "platform/unit_io.h"
#include "platform/user_file_line.h"
#include "run/run_context.h"

namespace quelt {

namespace {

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
constexpr std::string_view kKeywordHolds =
    "columns 1-10 hold a card's keyword, in letters, digits, blanks, '-', '&' and '%'";

// Why the keyword columns of the line are not valid: the column of the first character that no
// keyword holds. A character outside printable ASCII, which no password holds, is named too, so that
// it is not taken for the blank that the columns may hold ("<TAB>", "<U+00A0>" (a no-break space), a
// byte-order mark with the columns it takes); one of printable ASCII is never shown.
std::string keywordColumnsFault(const CardReader& reader) {
  const std::string_view columns = cardColumns(reader, 1, kKeywordColumns);
  const std::string_view line = reader.lineAsRead;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (isKeywordCharacter(columns[i])) continue;
    const std::string column = "column " + std::to_string(i + 1);
    if (columns[i] >= ' ' && columns[i] <= '~')
      return column + " holds a character that no keyword holds: " + std::string(kKeywordHolds);
    if (line.substr(i).starts_with(kByteOrderMark)) return innerMarkWords(static_cast<int>(i) + 1);
    const std::string_view what = blankLookingCharacter(nameCharacterAt(line, i).code);
    return column + " holds \"" + characterNamed(line, i) + "\"" +
           (what.empty() ? "" : " (" + std::string(what) + ")") +
           ", which no keyword holds: " + std::string(kKeywordHolds);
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
  return !reader.keywordColumnError && isCardLine(reader.cardLine.view());
}

// The number of edits (a character changed, added or left out, two neighbours swapped) that turn
// `word` into `keyword`, both shorter than kMostLetters (a word of columns 1-10, a keyword); no
// allocation, as a card file may hold many lines that are no card.
constexpr std::size_t kMostLetters = 16;
std::size_t editDistance(std::u32string_view word, std::string_view keyword) {
  const std::size_t n = word.size();
  const std::size_t m = keyword.size();
  std::array<std::array<unsigned char, kMostLetters>, kMostLetters> d;  // cells 0..n by 0..m, each set
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = static_cast<unsigned char>(i);
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = static_cast<unsigned char>(j);
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const char32_t k = static_cast<unsigned char>(keyword[j - 1]);
      int cell =
          std::min(std::min(d[i - 1][j], d[i][j - 1]) + 1, d[i - 1][j - 1] + (word[i - 1] == k ? 0 : 1));
      if (i > 1 && j > 1 && word[i - 1] == static_cast<unsigned char>(keyword[j - 2]) && word[i - 2] == k)
        cell = std::min(cell, d[i - 2][j - 2] + 1);
      d[i][j] = static_cast<unsigned char>(cell);
    }
  }
  return d[n][m];
}

// The keyword of a card that the first word of the line resembles (its columns 1-10 up to the first
// blank or TAB, in capitals, a character outside ASCII counted as one): within two edits of it, one
// for a keyword of 4 characters or fewer, and nearer to it than to any other keyword; empty when
// there is none. `edits` is set to the number of edits (0: the word is the keyword, and the line is
// no card for a character after it). Only the keyword is ever shown, never the word.
std::string resembledKeyword(std::string_view line, std::size_t& edits) {
  constexpr std::size_t kMostEdits = 2;
  line = line.substr(0, std::min<std::size_t>(line.size(), kKeywordColumns));
  std::array<char32_t, kKeywordColumns> letters{};
  std::size_t length = 0;
  for (std::size_t at = 0; at < line.size() && !isBlank(line[at]);) {
    const NameCharacter c = nameCharacterAt(line, at);
    letters[length++] = c.code >= 'a' && c.code <= 'z' ? c.code - 'a' + 'A' : c.code;
    at += c.length;
  }
  const std::u32string_view word(letters.data(), length);
  std::size_t best = std::string::npos;
  std::string_view nearest;
  bool tied = false;
  for (const auto& cards : {passOneCards(), dataCards(), mapCards(), plotCards(), methodCards()}) {
    for (const CardDefinition& card : cards) {
      const std::string_view name = card.keyword.substr(0, card.keyword.find_last_not_of(' ') + 1);
      // A keyword whose length alone takes more edits than any resemblance allows is never the one.
      if (std::max(name.size(), length) - std::min(name.size(), length) > kMostEdits) continue;
      static_assert(kKeywordColumns < kMostLetters);
      if (name.size() >= kMostLetters) continue;  // no keyword is so long
      const std::size_t distance = editDistance(word, name);
      if (distance < best) {
        best = distance;
        nearest = name;
        tied = false;
      } else if (distance == best && name != nearest) {
        tied = true;
      }
    }
  }
  const std::size_t allowed = nearest.size() <= 4 ? 1 : kMostEdits;
  if (word.empty() || tied || best > allowed) return {};
  edits = best;
  return std::string(nearest);
}

// The words of the selection blocks, which begin their lines but no card.
struct BlockWord {
  std::string_view word;
  std::string_view where;
};
constexpr std::array<BlockWord, 3> kBlockWords = {{
    {"BSELECTIONB%", "the selection block after a BTSTRP card with \"sel\""},
    {"EVENTSB%", "a date line of the selection block of a BTSTRP card, within the count of its head"},
    {"EVENTSF", "a date line of the block of an FSELECTIONF card, within the count of that card"},
}};

// Why a line is neither a card nor a comment, in words that name its columns and what is needed
// there, never a character of it of printable ASCII: the comment mark of another language that it
// begins with, the column in 1-10 of a character that no keyword holds, or the columns of a first word
// that is no card's keyword; the fixed word of a selection block that begins it, the keyword that its
// first word resembles (resembledKeyword), and where comments begin for a line that begins like the
// comment of another language.
std::string nonCardReason(const CardReader& reader) {
  const std::string_view line = reader.lineAsRead;
  if (const std::string_view mark = otherCommentMark(line); !mark.empty())
    return "\"" + std::string(mark) + "\" does not begin a comment here: " + std::string(kCommentsBegin);
  std::string why;
  if (reader.keywordColumnError) {
    why = keywordColumnsFault(reader);
  } else {
    const std::size_t length = cardColumns(reader, 1, kKeywordColumns).find(' ');
    const int last = length == std::string_view::npos ? kKeywordColumns : static_cast<int>(length);
    why = (last == 1 ? "column 1 holds" : "columns 1-" + std::to_string(last) + " hold") +
          std::string(" no card's keyword");
    for (const BlockWord& block : kBlockWords) {
      if (!line.starts_with(block.word)) continue;
      why += ": " + std::string(block.word) + " begins " + std::string(block.where);
      break;
    }
  }
  std::size_t edits = 0;
  if (const std::string keyword = resembledKeyword(line, edits); edits > 0) {
    why += "; did you mean " + keyword + "?";
  } else if (!keyword.empty()) {
    why += "; columns 1-" + std::to_string(keyword.size()) + " hold the keyword " + keyword +
           ", whose values begin in column 11";
  }
  if (beginsLikeAnotherComment(line)) why += "; " + std::string(kCommentsBegin);
  return why;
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
// in pass 2 (`record`), with the line's number in place of its columns 1-10, then the line by its
// number and why (nonCardReason), and the pause. Nothing of its text is shown: a line that no card
// takes may hold anything, a mistyped password among them.
void refuseNonCardLine(RunContext& ctx, const CardReader& reader, std::string_view record) {
  const std::string line = std::to_string(reader.lineNumber) + " of inpparm.dat";
  ctx.cardErrors.noteUnshown(ctx.console, reader.lineNumber);
  ctx.console.list("WARNING !");
  ctx.console.list(record, "line " + line);
  ctx.console.line(" Line " + line + ": " + nonCardReason(reader));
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
  ctx.selectionDateLines = SelectionDateLines{};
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
  if (!namesACard(reader)) return;  // nothing of it is echoed (a row of a block among them)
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
    if (isCommentLine(reader.cardLine.view())) {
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
  startCommentCopy(ctx, reader.adminCheck, reader.adminSettingFault);
  const auto copy = [&]() {
    if (!copying) return;
    writeCopiedLine(ctx, reader.lineAsRead);
    reader.copiedLines = 1;
  };
  while (nextCardLine(ctx, reader)) {
    if (reader.adminCheck.classify(reader.lineAsRead) != AdminLine::ordinary) continue;
    if (isCommentLine(reader.cardLine.view())) {
      // As read, unless it holds the password.
      if (copying &&
          copyComment(ctx, reader.adminCheck, reader.lineNumber, reader.lineAsRead) == CommentCopy::write)
        writeCopiedLine(ctx, reader.lineAsRead);
      continue;
    }
    checkKeywordColumns(reader);  // reported in pass 1 already
    ++reader.cardCount;
    if (!namesACard(reader)) {
      // Neither copied nor echoed, and kept for the restart by its number alone.
      keepLineNumber(ctx, reader);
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
