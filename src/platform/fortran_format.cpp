// Parser of Fortran format texts.
#include "platform/fortran_format.h"

#include <cctype>

#include "platform/blanks.h"

namespace quelt {

namespace {

using fortran_format_detail::kMaxDepth;
using fortran_format_detail::kMaxFormatSpan;
using fortran_format_detail::kMaxFormatSteps;
using fortran_format_detail::kMaxRepeat;
using fortran_format_detail::kMaxScale;
using fortran_format_detail::kMaxWidth;
using fortran_format_detail::Node;
using fortran_format_detail::Op;

// Recursive descent over the format text. Nodes are appended in text order to a flat vector, and
// groups are linked by index. The node and literal vectors belong to the caller and are filled in
// place, so after a FormatError they may hold a partly parsed format.
class Parser {
 public:
  Parser(std::string_view text, std::vector<Node>& nodes, std::string& literals)
      : s_(text), nodes_(nodes), literals_(literals) {}

  // parseList(1) returns at the parenthesis that matches the first one, and whatever follows it
  // stays unread. The outer pair itself produces no node.
  void parse() {
    skipBlanks();
    if (pos_ >= s_.size() || s_[pos_] != '(') fail("a format must begin with '('");
    ++pos_;
    parseList(1);
  }

 private:
  // The column comes from wherever pos_ stands at the call, so moving a ++pos_ before or after a
  // check changes the column that the message names.
  [[noreturn]] void fail(const std::string& why) const {
    throw FormatError(
        "format error at column " + std::to_string(pos_ + 1) + " of \"" + std::string(s_) + "\": " + why, why,
        static_cast<int>(pos_) + 1);
  }

  void skipBlanks() {
    while (pos_ < s_.size() && isBlank(s_[pos_])) ++pos_;
  }

  // Next significant character (upper-cased), 0 at the end of the text.
  char peek() {
    // Moves pos_ onto the character it returns, so a caller may afterwards read s_[pos_] directly
    // or step over it with ++pos_.
    skipBlanks();
    if (pos_ >= s_.size()) return 0;
    // The cast to unsigned char matters because std::toupper is undefined for negative values,
    // which a plain char above 127 may have.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
  }

  bool peekDigit() {
    const char c = peek();
    return c >= '0' && c <= '9';
  }

  // An unsigned number whose digits may be separated by blanks; bounded by `limit`.
  int number(int limit, const char* what) {
    if (!peekDigit()) fail(std::string("expected a number for ") + what);
    long long v = 0;
    while (peekDigit()) {
      // peekDigit() has just skipped the blanks, so s_[pos_] is the digit itself: "1 2" gives 12.
      // Testing the limit after each digit keeps v small, so a long run of digits cannot overflow
      // it.
      v = v * 10 + (s_[pos_] - '0');
      if (v > limit) fail(std::string(what) + " exceeds " + std::to_string(limit));
      ++pos_;
    }
    return static_cast<int>(v);
  }

  void parseList(int depth) {
    for (;;) {
      const char c = peek();
      if (c == 0) fail("missing ')'");
      if (c == ')') {
        ++pos_;
        return;
      }
      // Commas are only skipped, never required or counted: "(I3,,F5.1)" yields the same two nodes
      // as "(I3,F5.1)".
      if (c == ',') {
        ++pos_;
        continue;
      }
      parseItem(depth);
    }
  }

