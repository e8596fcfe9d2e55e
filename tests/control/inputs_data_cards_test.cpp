// Pass-2 cards of the input data, the coefficients and the selections.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/inputs.h"
#include "run/run_context.h"
#include "support/card_run.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::CardMode;
using test::CardRun;
using test::dateLine;
using test::padded;

TEST(DataCards, FormatsKeepTheirWholeTextAndLaterCardsLeaveThem) {
  std::string format = "(i5,5i2,15x,a20,1x,f5.1,1x,i5";
  for (int k = 0; k < 53; ++k) format += ",1x";
  format += " )";  // 190 characters, a format that reads the headers
  CardRun r("FORMATE   " + format + "\nFORMATI   (2f7.3,1x,a5)\nFILE      other.dat\nTHRMAG    4.5\n");
  EXPECT_EQ(r.run().Ierrmod, 0);
  EXPECT_EQ(r.run().eventFormat.view(), format + std::string(10, ' '));
  EXPECT_EQ(r.run().intensityFormat.view(), padded("(2f7.3,1x,a5)"));
}

TEST(DataCards, MagcoefRowsFillTheTableAndTheRowAfter) {
  std::string cards = "magcoef      16\n";  // lower case is the same card
  for (int i = 1; i <= 16; ++i) {
    const std::string intensity = std::to_string(i) + ".5";  // right-aligned: pass 1 sees a comment
    cards += std::string(15 - intensity.size(), ' ') + intensity +
             "          3.000          0.100          0.010  0.2000  1.0000   " + std::to_string(i % 10) +
             "\n";
  }
  cards += "OUTPUT        1\n";
  CardRun r(cards);
  const RunParameters& run = r.run();
  ASSERT_EQ(run.Ierrmod, 0) << r.console();
  EXPECT_EQ(run.magClassCount, 16);
  EXPECT_DOUBLE_EQ(run.magClassIntensity[15], 16.5);
  EXPECT_DOUBLE_EQ(run.magClassIntensity[16], 17.0);  // row 17: row 16 + 0.5
  EXPECT_DOUBLE_EQ(run.magClassIntensity[17], 0.0);   // rows 18 to 22 as they were
  EXPECT_DOUBLE_EQ(run.magClassCoefficients[16][kMagCoefA], 0.0);
  EXPECT_EQ(run.magClassReg[8], 9);
  EXPECT_EQ(run.outputLevel, 1);  // the card after the rows is read as a card
}

TEST(DataCards, MagcoefRowNaNKeepsItsFieldAndAPercentRowIsABadRow) {
  CardRun r(
      "MAGCOEF       1\n"
      "            4.0          3.034          0.074          0.019 NaN      0.5000   3\n");
  EXPECT_EQ(r.run().Ierrmod, 0);
  EXPECT_DOUBLE_EQ(r.run().magClassStd[0], 0.0);
  EXPECT_DOUBLE_EQ(r.run().magClassWeight[0], 0.5);

  CardRun bad("MAGCOEF       1\n%           4.0          3.034\n");
  EXPECT_EQ(bad.run().Ierrmod, 1);
  EXPECT_TRUE(bad.consoleHas(" CODE -"));
  EXPECT_TRUE(bad.consoleHas("MAGCOEF   "));  // the report shows the card being read
}

