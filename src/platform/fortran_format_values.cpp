// A value in its field: the rule by which a traced read takes a number as written or refuses it
// (fortran_format.h, readRecordTraced), and its words for records and for cards.
#include <algorithm>
#include <string>

#include "platform/fortran_format.h"

namespace quelt::fortran_format_detail {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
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
  // A field of the items read, not one that the format gives after the last item.
  bool read(const ReadField& f) const {
    return &f >= trace_.fields.data() && &f < trace_.fields.data() + trace_.fields.size();
  }
  // A column that the rule looks at and that no field reads.
  bool skipped(int column) const { return column >= rules_.firstColumn && !covered(column); }

  // Every column of the field holds a character.
  bool full(const ReadField& f) const {
    for (int column = f.firstColumn; column <= lastColumn(f); ++column) {
      if (isBlank(at(column))) return false;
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
    std::size_t i = isSign(compact[0]) ? 1 : 0;
    while (i < compact.size() && compact[i] == '.') ++i;
    if (i < compact.size() && isExponentLetter(compact[i]))
      return fault(ValueFault::Kind::exponentAlone, index, columns, first, last);
  }
  if (f.kind == FieldKind::real && writtenAsRange(compact))
    return fault(ValueFault::Kind::range, index, columns, first, last);
  return std::nullopt;
}

// The value of a number field begun in the column before it, which no field reads.
bool beginsBefore(const RecordColumns& columns, const ReadField& f, int column) {
  const char c = columns.at(column);
  if (isDigit(c)) return true;
  if (f.kind == FieldKind::real) return c == '.' || isSign(c);
  // A sign begins a whole number only where nothing stands before it: after a digit it separates
  // the parts of a date ("2016-10-30").
  return isSign(c) && (column - 1 < columns.rules().firstColumn || isBlank(columns.at(column - 1)));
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
      if (beginsBefore(columns, f, before))
        return fault(ValueFault::Kind::beginsBefore, index, columns, extendLeft(columns, before), last,
                     before);
    } else if (!isNumber(*neighbour) && lastColumn(*neighbour) == before &&
               isDigitOrPoint(columns.at(first)) &&
               ((isDigitOrPoint(columns.at(before)) && !columns.full(f)) ||
                (isSign(columns.at(before)) && before > neighbour->firstColumn &&
                 isBlank(columns.at(before - 1))))) {
      // A digit or a point on both sides of the border, or a sign set off by a blank at the end of
      // the text, which begins the number ("Norcia -6.5").
      const auto [runFirst, runLast] = columns.runAround(before, columns.rules().firstColumn);
      return fault(ValueFault::Kind::acrossBorder, index, columns, runFirst, runLast, 0,
                   static_cast<int>(neighbour - trace.fields.data()));
    } else if (isNumber(*neighbour) && !columns.read(*neighbour) && lastColumn(*neighbour) == before &&
               !isBlank(columns.at(before)) && !columns.full(f) && !columns.full(*neighbour)) {
      // Across the border from a number field after the last item, whose borders are not looked at.
      const auto [runFirst, runLast] = columns.runAround(before, columns.rules().firstColumn);
      return fault(ValueFault::Kind::acrossBorder, index, columns, runFirst, runLast);
    }
  }

  // The right border.
  const int after = fieldLast + 1;
  if (last == fieldLast) {
    const ReadField* neighbour = columns.fieldAt(after, &f);
    if (neighbour == nullptr) {
      if (goesOn(columns, f, after))
        return fault(ValueFault::Kind::goesOn, index, columns, first, extendRight(columns, after), after);
    } else if (neighbour->firstColumn == after && !isBlank(columns.at(after))) {
      const bool across = isNumber(*neighbour) ? !columns.full(f) && !columns.full(*neighbour)
                                               : isDigitOrPoint(columns.at(fieldLast)) &&
                                                     isDigitOrPoint(columns.at(after)) && !columns.full(f);
      if (across) {
        const auto [runFirst, runLast] = columns.runAround(fieldLast, columns.rules().firstColumn);
        const auto other = static_cast<std::size_t>(neighbour - trace.fields.data());
        // Named at the field whose columns the value goes on into, when the read noted it.
        const bool noted = other < trace.fields.size();
        return fault(ValueFault::Kind::acrossBorder, noted ? other : index, columns, runFirst, runLast, 0,
                     noted ? static_cast<int>(index) : -1);
      }
    }
  }
  return std::nullopt;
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
  const bool alone = line.find_first_not_of(" \t", wordEnd) == std::string_view::npos;
  if (blankText != nullptr && w.size() == 1 && alone) {
    return fault(ValueFault::Kind::letterOutside, static_cast<std::size_t>(blankText - trace.fields.data()),
                 columns, first, last, blankText->firstColumn);
  }
  return std::nullopt;
}

}  // namespace