  // Parses one item, including its leading number. What that number means depends on the letter
  // after it, so it is read first under the widest rule (kMaxRepeat), and each case then applies
  // its own checks.
  void parseItem(int depth) {
    char c = peek();
    // Optional sign and number: a repeat count, a count of X or H, or a scale factor.
    bool has_number = false;
    bool negative = false;
    bool has_sign = false;
    int n = 0;
    if (c == '+' || c == '-') {
      has_sign = true;
      negative = c == '-';
      ++pos_;
      if (!peekDigit()) fail("a sign must be followed by a scale factor");
    }
    if (peekDigit()) {
      n = number(kMaxRepeat, "count");
      has_number = true;
      // c still holds the sign or the first digit, so it must be fetched again to get the
      // descriptor letter.
      c = peek();
    }
    if (has_sign && c != 'P') fail("a signed number must be a scale factor (kP)");
    if (c == 0) fail("missing ')'");
    ++pos_;
    switch (c) {
      case 'P': {
        if (!has_number) fail("P needs a scale factor before it");
        if (n > kMaxScale) fail("scale factor exceeds " + std::to_string(kMaxScale));
        Node node;
        node.op = Op::Scale;
        // "-2P" stores k = -2. In "1P2F7.3" the item ends at P, and parseList then reads "2F7.3"
        // as the next item with its own repeat count.
        node.k = negative ? -n : n;
        nodes_.push_back(node);
        return;  // a descriptor may follow without a comma
      }
      case '(': {
        if (has_number && n == 0) fail("repeat count must be positive");
        if (depth >= kMaxDepth) fail("groups nested deeper than " + std::to_string(kMaxDepth));
        // An index is kept rather than a reference, because parsing the group's content appends to
        // nodes_ and may reallocate it.
        const std::size_t begin = nodes_.size();
        Node open;
        open.op = Op::GroupBegin;
        open.repeat = has_number ? n : 1;
        nodes_.push_back(open);
        parseList(depth + 1);
        Node close;
        close.op = Op::GroupEnd;
        close.jump = static_cast<int>(begin);
        // The two ends of a group point at each other. "(2(I3),F5.1)" gives node 0 GroupBegin with
        // jump 2, node 1 I, node 2 GroupEnd with jump 0, and node 3 F.
        nodes_[begin].jump = static_cast<int>(nodes_.size());
        nodes_.push_back(close);
        // Only groups directly inside the outer parentheses count, and a later one replaces an
        // earlier one, which leaves the group that format reversion returns to.
        if (depth == 1) last_top_group_ = begin;
        return;
      }
      case '\'':
      case '"': {
        if (has_number) fail("a quoted text cannot have a repeat count");
        quoted(c);
        return;
      }
      case 'H': {
        if (!has_number || n == 0) fail("H needs a positive character count before it");
        if (s_.size() - pos_ < static_cast<std::size_t>(n)) fail("H text runs past the end of the format");
        // The n characters are taken raw from just after the H, so blanks, quotes and parentheses
        // among them are text and keep their case.
        addText(s_.substr(pos_, static_cast<std::size_t>(n)));
        pos_ += static_cast<std::size_t>(n);
        return;
      }
      case 'X': {
        Node node;
        node.op = Op::X;
        node.w = has_number ? n : 1;
        if (node.w == 0) fail("X needs a positive count");
        if (node.w > kMaxWidth) fail("X count exceeds " + std::to_string(kMaxWidth));
        nodes_.push_back(node);
        return;
      }
      case '/': {
        if (has_number && n == 0) fail("repeat count must be positive");
        Node node;
        node.op = Op::Slash;
        node.repeat = has_number ? n : 1;
        nodes_.push_back(node);
        return;
      }
      case ':': {
        if (has_number) fail("':' cannot have a repeat count");
        Node node;
        node.op = Op::Colon;
        nodes_.push_back(node);
        return;
      }
      case 'T': {
        if (has_number) fail("T cannot have a repeat count");
        Node node;
        node.op = Op::T;
        const char next = peek();
        if (next == 'L' || next == 'R') {
          node.op = next == 'L' ? Op::TL : Op::TR;
          ++pos_;
        }
        node.w = number(kMaxWidth, "tab position");
        if (node.w == 0) fail("tab position must be positive");
        nodes_.push_back(node);
        return;
      }
      case 'B': {
        if (has_number) fail("BN/BZ cannot have a repeat count");
        const char next = peek();
        if (next != 'N' && next != 'Z') fail("expected BN or BZ");
        ++pos_;
        Node node;
        node.op = next == 'N' ? Op::BlankNull : Op::BlankZero;
        nodes_.push_back(node);
        return;
      }
      case 'S': {
        if (has_number) fail("S/SP/SS cannot have a repeat count");
        Node node;
        node.op = Op::SignDefault;
        const char next = peek();
        if (next == 'P' || next == 'S') {
          node.op = next == 'P' ? Op::SignPlus : Op::SignSuppress;
          ++pos_;
        }
        nodes_.push_back(node);
        return;
      }
      case 'I':
      case 'F':
      case 'E':
      case 'D':
      case 'G':
      case 'A':
      case 'L': {
        if (has_number && n == 0) fail("repeat count must be positive");
        dataDescriptor(c, has_number ? n : 1);
        return;
      }
      default:
        // Steps back onto the unknown letter so that the reported column is its own.
        --pos_;
        fail(std::string("unknown edit descriptor '") + c + "'");
    }
  }

