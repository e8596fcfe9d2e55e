// Formatted transfer: the walk through a parsed format, internal reads, writes, list-directed output.
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <utility>

#include "platform/blanks.h"
#include "platform/fortran_format.h"

namespace quelt::fortran_format_detail {

const std::vector<Node>& FormatView::nodes(const Format& f) { return f.nodes_; }
std::string_view FormatView::literal(const Format& f, const Node& n) {
  return std::string_view(f.literals_).substr(n.text_begin, n.text_len);
}
std::size_t FormatView::reversionIndex(const Format& f) { return f.reversion_; }
bool FormatView::reversionHasData(const Format& f) { return f.reversion_has_data_; }

namespace {

// ---------------------------------------------------------------------------------------------
// Walk through the descriptors. Control descriptors go to the handler; data descriptors are
// returned one at a time (a repeat count returns the same descriptor again).

enum class Stop { Data, End, Colon, Halt };

struct Modes {
  int scale = 0;
  bool blank_zero = false;
  bool sign_plus = false;
};

class Cursor {
 public:
  explicit Cursor(const Format& f)
      : f_(f), nodes_(FormatView::nodes(f).data()), count_(FormatView::nodes(f).size()) {}

  // Advances to the next data descriptor. Without items left it stops before a data descriptor
  // or at a colon. The handler's control() returns false to halt the transfer.
  template <class H>
  Stop next(H& h, bool items_left, const Node*& data) {
    if (rep_left_ > 0) {
      if (!items_left) return Stop::Data;
      --rep_left_;
      data = data_;
      return Stop::Data;
    }
    for (;;) {
      if (pc_ >= count_) return Stop::End;
      const Node& n = nodes_[pc_];
      switch (n.op) {
        case Op::GroupBegin:
          stack_[depth_++] = Frame{pc_, n.repeat};
          ++pc_;
          break;
        case Op::GroupEnd: {
          Frame& fr = stack_[depth_ - 1];
          if (--fr.left > 0) {
            pc_ = fr.begin + 1;
          } else {
            --depth_;
            ++pc_;
          }
          break;
        }
        case Op::I:
        case Op::F:
        case Op::E:
        case Op::D:
        case Op::G:
        case Op::A:
        case Op::L:
          if (!items_left) return Stop::Data;
          rep_left_ = n.repeat - 1;
          data_ = &n;
          data = &n;
          ++pc_;
          return Stop::Data;
        case Op::Colon:
          if (!items_left) return Stop::Colon;
          ++pc_;
          break;
        case Op::Scale:
          modes.scale = n.k;
          ++pc_;
          break;
        case Op::BlankNull:
          modes.blank_zero = false;
          ++pc_;
          break;
        case Op::BlankZero:
          modes.blank_zero = true;
          ++pc_;
          break;
        case Op::SignDefault:
        case Op::SignSuppress:
          modes.sign_plus = false;
          ++pc_;
          break;
        case Op::SignPlus:
          modes.sign_plus = true;
          ++pc_;
          break;
        default:
          if (!h.control(n, f_)) return Stop::Halt;
          ++pc_;
          break;
      }
    }
  }

  void revert() {
    pc_ = FormatView::reversionIndex(f_);
    depth_ = 0;
    rep_left_ = 0;
  }

  Modes modes;

 private:
  struct Frame {
    std::size_t begin;
    int left;
  };
  const Format& f_;
  const Node* nodes_;
  std::size_t count_;
  std::size_t pc_ = 0;
  std::array<Frame, kMaxDepth> stack_{};
  int depth_ = 0;
  int rep_left_ = 0;
  const Node* data_ = nullptr;
};

char descriptorLetter(Op op) {
  switch (op) {
    case Op::I:
      return 'I';
    case Op::F:
      return 'F';
    case Op::E:
      return 'E';
    case Op::D:
      return 'D';
    case Op::G:
      return 'G';
    case Op::A:
      return 'A';
    default:
      return 'L';
  }
}

// ---------------------------------------------------------------------------------------------
// The scalars of an item list, one after the other: an array item gives its elements in order, an
// empty array none. ItemScalars<Item> says how many scalars an item has and makes the k-th one.

template <class Item>
struct ItemScalars;

template <class Item>
class ScalarWalk {
 public:
  using Value = decltype(ItemScalars<Item>::at(std::declval<const Item&>(), 0));

  explicit ScalarWalk(std::span<const Item> items) : items_(items) { skipEmpty(); }
  bool more() const { return item_ < items_.size(); }
  Value next() {
    const Item& it = items_[item_];
    const Value v = ItemScalars<Item>::at(it, elem_);
    if (++elem_ >= ItemScalars<Item>::count(it)) {
      ++item_;
      elem_ = 0;
      skipEmpty();
    }
    return v;
  }

