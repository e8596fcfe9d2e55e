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
      {false, "Caf\xE9 \xA3", "Caf\xE9__", 4},  // accented letter kept, pound sign replaced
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
  }
}

}  // namespace
}  // namespace quelt