  // Reads what follows the letter: w, .d and Ee. A d of -1 means that none was given, which past
  // this point only A, L and a plain Iw can have.
  void dataDescriptor(char c, int repeat) {
    Node node;
    node.repeat = repeat;
    node.d = -1;
    switch (c) {
      case 'I':
        node.op = Op::I;
        break;
      case 'F':
        node.op = Op::F;
        break;
      case 'E':
        node.op = Op::E;
        break;
      case 'D':
        node.op = Op::D;
        break;
      case 'G':
        node.op = Op::G;
        break;
      case 'A':
        node.op = Op::A;
        break;
      default:
        node.op = Op::L;
        break;
    }
    if (node.op == Op::A) {
      node.w = peekDigit() ? number(kMaxWidth, "width") : -1;
      // A0 is stored like a bare A, with w = -1, so later code has a single mark for "no width".
      if (node.w == 0) node.w = -1;
      nodes_.push_back(node);
      return;
    }
    if (!peekDigit()) fail(std::string(1, c) + " needs a width");
    node.w = number(kMaxWidth, "width");
    if (node.w == 0 && node.op != Op::I && node.op != Op::F)
      fail(std::string(1, c) + " needs a positive width");
    if (node.op == Op::L) {
      nodes_.push_back(node);
      return;
    }
    if (peek() == '.') {
      ++pos_;
      node.d = number(kMaxWidth, node.op == Op::I ? "minimum digits" : "decimals");
    } else if (node.op != Op::I) {
      fail(std::string(1, c) + " needs w.d");
    }
    // After E or G an E directly behind the decimals belongs to the same descriptor, so
    // "E12.4E12.4" is refused without a comma. F does not take it: "F7.3E12.4" is two descriptors.
    if ((node.op == Op::E || node.op == Op::G) && peek() == 'E') {
      ++pos_;
      node.e = number(kMaxWidth, "exponent digits");
      if (node.e == 0) fail("exponent digits must be positive");
    }
    nodes_.push_back(node);
  }

  // Starts just after the opening quote and reads s_ directly instead of through peek(), so blanks
  // and case are kept. 'it''s' gives it's, and two quotes with nothing between them give an empty
  // text.
  void quoted(char quote) {
    std::string text;
    for (;;) {
      if (pos_ >= s_.size()) fail("unterminated quoted text");
      const char ch = s_[pos_++];
      if (ch == quote) {
        if (pos_ < s_.size() && s_[pos_] == quote) {
          text += quote;
          ++pos_;
          continue;
        }
        break;
      }
      text += ch;
    }
    addText(text);
  }

  void addText(std::string_view text) {
    Node node;
    node.op = Op::Text;
    // The text is stored as an offset and a length, which stay valid while literals_ grows; a
    // pointer or view into it might not.
    node.text_begin = static_cast<std::uint32_t>(literals_.size());
    node.text_len = static_cast<std::uint32_t>(text.size());
    literals_.append(text);
    nodes_.push_back(node);
  }

