#pragma once
// The blank of the records and cards that a user writes: a space or a TAB. Every reader of the
// user's files tests a blank by these, so that a TAB stands where a space may (before, after and
// between values, in an empty field) and nowhere else (never inside a number).

#include <string_view>

namespace quelt {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A text of blanks alone (an empty text too): an empty field, a blank column range.
inline bool isBlankText(std::string_view text) {
  for (const char c : text) {
    if (!isBlank(c)) return false;
  }
  return true;
}

// The text without the blanks before and after it.
inline std::string_view trimBlanks(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && isBlank(text[first])) ++first;
  std::size_t end = text.size();
  while (end > first && isBlank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

}  // namespace quelt
