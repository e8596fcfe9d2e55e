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
// kMaxFormatSteps descriptor visits and kMaxFormatSpan characters. Exceeding a bound is a
// FormatError at construction.
//
// A format without data descriptors in the part that format reversion repeats cannot transfer more
// items: a read then returns ReadStatus::error and a write throws FormatError (never an endless loop).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quelt {

// A format text that cannot be parsed (or exceeds the module's bounds).
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace fortran_format_detail {

inline constexpr int kMaxWidth = 4096;
inline constexpr int kMaxRepeat = 32767;
inline constexpr int kMaxDepth = 16;
inline constexpr int kMaxScale = 100;
inline constexpr long long kMaxFormatSteps = 1'000'000;
inline constexpr long long kMaxFormatSpan = 1'000'000;

enum class Op : std::uint8_t {
  GroupBegin,  // repeat, jump = index of the matching GroupEnd
  GroupEnd,    // jump = index of the matching GroupBegin
  I,
  F,
  E,
  D,
  G,
  A,
  L,  // data descriptors (repeat, w, d, e)
  X,
  T,
  TL,
  TR,     // positioning (w = count / column)
  Text,   // text_begin/text_len into Format's literal pool
  Slash,  // repeat = number of records
  Colon,
  Scale,  // k
  BlankNull,
  BlankZero,
  SignDefault,
  SignPlus,
  SignSuppress,
};

struct Node {
  Op op = Op::Colon;
  int repeat = 1;
  int w = 0;   // width; -1 for A without w
  int d = 0;   // decimals (I: minimum digits m, -1 when absent)
  int e = -1;  // exponent digits, -1 when absent
  int k = 0;   // scale factor of Scale
  int jump = 0;
  std::uint32_t text_begin = 0;
  std::uint32_t text_len = 0;
};

inline bool isData(Op op) { return op >= Op::I && op <= Op::L; }

}  // namespace fortran_format_detail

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

  // Internal representation, used by the read and write engines.
  const std::vector<fortran_format_detail::Node>& nodes() const { return nodes_; }
  std::string_view literal(const fortran_format_detail::Node& n) const {
    return std::string_view(literals_).substr(n.text_begin, n.text_len);
  }
  std::size_t reversionIndex() const { return reversion_; }
  bool reversionHasData() const { return reversion_has_data_; }

 private:
  std::string text_;
  std::vector<fortran_format_detail::Node> nodes_;
  std::string literals_;
  std::size_t reversion_ = 0;
  bool has_data_ = false;
  bool reversion_has_data_ = false;
  NonFiniteReads non_finite_ = NonFiniteReads::reject;
};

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