TEST(DataCards, NumericCoefficientCards) {
  CardRun r(
      "NMINXEPIM0    5\n"
      "MUSSONDEP        0.0       3.5\n"
      "CRAMCOEF       -460       930\n"
      "M-IECATT      2.3       1.5\n"
      "LENGCOEF     -2.00      0.50\n"
      "WIDCOEF      -1.00      0.25\n"
      "USEMAG\n"
      "PQMDPS\n");
  const RunParameters& run = r.run();
  ASSERT_EQ(run.Ierrmod, 0);
  EXPECT_EQ(run.minPointsI0, 5);
  EXPECT_TRUE(run.mussonDepth);
  EXPECT_DOUBLE_EQ(run.mussonCoef1, 0.0061);  // 0.0 keeps the value
  EXPECT_DOUBLE_EQ(run.mussonCoef2, 3.5);
  EXPECT_DOUBLE_EQ(run.cramCoefA, -0.46);  // F10.3: thousandths without a point
  EXPECT_DOUBLE_EQ(run.cramCoefB, 0.93);
  EXPECT_DOUBLE_EQ(run.mIeCoefA, 2.3);
  EXPECT_DOUBLE_EQ(run.mIeCoefB, 1.5);
  EXPECT_DOUBLE_EQ(run.lengthCoefA, -2.0);
  EXPECT_DOUBLE_EQ(run.widthCoefB, 0.25);
  EXPECT_TRUE(run.useEventMagnitude);
  EXPECT_TRUE(run.pqOption);

  CardRun other("M-I0CATT      2.0       1.0\n" + padded("RELDEP", 30) + "      -3.0\n");
  EXPECT_DOUBLE_EQ(other.run().mIeCoefA, 2.0);
  EXPECT_EQ(other.run().relDepMinPoints, -3);  // negative values stay
  EXPECT_DOUBLE_EQ(other.run().relDepRingWidth, 10.0);
}

