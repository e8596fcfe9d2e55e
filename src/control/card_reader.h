#pragma once
// The parameter-card reader's shared pieces: the reader state of one INPUTS call, the card table
// entry, and the helpers that every card handler uses.
//
// A card line is 200 characters (longer lines cut, shorter ones blank-padded): the keyword in
// columns 1-10, upper-cased there before matching, and the value text in columns 11-200. A card
// matches when the line begins with its keyword; the keyword's own length is the number of
// characters compared, so a keyword may carry a trailing blank ("PATHCD ").
//
// Card tables, in the order pass 2 tries them after the pass-1 keywords: data, coefficients and
// selection (dataCards), MapInfo and GMT outputs (mapCards), plot set-up and bootstrap
// (plotCards), methods, output levels and switches (methodCards). A card of numbers gives the
// layout of its fields in its table entry: pass 1 checks that each value stands within its field and
// can be read (cardValueFault) before any folder is made, and the handler reads the fields by the
// same layout (readCardFields). A handler may read further lines of the card file itself
// (readFurtherLine) and checks them the same way (furtherLineFault).
//
// Every card error names the card, its line of "inpparm.dat" and why (refuseCardValue, refuseCard):
// the reason of a value names its columns and its text. Only a card's text is ever shown, echoed,
// copied or kept: a further line that a handler reads (a row) is refused by its number, its columns
// and what is needed there (refuseFurtherLine), and of a row that reads only the values read are
// copied and kept (keepFurtherLine).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/admin_gate.h"
#include "platform/fixed_text.h"
#include "platform/fortran_format.h"
#include "platform/guarded_memory.h"
#include "platform/name_characters.h"
#include "run/output_folders.h"
#include "run/restart_state_data.h"
#include "run/run_parameters.h"

namespace quelt {

struct RunContext;
struct CardDefinition;

inline constexpr int kCardLineLength = 200;
inline constexpr int kKeywordColumns = 10;

// The line held (cardLine, lineAsRead) may hold the administrator password: it is zeroed before the
// next line takes its place (readCardFileLine), and when the reader goes.
struct CardReader {
  CardReader() = default;
  CardReader(CardReader&&) = default;
  CardReader& operator=(CardReader&&) = default;
  ~CardReader();

