// A differential test of the rule of a value in its field (fortran_format.h, readRecordTraced),
// which looks for classes of records rather than cases.
//
// A seeded generator writes records in the layouts of the input files (earthquake headers, data
// points, mixes of every descriptor kind) and card lines. Every record is valid by construction:
// each value stands anywhere in its field, as users type them (at its right, as a Fortran program
// writes it, at its left, centred, digits alone with implied decimals) or fills it, and now and then
// against the value of the number field before it (each field is read by itself); skipped columns
// hold blanks, date separators between whole numbers (after a value at the right of its field, or
// before the blanks that end it: "1231-1 -14"; set off from it by blanks: "1456 -03 -12"; the same
// one on each side of an empty part of the date: "1456-  -12", "1456 -   -12"), the fraction after a
// whole second, or a note set off by blanks. The traced read must
// take each record with exactly the values that gfortran reads with the same format, one gfortran program run
// for the whole corpus.
//
// From the same records every number is then moved one column to the left and one to the right, a
// number with a point moved so that its point meets the border of the number field beside it from
// either side ("42.|5", "42|.5"), a TAB or a range is written inside it; a number field is emptied
// and a figure glued to a note written against it ("7th", "ref7"), or the note set off from it by a
// blank, and letters are glued to a value at the border of its field ("17th"). What the read must
// make of a move is judged by the rule as stated, without the reader's code: each field's text read by
// itself must be one whole value of its kind (digits with a sign; with a point and an exponent
// written with its letter); two values that meet at a border are one value across it where a point
// at the border has a digit on its other side, unless the point's field is full, or where the first
// ends with a sign or an exponent letter, or the next begins with an exponent letter, unless a
// field is full (on a card, any two values that meet, unless a field is full); a text beside a
// number, where a digit or a point stands on both sides of the border or a sign set off by a blank
// ends the text; a value that goes on into a column that no field reads; a number field left blank
// with a figure in a skipped column that touches it, whatever letters follow the figure; a sign that
// no longer stands between two whole numbers, which begins the number after it. A move that makes a
// valid record (inside its field, into the field beside with each field a whole value, a sign that
// becomes a separator, a note set off from an empty field by a blank, letters glued to a value in
// its field) reads as gfortran reads it; any other is refused at
// its field, at the field it goes into or touches, or at the field where the rule finds the fault.
// A TAB or a range inside a number is refused; a TAB before it is a blank.
//
// Moves left out: over another character of the record; into a field of one column (whose other
// border it would reach); of a value with an exponent to the left inside its field under BZ, where
// the blank after it is a digit of the exponent (1E16 as 1E160); a move that makes a valid record
// shorter under a format with TL (see below); a point moved to a border that would take the value
// past the field beside. Digits that a move joins into one number beyond the range of a double
// (gfortran reads an infinity, or refuses an exponent beyond 9999) are refused, as the program
// refuses them.
//
// Where gfortran (12) departs from Fortran's reading, the corpus keeps to what both read alike:
// gfortran takes an internal record as ending at its last character that is not a blank, so TL
// after a field that reaches beyond it goes back from there (the generator goes back with T
// then), and a text field wider than its item that reaches beyond it as the characters there (the
// program pads the record with blanks, as Fortran's rule says: those readings are counted and
// checked against the rule).
//
// A second part runs the program itself on files of such records (RecordsAnywhereInTheirFields-
// ThroughTheProgram, below).
// Skipped when gfortran is not on PATH.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fortran_format.h"
#include "support/fortran_program.h"
#include "support/process_run.h"
#include "support/traced_items.h"

namespace quelt::format_corpus {
namespace {

constexpr std::uint32_t kSeed = 45045;

// Uniform draws that do not depend on the standard library's distributions, so that a seed gives
// the same corpus everywhere.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  int between(int lo, int hi) {
    return lo + static_cast<int>(engine_() % static_cast<std::uint32_t>(hi - lo + 1));
  }
  bool chance(int percent) { return between(0, 99) < percent; }
  template <class T>
  T pick(std::initializer_list<T> list) {
    return *(list.begin() + between(0, static_cast<int>(list.size()) - 1));
  }
  char letter(std::string_view letters) {
    return letters[static_cast<std::size_t>(between(0, int(letters.size()) - 1))];
  }
  std::string digits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + between(0, 9));
    return s;
  }

 private:
  std::mt19937 engine_;
};

// A field of a layout and the value written in it.
struct Field {
  char kind = 'i';         // 'i' a whole number, 'r' a real, 'a' a real read with A, 't' a text
  std::string descriptor;  // as the format writes it: "I5", "F7.3", "A", "G20.0"
  int width = 0;           // the columns it reads
  int first = 0;           // its first column, from 1
  bool blankZero = false;  // read under BZ
  bool datePart = false;   // a part of a date or a time, never blank
  bool second = false;     // a whole second, which a fraction may follow
  bool unread = false;     // a field of the format after the last item
  std::string value;       // as written; empty for a blank field
  int at = 0;              // the column of its first character

  int last() const { return first + width - 1; }
  bool number() const { return kind != 't'; }
  int valueLast() const { return at + static_cast<int>(value.size()) - 1; }
};

// A record and how it is read.
struct Sample {
  const char* family = "";
  std::vector<Field> fields;  // in the order of the items
  std::string format;
  std::optional<Format> parsed;  // the format, parsed once
  std::string record;
  bool card = false;
  int firstColumn = 1;  // a card: the column after its keyword

  std::string kinds() const {
    std::string k;
    for (const Field& f : fields) {
      if (!f.unread) k += f.kind;
    }
    return k;
  }
  FieldRules rules() const {
    FieldRules r;
    if (card) {
      r.skipped = FieldRules::Skipped::blank;
      r.after = FieldRules::After::card;
      r.firstColumn = firstColumn;
    }
    return r;
  }
};

// ---------------------------------------------------------------------------------------------
// Values as written.

std::string withSign(Draw& draw, std::string body) {
  const int s = draw.between(0, 99);
  if (s < 22) return "-" + body;
  if (s < 30) return "+" + body;
  return body;
}

std::string wholeText(Draw& draw, int width) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int n = draw.between(1, std::min(width, 9));
    std::string body = draw.digits(n);
    while (body.size() > 1 && body[0] == '0') body.erase(0, 1);
    std::string text = withSign(draw, body);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return draw.digits(1);
}

// A number with decimals as users write it: "42.628", ".5", "5.", "42703" (implied decimals),
// "1.5E+01", "65d-1", with or without a sign.
std::string realText(Draw& draw, int width) {
  for (int attempt = 0; attempt < 30; ++attempt) {
    std::string body;
    const int style = draw.between(0, 99);
    if (style < 55) {
      const int whole = draw.between(0, 3);
      const int fraction = draw.between(0, 4);
      if (whole == 0 && fraction == 0) continue;
      body = std::to_string(draw.between(whole == 0 ? 0 : 1, 9)) + draw.digits(std::max(whole - 1, 0));
      if (whole == 0) body.clear();
      body += "." + draw.digits(fraction);
    } else if (style < 78) {
      body = draw.digits(draw.between(1, 6));
    } else {
      body = draw.chance(60) ? draw.digits(draw.between(1, 2)) + "." + draw.digits(draw.between(0, 3))
                             : draw.digits(draw.between(1, 3));
      if (body == ".") continue;
      body += draw.letter("EeDd");
      const int sign = draw.between(0, 2);
      if (sign == 1) body += '-';
      if (sign == 2) body += '+';
      body += std::to_string(draw.between(0, 30));
    }
    std::string text = withSign(draw, body);
    if (static_cast<int>(text.size()) <= width) return text;
  }
  return draw.digits(1);
}

// The text of a number with `decimals` decimals ("42.628"), or its digits alone ("42628", read
// with implied decimals by a field of as many).
std::string fixedText(Draw& draw, double value, int decimals, bool implied) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string text = buf;
  if (implied) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    const bool negative = text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    while (i + 1 < text.size() && text[i] == '0') text.erase(i, 1);
  } else if (draw.chance(10) && text.starts_with("0.")) {
    text.erase(0, 1);  // ".5"
  }
  return text;
}

// A value that fills a field of `width`: more decimals, or zeros after the sign.
std::string filled(Draw& draw, std::string text, int width) {
  if (static_cast<int>(text.size()) >= width) return text;
  const bool exponent = text.find_first_of("EeDd") != std::string::npos;
  if (text.find('.') != std::string::npos && !exponent) {
    text += draw.digits(width - static_cast<int>(text.size()));
  } else {
    const std::size_t at = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    text.insert(at, std::string(static_cast<std::size_t>(width) - text.size(), '0'));
  }
  return text;
}

const std::initializer_list<const char*> kLocalities = {
    "Valnerina", "Illica",        "Amatrice", "Norcia",           "Pescara", "San Pellegrino",
    "L'Aquila",  "Accumoli",      "Visso",    "Castel di Sangro", "Ussita",  "Arquata del Tronto",
    "Preci",     "Monte Cavallo", "Camerino", "Sellano",          "Cascia",  "Montegallo"};

