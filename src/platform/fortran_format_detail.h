#pragma once
// The inside of the formatted-record module: the parsed form of a format, the type-erased items
// that the read and write calls hand to the engines, and the engines' entry points. Included by
// fortran_format.h for its templates; code outside the module uses fortran_format.h.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quelt {

class Format;
class RecordSource;
struct ReadTrace;
struct FieldRules;
enum class ReadStatus;

namespace fortran_format_detail {

// Bounds of a format (a run-time format is outside input); exceeding one is a FormatError.
inline constexpr int kMaxWidth = 4096;
inline constexpr int kMaxRepeat = 32767;
inline constexpr int kMaxDepth = 16;

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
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

// The parsed representation of a Format, for the read and write engines.
struct FormatView {
  static const std::vector<Node>& nodes(const Format& f);
  // The text of a Text node.
  static std::string_view literal(const Format& f, const Node& n);
  // Where format reversion starts again, and whether that part holds a data descriptor.
  static std::size_t reversionIndex(const Format& f);
  static bool reversionHasData(const Format& f);
};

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

ReadStatus readItems(const Format& f, std::string_view record, std::span<const InItem> items,
                     ReadTrace* trace = nullptr, const FieldRules* rules = nullptr);
ReadStatus readItems(const Format& f, RecordSource& src, std::span<const InItem> items);
std::vector<std::string> writeItems(const Format& f, std::span<const OutItem> items);

// Why a number written as a range ("6-7", "6.5-7.5": digits, a sign, digits, without an exponent
// letter) is refused, in a record's words.
inline constexpr std::string_view kRangeFault =
    "a sign between its digits, which a number field reads as an exponent (\"6-7\" as 6E-7): a value is "
    "one number (an intermediate degree 6.5), an exponent is written with its letter (5E-1)";

// The rule of a value in its field over the first `checkedFields` fields of a traced read of `line`
// (fortran_format_values.cpp): on a refusal, the failed item, why in a record's words, and the
// finding in `trace.value`; true then. `reach` is the position the format moved to (columns up to it
// are skipped by the format, the others lie beyond it).
bool refuseUnwrittenValue(std::string_view line, const FieldRules& rules, std::size_t reach,
                          std::size_t checkedFields, ReadTrace& trace);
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

// Editing of single values, as the write engine does them. `plus` writes a '+' before a positive
// value (SP). Results are appended to `out`.
void editInteger(std::string& out, long long value, int w, int m, bool plus);
// kind is Op::F, Op::E, Op::D or Op::G; scale is the kP scale factor.
void editReal(std::string& out, double value, Op kind, int w, int d, int e, int scale, bool plus);

}  // namespace fortran_format_detail
}  // namespace quelt
