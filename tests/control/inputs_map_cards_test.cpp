// MAPINFO and GMT cards: 24 switches from the digits of three numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/inputs.h"
#include "support/card_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::switchesOn;

TEST(MapCards, DigitsSelectTheirFamilies) {
  struct Case {
    const char* card;
    CardMode mode;
    std::vector<int> mapinfo;
  };
  const std::vector<Case> cases = {
      {"MAPINFO   1100100", CardMode::plain, {1, 2, 3, 8}},
      {"MAPINFO   1100100", CardMode::administrator, {1, 2, 3, 8}},
      // The plain digits are all the first number gives without the administrator mode.
      {"MAPINFO   1111111 11111111 11111111", CardMode::plain, {1, 2, 3, 5, 6, 8}},
      {"MAPINFO   1111111 11111111 11111111",
       CardMode::administrator,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      // Second number: ellipse, boxes, magnitude box, fan; odd digits summary, even per earthquake.
      {"MAPINFO   0000000 10000001 01000010", CardMode::administrator, {1, 9, 14, 18, 21}},
      {"MAPINFO   0000000 00100100 00011000", CardMode::administrator, {1, 11, 16, 20, 23}},
      // Digits other than 1 switch nothing; a card that selects nothing is off.
      {"MAPINFO   2200200", CardMode::plain, {}},
      {"MAPINFO", CardMode::plain, {}},
      {"MAPINFO   -100000", CardMode::plain, {}},
      // Fewer digits count from the right: 11 is digits 6 and 7.
      {"MAPINFO   11", CardMode::administrator, {1, 4, 7}},
      {"MAPINFO   11", CardMode::plain, {}},
  };
  for (const Case& c : cases) {
    CardRun r(std::string(c.card) + "\n", c.mode);
    EXPECT_EQ(r.run().Ierrmod, 0) << c.card;
    EXPECT_EQ(switchesOn(r.run().mapinfoSwitches), c.mapinfo) << c.card;
    EXPECT_EQ(switchesOn(r.run().gmtSwitches), std::vector<int>{}) << c.card;
  }
}

TEST(MapCards, GmtIsComparedOnThreeCharactersAndTheLastCardCounts) {
  CardRun r("GMTX      0000011\nMAPINFO   1000000\nMAPINFO   0100000\n", CardMode::administrator);
  EXPECT_EQ(switchesOn(r.run().gmtSwitches), (std::vector<int>{1, 4, 7}));
  EXPECT_EQ(switchesOn(r.run().mapinfoSwitches), (std::vector<int>{1, 3}));

  CardRun plain("GMT       0000011\n");  // selects nothing without the administrator mode
  EXPECT_EQ(switchesOn(plain.run().gmtSwitches), std::vector<int>{});
}

TEST(MapCards, UnreadableNumberIsABadValueEvenWithoutTheAdministratorMode) {
  CardRun r("MAPINFO   1100100 1x000000\n");
  EXPECT_EQ(r.run().Ierrmod, 1);
  EXPECT_TRUE(r.consoleHas(" ICODE N.           2 MAPINFO    CODE -1100100 1x000000"));
  EXPECT_EQ(switchesOn(r.run().mapinfoSwitches), std::vector<int>{1});  // given, nothing selected
}

}  // namespace
}  // namespace quelt