  FixedText<kCardLineLength> cardLine;   // the current line, columns 1-10 upper-cased
  WipedString lineAsRead;                // the current line as read (for the echo and the copy)
  AdminLineCheck adminCheck;             // the administrator setting (disabled when there is none)
  std::string advancedOffReason;         // why the advanced cards are off (empty when they are on)
  std::string adminSettingFault;         // why a setting that is there cannot be read (empty when it
                                         // is read, or there is none)
  int lineNumber = 0;                    // line of the card file last read in the current pass
  int cardCount = 0;                     // card lines counted by both passes
  bool keywordColumnError = false;       // the keyword columns of the current line are not valid
  FolderText previousOutputFolder;       // output folder before the last OUTFOLDER card
  FolderText startBasePath;              // the base path and the output folder as they stood when
  FolderText startOutputFolder;          // the card reading began (where "outfull.dat" is open)
  bool basePathGiven = false;            // a PATHCD card was read (or an absolute OUTFOLDER)
  bool outputFolderGiven = false;        // an OUTFOLDER card was read
  int magCalibrationCount = 0;           // the COMPCOEF value
  int pass = 1;                          // 1 or 2
  int copiedLines = 0;                   // lines of the current card in the card copy (its line and
                                         // the further lines its handler read)
  int bootstrapSelectionMax = 0;         // the EVENTSB% maximum of the last BSELECTIONB% line
  bool changesFiles = true;              // false: the cards are read for their values alone (no
                                         // folder made, no move, no card copy; readCardsOnly)
  const CardDefinition* card = nullptr;  // the card whose handler runs
  bool outputCardRefused = false;        // a card that places the output folder (PATHCD, OUTFOLDER,
                                         // a threshold), or a line that could be one, was refused
};

enum class CardGate {
  none,              // always accepted
  advanced,          // needs advancedMode (administrator gate)
  version4,          // needs version4 (no VERS3 card)
  advancedVersion4,  // needs both
};

using CardHandler = void (*)(RunContext&, CardReader&);

// What a card takes from its line after the keyword.
enum class CardValue {
  none,         // nothing: the card is a switch
  fields,       // numbers (and letters) in fixed columns up to its last column
  text,         // a text of columns 11-200 (a folder, a command)
  fileName,     // a text of columns 11-200 that names a file: never blank
  eventFormat,  // the run-time format of the earthquake headers (FORMATE)
  pointFormat,  // the run-time format of the data points (FORMATI)
};

struct CardDefinition {
  std::string_view keyword;  // compared over its own length, trailing blank included
  CardGate gate;
  CardHandler handle;
  CardValue value = CardValue::none;
  // fields: their layout from column 11, by which the handler reads them ("(2F10.3)": columns
  // 11-20 and 21-30)
  std::string_view layout = {};
  // fields whose layout depends on the line (METHODS: the count; BTSTRP: its form): the layout for
  // the current line, in place of `layout`
  std::string_view (*layoutOf)(const CardReader&) = nullptr;
  // fields: numbers after the last field belong to the card as the program writes it (ATTLCOE with
  // the errors of the calibration) and are not refused
  bool numbersAfterFields = false;
};

std::span<const CardDefinition> passOneCards();
std::span<const CardDefinition> dataCards();
std::span<const CardDefinition> mapCards();
std::span<const CardDefinition> plotCards();
std::span<const CardDefinition> methodCards();

// True when the card line begins with the keyword.
bool matchesKeyword(const CardReader& reader, std::string_view keyword);
// True when `line` is a card line: its columns 1-10, small letters read as capitals, hold only the
// characters of a keyword, and a card of some table has its keyword there, whatever the card's gate.
// Only such a line has a text that may be shown: cardTextOf (run/card_text.h) gives it, by this test.
bool isCardLine(std::string_view line);
// True when `line` is a comment of the card file: its column 1 holds a blank, '%' or '#'.
bool isCommentLine(std::string_view line);
// True when the gate lets the card through.
bool gateOpen(const RunContext& ctx, CardGate gate);

// The card that takes the current line: a pass-1 card whose gate is open, or else the first card of
// pass 2 whose gate is open; nullptr for a line that no card takes.
const CardDefinition* cardOfLine(const RunContext& ctx, const CardReader& reader);
// The layout of the fields of `card` on the current line.
std::string_view cardLayout(const CardReader& reader, const CardDefinition& card);
// The keyword of `card` without its trailing blank ("THRDEP").
std::string cardName(const CardDefinition& card);

// Why the value of the card on the current line cannot be taken as written; empty when it can.
// Fields: the whole line is read by the card's layout from column 11 with the rule of a value in its
// field of the formatted-record module (readRecordTraced under the card rules), which refuses a
// value that is not read as written: a value begun in column 10 or in a column between the fields,
// a blank or a TAB inside a number, a range or a sign inside a number, a value across the border of
// two fields, a number after the last field, a letter beside its column. The columns looked at
// begin after the keyword and the letters that go on from it. A field that cannot be converted
// (letters in a number, NaN) is not refused here: the handler reports it when it reads the value
// (readCardFields, with the reason of cardReadFault), after it has set what the card sets before
// its value. A text value is refused when it reaches beyond column 200 (it would be cut), when it
// holds a NUL byte (no file name and no text of the program can hold one), when a file name is
// blank, and when a FORMATE or FORMATI format cannot read the records. A byte-order mark in the columns
// of a value refused so (two card files joined) is the reason given: what it is and the columns it
// takes (innerMarkWords, platform/user_file_line.h).
std::string cardValueFault(const CardReader& reader, const CardDefinition& card);
// Why the fields of the card on the current line cannot be read: the faults of cardValueFault and a
// field that cannot be converted, with its columns, its text and why; empty when they can.
std::string cardReadFault(const CardReader& reader, const CardDefinition& card);
// The same for a further line that a handler reads (MAGCOEF rows, selection dates, the head of a
// selection block), whose fields are laid out by `layout` from column 1: the columns that the layout
// skips may hold text and separators; after the last field a note may follow a blank, no number. The
// words name the columns and what is needed there, never a character of the line
// (unquotedCardValueReason). When the line reads, `values` (when not null) is what is kept of it, so
// that the card copy reads back as the same card: the values that `layout` reads, in their columns as
// written, every other column blank, trailing blanks trimmed.
std::string furtherLineFault(std::string_view line, std::string_view layout, std::string* values = nullptr);
// `word` written into `line` from column `column` (from 1), the line blank-padded to it.
void placeWord(std::string& line, int column, std::string_view word);
// What is kept of a further line that reads by `layout` (furtherLineFault finds nothing): its values,
// with `word` in its first columns where the line begins with it (a word that the
// handler reads there, "EVENTSF"); nothing when the line does not read so.
std::optional<std::string> keptFurtherLine(std::string_view line, std::string_view layout,
                                           std::string_view word = {});
// A card error for the value of the card on the current line refused so: the bad-value report of the
// card's line, then the line of cardErrorLine naming `what` and `fault`.
void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what,
                     std::string_view fault);
