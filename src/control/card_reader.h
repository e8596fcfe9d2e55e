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
// layout of its fields in its table entry: pass 1 checks that each value stands within its field
// (cardValueFault) before any folder is made, and the handler reads the fields by the same layout
// (readCardFields). A handler may read further lines of the card file itself (readFurtherLine).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/admin_gate.h"
#include "platform/fixed_text.h"
#include "platform/fortran_format.h"
#include "platform/name_characters.h"
#include "run/output_folders.h"
#include "run/run_parameters.h"

namespace quelt {

struct RunContext;
struct CardDefinition;

inline constexpr int kCardLineLength = 200;
inline constexpr int kKeywordColumns = 10;

struct CardReader {
  FixedText<kCardLineLength> cardLine;   // the current line, columns 1-10 upper-cased
  std::string lineAsRead;                // the current line as read (for the echo and the copy)
  AdminLineCheck adminCheck;             // the administrator setting (disabled when there is none)
  std::string advancedOffReason;         // why the advanced cards are off (empty when they are on)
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
// True when the gate lets the card through.
bool gateOpen(const RunContext& ctx, CardGate gate);

// The card that takes the current line: a pass-1 card whose gate is open, or else the first card of
// pass 2 whose gate is open; nullptr for a line that no card takes.
const CardDefinition* cardOfLine(const RunContext& ctx, const CardReader& reader);
// The layout of the fields of `card` on the current line.
std::string_view cardLayout(const CardReader& reader, const CardDefinition& card);

// Why the fields of `line`, laid out by `layout` from column `firstColumn`, cannot be taken as
// written; empty when they can. Each value stands within its field: a number field with a blank
// between two of its characters, a value written across the border of two fields (a value that
// fills its field exactly stands within it), a number that runs from its field into columns that
// are not read, a value that runs on past the last field, anything beyond the fields when they are
// all blank, and a number after the last field (unless `numbersAfter`) are refused; text after the
// fields that is not a number is a note. The reason names the columns and the text.
std::string fieldLayoutFault(std::string_view line, std::string_view layout, int firstColumn,
                             bool numbersAfter = false);

// Why the value of the card on the current line cannot be taken as written; empty when it can. A
// value is refused when its fields are not written as fieldLayoutFault takes them, when a text
// reaches beyond column 200 (it would be cut), when it holds a NUL byte (no file name and no text
// of the program can hold one), when a file name is blank, and when a FORMATE or FORMATI format
// cannot read the records.
std::string cardValueFault(const CardReader& reader, const CardDefinition& card);
// The same for a further line that a handler reads (MAGCOEF rows, selection dates), whose fields
// are laid out by `layout` from column 1.
std::string furtherLineFault(std::string_view line, std::string_view layout);
// A card error for a value refused so: the bad-value report (of `line` when it is not empty, else of
// the card's line), then one console line that names `what` (the card, or its further line), the
// line of "inpparm.dat" last read and the reason.
void refuseCardValue(RunContext& ctx, const CardReader& reader, std::string_view what, std::string_view fault,
                     std::string_view line = {});

// Columns 11-200 of the card line (190 characters, trailing blanks included).
std::string_view valueText(const CardReader& reader);
// Columns first..last (1-based) of the card line.
std::string_view cardColumns(const CardReader& reader, int first, int last);

// The bad-value report: one console record of "ICODE N.", the card count, columns 1-10,
// " CODE -", columns 11-200 and "-"; Ierrmod becomes 1. No pause.
void badValueReport(RunContext& ctx, const CardReader& reader);
// The same report for a further line that a handler read (`line` as read, in place of the card).
void badValueReport(RunContext& ctx, const CardReader& reader, std::string_view line);

// A card layout text given as a template argument: readCardValues<"(2I5)">(...).
template <std::size_t N>
struct CardLayout {
  std::array<char, N> text{};
  constexpr CardLayout(const char (&layout)[N]) {  // NOLINT(google-explicit-constructor)
    for (std::size_t i = 0; i < N; ++i) text[i] = layout[i];
  }
  std::string_view view() const { return std::string_view(text.data(), N - 1); }
};

// Reads `items` from `record` with `Layout`; on a field that cannot be read gives the bad-value
// report of the current card and returns false. Each layout is parsed once, on its first use.
template <CardLayout Layout, class... T>
bool readCardValues(RunContext& ctx, const CardReader& reader, std::string_view record, T&... items) {
  static const Format format(Layout.view());
  if (readRecord(format, record, items...) != ReadStatus::error) return true;
  badValueReport(ctx, reader);
  return false;
}

// Reads the fields of the card whose handler runs, by the layout of its definition, from column 11
// into `items`; on a field that cannot be read gives the bad-value report and returns false.
template <class... T>
bool readCardFields(RunContext& ctx, const CardReader& reader, T&... items) {
  const Format format(cardLayout(reader, *reader.card));
  if (readRecord(format, valueText(reader), items...) != ReadStatus::error) return true;
  badValueReport(ctx, reader);
  return false;
}

// Reads line `number` (from 1) of the card file, the next one, into `line`; false at the end of the
// file. A UTF-8 byte-order mark that an editor put at the start of the file is passed over.
bool readCardFileLine(RunContext& ctx, int number, std::string& line);

// Reads the next line of the card file for a handler; false at the end of the file. The line is
// not echoed, counted or upper-cased. While the card's own line stands in the card copy, the
// further line is copied after it as read, so that the copy reads back as the same card. A line
// that could hold the administrator password (the password line, a refused or an unchecked one) is
// passed over: never handed to a handler, copied or shown (pass 1 has reported a refused one).
bool readFurtherLine(RunContext& ctx, CardReader& reader, std::string& line);

// Takes the current card back out of the card copy "outparm.dat" (a card that the calibration
// writes anew), with the further lines its handler has copied: the copy ends before it again.
void takeBackCopiedLine(RunContext& ctx, CardReader& reader);

// One date of a selection line (FSELECTIONF, BTSTRP): year in columns 47-50, month, day, hour
// and minute in 52-53, 55-56, 58-59, 61-62. The entry is preset to year 9999 and zeros first;
// false when a field cannot be read.
bool readSelectionDate(std::string_view line, EventDate& date);
inline constexpr std::string_view kSelectionDateLayout = "(46X,I4,1X,I2,1X,I2,1X,I2,1X,I2)";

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
// When the current card's value holds such a character: the bad-value report, then one console
// line that names the card, the character and why it is refused; returns true. Returns false and
// reports nothing otherwise.
bool refuseBatchUnsafe(RunContext& ctx, const CardReader& reader, bool path);

}  // namespace quelt
