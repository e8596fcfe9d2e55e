#pragma once
// What an administrator password may be: the one definition that the setting's tool enforces
// (passwordRuleFault), and by which the gate chooses the card lines that it checks against the
// setting and the card copy the words of comments that it checks (meetsPasswordRule).
//
// A password stands in columns 1-13 of a card line, so it has 8 to 13 printable ASCII characters
// (blanks at its end not counted) and does not begin like a comment line (a blank, '%' or '#').
// The rule it was written under is recorded in the settings file beside its hash:
//   - PasswordRule::first, a setting written before the rule was recorded (a settings file of one
//     line): within its first 10 characters one that no card keyword holds (a mark: anything but a
//     letter, a digit, a blank, '-', '&' and '%'), and not the characters of numbers alone. The
//     first tools took a blank inside it, or one character repeated, too.
//   - PasswordRule::classes, a setting written from now on: no blank inside; at least 2 capitals,
//     2 small letters and 2 digits; 2 marks within its first 10 characters; not the characters of
//     numbers alone. Any one slip in typing it (a character replaced, dropped or inserted, typed
//     with or without its shift) leaves a mark (or a byte outside printable ASCII) in its first 10
//     columns, so a mistyped password is never read as a card.

#include <cstddef>
#include <string>
#include <string_view>

namespace quelt {

inline constexpr int kAdminPasswordColumns = 13;
inline constexpr int kAdminPasswordMinLength = 8;

enum class PasswordRule {
  first,    // a setting written before the rule was recorded
  classes,  // 2 capitals, 2 small letters, 2 digits and 2 marks
  any,      // no setting: a card file may hold the password of another installation, of either rule
};
// The rule of the passwords that the setting's tool writes now.
inline constexpr PasswordRule kCurrentPasswordRule = PasswordRule::classes;

// True when `password` (blanks at its end taken off before anything is counted) is a password of
// `rule`. Any rule takes what the first takes. Cheap: the gate asks it of every card line.
bool meetsPasswordRule(std::string_view password, PasswordRule rule);

// True when a password of `rule` may hold a blank inside (a setting written before, and any).
bool admitsBlankInside(PasswordRule rule);

// Why `password` is not a password of `rule` (meetsPasswordRule), in words for the person who chose
// it: every part of the rule that it breaks, in one text ("the password needs at least 2 capital
// letters (A-Z); within its first 10 characters 2 that ..."); empty when it is one.
std::string passwordRuleFault(std::string_view password, PasswordRule rule);

// The bytes at the head of `line` that stand before what could be a password: the run of blanks,
// comment marks ('%', '#') and bytes outside printable ASCII (control characters, byte-order marks,
// no-break spaces, ...) that it begins with; none when it begins with any other character.
std::size_t passwordLineHead(std::string_view line);

// The word that `text` begins with: its characters up to the first blank, TAB, control character or
// other byte outside printable ASCII (empty when it begins with one).
std::string_view leadingWord(std::string_view text);

}  // namespace quelt