// A card error for the further line last read (`what`: "MAGCOEF row 2"), which does not read by
// `row`: the bad-value report of the card's own line, then the further line by its number and `why`,
// the columns at fault and what is needed there (furtherLineFault); nothing of its text. The restart
// keeps it by its number alone.
void refuseFurtherLine(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view why,
                       RowReading row);
// The same for the value of the card whose handler runs, named by its keyword.
void refuseCard(RunContext& ctx, const CardReader& reader, std::string_view why);
// Notes a card error of the current line in ctx.cardErrors before its report, so that a restart that
// refuses the cards names them; every card error's report begins so. A card line is noted with its
// text (cardTextOf), any other line by its number alone.
void noteCardError(RunContext& ctx, const CardReader& reader);
// The console line of a card error: " <what> (line N of inpparm.dat): <why>", N the line of the card
// file last read, TABs shown by name.
void cardErrorLine(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view why);

// Columns 11-200 of the card line (190 characters, trailing blanks included).
std::string_view valueText(const CardReader& reader);
// Columns first..last (1-based) of the card line.
std::string_view cardColumns(const CardReader& reader, int first, int last);

// Reads the fields of the card whose handler runs, by the layout of its definition, from column 11
// into `items` (pass 1 has checked how they are written: cardValueFault); on a field that cannot be
// read refuses the card with the reason (cardReadFault) and returns false.
template <class... T>
bool readCardFields(RunContext& ctx, const CardReader& reader, T&... items) {
  const Format format(cardLayout(reader, *reader.card));
  if (readRecord(format, valueText(reader), items...) != ReadStatus::error) return true;
  refuseCard(ctx, reader, cardReadFault(reader, *reader.card));
  return false;
}

// Reads line `number` (from 1) of the card file, the next one, into `line`, whose line before is
// zeroed first (wipeString); false at the end of the file. A UTF-8 byte-order mark that an editor put at the
// start of the file is passed over; a file that begins with the byte-order mark of UTF-16 gives no line (pass
// 1 reports it as a card error).
bool readCardFileLine(RunContext& ctx, int number, WipedString& line);

// Writes a line of the card file to the card copy (its 200 columns), counted among the lines of the
// held copy (HeldComments::copyLines), where held comments take their places.
void writeCopiedLine(RunContext& ctx, std::string_view line);
// Keeps a card line as the run read it, for "RESTART_STATE.DAT": its 200 columns, trailing blanks
// trimmed, with its line number. Only a card line, or what keepFurtherLine keeps of a row (with the
// reading of the row, `row`), is kept with its text.
void keepCardLine(RunContext& ctx, const CardReader& reader, std::string_view line, RowReading row = nullptr);
// Keeps the line last read in pass 2 by its number alone: a line that is not a card, a row that does
// not read (by `row`). Nothing of its text is kept.
void keepLineNumber(RunContext& ctx, const CardReader& reader, RowReading row = nullptr);

