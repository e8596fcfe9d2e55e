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

// The least count of each kind in a password of the rule.
Counts leastCounts(PasswordRule rule) {
  return rule == PasswordRule::classes ? Counts{2, 2, 2, 2, 0} : Counts{0, 0, 0, 1, 0};
}

// How many characters the counts lack of the least counts of the rule.
int shortfall(const Counts& counts, PasswordRule rule) {
  const Counts least = leastCounts(rule);
  int lacking = 0;
  for (int k = 0; k < kKinds; ++k) lacking += std::max(0, least[k] - counts[k]);
  return lacking;
}

// The character on the same key of a US keyboard, with or without shift; 0 for none.
char shiftTwin(char c) {
  if (capital(c)) return static_cast<char>(c - 'A' + 'a');
  if (small(c)) return static_cast<char>(c - 'a' + 'A');
  constexpr std::string_view kPairs[] = {"1!", "2@", "3#", "4$", "5%",  "6^", "7&",  "8*", "9(", "0)", "`~",
                                         "-_", "=+", "[{", "]}", "\\|", ";:", "'\"", ",<", ".>", "/?"};
  for (std::string_view pair : kPairs) {
    if (pair[0] == c) return pair[1];
    if (pair[1] == c) return pair[0];
  }
  return 0;
}

// Which slips a text is looked at for.
enum class Slips {
  none,   // the password as typed
  shown,  // and a slip that a byte outside printable ASCII shows (in place of a character, or inserted)
  any,    // and every slip
};

// True when `text` (the characters of a candidate, its marks around it taken off as asked) could be
// a password of `rule` (first or classes) as typed or with a slip of `slips`; `slipShown` when a
// separator inside it (`joined`: two words over one separator), or a byte outside printable ASCII
// beside it, may stand for a character.
bool couldBe(std::string_view text, bool slipShown, bool joined, PasswordRule rule, Slips slips) {
  const int length = static_cast<int>(text.size());
  if (length < kAdminPasswordMinLength - 1 || length > kAdminPasswordColumns) return false;
  if (std::all_of(text.begin(), text.end(), numberCharacter)) return false;
  if (text.find_first_not_of(text.front()) == std::string_view::npos) return false;
  Counts counts{};
  for (char c : text) ++counts[kindOf(c)];
  const int lacking = shortfall(counts, rule);
  // As typed, or with a separator inserted.
  if (lacking == 0 && length >= kAdminPasswordMinLength) return true;
  if (slips == Slips::none) return false;
  // With a character replaced by a separator or lost at an end (12 characters at most left), maybe
  // one that the rule asks for: the rule of classes asks enough of a word that one character short is
  // told from ordinary words; the first rule asks one mark, which any word lacks by one, so the slip
  // must show.
  if (lacking <= 1 && length < kAdminPasswordColumns &&
      (slipShown || (slips == Slips::any && (lacking == 0 || rule == PasswordRule::classes))))
    return true;
  // One character of one word typed with or without its shift.
  if (slips != Slips::any || joined || length < kAdminPasswordMinLength) return false;
  for (char c : text) {
    const char twin = shiftTwin(c);
    if (twin == 0) continue;
    Counts shifted = counts;
    --shifted[kindOf(c)];
    ++shifted[kindOf(twin)];
    if (shortfall(shifted, rule) == 0) return true;
  }
  return false;
}

// couldBe for `text` with any marks at its ends taken off (a quote, a bracket, a mark before it, the
// punctuation that ends a word of a note) or kept: a password may begin or end with a mark.
bool couldBeWithoutMarks(std::string_view text, bool slipShown, bool joined, PasswordRule rule, Slips slips) {
  const auto inWord = [](char c) { return capital(c) || small(c) || digit(c); };
  const auto leading =
      static_cast<std::size_t>(std::find_if(text.begin(), text.end(), inWord) - text.begin());
  const auto trailing =
      static_cast<std::size_t>(std::find_if(text.rbegin(), text.rend(), inWord) - text.rbegin());
  constexpr auto kMost = static_cast<std::size_t>(kAdminPasswordColumns);
  constexpr auto kLeast = static_cast<std::size_t>(kAdminPasswordMinLength - 1);
  for (std::size_t front = 0; front <= leading && front < text.size(); ++front) {
    for (std::size_t back = 0; back <= trailing && front + back < text.size(); ++back) {
      const std::size_t length = text.size() - front - back;
      if (length > kMost) continue;
      if (length < kLeast) break;
      if (couldBe(text.substr(front, length), slipShown, joined, rule, slips)) return true;
    }
  }
  return false;
}

// A separator between two words: a run of bytes outside printable ASCII and blanks.
bool separatorByte(char c) { return !printable(c) || c == ' '; }

// couldHoldPassword for the first rule or that of classes, for the slips of `slips`.
bool couldHold(std::string_view line, PasswordRule rule, Slips slips) {
  const std::size_t head = passwordLineHead(line);
  // The words after the head: where each begins and ends.
  constexpr int kWordsLooked = 3;
  std::array<std::size_t, kWordsLooked> begins{};
  std::array<std::size_t, kWordsLooked> ends{};
  int words = 0;
  for (std::size_t at = head; at < line.size() && words < kWordsLooked;) {
    if (separatorByte(line[at])) {
      ++at;
      continue;
    }
    begins[static_cast<std::size_t>(words)] = at;
    while (at < line.size() && !separatorByte(line[at])) ++at;
    ends[static_cast<std::size_t>(words++)] = at;
  }
  const auto byteOutside = [&line](std::size_t at) { return at < line.size() && !printable(line[at]); };
  const auto hasLetterOrDigit = [&line](std::size_t begin, std::size_t end) {
    return std::any_of(line.begin() + static_cast<std::ptrdiff_t>(begin),
                       line.begin() + static_cast<std::ptrdiff_t>(end),
                       [](char c) { return capital(c) || small(c) || digit(c); });
  };
  for (int start = 0; start < words; ++start) {
    const std::size_t s = static_cast<std::size_t>(start);
    // The word alone, a slip shown by a byte outside printable ASCII before or after it.
    const std::string_view word = line.substr(begins[s], ends[s] - begins[s]);
    const bool slipBeside = (begins[s] > 0 && byteOutside(begins[s] - 1)) || byteOutside(ends[s]);
    if (couldBeWithoutMarks(word, slipBeside, false, rule, slips)) return true;
    // Joined with the next word over one separator (at most one blank in it, and for a slip that
    // must show, a byte outside printable ASCII).
    if (slips != Slips::none && start + 1 < words) {
      const std::string_view between = line.substr(ends[s], begins[s + 1] - ends[s]);
      const auto blanks = std::count(between.begin(), between.end(), ' ');
      if (blanks <= 1 && (slips == Slips::any || blanks < static_cast<std::ptrdiff_t>(between.size()))) {
        std::string both(word);
        both += line.substr(begins[s + 1], ends[s + 1] - begins[s + 1]);
        if (couldBeWithoutMarks(both, true, true, rule, slips)) return true;
      }
    }
    // A word of marks alone ("-", "=>", "*") is no word of the note: the next is looked at too.
    if (hasLetterOrDigit(begins[s], ends[s])) break;
  }
  return false;
}

}  // namespace

namespace {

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

bool couldHoldPassword(std::string_view line, PasswordRule rule) {
  if (rule == PasswordRule::any) {
    return couldHold(line, PasswordRule::classes, Slips::any) ||
           couldHold(line, PasswordRule::first, Slips::shown);
  }
  return couldHold(line, rule, Slips::any);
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
