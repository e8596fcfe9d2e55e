#include "platform/nameni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::padded;

enum class Routine { NAMENI, NAMENII, NAMENINV, NAMENDM, NAMENIP };

struct CharCase {
  Routine routine;
  std::string text;
  int n;
  char c;
  int expected;
};

int run(const CharCase& k) {
  switch (k.routine) {
    case Routine::NAMENI:
      return NAMENI(k.text, k.n, k.c);
    case Routine::NAMENII:
      return NAMENII(k.text, k.n, k.c);
    case Routine::NAMENINV:
      return NAMENINV(k.text, k.n, k.c);
    case Routine::NAMENDM:
      return NAMENDM(k.text, k.n, k.c);
    case Routine::NAMENIP:
      return NAMENIP(k.text, k.n, k.c);
  }
  return -1;
}

TEST(TextPositions, SingleCharacterScans) {
  const CharCase cases[] = {
      // Trimmed length and its edges.
      {Routine::NAMENI, padded("", 200), 200, ' ', 0},
      {Routine::NAMENI, padded("AB", 200), 200, ' ', 2},
      {Routine::NAMENI, padded("", 199) + "X", 200, ' ', 200},
      {Routine::NAMENI, "A B ", 4, ' ', 3},
      {Routine::NAMENI, "ABC", 0, ' ', 0},
      {Routine::NAMENI, "ABC", -3, ' ', 0},
      {Routine::NAMENI, "AB___", 5, '_', 2},
      {Routine::NAMENI, "_____", 5, '_', 0},
      {Routine::NAMENI, "AB\t ", 4, ' ', 3},  // a tab is not a blank
      {Routine::NAMENI, "ab  ", 2, 'b', 1},   // only the first n count
      // First occurrence from position 2: the length before it.
      {Routine::NAMENII, "ABC DEF", 7, ' ', 3},
      {Routine::NAMENII, " ABC", 4, ' ', 4},  // position 1 is never looked at
      {Routine::NAMENII, "ABC", 3, ' ', 3},
      {Routine::NAMENII, "A B C", 5, ' ', 1},  // the lowest match wins
      {Routine::NAMENII, "X", 1, 'X', 1},
      {Routine::NAMENII, "XX", 0, 'X', 0},
      {Routine::NAMENII, "XX", -2, 'X', -2},
      {Routine::NAMENII, "opt text!  ", 11, '!', 8},
      {Routine::NAMENII, "a.b.c", 5, '.', 1},
      // Last occurrence from position 2.
      {Routine::NAMENINV, "A\\B\\C", 5, '\\', 4},
      {Routine::NAMENINV, "\\AB", 3, '\\', 3},
      {Routine::NAMENINV, "(A5,I3) ", 8, ')', 7},
      {Routine::NAMENINV, "(A5,I3)", 1, ')', 1},
      {Routine::NAMENINV, "A\\B\\C", 3, '\\', 2},  // beyond n is not seen
      // Position after the first occurrence, position 1 included.
      {Routine::NAMENDM, "AB.C", 4, '.', 4},
      {Routine::NAMENDM, "ABC", 3, '.', 3},
      {Routine::NAMENDM, ".BC", 3, '.', 2},
      {Routine::NAMENDM, "A.B.C", 5, '.', 3},
      {Routine::NAMENDM, "ABC.", 3, '.', 3},
      {Routine::NAMENDM, "ABC", 0, 'A', 0},
      // Position after the last occurrence from position 2.
      {Routine::NAMENIP, "C:\\DATA\\X.DAT", 13, '\\', 9},
      {Routine::NAMENIP, "NAMES", 5, '\\', 5},
      {Routine::NAMENIP, "DATA\\", 5, '\\', 6},
      {Routine::NAMENIP, "\\DATA", 5, '\\', 5},
      {Routine::NAMENIP, "\\", 1, '\\', 1},
  };
  for (const CharCase& k : cases) {
    EXPECT_EQ(run(k), k.expected) << "routine " << static_cast<int>(k.routine) << " on \"" << k.text
                                  << "\" n=" << k.n << " c='" << k.c << "'";
  }
}

