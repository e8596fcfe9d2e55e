// The end of card reading: law check, completion of zero coefficients, parameters summary and
// the fields it settles.
#include "control/parameters_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "control/inputs.h"
#include "platform/program_stop.h"
#include "platform/unit_numbers.h"
#include "support/card_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::hasBlock;
using test::hasLine;
using Lines = std::vector<std::string>;

// The summary lines of "outfull.dat", from "Parameters summary" on.
Lines summary(CardRun& r) {
  // Every row after the heading stays in the returned list, so callers can match blocks inside it
  // and also use its last element as the final line the summary wrote.
  Lines lines = r.fileLines("outfull.dat");
  const int start = test::findLine(lines, " Parameters summary");
  // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function that returns
  // void. The test therefore runs on after a miss, and the empty list below keeps a start of -1
  // from forming an iterator before begin().
  EXPECT_GE(start, 0);
  return start < 0 ? Lines{} : Lines(lines.begin() + start, lines.end());
}

TEST(ParametersSummary, DifferentLawLettersStopTheRun) {
  // The two letters differ only in case, so E against e already counts as two laws.
  CardRun r("ATTLCOE   E    0.00200     1.100     5.000\nPARREGR       e\n", CardMode::administrator);
  EXPECT_EQ(r.stopStatus, kExitStopped);
  const Lines outfull = r.fileLines("outfull.dat");
  EXPECT_TRUE(hasBlock(outfull, {"", " Warning: different Regression laws for ATTLCOE and CPARREGR", "", "",
                                 " Program stop", ""}));
  // The stop comes before the summary, so a run with mixed laws leaves no heading behind.
  EXPECT_FALSE(hasLine(outfull, " Parameters summary"));
  EXPECT_TRUE(
      r.consoleHas("\n Warning: different Regression laws for ATTLCOE and CPARREGR\n\n\n Program stop\n\n"));

  // Cards that must pass: each of the two alone, where there is no second letter to disagree with,
  // and both with the same letter.
  for (const char* cards : {"ATTLCOE   S    0.00200     1.100     5.000\n", "PARREGR       E\n",
                            "ATTLCOE   E    0.00200     1.100     5.000\nPARREGR       E\n"}) {
    CardRun agree(cards, CardMode::administrator);
    EXPECT_EQ(agree.stopStatus, 0) << cards;
    EXPECT_EQ(agree.run().Ierrmod, 0) << cards;
  }
}

TEST(ParametersSummary, ZeroCoefficientsTakeTheSetOfTheLawLetter) {
  struct Case {
    const char* letter;
    const char* finalLetter;
    double mIeA;
    double linear;
    double depth;
  };
  // The card carries only a letter, so its coefficients read as zero and are filled in. A blank
  // letter takes the numbers of E but stays blank, a lower-case s takes the S set and keeps its
  // case, and the unknown X takes the E set and is itself replaced by E.
  for (const Case& c :
       {Case{" ", " ", 2.270919705558846, 0.00091, 4.487}, Case{"E", "E", 2.270919705558846, 0.00091, 4.487},
        Case{"s", "s", 2.466, 0.0085, 4.27}, Case{"X", "E", 2.270919705558846, 0.00091, 4.487}}) {
    CardRun r(std::string("ATTLCOE   ") + c.letter + "\n");
    ASSERT_EQ(r.stopStatus, 0);
    EXPECT_DOUBLE_EQ(r.run().mIeCoefA, c.mIeA) << c.letter;
    EXPECT_DOUBLE_EQ(r.ctx().location.attenuationLinear, c.linear) << c.letter;
    EXPECT_DOUBLE_EQ(r.ctx().location.attenuationDepth, c.depth) << c.letter;
    EXPECT_EQ(r.folders().lawLetter.view(), c.finalLetter) << c.letter;
  }
  // A card with any coefficient other than zero keeps all of them.
  CardRun given("ATTLCOE   E                        3.000\n");
  // 3.000 is the only number on this card. The linear term stays at 0.0 instead of becoming the
  // 0.00091 of law E, and the magnitude coefficient keeps its default 2.466 instead of 2.2709.
  EXPECT_DOUBLE_EQ(given.ctx().location.attenuationLinear, 0.0);
  EXPECT_DOUBLE_EQ(given.run().mIeCoefA, 2.466);
  // Without ATTLCOE the defaults stay, whatever PARREGR says.
  CardRun parregr("PARREGR       E\n", CardMode::administrator);
  EXPECT_DOUBLE_EQ(parregr.ctx().location.attenuationLinear, 0.0085);
  EXPECT_DOUBLE_EQ(parregr.run().mIeCoefB, 1.842);
}

TEST(ParametersSummary, AttenuationRowsAndMagnitudeTableFromCards) {
  CardRun r(
      "ATTMAG\n"
      "MAGCOEF       2\n"
      "            4.0          3.034          0.074          0.019  0.1500  1.0000   3\n"
      "            5.0          3.277          0.103            0.0  0.2500  0.5000   4\n"
      "USEMAG\n");
  // A card error would suppress the summary altogether, so it is ruled out before the rows are
  // compared.
  ASSERT_EQ(r.run().Ierrmod, 0);
  const Lines lines = summary(r);
  // The zero third coefficient of the second row is printed as blanks, not as 0.00000. No ATTLCOE
  // card is given, so the attenuation rows show the defaults.
  EXPECT_TRUE(hasBlock(
      lines,
      {" Magnitude coef: ", "", " Intensity       a              b              c    std Reg MWgt   df",
       "   4.0        3.03400        0.07400        0.01900  0.1500  1.0    3",
       "   5.0        3.27700        0.10300                 0.2500  0.5    4", "", " New weighting method ",
       "", " Atten. lg-ln  coef    : 0.850E-02     1.049     S", "", " Atten. Depth          :     4.270", "",
       " M Regr.  coef (a, b)  :     2.466     1.842"}));
  EXPECT_TRUE(hasBlock(lines, {"", " Use magnitude on event card (if not 0)"}));
  EXPECT_TRUE(hasBlock(
      lines, {"", " Compute magnitude using attenuation function ", "", " Min No. of data       :   10"}));
  EXPECT_FALSE(hasLine(lines, " Compute epicenter using attenuation function "));
}

