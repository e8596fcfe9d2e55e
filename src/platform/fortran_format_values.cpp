// A value in its field: the rule by which a traced read takes a number as written or refuses it
// (fortran_format.h, readRecordTraced), and its words for records and for cards.
#include <algorithm>
#include <string>

#include "platform/blanks.h"
#include "platform/fortran_format.h"

namespace quelt::fortran_format_detail {

namespace {

bool isDigitOrPoint(char c) { return isDigit(c) || c == '.'; }
bool isSign(char c) { return c == '+' || c == '-'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

bool isNumber(const ReadField& f) { return f.kind != FieldKind::text; }
int lastColumn(const ReadField& f) { return f.firstColumn + f.width - 1; }

std::string columnRange(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
}

std::string columnsText(int first, int last) {
  return (first == last ? "column " : "columns ") + columnRange(first, last);
}

// The columns of one record and the fields that read them.
class RecordColumns {
 public:
  RecordColumns(std::string_view line, const ReadTrace& trace, const FieldRules& rules)
      : line_(line), trace_(trace), rules_(rules) {}

  // Column `column` (from 1); a blank before the first and beyond the end of the line.
  char at(int column) const {
    const auto index = static_cast<std::size_t>(column - 1);
    return column >= 1 && index < line_.size() ? line_[index] : ' ';
  }
  std::string text(int first, int last) const {
    std::string out;
    for (int column = first; column <= last; ++column) out += at(column);
    return out;
  }

  // The field of the first record that reads `column`, other than `except`; nullptr when none does.
  const ReadField* fieldAt(int column, const ReadField* except = nullptr) const {
    for (const auto* fields : {&trace_.fields, &trace_.laterFields}) {
      for (const ReadField& f : *fields) {
        if (&f == except || f.record != 0 || f.width <= 0) continue;
        if (column >= f.firstColumn && column <= lastColumn(f)) return &f;
      }
    }
    return nullptr;
  }
  bool covered(int column) const { return fieldAt(column) != nullptr; }
  // The index of `f` in ReadTrace::fields; -1 for a field that the format gives after the last item.
  int indexOf(const ReadField& f) const {
    for (std::size_t i = 0; i < trace_.fields.size(); ++i) {
      if (&trace_.fields[i] == &f) return static_cast<int>(i);
    }
    return -1;
  }
  // A field of the items read, not one that the format gives after the last item.
  bool read(const ReadField& f) const { return indexOf(f) >= 0; }
  // A column that the rule looks at and that no field reads.
  bool skipped(int column) const { return column >= rules_.firstColumn && !covered(column); }

  // Every column of the field holds a character.
  bool full(const ReadField& f) const {
    for (int column = f.firstColumn; column <= lastColumn(f); ++column) {
      if (isBlank(at(column))) return false;
    }
    return true;
  }
  // No column of the field holds a character.
  bool empty(const ReadField& f) const {
    for (int column = f.firstColumn; column <= lastColumn(f); ++column) {
      if (!isBlank(at(column))) return false;
    }
    return true;
  }

  // The run of characters without a blank that holds `column`, never before `floor`.
  std::pair<int, int> runAround(int column, int floor) const {
    int first = column;
    while (first - 1 >= floor && !isBlank(at(first - 1))) --first;
    int last = column;
    while (!isBlank(at(last + 1))) ++last;
    return {first, last};
  }

  std::string_view line() const { return line_; }
  const FieldRules& rules() const { return rules_; }

 private:
  std::string_view line_;
  const ReadTrace& trace_;
  const FieldRules& rules_;
};

ValueFault fault(ValueFault::Kind kind, std::size_t field, const RecordColumns& columns, int first, int last,
                 int column = 0, int other = -1) {
  ValueFault f;
  f.kind = kind;
  f.field = field;
  f.other = other;
  f.first = first;
  f.last = last;
  f.text = columns.text(first, last);
  f.column = column;
  return f;
}

// Digits (a point among them), a sign, digits: what a number field reads as an exponent without its
// letter ("6-7" is 6E-7).
bool writtenAsRange(std::string_view compact) {
  std::size_t i = 0;
  if (i < compact.size() && isSign(compact[i])) ++i;
  bool digit = false;
  for (; i < compact.size() && isDigitOrPoint(compact[i]); ++i) digit = digit || isDigit(compact[i]);
  if (!digit || i >= compact.size() || !isSign(compact[i])) return false;
  ++i;
  if (i >= compact.size()) return false;
  return std::all_of(compact.begin() + static_cast<std::ptrdiff_t>(i), compact.end(), isDigit);
}

// A text that a field of `kind` wide enough reads as one number, as written: digits after an
// optional sign; with decimals, one point at most among them and an exponent written with its
// letter ("-121.713", "04.712", "1.5E+03"); not "24.25.700", "42.6-13", "4.81E01.4875E2".
bool oneValue(std::string_view text, FieldKind kind) {
  std::size_t i = 0;
  if (i < text.size() && isSign(text[i])) ++i;
  int digits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++digits;
  if (kind == FieldKind::whole) return digits > 0 && i == text.size();
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i == text.size()) return true;
  if (!isExponentLetter(text[i++])) return false;
  if (i < text.size() && isSign(text[i])) ++i;
  int exponent = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++exponent;
  return exponent > 0 && i == text.size();
}

// What a number field holds within its columns: a blank or a TAB inside, a sign or a point alone, a
// range.
std::optional<ValueFault> insideFault(const RecordColumns& columns, const ReadField& f, std::size_t index,
                                      int first, int last) {
  std::string compact;
  for (int column = first; column <= last; ++column) {
    const char c = columns.at(column);
    if (c == '\t') return fault(ValueFault::Kind::tabInside, index, columns, first, last, column);
    if (c == ' ') {
      if (!f.blankZero) return fault(ValueFault::Kind::blankInside, index, columns, first, last, column);
      continue;
    }
    compact += c;
  }
  if (compact == "+" || compact == "-" || compact == "." || compact == "+." || compact == "-.")
    return fault(ValueFault::Kind::signWithoutDigits, index, columns, first, last);
  if (f.kind == FieldKind::real && !compact.empty()) {
    // An exponent, with its letter or without (a sign), and no digit before it: ".-8520".
    std::size_t i = isSign(compact[0]) ? 1 : 0;
    while (i < compact.size() && compact[i] == '.') ++i;
    if (i < compact.size() && (isExponentLetter(compact[i]) || isSign(compact[i])))
      return fault(ValueFault::Kind::exponentAlone, index, columns, first, last);
  }
  if (f.kind == FieldKind::real && writtenAsRange(compact))
    return fault(ValueFault::Kind::range, index, columns, first, last);
  return std::nullopt;
}

// A sign in the skipped column `column` before a whole number that separates it from what stands
// before: a character ("2016-10-30"), the blanks that end the whole number of the field before it
// ("1231-1 -14", its month at the left of its field), or the whole-number field before it left
// empty between two of the same sign ("1456-  -12", its month unknown). In a record a sign set off
// by blanks in skipped columns stands as it would right after the field before them ("1456 -03 -12"
// under (i4,2x,i2,2x,i2)).
bool separatorSign(const RecordColumns& columns, int column) {
  int before = column - 1;
  if (before < columns.rules().firstColumn) return false;
  if (!isBlank(columns.at(before))) return true;
  if (columns.rules().skipped == FieldRules::Skipped::free) {
    while (before > columns.rules().firstColumn && columns.skipped(before) && isBlank(columns.at(before)))
      --before;
  }
  const ReadField* g = columns.fieldAt(before);
  if (g == nullptr || g->kind != FieldKind::whole || g->record != 0 || lastColumn(*g) != before) return false;
  if (!columns.empty(*g)) return true;
  const int opening = g->firstColumn - 1;
  return columns.skipped(opening) && columns.at(opening) == columns.at(column);
}

// The value of a number field begun in the column before it, which no field reads.
bool beginsBefore(const RecordColumns& columns, const ReadField& f, int column) {
  const char c = columns.at(column);
  if (isDigit(c)) return true;
  if (f.kind == FieldKind::real) return c == '.' || isSign(c);
  // A sign begins a whole number only where it separates nothing: between the whole numbers of a
  // date it is a separator.
  return isSign(c) && !separatorSign(columns, column);
}

// Two values that meet at the border of two number fields, `left` and `right` (the value of
// `left` ends in its last column, that of `right` begins in its first): each field is read by
// itself, so they are two values when each field's text is a whole value of its kind (" 42.084"
// and "13.55  ", "  -7520" and "-0.988 "). A point at the border with a digit on its other side
// joins the characters across it into one number ("  42.|5  ", "     42|.5     ", "    04.|712"):
// one value written across the border, whatever the kinds of the two fields, unless the field that
// holds the point is full, as a program writes packed fields ("42.|15" under F3.0 and I2, "7|.5"
// under I1 and F2.1). A value is written across it too where the text of `left` ends with what
// goes on into the next (a sign, an exponent letter: "1.5E|+03") or that of `right` begins with an
// exponent letter; unless one of the two fields is full (" -42.628|-13.290"). A card holds its
// values apart: two values that meet at a border without filling either field are one value
// written across it ("CRAMCOEF         -460").
bool writtenAcross(const RecordColumns& columns, const ReadField& left, const ReadField& right) {
  const char end = columns.at(lastColumn(left));
  const char begin = columns.at(right.firstColumn);
  if (columns.rules().skipped == FieldRules::Skipped::blank)
    return !columns.full(left) && !columns.full(right);
  if (end == '.' && isDigit(begin)) return !columns.full(left);
  if (isDigit(end) && begin == '.') return !columns.full(right);
  if (columns.full(left) || columns.full(right)) return false;
  return isSign(end) || isExponentLetter(end) || isExponentLetter(begin);
}

// A text beside a number field: a text holds any characters, so its own text cannot show where its
// value ends. A digit or a point on both sides of the border (the number's field not full), or a
// sign set off by a blank at the end of the text, which begins the number ("Norcia -6.5"), leaves
// it open whether they belong to the number: the number fills its field or stands off the border.
bool acrossText(const RecordColumns& columns, const ReadField& text, const ReadField& number) {
  const bool textFirst = text.firstColumn < number.firstColumn;
  const int textColumn = textFirst ? lastColumn(text) : text.firstColumn;
  const int numberColumn = textFirst ? number.firstColumn : lastColumn(number);
  const char t = columns.at(textColumn);
  const char n = columns.at(numberColumn);
  if (!isDigitOrPoint(n)) return false;
  if (isDigitOrPoint(t)) return !columns.full(number);
  return textFirst && isSign(t) && textColumn > text.firstColumn && isBlank(columns.at(textColumn - 1));
}

// A value written across the border of `left` and `right`, named at field `index`, noting whether
// the characters on each side of the border, within their fields, could each be a value of its
// field (a text's as a number): two values that meet there.
ValueFault acrossFault(const RecordColumns& columns, std::size_t index, const ReadField& left,
                       const ReadField& right, int other) {
  const auto [first, last] = columns.runAround(lastColumn(left), columns.rules().firstColumn);
  ValueFault v = fault(ValueFault::Kind::acrossBorder, index, columns, first, last, 0, other);
  int leftFirst = lastColumn(left);
  while (leftFirst - 1 >= left.firstColumn && !isBlank(columns.at(leftFirst - 1))) --leftFirst;
  int rightLast = right.firstColumn;
  while (rightLast + 1 <= lastColumn(right) && !isBlank(columns.at(rightLast + 1))) ++rightLast;
  const auto kind = [](const ReadField& f) {
    return f.kind == FieldKind::whole ? FieldKind::whole : FieldKind::real;
  };
  v.twoValues = oneValue(columns.text(leftFirst, lastColumn(left)), kind(left)) &&
                oneValue(columns.text(right.firstColumn, rightLast), kind(right));
  return v;
}

// The value of a number field going on in the column after it, which no field reads.
bool goesOn(const RecordColumns& columns, const ReadField& f, int column) {
  const char c = columns.at(column);
  if (columns.rules().skipped == FieldRules::Skipped::blank) return !isBlank(c);
  if (isDigit(c)) return true;
  if (f.kind != FieldKind::real) return false;  // a point after a whole number is no part of it
  if (c == '.') return true;
  // An exponent, with its letter or (a range) without: it goes on only in columns no field reads.
  int next = column + 1;
  if (isExponentLetter(c) && columns.skipped(next) && isSign(columns.at(next))) ++next;
  return (isExponentLetter(c) || isSign(c)) && columns.skipped(next) && isDigit(columns.at(next));
}

// A word that begins as a number does: an optional sign, an optional point, then a digit.
bool beginsAsNumber(std::string_view w) {
  std::size_t i = 0;
  if (i < w.size() && isSign(w[i])) ++i;
  if (i < w.size() && w[i] == '.') ++i;
  return i < w.size() && isDigit(w[i]);
}

// The value as written beyond the field, over the columns that no field reads.
int extendLeft(const RecordColumns& columns, int column) {
  while (columns.skipped(column - 1) && !isBlank(columns.at(column - 1)) &&
         (isDigitOrPoint(columns.at(column - 1)) || isSign(columns.at(column - 1))))
    --column;
  return column;
}

// A value of a record that stands before a number field, begun in the columns that no field reads
// (from `first` to `last`), and goes on back into the end of the text field before them: the
// characters of a number there, set off by a blank from the rest of the text or filling it
// ("Valnerina         8.|2", "6.|61"), are the start of the value as typed, and its first column is
// theirs; `first` otherwise.
int typedFrom(const RecordColumns& columns, int first, int last) {
  if (columns.rules().skipped != FieldRules::Skipped::free) return first;
  const ReadField* text = columns.fieldAt(first - 1);
  if (text == nullptr || text->kind != FieldKind::text || text->record != 0) return first;
  int from = first;
  while (from - 1 >= text->firstColumn &&
         (isDigitOrPoint(columns.at(from - 1)) || isSign(columns.at(from - 1))))
    --from;
  if (from == first || (from > text->firstColumn && !isBlank(columns.at(from - 1)))) return first;
  return oneValue(columns.text(from, last), FieldKind::real) ? from : first;
}

// The value's first column lies in the text field before its own (typedFrom).
bool begunInText(const RecordColumns& columns, const ValueFault& v) {
  const ReadField* text = columns.fieldAt(v.first);
  return text != nullptr && text->kind == FieldKind::text;
}

int extendRight(const RecordColumns& columns, int column) {
  const bool card = columns.rules().skipped == FieldRules::Skipped::blank;
  while (columns.skipped(column + 1) && !isBlank(columns.at(column + 1)) &&
         (card || isDigitOrPoint(columns.at(column + 1)) || isSign(columns.at(column + 1)) ||
          isExponentLetter(columns.at(column + 1))))
    ++column;
  return column;
}

// The columns of the value within its field, [first, last]; false when the field is all blank.
bool valueColumns(const RecordColumns& columns, const ReadField& f, int& first, int& last) {
  first = f.firstColumn;
  last = lastColumn(f);
  while (first <= last && isBlank(columns.at(first))) ++first;
  if (first > last) return false;
  while (isBlank(columns.at(last))) --last;
  return true;
}

std::optional<ValueFault> fieldInsideFault(const RecordColumns& columns, const ReadTrace& trace,
                                           std::size_t index) {
  int first = 0;
  int last = 0;
  const ReadField& f = trace.fields[index];
  if (!valueColumns(columns, f, first, last)) return std::nullopt;
  return insideFault(columns, f, index, first, last);
}

std::optional<ValueFault> borderFault(const RecordColumns& columns, const ReadTrace& trace,
                                      std::size_t index) {
  const ReadField& f = trace.fields[index];
  const int fieldLast = lastColumn(f);
  int first = 0;
  int last = 0;
  if (!valueColumns(columns, f, first, last)) return std::nullopt;

  // The left border.
  const int before = f.firstColumn - 1;
  if (first == f.firstColumn && before >= columns.rules().firstColumn) {
    const ReadField* neighbour = columns.fieldAt(before, &f);
    if (neighbour == nullptr) {
      if (beginsBefore(columns, f, before)) {
        const int from = extendLeft(columns, before);
        return fault(ValueFault::Kind::beginsBefore, index, columns, typedFrom(columns, from, last), last,
                     before);
      }
    } else if (lastColumn(*neighbour) == before &&
               (isNumber(*neighbour) ? !columns.read(*neighbour) && !isBlank(columns.at(before)) &&
                                           writtenAcross(columns, *neighbour, f)
                                     : acrossText(columns, *neighbour, f))) {
      // Across the border from a text, or from a number field after the last item, whose borders are
      // not looked at (the border after a number field read is looked at from that field).
      return acrossFault(columns, index, *neighbour, f, columns.indexOf(*neighbour));
    }
  }

  // The right border.
  const int after = fieldLast + 1;
  if (last == fieldLast) {
    const ReadField* neighbour = columns.fieldAt(after, &f);
    if (neighbour == nullptr) {
      if (goesOn(columns, f, after))
        return fault(ValueFault::Kind::goesOn, index, columns, first, extendRight(columns, after), after);
    } else if (neighbour->firstColumn == after && !isBlank(columns.at(after)) &&
               (isNumber(*neighbour) ? writtenAcross(columns, f, *neighbour)
                                     : acrossText(columns, *neighbour, f))) {
      // Named at the field whose columns the value goes on into, when the read noted it.
      const int other = columns.indexOf(*neighbour);
      return acrossFault(columns, other >= 0 ? static_cast<std::size_t>(other) : index, f, *neighbour,
                         other >= 0 ? static_cast<int>(index) : -1);
    }
  }
  return std::nullopt;
}

// A number field left blank while a figure stands beside it, in the skipped columns that touch it
// ("     7" with the intensity's field blank and its "7" in the column after it): the characters of a
// number (digits, with a sign or a point) from the column that touches the field, with a digit
// among them, whatever letters they are glued to ("7th", "9rev", "ref7"). A note beside an empty
// field is set off from it by a blank, and a sign or a point alone is a separator ("1456-  -  ").
std::optional<ValueFault> besideBlankFault(const RecordColumns& columns, const ReadTrace& trace,
                                           std::size_t index) {
  const ReadField& f = trace.fields[index];
  if (!columns.empty(f)) return std::nullopt;
  for (const int step : {-1, 1}) {
    const int touching = step < 0 ? f.firstColumn - 1 : lastColumn(f) + 1;
    int end = touching;
    bool digit = false;
    for (; columns.skipped(end) && (isDigitOrPoint(columns.at(end)) || isSign(columns.at(end))); end += step)
      digit = digit || isDigit(columns.at(end));
    end -= step;
    if (digit) {
      const int first = std::min(touching, end);
      const int last = std::max(touching, end);
      return fault(ValueFault::Kind::besideBlankField, index, columns,
                   step < 0 ? typedFrom(columns, first, last) : first, last, touching);
    }
  }
  return std::nullopt;
}

// The number field whose conversion failed (`index`) because its value goes on into the next field
// ("1.5E|+03": an exponent letter without its digits, "42.6-|13": a sign after the digits).
std::optional<ValueFault> failedAcrossFault(const RecordColumns& columns, const ReadTrace& trace,
                                            std::size_t index) {
  const ReadField& f = trace.fields[index];
  int first = 0;
  int last = 0;
  if (f.record != 0 || !isNumber(f) || !valueColumns(columns, f, first, last) || last != lastColumn(f))
    return std::nullopt;
  const ReadField* next = columns.fieldAt(last + 1, &f);
  if (next == nullptr || next->firstColumn != last + 1 || !isNumber(*next) || isBlank(columns.at(last + 1)) ||
      !writtenAcross(columns, f, *next))
    return std::nullopt;
  return acrossFault(columns, index, f, *next, -1);
}

// The number field whose conversion failed (`index`) because the sign in its last column begins the
// value of the number field after it ("  42.6-|13.290", "37.128-|121.713"): its text without the
// sign is a whole value of its kind, and the sign with the next field's value one of the next's.
// The value begun before its field is that of the next field, which `next` is set to.
std::optional<ValueFault> signOfNextFault(const RecordColumns& columns, const ReadTrace& trace,
                                          std::size_t index, const ReadField*& next) {
  const ReadField& f = trace.fields[index];
  int first = 0;
  int last = 0;
  if (columns.rules().skipped != FieldRules::Skipped::free || f.record != 0 || !isNumber(f) ||
      !valueColumns(columns, f, first, last) || last != lastColumn(f) || first == last ||
      !isSign(columns.at(last)))
    return std::nullopt;
  const ReadField* g = columns.fieldAt(last + 1, &f);
  int nextFirst = 0;
  int nextLast = 0;
  if (g == nullptr || g->firstColumn != last + 1 || !isNumber(*g) ||
      !valueColumns(columns, *g, nextFirst, nextLast) || nextFirst != g->firstColumn ||
      !oneValue(columns.text(first, last - 1), f.kind) || !oneValue(columns.text(last, nextLast), g->kind))
    return std::nullopt;
  next = g;
  return fault(ValueFault::Kind::beginsBefore, index, columns, last, nextLast, last, static_cast<int>(index));
}

// A card: a character in a column before or between its fields.
std::optional<ValueFault> outsideFault(const RecordColumns& columns, const ReadTrace& trace, int end) {
  for (int column = columns.rules().firstColumn; column <= end; ++column) {
    if (columns.covered(column) || isBlank(columns.at(column))) continue;
    int last = column;
    while (last + 1 <= end && !columns.covered(last + 1) && !isBlank(columns.at(last + 1))) ++last;
    std::size_t next = 0;
    while (next + 1 < trace.fields.size() && trace.fields[next].firstColumn < column) ++next;
    return fault(ValueFault::Kind::outsideFields, next, columns, column, last, column);
  }
  return std::nullopt;
}

// A card: what stands after its last field.
std::optional<ValueFault> afterFault(const RecordColumns& columns, const ReadTrace& trace, int end) {
  const std::string_view line = columns.line();
  const auto from = static_cast<std::size_t>(end);
  std::size_t word = from;
  while (word < line.size() && isBlank(line[word])) ++word;
  if (word >= line.size()) return std::nullopt;
  std::size_t wordEnd = word;
  while (wordEnd < line.size() && !isBlank(line[wordEnd])) ++wordEnd;
  const int first = static_cast<int>(word) + 1;
  const int last = static_cast<int>(wordEnd);
  const std::size_t lastField = trace.fields.size() - 1;
  // A text of the last field that goes on past it: a card reads its letters in their columns alone.
  for (std::size_t i = 0; i < trace.fields.size(); ++i) {
    const ReadField& f = trace.fields[i];
    if (f.record != 0 || isNumber(f) || lastColumn(f) != end || first != end + 1 || isBlank(columns.at(end)))
      continue;
    return fault(ValueFault::Kind::goesOn, i, columns, columns.runAround(end, f.firstColumn).first, last,
                 end + 1);
  }
  bool fieldsBlank = true;
  const ReadField* blankText = nullptr;
  for (const ReadField& f : trace.fields) {
    bool blank = true;
    for (int column = f.firstColumn; column <= lastColumn(f); ++column)
      blank = blank && isBlank(columns.at(column));
    fieldsBlank = fieldsBlank && blank;
    if (blank && !isNumber(f) && f.width == 1) blankText = &f;
  }
  if (fieldsBlank) return fault(ValueFault::Kind::beyondFields, lastField, columns, first, last);
  const std::string_view w = line.substr(word, wordEnd - word);
  if (!columns.rules().numbersAfterFields && beginsAsNumber(w))
    return fault(ValueFault::Kind::beyondFields, lastField, columns, first, last);
  // A letter alone beside the blank column of the card's letter: it belongs there.
  const bool alone = isBlankText(line.substr(wordEnd));
  if (blankText != nullptr && w.size() == 1 && alone) {
    return fault(ValueFault::Kind::letterOutside, static_cast<std::size_t>(blankText - trace.fields.data()),
                 columns, first, last, blankText->firstColumn);
  }
  return std::nullopt;
}

// How the value written wider than its field, or across a border, is read (ReadTrace::widerText):
// by no field, when no field reads it as one number; written within its own field, when it stands
// across a border with a field beside and its field holds it; else by a wider field.
WiderReading widerReading(const ReadTrace& trace, const ValueFault& v) {
  if (trace.widerItem < 0) return WiderReading::none;
  const ReadField* f = trace.field(static_cast<std::size_t>(trace.widerItem));
  if (f == nullptr ||
      !oneValue(trace.widerText, f->kind == FieldKind::whole ? FieldKind::whole : FieldKind::real))
    return WiderReading::none;
  const bool beside =
      v.kind == ValueFault::Kind::acrossBorder || (v.kind == ValueFault::Kind::beginsBefore && v.other >= 0);
  return beside && static_cast<int>(trace.widerText.size()) <= f->width ? WiderReading::ownField
                                                                        : WiderReading::widerFields;
}

}  // namespace

std::string cardValueReason(const ReadTrace& trace, const ValueFault& v, bool quoted = true);

bool refuseUnwrittenValue(std::string_view line, const FieldRules& rules, std::size_t reach,
                          std::size_t checkedFields, ReadTrace& trace) {
  const RecordColumns columns(line, trace, rules);
  // What each number holds within its field first, then what goes on beyond it.
  std::optional<ValueFault> found;
  for (auto check : {fieldInsideFault, borderFault, besideBlankFault}) {
    if (check == besideBlankFault && rules.skipped != FieldRules::Skipped::free) continue;
    for (std::size_t i = 0; i < checkedFields && !found; ++i) {
      const ReadField& f = trace.fields[i];
      if (f.record != 0 || f.width <= 0 || !isNumber(f)) continue;
      found = check(columns, trace, i);
    }
  }
  // The field that failed, when its last column holds the sign of the next value, or its value goes
  // on into the next.
  bool failedAcross = false;
  const ReadField* signedNext = nullptr;
  if (!found && checkedFields < trace.fields.size()) {
    found = signOfNextFault(columns, trace, checkedFields, signedNext);
    if (!found) {
      found = failedAcrossFault(columns, trace, checkedFields);
      failedAcross = found.has_value();
    }
  }
  int end = 0;
  for (const ReadField& f : trace.fields) {
    if (f.record == 0 && f.width > 0) end = std::max(end, lastColumn(f));
  }
  if (!found && rules.skipped == FieldRules::Skipped::blank && end > 0)
    found = outsideFault(columns, trace, end);
  if (!found && rules.after == FieldRules::After::card && end > 0 && checkedFields == trace.fields.size())
    found = afterFault(columns, trace, end);
  if (!found) return false;

  // The value begun in the field that failed is that of the field after it, which is named: a field
  // that the format places after the failed one joins the fields read.
  if (signedNext != nullptr) {
    const int read = columns.indexOf(*signedNext);
    if (read >= 0) {
      found->field = static_cast<std::size_t>(read);
    } else {
      const ReadField next = *signedNext;
      trace.fields.push_back(next);
      found->field = trace.fields.size() - 1;
    }
  }
  // In words for the record's field (ReadTrace::fault; the card words are cardValueReason).
  const ValueFault& v = *found;
  trace.failedItem = static_cast<int>(trace.fields[v.field].item);
  trace.widerItem = -1;
  trace.widerText.clear();
  const std::string skips = static_cast<std::size_t>(v.column) <= reach
                                ? "which the format skips"
                                : "which no field of the format reads";
  switch (v.kind) {
    case ValueFault::Kind::blankInside: {
      std::string read;
      for (char c : v.text) {
        if (!isBlank(c)) read += c;
      }
      trace.fault =
          "a blank between two of its characters, which a number field would leave out (reading \"" + read +
          "\")";
      // The number field before it may go on into its columns, over the columns between that no field
      // reads where its figures fill them.
      const ReadField& f = trace.fields[v.field];
      if (v.field > 0) {
        const ReadField& before = trace.fields[v.field - 1];
        const std::string text = ReadTrace::text(line, f);
        bool through = lastColumn(before) < f.firstColumn;
        for (int c = lastColumn(before) + 1; through && c < f.firstColumn; ++c)
          through = columns.skipped(c) && isDigitOrPoint(columns.at(c));
        if (isNumber(before) && before.record == f.record && through &&
            isDigitOrPoint(columns.at(lastColumn(before))) && !isBlank(text.front())) {
          trace.widerItem = static_cast<int>(before.item);
          int beforeFirst = before.firstColumn;
          while (isBlank(columns.at(beforeFirst))) ++beforeFirst;
          int end2 = f.firstColumn;
          while (!isBlank(columns.at(end2 + 1)) && end2 < lastColumn(f)) ++end2;
          trace.widerText = columns.text(beforeFirst, end2);
        }
      }
      break;
    }
    case ValueFault::Kind::tabInside:
      trace.fault = "a TAB between two of its characters, which no number field reads";
      break;
    case ValueFault::Kind::signWithoutDigits:
      trace.fault = "a sign or a point without digits, which a number field would read as 0";
      break;
    case ValueFault::Kind::exponentAlone:
      trace.fault = "an exponent without digits before it, which a number field would read as 0";
      break;
    case ValueFault::Kind::range:
      trace.fault = kRangeFault;
      break;
    case ValueFault::Kind::beginsBefore:
      trace.fault = "the value begins before its field, " +
                    (v.other >= 0 ? "its sign in column " + std::to_string(v.column) +
                                        ", the last of the field before it"
                     : begunInText(columns, v)
                         ? "in column " + std::to_string(v.first) + ", at the end of the text field before it"
                         : "in column " + std::to_string(v.column) + ", " + skips);
      trace.widerItem = trace.failedItem;
      trace.widerText = v.text;
      break;
    case ValueFault::Kind::goesOn:
      trace.fault = "the value goes on into column " + std::to_string(v.column) + ", " + skips;
      trace.widerItem = trace.failedItem;
      trace.widerText = v.text;
      break;
    case ValueFault::Kind::besideBlankField: {
      trace.fault =
          "the field is blank, and the value \"" + v.text + "\" stands beside it, in " +
          columnsText(v.first, v.last) + ", " +
          (begunInText(columns, v) ? "at the end of the text field before it and in columns that the "
                                     "format skips"
                                   : skips) +
          ": a value stands within its field";
      // A figure glued to a note: the note as written, up to the blank that ends it.
      int first = v.first;
      int last = v.last;
      while (columns.skipped(first - 1) && !isBlank(columns.at(first - 1))) --first;
      while (columns.skipped(last + 1) && !isBlank(columns.at(last + 1))) ++last;
      if (first < v.first || last > v.last)
        trace.fault += "; a note beside an empty field (\"" + columns.text(first, last) +
                       "\") is set off from it by a blank";
      break;
    }
    case ValueFault::Kind::acrossBorder:
      trace.fault = "a value written across the border of its field";
      if (v.other >= 0 || failedAcross) {
        trace.widerItem = failedAcross
                              ? trace.failedItem
                              : static_cast<int>(trace.fields[static_cast<std::size_t>(v.other)].item);
        trace.widerText = v.text;
      }
      break;
    default:
      trace.fault = cardValueReason(trace, v);
      break;
  }
  trace.widerReading = widerReading(trace, v);
  trace.value = v;
  return true;
}

// The words of the rule's refusal `v` for a card; without `quoted`, the text of the value is not
// quoted: "the value in columns 16-20" in place of 'the value "4.0" (columns 16-20)'.
std::string cardValueReason(const ReadTrace& trace, const ValueFault& v, bool quoted) {
  const std::vector<ReadField>& fields = trace.fields;
  const std::string place = columnsText(v.first, v.last);
  const std::string text = quoted ? " \"" + v.text + "\" (" + place + ")" : " in " + place;
  const std::string value = "the value" + text;
  const ReadField& f = fields[v.field];
  const std::string field = columnsText(f.firstColumn, lastColumn(f));
  int readFirst = fields.empty() ? 0 : fields.front().firstColumn;
  int readLast = 0;
  for (const ReadField& g : fields) {
    if (g.record != 0 || g.width <= 0) continue;
    readFirst = std::min(readFirst, g.firstColumn);
    readLast = std::max(readLast, lastColumn(g));
  }
  const std::string span = readFirst == readLast
                               ? "the column " + columnRange(readFirst, readLast) + " that is read"
                               : "the columns " + columnRange(readFirst, readLast) + " that are read";
  switch (v.kind) {
    case ValueFault::Kind::blankInside:
      return value + " has a blank between two of its characters";
    case ValueFault::Kind::tabInside:
      return value + " has a TAB between two of its characters";
    case ValueFault::Kind::signWithoutDigits:
      return value + " is a sign or a point without digits";
    case ValueFault::Kind::exponentAlone:
      return value + " is an exponent without digits before it";
    case ValueFault::Kind::range:
      return value +
             " has a sign between its digits, which a number field reads as an exponent: a value is one "
             "number, "
             "an exponent is written with its letter (5E-1)";
    case ValueFault::Kind::beginsBefore:
      return value + " begins in column " + std::to_string(v.column) + ", before its field (" + field + ")";
    case ValueFault::Kind::goesOn:
      if (v.column > readLast) return value + " runs on beyond " + span;
      return value + " runs across the border of the field of " + field + " into " +
             columnsText(v.column, v.column) + ", which is not read";
    case ValueFault::Kind::acrossBorder: {
      // The other field: the one the read noted, or the one that holds the other end of the value.
      const ReadField* b = v.other >= 0 ? &fields[static_cast<std::size_t>(v.other)] : nullptr;
      const int end = v.first < f.firstColumn ? v.first : v.last;
      for (const auto* list : {&trace.fields, &trace.laterFields}) {
        for (const ReadField& g : *list) {
          if (b == nullptr && &g != &f && g.record == 0 && end >= g.firstColumn && end <= lastColumn(g))
            b = &g;
        }
      }
      if (b == nullptr) b = &f;
      const ReadField& left = f.firstColumn <= b->firstColumn ? f : *b;
      const ReadField& right = f.firstColumn <= b->firstColumn ? *b : f;
      return value + " runs across the border between the fields of columns " +
             columnRange(left.firstColumn, lastColumn(left)) + " and " +
             columnRange(right.firstColumn, lastColumn(right));
    }
    case ValueFault::Kind::outsideFields: {
      std::string fieldsText;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const ReadField& g = fields[i];
        if (g.record != 0 || g.width <= 0) continue;
        if (!fieldsText.empty()) fieldsText += i + 1 == fields.size() ? " and " : ", ";
        fieldsText += columnRange(g.firstColumn, lastColumn(g));
      }
      return "the text" + text + " stands where the card reads nothing: " +
             (fieldsText.find_first_of("-, ") == std::string::npos ? "its field is column "
                                                                   : "its fields are columns ") +
             fieldsText;
    }
    case ValueFault::Kind::besideBlankField:
      return value + " stands beside its field (" + field + "), which is blank";
    case ValueFault::Kind::beyondFields:
      return (beginsAsNumber(v.text) ? "the number" : "the value") + text + " stands beyond " + span;
    case ValueFault::Kind::letterOutside:
      return "the letter" + text + " stands beside its column: the card reads it in column " +
             std::to_string(v.column);
  }
  return {};
}

}  // namespace quelt::fortran_format_detail

