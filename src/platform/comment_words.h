#pragma once
// The words of a comment of the card file that could be the administrator password, and their check
// against the setting.
//
// A comment line is copied to the card copy "outparm.dat" as read, unless it holds the password.
// When no line of the card file opened the gate, the run does not know the password: it checks the
// words of each copied comment that the setting's rule admits as a password as typed
// (commentPasswordWords) against the setting's hash (checkPasswordWords), each distinct word once.
// No comment is judged by its shape: a word that the rule admits costs a check, any other word
// nothing.

#include <array>
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/admin_gate.h"
#include "platform/guarded_memory.h"
#include "platform/password_rule.h"

namespace quelt {

// A word that could be the password: at most 13 characters, held in place (no string of its own).
struct PasswordWord {
  std::array<char, kAdminPasswordColumns> text{};
  std::uint8_t length = 0;

  std::string_view view() const { return {text.data(), length}; }
  friend std::strong_ordering operator<=>(const PasswordWord& a, const PasswordWord& b) {
    return a.view() <=> b.view();
  }
  friend bool operator==(const PasswordWord& a, const PasswordWord& b) { return a.view() == b.view(); }
};

// Appends to `words` the words of the comment `line` that `rule` admits as a password as typed
// (passwordRuleFault), each once. A word is a run of characters between blanks, TABs and other bytes
// outside printable ASCII (a password holds none of them), the comment's head ('#', '%' and blanks)
// taken off the first; quotes and brackets are taken off either end. The punctuation that ends a
// word of a note (',', ';', '.', ':', '!', '?') is taken off a word that more words follow ("X, old",
// "Reference: Rossi"), and the last word is tried with it and without it. Each is tried with and
// without a label before it, its text up to its first '=' or ':' ("pw=", "Password:"), since a
// password may hold such characters. Returns the number of words appended.
std::size_t commentPasswordWords(std::string_view line, PasswordRule rule, WipedVector<PasswordWord>& words);

// The verdict of the setting on one word: as checkAdminHash gives it (0 the password, 1 not it, -1
// the check could not be made), with errno's value of a check that could not be made.
struct WordVerdict {
  int result = 1;
  int error = 0;
};

// The verdicts of the setting `hash` on `words`, in their order: each distinct word is checked once,
// by `verify` (checkAdminHash when null) on its 13 columns (the word and blanks), on `threads`
// threads at most (the calling thread among them; fewer when the system gives no more). A word met
// again takes the verdict of its first check.
std::vector<WordVerdict> checkPasswordWords(std::string_view hash, AdminHashVerifier verify,
                                            std::span<const PasswordWord> words, int threads);

}  // namespace quelt