// A text of at most `width` characters that begins and ends with a letter.
std::string textOf(Draw& draw, int width) {
  std::string text = draw.pick(kLocalities);
  if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
  while (!text.empty() && !std::isalpha(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

// ---------------------------------------------------------------------------------------------
// Layouts.

Field whole(Draw& draw, int width) {
  Field f;
  f.kind = 'i';
  f.width = width;
  f.descriptor = draw.chance(82) ? "I" + std::to_string(width) : "G" + std::to_string(width) + ".0";
  return f;
}

Field real(Draw& draw, int width, int decimals) {
  Field f;
  f.kind = 'r';
  f.width = width;
  const std::string wd = std::to_string(width) + "." + std::to_string(decimals);
  const int d = draw.between(0, 99);
  if (d < 55) {
    f.descriptor = "F" + wd;
  } else if (d < 70) {
    f.descriptor = "E" + wd + (draw.chance(30) ? "E2" : "");
  } else if (d < 80) {
    f.descriptor = "D" + wd;
  } else {
    f.descriptor = "G" + wd;
  }
  return f;
}

// A real read with A (the intensity of a data point); A without a width reads 8 columns.
Field realAsText(Draw& draw, int width) {
  Field f;
  f.kind = 'a';
  if (draw.chance(15)) width = 8;
  f.width = width;
  f.descriptor = width == 8 && draw.chance(60) ? "A" : "A" + std::to_string(width);
  return f;
}

// A text of 20 characters read with A, Aw or Gw.0.
Field text(Draw& draw, int width) {
  Field f;
  f.kind = 't';
  const int d = draw.between(0, 99);
  if (d < 15) {
    f.width = 20;
    f.descriptor = "A";
  } else {
    f.width = width;
    f.descriptor = (d < 85 ? "A" + std::to_string(width) : "G" + std::to_string(width) + ".0");
  }
  return f;
}

// Fields placed from left to right, each after `gap` skipped columns.
void place(std::vector<std::pair<Field*, int>> columnOrder, int start = 1) {
  int column = start;
  for (auto& [f, gap] : columnOrder) {
    f->first = column + gap;
    column = f->last() + 1;
  }
}

// BZ over a stretch of the items, now and then.
void blankZeroRuns(Draw& draw, std::vector<Field>& fields) {
  if (!draw.chance(15)) return;
  const int from = draw.between(0, static_cast<int>(fields.size()) - 1);
  const int to = draw.between(from, static_cast<int>(fields.size()) - 1);
  for (int i = from; i <= to; ++i) fields[static_cast<std::size_t>(i)].blankZero = true;
}

// An earthquake header: year, month, day, hour, minute, second, locality, magnitude, data count
// and now and then a magnitude error and an epicentral intensity, in the layout of the default
// "(i5,5i2,15x,a20,1x,f5.1,1x,i5)" and its variants: dates with separators, day first, other
// widths, the fields after the locality in another order, the locality first.
std::vector<Field> headerFields(Draw& draw) {
  std::vector<Field> f;
  const int yearWidth = draw.pick({4, 5, 5, 6});
  const int style = draw.between(0, 2);  // packed, separated, day first
  f.push_back(whole(draw, yearWidth));
  for (int i = 0; i < 5; ++i) f.push_back(whole(draw, draw.chance(90) ? 2 : 3));
  for (int i = 0; i < 6; ++i) f[static_cast<std::size_t>(i)].datePart = true;
  f[5].second = true;
  f.push_back(text(draw, draw.between(12, 30)));
  f.push_back(real(draw, draw.between(3, 6), draw.pick({1, 1, 2})));
  f.push_back(whole(draw, draw.between(3, 5)));
  if (draw.chance(25)) f.push_back(real(draw, draw.between(3, 5), 1));
  if (draw.chance(20)) f.push_back(real(draw, draw.between(3, 5), 1));
  blankZeroRuns(draw, f);

  std::vector<std::pair<Field*, int>> date;
  const int dateGap = style == 0 ? 0 : style == 1 && draw.chance(30) ? 2 : 1;
  if (style == 2) {
    date = {{&f[2], 0}, {&f[1], 1}, {&f[0], 1}};
  } else {
    date = {{&f[0], 0}, {&f[1], dateGap}, {&f[2], dateGap}};
  }
  date.push_back({&f[3], style == 0 ? draw.between(0, 1) : 1});
  date.push_back({&f[4], dateGap});
  date.push_back({&f[5], dateGap});
  std::vector<std::pair<Field*, int>> tail;
  for (std::size_t i = 6; i < f.size(); ++i) tail.push_back({&f[i], draw.between(0, 2)});
  tail[0].second = draw.between(1, 16);
  if (draw.chance(30)) std::swap(tail[1], tail[2]);  // "(i5,5i2,15x,a20,t58,f3.1,t52,i5)"
  std::vector<std::pair<Field*, int>> columns;
  if (draw.chance(12)) {  // the locality first
    columns.push_back({tail[0].first, draw.between(0, 2)});
    date[0].second = draw.between(1, 3);
    columns.insert(columns.end(), date.begin(), date.end());
    columns.insert(columns.end(), tail.begin() + 1, tail.end());
  } else {
    columns = date;
    columns.insert(columns.end(), tail.begin(), tail.end());
  }
  place(columns);
  return f;
}

// A data point: latitude, longitude, intensity (a real, or read with A), locality, in the layout of
// the default "(2f7.3,1x,a5,1x,a20)" and its variants: other widths, packed coordinates, the
// locality first.
std::vector<Field> pointFields(Draw& draw) {
  std::vector<Field> f;
  f.push_back(real(draw, draw.between(6, 8), draw.pick({2, 3, 3, 4})));
  f.push_back(real(draw, draw.between(7, 9), draw.pick({2, 3, 3, 4})));
  f.push_back(draw.chance(50) ? realAsText(draw, draw.between(3, 5)) : real(draw, draw.between(3, 5), 1));
  f.push_back(text(draw, draw.between(10, 30)));
  blankZeroRuns(draw, f);
  std::vector<std::pair<Field*, int>> columns = {
      {&f[0], draw.between(0, 1)}, {&f[1], draw.between(0, 1)}, {&f[2], draw.between(0, 2)}};
  if (draw.chance(15)) {
    columns.insert(columns.begin(), {&f[3], 0});
    columns[1].second = draw.between(1, 3);
  } else {
    columns.push_back({&f[3], draw.between(0, 2)});
  }
  place(columns);
  return f;
}

// A mix of fields of every kind, in a random order of columns.
std::vector<Field> mixFields(Draw& draw) {
  const std::initializer_list<const char*> patterns = {
      "ir",  "ri",  "it",   "ti",   "rt",   "tr",   "iri",  "rir",    "ra",    "ar",     "irt",   "tri",
      "iia", "rrt", "riti", "iiir", "rrrr", "trir", "aiit", "iiiiii", "rtrti", "irairt", "rrati", "tiirr"};
  const std::string pattern = draw.pick(patterns);
  std::vector<Field> f;
  for (char k : pattern) {
    switch (k) {
      case 'i':
        f.push_back(whole(draw, draw.between(1, 9)));
        break;
      case 'r':
        f.push_back(real(draw, draw.between(1, 12), draw.between(0, 4)));
        break;
      case 'a':
        f.push_back(realAsText(draw, draw.between(2, 7)));
        break;
      default:
        f.push_back(text(draw, draw.between(1, 25)));
        break;
    }
  }
  for (Field& x : f) x.blankZero = draw.chance(12);
  // Now and then the format gives fields after the last item, which the read does not reach; without
  // an item, a field holds a number when its descriptor is I, F, E or D (a G or an A field could
  // hold either).
  if (f.size() >= 3 && draw.chance(20)) {
    for (std::size_t i = f.size() - static_cast<std::size_t>(draw.between(1, 2)); i < f.size(); ++i) {
      Field& x = f[i];
      if (x.kind == 'a') x = real(draw, x.width, draw.between(0, 2));
      if (x.kind == 'i') x.descriptor = "I" + std::to_string(x.width);
      if (x.kind == 't') x.descriptor = "A" + std::to_string(x.width);
      if (x.descriptor[0] == 'G') x.descriptor[0] = 'F';
      x.unread = true;
    }
  }
  std::vector<std::pair<Field*, int>> columns;
  for (Field& x : f) columns.push_back({&x, draw.pick({0, 0, 1, 1, 2, 3, 5})});
  if (draw.chance(40)) {
    for (std::size_t i = columns.size(); i > 1; --i)
      std::swap(columns[i - 1], columns[static_cast<std::size_t>(draw.between(0, static_cast<int>(i) - 1))]);
  }
  place(columns);
  return f;
}

// The format that reads `fields` in their order: positioning by X, TR, T or TL, BZ and BN where
// they change, repeat counts for runs of the same descriptor, upper or lower case.
// gfortran (12) takes a record as ending at its last character that is not a blank, and stops a
// position there: a TL after a field that reaches beyond it goes back from there. The program
// reads such a record as padded with blanks, as Fortran does; the corpus goes back with T there.
std::string formatOf(Draw& draw, const std::vector<Field>& fields, std::string_view record) {
  const int contentEnd = static_cast<int>(record.find_last_not_of(' ') + 1);
  struct Token {
    std::string text;
    bool data;
  };
  std::vector<Token> tokens;
  if (draw.chance(5)) tokens.push_back({"BN", false});
  int column = 1;
  bool blankZero = false;
  for (const Field& f : fields) {
    const int move = f.first - column;
    if (move > 0) {
      const int how = draw.between(0, 2);
      tokens.push_back({how == 0   ? (move == 1 && draw.chance(30) ? "X" : std::to_string(move) + "X")
                        : how == 1 ? "TR" + std::to_string(move)
                                   : "T" + std::to_string(f.first),
                        false});
    } else if (move < 0) {
      const bool relative = column - 1 <= contentEnd && draw.chance(50);
      tokens.push_back({relative ? "TL" + std::to_string(-move) : "T" + std::to_string(f.first), false});
    } else if (draw.chance(3)) {
      tokens.push_back({"T" + std::to_string(f.first), false});
    }
    if (f.blankZero != blankZero) {
      blankZero = f.blankZero;
      tokens.push_back({blankZero ? "BZ" : "BN", false});
    }
    tokens.push_back({f.descriptor, true});
    column = f.last() + 1;
  }
  std::string out = "(";
  for (std::size_t i = 0; i < tokens.size();) {
    std::size_t run = 1;
    if (tokens[i].data) {
      while (i + run < tokens.size() && tokens[i + run].data && tokens[i + run].text == tokens[i].text) ++run;
      if (run > 1 && draw.chance(30)) run = 1;
    }
    if (out.size() > 1) out += ',';
    out += (run > 1 ? std::to_string(run) : "") + tokens[i].text;
    i += run;
  }
  out += ')';
  if (draw.chance(50)) {
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Records.

// The record's column `c` (from 1), blank beyond its end.
char at(const std::string& record, int c) {
  return c >= 1 && static_cast<std::size_t>(c) <= record.size() ? record[static_cast<std::size_t>(c - 1)]
                                                                : ' ';
}

void put(std::string& record, int c, std::string_view text) {
  const auto from = static_cast<std::size_t>(c - 1);
  if (record.size() < from + text.size()) record.resize(from + text.size(), ' ');
  record.replace(from, text.size(), text);
}

const Field* fieldAt(const std::vector<Field>& fields, int column, const Field* except = nullptr) {
  for (const Field& f : fields) {
    if (&f != except && column >= f.first && column <= f.last()) return &f;
  }
  return nullptr;
}

bool full(const std::string& record, const Field& f) {
  for (int c = f.first; c <= f.last(); ++c) {
    if (at(record, c) == ' ' || at(record, c) == '\t') return false;
  }
  return true;
}

// The value of a field, for a header, a data point or a mix.
std::string valueFor(Draw& draw, const Field& f, const char* family, std::size_t item) {
  const std::string_view fam = family;
  if (f.kind == 't') return textOf(draw, f.width);
  if (f.kind == 'i') {
    if (fam == "header" && item < 6) {
      const int ranges[6][2] = {{1000, 2024}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}};
      std::string text = std::to_string(draw.between(ranges[item][0], ranges[item][1]));
      if (static_cast<int>(text.size()) > f.width)
        text = text.substr(text.size() - static_cast<std::size_t>(f.width));
      return text;
    }
    if (fam == "header") return std::to_string(draw.between(1, 999));
    return wholeText(draw, f.width);
  }
  if (f.kind == 'a') {
    const double intensity = draw.between(4, 24) / 2.0;
    std::string text = fixedText(draw, intensity, draw.pick({0, 1, 1}), false);
    if (text.ends_with(".0") && draw.chance(30)) text.resize(text.size() - 2);
    if (static_cast<int>(text.size()) > f.width || draw.chance(15))
      text = wholeText(draw, std::min(f.width, 3));
    return text;
  }
  // A real: coordinates, magnitudes, intensities in their usual forms, or any form.
  const std::size_t point = f.descriptor.find('.');
  const int decimals = point == std::string::npos ? 0 : std::stoi(f.descriptor.substr(point + 1));
  std::string text;
  if (fam == "point" && item < 2 && draw.chance(80)) {
    const double limit = item == 0 ? 90.0 : 180.0;
    const double v = draw.between(-static_cast<int>(limit * 1000), static_cast<int>(limit * 1000)) / 1000.0;
    text = fixedText(draw, v, draw.chance(80) ? decimals : draw.between(0, 4), draw.chance(20));
  } else if ((fam == "header" || fam == "point") && draw.chance(70)) {
    const double v = draw.between(20, 120) / 10.0;
    text = fixedText(draw, v, draw.chance(80) ? std::max(decimals, 1) : draw.between(0, 2), draw.chance(15));
  } else {
    text = realText(draw, f.width);
  }
  if (static_cast<int>(text.size()) > f.width) text = realText(draw, f.width);
  return text;
}

// The value of a field of an earthquake header ("quake header": date, time, locality, magnitude and
// a count of 2 to 6 points) or of a data point ("quake point": coordinates, an intensity from 2 to
// 11.5, a locality) that a run of the program takes: a date that exists, coordinates that places
// have (not 0), written with the decimals of their field, fewer, more or as digits alone (implied
// decimals).
std::string quakeValue(Draw& draw, const Field& f, std::string_view family, std::size_t item) {
  if (f.kind == 't') return textOf(draw, f.width);
  if (family == "quake header" && item < 6) {
    const int ranges[6][2] = {{1000, 2024}, {1, 12}, {1, 28}, {0, 23}, {0, 59}, {0, 59}};
    return std::to_string(draw.between(ranges[item][0], ranges[item][1]));
  }
  if (family == "quake header" && item == 8) return std::to_string(draw.between(2, 6));
  const std::size_t point = f.descriptor.find('.');
  const int decimals = point == std::string::npos ? 0 : std::stoi(f.descriptor.substr(point + 1));
  double v = 0.0;
  if (family == "quake header") {
    v = draw.between(200, 799) / 100.0;
  } else if (item < 2) {
    const int limit = item == 0 ? 89999 : 179999;
    while (v == 0.0) v = draw.between(-limit, limit) / 1000.0;
  } else {
    v = draw.between(4, 23) / 2.0;
  }
  for (;;) {
    const bool implied = f.kind != 'a' && draw.chance(20);
    const int written = implied ? decimals : draw.pick({0, 1, 2, 3, decimals, decimals});
    std::string text = fixedText(draw, v, written, implied);
    if (f.kind == 'a' && text.ends_with(".0") && draw.chance(30)) text.resize(text.size() - 2);
    // Not 0, which is a missing coordinate.
    if (static_cast<int>(text.size()) <= f.width && text.find_first_of("123456789") != std::string::npos)
      return text;
  }
}

const std::initializer_list<const char*> kNotes = {"x",    "ok",  "n",  "Mw",     "note", "ref",
                                                   "est.", "(b)", "#3", "ref 12", "p=2",  "felt"};
const std::initializer_list<const char*> kAfterLast = {"felt", "12",    "3.5 km", "source DBMI", "6-7",
                                                       "ok",   "x 1 2", "17.4",   "a note"};

// The column of the first character of a value of `size` characters in `f`: at the right of its
// field as a Fortran program writes it, at its left, centred, or anywhere, as users type them.
int placedAt(Draw& draw, const Field& f, int size) {
  const int room = f.width - size;
  if (f.kind == 't') {
    const int w = draw.between(0, 99);
    return f.first + (w < 70 ? 0 : w < 85 ? room : draw.between(0, room));
  }
  // Under BZ the blanks after an exponent would be its digits.
  if (f.blankZero && f.value.find_first_of("EeDd") != std::string::npos) return f.first + room;
  const int w = draw.between(0, 99);
  return f.first + (w < 40 ? room : w < 60 ? 0 : w < 75 ? room / 2 : draw.between(0, room));
}

// Two values that meet at the border of two number fields, each a whole value of its kind, which
// are yet one value written across it: a point at the border with a digit on its other side, in a
// field that the point's value does not fill ("  42.|5  ", "     42|.5   ").
bool oneValueAcross(const Field& left, const Field& right) {
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  if (left.value.back() == '.' && digit(right.value.front()))
    return static_cast<int>(left.value.size()) < left.width;
  if (digit(left.value.back()) && right.value.front() == '.')
    return static_cast<int>(right.value.size()) < right.width;
  return false;
}

// Writes the values of `s.fields` into `s.record` and the skipped columns around them.
void writeRecord(Draw& draw, Sample& s) {
  std::vector<Field>& fields = s.fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    Field& f = fields[i];
    const bool quake = std::string_view(s.family).starts_with("quake");
    // Now and then a part of a date or a time left empty (the month unknown), the year never.
    f.value = quake ? quakeValue(draw, f, s.family, i)
              : (f.number() && !f.datePart && draw.chance(4)) || (!f.number() && draw.chance(4)) ||
                      (f.datePart && i > 0 && draw.chance(6))
                  ? std::string()
                  : valueFor(draw, f, s.family, i);
    if (f.number() && !f.value.empty() && draw.chance(f.datePart ? 30 : 20))
      f.value = filled(draw, f.value, f.width);
    f.at = placedAt(draw, f, static_cast<int>(f.value.size()));
  }
  std::vector<Field*> columns;
  for (Field& f : fields) columns.push_back(&f);
  std::sort(columns.begin(), columns.end(),
            [](const Field* a, const Field* b) { return a->first < b->first; });
  s.record.assign(static_cast<std::size_t>(columns.back()->last()), ' ');
  // Now and then a number at the left of its field, against the value of the number field before
  // it; never one value across their border.
  for (Field* f : columns) {
    if (f->value.empty() || !f->number()) continue;
    Field* before = nullptr;
    for (Field& g : fields) {
      if (&g != f && f->first - 1 >= g.first && f->first - 1 <= g.last()) before = &g;
    }
    const bool meets = before != nullptr && before->number() && !before->value.empty() &&
                       before->valueLast() == before->last();
    if (meets && draw.chance(35) && !(f->blankZero && f->value.find_first_of("EeDd") != std::string::npos))
      f->at = f->first;
    if (meets && f->at == f->first && oneValueAcross(*before, *f)) {
      // The value after the border at the right of its field; one that fills it leaves the value
      // before without its point ("42." as "42").
      if (static_cast<int>(f->value.size()) < f->width) {
        f->at = f->last() - static_cast<int>(f->value.size()) + 1;
      } else {
        before->value.pop_back();
      }
    }
  }
  for (Field* f : columns) {
    if (!f->value.empty()) put(s.record, f->at, f->value);
  }
  // The skipped columns: separators, the fraction of a second, notes.
  for (std::size_t k = 0; k <= columns.size(); ++k) {
    const Field* left = k == 0 ? nullptr : columns[k - 1];
    const Field* right = k < columns.size() ? columns[k] : nullptr;
    const int from = left == nullptr ? 1 : left->last() + 1;
    const int to = right == nullptr ? from + 30 : right->first - 1;
    const int gap = to - from + 1;
    if (gap <= 0) continue;
    const bool leftWhole = left != nullptr && left->kind == 'i' && !left->value.empty();
    const bool leftEnds = leftWhole && left->valueLast() == left->last();
    // Between the whole numbers of a date, after a value at the right of its field or before the
    // blanks that end it ("1231-1 -14"); after an empty part of it, the separator before that part
    // again ("1456-  -12").
    if (right != nullptr && gap == 1 && leftWhole && right->kind == 'i' &&
        draw.chance(left->datePart && right->datePart ? 70 : 20)) {
      put(s.record, from, std::string(1, draw.letter(".-/:")));
      continue;
    }
    // A sign set off by blanks from the whole number before it, against the field after it
    // ("1456 -03 -12" under (i4,2x,i2,2x,i2)).
    if (right != nullptr && gap >= 2 && leftWhole && right->kind == 'i' &&
        draw.chance(left->datePart && right->datePart ? 60 : 20)) {
      put(s.record, to, std::string(1, draw.letter("-+.")));
      continue;
    }
    const char opening = left == nullptr ? ' ' : at(s.record, left->first - 1);
    if (right != nullptr && left != nullptr && left->datePart && left->value.empty() && right->kind == 'i' &&
        fieldAt(fields, left->first - 1) == nullptr &&
        std::string_view(".-/:").find(opening) != std::string::npos && draw.chance(70)) {
      put(s.record, to, std::string(1, opening));
      continue;
    }
    int next = from;
    // Not after a whole number in the last field but a second: the input file refuses a count that
    // goes on past it ("7.9", read as 7).
    if (leftEnds && (right != nullptr || left->second) && draw.chance(left->second ? 40 : 8)) {
      const std::string fraction = "." + draw.digits(draw.between(1, 3));
      if (static_cast<int>(fraction.size()) + (right != nullptr ? 1 : 0) <= gap) {
        put(s.record, from, fraction);
        next = from + static_cast<int>(fraction.size());
      }
    }
    if (right == nullptr) {
      if (draw.chance(30)) put(s.record, next + 1, draw.pick(kAfterLast));
      continue;
    }
    // A note, set off by blanks from the fields around it.
    const std::string note = draw.pick(kNotes);
    const int start = left == nullptr ? 1 : next + 1;
    if (draw.chance(15) && start + static_cast<int>(note.size()) <= to) put(s.record, start, note);
  }
  if (draw.chance(50)) {
    while (!s.record.empty() && s.record.back() == ' ') s.record.pop_back();
  }
}

Sample recordSample(Draw& draw, const char* family) {
  Sample s;
  s.family = family;
  const std::string_view f = family;
  s.fields = f == "header" ? headerFields(draw) : f == "point" ? pointFields(draw) : mixFields(draw);
  writeRecord(draw, s);
  s.format = formatOf(draw, s.fields, s.record);
  s.parsed.emplace(s.format);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Cards: a keyword, its fields from column 11, a note after them.

struct CardLayout {
  const char* layout;
  const char* kinds;
};
const CardLayout kCardLayouts[] = {{"(I5)", "i"},
                                   {"(F5.0)", "r"},
                                   {"(F10.0)", "r"},
                                   {"(2F10.3)", "rr"},
                                   {"(I5,4X,A1)", "it"},
                                   {"(7I5,3F10.0)", "iiiiiiirrr"},
                                   {"(I7,1X,I8,1X,I8)", "iii"},
                                   {"(2X,2I5)", "ii"},
                                   {"(3F10.0)", "rrr"},
                                   {"(4I5)", "iiii"},
                                   {"(I5,F10.0)", "ir"},
                                   {"(F10.3,F10.0)", "rr"}};

std::vector<ReadField> tracedFields(const Sample& s, std::string_view record);

Sample cardSample(Draw& draw) {
  Sample s;
  s.family = "card";
  s.card = true;
  const CardLayout& layout = kCardLayouts[draw.between(0, static_cast<int>(std::size(kCardLayouts)) - 1)];
  std::string keyword = draw.pick({"THRMAG", "OUTPUT", "THRDEP", "THRNINT", "M-I0COEF", "COMPCATT", "ATTLOC",
                                   "BTSTRP", "LENGCOEF", "CRAMCOEF"});
  if (std::string_view(layout.layout) == "(2X,2I5)" && draw.chance(50)) keyword = "FSELECTIONF";
  const int length = static_cast<int>(keyword.size());
  s.firstColumn = length >= 10 ? length + 1 : std::min(length + 1, 10);
  s.format = "(10X," + std::string(layout.layout + 1);
  s.parsed.emplace(s.format);
  for (const char* k = layout.kinds; *k != '\0'; ++k) {
    Field f;
    f.kind = *k;
    s.fields.push_back(f);
  }
  const std::vector<ReadField> fields = tracedFields(s, std::string(80, ' '));
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    s.fields[i].first = fields[i].firstColumn;
    s.fields[i].width = fields[i].width;
    s.fields[i].descriptor = std::string(1, fields[i].descriptor);
  }
  s.record = keyword;
  bool any = false;
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    Field& f = s.fields[i];
    if (f.kind == 't') {
      // The letter; a line whose fields are all blank holds nothing else.
      f.value = draw.chance(70) || !any ? std::string(1, draw.letter("SYNT")) : std::string();
    } else if (draw.chance(10) && (any || i + 1 < s.fields.size())) {
      f.value.clear();
    } else {
      f.value = f.kind == 'i' ? wholeText(draw, f.width) : realText(draw, f.width);
      if (draw.chance(20)) f.value = filled(draw, f.value, f.width);
    }
    any = any || !f.value.empty();
    const int room = f.width - static_cast<int>(f.value.size());
    f.at = f.first + (draw.chance(65) ? room : draw.between(0, room));
    // A number that touches the value of the number field before it: one of the two is full.
    if (i > 0 && f.at == f.first && room > 0) {
      const Field& before = s.fields[i - 1];
      if (before.last() + 1 == f.first && !before.value.empty() && before.valueLast() == before.last() &&
          static_cast<int>(before.value.size()) < before.width)
        f.at = f.first + room;
    }
    if (!f.value.empty()) put(s.record, f.at, f.value);
  }
  if (draw.chance(30))
    put(s.record, s.fields.back().last() + draw.between(2, 6),
        draw.pick({"the level of the listings", "note", "calibrated 2016", "threshold"}));
  return s;
}

// ---------------------------------------------------------------------------------------------
// Reading: ours and gfortran's, as one text a value ("17", the bits of a real, "[text]").

struct Reading {
  bool refused = false;
  std::vector<std::string> values;
  ReadTrace trace;
};

Reading readOurs(const Sample& s, std::string_view record) {
  test::TracedItems items(s.kinds());
  Reading r;
  r.refused = items.read(*s.parsed, record, r.trace, s.rules()) == ReadStatus::error;
  const std::string& kinds = items.kinds();
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    r.values.push_back(kinds[i] == 'i'   ? std::to_string(items.ints[i])
                       : kinds[i] == 't' ? "[" + items.texts[i] + "]"
                                         : std::to_string(std::bit_cast<std::int64_t>(items.reals[i])));
  }
  return r;
}

std::vector<ReadField> tracedFields(const Sample& s, std::string_view record) {
  return readOurs(s, record).trace.fields;
}

// A value as one reads it: the real behind its bits.
std::string shown(const std::vector<std::string>& values, const std::string& kinds) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += " | ";
    if (i < kinds.size() && (kinds[i] == 'r' || kinds[i] == 'a') && !values[i].empty() &&
        values[i][0] != '[') {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", std::bit_cast<double>(std::stoll(values[i])));
      out += buf;
    } else {
      out += values[i];
    }
  }
  return out;
}

