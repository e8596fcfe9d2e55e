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
#include <cstddef>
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
// taken off the first. Each word is tried as typed and with the marks at its ends taken off, and
// every trim between: k of the marks at its front (quotes and brackets) and j of those at its back
// (quotes, brackets and the punctuation that ends a word of a note: ',', ';', '.', ':', '!', '?'),
// for every k and j, since a password may begin or end with any of them ("(Qb.r7@w2Xy9Z", "X, old").
// Each trim is tried as well after its label, its text up to its first '=' or ':' ("pw=",
// "Password:"), with every count of the quotes and brackets after the label taken off.
// A rule that admits a blank inside a password (a setting written before: "ab.cd 12345") takes, as
// well, the text of the comment after its head and after its last label, each taken whole to the end
// of the comment ("# old pw: ab.cd 12345"), with every trim of its marks as a word has them (and the
// blanks that a trim leaves at its ends taken off), each byte outside printable ASCII read as a
// blank, as the gate reads the columns of a card line. Runs of some of its words are not tried.
// Nothing is allocated but the words appended. Returns the number of words appended.
std::size_t commentPasswordWords(std::string_view line, PasswordRule rule, WipedVector<PasswordWord>& words);

// The verdict of the setting on one word: as checkAdminHash gives it (0 the password, 1 not it, -1
// the check could not be made), with errno's value of a check that could not be made.
struct WordVerdict {
  int result = 1;
  int error = 0;
};

// Checks of the setting made side by side at most, whatever the CPUs: fewer when so many would hold
// more than kChecksMemoryBudget between them (the memory of a check is the setting's: 64 MiB with the
// interactive limits, so 8 of those: a machine of up to 8 CPUs checks as fast as with one check a CPU).
inline constexpr int kMostChecksSideBySide = 8;
inline constexpr std::size_t kChecksMemoryBudget = std::size_t{512} << 20;

// The checks of `memory` bytes each (adminHashMemory; 0 when not known) made side by side on `cpus`
// CPUs: as many as the CPUs, within the bounds above, and at least one.
int checksSideBySide(int cpus, std::size_t memory);

// The verdicts of the setting `hash` on `words`, in their order: each distinct word is checked once,
// by `verify` (checkAdminHash when null) on its 13 columns (the word and blanks), side by side on
// `cpus` CPUs (checksSideBySide; the calling thread among them). Fewer run side by side when the
// process cannot hold the memory of so many (its address space, under a limit such as `ulimit -v`,
// tried before they start), or the system gives no more threads. A check that cannot be made is made
// again with half as many side by side, down to the calling thread alone: a word is left with -1
// only when one check alone cannot be made, so the verdicts are the same on any number of CPUs. A
// word met again takes the verdict of its first check.
std::vector<WordVerdict> checkPasswordWords(std::string_view hash, AdminHashVerifier verify,
                                            std::span<const PasswordWord> words, int cpus);

}  // namespace quelt