std::string cardValueReason(std::span<const ReadField> fields, const ValueFault& v);

bool refuseUnwrittenValue(std::string_view line, const FieldRules& rules, std::size_t reach,
                          std::size_t checkedFields, ReadTrace& trace) {
  const RecordColumns columns(line, trace, rules);
  // What each number holds within its field first, then what goes on beyond it.
  std::optional<ValueFault> found;
  for (auto check : {fieldInsideFault, borderFault}) {
    for (std::size_t i = 0; i < checkedFields && !found; ++i) {
      const ReadField& f = trace.fields[i];
      if (f.record != 0 || f.width <= 0 || !isNumber(f)) continue;
      found = check(columns, trace, i);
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
      // The number field before it may go on into its columns.
      const ReadField& f = trace.fields[v.field];
      if (v.field > 0) {
        const ReadField& before = trace.fields[v.field - 1];
        const std::string text = ReadTrace::text(line, f);
        if (isNumber(before) && before.record == f.record && lastColumn(before) + 1 == f.firstColumn &&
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
      trace.fault = "the value begins before its field, in column " + std::to_string(v.column) + ", " + skips;
      trace.widerItem = trace.failedItem;
      trace.widerText = v.text;
      break;
    case ValueFault::Kind::goesOn:
      trace.fault = "the value goes on into column " + std::to_string(v.column) + ", " + skips;
      trace.widerItem = trace.failedItem;
      trace.widerText = v.text;
      break;
    case ValueFault::Kind::acrossBorder:
      trace.fault = "a value written across the border of its field";
      if (v.other >= 0) {
        trace.widerItem = static_cast<int>(trace.fields[static_cast<std::size_t>(v.other)].item);
        trace.widerText = v.text;
      }
      break;
    default:
      trace.fault = cardValueReason(trace.fields, v);
      break;
  }
  trace.value = v;
  return true;
}

std::string cardValueReason(std::span<const ReadField> fields, const ValueFault& v) {
  const std::string value = "the value \"" + v.text + "\" (" + columnsText(v.first, v.last) + ")";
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
      const ReadField& a = v.other >= 0 ? fields[static_cast<std::size_t>(v.other)] : f;
      const ReadField& b = v.other >= 0 ? f : fields[std::min(v.field + 1, fields.size() - 1)];
      const ReadField& left = a.firstColumn <= b.firstColumn ? a : b;
      const ReadField& right = a.firstColumn <= b.firstColumn ? b : a;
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
      return "the text \"" + v.text + "\" (" + columnsText(v.first, v.last) +
             ") stands where the card reads nothing: " +
             (fieldsText.find_first_of("-, ") == std::string::npos ? "its field is column "
                                                                   : "its fields are columns ") +
             fieldsText;
    }
    case ValueFault::Kind::beyondFields:
      return (beginsAsNumber(v.text) ? "the number \"" : "the value \"") + v.text + "\" (" +
             columnsText(v.first, v.last) + ") stands beyond " + span;
    case ValueFault::Kind::letterOutside:
      return "the letter \"" + v.text + "\" (" + columnsText(v.first, v.last) +
             ") stands beside its column: the card reads it in column " + std::to_string(v.column);
  }
  return {};
}

}  // namespace quelt::fortran_format_detail

namespace quelt {

std::string cardValueReason(std::string_view line, const ReadTrace& trace) {
  using fortran_format_detail::cardValueReason;
  if (trace.value) return cardValueReason(trace.fields, *trace.value);
  // A field that cannot be converted: its text as written and why.
  const ReadField* f =
      trace.failedItem >= 0 ? trace.field(static_cast<std::size_t>(trace.failedItem)) : nullptr;
  if (f == nullptr) return trace.fault;
  const std::string text = ReadTrace::text(line, *f);
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return trace.fault;
  const std::size_t last = text.find_last_not_of(" \t");
  const int from = f->firstColumn + static_cast<int>(first);
  const int to = f->firstColumn + static_cast<int>(last);
  return "the value \"" + text.substr(first, last - first + 1) + "\" (" +
         fortran_format_detail::columnsText(from, to) + "): " + trace.fault;
}

}  // namespace quelt