TEST(ParametersSummary, MethodsRecountedOnlyWithAttloc) {
  // After the leading minimum, the switches stand for methods 1 onwards: the first card turns on 2
  // and 5, the second turns on 2 again. The minimum of 0 is shown as 10 in the summary.
  CardRun attloc("ATTLOC        0    0    1    0    0    1\nATTLOC        0    0    1\nWGTDIS       20\n",
                 CardMode::administrator);
  ASSERT_EQ(attloc.run().Ierrmod, 0);
  const Lines lines = summary(attloc);
  EXPECT_TRUE(hasBlock(
      lines, {"", " Compute epicenter using attenuation function ", "", " Min No. of data       :   10", "",
              " Methods used          :    2    5", " Distance wgt intvls   :   20"}));
  EXPECT_EQ(attloc.run().methodCount, 2);  // recounted: the two cards counted three switches

  CardRun methods("METHODS       2    1    1\n", CardMode::administrator);
  EXPECT_FALSE(hasLine(summary(methods), " Compute epicenter using attenuation function "));
  EXPECT_EQ(methods.run().methodCount, 2);
}

TEST(ParametersSummary, SettledFieldsAndOutputLevel) {
  // Both AZPAR values get adjusted: the 0 becomes a minimum of 3 points, and 9 decrements are cut
  // to 8, which the summary row says.
  CardRun r("AZPAR         0    9\nOUTPUT        3\nOUTLOOK\n");
  const Lines lines = summary(r);
  EXPECT_TRUE(hasBlock(
      lines, {"", " Output file OUTLOOK.DAT", "", " Azimuth algorithm parameters:", "",
              " Min No. of points     :    3", " Max No. of decrements :    8 (input value reduced)"}));
  EXPECT_EQ(r.run().azimuthMaxDecrements, 8);
  EXPECT_EQ(lines.back(), " Max No. of decrements :    8 (input value reduced)");  // no level line at 3
  // Level 3 directs the numerical output to the unit of outfull.dat; the loop below shows levels 0
  // to 2 going to the sink unit instead.
  EXPECT_EQ(r.ctx().numerics.outputUnit, r.run().unitWords.outfull);
  EXPECT_FALSE(r.run().bootstrapFilesWanted);
  // The card file is closed once the summary has been written; after a card error it is still
  // open, as the last test checks.
  EXPECT_FALSE(r.ctx().units.isOpen(r.run().unitWords.inpparm));

  for (const auto& [level, text] : std::vector<std::pair<std::string, std::string>>{
           {"0", " No output"}, {"1", " Normal output"}, {"2", " Extended output"}}) {
    CardRun c("OUTPUT        " + level + "\n");
    EXPECT_EQ(summary(c).back(), text) << level;
    EXPECT_EQ(c.ctx().numerics.outputUnit, kIntcorOrLibrarySinkUnit) << level;
  }
}

TEST(ParametersSummary, BootstrapRows) {
  // The card gives the minimum number of data, then the samples, then a factor per datum. A factor
  // of 0.0 leaves the samples row at a plain 100, while 0.25 adds the ndata term to it.
  CardRun r("BTSTRP       20  100  0.0\n");
  EXPECT_TRUE(hasBlock(summary(r), {"", " Bootstrap enabled ", "", " No. of bstrp samples  : 100",
                                    " Minimum number of data:  20"}));
  EXPECT_TRUE(r.run().bootstrapFilesWanted);
  CardRun factor("BTSTRP       20  100 0.25\n");
  EXPECT_TRUE(hasLine(summary(factor), " No. of bstrp samples  : 100 + ndata* 0.25"));
}

TEST(ParametersSummary, CalibrationLines) {
  // Both calibrations are asked for in one run, so the block also fixes the order of their two
  // lines.
  CardRun r("COMPCOEF\nCOMPCATT\n");
  EXPECT_TRUE(
      hasBlock(summary(r), {"", " Compute coefficients for  magnitude using Sibol et al (1987)formula", "",
                            " Compute coefficients for  magnitude using attenuation function"}));
}

TEST(ParametersSummary, CardErrorsWriteOnlyTheClosingLine) {
  // A letter where the output level belongs is a card error: it sets Ierrmod.
  CardRun r("OUTPUT        x\n");
  EXPECT_EQ(r.run().Ierrmod, 1);
  const Lines lines = r.fileLines("outfull.dat");
  EXPECT_FALSE(hasLine(lines, " Parameters summary"));
  // Comparing the last three lines proves that nothing follows the closing line in the file.
  EXPECT_EQ(Lines(lines.end() - 3, lines.end()), (Lines{"", " End of Input Cards ", ""}));
  EXPECT_TRUE(r.ctx().units.isOpen(r.run().unitWords.inpparm));
}

}  // namespace
}  // namespace quelt