 private:
  void skipEmpty() {
    while (item_ < items_.size() && ItemScalars<Item>::count(items_[item_]) == 0) ++item_;
  }
  std::span<const Item> items_;
  std::size_t item_ = 0;
  std::size_t elem_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Position descriptors, alike for reading and writing: X and TR move right, TL left (not before
// column 1), T to a column.

void movePosition(const Node& n, std::size_t& pos) {
  const std::size_t w = static_cast<std::size_t>(n.w);
  if (n.op == Op::T) {
    pos = w - 1;
  } else if (n.op == Op::TL) {
    pos = pos >= w ? pos - w : 0;
  } else {
    pos += w;
  }
}

// ---------------------------------------------------------------------------------------------
// Reading

constexpr int kFieldBuffer = kMaxWidth + 64;

struct ReadHandler {
  std::string_view rec;
  std::size_t pos = 0;
  RecordSource* src = nullptr;
  std::string* line = nullptr;
  ReadTrace* trace = nullptr;
  const FieldRules* rules = nullptr;
  int record = 0;
  std::size_t reach = 0;  // the furthest position the read moved to in the record

  bool nextRecord() {
    if (src == nullptr || !src->next(*line)) return false;
    rec = *line;
    pos = 0;
    reach = 0;
    ++record;
    return true;
  }

  bool control(const Node& n, const Format& f) {
    switch (n.op) {
      case Op::X:
      case Op::TR:
      case Op::TL:
      case Op::T:
        movePosition(n, pos);
        reach = std::max(reach, pos);
        return true;
      case Op::Text:
        pos += FormatView::literal(f, n).size();
        reach = std::max(reach, pos);
        return true;
      case Op::Slash:
        for (int i = 0; i < n.repeat; ++i) {
          if (!nextRecord()) return false;
        }
        reach = 0;
        return true;
      default:
        return true;
    }
  }

  // The next w columns (blank beyond the end of the record).
  std::string_view take(std::size_t w, char* pad) {
    const std::size_t start = std::min(pos, rec.size());
    const std::size_t avail = std::min(w, rec.size() - start);
    pos += w;
    if (avail == w) return rec.substr(start, w);
    if (avail > 0) std::memcpy(pad, rec.data() + start, avail);  // an empty record may have no data
    std::memset(pad + avail, ' ', w - avail);
    return std::string_view(pad, w);
  }

  // A numeric or logical field of w columns (the missing columns are blanks, which these fields
  // ignore).
  std::string_view takeNumeric(std::size_t w) {
    const std::size_t start = std::min(pos, rec.size());
    const std::size_t avail = std::min(w, rec.size() - start);
    pos += w;
    return rec.substr(start, avail);
  }
};

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Blank handling of a numeric field: blanks dropped (BN) or taken as zeros (BZ). Returns the
// length of the compacted text in buf (0 for an all-blank field).
std::size_t compact(std::string_view field, bool blank_zero, char* buf) {
  std::size_t first = 0;
  while (first < field.size() && isBlank(field[first])) ++first;
  std::size_t n = 0;
  for (std::size_t i = first; i < field.size(); ++i) {
    const char c = field[i];
    if (isBlank(c)) {
      if (blank_zero) buf[n++] = '0';
    } else {
      buf[n++] = c;
    }
  }
  return n;
}

bool matchWord(const char* s, std::size_t n, const char* word) {
  const std::size_t len = std::strlen(word);
  if (n != len) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (upper(s[i]) != word[i]) return false;
  }
  return true;
}

// F/E/D/G input of a real: d implied decimals when there is no point, kP scaling when there is no
// exponent.
bool parseReal(std::string_view field, int d, int scale, bool blank_zero, double& out) {
  char buf[kFieldBuffer];
  const std::size_t n = compact(field, blank_zero, buf);
  if (n == 0) {
    out = 0.0;
    return true;
  }
  std::size_t i = 0;
  bool negative = false;
  if (buf[i] == '+' || buf[i] == '-') {
    negative = buf[i] == '-';
    ++i;
  }
  if (i < n && (upper(buf[i]) == 'I' || upper(buf[i]) == 'N')) {
    if (matchWord(buf + i, n - i, "INF") || matchWord(buf + i, n - i, "INFINITY")) {
      out = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
      return true;
    }
    if (matchWord(buf + i, n - i, "NAN")) {
      out = std::numeric_limits<double>::quiet_NaN();
      return true;
    }
    return false;
  }
  // Mantissa: significant digits into digits[], count of digits after the point.
  char digits[kFieldBuffer];
  std::size_t nd = 0;
  int frac_digits = 0;
  bool point = false;
  bool any_digit = false;
  for (; i < n; ++i) {
    const char c = buf[i];
    if (c >= '0' && c <= '9') {
      any_digit = true;
      if (nd == 0 && c == '0') {
        if (point) ++frac_digits;
        continue;
      }
      digits[nd++] = c;
      if (point) ++frac_digits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // Exponent: a letter E, D or Q with an optional sign, or a sign alone, then digits.
  bool has_exp = false;
  long exp = 0;
  if (i < n) {
    const char c = upper(buf[i]);
    if (c == 'E' || c == 'D' || c == 'Q') {
      ++i;
    } else if (c != '+' && c != '-') {
      return false;
    }
    bool exp_negative = false;
    if (i < n && (buf[i] == '+' || buf[i] == '-')) {
      exp_negative = buf[i] == '-';
      ++i;
    }
    if (i >= n) return false;
    for (; i < n; ++i) {
      if (buf[i] < '0' || buf[i] > '9') return false;
      if (exp < 1000000) exp = exp * 10 + (buf[i] - '0');
    }
    if (exp_negative) exp = -exp;
    has_exp = true;
  }
  // As gfortran: an exponent beyond 9999 after the implied decimals is an error.
  const long scaled_exp = exp - (point ? 0 : d);
  if (has_exp && (scaled_exp > 9999 || scaled_exp < -9999)) return false;
  if (nd == 0) {
    out = (negative && (any_digit || n > 1)) ? -0.0 : 0.0;  // a lone sign reads +0
    return true;
  }
  long exp10 = exp - (point ? frac_digits : d) - (has_exp ? 0 : scale);
  char* p = digits + nd;
  *p++ = 'e';
  const auto er = std::to_chars(p, digits + kFieldBuffer, exp10);
  double v = 0.0;
  const auto res = std::from_chars(digits, er.ptr, v);
  if (res.ec == std::errc::result_out_of_range) {
    v = (static_cast<long>(nd) + exp10 > 0) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (res.ec != std::errc()) {
    return false;
  }
  out = negative ? -v : v;
  return true;
}

// I input: optional sign and digits; blanks ignored; all blank is 0; a lone sign is an error.
// Gives the digits (without sign) in buf and their count; false on anything else.
bool parseIntegerText(std::string_view field, bool blank_zero, char* buf, std::size_t& nd, bool& negative) {
  const std::size_t n = compact(field, blank_zero, buf);
  negative = false;
  nd = 0;
  if (n == 0) return true;
  std::size_t i = 0;
  if (buf[0] == '+' || buf[0] == '-') {
    negative = buf[0] == '-';
    i = 1;
    if (n == 1) return false;
  }
  for (; i < n; ++i) {
    if (buf[i] < '0' || buf[i] > '9') return false;
    buf[nd++] = buf[i];
  }
  return true;
}

bool parseInteger(std::string_view field, bool blank_zero, long long& out) {
  char buf[kFieldBuffer];
  std::size_t nd = 0;
  bool negative = false;
  if (!parseIntegerText(field, blank_zero, buf, nd, negative)) return false;
  unsigned long long mag = 0;
  if (nd > 0) {
    const auto res = std::from_chars(buf, buf + nd, mag);
    if (res.ec != std::errc()) return false;
  }
  const unsigned long long limit = negative ? static_cast<unsigned long long>(LLONG_MAX) + 1ULL
                                            : static_cast<unsigned long long>(LLONG_MAX);
  if (mag > limit) return false;
  out = negative ? static_cast<long long>(0ULL - mag) : static_cast<long long>(mag);
  return true;
}

bool parseIntegerAsReal(std::string_view field, bool blank_zero, double& out) {
  char buf[kFieldBuffer];
  std::size_t nd = 0;
  bool negative = false;
  if (!parseIntegerText(field, blank_zero, buf, nd, negative)) return false;
  double v = 0.0;
  if (nd > 0) {
    const auto res = std::from_chars(buf, buf + nd, v);
    if (res.ec == std::errc::result_out_of_range) {
      v = std::numeric_limits<double>::infinity();
    } else if (res.ec != std::errc()) {
      return false;
    }
  }
  out = negative ? -v : v;
  return true;
}

bool parseLogical(std::string_view field, bool& out) {
  std::size_t i = 0;
  while (i < field.size() && isBlank(field[i])) ++i;
  if (i < field.size() && field[i] == '.') ++i;
  if (i >= field.size()) return false;
  const char c = upper(field[i]);
  if (c == 'T') {
    out = true;
    return true;
  }
  if (c == 'F') {
    out = false;
    return true;
  }
  return false;
}

// Truncation toward zero into an integer type; false for NaN or a value out of range.
template <class I>
bool storeTruncated(double v, I& out) {
  if (!std::isfinite(v)) return false;
  const double t = std::trunc(v);
  if (t < static_cast<double>(std::numeric_limits<I>::min()) ||
      t >= -static_cast<double>(std::numeric_limits<I>::min())) {
    return false;
  }
  out = static_cast<I>(t);
  return true;
}

template <class I>
bool storeInteger(long long v, I& out) {
  if (v < static_cast<long long>(std::numeric_limits<I>::min()) ||
      v > static_cast<long long>(std::numeric_limits<I>::max())) {
    return false;
  }
  out = static_cast<I>(v);
  return true;
}

// One scalar read target.
struct Target {
  InKind kind;  // Int, Long, LongLong, Real, Float, Logical or Text
  void* p;
};

// The columns that A without a width takes for `t` at `pos` of `rec`: the length of a text (of a
// text of length 0, the rest of the record), 4 for an int or a float, 8 for the other numbers.
std::size_t widthOfA(const Target& t, std::size_t pos, std::string_view rec) {
  if (t.kind == InKind::Text) {
    const std::size_t len = static_cast<const std::string*>(t.p)->size();
    return len > 0 ? len : rec.size() - std::min(pos, rec.size());
  }
  return (t.kind == InKind::Int || t.kind == InKind::Float) ? 4 : 8;
}

// Reads one field for one target; false when the field cannot be converted (and, unless
// `acceptNonFinite`, when it reads as NaN or an infinity, or overflows its target).
bool readField(ReadHandler& h, const Node& n, const Modes& modes, const Target& t, bool acceptNonFinite) {
  const bool is_text = t.kind == InKind::Text;
  const bool is_logical = t.kind == InKind::Logical;
  const bool is_real = t.kind == InKind::Real || t.kind == InKind::Float;
  Op op = n.op;
  if (op == Op::G) {
    op = is_text ? Op::A : is_logical ? Op::L : is_real ? Op::F : Op::I;
  }
  if (op == Op::A && is_text) {
    std::string& s = *static_cast<std::string*>(t.p);
    const std::size_t len = s.size();
    if (len == 0) {
      if (n.w < 0) {
        const std::size_t start = std::min(h.pos, h.rec.size());
        s.assign(h.rec.substr(start));
        h.pos = std::max(h.pos, h.rec.size());
      } else {
        char pad[kFieldBuffer];
        s.assign(h.take(static_cast<std::size_t>(n.w), pad));
      }
      return true;
    }
    const std::size_t w = n.w < 0 ? len : static_cast<std::size_t>(n.w);
    const std::size_t start = std::min(h.pos, h.rec.size());
    const std::size_t avail = std::min(w, h.rec.size() - start);
    h.pos += w;
    // Field = rec[start, start+avail) followed by (w - avail) blanks.
    if (w >= len) {
      // rightmost len characters of the field
      const std::size_t skip = w - len;  // characters of the field left out
      for (std::size_t i = 0; i < len; ++i) {
        const std::size_t j = skip + i;
        s[i] = j < avail ? h.rec[start + j] : ' ';
      }
    } else {
      for (std::size_t i = 0; i < len; ++i) s[i] = i < avail ? h.rec[start + i] : ' ';
    }
    return true;
  }
  if (is_text) return false;
  if (op == Op::L || is_logical) {
    if (!(op == Op::L && is_logical)) return false;
    bool v = false;
    if (!parseLogical(h.takeNumeric(static_cast<std::size_t>(n.w)), v)) return false;
    *static_cast<bool*>(t.p) = v;
    return true;
  }
  // Numeric target.
  double x = 0.0;
  long long iv = 0;
  bool integer = false;
  if (op == Op::A) {
    const std::size_t w = n.w < 0 ? widthOfA(t, h.pos, h.rec) : static_cast<std::size_t>(n.w);
    char pad[kFieldBuffer];
    if (!parseReal(h.take(w, pad), 0, 0, modes.blank_zero, x)) return false;
  } else {
    if (n.w == 0) return false;  // I0 / F0.d cannot be read
    const std::string_view field = h.takeNumeric(static_cast<std::size_t>(n.w));
    if (op == Op::I) {
      if (is_real) {
        if (!parseIntegerAsReal(field, modes.blank_zero, x)) return false;
      } else {
        if (!parseInteger(field, modes.blank_zero, iv)) return false;
        integer = true;
      }
    } else {
      if (!parseReal(field, n.d, modes.scale, modes.blank_zero, x)) return false;
    }
  }
  if (!integer && !acceptNonFinite) {
    if (!std::isfinite(x)) return false;
    if (t.kind == InKind::Float && std::fabs(x) > std::numeric_limits<float>::max()) return false;
  }
  switch (t.kind) {
    case InKind::Real:
      *static_cast<double*>(t.p) = x;
      return true;
    case InKind::Float:
      *static_cast<float*>(t.p) = static_cast<float>(x);
      return true;
    case InKind::Int:
      return integer ? storeInteger(iv, *static_cast<int*>(t.p)) : storeTruncated(x, *static_cast<int*>(t.p));
    case InKind::Long:
      return integer ? storeInteger(iv, *static_cast<long*>(t.p))
                     : storeTruncated(x, *static_cast<long*>(t.p));
    default:
      return integer ? storeInteger(iv, *static_cast<long long*>(t.p))
                     : storeTruncated(x, *static_cast<long long*>(t.p));
  }
}

// The scalar targets of the read items.
template <>
struct ItemScalars<InItem> {
  static std::size_t count(const InItem& it) {
    return (it.kind == InKind::RealArray || it.kind == InKind::IntArray) ? it.n : 1;
  }
  static Target at(const InItem& it, std::size_t k) {
    if (it.kind == InKind::RealArray) return Target{InKind::Real, static_cast<double*>(it.p) + k};
    if (it.kind == InKind::IntArray) return Target{InKind::Int, static_cast<int*>(it.p) + k};
    return Target{it.kind, it.p};
  }
};

// ---------------------------------------------------------------------------------------------
// Why a field could not be converted, in words for the user who wrote the record. Only called
// after a failure, so it may take its time.

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A character that is neither a digit, a letter, a sign nor a point, as the reason names it.
std::string strayCharacter(char c) {
  if (c == ',') return "a comma in a number (decimals are written with a point)";
  if (c == '*') return "asterisks, which stand for a value too wide for its field";
  const auto code = static_cast<unsigned char>(c);
  if (code < 0x20 || code == 0x7F) return "a control character in a number";
  if (code >= 0x80) return "a character that no number holds";
  return std::string("the character '") + c + "', which no number holds";
}

std::string numberFault(std::string_view field, bool integer) {
  std::string t;
  for (char c : field) {
    if (!isBlank(c)) t += c;
  }
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  if (i == t.size()) return "a sign without digits";
  const std::string_view body = std::string_view(t).substr(i);
  if (matchWord(body.data(), body.size(), "NAN")) return "NaN is not a number";
  if (matchWord(body.data(), body.size(), "INF") || matchWord(body.data(), body.size(), "INFINITY"))
    return "an infinity is not a number";
  for (char c : body) {
    if (!isDigit(c) && !isLetter(c) && c != '.' && c != '+' && c != '-') return strayCharacter(c);
  }
  if (integer) {
    for (char c : body) {
      if (c == '.') return "a decimal point in a whole number";
      if (c == '+' || c == '-') return "a sign inside the number";
      if (isLetter(c)) return "letters in a number";
    }
    return "a number beyond the range of the whole numbers the program holds";
  }
  // Mantissa, then an exponent: a letter E, D or Q with an optional sign, or a sign alone.
  std::size_t k = 0;
  bool point = false;
  for (; k < body.size(); ++k) {
    const char c = body[k];
    if (c == '.') {
      if (point) return "two decimal points";
      point = true;
    } else if (!isDigit(c)) {
      break;
    }
  }
  if (k == body.size()) return "a number beyond the range of the program's numbers";
  const char e = upper(body[k]);
  if (isLetter(e) && e != 'E' && e != 'D' && e != 'Q') return "letters in a number";
  ++k;
  if (isLetter(e) && k < body.size() && (body[k] == '+' || body[k] == '-')) ++k;
  if (k == body.size())
    return isLetter(e) ? "an exponent letter without digits"
                       : "a sign after the digits, with no exponent after it";
  for (; k < body.size(); ++k) {
    // "6.5-7.5": a range, which the sign would make an exponent.
    if (body[k] == '.') return isLetter(e) ? "a decimal point in the exponent" : std::string(kRangeFault);
    if (!isDigit(body[k])) return isLetter(body[k]) ? "letters in a number" : "a sign inside the exponent";
  }
  return "a number beyond the range of the program's numbers";
}

std::string conversionFault(const Node& n, const Target& t, std::string_view field) {
  const bool is_text = t.kind == InKind::Text;
  const bool is_logical = t.kind == InKind::Logical;
  const bool is_real = t.kind == InKind::Real || t.kind == InKind::Float;
  Op op = n.op;
  if (op == Op::G) op = is_text ? Op::A : is_logical ? Op::L : is_real ? Op::F : Op::I;
  const std::string descriptor = std::string("the descriptor ") + descriptorLetter(n.op);
  if (is_text) return descriptor + " cannot read a text";
  if (op == Op::L && !is_logical) return descriptor + " cannot read a number";
  if (is_logical)
    return op == Op::L ? "not a logical value (T or F)" : descriptor + " cannot read a logical value";
  if (op != Op::A && n.w == 0) return "a field of width 0 cannot be read";
  const std::string why = numberFault(field, op == Op::I);
  if (op != Op::I && !is_real && why.starts_with("a number beyond"))
    return "a number beyond the range of the whole numbers the program holds";
  return why;
}

// What a field holds, as the item read into it makes it; without an item, as its descriptor says
// (I a whole number, F, E and D a number with decimals, G, A and L a text).
void setFieldKind(ReadField& f, const Node& n, const Target* t) {
  if (t == nullptr) {
    f.number = n.op == Op::I || n.op == Op::F || n.op == Op::E || n.op == Op::D;
    f.kind = !f.number ? FieldKind::text : n.op == Op::I ? FieldKind::whole : FieldKind::real;
    return;
  }
  f.number = t->kind != InKind::Text && t->kind != InKind::Logical;
  const bool real = t->kind == InKind::Real || t->kind == InKind::Float;
  if (!f.number) {
    f.kind = FieldKind::text;
  } else if (n.op == Op::I || (n.op == Op::G && !real)) {
    f.kind = FieldKind::whole;
  } else {
    f.kind = FieldKind::real;
  }
}

void noteField(ReadHandler& h, std::size_t item, std::size_t start, int record, const Node& n,
               const Target& t, bool blankZero) {
  ReadField f;
  f.item = item;
  f.record = record;
  f.firstColumn = static_cast<int>(start) + 1;
  // A field that a descriptor of the wrong kind left unread still has its columns, and the fields
  // after it stand where the format puts them.
  f.width = h.pos > start ? static_cast<int>(h.pos - start) : std::max(n.w, 0);
  h.pos = std::max(h.pos, start + static_cast<std::size_t>(f.width));
  f.descriptor = descriptorLetter(n.op);
  f.decimals = (n.op == Op::F || n.op == Op::E || n.op == Op::D || n.op == Op::G) ? n.d : 0;
  setFieldKind(f, n, &t);
  f.blankZero = blankZero;
  h.trace->fields.push_back(f);
}

// The fields that the format gives after the last item, up to its end or the next record: the
// columns they would read, and what they hold as the items not read (`targets`, after a field that
// failed, from item `nextItem` on) or their descriptors make it.
void noteLaterFields(Cursor& cur, ReadHandler& h, ScalarWalk<InItem>& targets, std::size_t nextItem) {
  for (int guard = 0; guard < kMaxWidth; ++guard) {
    const Node* n = nullptr;
    if (cur.next(h, true, n) != Stop::Data || h.record != 0) return;
    const std::size_t start = h.pos;
    Target target{};
    const Target* t = nullptr;
    if (targets.more()) {
      target = targets.next();
      t = &target;
    }
    std::size_t w = n->w > 0 ? static_cast<std::size_t>(n->w) : 0;
    if (n->op == Op::A && n->w < 0 && t != nullptr) w = widthOfA(*t, h.pos, h.rec);
    h.pos += w;
    h.reach = std::max(h.reach, h.pos);
    if (w == 0) continue;
    ReadField f;
    f.item = t != nullptr ? nextItem++ : static_cast<std::size_t>(-1);
    f.firstColumn = static_cast<int>(start) + 1;
    f.width = static_cast<int>(w);
    f.descriptor = descriptorLetter(n->op);
    f.decimals = (n->op == Op::F || n->op == Op::E || n->op == Op::D || n->op == Op::G) ? n->d : 0;
    setFieldKind(f, *n, t);
    f.blankZero = cur.modes.blank_zero;
    h.trace->laterFields.push_back(f);
  }
}

// The end of a traced read of one record: the rule of a value in its field over the fields read
// (over those before the field that failed, when one did).
ReadStatus endOfTracedRead(Cursor& cur, ReadHandler& h, ScalarWalk<InItem>& targets, ReadStatus status) {
  if (h.trace == nullptr || h.src != nullptr) return status;
  ReadTrace& trace = *h.trace;
  const bool failed = trace.failedItem >= 0;
  const std::size_t checked = failed ? trace.fields.size() - 1 : trace.fields.size();
  // Each item reached has its field, so the items not read go on from their count.
  if (status != ReadStatus::error || failed) noteLaterFields(cur, h, targets, trace.fields.size());
  const FieldRules rules = h.rules != nullptr ? *h.rules : FieldRules{};
  if (failed) {
    // What an earlier field holds comes first; else the conversion's own reason stands.
    const int item = trace.failedItem;
    std::string why = std::move(trace.fault);
    if (refuseUnwrittenValue(h.rec, rules, h.reach, checked, trace)) return ReadStatus::error;
    trace.failedItem = item;
    trace.fault = std::move(why);
    return status;
  }
  if (status == ReadStatus::error) return status;
  return refuseUnwrittenValue(h.rec, rules, h.reach, checked, trace) ? ReadStatus::error : status;
}

ReadStatus readWith(const Format& f, ReadHandler& h, std::span<const InItem> items) {
  Cursor cur(f);
  ScalarWalk<InItem> targets(items);
  std::size_t item = 0;
  while (targets.more()) {
    const Node* n = nullptr;
    const Stop s = cur.next(h, true, n);
    if (s == Stop::Halt) return endOfTracedRead(cur, h, targets, ReadStatus::end);
    if (s == Stop::End) {
      if (!FormatView::reversionHasData(f)) {
        if (h.trace != nullptr) {
          h.trace->failedItem = static_cast<int>(item);
          h.trace->fault = "the format has no data edit descriptor left for it";
        }
        return ReadStatus::error;
      }
      if (!h.nextRecord()) return endOfTracedRead(cur, h, targets, ReadStatus::end);
      cur.revert();
      continue;
    }
    const std::size_t start = h.pos;
    const int record = h.record;
    const Target target = targets.next();
    const bool read = readField(h, *n, cur.modes, target, f.acceptsNonFinite());
    h.reach = std::max(h.reach, h.pos);
    if (h.trace != nullptr) {
      noteField(h, item, start, record, *n, target, cur.modes.blank_zero);
      if (!read) {
        h.trace->failedItem = static_cast<int>(item);
        h.trace->fault = conversionFault(*n, target, ReadTrace::text(h.rec, h.trace->fields.back()));
        return endOfTracedRead(cur, h, targets, ReadStatus::error);
      }
    }
    if (!read) return ReadStatus::error;
    ++item;
  }
  const Node* n = nullptr;
  if (cur.next(h, false, n) == Stop::Halt) return endOfTracedRead(cur, h, targets, ReadStatus::end);
  return endOfTracedRead(cur, h, targets, ReadStatus::ok);
}

// ---------------------------------------------------------------------------------------------
// Writing

struct WriteHandler {
  std::vector<std::string> records;
  std::string rec;
  std::size_t pos = 0;

  void put(std::string_view s) {
    if (rec.size() < pos) rec.resize(pos, ' ');
    if (rec.size() < pos + s.size()) rec.resize(pos + s.size());
    std::memcpy(rec.data() + pos, s.data(), s.size());
    pos += s.size();
  }

  void newRecord() {
    records.push_back(std::move(rec));
    rec.clear();
    pos = 0;
  }

  bool control(const Node& n, const Format& f) {
    switch (n.op) {
      case Op::X:
      case Op::TR:
      case Op::TL:
      case Op::T:
        movePosition(n, pos);
        return true;
      case Op::Text:
        put(FormatView::literal(f, n));
        return true;
      case Op::Slash:
        for (int i = 0; i < n.repeat; ++i) newRecord();
        return true;
      default:
        return true;
    }
  }
};

struct Scalar {
  OutKind kind;  // Int, Real, Logical or Text
  long long i;
  double x;
  std::string_view s;
};

// The scalar values of the written items.
template <>
struct ItemScalars<OutItem> {
  static std::size_t count(const OutItem& it) {
    return (it.kind == OutKind::RealArray || it.kind == OutKind::IntArray) ? it.n : 1;
  }
  static Scalar at(const OutItem& it, std::size_t k) {
    if (it.kind == OutKind::RealArray) return Scalar{OutKind::Real, 0, it.reals[k], {}};
    if (it.kind == OutKind::IntArray) return Scalar{OutKind::Int, it.ints[k], 0.0, {}};
    return Scalar{it.kind, it.i, it.x, it.s};
  }
};

[[noreturn]] void mismatch(const Format& f, const Node& n, const char* what) {
  throw FormatError(std::string("format \"") + f.text() + "\": edit descriptor " + descriptorLetter(n.op) +
                    " cannot write " + what);
}

void writeAText(std::string& field, std::string_view s, int w) {
  if (w < 0) {
    field.append(s);
  } else if (static_cast<std::size_t>(w) > s.size()) {
    field.append(static_cast<std::size_t>(w) - s.size(), ' ');
    field.append(s);
  } else {
    field.append(s.substr(0, static_cast<std::size_t>(w)));
  }
}

// A number under A: its shortest exact text, right-aligned; asterisks when wider than w.
void writeANumber(std::string& field, const Scalar& v, int w) {
  char buf[64];
  const auto res = v.kind == OutKind::Int ? std::to_chars(buf, buf + sizeof buf, v.i)
                                          : std::to_chars(buf, buf + sizeof buf, v.x);
  const std::size_t len = static_cast<std::size_t>(res.ptr - buf);
  if (w >= 0 && len > static_cast<std::size_t>(w)) {
    field.append(static_cast<std::size_t>(w), '*');
    return;
  }
  writeAText(field, std::string_view(buf, len), w);
}

void writeField(std::string& field, const Format& f, const Node& n, const Modes& modes, const Scalar& v) {
  const bool plus = modes.sign_plus;
  switch (v.kind) {
    case OutKind::Int:
      switch (n.op) {
        case Op::I:
          editInteger(field, v.i, n.w, n.d, plus);
          return;
        case Op::G:
          editInteger(field, v.i, n.w, -1, plus);
          return;
        case Op::F:
        case Op::E:
        case Op::D:
          editReal(field, static_cast<double>(v.i), n.op, n.w, n.d, n.e, modes.scale, plus);
          return;
        case Op::A:
          writeANumber(field, v, n.w);
          return;
        default:
          mismatch(f, n, "an integer");
      }
    case OutKind::Real:
      switch (n.op) {
        case Op::I: {
          const double t = std::trunc(v.x);
          if (!std::isfinite(t) || t < -9.2e18 || t > 9.2e18) {
            field.append(static_cast<std::size_t>(n.w > 0 ? n.w : 1), '*');
          } else {
            editInteger(field, static_cast<long long>(t), n.w, n.d, plus);
          }
          return;
        }
        case Op::F:
        case Op::E:
        case Op::D:
        case Op::G:
          editReal(field, v.x, n.op, n.w, n.d, n.e, modes.scale, plus);
          return;
        case Op::A:
          writeANumber(field, v, n.w);
          return;
        default:
          mismatch(f, n, "a real");
      }
    case OutKind::Logical:
      switch (n.op) {
        case Op::L:
        case Op::G:
          field.append(static_cast<std::size_t>(n.w - 1), ' ');
          field += v.i != 0 ? 'T' : 'F';
          return;
        case Op::A:
          writeAText(field, v.i != 0 ? "T" : "F", n.w);
          return;
        default:
          mismatch(f, n, "a logical");
      }
    default:
      if (n.op == Op::A || n.op == Op::G) {
        writeAText(field, v.s, n.op == Op::G ? n.w : n.w);
        return;
      }
      mismatch(f, n, "a text");
  }
}

}  // namespace

ReadStatus readItems(const Format& f, std::string_view record, std::span<const InItem> items,
                     ReadTrace* trace, const FieldRules* rules) {
  ReadHandler h;
  h.rec = record;
  h.trace = trace;
  h.rules = rules;
  return readWith(f, h, items);
}

ReadStatus readItems(const Format& f, RecordSource& src, std::span<const InItem> items) {
  std::string line;
  if (!src.next(line)) return ReadStatus::end;
  ReadHandler h;
  h.rec = line;
  h.src = &src;
  h.line = &line;
  return readWith(f, h, items);
}

std::vector<std::string> writeItems(const Format& f, std::span<const OutItem> items) {
  WriteHandler h;
  Cursor cur(f);
  ScalarWalk<OutItem> values(items);
  std::string field;
  while (values.more()) {
    const Node* n = nullptr;
    const Stop s = cur.next(h, true, n);
    if (s == Stop::End) {
      if (!FormatView::reversionHasData(f)) {
        throw FormatError("format \"" + f.text() + "\" has no data edit descriptor for the remaining items");
      }
      h.newRecord();
      cur.revert();
      continue;
    }
    field.clear();
    writeField(field, f, *n, cur.modes, values.next());
    h.put(field);
  }
  const Node* n = nullptr;
  cur.next(h, false, n);
  h.records.push_back(std::move(h.rec));
  return std::move(h.records);
}

std::string listItems(std::span<const OutItem> items) {
  std::string out(1, ' ');
  ScalarWalk<OutItem> values(items);
  bool afterNumber = false;
  while (values.more()) {
    const Scalar v = values.next();
    const bool number = v.kind == OutKind::Int || v.kind == OutKind::Real;
    const bool text = !number && v.kind != OutKind::Logical;
    // A text that follows a number is set off from it by one blank.
    if (text && afterNumber) out += ' ';
    afterNumber = number;
    switch (v.kind) {
      case OutKind::Int: {
        const std::size_t start = out.size();
        editInteger(out, v.i, 12, -1, false);
        if (out[start] == '*') {
          out.resize(start);
          editInteger(out, v.i, 22, -1, false);
        }
        break;
      }
      case OutKind::Real:
        if (v.x == 0.0) {
          out += "  0.000000000000000E+000";
        } else {
          editReal(out, v.x, Op::G, 24, 15, 3, 0, false);
        }
        break;
      case OutKind::Logical:
        out += v.i != 0 ? 'T' : 'F';
        break;
      default:
        out.append(v.s);
        break;
    }
  }
  return out;
}

}  // namespace quelt::fortran_format_detail

namespace quelt {

const ReadField* ReadTrace::field(std::size_t item) const {
  for (const ReadField& f : fields) {
    if (f.item == item) return &f;
  }
  return nullptr;
}

std::string ReadTrace::text(std::string_view record, const ReadField& field) {
  const auto start = static_cast<std::size_t>(std::max(field.firstColumn - 1, 0));
  const auto width = static_cast<std::size_t>(std::max(field.width, 0));
  std::string out(width, ' ');
  if (start < record.size()) {
    const std::size_t n = std::min(width, record.size() - start);
    std::copy_n(record.data() + start, n, out.begin());
  }
  return out;
}

}  // namespace quelt
