#pragma once
// Formatted records: Fortran format texts parsed at run time, internal reads of records, formatted
// writes and list-directed output.
//
// Every record the program reads or writes goes through this module. A format text is parsed once
// into a `Format` and reused; reads and writes walk the parsed descriptors without allocating.
//
// Supported edit descriptors (upper or lower case; blanks and TABs outside quoted texts ignored;
// commas between descriptors may be left out where the text stays unambiguous):
//   data:     Iw[.m]  Fw.d  Ew.d[Ee]  Dw.d  Gw.d[Ee]  A[w]  Lw     (a repeat count may precede each)
//   control:  nX (X alone is 1X)  Tn  TLn  TRn  [r]/  :  kP  BN  BZ  S  SP  SS
//   texts:    'text'  "text" (a doubled quote stands for one)  nHtext
//   groups:   [r](...) nested; format reversion goes back to the group opened by the last top-level
//             left parenthesis (with its repeat count) or to the start, and begins a new record.
// I0 and F0.d write the shortest field; A0 and A write the whole text; E, D, G and L need w > 0.
//
// Reads (internal read of a record):
//   - blanks in numeric fields are ignored (BZ: taken as zeros); an all-blank field reads 0;
//   - F/E/D/G: a field without a decimal point has d implied decimals (F10.3: "2768" is 2.768); an
//     explicit point wins; an exponent (E, D, Q, or a sign after the digits) is accepted; kP scales
//     a field without exponent by 10**(-k);
//   - a numeric field holding anything else (a comma, letters, a second point) is an error; an
//     exponent beyond 9999 after the implied decimals is an error; a sign without digits reads 0;
//   - "NaN", "Inf" and "Infinity" (any case, signed or not) and a number beyond the range of its
//     target (a double, or a float) are errors too: a value that underflows reads 0. A Format made
//     with NonFiniteReads::accept reads the words as NaN and infinities and an overflow as an
//     infinity, for records that the program wrote itself and reads back as it wrote them;
//   - a record shorter than the format is read as if padded with blanks;
//   - A[w] into a text of length len: w >= len takes the rightmost len characters of the field,
//     w < len fills the left part and pads with blanks; A without w takes len characters;
//   - Lw: optional blanks and '.', then T or F (any case); the rest of the field is ignored;
//   - type mixes: I into a double reads an integer; F/E/D/G into an int reads a real and truncates
//     it toward zero (a value outside the int range or NaN is an error); A into a numeric item reads
//     the field's text as a number with Fw.0 rules (so "(2f7.3,1x,a5,1x,a20)" reads the intensity
//     into a double; A without w then takes 8 columns for a double, 4 for an int); G reads as I, F,
//     A or L according to the item; any other mix (a number descriptor into a text or a logical) is
//     an error;
//   - a quoted text or nH in a read format skips its length, like nX.
// Writes:
//   - numbers are edited exactly as gfortran writes them: correctly rounded decimal conversion of
//     the binary value (ties to even), asterisks when the value does not fit, "-" for a negative
//     value that rounds to zero, the optional leading zero of F and E written only when there is
//     room, exponent letter dropped for exponents beyond 99 when Ee is not given, "NaN", "Inf",
//     "Infinity" right-aligned as the width allows;
//   - an int item under F/E/D/G is written as its double value; a double under I is truncated
//     toward zero (asterisks if it is not finite or beyond 64 bits); G on an int is Iw, G on a
//     logical Lw, G on a text Aw;
//   - A on a number writes its shortest exact text ("6.5", "7") right-aligned, asterisks if wider
//     than w; A on a logical writes T or F;
//   - a text item under I/F/E/D/L, or a number under L, throws FormatError (a program fault);
//   - output stops at the first data descriptor without an item; texts, '/' and positioning before
//     it are still done; positioning past the end of a record adds blanks only when something is
//     written after it.
// The scale factor kP applies to F, E, D and G as in Fortran; an E or D field whose k is outside
// -d < k < d+2 is written as asterisks.
//
// Bounds (a run-time format is outside input): widths, d, e, repeat counts and T/X positions at most
// kMaxWidth / kMaxRepeat, nesting at most kMaxDepth groups, one pass through the format at most
// kMaxFormatSteps descriptor visits and kMaxFormatSpan characters (fortran_format_detail.h).
// Exceeding a bound is a FormatError at construction.
//
// A format without data descriptors in the part that format reversion repeats cannot transfer more
// items: a read then returns ReadStatus::error and a write throws FormatError (never an endless loop).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/fortran_format_detail.h"

