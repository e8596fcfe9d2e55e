#pragma once
// What an administrator password may be, and which texts could hold one: the one definition that
// the setting's tool enforces (passwordRuleFault), that the gate uses to choose the card lines it
// checks against the setting (meetsPasswordRule), and from which every report and the card copy
// derive what they never show (couldHoldPassword).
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
//     numbers alone. Any one slip in typing it leaves a word that still has each of the four
//     kinds, three of them twice, which the words of comments, notes and cards seldom have; and
//     its first 10 columns still hold a mark (or a byte outside printable ASCII), so a mistyped
//     password is never read as a card.
//
// A slip is one of: a character replaced by a blank or by a byte outside printable ASCII (a TAB,
// a no-break space, a letter outside ASCII, ...), such a byte or a blank inserted, a character typed
// with or without its shift (on a US keyboard: a capital for a small letter, '1' for '!', '-' for
// '_', ...).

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

// Why `password` is not a password of `rule` (meetsPasswordRule), in words for the person who chose
// it: every part of the rule that it breaks, in one text ("the password needs at least 2 capital
// letters (A-Z); within its first 10 characters 2 that ..."); empty when it is one.
std::string passwordRuleFault(std::string_view password, PasswordRule rule);

// True when `line` could hold a password of `rule`, as typed or with one slip: the first word after
// its head (passwordLineHead; after a word of marks alone, the word after it too), alone or joined
// over one separator (a run of bytes outside printable ASCII and at most one blank) with the word
// that follows, with any marks at its ends (quotes, brackets, '=', '-', closing punctuation) taken
// off or kept. Such a text is not the characters of numbers alone (the rules refuse such a
// password, and the rows of the cards are numbers) nor one character repeated (a rule of a comment),
// and it has all that the rule asks for (8 to 13 characters), or lacks what one slip takes away:
//   - a character replaced by a separator or lost at an end: 7 to 12 characters, short of at most
//     one that the rule asks for; by the rule of classes, which asks enough of a word that one short
//     is told from ordinary words, always; by the first rule, which asks one mark, only where the
//     slip shows (a separator inside, a byte outside printable ASCII beside);
//   - a character typed with or without its shift: one word of 8 to 13 characters that the shift of
//     one of its characters ('1' of '!', '-' of '_', a capital of a small letter) gives all.
// Rule any (no setting) takes a password of the rule of classes as typed or with a slip, and one of
// the first rule as typed or with a slip that a byte outside printable ASCII shows
// ("Qbar7<TAB>w2Xy9Zk"): a blank or a shift in a password of the first rule cannot be told from
// two ordinary words, or one ("secret word9", "NOSUCHCARD 1", "secret1word9", "OUTFOLDER2"), which a
// run without a setting has no password of its own to hide behind. (Under a setting of the first
// rule, a password whose only mark is its first or last character, typed with a blank in its place,
// or typed so that it is the characters of numbers alone, is not told: write the setting again.)
bool couldHoldPassword(std::string_view line, PasswordRule rule);

// The bytes at the head of `line` that stand before what could be a password: the run of blanks,
// comment marks ('%', '#') and bytes outside printable ASCII (control characters, byte-order marks,
// no-break spaces, ...) that it begins with; none when it begins with any other character.
std::size_t passwordLineHead(std::string_view line);

// The word that `text` begins with: its characters up to the first blank, TAB, control character or
// other byte outside printable ASCII (empty when it begins with one).
std::string_view leadingWord(std::string_view text);

}  // namespace quelt