namespace fortran_format_detail {

// ----- type-erased items -----

enum class OutKind : std::uint8_t { Int, Real, Logical, Text, RealArray, IntArray };

struct OutItem {
  OutKind kind = OutKind::Int;
  bool wide = false;  // a 64-bit integer (list-directed output widens the field when needed)
  long long i = 0;
  double x = 0.0;
  std::string_view s;
  const double* reals = nullptr;
  const int* ints = nullptr;
  std::size_t n = 0;
};

inline OutItem toOutItem(int v) {
  OutItem o;
  o.kind = OutKind::Int;
  o.i = v;
  return o;
}
inline OutItem toOutItem(long v) {
  OutItem o;
  o.kind = OutKind::Int;
  o.i = v;
  o.wide = true;
  return o;
}
// Unsigned counts (values beyond the 64-bit signed range are written as its largest value).
inline OutItem toOutItem(unsigned long long v) {
  OutItem o;
  o.kind = OutKind::Int;
  o.i = v > 9223372036854775807ULL ? 9223372036854775807LL : static_cast<long long>(v);
  o.wide = true;
  return o;
}
inline OutItem toOutItem(unsigned long v) { return toOutItem(static_cast<unsigned long long>(v)); }
inline OutItem toOutItem(unsigned int v) {
  OutItem o = toOutItem(static_cast<unsigned long long>(v));
  o.wide = false;
  return o;
}
// A single character is a text of length 1 (it refers to the caller's character).
inline OutItem toOutItem(const char& c) {
  OutItem o;
  o.kind = OutKind::Text;
  o.s = std::string_view(&c, 1);
  return o;
}
inline OutItem toOutItem(long long v) {
  OutItem o;
  o.kind = OutKind::Int;
  o.i = v;
  o.wide = true;
  return o;
}
inline OutItem toOutItem(double v) {
  OutItem o;
  o.kind = OutKind::Real;
  o.x = v;
  return o;
}
inline OutItem toOutItem(float v) {
  OutItem o;
  o.kind = OutKind::Real;
  o.x = v;
  return o;
}
inline OutItem toOutItem(bool v) {
  OutItem o;
  o.kind = OutKind::Logical;
  o.i = v ? 1 : 0;
  return o;
}
inline OutItem toOutItem(const char* v) {
  OutItem o;
  o.kind = OutKind::Text;
  o.s = v;
  return o;
}
inline OutItem toOutItem(std::string_view v) {
  OutItem o;
  o.kind = OutKind::Text;
  o.s = v;
  return o;
}
inline OutItem toOutItem(const std::string& v) {
  OutItem o;
  o.kind = OutKind::Text;
  o.s = v;
  return o;
}
inline OutItem toOutItem(std::span<const double> v) {
  OutItem o;
  o.kind = OutKind::RealArray;
  o.reals = v.data();
  o.n = v.size();
  return o;
}
inline OutItem toOutItem(std::span<const int> v) {
  OutItem o;
  o.kind = OutKind::IntArray;
  o.ints = v.data();
  o.n = v.size();
  return o;
}
inline OutItem toOutItem(std::span<double> v) { return toOutItem(std::span<const double>(v)); }
inline OutItem toOutItem(std::span<int> v) { return toOutItem(std::span<const int>(v)); }
inline OutItem toOutItem(const std::vector<double>& v) { return toOutItem(std::span<const double>(v)); }
inline OutItem toOutItem(const std::vector<int>& v) { return toOutItem(std::span<const int>(v)); }
template <std::size_t N>
OutItem toOutItem(const std::array<double, N>& v) {
  return toOutItem(std::span<const double>(v));
}
template <std::size_t N>
OutItem toOutItem(const std::array<int, N>& v) {
  return toOutItem(std::span<const int>(v));
}

enum class InKind : std::uint8_t { Int, Long, LongLong, Real, Float, Logical, Text, RealArray, IntArray };

struct InItem {
  InKind kind = InKind::Int;
  void* p = nullptr;
  std::size_t n = 0;
};

inline InItem toInItem(int& v) { return {InKind::Int, &v, 1}; }
inline InItem toInItem(long& v) { return {InKind::Long, &v, 1}; }
inline InItem toInItem(long long& v) { return {InKind::LongLong, &v, 1}; }
inline InItem toInItem(double& v) { return {InKind::Real, &v, 1}; }
inline InItem toInItem(float& v) { return {InKind::Float, &v, 1}; }
inline InItem toInItem(bool& v) { return {InKind::Logical, &v, 1}; }
inline InItem toInItem(std::string& v) { return {InKind::Text, &v, 1}; }
inline InItem toInItem(std::span<double> v) { return {InKind::RealArray, v.data(), v.size()}; }
inline InItem toInItem(std::span<int> v) { return {InKind::IntArray, v.data(), v.size()}; }
inline InItem toInItem(std::vector<double>& v) { return toInItem(std::span<double>(v)); }
inline InItem toInItem(std::vector<int>& v) { return toInItem(std::span<int>(v)); }
template <std::size_t N>
InItem toInItem(std::array<double, N>& v) {
  return toInItem(std::span<double>(v));
}
template <std::size_t N>
InItem toInItem(std::array<int, N>& v) {
  return toInItem(std::span<int>(v));
}

template <class T>
inline constexpr bool kIsSpan = false;
template <class E, std::size_t X>
inline constexpr bool kIsSpan<std::span<E, X>> = true;

ReadStatus readItems(const Format& f, std::string_view record, std::span<const InItem> items);
ReadStatus readItems(const Format& f, RecordSource& src, std::span<const InItem> items);
std::vector<std::string> writeItems(const Format& f, std::span<const OutItem> items);
std::string listItems(std::span<const OutItem> items);

// The read targets as items, read from a record (std::string_view) or a RecordSource.
template <class Source, class... T>
ReadStatus readTargets(const Format& f, Source&& src, T&&... items) {
  static_assert(((std::is_lvalue_reference_v<T> || kIsSpan<std::remove_cvref_t<T>>)&&...),
                "read targets must be variables or spans");
  if constexpr (sizeof...(T) == 0) {
    return readItems(f, src, {});
  } else {
    const std::array<InItem, sizeof...(T)> a{toInItem(items)...};
    return readItems(f, src, a);
  }
}

}  // namespace fortran_format_detail

// Internal read of one record (a '/' in the format moves to the next record: for this overload
// there is none, so the remaining items keep their values and the status is `end`).
// Items are lvalues of int, long, long long, double, float, bool, std::string, std::vector or
// std::array of double or int, or spans (which may be temporaries).
template <class... T>
ReadStatus readRecord(const Format& f, std::string_view record, T&&... items) {
  return fortran_format_detail::readTargets(f, record, std::forward<T>(items)...);
}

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

// Editing of single values, as the write engine does them (also useful for building records by
// pieces). `plus` writes a '+' before a positive value (SP). Results are appended to `out`.
namespace fortran_format_detail {
void editInteger(std::string& out, long long value, int w, int m, bool plus);
// kind is Op::F, Op::E, Op::D or Op::G; scale is the kP scale factor.
void editReal(std::string& out, double value, Op kind, int w, int d, int e, int scale, bool plus);
}  // namespace fortran_format_detail

}  // namespace quelt