namespace quelt {

// A format text that cannot be parsed (or exceeds the module's bounds).
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A fault of the text: `reason` alone ("missing ')'") at `column` (from 1) of the format text.
  FormatError(const std::string& what, std::string reason, int column)
      : std::runtime_error(what), reason_(std::move(reason)), column_(column) {}
  // The fault without the format text (what() when none was given); its column, 0 for none.
  std::string reason() const { return reason_.empty() ? std::string(what()) : reason_; }
  int column() const { return column_; }

 private:
  std::string reason_;
  int column_ = 0;
};

// What a read makes of "NaN", "Inf", "Infinity" and of a number too large for its target.
enum class NonFiniteReads {
  reject,  // a read error, as for any field that is not a number (input of the user)
  accept,  // NaN and infinities (records that the program wrote and reads back)
};

// A parsed Fortran format, e.g. Format("(2f7.3,1x,f5.1,1x,a20)"). Parse once, reuse.
// The outer parentheses are required, as in a FORMAT statement / run-time format text.
// Trailing text after the closing parenthesis matching the first '(' is ignored (run-time
// formats are blank-padded fields, some with stray characters).
class Format {
 public:
  explicit Format(std::string_view text,
                  NonFiniteReads nonFinite = NonFiniteReads::reject);  // throws FormatError
  const std::string& text() const { return text_; }

  // True when the format holds at least one data edit descriptor (I, F, E, D, G, A, L).
  bool hasDataDescriptors() const { return has_data_; }
  bool acceptsNonFinite() const { return non_finite_ == NonFiniteReads::accept; }

 private:
  friend struct fortran_format_detail::FormatView;

  std::string text_;
  std::vector<fortran_format_detail::Node> nodes_;
  std::string literals_;
  std::size_t reversion_ = 0;
  bool has_data_ = false;
  bool reversion_has_data_ = false;
  NonFiniteReads non_finite_ = NonFiniteReads::reject;
};

// The format of `text` (a run-time format of the user, a widened layout), or none when it cannot be
// parsed.
std::optional<Format> parsedFormat(std::string_view text);

// Text targets of a read: a std::string& is a CHARACTER variable whose declared length is its
// current size() (blank-padded fixed field: `std::string locality(20, ' ')`). A target of size 0
// takes the field as it is (Aw: w characters; A: the rest of the record).
// Array targets: std::span<double>, std::span<int> (and std::vector / std::array of double or int)
// expand to their elements in order.
enum class ReadStatus {
  ok,
  error,  // a field that cannot be converted (the item keeps its value, later items too)
  end,    // the records ran out ('/' or format reversion past the last record); the items not
          // reached keep their values. For readRecord this is how a format shorter than the item
          // list ends, which is not an error.
};

// Read through a source of records (a file unit provides one): `next(line)` returns false at end.
class RecordSource {
 public:
  virtual bool next(std::string& line) = 0;
  virtual ~RecordSource() = default;
};

// Internal read of one record (a '/' in the format moves to the next record: for this overload
// there is none, so the remaining items keep their values and the status is `end`).
// Items are lvalues of int, long, long long, double, float, bool, std::string, std::vector or
// std::array of double or int, or spans (which may be temporaries).
template <class... T>
ReadStatus readRecord(const Format& f, std::string_view record, T&&... items) {
  return fortran_format_detail::readTargets(f, record, std::forward<T>(items)...);
}

// What a field of a traced read holds, as the item it is read into makes it: a whole number (I, or G
// into an integer), a number with decimals (F, E, D, or G or A into a real) or a text (A, L).
enum class FieldKind : std::uint8_t { whole, real, text };

