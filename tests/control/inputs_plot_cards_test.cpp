// Pass-2 cards of the plot set-up and the bootstrap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "control/inputs.h"
#include "support/card_run.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::dateLine;
using test::padded;
using test::switchesOn;

TEST(PlotCards, SetupTextsAndSwitches) {
  CardRun r(
      "SETGS\n"
      "SETGMT    C:\\GMT\\gmtenv.bat\n"
      "PATHDEM   D:\\relief\\italy.grd\n"
      "GSEPS\nGSBMPX\nGSJPG\nGSPDF\nBEWXYZ\nMEEP\nTECSTYLE\nSTATREAD\nSECBTSTRP\n",
      CardMode::administrator);
  const RunParameters& run = r.run();
  ASSERT_EQ(run.Ierrmod, 0) << r.console();
  EXPECT_TRUE(run.ghostscriptGiven);
  EXPECT_EQ(run.ghostscriptCommand.view(), std::string(200, ' '));  // SETGS alone: blank
  EXPECT_TRUE(run.gmtEnvGiven);
  EXPECT_EQ(run.gmtEnvBatch.head(run.gmtEnvBatchLength), "C:\\GMT\\gmtenv.bat");
  EXPECT_EQ(run.demPath.head(run.demPathLength), "D:\\relief\\italy.grd");
  EXPECT_EQ(run.ghostscriptFormats, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_TRUE(run.bewMethod);
  EXPECT_TRUE(run.meepOption);
  EXPECT_TRUE(run.tecStyle);
  EXPECT_TRUE(run.statRead);
  EXPECT_TRUE(run.secondaryBootstrap);

  CardRun bw("B&W\n");
  EXPECT_TRUE(bw.run().bewMethod);
  CardRun defaults("OUTPUT        1\n");
  EXPECT_EQ(defaults.run().gmtEnvBatch.head(defaults.run().gmtEnvBatchLength), "gmtenv.bat");
  EXPECT_EQ(defaults.run().ghostscriptCommand.head(11), "ghostscript");
}

// The relief path goes into batch lines: characters that change what a batch line does are
// refused (so are they in the folder and file cards of pass 1).
TEST(PlotCards, PathCardsRefuseBatchCharacters) {
  for (const char* card : {"PATHDEM   D:\\relief & del *.*\n", "PATHDEM   a|b\n", "PATHDEM   x%PATH%\n",
                           "PATHDEM   a^b\n", "PATHDEM   a<b\n", "PATHDEM   a>b\n", "PATHDEM   a\tb\n"}) {
    CardRun r(card, CardMode::administrator);
    EXPECT_EQ(r.run().Ierrmod, 1) << card;
    EXPECT_TRUE(r.consoleHas("PATHDEM    CODE -")) << card;
    EXPECT_EQ(r.run().demPathLength, 0) << card;
  }
  for (const char* card :
       {"PATHCD    C:\\a&b\n", "OUTFOLDER RUN|1\n", "INPFOLDER in>put\n", "FILE      data%1.dat\n"}) {
    CardRun r(card);
    EXPECT_EQ(r.run().Ierrmod, 1) << card;
    EXPECT_TRUE(r.consoleHas(" CODE -")) << card;
  }
  CardRun kept("PATHCD    C:\\a&b\nFILE      data%1.dat\n");
  EXPECT_EQ(kept.run().inputFileName.head(kept.run().inputFileNameLength), "input.dat");
  EXPECT_EQ(kept.run().basePath.head(kept.run().basePathLength), ".\\");
  // A double quote cannot be part of a folder name, and would turn the rest of a batch line into
  // quoted text.
  CardRun quote("OUTFOLDER My\"Out\n");
  EXPECT_EQ(quote.run().Ierrmod, 1);
  EXPECT_TRUE(
      quote.consoleHas(" OUTFOLDER (line 1 of inpparm.dat): \"\"\" (column 13) refused: a folder or file "
                       "name cannot hold it"));
}

// A control character of UTF-8 in a folder card (a C1 control such as CSI, which a terminal takes
// as ESC [, or a line separator) is refused as ESC is; letters of UTF-8 or Latin-1, the no-break
// space and a lone byte 0x9B (a Latin-1 character) are a folder's name.
TEST(PlotCards, FolderCardsRefuseTheControlCharactersOfUtf8) {
  struct Case {
    std::string card;
    const char* reason;  // nullptr: taken
  };
  const Case cases[] = {
      {"OUTFOLDER RUN\xC2\x9B"
       "2J\n",
       " OUTFOLDER (line 1 of inpparm.dat): the control character U+009B refused"},
      {"OUTFOLDER RUN\xE2\x80\xA8x\n",
       " OUTFOLDER (line 1 of inpparm.dat): the control character U+2028 refused"},
      {"INPFOLDER in\xC2\x85put\n",
       " INPFOLDER (line 1 of inpparm.dat): the control character U+0085 refused"},
      {"OUTFOLDER RUN\x1B[2J\n",
       " OUTFOLDER (line 1 of inpparm.dat): the control character 0x1B (column 14) refused"},
      {"OUTFOLDER R\xC3\xA9sultats\n", nullptr},
      {"OUTFOLDER R\xE9sultats\n", nullptr},
      {"OUTFOLDER RUN\x9B"
       "2\n",
       nullptr},
      {"OUTFOLDER RUN\xC2\xA0"
       "2\n",
       nullptr},
  };
  for (const Case& c : cases) {
    CardRun r(c.card);
    if (c.reason == nullptr) {
      EXPECT_EQ(r.run().Ierrmod, 0) << c.card << r.console();
      EXPECT_EQ(std::string(r.folders().outputFolder.text.head(r.folders().outputFolder.length)),
                c.card.substr(10, c.card.size() - 11) + "\\")
          << c.card;
    } else {
      EXPECT_EQ(r.run().Ierrmod, 1) << c.card;
      EXPECT_TRUE(r.consoleHas(c.reason)) << c.card << r.console();
    }
  }
}

// The Ghostscript line and the call of the GMT environment batch stand at the top of every batch:
// characters that would add commands to them are refused, and the report says which and why.
TEST(PlotCards, SetgsAndSetgmtRefuseCommandCharacters) {
  struct Case {
    const char* card;
    const char* reason;
  };
  const Case cases[] = {
      {"SETGS     gswin64c & calc\n",
       " SETGS (line 2 of inpparm.dat): \"&\" (column 20) refused: the value goes into batch lines, where "
       "cmd would act on it"},
      {"SETGMT    gmtenv.bat & calc.exe\n",
       " SETGMT (line 2 of inpparm.dat): \"&\" (column 22) refused: the value goes into batch lines, where "
       "cmd would act on it"},
      {"SETGMT    env.bat|more\n", " SETGMT (line 2 of inpparm.dat): \"|\" (column 18) refused"},
      {"SETGMT    env.bat > x\n", " SETGMT (line 2 of inpparm.dat): \">\" (column 19) refused"},
      {"SETGS     gs%x%\n", " SETGS (line 2 of inpparm.dat): \"%\" (column 13) refused"},
      {"SETGS     gs^\n", " SETGS (line 2 of inpparm.dat): \"^\" (column 13) refused"},
      {"SETGMT    env\x1A.bat\n",
       " SETGMT (line 2 of inpparm.dat): the control character 0x1A (column 14) refused"},
      {"PATHDEM   D:\\dem&calc\n", " PATHDEM (line 2 of inpparm.dat): \"&\" (column 17) refused"},
      // A lone double quote would turn the rest of the line into quoted text.
      {"SETGS     gs\"q\n",
       " SETGS (line 2 of inpparm.dat): \"\"\" (column 13) refused: a double quote without its pair turns "
       "the rest of a batch line into quoted "
       "text"},
      {"SETGMT    \"C:\\GMT 4\\gmtenv.bat\n",
       " SETGMT (line 2 of inpparm.dat): \"\"\" (column 11) refused: a double quote without its pair"},
      {"SETGS     GS=\"C:\\gs\\gs.exe\" \"x\n", " SETGS (line 2 of inpparm.dat): \"\"\" (column 29) refused"},
  };
  for (const Case& c : cases) {
    CardRun r(c.card, CardMode::administrator);
    EXPECT_EQ(r.run().Ierrmod, 1) << c.card;
    EXPECT_TRUE(r.consoleHas(" CODE -")) << c.card << r.console();
    EXPECT_TRUE(r.consoleHas(c.reason)) << c.card << r.console();
    EXPECT_FALSE(r.run().ghostscriptGiven) << c.card;
    EXPECT_FALSE(r.run().gmtEnvGiven) << c.card;
  }
  // Blanks and quotes are the user's to write: the call line quotes a name with a blank itself.
  CardRun taken("SETGS     GS=C:\\Program Files\\gs\\gswin64c.exe\nSETGMT    \"C:\\GMT 4\\gmtenv.bat\"\n",
                CardMode::administrator);
  EXPECT_EQ(taken.run().Ierrmod, 0) << taken.console();
  EXPECT_TRUE(taken.run().ghostscriptGiven);
  EXPECT_TRUE(taken.run().gmtEnvGiven);
}

TEST(PlotCards, ArrotStepAndDirection) {
  struct Case {
    const char* card;
    double step;
    char direction;
    const char* message;
  };
  // The step in columns 13-17, the direction in column 18.
  for (const Case& c : {Case{"  0.5-", 0.5, '-', " WARNING: rounding to the lower degree "},
                        Case{"    1+", 1.0, '+', " WARNING: rounding to the high  degree "},
                        Case{" 0.75 ", 0.5, ' ', " WARNING: ARROT > 0.5   0.750000000000000       -> 0.5 "},
                        Case{" 0.25x", 0.25, 'x', nullptr}}) {
    CardRun r("ARROT       " + std::string(c.card) + "\n", CardMode::administrator);
    ASSERT_EQ(r.run().Ierrmod, 0) << c.card;
    EXPECT_TRUE(r.run().intensityRounding);
    EXPECT_DOUBLE_EQ(r.run().intensityRoundingStep, c.step) << c.card;
    EXPECT_EQ(r.run().intensityRoundingDirection[0], c.direction) << c.card;
    if (c.message != nullptr) {
      EXPECT_TRUE(r.consoleHas(c.message)) << c.card << "\n" << r.console();
    }
    EXPECT_FALSE(c.message == nullptr && r.consoleHas("WARNING: rounding")) << c.card;
  }
  CardRun bad("ARROT         0.x\n", CardMode::administrator);
  EXPECT_EQ(bad.run().Ierrmod, 1);
}

TEST(PlotCards, Ellipcl) {
  for (const auto& [value, stored] :
       std::vector<std::pair<std::string, double>>{{"7.5", 5.0}, {"0", 1.0}, {"-1", 1.0}, {"0.95", 0.95}}) {
    CardRun r("ELLIPCL   " + value + "\n");
    EXPECT_DOUBLE_EQ(r.run().ellipseConfidence, stored) << value;
  }
}

TEST(PlotCards, BtstrpShortForm) {
  CardRun r("BTSTRP       20  100  0.0\n");
  EXPECT_TRUE(r.run().bootstrapEnabled);
  EXPECT_EQ(r.run().bootstrapMinData, 20);
  EXPECT_EQ(r.run().bootstrapSamples, 100);
  EXPECT_DOUBLE_EQ(r.run().bootstrapDataFactor, 0.0);

  CardRun onlyMin("BTSTRP       20    0  0.0\n");
  EXPECT_EQ(onlyMin.run().bootstrapMinData, 20);
  EXPECT_EQ(onlyMin.run().bootstrapSamples, 50);
  EXPECT_DOUBLE_EQ(onlyMin.run().bootstrapDataFactor, 0.5);

  // "ALL" is not the long form (the columns are not upper-cased, nor compared in capitals).
  CardRun capitals(padded("BTSTRP       30", 42) + "ALL\n");
  EXPECT_EQ(capitals.run().bootstrapMinData, 30);
  EXPECT_EQ(capitals.run().bootstrapSelection.view(), "   ");

  // A calibration run keeps bootstrap off.
  CardRun calibration("COMPCOEF\nBTSTRP       20  100  0.0\n");
  EXPECT_FALSE(calibration.run().bootstrapEnabled);
  EXPECT_EQ(calibration.run().bootstrapSamples, 100);
}

TEST(PlotCards, BtstrpLongFormAndSelectionBlock) {
  const std::string card = "BTSTRP      200  0.7  abc       1.5   15  sel\n";
  CardRun r(card + "BSELECTIONB%    3    2\n# skipped\n" + dateLine("EVENTSB%", "1997 09 26 09 40") +
            dateLine("eventsb%", "2016 08 24 01 36") + dateLine("", "") + "OUTPUT        2\n");
  const RunParameters& run = r.run();
  ASSERT_EQ(run.Ierrmod, 0) << r.console();
  EXPECT_EQ(run.bootstrapSamples, 200);
  EXPECT_DOUBLE_EQ(run.bootstrapParameter, 0.7);
  EXPECT_EQ(run.bootstrapOptionText.view(), "abc");
  EXPECT_DOUBLE_EQ(run.bootstrapDataFactor, 1.5);
  EXPECT_EQ(run.bootstrapMinData, 15);
  EXPECT_EQ(run.bootstrapSelection.view(), "sel");
  EXPECT_EQ(run.bootstrapEventCount, 3);
  EXPECT_EQ(run.bootstrapEventDates[0].year, 1997);
  EXPECT_EQ(run.bootstrapEventDates[1].year, 2016);  // lower case: an entry, not counted
  EXPECT_EQ(run.bootstrapEventDates[2].year, 0);     // an empty line is an entry of zeros
  EXPECT_EQ(run.bootstrapEventDates[2].month, 0);
  EXPECT_EQ(run.outputLevel, 2);

  // The maximum: the third EVENTSB% line stops the block; the next line is a card again.
  CardRun limited(card + "BSELECTIONB%    3    2\n" + dateLine("EVENTSB%", "1997 09 26 09 40") +
                  dateLine("EVENTSB%", "2016 08 24 01 36") + dateLine("EVENTSB%", "2009 04 06 01 32") +
                  "OUTPUT        2\n");
  EXPECT_EQ(limited.run().Ierrmod, 0);
  EXPECT_TRUE(limited.consoleHas("\n\n WARNING!: Max Bootstrap Single Events must be <=            2\n\n"));
  EXPECT_EQ(limited.run().bootstrapEventCount, 3);
  EXPECT_EQ(limited.run().bootstrapEventDates[1].year, 2016);
  EXPECT_EQ(limited.run().bootstrapEventDates[2].year, 0);
  EXPECT_EQ(limited.run().outputLevel, 2);

  // A count above the table, or an unreadable one: bad-value report of the card, then the line named
  // by its number and columns, never by its text.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"BSELECTIONB% 2501    2\n",
       "the number of dates (columns 13-17) is above 2500, the most that a selection holds"},
      {"BSELECTIONB%   x3    2\n",
       "columns 13-17 (I5) hold no whole number that can be read: column 16 holds a letter; a whole number "
       "is written in digits and a sign"}};
  for (const auto& [selection, why] : refused) {
    CardRun bad(card + selection);
    EXPECT_EQ(bad.run().Ierrmod, 1) << selection;
    EXPECT_TRUE(bad.consoleHas("BTSTRP     CODE -")) << selection;
    EXPECT_TRUE(bad.consoleHas(" BSELECTIONB% line (line 2 of inpparm.dat): " + why + "\n")) << bad.console();
    EXPECT_FALSE(bad.consoleHas("BSELECTIONB%  ")) << selection;
    EXPECT_EQ(bad.run().bootstrapEventCount, 0) << selection;
  }

  // An end of the file inside the block is the normal end of the cards.
  CardRun shortBlock(card + "BSELECTIONB%    3    3\n");
  EXPECT_EQ(shortBlock.run().Ierrmod, 0);
  EXPECT_EQ(shortBlock.run().bootstrapEventCount, 3);
}

