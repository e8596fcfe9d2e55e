// Pass-2 cards of the methods, output levels and switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/inputs.h"
#include "support/card_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;

// Runs short card texts through CardRun and checks the RunParameters they leave, plus console text
// for refusals and the location values for ATTLCOE. Ierrmod tells the outcome: 0 when the cards
// were taken, 1 when one was refused. Cards that need the administrator mode are given
// CardMode::administrator, and the last test shows one of them refused without it. enabled() lists
// the indices set in methodEnabled, so one comparison catches both missing and surplus methods.
// Index 0 is in every expected list, even after a refused METHODS card, so the choices a card
// makes show only from index 1 up.
std::vector<int> enabled(const RunParameters& run) {
  std::vector<int> methods;
  for (int m = 0; m < kMethodCount; ++m) {
    if (run.methodEnabled[static_cast<std::size_t>(m)]) methods.push_back(m);
  }
  return methods;
}

TEST(MethodCards, SelmagOutputAndAzpar) {
  struct Case {
    const char* cards;
    double boxMagnitude;
    int outputLevel;
    int minPoints;
    int maxDecrements;
  };
  // 550 without a point reads as 5.50, while the written point in 5.5 wins over the implied
  // decimals. The other cases pin fallbacks: SELMAG alone still turns the boxes on, with magnitude
  // 0.0, and AZPAR keeps 3 points for a 0 and 4 decrements for -2.
  for (const Case& c :
       {Case{"SELMAG      550\n", 5.5, 1, 3, 4},  // F5.2: two implied decimals
        Case{"SELMAG    5.5\nOUTPUT\n", 5.5, 0, 3, 4}, Case{"SELMAG\nAZPAR         0    6\n", 0.0, 1, 3, 6},
        Case{"AZPAR         5   -2\n", 0.0, 1, 5, 4}}) {
    CardRun r(c.cards);
    ASSERT_EQ(r.run().Ierrmod, 0) << c.cards;
    // Expected from the card's name rather than its value, because a SELMAG without a number must
    // set the flag too.
    EXPECT_EQ(r.run().boxesAboveMagnitude, std::string_view(c.cards).starts_with("SELMAG")) << c.cards;
    EXPECT_DOUBLE_EQ(r.run().boxMagnitudeMin, c.boxMagnitude) << c.cards;
    EXPECT_EQ(r.run().outputLevel, c.outputLevel) << c.cards;
    EXPECT_EQ(r.run().azimuthMinPoints, c.minPoints) << c.cards;
    EXPECT_EQ(r.run().azimuthMaxDecrements, c.maxDecrements) << c.cards;
  }
}

TEST(MethodCards, AttlocSwitchesAndBounds) {
  // No switch: method 4. r1 is the longitude bound, r2 the latitude bound.
  CardRun none(test::padded("ATTLOC       12", 45) + "       0.0       1.5\n");
  const RunParameters& run = none.run();
  ASSERT_EQ(run.Ierrmod, 0);
  EXPECT_TRUE(run.attenuationLocation);
  EXPECT_EQ(run.attLocMinData, 12);
  EXPECT_EQ(enabled(run), (std::vector<int>{0, 4}));
  EXPECT_EQ(run.lastMethod, 4);
  EXPECT_DOUBLE_EQ(run.attLocParameters[kAttLocLongitudeRange], 2.0);  // 0.0 keeps the bound
  EXPECT_DOUBLE_EQ(run.attLocParameters[kAttLocLatitudeRange], 1.5);
  EXPECT_DOUBLE_EQ(run.attLocParameters[kAttLocMaxDepth], 250.0);

  // The first number, 0, leaves the minimum at 10. The six switches 1 0 1 0 0 0 then select
  // methods 1 and 3, and the bounds follow from column 46 on.
  CardRun two("ATTLOC        0    1    0    1    0    0    0       3.0       0.5      40.0\n");
  EXPECT_EQ(enabled(two.run()), (std::vector<int>{0, 1, 3}));
  // Counts the switched methods only, so index 0 is left out: two here, though enabled() lists
  // three.
  EXPECT_EQ(two.run().methodCount, 2);
  EXPECT_EQ(two.run().lastMethod, 3);
  EXPECT_EQ(two.run().attLocMinData, 10);
  EXPECT_DOUBLE_EQ(two.run().attLocParameters[kAttLocLongitudeRange], 3.0);
  EXPECT_DOUBLE_EQ(two.run().attLocParameters[kAttLocLatitudeRange], 0.5);
  EXPECT_DOUBLE_EQ(two.run().attLocParameters[kAttLocMaxDepth], 40.0);

  // A second card counts its switches again; the end of the cards recounts the methods.
  CardRun again("ATTLOC        0    0    1\nATTLOC        0    0    1\n");
  // Two identical cards must still give 1; a count carried over from the first card would give 2.
  EXPECT_EQ(again.run().methodCount, 1);
  EXPECT_EQ(enabled(again.run()), (std::vector<int>{0, 2}));
}