// Reads the next line of the card file for a handler; false at the end of the file. The line is
// not echoed, counted, upper-cased, copied or kept: the handler keeps what it reads of it
// (keepFurtherLine) or refuses it (refuseFurtherLine). A line that could be the
// administrator-password line (the password line, a refused or an unchecked one, one with something
// in front of the password) is passed over: never handed to a handler, copied or shown (pass 1 has
// reported a refused one). A line that begins like a comment is handed over as any other (a row of
// numbers may begin with blanks).
bool readFurtherLine(RunContext& ctx, CardReader& reader, WipedString& line);
// Keeps `kept`, what the handler read of the further line last read (`row` of the line: the values
// that keptFurtherLine gives, with the words the handler reads there): for the restart (pass 2),
// which compares by `row` a row that an earlier build kept as it was read, and in the card copy after
// the card's line while that stands there, so that the copy reads back as the same card.
void keepFurtherLine(RunContext& ctx, CardReader& reader, std::string_view kept, RowReading row);
// The next line of a selection block (FSELECTIONF, BTSTRP): readFurtherLine, passing over the lines
// whose column 1 is '%' or '#', which are copied into the card copy by the rule of the comments
// between the cards (copyComment, control/comment_copy.h) and not kept; false at the end of the file.
bool readBlockLine(RunContext& ctx, CardReader& reader, WipedString& line);
// Keeps the line `line` that a handler takes in the place of a line of its own and reads nothing of
// (the first line of a BTSTRP selection block that is not a BSELECTIONB% line): for the restart as
// the blank line it stands for (by `row`); in the card copy as a blank line too, but a comment
// (column 1 blank, '%' or '#'), which is copied as read by the rule of the comments between the
// cards, so that no note of the user is lost from the copy.
void keepPassedOverLine(RunContext& ctx, CardReader& reader, std::string_view line, RowReading row);

// Takes the current card back out of the card copy "outparm.dat" (a card that the calibration
// writes anew), with the further lines its handler has copied: the copy ends before it again, and
// so does the count of its lines (writeCopiedLine).
void takeBackCopiedLine(RunContext& ctx, CardReader& reader);

// One date of a selection line (FSELECTIONF, BTSTRP): year in columns 47-50, month, day, hour
// and minute in 52-53, 55-56, 58-59, 61-62 (columns 1-46 hold the line's text). The entry is preset
// to year 9999 and zeros first. A line that reads is kept as `row` keeps it: its values, with the word
// that the handler counts ("EVENTSF", "EVENTSB%") where the line begins with it
// (keptFurtherLine(line, kSelectionDateLayout, word)); one whose fields are not written as the layout
// reads them (furtherLineFault) is refused as `what` (refuseFurtherLine): false then. `dateLine`
// gets the line of the card file that the date is read from (0 when it is refused).
bool readSelectionDate(RunContext& ctx, CardReader& reader, std::string_view what, std::string_view line,
                       RowReading row, EventDate& date, int& dateLine);
// Why the number of dates of a selection (FSELECTIONF, a BSELECTIONB% line: columns 13-17) cannot be
// taken: more than the selection table holds; empty when it can. The number is named only when
// `quoted` (a card, not a row).
std::string selectionCountFault(int count, bool quoted = true);
inline constexpr std::string_view kSelectionDateLayout = "(46X,I4,1X,I2,1X,I2,1X,I2,1X,I2)";
// The head of a BTSTRP selection block: "BSELECTIONB%", the number of entries (columns 13-17) and the
// largest number of EVENTSB% lines (18-22).
inline constexpr std::string_view kSelectionBlockLayout = "(12X,2I5)";

// The decimal digits of a switch number (MAPINFO, GMT, BMAPINFO, BGMT), highest place first:
// digit k is the quotient by 10^(Count-k) after the higher digits are taken off (truncation toward
// zero, remainders with the sign of the number, so a negative number gives no digit of 1).
template <std::size_t Count>
std::array<int, Count> switchDigits(int number) {
  std::array<int, Count> digits{};
  int power = 1;
  for (std::size_t k = 1; k < Count; ++k) power *= 10;
  for (std::size_t k = 0; k < Count; ++k) {
    digits[k] = number / power;
    number %= power;
    power /= 10;
  }
  return digits;
}

// True when a path value can go into a batch line as it is: none of & | < > ^ % (which change what
// a Windows batch line does), no control character and no double quote.
bool batchSafePath(std::string_view value);
// The first character of a card value that must not go into a batch line: one of & | < > ^ %, a
// control character (isControlCharacter of platform/name_characters.h: a C0 control, NUL included,
// DEL, and in UTF-8 a C1 control, U+2028 or U+2029) and, for a path (`path`), the double quote,
// which no folder or file name holds; in another value the double quote when the quotes do not pair
// up; nothing when there is none.
std::optional<NameCharacter> batchUnsafeCharacter(std::string_view value, bool path);
// When the current card's value holds such a character: the card is refused (refuseCard) naming
// the character, its column and why; returns true. Returns false and reports nothing otherwise.
bool refuseBatchUnsafe(RunContext& ctx, const CardReader& reader, bool path);

}  // namespace quelt
