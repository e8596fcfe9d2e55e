#pragma once
// Character positions in blank-padded text fields.
//
// Every routine looks at the first n characters of `text` (positions 1..n, 1-based, as the
// callers count them). A field shorter than n is read as if it were padded with blanks up to n:
// positions past text.size() hold ' ' and are never read from memory. Matching is an exact
// comparison of single characters (case-sensitive; only ' ' matches a blank, not tab or NUL).
// None of them fails; the results for "not found" and for small n are part of the contract.

#include <string_view>

namespace quelt {

// Position of the last character among 1..n that differs from c; 0 when all equal c or n <= 0.
// With c = ' ' this is the trimmed length of a blank-padded field.
int NAMENI(std::string_view text, int n, char c);

// Length of the text before the first occurrence of c at positions 2..n (that position - 1);
// n when c does not occur there (an occurrence at position 1 is not looked at) or n <= 1.
int NAMENII(std::string_view text, int n, char c);

// Position of the last occurrence of c at positions 2..n; n when there is none or n <= 1.
int NAMENINV(std::string_view text, int n, char c);

// Position just after the first occurrence of c at positions 1..n; n when there is none.
// The fields handed to it hold at most 100 characters; longer n work the same way here.
int NAMENDM(std::string_view text, int n, char c);

// Position just after the last occurrence of c at positions 2..n (n + 1 when it is at n);
// n when there is none or n <= 1.
int NAMENIP(std::string_view text, int n, char c);

// Length of the text before the leftmost occurrence of the first m characters of sub that
// starts at position 2 or later and ends at position n or earlier; n when there is none
// (always when n <= m). sub is blank-padded like text when m exceeds its size; m < 0 counts
// as 0 (the empty substring, found right after position 1, gives 1 when n >= 1).
int NAMENPLUS(std::string_view text, int n, std::string_view sub, int m);

}  // namespace quelt
