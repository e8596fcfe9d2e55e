#include "platform/nameni.h"

#include <algorithm>
#include <cstddef>

namespace quelt {

namespace {

// Character at 1-based position p of a field read as blank-padded without end.
char at(std::string_view text, long long p) {
  return p >= 1 && p <= static_cast<long long>(text.size()) ? text[static_cast<std::size_t>(p - 1)] : ' ';
}

// Last position of the field that is actually stored, limited to n.
long long stored(std::string_view text, int n) {
  return std::min<long long>(n, static_cast<long long>(text.size()));
}

}  // namespace

int NAMENI(std::string_view text, int n, char c) {
  if (n <= 0) return 0;
  // Positions past the stored text are blanks: the last one differs from c unless c is a blank.
  if (n > static_cast<long long>(text.size()) && c != ' ') return n;
  for (long long p = stored(text, n); p >= 1; --p) {
    if (at(text, p) != c) return static_cast<int>(p);
  }
  return 0;
}

int NAMENII(std::string_view text, int n, char c) {
  if (n <= 1) return n;
  const long long last = stored(text, n);
  for (long long p = 2; p <= last; ++p) {
    if (at(text, p) == c) return static_cast<int>(p - 1);
  }
  // The first padding blank, when it lies inside 2..n.
  const long long pad = std::max<long long>(2, static_cast<long long>(text.size()) + 1);
  if (c == ' ' && pad <= n) return static_cast<int>(pad - 1);
  return n;
}

namespace {

// Last position among 2..n holding c, or 0.
long long lastFrom2(std::string_view text, int n, char c) {
  if (c == ' ' && n > static_cast<long long>(text.size())) return n;  // n >= 2 here
  for (long long p = stored(text, n); p >= 2; --p) {
    if (at(text, p) == c) return p;
  }
  return 0;
}

}  // namespace

int NAMENINV(std::string_view text, int n, char c) {
  if (n <= 1) return n;
  const long long p = lastFrom2(text, n, c);
  return p > 0 ? static_cast<int>(p) : n;
}

int NAMENDM(std::string_view text, int n, char c) {
  const long long last = stored(text, n);
  for (long long p = 1; p <= last; ++p) {
    if (at(text, p) == c) return static_cast<int>(p + 1);
  }
  const long long pad = static_cast<long long>(text.size()) + 1;
  if (c == ' ' && pad <= n) return static_cast<int>(pad + 1);
  return n;
}

int NAMENIP(std::string_view text, int n, char c) {
  if (n <= 1) return n;
  const long long p = lastFrom2(text, n, c);
  // n + 1 can exceed the int range only for n == INT_MAX; the caller's field cannot be that long.
  return p > 0 ? static_cast<int>(p + 1) : n;
}

int NAMENPLUS(std::string_view text, int n, std::string_view sub, int m) {
  const long long len = std::max(m, 0);
  const long long size = static_cast<long long>(text.size());
  const long long subSize = static_cast<long long>(sub.size());
  // Windows that start past the stored text are all blanks and all alike: the first of them
  // decides for every later one, so the scan stops there.
  const long long lastStart =
      std::min<long long>(static_cast<long long>(n) - len + 1, std::max<long long>(2, size + 1));
  for (long long s = 2; s <= lastStart; ++s) {
    // Past both the stored text and the stored sub every compared pair is two blanks.
    const long long compared = std::min(len, std::max(size - s + 1, subSize));
    bool match = true;
    for (long long k = 0; k < compared && match; ++k) {
      match = at(text, s + k) == at(sub, k + 1);
    }
    if (match) return static_cast<int>(s - 1);
  }
  return n;
}

}  // namespace quelt