namespace quelt {

std::string cardValueReason(std::string_view line, const ReadTrace& trace) {
  using fortran_format_detail::cardValueReason;
  if (trace.value) return cardValueReason(trace, *trace.value);
  // A field that cannot be converted: its text as written and why.
  const ReadField* f =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  if (f == nullptr) return trace.fault;
  const std::string text = ReadTrace::text(line, *f);
  const std::string_view value = trimBlanks(text);
  if (value.empty()) return trace.fault;
  const int from = f->firstColumn + static_cast<int>(value.data() - text.data());
  const int to = from + static_cast<int>(value.size()) - 1;
  return "the value \"" + std::string(value) + "\" (" + fortran_format_detail::columnsText(from, to) +
         "): " + trace.fault;
}

std::string unquotedCardValueReason(std::string_view line, const ReadTrace& trace) {
  using fortran_format_detail::columnsText;
  using fortran_format_detail::isDigit;
  using fortran_format_detail::isExponentLetter;
  using fortran_format_detail::lastColumn;
  if (trace.value) return fortran_format_detail::cardValueReason(trace, *trace.value, false);
  const ReadField* f =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  if (f == nullptr || !f->number) return trace.fault;  // the format's own fault: no text in it
  const bool whole = f->kind == FieldKind::whole;
  std::string descriptor = f->descriptor + std::to_string(f->width);
  if (!whole) descriptor += "." + std::to_string(f->decimals);
  // The first character that no number of the field's kind holds, by its column and kind; else the
  // words of the read, which name no character.
  std::string why = trace.fault;
  const std::string text = ReadTrace::text(line, *f);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isBlank(c) || isDigit(c) || c == '.' || c == '+' || c == '-' || (!whole && isExponentLetter(c)))
      continue;
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    why = "column " + std::to_string(f->firstColumn + static_cast<int>(i)) + " holds " +
          (letter     ? "a letter"
           : c == ',' ? "a comma (decimals are written with a point)"
                      : "a character that no number holds");
    break;
  }
  return columnsText(f->firstColumn, lastColumn(*f)) + " (" + descriptor + ") " +
         (f->width == 1 ? "holds" : "hold") + " no " + (whole ? "whole number" : "number") +
         " that can be read: " + why + "; " +
         (whole ? "a whole number is written in digits and a sign"
                : "a number is written in digits, a point, a sign and an exponent letter (E or D)");
}

}  // namespace quelt