TEST(DataCards, GatedCardsNeedTheAdministratorLine) {
  const std::vector<std::string> gated = {"TEMPFILE", "EXCLVOLC", "FSELECTIONF", "RESUMEF", "RESUMEC",
                                          "RESUMEG",  "RESUMEM",  "CPTI",        "HYPO",    "HEAD",
                                          "AZVAR",    "TEMPREAD", "NOMARE",      "POLY",    "INTRANGE"};
  std::string cards;
  for (const std::string& card : gated) cards += card + "\n";
  CardRun plain(cards);
  EXPECT_EQ(plain.run().Ierrmod, 1);
  for (const std::string& card : gated) {
    EXPECT_TRUE(plain.consoleHas(" unrecognized parameter card: " + padded(card, 10) + "\n")) << card;
  }

  CardRun admin(
      "TEMPFILE\nEXCLVOLC\nRESUMEF\nRESUMEC\nRESUMEG\nRESUMEM\nCPTI\nHYPO\nHEAD\nNOMARE\n"
      "AZVAR          25.5\nTEMPREAD  t\nPOLY      zones.txt   \n",
      CardMode::administrator);
  const RunParameters& run = admin.run();
  ASSERT_EQ(run.Ierrmod, 0) << admin.console();
  EXPECT_TRUE(run.tempFileOption);
  EXPECT_TRUE(run.excludeVolcanic);
  EXPECT_EQ(run.resumeSwitches, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(run.catalogueOptions, (std::array<bool, 3>{true, true, true}));
  EXPECT_TRUE(admin.folders().nomareOption);
  EXPECT_TRUE(run.azimuthVariant);
  EXPECT_DOUBLE_EQ(run.azimuthVariantValue, 25.5);
  EXPECT_TRUE(run.tempRead);
  EXPECT_EQ(run.tempReadOption.view(), "t");  // case kept
  EXPECT_TRUE(admin.folders().polyOption);
  EXPECT_EQ(admin.ctx().zones.zoneFileName.head(admin.ctx().zones.zoneFileNameLength), "zones.txt");
}

TEST(DataCards, AzvarIsComparedWithItsBlank) {
  CardRun r("AZVARX         25.5\n", CardMode::administrator);
  EXPECT_EQ(r.run().Ierrmod, 1);
  EXPECT_TRUE(
      r.consoleHas(" unrecognized parameter card: line 2 of inpparm.dat\n Line 2 of inpparm.dat: "
                   "columns 1-6 hold no card's keyword; did you mean AZVAR?\n"));
  EXPECT_FALSE(r.run().azimuthVariant);
}

TEST(DataCards, IntensityRange) {
  struct Case {
    const char* card;
    double low;
    double high;
    bool accepted;
  };
  for (const Case& c : {Case{"INTRANGE         2.0      12.0", 2.0, 12.0, true},
                        Case{"INTRANGE         0.0      12.0", 0.0, 12.0, false},
                        Case{"INTRANGE           5         5", 0.0, 12.0, false},
                        Case{"INTRANGE           3        13", 0.0, 12.0, false}}) {
    CardRun r(std::string(c.card) + "\n", CardMode::administrator);
    EXPECT_EQ(r.run().Ierrmod, 0) << c.card;
    EXPECT_DOUBLE_EQ(r.run().intensityRange[kIntensityMin], c.low) << c.card;
    EXPECT_DOUBLE_EQ(r.run().intensityRange[kIntensityMax], c.high) << c.card;
    EXPECT_EQ(r.consoleHas(" Intensity range does not match"), !c.accepted) << c.card;
    EXPECT_EQ(r.consoleHas(Console::kPausePrompt), !c.accepted) << c.card;
    EXPECT_EQ(r.consoleHas(" Use Intensity range default  0.000000000000000E+000   12.0000000000000     "),
              !c.accepted)
        << c.card;
  }
}

TEST(DataCards, SingleEventSelection) {
  // A '%' line does not use an entry; a line with a blank column 1 does.
  CardRun r("FSELECTIONF    3    5\n%    skipped\n" + dateLine("EVENTSF", "1997 09 26 09 40") +
                dateLine(" ", "2016 08 24 01 36") + dateLine("eventsf", "2009 04 06 01 32") +
                "OUTPUT        2\n",
            CardMode::administrator);
  const RunParameters& run = r.run();
  ASSERT_EQ(run.Ierrmod, 0) << r.console();
  EXPECT_EQ(run.singleEventCount, 3);
  EXPECT_EQ(run.singleEventDates[0].year, 1997);
  EXPECT_EQ(run.singleEventDates[0].minute, 40);
  EXPECT_EQ(run.singleEventDates[1].day, 24);
  EXPECT_EQ(run.singleEventDates[2].hour, 1);
  EXPECT_EQ(run.outputLevel, 2);
  // The selection lines are no cards: neither pass echoes them, only their card.
  std::vector<std::string> lines = r.fileLines("outfull.dat");
  for (std::string& line : lines) line = test::rtrim(line);
  EXPECT_EQ(test::countLines(lines, " FSELECTIONF    3    5"), 2);
  const std::string outfull = test::joinLines(lines);
  for (const std::string date : {"1997 09 26 09 40", "2016 08 24 01 36", "2009 04 06 01 32"})
    EXPECT_FALSE(test::contains(outfull, date)) << date;

  // The maximum: the second EVENTSF line is dropped, the third comes to pass 2 as a card. A
  // lower-case line is not counted against the maximum.
  CardRun limited("FSELECTIONF    3    1\n" + dateLine("EVENTSF", "1997 09 26 09 40") +
                      dateLine("EVENTSF", "2016 08 24 01 36") + dateLine("EVENTSF", "2009 04 06 01 32"),
                  CardMode::administrator);
  EXPECT_TRUE(limited.consoleHas("\n\n WARNING!: Max Single Events must be <=            1\n\n"));
  EXPECT_EQ(limited.run().singleEventCount, 3);
  EXPECT_EQ(limited.run().singleEventDates[0].year, 1997);
  EXPECT_EQ(limited.run().singleEventDates[1].year, 0);
  EXPECT_TRUE(
      limited.consoleHas(" unrecognized parameter card: line 5 of inpparm.dat\n Line 5 of inpparm.dat: "
                         "columns 1-7 hold no card's keyword: EVENTSF begins a date line of the block "
                         "of an FSELECTIONF card, within the count of that card\n"));
  EXPECT_EQ(limited.run().Ierrmod, 1);
}

TEST(DataCards, SingleEventSelectionErrors) {
  // A count above the table's 2,500 rows, an unreadable count, and an unreadable date (the report
  // shows the card's line, and names the date line by its line and columns).
  CardRun tooMany("FSELECTIONF 2501    1\n", CardMode::administrator);
  EXPECT_EQ(tooMany.run().Ierrmod, 1);
  EXPECT_EQ(tooMany.run().singleEventCount, 0);
  EXPECT_TRUE(tooMany.consoleHas(" ICODE N."));

  CardRun letters("FSELECTIONF   ab    1\n", CardMode::administrator);
  EXPECT_EQ(letters.run().Ierrmod, 1);

  CardRun badDate("FSELECTIONF    1    1\n" + dateLine("EVENTSF", "19x7 09 26 09 40"),
                  CardMode::administrator);
  EXPECT_EQ(badDate.run().Ierrmod, 1);
  EXPECT_TRUE(badDate.consoleHas("FSELECTION CODE -"));
  EXPECT_TRUE(badDate.consoleHas(
      " FSELECTIONF date line (line 3 of inpparm.dat): columns 47-50 (I4) hold no whole number that can be "
      "read: column 49 holds a letter; a whole number is written in digits and a sign\n"));
  EXPECT_FALSE(badDate.consoleHas("19x7"));

  // An end of the file inside the block ends the card reading as usual.
  CardRun shortBlock("FSELECTIONF    3    3\n" + dateLine("EVENTSF", "1997 09 26 09 40"),
                     CardMode::administrator);
  EXPECT_EQ(shortBlock.run().Ierrmod, 0);
  EXPECT_EQ(shortBlock.run().singleEventDates[0].year, 1997);
}

// The card copy of a calibration run reads back as a card file: the further lines of a card go
// with it, and leave with it when the calibration writes that card anew.
TEST(DataCards, CardCopyKeepsOrDropsCardsWithTheirFurtherLines) {
  const std::string magcoef =
      "MAGCOEF       1\n"
      "            4.0          3.034          0.074          0.019  0.1500  1.0000   3\n";
  const std::string selection = "FSELECTIONF    1    1\n%  note\n" + dateLine("EVENTSF", "1997 09 26 09 40");
  const std::string cards =
      magcoef + selection + "M-I0COEF      2.5       0.4\nM-IECATT      2.3       1.5\n";

  auto trimmed = [](std::vector<std::string> lines) {
    for (std::string& line : lines) line = test::rtrim(line);
    return lines;
  };
  CardRun att("COMPCATT      5\n" + cards, CardMode::administrator);
  ASSERT_EQ(att.run().Ierrmod, 0) << att.console();
  EXPECT_EQ(trimmed(att.fileLines("outparm.dat")),
            (std::vector<std::string>{
                "COMPCATT      5", "MAGCOEF       1",
                "            4.0          3.034          0.074          0.019  0.1500  1.0000   3",
                "FSELECTIONF    1    1", "%  note", padded("EVENTSF", 46) + "1997 09 26 09 40",
                "M-I0COEF      2.5       0.4"}));

  CardRun mag("COMPCOEF      5\n" + cards, CardMode::administrator);
  ASSERT_EQ(mag.run().Ierrmod, 0) << mag.console();
  EXPECT_EQ(
      trimmed(mag.fileLines("outparm.dat")),
      (std::vector<std::string>{"COMPCOEF      5", "FSELECTIONF    1    1", "%  note",
                                padded("EVENTSF", 46) + "1997 09 26 09 40", "M-IECATT      2.3       1.5"}));
}

// The rows of a card (MAGCOEF rows, the date lines of FSELECTIONF and of a BTSTRP selection), read and
// not read, beside each other. A row that reads is taken whatever else it holds (a note after its
// last field, text in the columns that its layout skips, a word that could be a password): the card
// copy and the restart keep its values alone, in their columns, with the words that the card reads
// (EVENTSF, EVENTSB%, BSELECTIONB%, the NaN of a field skipped), so that the copy reads back as the
// same cards; comments in a block are copied as read. A row that does not read is refused after the
// bad-value report of its card, by its line and columns, and its text is shown and kept nowhere.
TEST(DataCards, RowsKeepTheirValuesAloneAndAreRefusedByTheirColumns) {
  const std::string note = "Se.cr3t!Word9 notes";
  const std::string row = "            4.0          3.034          0.074          0.019  0.1500  1.0000   3";
  const std::string nanRow = row.substr(0, 60) + " NaN    " + row.substr(68);  // no standard deviation
  const std::string date = padded("EVENTSF " + note, 46) + "1997 09 26 09 40";
  const std::string blankDate = padded(" Amatrice, " + note, 46) + "2016 08 24 01 36  " + note;
  const std::string sel = "BTSTRP       20  0.0  abc       0.0   10  sel";
  const std::string cards = "COMPCATT      5\nMAGCOEF       2\n" + row + " " + note + "\n" + nanRow +
                            "\nFSELECTIONF    2    2\n" + date + "\n% block note\n" + blankDate + "\n" + sel +
                            "\n" + "BSELECTIONB%    1    1 " + note + "\n" + padded("EVENTSB% " + note, 46) +
                            "2009 04 06 01 32\nOUTPUT        1\n";
  CardRun r(cards, CardMode::administrator);
  ASSERT_EQ(r.run().Ierrmod, 0) << r.console();
  EXPECT_DOUBLE_EQ(r.run().magClassCoefficients[0][kMagCoefA], 3.034);
  EXPECT_DOUBLE_EQ(r.run().magClassWeight[1], 1.0);
  EXPECT_DOUBLE_EQ(r.run().magClassStd[1], r.run().magClassStd[2]);  // as it was
  EXPECT_EQ(r.run().singleEventDates[1].year, 2016);
  EXPECT_EQ(r.run().bootstrapEventDates[0].year, 2009);
  const std::vector<std::string> kept = {"MAGCOEF       2",
                                         row,
                                         nanRow,
                                         "FSELECTIONF    2    2",
                                         padded("EVENTSF", 46) + "1997 09 26 09 40",
                                         padded("", 46) + "2016 08 24 01 36",
                                         sel,
                                         "BSELECTIONB%    1    1",
                                         padded("EVENTSB%", 46) + "2009 04 06 01 32",
                                         "OUTPUT        1"};
  std::vector<std::string> copy = r.fileLines("outparm.dat");
  for (std::string& line : copy) line = test::rtrim(line);
  std::vector<std::string> expected = {"COMPCATT      5"};
  expected.insert(expected.end(), kept.begin(), kept.begin() + 5);
  expected.push_back("% block note");  // a comment, copied as read
  expected.insert(expected.end(), kept.begin() + 5, kept.end());
  EXPECT_EQ(copy, expected);
  // What the restart compares: the cards and the values of the rows, the password line and the
  // comments left out.
  std::vector<std::string> restart;
  for (const CardLine& line : r.ctx().cardLines) restart.push_back(line.text);
  expected = {"COMPCATT      5"};
  expected.insert(expected.end(), kept.begin(), kept.end());
  EXPECT_EQ(restart, expected);
  EXPECT_FALSE(test::contains(test::joinLines(r.fileLines("outfull.dat")), "cr3t"));
  // The copy reads back as the same cards.
  CardRun again(test::joinLines(copy), CardMode::administrator);
  ASSERT_EQ(again.run().Ierrmod, 0) << again.console();
  EXPECT_DOUBLE_EQ(again.run().magClassStd[1], r.run().magClassStd[1]);
  EXPECT_EQ(again.run().magClassReg, r.run().magClassReg);
  EXPECT_EQ(again.run().singleEventDates[0].minute, 40);
  EXPECT_EQ(again.run().singleEventDates[1].day, 24);
  EXPECT_EQ(again.run().bootstrapEventDates[0].hour, 1);

  // Rows that do not read, beside rows that do: refused by their line and columns.
  const std::string refusedCards = "MAGCOEF       2\n" + row + "\n" + row.substr(0, 15) + note.substr(0, 15) +
                                   row.substr(30) + "\nFSELECTIONF    1    1\n" + padded("EVENTSF", 46) +
                                   "1997 " + note + "\nOUTPUT        1\n";
  CardRun refused(refusedCards, CardMode::administrator);
  EXPECT_EQ(refused.run().Ierrmod, 1);
  EXPECT_TRUE(refused.consoleHas(
      " MAGCOEF row 2 (line 4 of inpparm.dat): columns 16-30 (F15.0) hold no number that can be read: column "
      "16 holds a letter; a number is written in digits, a point, a sign and an exponent letter (E or D)\n"))
      << refused.console();
  EXPECT_TRUE(
      refused.consoleHas(" FSELECTIONF date line (line 6 of inpparm.dat): columns 52-53 (I2) hold no "
                         "whole number that can be read: column 52 holds a letter; a whole number is "
                         "written in digits and a sign\n"))
      << refused.console();
  EXPECT_TRUE(refused.consoleHas(" ICODE N.           5 MAGCOEF    CODE -")) << refused.console();
  EXPECT_TRUE(refused.consoleHas(" ICODE N.           6 FSELECTION CODE -"));
  EXPECT_FALSE(refused.consoleHas("cr3t"));
  EXPECT_FALSE(test::contains(test::joinLines(refused.fileLines("outfull.dat")), "cr3t"));
  for (const CardLine& line : refused.ctx().cardLines) EXPECT_FALSE(test::contains(line.text, "cr3t"));
  for (const CardErrorReport& report : refused.ctx().cardErrors.reports)
    EXPECT_FALSE(report.text && test::contains(report.text->text(), "cr3t"));
}

// What the restart compares of a row (CardLine::row), which a state of an earlier build kept as it
// was read: every row of the cards, read so again from its whole line (notes after its values, text
// in the columns its layout skips), gives what the run keeps of it, in every kind of row and for the
// lines beyond the largest number of EVENTSF and EVENTSB% lines too; a row of other values gives
// those values, and a text that does not read as the row at its place gives nothing. A card has no
// such reading: it is compared as read.
TEST(DataCards, RowsReadAgainFromTheirWholeLinesGiveWhatTheRunKeeps) {
  const std::string row = "            4.0          3.034          0.074          0.019  0.1500  1.0000   3";
  const std::string nanRow = row.substr(0, 60) + " NaN    " + row.substr(68);
  const std::string cards =
      "MAGCOEF       2\n" + row + "  from the 2004 tables\n" + nanRow + " no deviation\n" +
      "FSELECTIONF    3    1\n" + dateLine("EVENTSF  Quake1, first", "1900 05 12 10 30  checked") +
      dateLine("   Quake4", "1903 05 12 10 30 (catalogue)") +
      dateLine("EVENTSF  Quake7", "1906 05 12 10 30") +
      "BTSTRP       20  0.0  abc       0.0   10  sel\nBSELECTIONB%    2    1 two of them\n" +
      dateLine("EVENTSB% Quake3", "1902 05 12 10 30  note") +
      dateLine("EVENTSB% Quake5", "1904 05 12 10 30") + "OUTPUT        1\n";
  CardRun r(cards, CardMode::administrator);
  ASSERT_EQ(r.run().Ierrmod, 0) << r.console();
  const std::vector<std::string> lines = test::splitLines(cards);
  std::vector<std::string> kinds;  // what each line kept is: the card, or the values of a row
  for (const CardLine& kept : r.ctx().cardLines) {
    const std::string& read = lines[static_cast<std::size_t>(kept.number - 2)];  // the password line first
    SCOPED_TRACE(read);
    if (kept.row == nullptr) {
      EXPECT_EQ(kept.text, read);
      kinds.push_back("card");
      continue;
    }
    EXPECT_NE(kept.text, read);
    EXPECT_EQ(kept.row(read), std::optional<std::string>(kept.text));
    EXPECT_EQ(kept.row(kept.text), std::optional<std::string>(kept.text));
    kinds.push_back(kept.text.substr(0, 12));
  }
  EXPECT_EQ(kinds, (std::vector<std::string>{"card", "            ", "            ", "card", "EVENTSF     ",
                                             "            ", "EVENTSF", "card", "BSELECTIONB%",
                                             "EVENTSB%    ", "EVENTSB%", "card"}));
  const std::vector<CardLine>& kept = r.ctx().cardLines;
  // Other values, and a text that does not read as the row.
  EXPECT_EQ(kept[1].row("            4.5" + row.substr(15)),
            std::optional<std::string>("            4.5" + row.substr(15)));
  EXPECT_EQ(kept[1].row(row.substr(0, 16) + "x note"), std::nullopt);
  EXPECT_EQ(kept[4].row(padded("EVENTSF", 46) + "1900 05 12 10 3x"), std::nullopt);
  // Beyond the largest number of EVENTSF lines: the word, or the date of a line without it.
  EXPECT_EQ(kept[6].row("EVENTSF anything"), std::optional<std::string>("EVENTSF"));
  EXPECT_EQ(kept[6].row(padded("  Quake9", 46) + "1908 05 12 10 30  note"),
            std::optional<std::string>(padded("", 46) + "1908 05 12 10 30"));
  // The first line of a selection block that is not its head keeps nothing, whatever it is.
  EXPECT_EQ(kept[8].row("OUTSUMM       3"), std::optional<std::string>(""));
}

}  // namespace
}  // namespace quelt