 public:
  std::size_t lastTopGroup() const { return last_top_group_; }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
  std::vector<Node>& nodes_;
  std::string& literals_;
  // The largest std::size_t marks a format without an inner group; 0 would not do, since a group
  // can be the first node.
  std::size_t last_top_group_ = static_cast<std::size_t>(-1);
};

// Cost of one pass through nodes [begin, end): descriptor visits and characters positioned.
struct PassCost {
  long long steps = 0;
  long long span = 0;
};

// Adds `part` taken `times` times and throws as soon as a total passes its limit. Totals that come
// back are therefore within bounds, which keeps the sums of enclosing groups small.
void addCost(PassCost& total, const PassCost& part, long long times) {
  auto mul = [](long long a, long long b) {
    if (a == 0 || b == 0) return 0LL;
    // Instead of multiplying into an overflow, the product is capped at four times the sum of both
    // limits. That is above either limit, so the checks below still throw.
    if (a > (kMaxFormatSteps + kMaxFormatSpan) * 4 / b + 1) return (kMaxFormatSteps + kMaxFormatSpan) * 4;
    return a * b;
  };
  total.steps += mul(part.steps, times);
  total.span += mul(part.span, times);
  if (total.steps > kMaxFormatSteps)
    throw FormatError("format too large: more than " + std::to_string(kMaxFormatSteps) +
                      " descriptor visits in one pass");
  if (total.span > kMaxFormatSpan)
    throw FormatError("format too large: more than " + std::to_string(kMaxFormatSpan) +
                      " characters in one pass");
}

// Works out the cost from the repeat counts without running the loops. For "(10(F7.3,1X))" the
// group's content costs 2 steps and 8 characters, its closing parenthesis adds 1 step, and ten
// rounds make 30 steps and 80 characters.
PassCost passCost(const std::vector<Node>& nodes, std::size_t begin, std::size_t end) {
  PassCost total;
  for (std::size_t i = begin; i < end; ++i) {
    const Node& n = nodes[i];
    PassCost one;
    long long times = 1;
    switch (n.op) {
      case Op::GroupBegin: {
        const std::size_t close = static_cast<std::size_t>(n.jump);
        one = passCost(nodes, i + 1, close);
        one.steps += 1;  // the closing parenthesis
        times = n.repeat;
        // The recursive call has counted the content, so the loop goes on after the GroupEnd.
        // Without this jump the content would be counted a second time.
        i = close;
        break;
      }
      case Op::I:
      case Op::F:
      case Op::E:
      case Op::D:
      case Op::G:
      case Op::A:
      case Op::L:
        one.steps = 1;
        // A width of -1 (A without w) or 0 (I0, F0.d) has no fixed size and adds no characters
        // here.
        one.span = n.w > 0 ? n.w : 0;
        times = n.repeat;
        break;
      case Op::X:
      case Op::TR:
        one.steps = 1;
        one.span = n.w;
        break;
      case Op::Text:
        one.steps = 1;
        one.span = n.text_len;
        break;
      case Op::Slash:
        one.steps = 1;
        times = n.repeat;
        break;
      default:
        one.steps = 1;
        break;
    }
    addCost(total, one, times);
  }
  return total;
}

}  // namespace

Format::Format(std::string_view text, NonFiniteReads nonFinite) : text_(text), non_finite_(nonFinite) {
  Parser parser(text, nodes_, literals_);
  parser.parse();
  // Called only for the FormatError it throws when a limit is passed; the cost itself is not kept.
  passCost(nodes_, 0, nodes_.size());
  const std::size_t top = parser.lastTopGroup();
  // Without an inner group, reversion starts again at the first node.
  reversion_ = top == static_cast<std::size_t>(-1) ? 0 : top;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (fortran_format_detail::isData(nodes_[i].op)) {
      has_data_ = true;
      // Reversion repeats everything from reversion_ to the end, not just the group. In
      // "(I3,(1X))" it starts at node 1, where no data descriptor follows, so has_data_ is true
      // but reversion_has_data_ stays false.
      if (i >= reversion_) reversion_has_data_ = true;
    }
  }
}

// Turns only FormatError into an empty result; other exceptions, such as a failed allocation,
// still reach the caller. The format is made with the default NonFiniteReads::reject.
std::optional<Format> parsedFormat(std::string_view text) {
  try {
    return Format(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace quelt
