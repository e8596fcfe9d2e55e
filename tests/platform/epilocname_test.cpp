#include "platform/epilocname.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

TEST(EpilocnameTest, CleanedLocalities) {
  struct Case {
    bool rule;
    std::string locality;
    std::string cleaned;  // without the trailing blanks
    int length;
  };
  const Case cases[] = {
      {false, "Old Mill (Upper)", "Old_Mill__Upper_", 15},
      {false, "Fort Hill, East", "Fort_Hill__East", 15},
      {false, "Lake's End", "Lake's_End", 10},
      {false, "A+B", "A_B", 3},
      {false, " ", "", 0},
      {false, "N.000017_05_12", "N_000017_05_12", 14},
      // Every character that a batch line treats specially, and control characters, become "_".
      {false, "a&b\tc:d", "a_b_c_d", 7},
      {false, "Reggio & Messina", "Reggio___Messina", 16},
      {false, "A&calc=x", "A_calc_x", 8},
      {false, "Borgo^", "Borgo_", 5},
      {false, "x<y>z|w", "x_y_z_w", 7},
      {false,
       "\x1A"
       "Pieve\x7F",
       "_Pieve_", 6},
      {false, "Sant'Angelo", "Sant'Angelo", 11},
      {false, "x;[y]|$*#\"%-z", "x__y________z", 13},
      // Windows Latin-1: an accented letter kept, in UTF-8; the pound sign replaced.
      {false, "Caf\xE9 \xA3", "Caf\xC3\xA9__", 5},
      // UTF-8: a character is cleaned whole, and the byte 0xA3 that ends "ã", "Σ" or "У" is kept.
      {false, "S\xC3\xA3o Paulo", "S\xC3\xA3o_Paulo", 10},
      {false,
       "Guimar\xC3\xA3"
       "es",
       "Guimar\xC3\xA3"
       "es",
       10},
      {false, "\xCE\xA3\xCE\x91\xCE\x9C\xCE\x9F\xCE\xA3", "\xCE\xA3\xCE\x91\xCE\x9C\xCE\x9F\xCE\xA3", 10},
      {false, "\xD0\xA3\xD1\x84\xD0\xB0", "\xD0\xA3\xD1\x84\xD0\xB0", 6},
      {false, "Ash (\xC2\xA3)", "Ash____", 3},  // the pound sign in UTF-8 is one "_"
      // C1 controls and the line and paragraph separators in UTF-8: one "_" each; lone bytes
      // 0x80-0x9F are Windows Latin-1 characters, kept in UTF-8 (Š, …), but for the five that
      // code page leaves undefined, which stand for C1 controls.
      {false,
       "A\xC2\x85"
       "B\xE2\x80\xA8"
       "C\xE2\x80\xA9",
       "A_B_C_", 5},
      {false,
       "\x8A"
       "ibenik\x85",
       "\xC5\xA0"
       "ibenik\xE2\x80\xA6",
       11},
      {false, "\x81x\x8Dy\x8F\x90\x9Dz", "_x_y___z", 8},
      {false, "Citt\xE0 \xC3", "Citt\xC3\xA0_\xC3\x83", 9},  // a lone lead byte is the Latin-1 Ã
      // A name in Latin-1 and the same name in UTF-8 give one name.
      {false, "Ciudad M\xE9xico", "Ciudad_M\xC3\xA9xico", 14},
      {false, "Ciudad M\xC3\xA9xico", "Ciudad_M\xC3\xA9xico", 14},
      // Forty Latin-1 bytes take more in UTF-8: the name keeps the whole characters of 40 bytes.
      {false, std::string(36, 'a') + "\xE9\xE9\xE9\xE9", std::string(36, 'a') + "\xC3\xA9\xC3\xA9", 40},
      {false, std::string(37, 'a') + "\xE9\xE9\xE9", std::string(37, 'a') + "\xC3\xA9", 39},
      {false, std::string(38, 'a') + "\x80\x80", std::string(38, 'a'), 38},  // € takes 3 bytes
      {true, "N.000017_05_12", "05_12", 5},
      {true, "n.17_x (y)", "x__y_", 4},
      {true, "N.12", "", 0},
      {true, "Northfield", "Northfield", 10},
  };
  for (const Case& c : cases) {
    FixedText<40> cleaned;
    int length = -1;
    EPILOCNAME(c.rule, FixedText<40>(c.locality), cleaned, length);
    std::string got(cleaned.view());
    got.erase(got.find_last_not_of(' ') + 1);
    EXPECT_EQ(got, c.cleaned) << c.locality;
    EXPECT_EQ(length, c.length) << c.locality;
    EXPECT_TRUE(isCleanedLocality(got)) << c.locality;  // what it makes is what the check takes
  }
}

// The check of a text that should be a cleaned locality (a name read back from a file): none of the
// characters EPILOCNAME replaces, only whole UTF-8 characters, at most 40 bytes.
TEST(EpilocnameTest, TheCheckOfACleanedLocalityTakesNothingElse) {
  EXPECT_TRUE(isCleanedLocality(""));
  EXPECT_TRUE(isCleanedLocality(std::string(40, 'a')));
  EXPECT_TRUE(isCleanedLocality("L'Aquila_Citt\xC3\xA0"));
  for (const std::string& text :
       {std::string(41, 'a'), std::string(".."), std::string("a/b"), std::string("a\\b"), std::string("a b"),
        std::string("a\tb"), std::string("a\x1B"), std::string("C:x"), std::string("a\0b", 3),
        std::string("Citt\xE0"), std::string("a\xC2\x85"), std::string("\xE2\x80\xA8")}) {
    EXPECT_FALSE(isCleanedLocality(text)) << text;
  }
}

}  // namespace
}  // namespace quelt