// No real of the values is an infinity or NaN.
bool finite(const std::vector<std::string>& values, const std::string& kinds) {
  for (std::size_t i = 0; i < values.size() && i < kinds.size(); ++i) {
    if ((kinds[i] == 'r' || kinds[i] == 'a') && !values[i].empty() && values[i][0] != '[' &&
        !std::isfinite(std::bit_cast<double>(std::stoll(values[i]))))
      return false;
  }
  return true;
}

// The gfortran program: a READ statement for each pattern of item kinds, then the values; an item
// read with A into a real is taken as a text of its width and read again with (BN,Fw.0) or
// (BZ,Fw.0), as the program reads it.
std::string fortranProgram(const std::vector<std::string>& patterns) {
  std::string p = R"(program corpus
  implicit none
  character(len=400) :: rec
  character(len=300) :: fmt
  character(len=400) :: head
  character(len=40) :: kinds
  character(len=20) :: tv(40)
  character(len=64) :: av(40)
  character(len=20) :: afmt
  integer :: iv(40), wa(40), za(40)
  real(8) :: rv(40)
  integer :: ios, pattern, n, k, length
  do
    read(*,'(a)',iostat=ios) head
    if (ios /= 0) exit
    read(head,*) pattern, length, n, kinds, (wa(k), za(k), k = 1, n)
    read(*,'(a)') fmt
    read(*,'(a)') rec
    iv = 0
    rv = 0
    tv = ' '
    av = ' '
    select case (pattern)
)";
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    p += "    case (" + std::to_string(k) + ")\n      read(rec(1:length), fmt, iostat=ios)";
    for (std::size_t i = 0; i < patterns[k].size(); ++i) {
      const std::string n = std::to_string(i + 1);
      const char kind = patterns[k][i];
      p += (i == 0 ? " " : ", ");
      if (i > 0 && i % 6 == 0) p += "&\n        ";
      p += kind == 'i'   ? "iv(" + n + ")"
           : kind == 'r' ? "rv(" + n + ")"
           : kind == 't' ? "tv(" + n + ")"
                         : "av(" + n + ")(1:wa(" + n + "))";
    }
    p += "\n";
  }
  p += R"(    end select
    if (ios == 0) then
      do k = 1, n
        if (kinds(k:k) /= 'a') cycle
        if (za(k) == 1) then
          write(afmt,'(a,i0,a)') '(BZ,F', wa(k), '.0)'
        else
          write(afmt,'(a,i0,a)') '(BN,F', wa(k), '.0)'
        end if
        read(av(k)(1:wa(k)), afmt, iostat=ios) rv(k)
        if (ios /= 0) exit
      end do
    end if
    write(*,'(i0)',advance='no') ios
    do k = 1, n
      select case (kinds(k:k))
      case ('i')
        write(*,'(a,i0)',advance='no') '|', iv(k)
      case ('t')
        write(*,'(a,a,a)',advance='no') '|[', tv(k), ']'
      case default
        write(*,'(a,i0)',advance='no') '|', transfer(rv(k), 0_8)
      end select
    end do
    write(*,'(a)') ''
  end do