// The fields of a traced read, for messages that name the field of a record and for checks of
// what was written in it.
struct ReadField {
  std::size_t item = 0;   // the scalar item it was read into (array elements one by one), from 0
  int record = 0;         // the record it stands in, from 0
  int firstColumn = 0;    // its first column, from 1
  int width = 0;          // its number of columns
  char descriptor = ' ';  // I, F, E, D, G, A or L, as the format gives it
  int decimals = 0;       // d of Fw.d, Ew.d, Dw.d, Gw.d; 0 for the others
  bool number = false;    // read into a number (an int or a real item)
  FieldKind kind = FieldKind::text;
  bool blankZero = false;  // read under BZ (blanks are zeros)
};

// How a traced read takes the columns that no field of the format reads.
struct FieldRules {
  // The columns between and before the fields: `free` (a record) may hold notes and separators,
  // which no number goes on into; `blank` (a card) holds nothing.
  enum class Skipped : std::uint8_t { free, blank } skipped = Skipped::free;
  // After the last field: `free` (a record) holds whatever is set off from the fields by a blank;
  // `card` holds a note but no number (unless `numbersAfterFields`), nothing beside fields that are
  // all blank, and no letter that belongs in the card's letter column.
  enum class After : std::uint8_t { free, card } after = After::free;
  int firstColumn = 1;  // the first column looked at (a card: the column after its keyword)
  bool numbersAfterFields = false;
};

// A value that is not read as written, as the rule of a value in its field finds it.
struct ValueFault {
  enum class Kind : std::uint8_t {
    blankInside,        // a blank between two characters of a number (not under BZ)
    tabInside,          // a TAB between two characters of a number
    signWithoutDigits,  // a sign or a point alone
    exponentAlone,      // an exponent letter with no digit before it ("E4", read as 0)
    range,              // digits, a sign, digits: a range, which a number field reads as an exponent
    beginsBefore,       // the value begins in a column before its field that no field reads
    goesOn,             // the value goes on into a column after its field that no field reads
    acrossBorder,       // a value written across the border of two fields side by side
    outsideFields,      // a card: a character in a column before or between its fields
    beyondFields,       // a card: a number after the last field, or a value beside blank fields
    letterOutside,      // a card: its letter beside its letter column
    besideBlankField,   // a number field left blank while a value stands in a skipped column beside it
  };
  Kind kind = Kind::blankInside;
  std::size_t field = 0;  // the field at fault (index into ReadTrace::fields)
  int other = -1;         // acrossBorder: the field whose value goes on into this one's columns;
                          // beginsBefore: the field whose last column holds its sign
  int first = 0;          // the columns of the value as written (from 1)
  int last = 0;
  std::string text;  // that value
  int column = 0;    // beginsBefore, goesOn, outsideFields, besideBlankField: the column outside the
                     // field (besideBlankField: the one that touches it)
  // acrossBorder: the characters on each side of the border, each within its field, could each be a
  // value of that field ("42.628|.13290E2", "04.|712", a locality "Tratto 2" against "6.6"); a
  // text's as a number.
  bool twoValues = false;
};

// How the value of ReadTrace::widerText is read, as the rule finds it.
enum class WiderReading : std::uint8_t {
  none,         // no field reads it as one number (two points, a sign between its digits, ...)
  ownField,     // it stands across a border and fits its own field: written within it, it is read
  widerFields,  // a field wider than its own reads it
};

struct ReadTrace {
  // The fields read, in order; after a field that failed, it is last, but where the rule finds the
  // value of the field after it begun in its columns (its sign): that field follows it.
  std::vector<ReadField> fields;
  // The fields that the format gives after the last item (which a longer item list reads), or
  // after the field that failed (with the items they would read): their columns are read, so no
  // value is said to go on into them.
  std::vector<ReadField> laterFields;
  int failedItem = -1;  // the item whose conversion failed; -1 when none did
  std::string fault;    // why: "letters in a number", "NaN is not a number", ...; empty
                        // when the read did not fail
  // A value written wider than its field: the item whose value goes on past the last column of its
  // field (the failed item itself, or the number field before it, whose value goes on into it) and
  // that value as written ("-122.602"); -1 and empty when the failure is of another kind.
  int widerItem = -1;
  std::string widerText;
  WiderReading widerReading = WiderReading::none;
  std::optional<ValueFault> value;  // the refusal of the rule of a value in its field, when it refused