TEST(MethodCards, MethodsCard) {
  CardRun r("METHODS       3    1    0    1\n", CardMode::administrator);
  ASSERT_EQ(r.run().Ierrmod, 0);
  EXPECT_EQ(enabled(r.run()), (std::vector<int>{0, 1, 3}));
  // The count is the card's own first number, 3, which says how many switches follow; it is not
  // the number switched on, which is two.
  EXPECT_EQ(r.run().methodCount, 3);
  EXPECT_EQ(r.run().lastMethod, 3);

  CardRun none("METHODS      -1\n", CardMode::administrator);
  // A negative count is kept as it is and switches on no method.
  EXPECT_EQ(none.run().methodCount, -1);
  EXPECT_EQ(enabled(none.run()), (std::vector<int>{0}));

  // Only six methods exist: a larger count is a bad value, never a write past the table.
  CardRun tooMany("METHODS       7    1    1    1    1    1    1    1\n", CardMode::administrator);
  EXPECT_EQ(tooMany.run().Ierrmod, 1);
  EXPECT_TRUE(tooMany.consoleHas("METHODS    CODE -"));
  EXPECT_EQ(enabled(tooMany.run()), (std::vector<int>{0}));
}

TEST(MethodCards, WgtdisAndMetregrCorrections) {
  struct Case {
    const char* value;
    int intervals;
  };
  // Zero and negative values fall back to 10 intervals, values above 50 are cut to 50, and 30
  // passes unchanged.
  for (const Case& c : {Case{"    0", 10}, Case{"   75", 50}, Case{"   30", 30}, Case{"   -4", 10}}) {
    CardRun r(std::string("WGTDIS    ") + c.value + "\n", CardMode::administrator);
    EXPECT_EQ(r.run().distanceWeightIntervals, c.intervals) << c.value;
  }
  CardRun keep("METREGR       2\n", CardMode::administrator);
  // 2 is not taken as a method and the value stays 1, without this test asking for an error; the 0
  // below shows that the card can change it.
  EXPECT_EQ(keep.run().regressionMethod, 1);
  CardRun change("METREGR       0\nATTMAG       15\nAPPEND\nMULTIPLE\nDEPTH\n", CardMode::administrator);
  EXPECT_EQ(change.run().Ierrmod, 0);
  EXPECT_EQ(change.run().regressionMethod, 0);
  EXPECT_TRUE(change.run().attenuationMagnitude);
  EXPECT_EQ(change.run().attMagMinData, 15);
  EXPECT_TRUE(change.run().appendMode);
}

TEST(MethodCards, LawLettersOfAttlcoeAndParregr) {
  CardRun attlcoe("ATTLCOE   S    0.00200     1.100     5.000   9.9 more values\n");
  ASSERT_EQ(attlcoe.run().Ierrmod, 0);
  EXPECT_EQ(attlcoe.run().cardLawLetters[kAttlcoeLetter].view(), "S");
  // The two cards have separate letter slots, so ATTLCOE alone must leave the PARREGR one blank.
  EXPECT_EQ(attlcoe.run().cardLawLetters[kParregrLetter].view(), " ");
  EXPECT_DOUBLE_EQ(attlcoe.ctx().location.attenuationLinear, 0.002);
  EXPECT_DOUBLE_EQ(attlcoe.ctx().location.attenuationLog, 1.1);
  EXPECT_DOUBLE_EQ(attlcoe.ctx().location.attenuationDepth, 5.0);

  // PARREGR reads column 15 (a letter in another column is refused: INPUTS tests); the letter keeps
  // its case.
  CardRun both("ATTLCOE   e    0.00200     1.100     5.000\nPARREGR       e\n", CardMode::administrator);
  ASSERT_EQ(both.run().Ierrmod, 0);
  EXPECT_EQ(both.run().cardLawLetters[kAttlcoeLetter].view(), "e");
  EXPECT_EQ(both.run().cardLawLetters[kParregrLetter].view(), "e");
  // When both cards give a letter, the folder record must carry it as well, in the same case.
  EXPECT_EQ(both.folders().lawLetter.view(), "e");
}

TEST(MethodCards, GatesOfVersionAndAdministratorMode) {
  // Under VERS3 these names must be reported as unknown even in the administrator mode, so the
  // version gate is tested apart from the mode gate.
  const std::vector<std::string> version4 = {"ATTLOC", "ATTLCOE", "ATTMAG",  "WGTDIS",
                                             "DEPTH",  "METHODS", "METREGR", "PARREGR"};
  std::string cards = "VERS3\n";
  for (const std::string& card : version4) cards += card + "\n";
  CardRun v3(cards, CardMode::administrator);
  EXPECT_FALSE(v3.run().version4);
  for (const std::string& card : version4) {
    EXPECT_TRUE(v3.consoleHas(" unrecognized parameter card: " + test::padded(card, 10) + "\n")) << card;
  }
  // The report alone is not enough: the ATTLOC in the list must also have had no effect.
  EXPECT_FALSE(v3.run().attenuationLocation);

  CardRun plain("DEPTH\n");
  EXPECT_EQ(plain.run().Ierrmod, 1);
  CardRun admin("DEPTH\n", CardMode::administrator);
  EXPECT_EQ(admin.run().Ierrmod, 0);
}

}  // namespace
}  // namespace quelt