TEST(TextPositions, SubstringSearch) {
  struct Case {
    std::string text;
    int n;
    std::string sub;
    int m;
    int expected;
  };
  const Case cases[] = {
      {"XYI5.1", 6, "I5.1", 4, 2}, {"I5.1", 4, "I5.1", 4, 4},  // a match at position 1 is never found
      {"I5.1", 3, "I5", 2, 3},                                 // the only window from position 2 is "5."
      {"xI5I5", 5, "I5", 2, 1},                                // the leftmost match wins
      {"xxxI5", 4, "I5", 2, 4},                                // must end at n or earlier
      {"xxI5xx", 6, "I5zz", 2, 2},                             // only the first m characters of sub
      {"xxI5xx", 6, "I5", 3, 6},                               // sub read as "I5 "
      {"xxI5", 6, "I5", 3, 2},                                 // text read as "xxI5  "
      {"abc", 3, "", 0, 1},  // the empty substring sits right after position 1
      {"abc", 3, "zz", -1, 1},     {"abc", 0, "", 0, 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(NAMENPLUS(k.text, k.n, k.sub, k.m), k.expected)
        << "on \"" << k.text << "\" n=" << k.n << " sub=\"" << k.sub << "\" m=" << k.m;
  }
}

// Fields handed over shorter than n read as blank-padded: the same results as the padded field,
// without reading past the stored characters.
TEST(TextPositions, ShortTextReadsAsBlankPadded) {
  const std::string stored[] = {"", "A", "AB", "A\\B", "ABC DEF", " \\X.", "X\\"};
  const char chars[] = {' ', '\\', '.', 'A', '_'};
  for (const std::string& s : stored) {
    for (int n : {0, 1, 2, 3, 5, 9, 40}) {
      const std::string full = padded(s, std::max<std::size_t>(s.size(), n));
      for (char c : chars) {
        SCOPED_TRACE("text \"" + s + "\" n=" + std::to_string(n) + " c='" + c + "'");
        EXPECT_EQ(NAMENI(s, n, c), NAMENI(full, n, c));
        EXPECT_EQ(NAMENII(s, n, c), NAMENII(full, n, c));
        EXPECT_EQ(NAMENINV(s, n, c), NAMENINV(full, n, c));
        EXPECT_EQ(NAMENDM(s, n, c), NAMENDM(full, n, c));
        EXPECT_EQ(NAMENIP(s, n, c), NAMENIP(full, n, c));
      }
      for (const std::string sub : {" ", "  ", "B ", "\\X", "EF  "}) {
        const int m = static_cast<int>(sub.size());
        EXPECT_EQ(NAMENPLUS(s, n, sub, m), NAMENPLUS(full, n, sub, m))
            << "text \"" << s << "\" n=" << n << " sub=\"" << sub << "\"";
      }
    }
  }
}

TEST(TextPositions, HugeCountOnShortTextStaysCheap) {
  constexpr int kHuge = 2'000'000'000;
  EXPECT_EQ(NAMENI("AB", kHuge, ' '), 2);
  EXPECT_EQ(NAMENI("AB", kHuge, '_'), kHuge);
  EXPECT_EQ(NAMENII("AB", kHuge, ' '), 2);
  EXPECT_EQ(NAMENINV("AB", kHuge, ' '), kHuge);
  EXPECT_EQ(NAMENDM("AB", kHuge, ' '), 4);
  EXPECT_EQ(NAMENIP("AB", kHuge, '\\'), kHuge);
  EXPECT_EQ(NAMENPLUS("AB", kHuge, "  ", 2), 2);
  EXPECT_EQ(NAMENPLUS("AB", kHuge, "zz", 2), kHuge);
}

}  // namespace
}  // namespace quelt