  // The field read into `item`, or nullptr when the read did not reach it.
  const ReadField* field(std::size_t item) const;
  // The text of a field as it stands in `record` (blank-padded to its width).
  static std::string text(std::string_view record, const ReadField& field);
};

// readRecord, which also notes the columns of each field and, when a field cannot be converted, why
// (the reasons are for the user who wrote the record). A traced read is the read of a record or a
// card that a user wrote, so it also refuses (ReadStatus::error, with the item, why, and the rule's
// finding in `value`) a number that is not read as the value written. This is the one home of that
// rule, for every reader of the user's records and cards. A blank is a space or a TAB.
//   - Each kind reads its own characters: a whole number digits and a sign; a number with decimals
//     digits, a point, a sign and an exponent written with its letter (E or D): "6-7", which a
//     number field reads as 6E-7, is refused as a range, and so is a sign or a point alone, and an
//     exponent without digits before it ("E4", ".-5", which a number field reads as 0);
//   - a blank between two characters of a number (under BZ a blank is a zero, but a TAB is not);
//   - a value that goes on past either border of its field into a column that no field of the
//     format reads: a number with decimals by a digit, a point, a sign or an exponent; a whole
//     number by a digit, or by a sign that begins it. A point or a sign beside a whole number in a
//     skipped column is a separator ("2016.10.30", "2016-10-30"), also after the blanks that end the
//     whole number of the field before it ("1231-1 -14") and after a whole-number field left empty
//     with the same sign before it ("1456-  -12"), and the fraction after a whole second ("17.4") is
//     not part of it;
//   - a value written across the border of two fields side by side. Each field is read by itself, so
//     two values that meet at the border of two number fields are two values when each field's text
//     is a whole value of its kind (" 42.084" and "13.55  ", "  -7520" and "-0.988 "). They are one
//     value across it where a point at the border has a digit on its other side ("  42.|5  ",
//     "     42|.5  ", "    04.|712"), unless the field that holds the point is full ("42.|15" under
//     F3.0 and I2); and where a sign or an exponent letter ends the first ("1.5E|+03") or an exponent
//     letter begins the next, unless one of the fields is full (fields packed without blanks,
//     "-42.628|-13.290"). Beside a text, whose characters cannot show where its value ends, a digit
//     or a point on both sides of the border (the number's field not full), and a sign set off by a
//     blank at the end of the text, which begins the number after it ("Norcia -6.5");
//   - a number field left blank while a number (digits, with a sign or a point) stands in the skipped
//     columns that touch it (an intensity "7" in the column after its blank field), whatever letters
//     it is glued to ("7th", "9rev"); a note beside an empty field is set off from it by a blank, and a
//     sign or a point alone beside it is a separator ("1456-  -  ");
//   - under the card rules (FieldRules): a character in a column before or between the fields, a
//     value that runs on past the last field, a number after it, anything beside fields that are
//     all blank, and a lone letter beside a blank letter column.
// What formatted input allows stays valid: a value anywhere in its field, implied decimal points,
// packed number fields, leading and trailing blanks, a value that fills its field, BZ and BN, E and D
// exponents, ".5", "5." and a leading "+", and whatever stands after a blank in skipped columns or
// after the last field.
template <class... T>
ReadStatus readRecordTraced(const Format& f, std::string_view record, const FieldRules& rules,
                            ReadTrace& trace, T&&... items) {
  trace = ReadTrace{};
  if constexpr (sizeof...(T) == 0) {
    return fortran_format_detail::readItems(f, record, {}, &trace, &rules);
  } else {
    const std::array<fortran_format_detail::InItem, sizeof...(T)> a{
        fortran_format_detail::toInItem(items)...};
    return fortran_format_detail::readItems(f, record, a, &trace, &rules);
  }
}

// The traced read of a record of the user's input files (FieldRules of a record).
template <class... T>
ReadStatus readRecordTraced(const Format& f, std::string_view record, ReadTrace& trace, T&&... items) {
  return readRecordTraced(f, record, FieldRules{}, trace, std::forward<T>(items)...);
}

