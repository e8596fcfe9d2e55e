#include "platform/password_rule.h"

#include <algorithm>
#include <array>
#include <string>

namespace quelt {

namespace {

bool printable(char c) { return c >= ' ' && c <= '~'; }
bool capital(char c) { return c >= 'A' && c <= 'Z'; }
bool small(char c) { return c >= 'a' && c <= 'z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// A character that the card reader accepts in the keyword columns (small letters are upper-cased
// there).
bool keywordCharacter(char c) {
  return capital(c) || small(c) || digit(c) || c == ' ' || c == '-' || c == '&' || c == '%';
}

// A mark: a printable character that no keyword holds.
bool mark(char c) { return printable(c) && !keywordCharacter(c); }

// A character that a number of the cards and their rows holds (an exponent written with E or D).
bool numberCharacter(char c) {
  return digit(c) || c == ' ' || c == '.' || c == '+' || c == '-' || c == 'E' || c == 'e' || c == 'D' ||
         c == 'd';
}

// The kinds of character that the rules count.
enum Kind { kCapital, kSmall, kDigit, kMark, kOther, kKinds };
using Counts = std::array<int, kKinds>;

Kind kindOf(char c) {
  if (capital(c)) return kCapital;
  if (small(c)) return kSmall;
  if (digit(c)) return kDigit;
  if (mark(c)) return kMark;
  return kOther;
}

// The parts of the rules that a password may break, in the order their words are given.
enum Fault : unsigned {
  kTooLong = 1u << 0,
  kBadStart = 1u << 1,
  kNotPrintable = 1u << 2,
  kBlankInside = 1u << 3,
  kTooShort = 1u << 4,
  kNumbersAlone = 1u << 5,
  kFewCapitals = 1u << 6,
  kFewSmall = 1u << 7,
  kFewDigits = 1u << 8,
  kOneMark = 1u << 9,
  kTwoMarks = 1u << 10,
};

// The parts of `rule` (first or classes) that `password` breaks, blanks at its end taken off first;
// none when it is a password of the rule. With `all` false it stops at the first part found (the
// gate asks only whether a card line could be a password, of every line): one pass over the
// characters at most, nothing made.
unsigned faultsOf(std::string_view password, PasswordRule rule, bool all) {
  const std::size_t end = password.find_last_not_of(' ');
  const std::string_view typed = password.substr(0, end == std::string_view::npos ? 0 : end + 1);
  unsigned faults = 0;
  if (typed.size() < static_cast<std::size_t>(kAdminPasswordMinLength)) faults |= kTooShort;
  if (typed.size() > static_cast<std::size_t>(kAdminPasswordColumns)) faults |= kTooLong;
  if (!password.empty() && (password.front() == ' ' || password.front() == '%' || password.front() == '#'))
    faults |= kBadStart;
  if (faults != 0 && !all) return faults;
  Counts counts{};
  int marks = 0;  // within the first 10 characters
  bool numbersAlone = true;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (!printable(c)) faults |= kNotPrintable;
    if (c == ' ' && rule == PasswordRule::classes) faults |= kBlankInside;
    if (faults != 0 && !all) return faults;
    const Kind kind = kindOf(c);
    ++counts[kind];
    if (kind == kMark && i < 10) ++marks;
    numbersAlone = numbersAlone && numberCharacter(c);
  }
  if (numbersAlone && !typed.empty()) faults |= kNumbersAlone;
  if (rule == PasswordRule::first) return faults | (marks == 0 ? kOneMark : 0u);
  if (counts[kCapital] < 2) faults |= kFewCapitals;
  if (counts[kSmall] < 2) faults |= kFewSmall;
  if (counts[kDigit] < 2) faults |= kFewDigits;
  if (marks < 2) faults |= kTwoMarks;
  return faults;
}

// What the password is told of each part it breaks: after "the password", or after "needs" that a
// part before it said (`need`).
struct FaultWords {
  Fault fault;
  bool need;
  std::string_view words;
};
constexpr std::string_view kMarkExamples =
    " (not a letter, a digit, a blank, '-', '&' or '%'; for example '.', '!', '*', '@', or '#' after the "
    "first character)";
constexpr FaultWords kFaultWords[] = {
    {kTooLong, false,
     "has at most 13 characters (columns 1-13 of its card line), blanks at its end not counted"},
    {kBadStart, false, "cannot begin with a blank, '%' or '#' (a comment line of the cards)"},
    {kNotPrintable, false, "may hold only printable ASCII characters"},
    {kBlankInside, false,
     "cannot hold a blank: a comment line that holds it after its '#' or '%' is told by its first word"},
    {kTooShort, true, "at least 8 characters, blanks at its end not counted"},
    {kNumbersAlone, true,
     "a character that no number holds (not a digit, a blank, '.', '+', '-', 'E' or 'D'): a row of numbers "
     "of the cards is never taken for it"},
    {kFewCapitals, true, "at least 2 capital letters (A-Z)"},
    {kFewSmall, true, "at least 2 small letters (a-z)"},
    {kFewDigits, true, "at least 2 digits (0-9)"},
    {kOneMark, true, "within its first 10 characters one that no card keyword holds"},
    {kTwoMarks, true, "within its first 10 characters 2 that no card keyword holds"},
};

}  // namespace

bool meetsPasswordRule(std::string_view password, PasswordRule rule) {
  return faultsOf(password, rule == PasswordRule::any ? PasswordRule::first : rule, false) == 0;
}

bool admitsBlankInside(PasswordRule rule) { return rule != PasswordRule::classes; }

std::string passwordRuleFault(std::string_view password, PasswordRule rule) {
  const unsigned faults = faultsOf(password, rule == PasswordRule::any ? PasswordRule::first : rule, true);
  std::string text;
  bool needing = false;  // the words before end in a part that the password needs
  for (const FaultWords& part : kFaultWords) {
    if ((faults & part.fault) == 0) continue;
    text += text.empty() ? "the password " : "; ";
    if (part.need && !needing) text += "needs ";
    needing = part.need;
    text += part.words;
    if (part.fault == kOneMark || part.fault == kTwoMarks) text += kMarkExamples;
  }
  return text;
}

std::size_t passwordLineHead(std::string_view line) {
  std::size_t head = 0;
  while (head < line.size()) {
    const char c = line[head];
    if (c != ' ' && c != '%' && c != '#' && printable(c)) break;
    ++head;
  }
  return head;
}

std::string_view leadingWord(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && text[end] > ' ' && text[end] <= '~') ++end;
  return text.substr(0, end);
}

}  // namespace quelt