end program
)";
  return p;
}

struct GfortranReading {
  int status = 0;
  std::vector<std::string> values;
};

// Reads each (sample, record) with gfortran, all in one run.
std::vector<GfortranReading> readGfortran(const std::vector<std::pair<const Sample*, std::string>>& reads) {
  std::vector<std::string> patterns;
  std::map<std::string, std::size_t> index;
  std::ostringstream in;
  for (const auto& [s, record] : reads) {
    const std::string kinds = s->kinds();
    if (!index.contains(kinds)) {
      index[kinds] = patterns.size();
      patterns.push_back(kinds);
    }
    in << index[kinds] << ' ' << std::max<std::size_t>(record.size(), 1) << ' ' << kinds.size() << ' '
       << kinds;
    for (const Field& f : s->fields) {
      if (!f.unread) in << ' ' << f.width << ' ' << (f.blankZero ? 1 : 0);
    }
    in << '\n' << s->format << '\n' << record << '\n';
  }
  const std::optional<std::vector<std::string>> lines =
      test::runFortranProgram(fortranProgram(patterns), in.str());
  if (!lines) return {};
  std::vector<GfortranReading> out;
  for (const std::string& line : *lines) {
    GfortranReading r;
    std::size_t bar = line.find('|');
    r.status = std::stoi(line.substr(0, bar));
    while (bar != std::string::npos) {
      const std::size_t next = line.find('|', bar + 1);
      // A text is bracketed, and holds no '|'.
      r.values.push_back(
          line.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
      bar = next;
    }
    out.push_back(r);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// Moves: a record made from a valid one, and what the read must make of it.

enum class Expect : std::uint8_t {
  refused,   // refused at the moved value's field, or at the field it goes on into or touches
  same,      // read to the values of the record before the move
  gfortran,  // read as gfortran reads it: a valid record (or a move inside a field read under BZ)
};

struct Move {
  std::string record;
  std::size_t item = 0;  // the item whose value was moved
  int into = -1;         // the item of the field it goes on into or touches
  int freed = -1;        // the item of a whole number whose separating sign it leaves as its sign
  int besideBlank = -1;  // the item of a number field left blank with a number beside it
  Expect expect = Expect::refused;
  const char* what = "";
  const char* valid = "";      // why the record it makes is a valid one, when it is
  std::size_t reference = 0;   // Expect::gfortran: its place among gfortran's readings
  bool pointAtBorder = false;  // a move of a point to a border (pointMoves)
};

// Moves left out (see the head of the file).
struct Skipped {
  int overwrite = 0;
  int oneColumnField = 0;
  int exponentUnderBlankZero = 0;
  int shortenedUnderTL = 0;
  int pointPastTheFieldBeside = 0;
};

bool isSign(char c) { return c == '+' || c == '-'; }
bool isBlankChar(char c) { return c == ' ' || c == '\t'; }
bool isDigitChar(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

std::size_t indexOf(const Sample& s, const Field* f) { return static_cast<std::size_t>(f - s.fields.data()); }

std::string textIn(const std::string& record, const Field& f) {
  std::string text;
  for (int c = f.first; c <= f.last(); ++c) text += at(record, c);
  return text;
}

bool blankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isBlankChar(c); });
}

// The rule as the issue states it, for the records that moves make. The text of a number field read
// by itself is one whole value of its kind: a whole number digits after an optional sign; a number
// with decimals digits with a point among them and an exponent written with its letter; no blank
// inside (under BZ a space is a digit).
bool wholeValue(std::string_view text, char kind, bool blankZero) {
  std::size_t first = 0;
  std::size_t end = text.size();
  while (first < end && isBlankChar(text[first])) ++first;
  while (end > first && isBlankChar(text[end - 1])) --end;
  std::string t;
  for (std::size_t i = first; i < end; ++i) {
    if (text[i] == '\t' || (text[i] == ' ' && !blankZero)) return false;
    if (text[i] != ' ') t += text[i];
  }
  std::size_t i = 0;
  if (i < t.size() && isSign(t[i])) ++i;
  int digits = 0;
  for (; i < t.size() && isDigitChar(t[i]); ++i) ++digits;
  if (kind == 'i') return digits > 0 && i == t.size();
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && isDigitChar(t[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i == t.size()) return true;
  if (!isExponentLetter(t[i++])) return false;
  if (i < t.size() && isSign(t[i])) ++i;
  int exponent = 0;
  for (; i < t.size() && isDigitChar(t[i]); ++i) ++exponent;
  return exponent > 0 && i == t.size();
}

// Two values that meet at the border of two number fields are one value across it when a point at
// the border has a digit on its other side and the point's field is not full; or when the one
// before ends with a sign or an exponent letter, or the next begins with an exponent letter, unless
// one of the fields is full. A card holds its values apart: two that meet are one value across the
// border unless one of the fields is full.
bool acrossNumbers(const Sample& s, const std::string& record, const Field& left, const Field& right) {
  const char end = at(record, left.last());
  const char begin = at(record, right.first);
  if (isBlankChar(end) || isBlankChar(begin)) return false;
  if (s.card) return !full(record, left) && !full(record, right);
  if (end == '.' && isDigitChar(begin)) return !full(record, left);
  if (isDigitChar(end) && begin == '.') return !full(record, right);
  if (full(record, left) || full(record, right)) return false;
  return isSign(end) || isExponentLetter(end) || isExponentLetter(begin);
}

// A text beside a number: a digit or a point on both sides of the border (the number not filling
// its field), or a sign set off by a blank at the end of the text before the number.
bool acrossText(const std::string& record, const Field& text, const Field& number) {
  const bool textFirst = text.first < number.first;
  const int tc = textFirst ? text.last() : text.first;
  const char t = at(record, tc);
  const char n = at(record, textFirst ? number.first : number.last());
  if (!isDigitChar(n) && n != '.') return false;
  if (isDigitChar(t) || t == '.') return !full(record, number);
  return textFirst && isSign(t) && tc > text.first && isBlankChar(at(record, tc - 1));
}

// A number field left blank with a figure in the skipped columns that touch it: the characters of a
// number (digits, with a sign or a point) from the column that touches it, with a digit among them,
// whatever letters they are glued to ("7th", "ref7").
bool besideBlank(const Sample& s, const std::string& record, const Field& f) {
  for (const int step : {-1, 1}) {
    bool digit = false;
    for (int c = step < 0 ? f.first - 1 : f.last() + 1;
         c >= s.firstColumn && c <= static_cast<int>(record.size()) && fieldAt(s.fields, c) == nullptr &&
         (isDigitChar(at(record, c)) || at(record, c) == '.' || isSign(at(record, c)));
         c += step)
      digit = digit || isDigitChar(at(record, c));
    if (digit) return true;
  }
  return false;
}

// A sign in the skipped column `column` before a whole number, after a character, after the
// blanks that end the value of a whole number field, or after a whole number field left blank
// with the same sign before it ("1456-  -12"): a separator. In a record, blanks in skipped columns
// before the sign set it off as the blanks at the end of a field do ("1456 -03 -12").
bool separatorAt(const Sample& s, const std::string& record, int column) {
  int before = column - 1;
  if (before < s.firstColumn) return false;
  if (!isBlankChar(at(record, before))) return true;
  while (!s.card && before > s.firstColumn && fieldAt(s.fields, before) == nullptr &&
         isBlankChar(at(record, before)))
    --before;
  const Field* g = fieldAt(s.fields, before);
  if (g == nullptr || g->kind != 'i' || g->last() != before) return false;
  if (!blankText(textIn(record, *g))) return true;
  const int opening = g->first - 1;
  return opening >= s.firstColumn && fieldAt(s.fields, opening) == nullptr &&
         at(record, opening) == at(record, column);
}

// A move of the value of `f` into the columns of the number field `other` beside it: each field is
// read by itself, so the record is valid when each field's text is a whole value of its kind and
// the two do not meet as one value across their border.
void judgeIntoBeside(const Sample& s, Move& m, const Field& f, const Field& other) {
  m.into = static_cast<int>(indexOf(s, &other));
  const bool otherFirst = other.first < f.first;
  const std::string own = textIn(m.record, f);
  const bool blank = blankText(own);
  bool refused = false;
  if (!blank && !wholeValue(own, f.kind, f.blankZero)) {
    refused = true;
  } else if (other.number() && !other.unread &&
             !wholeValue(textIn(m.record, other), other.kind, other.blankZero)) {
    refused = true;
  } else if (!blank) {
    refused = other.number() ? acrossNumbers(s, m.record, otherFirst ? other : f, otherFirst ? f : other)
                             : acrossText(m.record, other, f);
  }
  m.expect = refused ? Expect::refused : Expect::gfortran;
  m.valid = blank ? "wholly into the field beside, its own left blank"
                  : "partly into the field beside, each a whole value";
}

// What every move makes of the record beside the moved value; false for a move left out.
bool settled(const Sample& s, Move& m, Skipped& skipped) {
  // A sign that parted the value of a whole number from what stands before it and that the move
  // leaves no longer between two whole numbers ("2016-10" to "    -10", "2016 -10" to "     -10",
  // "12  -10" to "12th  -10") is that number's sign; a number field left blank with a number beside
  // it is refused.
  for (std::size_t g = 0; g < s.fields.size() && !s.card && m.freed < 0; ++g) {
    const Field& next = s.fields[g];
    const int sign = next.first - 1;
    if (next.kind == 'i' && !next.unread && at(m.record, next.first) != ' ' &&
        fieldAt(s.fields, sign) == nullptr && isSign(at(m.record, sign)) &&
        at(s.record, sign) == at(m.record, sign) && separatorAt(s, s.record, sign) &&
        !separatorAt(s, m.record, sign))
      m.freed = static_cast<int>(g);
  }
  for (std::size_t g = 0; g < s.fields.size() && !s.card && m.besideBlank < 0; ++g) {
    const Field& field = s.fields[g];
    if (field.number() && !field.unread && blankText(textIn(m.record, field)) &&
        besideBlank(s, m.record, field))
      m.besideBlank = static_cast<int>(g);
  }
  if (m.freed >= 0 || m.besideBlank >= 0) m.expect = Expect::refused;
  // gfortran ends a record at its last character that is not a blank, and a TL after a field that
  // reaches beyond it goes back from there: a valid record that a move makes shorter, read with TL,
  // is one that gfortran reads otherwise.
  const auto contentEnd = [](const std::string& r) { return r.find_last_not_of(' '); };
  std::string lower = s.format;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (m.expect == Expect::gfortran && lower.find("tl") != std::string::npos &&
      contentEnd(m.record) != contentEnd(s.record)) {
    ++skipped.shortenedUnderTL;
    return false;
  }
  return true;
}

// The value of `f`, a number with digits on both sides of its point, moved so that its point meets
// a border with the number field beside it, the rest of the value across it: from either side, the
// point in the last column of the field before the border ("42.|5") or in the first column of the
// field after it ("42|.5"). A value that would reach past the field beside, or over another
// character, is left out.
void pointMoves(const Sample& s, const Field& f, std::vector<Move>& out, Skipped& skipped) {
  const std::size_t point = f.value.find('.');
  const int length = static_cast<int>(f.value.size());
  if (!f.number() || f.unread || point == std::string::npos || point == 0 ||
      !isDigitChar(f.value[point - 1]) || point + 1 >= f.value.size() || !isDigitChar(f.value[point + 1]))
    return;
  for (const int side : {-1, 1}) {
    const Field* other = fieldAt(s.fields, side < 0 ? f.first - 1 : f.last() + 1, &f);
    if (other == nullptr || !other->number() || other->unread || other->width == 1) continue;
    const int border = side < 0 ? f.first - 1 : f.last();  // the last column before the border
    for (const bool pointAfter : {false, true}) {
      const int to = border + (pointAfter ? 1 : 0) - static_cast<int>(point);
      if (to < std::min(f.first, other->first) || to + length - 1 > std::max(f.last(), other->last()) ||
          to < s.firstColumn) {
        ++skipped.pointPastTheFieldBeside;
        continue;
      }
      Move m;
      m.record = s.record;
      m.item = indexOf(s, &f);
      put(m.record, f.at, std::string(static_cast<std::size_t>(length), ' '));
      if (m.record.find_first_not_of(' ', static_cast<std::size_t>(to - 1)) <
          static_cast<std::size_t>(to + length - 1)) {
        ++skipped.overwrite;
        continue;
      }
      put(m.record, to, f.value);
      m.pointAtBorder = true;
      m.what = pointAfter ? "its point moved to a border, first in the field after it"
                          : "its point moved to a border, last in the field before it";
      judgeIntoBeside(s, m, f, *other);
      if (settled(s, m, skipped)) out.push_back(m);
    }
  }
}

// A note at the border of the number field of item `k` of a record: a figure glued to a note beside
// the field emptied ("7th" after an empty second, "ref7" before an empty field), which is a value
// beside its blank field whatever letters follow it; and, valid beside it, the same note set off from
// the emptied field by a blank, and letters glued to the value that stands at that border of its
// field ("17th"). The note takes skipped columns that are blank, with a blank after it; a field is
// emptied only where nothing touches it on its other side.
void noteMoves(Draw& draw, const Sample& s, std::size_t k, std::vector<Move>& out, Skipped& skipped) {
  const Field& f = s.fields[k];
  if (s.card || f.unread || !f.number() || f.value.empty()) return;
  for (const int side : {-1, 1}) {
    const int touching = side < 0 ? f.first - 1 : f.last() + 1;
    const int other = side < 0 ? f.last() + 1 : f.first - 1;
    // `n` skipped blank columns from the touching one on, away from the field, and a blank after them.
    const auto freeFor = [&](int n) {
      for (int i = 0; i <= n; ++i) {
        const int c = touching + side * i;
        if (i < n && (c < 1 || fieldAt(s.fields, c) != nullptr)) return false;
        if (at(s.record, c) != ' ') return false;
      }
      return true;
    };
    const std::string note = side < 0 ? draw.pick({"ref7", "no.5", "x3.", "M-2"})
                                      : draw.pick({"7th", "9rev", "2nd", "-3x", ".5km", "+1a"});
    const std::string letters = side < 0 ? draw.pick({"ref", "no", "x"}) : draw.pick({"th", "rev", "km"});
    const int n = static_cast<int>(note.size());
    const bool emptied = at(s.record, other) == ' ' || fieldAt(s.fields, other) != nullptr;
    for (const bool apart : {false, true}) {
      if (!emptied || !freeFor(n + (apart ? 1 : 0))) continue;
      Move m;
      m.record = s.record;
      m.item = k;
      put(m.record, f.at, std::string(f.value.size(), ' '));
      const int from = touching + side * (apart ? 1 : 0);
      put(m.record, side < 0 ? from - n + 1 : from, note);
      m.what = apart ? "its field emptied, a note set off from it by a blank"
                     : "its field emptied, a figure glued to a note beside it";
      m.expect = apart ? Expect::gfortran : Expect::refused;
      if (settled(s, m, skipped)) out.push_back(m);
    }
    const int length = static_cast<int>(f.value.size());
    const int to = side < 0 ? f.first : f.last() - length + 1;
    if (f.blankZero || !freeFor(static_cast<int>(letters.size()))) continue;
    Move m;
    m.record = s.record;
    m.item = k;
    put(m.record, f.at, std::string(f.value.size(), ' '));
    if (m.record.find_first_not_of(' ', static_cast<std::size_t>(to - 1)) <
        static_cast<std::size_t>(to + length - 1)) {
      ++skipped.overwrite;
      continue;
    }
    put(m.record, to, f.value);
    const int n2 = static_cast<int>(letters.size());
    put(m.record, side < 0 ? touching - n2 + 1 : touching, letters);
    m.what = "letters glued to its value at the border of its field";
    m.expect = Expect::gfortran;
    if (settled(s, m, skipped)) out.push_back(m);
  }
}

std::vector<Move> movesOf(Draw& draw, const Sample& s, Skipped& skipped) {
  std::vector<Move> out;
  for (std::size_t k = 0; k < s.fields.size(); ++k) {
    const Field& f = s.fields[k];
    // The letter of a card moves too; a note after it would take it as its first word.
    const bool letter =
        s.card && f.kind == 't' &&
        s.record.find_first_not_of(' ', static_cast<std::size_t>(f.last())) == std::string::npos;
    if (f.unread || f.value.empty() || (!f.number() && !letter)) continue;
    const int length = static_cast<int>(f.value.size());
    const Expect inside = f.blankZero ? Expect::gfortran : Expect::same;
    for (int step : {-1, 1}) {
      const int to = f.at + step;
      const int column = step < 0 ? to : f.at + length;  // the column the value takes
      if (to < 1) continue;
      if (at(s.record, column) != ' ') {
        ++skipped.overwrite;
        continue;
      }
      Move m;
      m.record = s.record;
      m.item = k;
      m.what = step < 0 ? "one column to the left" : "one column to the right";
      if (s.card && column <= 10) m.what = "one column to the left, into column 10";
      if (s.card && column > s.fields.back().last()) m.what = "one column to the right, past the last field";
      put(m.record, f.at, std::string(static_cast<std::size_t>(length), ' '));
      put(m.record, to, f.value);
      const Field* other = fieldAt(s.fields, column, &f);
      if (to >= f.first && to + length - 1 <= f.last()) {
        // Inside its field: read as before, unless it now meets the value of the field beside as one
        // value across their border.
        const int border = step < 0 ? f.first - 1 : f.last() + 1;
        const bool touches = step < 0 ? to == f.first : to + length - 1 == f.last();
        const Field* beside = touches ? fieldAt(s.fields, border, &f) : nullptr;
        if (beside != nullptr && at(m.record, border) != ' ') {
          const bool across = beside->number()
                                  ? acrossNumbers(s, m.record, step < 0 ? *beside : f, step < 0 ? f : *beside)
                                  : acrossText(m.record, *beside, f);
          m.into = static_cast<int>(indexOf(s, beside));
          m.expect = across ? Expect::refused : Expect::gfortran;
          m.valid = "against the value of the field beside";
        } else if (f.blankZero && step < 0 && f.value.find_first_of("EeDd") != std::string::npos) {
          ++skipped.exponentUnderBlankZero;
          continue;
        } else {
          m.expect = inside;
        }
      } else if (other != nullptr) {
        if (other->width == 1 || !f.number()) {
          ++skipped.oneColumnField;
          continue;
        }
        judgeIntoBeside(s, m, f, *other);
      } else {
        // Into a skipped column: refused at its field, or at the field whose value it now touches;
        // the sign of a whole number before it is then a separator, and a value of one character
        // wholly out of its field a note, unless it is a number beside its blank field.
        const int beyond = step < 0 ? to - 1 : to + length;
        const Field* touched = fieldAt(s.fields, beyond, &f);
        const bool touching =
            touched != nullptr && touched->number() && !touched->unread && at(m.record, beyond) != ' ';
        if (touching) m.into = static_cast<int>(indexOf(s, touched));
        // A card names a character where it reads nothing at the field after it.
        if (s.card && !touching) {
          const Field* after = nullptr;
          for (const Field& g : s.fields) {
            if (g.first > column && (after == nullptr || g.first < after->first)) after = &g;
          }
          if (after != nullptr) m.into = static_cast<int>(indexOf(s, after));
        }
        if (!s.card && f.kind == 'i' && step < 0 && isSign(f.value[0]) && separatorAt(s, m.record, column)) {
          m.expect = Expect::gfortran;
          m.valid = "its sign now a separator";
        } else if (!s.card && length == 1 && !touching) {
          m.expect = Expect::gfortran;
          m.valid = "a note beside its blank field";
        }
      }
      if (settled(s, m, skipped)) out.push_back(m);
    }
    pointMoves(s, f, out, skipped);
    noteMoves(draw, s, k, out, skipped);
    if (!f.number()) continue;
    // A TAB inside the value: refused; a TAB before it: a blank.
    if (length >= 3 || (length == 2 && f.at > f.first)) {
      Move m;
      m.record = s.record;
      m.item = k;
      m.what = "a TAB inside";
      if (length >= 3) {
        m.record[static_cast<std::size_t>(f.at + draw.between(1, length - 2) - 1)] = '\t';
      } else {
        put(m.record, f.at - 1, std::string(1, f.value[0]) + '\t');
      }
      out.push_back(m);
    }
    if (!s.card && f.at > f.first) {
      Move m;
      m.record = s.record;
      m.item = k;
      m.what = "a TAB before";
      m.expect = Expect::same;
      m.record[static_cast<std::size_t>(f.at - 2)] = '\t';
      out.push_back(m);
    }
    // A range in place of the value.
    const std::string range = f.kind == 'i' ? draw.pick({"6-7", "10-11", "1+2", "-3-4"})
                                            : draw.pick({"6-7", "5.5-1", "10-11", "6+7", "4.5-5", "-.5-1"});
    if (static_cast<int>(range.size()) <= f.width) {
      Move m;
      m.record = s.record;
      m.item = k;
      m.what = "a range";
      put(m.record, f.at, std::string(static_cast<std::size_t>(length), ' '));
      put(m.record, f.last() - static_cast<int>(range.size()) + 1, range);
      out.push_back(m);
    }
  }
  return out;
}

// A text field wider than its item (A25 into 20 characters) that reaches beyond the last character
// of the record: gfortran (12) takes the characters that stand there as the whole field, where
// Fortran's rule, which the program keeps, pads the record with blanks, so that the item takes the
// rightmost characters of the padded field. True when the readings differ only so, and the
// program's reading follows the rule.
bool cutShort(const Sample& s, const std::string& record, const std::vector<std::string>& ours,
              const std::vector<std::string>& theirs) {
  const int end = static_cast<int>(record.find_last_not_of(' ') + 1);
  bool any = false;
  for (std::size_t i = 0; i < ours.size(); ++i) {
    if (ours[i] == theirs[i]) continue;
    const Field& f = s.fields[i];
    if (f.kind != 't' || f.width <= 20 || f.last() <= end) return false;
    std::string field;
    for (int c = f.first; c <= f.last(); ++c) field += at(record, c);
    if (ours[i] != "[" + field.substr(field.size() - 20) + "]") return false;
    any = true;
  }
  return any;
}

std::uint32_t corpusSeed() {
  const char* text = std::getenv("QUELT_FORMAT_CORPUS_SEED");
  return text != nullptr && *text != '\0' ? static_cast<std::uint32_t>(std::stoul(text)) : kSeed;
}

std::string described(std::uint32_t seed, const Sample& s, std::string_view record) {
  std::string shownRecord;
  for (char c : record) shownRecord += c == '\t' ? std::string("<TAB>") : std::string(1, c);
  std::string columns;
  for (const Field& f : s.fields)
    columns += " " + std::string(1, f.kind) + std::to_string(f.first) + "-" + std::to_string(f.last());
  return "seed " + std::to_string(seed) + ", " + s.family + (s.card ? " (card rules)" : "") + "\n  format " +
         s.format + " items" + columns + "\n  record \"" + shownRecord + "\"";
}

// The records of the layouts of the input files and card lines, each read as gfortran reads it;
// each number moved one column out of its field, or a TAB or a range written inside it, refused at
// its field.
TEST(FortranFormatCorpus, AValueInItsFieldAsGfortranReadsIt) {
  if (!test::haveGfortran()) GTEST_SKIP() << "gfortran not on PATH";
  const std::uint32_t seed = corpusSeed();
  Draw draw(seed);
  std::vector<Sample> samples;
  for (int i = 0; i < 700; ++i) samples.push_back(recordSample(draw, "header"));
  for (int i = 0; i < 700; ++i) samples.push_back(recordSample(draw, "point"));
  for (int i = 0; i < 900; ++i) samples.push_back(recordSample(draw, "mix"));
  for (int i = 0; i < 500; ++i) samples.push_back(cardSample(draw));

  Skipped skipped;
  std::vector<std::vector<Move>> moves;
  std::vector<std::pair<const Sample*, std::string>> reads;
  for (const Sample& s : samples) {
    moves.push_back(movesOf(draw, s, skipped));
    reads.emplace_back(&s, s.record);
  }
  for (std::size_t i = 0; i < samples.size(); ++i) {
    for (Move& m : moves[i]) {
      if (m.expect != Expect::gfortran) continue;
      m.reference = reads.size();
      reads.emplace_back(&samples[i], m.record);
    }
  }
  const std::vector<GfortranReading> reference = readGfortran(reads);
  ASSERT_EQ(reference.size(), reads.size());

  int failures = 0;
  auto fail = [&](const std::string& what) {
    if (++failures <= 25) ADD_FAILURE() << what;
  };
  int cutTexts = 0;
  std::map<std::string, int> valid;
  int offRight = 0;  // valid records with a number that stands off the right of its field
  int touching = 0;  // valid records with two values that meet at the border of their fields
  std::map<std::string, int> counts;
  int records = 0;      // records and card lines read, the valid ones and their moves
  int readValid = 0;    // of them, valid and read as gfortran reads them (or, moved inside their
                        // fields, to the same values)
  int gluedFigure = 0;  // refused: a figure glued to a note beside an empty number field
  int emptyPart = 0;    // valid records with a sign after an empty part of a date, against the
                        // value after it ("1456-  -12")
  int setOff = 0;       // valid records with a sign set off by blanks from the whole number before
                        // it, against the whole number after it ("1456 -03")
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Sample& s = samples[i];
    const GfortranReading& ref = reference[i];
    const Reading ours = readOurs(s, s.record);
    const std::string kinds = s.kinds();
    if (ref.status != 0) {
      fail(described(seed, s, s.record) + "\n  gfortran refuses it (iostat " + std::to_string(ref.status) +
           ")");
      continue;
    }
    ++records;
    if (ours.values == ref.values && !ours.refused) {
      ++valid[s.family];
      ++readValid;
      emptyPart += std::any_of(s.fields.begin(), s.fields.end(), [&s](const Field& f) {
        const Field* before = fieldAt(s.fields, f.first - 2);
        return f.kind == 'i' && !f.value.empty() && f.at == f.first && isSign(at(s.record, f.first - 1)) &&
               before != nullptr && before->datePart && before->value.empty() &&
               before->last() == f.first - 2;
      });
      setOff += std::any_of(s.fields.begin(), s.fields.end(), [&s](const Field& f) {
        int before = f.first - 2;
        while (before > 1 && fieldAt(s.fields, before) == nullptr && at(s.record, before) == ' ') --before;
        const Field* g = fieldAt(s.fields, before);
        return f.kind == 'i' && !f.value.empty() && f.at == f.first && isSign(at(s.record, f.first - 1)) &&
               fieldAt(s.fields, f.first - 1) == nullptr && before < f.first - 2 && g != nullptr &&
               g->kind == 'i' && !g->value.empty() && g->last() == before;
      });
      offRight += std::any_of(s.fields.begin(), s.fields.end(), [](const Field& f) {
        return f.number() && !f.value.empty() && f.valueLast() < f.last();
      });
      touching += std::any_of(s.fields.begin(), s.fields.end(), [&s](const Field& f) {
        const Field* next = fieldAt(s.fields, f.last() + 1, &f);
        return !f.value.empty() && f.valueLast() == f.last() && next != nullptr &&
               next->first == f.last() + 1 && !next->value.empty() && next->at == next->first &&
               (f.number() || next->number());
      });
    } else if (!ours.refused && cutShort(s, s.record, ours.values, ref.values)) {
      ++cutTexts;
    } else {
      fail(described(seed, s, s.record) + "\n  gfortran: " + shown(ref.values, kinds) + "\n  ours:     " +
           (ours.refused ? "refused, item " + std::to_string(ours.trace.failedItem) + ": " + ours.trace.fault
                         : shown(ours.values, kinds)));
      continue;
    }
    for (const Move& m : moves[i]) {
      const Reading moved = readOurs(s, m.record);
      ++records;
      const std::string head = described(seed, s, m.record) + "\n  the value of item " +
                               std::to_string(m.item) + " (\"" + s.fields[m.item].value + "\") " + m.what +
                               ": ";
      switch (m.expect) {
        case Expect::refused: {
          const int item = moved.trace.failedItem;
          if (!moved.refused) {
            fail(head + "read as " + shown(moved.values, kinds) +
                 "\n  before:   " + shown(ours.values, kinds));
          } else if (item != static_cast<int>(m.item) && item != m.into && item != m.freed &&
                     item != m.besideBlank) {
            fail(head + "refused at item " + std::to_string(item) + ": " + moved.trace.fault);
          } else {
            gluedFigure += moved.trace.value &&
                           moved.trace.value->kind == ValueFault::Kind::besideBlankField &&
                           moved.trace.fault.find("a note beside an empty field") != std::string::npos;
            ++counts[std::string(s.card ? "card lines, " : "records, ") + m.what +
                     (item == static_cast<int>(m.item) ? ""
                      : item == m.into                 ? ", at the field beside"
                      : item == m.freed                ? ", at the number after a freed separator"
                                                       : ", at a blank field beside it") +
                     (m.pointAtBorder && moved.trace.value &&
                              moved.trace.value->kind == ValueFault::Kind::acrossBorder
                          ? ", as one value across the border"
                          : "") +
                     ": refused"];
          }
          break;
        }
        case Expect::same:
        case Expect::gfortran: {
          const std::vector<std::string>& expected =
              m.expect == Expect::same ? ours.values : reference[m.reference].values;
          // Digits of two values made one with an exponent beyond 9999 ("99d+267621"): gfortran
          // refuses it, and so does the program.
          if (m.expect == Expect::gfortran && reference[m.reference].status != 0) {
            if (moved.refused && moved.trace.fault.find("beyond the range") != std::string::npos) {
              ++counts[std::string(s.card ? "card lines, " : "records, ") + m.what +
                       ", an exponent that gfortran refuses: refused"];
            } else {
              fail(head + "gfortran refuses it (iostat " + std::to_string(reference[m.reference].status) +
                   ")");
            }
            break;
          }
          // Digits of two values made one beyond the range of a double ("88e308"): gfortran reads an
          // infinity, which the program refuses in the user's records.
          if (m.expect == Expect::gfortran && !finite(expected, kinds)) {
            if (moved.refused && moved.trace.fault.find("beyond the range") != std::string::npos) {
              ++counts[std::string(s.card ? "card lines, " : "records, ") + m.what +
                       ", a number beyond the range of a double: refused"];
            } else {
              fail(head + "gfortran reads an infinity, ours: " +
                   (moved.refused ? moved.trace.fault : shown(moved.values, kinds)));
            }
            break;
          }
          if (moved.refused ||
              (moved.values != expected &&
               !(m.expect == Expect::gfortran && cutShort(s, m.record, moved.values, expected)))) {
            fail(head + "expected " + shown(expected, kinds) + "\n  ours:     " +
                 (moved.refused
                      ? "refused, item " + std::to_string(moved.trace.failedItem) + ": " + moved.trace.fault
                      : shown(moved.values, kinds)));
          } else {
            ++readValid;
            ++counts[std::string(s.card ? "card lines, " : "records, ") + m.what +
                     (*m.valid != '\0' ? ", " + std::string(m.valid) : std::string()) + ": read " +
                     (m.expect == Expect::same ? "to the same values" : "as gfortran reads it")];
          }
          break;
        }
      }
    }
  }
  std::cout << "seed " << seed << "; valid records read as gfortran reads them:";
  for (const auto& [family, n] : valid) std::cout << ' ' << family << ' ' << n;
  std::cout << "; of them with a number off the right of its field " << offRight
            << ", with two values that meet at a border " << touching << "\n";
  std::cout << "  records and card lines read " << records << ", of them valid and read as gfortran reads "
            << "them (moved inside their fields: to the same values) " << readValid
            << "; figures glued to a note beside an empty number field, refused " << gluedFigure
            << "; signs after an empty part of a date, against the value after it, read " << emptyPart
            << "; signs set off by blanks from the whole number before them, read " << setOff << "\n";
  for (const auto& [what, n] : counts) std::cout << "  " << what << ": " << n << "\n";
  std::cout << "  texts wider than their item cut short by the end of the record (gfortran takes the "
               "characters there, the program pads the field with blanks): "
            << cutTexts << "\n";
  std::cout << "  moves left out: over another character " << skipped.overwrite
            << ", into a field of one column " << skipped.oneColumnField
            << ", an exponent under BZ moved left in its field " << skipped.exponentUnderBlankZero
            << ", a valid record made shorter, read with TL " << skipped.shortenedUnderTL
            << ", a point moved to a border with the value past the field beside "
            << skipped.pointPastTheFieldBeside << "\n";
  EXPECT_GT(emptyPart, 0) << "seed " << seed;
  EXPECT_GT(setOff, 0) << "seed " << seed;
  EXPECT_EQ(failures, 0) << "seed " << seed;
}

// ---------------------------------------------------------------------------------------------
// Through the program: input files of earthquakes whose values stand anywhere in their fields, under
// the default layouts and under FORMATE and FORMATI cards, each run by the program in a folder of its
// own; the date, locality, magnitude and count of each earthquake that outfull.dat lists and the
// data points of MATLAB_PQ.DAT are those of gfortran's reading of the same records.

struct ProgramLayout {
  const char* header;  // FORMATE
  const char* point;   // FORMATI
  const char* pointKinds;
};
const ProgramLayout kProgramLayouts[] = {
    {"(i5,5i2,15x,a20,1x,f5.1,1x,i5)", "(2f7.3,1x,a5,1x,a20)", "rrat"},
    {"(i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,1x,a20,1x,f4.1,1x,i4)", "(2f8.3,1x,a5,1x,a20)", "rrat"},
    {"(i4,2i3,1x,3i3,2x,a18,2x,f5.2,2x,i4)", "(f7.3,f8.3,1x,f5.1,1x,a20)", "rrrt"},
    {"(t22,i4,1x,i2,1x,i2,1x,i2,1x,i2,1x,i2,t1,a20,t42,f4.1,1x,i5)", "(t22,f7.3,t30,f8.3,t39,a4,t1,a20)",
     "rrat"},
    {"(i5,5i2,15x,a20,t58,f3.1,t52,i5)", "(2f9.4,1x,e8.2,1x,a20)", "rrrt"},
};
constexpr int kEarthquakesPerRun = 40;

// A record of an earthquake ("quake header") or of one of its data points ("quake point") in the
// fields that `format` gives the items of `kinds`, its values placed anywhere in them.
Sample quakeSample(Draw& draw, const char* family, const char* format, std::string_view kinds) {
  Sample s;
  s.family = family;
  s.format = format;
  s.parsed.emplace(s.format);
  for (const char k : kinds) {
    Field f;
    f.kind = k;
    s.fields.push_back(f);
  }
  const std::vector<ReadField> fields = tracedFields(s, std::string(100, ' '));
  for (std::size_t i = 0; i < s.fields.size(); ++i) {
    Field& f = s.fields[i];
    f.first = fields[i].firstColumn;
    f.width = fields[i].width;
    f.descriptor = std::string(1, fields[i].descriptor) + std::to_string(f.width) + "." +
                   std::to_string(fields[i].decimals);
    f.datePart = std::string_view(family) == "quake header" && i < 6;
    f.second = f.datePart && i == 5;
  }
  writeRecord(draw, s);
  return s;
}

// gfortran's value of an item ("17", the bits of a real, "[text]").
int wholeOf(const std::string& value) { return std::stoi(value); }
double realOf(const std::string& value) { return std::bit_cast<double>(std::stoll(value)); }
std::string textOfValue(const std::string& value) { return value.substr(1, value.size() - 2); }

TEST(FortranFormatCorpus, RecordsAnywhereInTheirFieldsThroughTheProgram) {
  if (!test::haveGfortran()) GTEST_SKIP() << "gfortran not on PATH";
  const std::uint32_t seed = corpusSeed();
  Draw draw(seed + 51);
  // The earthquakes of each run: a header and its points.
  struct Earthquake {
    std::size_t header = 0;
    std::vector<std::size_t> points;
  };
  std::vector<Sample> samples;
  std::vector<std::vector<Earthquake>> runs;
  for (const ProgramLayout& layout : kProgramLayouts) {
    std::vector<Earthquake>& quakes = runs.emplace_back();
    for (int q = 0; q < kEarthquakesPerRun; ++q) {
      Earthquake e;
      e.header = samples.size();
      samples.push_back(quakeSample(draw, "quake header", layout.header, "iiiiiitri"));
      const int count = std::stoi(samples.back().fields[8].value);
      for (int p = 0; p < count; ++p) {
        e.points.push_back(samples.size());
        samples.push_back(quakeSample(draw, "quake point", layout.point, layout.pointKinds));
      }
      quakes.push_back(e);
    }
  }
  std::vector<std::pair<const Sample*, std::string>> reads;
  for (const Sample& s : samples) reads.emplace_back(&s, s.record);
  const std::vector<GfortranReading> reference = readGfortran(reads);
  ASSERT_EQ(reference.size(), reads.size());

  int earthquakes = 0;
  int points = 0;
  int offRight = 0;
  int touching = 0;
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const ProgramLayout& layout = kProgramLayouts[r];
    SCOPED_TRACE(std::string("FORMATE ") + layout.header + " FORMATI " + layout.point);
    std::string input;
    std::vector<std::string> dates;
    std::vector<std::string> rows;
    for (const Earthquake& e : runs[r]) {
      const std::vector<std::string>& h = reference[e.header].values;
      ASSERT_EQ(reference[e.header].status, 0) << samples[e.header].record;
      input += samples[e.header].record + "\n";
      dates.push_back(writeText(Format("(A,1X,I4,5I3)"), " Date                  : ", wholeOf(h[0]),
                                wholeOf(h[1]), wholeOf(h[2]), wholeOf(h[3]), wholeOf(h[4]), wholeOf(h[5])));
      dates.push_back(" Epicentral area       : " + textOfValue(h[6]));
      dates.push_back(writeText(Format("(A,F6.2)"), " Input magnitude       : ", realOf(h[7])));
      dates.push_back(writeText(Format("(A,I5)"), " No. of intensity data : ", wholeOf(h[8])));
      for (const std::size_t k : e.points) {
        const std::vector<std::string>& p = reference[k].values;
        ASSERT_EQ(reference[k].status, 0) << samples[k].record;
        input += samples[k].record + "\n";
        rows.push_back(writeText(Format("(2(1x,f9.4),1x,f5.1,1x,a20)"), realOf(p[0]), realOf(p[1]),
                                 realOf(p[2]), textOfValue(p[3])));
      }
    }
    test::ProcessRun run(
        "OUTPUT    1\nMATLAB\nFORMATE   " + std::string(layout.header) + "\nFORMATI   " + layout.point + "\n",
        input);
    const test::RunResult& result = run.runBinary();
    ASSERT_EQ(result.exitStatus, 0) << result.out;
    std::vector<std::string> listed;
    for (const std::string& line : run.lines("outfull.dat")) {
      for (const char* head :
           {" Date   ", " Epicentral area ", " Input magnitude ", " No. of intensity data "}) {
        if (line.starts_with(head)) listed.push_back(test::rtrim(line));
      }
    }
    std::vector<std::string> written;
    const std::vector<std::string> matlab = run.lines("MATLAB/MATLAB_PQ.DAT");
    std::size_t quake = 0;
    for (std::size_t i = 0; i < matlab.size(); ++i) {
      if (!matlab[i].starts_with("H ") || quake >= runs[r].size()) continue;
      for (std::size_t p = 1; p <= runs[r][quake].points.size() && i + p < matlab.size(); ++p)
        written.push_back(matlab[i + p]);
      ++quake;
    }
    for (std::string& d : dates) d = test::rtrim(d);
    EXPECT_EQ(listed, dates);
    EXPECT_EQ(written, rows);
    if (listed != dates || written != rows) continue;
    earthquakes += static_cast<int>(runs[r].size());
    for (const Earthquake& e : runs[r]) points += static_cast<int>(e.points.size());
  }
  for (const Sample& s : samples) {
    offRight += std::any_of(s.fields.begin(), s.fields.end(),
                            [](const Field& f) { return f.number() && f.valueLast() < f.last(); });
    touching += std::any_of(s.fields.begin(), s.fields.end(), [&s](const Field& f) {
      const Field* next = fieldAt(s.fields, f.last() + 1, &f);
      return f.valueLast() == f.last() && next != nullptr && next->first == f.last() + 1 &&
             next->at == next->first && (f.number() || next->number());
    });
  }
  std::cout << "seed " << seed << "; through the program, " << runs.size() << " runs: " << earthquakes
            << " earthquakes and " << points << " data points read as gfortran reads them; of the "
            << samples.size() << " records, " << offRight << " with a number off the right of its field, "
            << touching << " with two values that meet at a border\n";
}

}  // namespace
}  // namespace quelt::format_corpus