// Why the rule refused a value, in words for a card or a further line of one, which name the
// columns: 'the value "6.5" (columns 10-12) begins in column 10, before its field (columns 11-15)'.
std::string cardValueReason(std::string_view line, const ReadTrace& trace);
// The same in words that name the columns at fault and what is needed there, never a character of
// the line: for a line that is not shown (a further line of a card, a row). A value that the rule
// refuses is "the value in columns 16-20"; a field that cannot be converted is named by its columns
// and descriptor, with the column and kind of the first character that no number of its kind holds
// ("column 18 holds a letter"), and how such a number is written.
std::string unquotedCardValueReason(std::string_view line, const ReadTrace& trace);

// Read through a source of records: the first record is taken from `src`, each '/' and each
// format reversion takes the next one.
template <class... T>
ReadStatus readRecords(const Format& f, RecordSource& src, T&&... items) {
  return fortran_format_detail::readTargets(f, src, std::forward<T>(items)...);
}

// Formatted write. Items: int, long, long long, double, float, bool, const char*, std::string,
// std::string_view, std::span<const double>, std::span<const int> (and std::vector / std::array
// of double or int, which convert to spans); also unsigned integers and a single char (a text of
// length 1). Returns the records produced; a '/' starts a new
// record (so "(/,1X,A)" gives an empty record, then the text).
template <class... T>
std::vector<std::string> writeRecords(const Format& f, const T&... items) {
  if constexpr (sizeof...(T) == 0) {
    return fortran_format_detail::writeItems(f, {});
  } else {
    const std::array<fortran_format_detail::OutItem, sizeof...(T)> a{
        fortran_format_detail::toOutItem(items)...};
    return fortran_format_detail::writeItems(f, a);
  }
}

// Convenience: the same records joined with '\n' (no trailing newline).
template <class... T>
std::string writeText(const Format& f, const T&... items) {
  const std::vector<std::string> records = writeRecords(f, items...);
  std::string out;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (i > 0) out += '\n';
    out += records[i];
  }
  return out;
}

// List-directed output: one leading blank, then each item in turn, with no separators except one
// blank between a number and a text that follows it:
// integers as I12 (a 64-bit value too wide for it as I22); doubles (and floats, as doubles) in 24
// columns as G24.15E3 writes them, except that zero (of either sign) is written
// "  0.000000000000000E+000"; logicals "T"/"F"; texts as they are. No items gives "".
template <class... T>
std::string listDirected(const T&... items) {
  if constexpr (sizeof...(T) == 0) {
    return std::string();
  } else {
    const std::array<fortran_format_detail::OutItem, sizeof...(T)> a{
        fortran_format_detail::toOutItem(items)...};
    return fortran_format_detail::listItems(a);
  }
}

// Editing of single values, as the write engine does them (for records built by pieces); the
// result is appended to `out`. editInteger is Iw.m (m < 0: Iw); editFixed is Fw.d.
void editInteger(std::string& out, long long value, int w, int m);
void editFixed(std::string& out, double value, int w, int d);

// Output items gathered at run time, for a record whose number of items is known only then (a
// row of switches, a long TAB-separated row). Items are those of writeRecords; texts and arrays
// are viewed, not copied, so what is added must outlive the write.
class OutputItems {
 public:
  template <class T>
  OutputItems& add(const T& item) {
    items_.push_back(fortran_format_detail::toOutItem(item));
    return *this;
  }
  // The records the format makes of the items, as writeRecords.
  std::vector<std::string> write(const Format& f) const {
    return fortran_format_detail::writeItems(f, items_);
  }

 private:
  std::vector<fortran_format_detail::OutItem> items_;
};

// Read targets gathered at run time; targets are those of readRecord.
class InputItems {
 public:
  template <class T>
  InputItems& add(T& target) {
    items_.push_back(fortran_format_detail::toInItem(target));
    return *this;
  }
  // Internal read of one record into the targets, as readRecord.
  ReadStatus read(const Format& f, std::string_view record) const {
    return fortran_format_detail::readItems(f, record, items_);
  }
  // The traced read of one record into the targets, as readRecordTraced.
  ReadStatus readTraced(const Format& f, std::string_view record, const FieldRules& rules,
                        ReadTrace& trace) const {
    trace = ReadTrace{};
    return fortran_format_detail::readItems(f, record, items_, &trace, &rules);
  }

 private:
  std::vector<fortran_format_detail::InItem> items_;
};

}  // namespace quelt