TEST(PlotCards, PaletteRanges) {
  CardRun r("PALETTEA     1  90   2\nPALETTEP    10 100   5\n", CardMode::administrator);
  ASSERT_EQ(r.run().Ierrmod, 0);
  EXPECT_EQ(r.run().anglePaletteRange.view(), "001/090/002");
  EXPECT_EQ(r.run().percentPaletteRange.view(), "010/100/005");
  // A negative number cannot be written in three digits: refused, not stored as asterisks.
  CardRun negative("PALETTEA    -5  90   2\n", CardMode::administrator);
  EXPECT_EQ(negative.run().Ierrmod, 1);
  EXPECT_EQ(negative.run().anglePaletteRange.view(), "           ");
  // A step of 0 gives a palette without rows, a range of more than 360 samples one that is cut;
  // a range of one sample has no row either. 0/720/2 takes 361 samples, 0/718/2 takes 360.
  for (const char* card : {"PALETTEA     0 100   0\n", "PALETTEP     0 999   1\n", "PALETTEA     0 720   2\n",
                           "PALETTEP     0   0   1\n"}) {
    CardRun refused(card, CardMode::administrator);
    EXPECT_EQ(refused.run().Ierrmod, 1) << card;
    EXPECT_TRUE(refused.consoleHas(" CODE -")) << card;
    EXPECT_EQ(refused.run().anglePaletteRange.view(), "           ") << card;
    EXPECT_EQ(refused.run().percentPaletteRange.view(), "           ") << card;
  }
  CardRun widest("PALETTEA     0 718   2\n", CardMode::administrator);
  EXPECT_EQ(widest.run().Ierrmod, 0);
  EXPECT_EQ(widest.run().anglePaletteRange.view(), "000/718/002");
  // The three numbers are set off by blanks, in the columns the card reads; the form with slashes,
  // which the card stores, puts a slash in the columns between them and is refused.
  CardRun blanks("PALETTEP   000 100 010\n", CardMode::administrator);
  EXPECT_EQ(blanks.run().Ierrmod, 0);
  EXPECT_EQ(blanks.run().percentPaletteRange.view(), "000/100/010");
  CardRun slashes("PALETTEP   000/100/010\n", CardMode::administrator);
  EXPECT_EQ(slashes.run().Ierrmod, 1);
  EXPECT_EQ(slashes.run().percentPaletteRange.view(), "           ");
  EXPECT_TRUE(
      slashes.consoleHas(" PALETTEP (line 2 of inpparm.dat): the value \"000/\" (columns 12-15) runs "
                         "across the border of the field of columns 12-14 into column 15, which is not read"))
      << slashes.console();
}

TEST(PlotCards, BootstrapMapSwitches) {
  struct Case {
    const char* card;
    std::vector<int> switches;
  };
  for (const Case& c : {Case{"BMAPINFO  1000000        0", {1, 2}}, Case{"BMAPINFO  2000000        0", {}},
                        Case{"BMAPINFO  11", {1, 4, 7}},
                        Case{"BMAPINFO  0000000 11111111", {1, 9, 10, 11, 12, 13, 14, 15, 16}},
                        Case{"BMAPINFO  0000000 01000000", {1, 13}}}) {
    CardRun r(std::string(c.card) + "\n", CardMode::administrator);
    EXPECT_EQ(switchesOn(r.run().bootstrapMapinfoSwitches), c.switches) << c.card;
  }
  CardRun gmt("BGMT      0010000\n", CardMode::administrator);
  EXPECT_EQ(switchesOn(gmt.run().bootstrapGmtSwitches), (std::vector<int>{1, 5}));
  CardRun plain("BGMT      0010000\n");
  EXPECT_EQ(plain.run().Ierrmod, 1);  // needs the administrator mode
}

}  // namespace
}  // namespace quelt
