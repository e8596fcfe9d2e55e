#include "control/correctiondirend.h"

#include <gtest/gtest.h>

#include <string>

namespace quelt {
namespace {

struct DirectionCase {
  std::string in;
  std::string out;  // trimmed
  int length;
};

TEST(CORRECTIONDIREND, EndsInOneBackslashAndReducesPairs) {
  const DirectionCase cases[] = {
      {"RUN1", "RUN1\\", 5},         {"RUN1\\", "RUN1\\", 5},  // already ends in '\': same length
      {"A\\\\B", "A\\B\\", 4},                                 // a pair inside
      {"\\\\A", "\\A\\", 3},                                   // a pair at the start loses one
      {"A\\\\\\B", "A\\\\B\\", 5},                             // a run of three becomes two
      {".\\\\RUN\\", ".\\RUN\\", 6},  // base ending in '\' joined with a folder beginning with '\'
      {"  RUN", "  RUN\\", 6},        // leading blanks stay
      {"Results", "Results\\", 8},    // case kept
  };
  for (const DirectionCase& c : cases) {
    FixedText<200> folder(c.in);
    int length = -1;
    CORRECTIONDIREND(200, folder, ' ', length);
    EXPECT_EQ(std::string(folder.head(length)), c.out) << c.in;
    EXPECT_EQ(length, c.length) << c.in;
    EXPECT_EQ(folder.view().substr(static_cast<std::size_t>(length)).find_first_not_of(' '),
              std::string::npos);
  }
}

TEST(CORRECTIONDIREND, BlankTextStaysBlankWithLengthZero) {
  FixedText<200> folder;
  int length = -1;
  CORRECTIONDIREND(200, folder, ' ', length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(folder, FixedText<200>());
}

TEST(CORRECTIONDIREND, FullTextWithoutRoomKeepsItsCharacters) {
  const std::string full(200, 'x');
  FixedText<200> folder(full);
  int length = 0;
  CORRECTIONDIREND(200, folder, ' ', length);
  EXPECT_EQ(length, 200);
  EXPECT_EQ(folder.str(), full);
}

}  // namespace
}  // namespace quelt
