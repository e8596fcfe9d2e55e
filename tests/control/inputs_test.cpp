// The card reader: both passes, the pass-1 cards, the table switches and the coefficient cards
// that leave the card copy of a calibration run.
#include "control/inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/unit_numbers.h"
#include "run/run_context.h"
#include "support/card_run.h"
#include "support/run_fixture.h"

namespace quelt {
namespace {

using test::CardMode;
using test::RunFixture;

TEST(INPUTS, EmptyCardFileKeepsTheDefaultsAndWritesTheOpeningLines) {
  RunFixture f;
  f.readCards("# only comments\n% here\n\n   OUTPUT    3\n");
  EXPECT_EQ(f.run().Ierrmod, 0);
  EXPECT_EQ(f.run().outputLevel, 1);
  EXPECT_TRUE(f.run().summaryWanted);
  EXPECT_FALSE(f.run().outlookWanted);
  EXPECT_EQ(f.run().magClassCount, 10);
  EXPECT_TRUE(f.run().version4);
  EXPECT_FALSE(f.run().bootstrapFilesWanted);  // no bootstrap
  f.ctx().units.flushAll();
  const std::vector<std::string> lines = test::readLines(f.path("outfull.dat"));
  ASSERT_GE(lines.size(), 7U);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
            (std::vector<std::string>{"  Input Cards: ", "", "", " End of Input Cards ", "", "",
                                      " Parameters summary"}));
  EXPECT_NE(f.consoleText().find(" Reading formats and run-time parameters\n"), std::string::npos);
}

TEST(INPUTS, EveryCardLineIsEchoedOnceByEachPass) {
  RunFixture f;
  f.readCards("output    2\n");
  EXPECT_EQ(f.run().outputLevel, 2);  // keyword columns are upper-cased
  f.ctx().units.flushAll();
  const std::vector<std::string> lines = test::readLines(f.path("outfull.dat"));
  EXPECT_EQ(test::countLines(test::joinLines(lines), " " + test::padded("output    2")), 2);
}

TEST(INPUTS, PassOneCardsSetTheirFieldsAndThresholdTags) {
  RunFixture f;
  f.readCards(
      "outfolder Results\n"
      "INPFOLDER DATA\n"
      "FILE       quakes.dat\n"
      "THRNINT       5\n"
      "THRMAG    4.5\n"
      "THRDEP    30\n"
      "NOI0\n");
  const RunParameters& run = f.run();
  EXPECT_EQ(run.Ierrmod, 0);
  EXPECT_EQ(run.minIntensityPoints, 5);
  EXPECT_DOUBLE_EQ(run.magnitudeThreshold, 4.5);
  EXPECT_DOUBLE_EQ(run.depthThreshold, 30.0);
  EXPECT_EQ(run.thresholdTags[kTagMinIntensityPoints].view(), "NImn00005");
  EXPECT_EQ(run.thresholdTags[kTagMagnitude].view(), "MWmn00045");
  EXPECT_EQ(run.thresholdTags[kTagDepth].view(), "DPmx00030");
  EXPECT_TRUE(run.noI0);
  // A text value keeps its leading blank and its case.
  EXPECT_EQ(run.inputFileName.head(run.inputFileNameLength), " quakes.dat");
  EXPECT_EQ(f.folders().inputFolder.text.head(f.folders().inputFolder.length), "DATA\\");
  EXPECT_EQ(f.folders().outputFolder.text.head(f.folders().outputFolder.length),
            "Results_NImn00005_MWmn00045_DPmx00030\\");
  EXPECT_TRUE(std::filesystem::is_directory(f.path("Results_NImn00005_MWmn00045_DPmx00030")));
}

TEST(INPUTS, NumbersReadTheSameAnywhereInTheirColumns) {
  RunFixture f;
  f.readCards("THRNINT     7\nOUTPUT       3\n");
  EXPECT_EQ(f.run().minIntensityPoints, 7);
  EXPECT_EQ(f.run().outputLevel, 3);
}

// A tag with asterisks would go into the output folder's name: the value is refused instead.
TEST(INPUTS, ThresholdThatDoesNotFitItsTagIsABadValue) {
  for (const char* card : {"THRNINT      -5\n", "THRMAG    99999\n", "THRDEP    -1\n"}) {
    RunFixture f;
    f.readCards(card);
    EXPECT_EQ(f.run().Ierrmod, 1) << card;
    EXPECT_NE(f.consoleText().find(" ICODE N.           1 THR"), std::string::npos) << card;
    for (const FixedText<9>& tag : f.run().thresholdTags) EXPECT_EQ(tag.view(), "         ") << card;
    EXPECT_EQ(f.folders().outputFolder.text.view().find('*'), std::string_view::npos) << card;
  }
}

TEST(INPUTS, CardErrorsAreReportedAndReadingGoesOn) {
  RunFixture f;
  f.readCards(
      "OUTPUT    1\n"
      "OUT\tPUT  2\n"  // a tab in the keyword columns: pass-1 report, not applied
      "THRMAG    4.5\n"
      "COMPCOEF  abc\n"  // an unreadable value: the flag is set all the same
      "TEMPFILE\n"       // needs the administrator gate
      "OUTPUT    2\n"
      "OUTPUT    3\tx\n");  // a TAB in a value, shown by name
  EXPECT_EQ(f.run().Ierrmod, 1);
  EXPECT_TRUE(f.run().computeMagCoefficients);
  const std::string console = f.consoleText();
  EXPECT_NE(console.find(" WARNING !\n Unrecognized parameter card: line 2 of inpparm.dat\n"),
            std::string::npos);
  // The card count: three lines passed the check of pass 1 up to it.
  EXPECT_NE(console.find(" ICODE N.           3 COMPCOEF   CODE -" + test::padded("abc", 190) + "-\n"),
            std::string::npos);
  EXPECT_NE(console.find(" WARNING !\n unrecognized parameter card: TEMPFILE  \n"), std::string::npos);
  EXPECT_FALSE(f.run().tempFileOption);
  // The tab line gets the unknown-card report of pass 2 as well, by its number and the column at fault.
  EXPECT_NE(
      console.find(" unrecognized parameter card: line 2 of inpparm.dat\n Line 2 of inpparm.dat: column 4 "
                   "holds \"<TAB>\", which no keyword holds"),
      std::string::npos);
  EXPECT_NE(console.find(" OUTPUT     CODE -3<TAB>x  "), std::string::npos);
  EXPECT_EQ(console.find('\t'), std::string::npos);
}

// A comment line holds a space, '%' or '#' in column 1; a TAB there is not a blank: a line indented
// with a TAB is a card error. A character outside printable ASCII in the keyword columns (which no
// password holds) is named by its code, with what it is when it shows as a blank or as nothing, so
// that the report does not seem to refuse a blank; the keyword that the first word resembles is
// named too.
TEST(INPUTS, ACharacterThatShowsAsABlankInTheKeywordColumnsIsNamed) {
  const std::string tail =
      ", which no keyword holds: columns 1-10 hold a card's keyword, in letters, digits, blanks, "
      "'-', '&' and '%'";
  const std::string outsumm = tail + "; did you mean OUTSUMM?\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\t# indented note", "column 1 holds \"<TAB>\"" + tail + "\n"},
      {"\xC2\xA0OUTSUMM       3", "column 1 holds \"<U+00A0>\" (a no-break space)" + outsumm},
      {"\xA0OUTSUMM        3", "column 1 holds \"<0xA0>\" (a no-break space)" + outsumm},
      {"\xE3\x80\x80OUTSUMM     3", "column 1 holds \"<U+3000>\" (an ideographic space)" + outsumm},
      {"OUT\xE2\x80\x8BSUMM     3", "column 4 holds \"<U+200B>\" (a zero-width space)" + outsumm},
      {"OUT\xC3\xA9PUT    1", "column 4 holds \"<U+00E9>\"" + tail + "; did you mean OUTPUT?\n"},
      {" OUTSUMM       3", ""},  // a comment line
      {"# indented note", ""},
      {"OUTSUMM       3", ""},
  };
  for (const auto& [line, why] : cases) {
    SCOPED_TRACE(line);
    RunFixture f;
    f.readCards(line + "\n");
    EXPECT_EQ(f.run().Ierrmod, why.empty() ? 0 : 1) << f.consoleText();
    // Reported by both passes.
    const std::string console = f.consoleText();
    const std::string report = " Line 1 of inpparm.dat: " + why;
    int reports = 0;
    for (std::size_t at = console.find(report); at != std::string::npos; at = console.find(report, at + 1))
      ++reports;
    EXPECT_EQ(reports, why.empty() ? 0 : 2) << console;
  }
}

// A first word that is no card's keyword names the keyword it resembles, compared in capitals: within
// two edits (a character changed, added, left out, two neighbours swapped), one for a keyword of four
// characters or fewer, and only when one keyword is nearest. The word itself is never shown.
TEST(INPUTS, ALineThatIsNoCardNamesTheKeywordItsFirstWordResembles) {
  const std::string holds =
      "holds a character that no keyword holds: columns 1-10 hold a card's keyword, in "
      "letters, digits, blanks, '-', '&' and '%'";
  const struct {
    std::string line;
    std::string why;  // empty: a card, taken
  } cases[] = {
      {"OUTFOLDR  RES", "columns 1-8 hold no card's keyword; did you mean OUTFOLDER?"},  // one left out
      {"OUTFOLDRR RES", "columns 1-9 hold no card's keyword; did you mean OUTFOLDER?"},  // one changed
      {"Outfoldr  RES", "columns 1-8 hold no card's keyword; did you mean OUTFOLDER?"},  // small letters
      {"OUTFOLDER RES", ""},
      {"OTUPUT        1", "columns 1-6 hold no card's keyword; did you mean OUTPUT?"},  // two swapped
      {"OUTPU         1", "columns 1-5 hold no card's keyword; did you mean OUTPUT?"},
      {"GMTT      0000011", ""},  // GMT, three characters compared
      {"GTM       0000011", "columns 1-3 hold no card's keyword; did you mean GMT?"},
      {"GMX       0000011", "columns 1-3 hold no card's keyword; did you mean GMT?"},
      {"XEAD", "columns 1-4 hold no card's keyword; did you mean HEAD?"},
      {"XEAX", "columns 1-4 hold no card's keyword"},     // two edits from HEAD, four characters
      {"FILES?    input.dat", "column 6 " + holds},       // two edits from FILE
      {"RESUMEX", "columns 1-7 hold no card's keyword"},  // one edit from RESUMEF, RESUMEC, RESUMEG, RESUMEM
      {"PALETTEX   1 90  2", "columns 1-8 hold no card's keyword"},  // PALETTEA and PALETTEP
      {"NOSUCHCARD 1", "columns 1-10 hold no card's keyword"},
      {"OUTF.OLDER RES", "column 5 " + holds + "; did you mean OUTFOLDER?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    test::CardRun r(c.line + "\n", CardMode::administrator);
    EXPECT_EQ(r.run().Ierrmod, c.why.empty() ? 0 : 1) << r.console();
    if (c.why.empty()) continue;
    EXPECT_TRUE(r.consoleHas(
        " unrecognized parameter card: line 2 of inpparm.dat\n Line 2 of inpparm.dat: " + c.why + "\n"))
        << r.console();
    // The word is nowhere but in the keyword named (OUTPU in OUTPUT).
    std::string console = r.console();
    if (const std::size_t named = c.why.find("mean "); named != std::string::npos) {
      const std::string keyword = c.why.substr(named + 5, c.why.size() - named - 6);
      for (std::size_t at = console.find(keyword); at != std::string::npos; at = console.find(keyword))
        console.erase(at, keyword.size());
    }
    EXPECT_FALSE(test::contains(console, c.line.substr(0, c.line.find(' ')))) << console;
  }
}

// A card typed after a blank is a comment, as the rule says, and the console says so when the
// comment's first word is a card's keyword (typed in capitals or in small letters), naming the line
// by its number once; a note whose first word is a word of the text ("File", "Output"), another word
// or the administrator password after a blank is not named. The card typed in column 1 beside them
// is read, and the comments are copied as read.
TEST(INPUTS, ACardTypedAfterABlankIsACommentNamedOnTheConsole) {
  for (const bool installed : {true, false}) {
    test::ScopedAdminSetting setting(installed);
    const std::string password(test::ScopedAdminSetting::kPassword);
    RunFixture f;
    f.readCards(
        "COMPCOEF      5\nOUTPUT        1\n  OUTSUMM     3\n\tOUTLOOK\t2\n  outlook    2\n File of 2016\n"
        " Output of the run\n  NOTE: x\n " +
        password + "\n#OUTSUMM 3\n OUTSUMMARY 3\nOUTSUMM       2\n");
    const std::string console = f.consoleText();
    const auto note = [](int line) {
      return " Line " + std::to_string(line) +
             " of inpparm.dat begins with a blank and is read as a comment: a card's keyword begins in "
             "column 1";
    };
    EXPECT_EQ(test::countLines(console, note(3)), 1) << console;
    EXPECT_EQ(test::countLines(console, note(5)), 1) << console;
    for (int line : {4, 6, 7, 8, 9, 10, 11}) EXPECT_FALSE(test::contains(console, note(line))) << line;
    EXPECT_EQ(f.run().summaryFormat, 2);
    EXPECT_FALSE(f.run().outlookWanted);
    EXPECT_EQ(f.run().Ierrmod, 1);  // the TAB in column 1 of line 4
    EXPECT_FALSE(test::contains(console, password));
  }
  RunFixture clean;
  clean.readCards("COMPCOEF      5\n  OUTSUMM     3\nOUTSUMM       2\n");
  EXPECT_EQ(clean.run().Ierrmod, 0) << clean.consoleText();
  EXPECT_EQ(clean.run().summaryFormat, 2);
  clean.ctx().units.flushAll();
  std::vector<std::string> copy = test::readLines(clean.path("outparm.dat"));
  for (std::string& line : copy) line = test::rtrim(line);
  EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      5", "  OUTSUMM     3", "OUTSUMM       2"}));
}

// A UTF-8 byte-order mark that an editor put at the start of "inpparm.dat" is passed over: the first
// card, or the administrator-password line, is read as written; the echo holds no mark.
TEST(INPUTS, ByteOrderMarkAtTheStartOfTheCardFileIsPassedOver) {
  const std::string mark = "\xEF\xBB\xBF";
  test::CardRun card(mark + "SELMAG     5.50\nOUTPUT    2\n");
  EXPECT_EQ(card.run().Ierrmod, 0) << card.console();
  EXPECT_DOUBLE_EQ(card.run().boxMagnitudeMin, 5.5);
  EXPECT_EQ(test::joinLines(card.fileLines("outfull.dat")).find(mark), std::string::npos);
  {
    test::ScopedAdminSetting setting;
    RunFixture password;
    password.readCards(mark + std::string(test::ScopedAdminSetting::kPassword) + "\nTEMPFILE\n");
    EXPECT_EQ(password.run().Ierrmod, 0) << password.consoleText();
    EXPECT_TRUE(password.run().advancedMode);
  }
  // Elsewhere the bytes are no mark: a card error, as any character outside the keyword's.
  test::CardRun later("OUTPUT    2\n" + mark + "SELMAG     5.50\n");
  EXPECT_EQ(later.run().Ierrmod, 1);
}

// NaN, infinities and numbers beyond the range of a double are not numbers: in every numeric field
// of the cards they give the bad-value report, and the field keeps the value it had.
TEST(INPUTS, NonFiniteValuesAreBadValuesInEveryNumericField) {
  struct Field {
    std::string lines;  // the card (and, for a further line, the lines before it) up to the field
    int first;          // the field's columns on the last line
    int last;
    bool advanced;  // the card needs the administrator line
    std::function<double(RunContext&)> value;
  };
  const std::vector<Field> fields = {
      {"THRMAG", 11, 15, false, [](RunContext& c) { return c.params.magnitudeThreshold; }},
      {"THRDEP", 11, 15, false, [](RunContext& c) { return c.params.depthThreshold; }},
      {"COMPCOEF", 11, 15, false, [](RunContext& c) { return c.params.calibrationMinCount; }},
      {"SELMAG", 11, 15, false, [](RunContext& c) { return c.params.boxMagnitudeMin; }},
      {"OUTPUT", 11, 15, false, [](RunContext& c) { return c.params.outputLevel; }},
      {"MUSSONDEP", 11, 20, false, [](RunContext& c) { return c.params.mussonCoef1; }},
      {"MUSSONDEP", 21, 30, false, [](RunContext& c) { return c.params.mussonCoef2; }},
      {"RELDEP", 11, 20, false, [](RunContext& c) { return c.params.relDepMinDistance; }},
      {"RELDEP", 41, 50, false, [](RunContext& c) { return c.params.relDepRingWidth; }},
      {"CRAMCOEF", 11, 20, false, [](RunContext& c) { return c.params.cramCoefA; }},
      {"M-I0COEF", 21, 30, false, [](RunContext& c) { return c.params.mI0CoefB; }},
      {"M-IECATT", 11, 20, false, [](RunContext& c) { return c.params.mIeCoefA; }},
      {"LENGCOEF", 11, 20, false, [](RunContext& c) { return c.params.lengthCoefA; }},
      {"WIDCOEF", 21, 30, false, [](RunContext& c) { return c.params.widthCoefB; }},
      {"ATTLOC", 46, 55, false,
       [](RunContext& c) { return c.params.attLocParameters[kAttLocLongitudeRange]; }},
      {"ATTLCOE   S", 16, 25, false, [](RunContext& c) { return c.location.attenuationLinear; }},
      {"ATTLCOE   S", 36, 45, false, [](RunContext& c) { return c.location.attenuationDepth; }},
      {"ELLIPCL", 11, 20, false, [](RunContext& c) { return c.params.ellipseConfidence; }},
      {"BTSTRP", 21, 25, false, [](RunContext& c) { return c.params.bootstrapDataFactor; }},
      {"MAGCOEF       1\n", 16, 30, false, [](RunContext& c) { return c.params.magClassCoefficients[0][0]; }},
      {"MAGCOEF       1\n", 61, 68, false, [](RunContext& c) { return c.params.magClassStd[0]; }},
      {"INTRANGE", 11, 20, true, [](RunContext& c) { return c.params.intensityRange[kIntensityMin]; }},
      {"INTRANGE", 21, 30, true, [](RunContext& c) { return c.params.intensityRange[kIntensityMax]; }},
      {"AZVAR", 11, 20, true, [](RunContext& c) { return c.params.azimuthVariantValue; }},
      {"ARROT", 13, 17, true, [](RunContext& c) { return c.params.intensityRoundingStep; }},
  };
  const char* words[] = {"NaN", "nan", "Inf", "Infinity", "1e999", "-1e999"};
  int tried = 0;
  for (const Field& field : fields) {
    const CardMode mode = field.advanced ? CardMode::administrator : CardMode::plain;
    test::CardRun plain("", mode);
    const double before = field.value(plain.ctx());
    for (const char* word : words) {
      const std::size_t width = static_cast<std::size_t>(field.last - field.first + 1);
      if (std::string_view(word).size() > width) continue;  // the word does not fit the columns
      std::string text = field.lines;
      const std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
      text.resize(lineStart + static_cast<std::size_t>(field.last), ' ');
      text.replace(lineStart + static_cast<std::size_t>(field.last) - std::string_view(word).size(),
                   std::string_view(word).size(), word);
      test::CardRun r(text + "\n", mode);
      const std::string at = text.substr(0, text.find_first_of(" \n")) + " '" + word + "'";
      EXPECT_EQ(r.run().Ierrmod, 1) << at;
      EXPECT_TRUE(r.consoleHas(" ICODE N.")) << at << r.console();
      const double after = field.value(r.ctx());
      EXPECT_TRUE(after == before || (std::isnan(after) && std::isnan(before))) << at << ": " << after;
      EXPECT_TRUE(std::isfinite(after)) << at;
      ++tried;
    }
  }
  EXPECT_GT(tried, 100);
}

TEST(INPUTS, CardCountOfABadValueCountsBothPasses) {
  RunFixture f;
  // Three card lines in pass 1; the second card line of pass 2 is the fifth card.
  f.readCards("OUTPUT    1\nOUTLOOK   x\nOUTSUMM   3\n");
  EXPECT_NE(f.consoleText().find(" ICODE N.           5 OUTLOOK    CODE -"), std::string::npos);
  EXPECT_TRUE(f.run().outlookWanted);
}

TEST(INPUTS, CompcattAfterVers3IsPassedOverSilently) {
  RunFixture f;
  f.readCards("VERS3\nCOMPCATT      8    E\n");
  EXPECT_EQ(f.run().Ierrmod, 0);
  EXPECT_FALSE(f.run().version4);
  EXPECT_FALSE(f.run().computeAttCoefficients);
  EXPECT_EQ(f.run().calibrationMinCount, 5);

  RunFixture g;
  g.readCards("COMPCATT      8    E\n");
  EXPECT_TRUE(g.run().computeAttCoefficients);
  EXPECT_TRUE(g.run().attLetterGiven);
  EXPECT_EQ(g.run().calibrationMinCount, 8);
  EXPECT_FALSE(g.run().bootstrapEnabled);
}

TEST(INPUTS, TableSwitchCards) {
  RunFixture f;
  f.readCards(
      "OUTLOOK       2\nOUTSUMM       1\nMATLAB\nMONDRIAN\nSECBTSTRP\nRELDEP          5.0       0.0       "
      "7.9\n");
  const RunParameters& run = f.run();
  EXPECT_EQ(run.Ierrmod, 0);
  EXPECT_TRUE(run.outlookWanted);
  EXPECT_EQ(run.outlookFormat, 2);
  EXPECT_TRUE(run.summaryWanted);
  EXPECT_EQ(run.summaryFormat, 1);
  EXPECT_TRUE(run.matlabOutput);
  EXPECT_TRUE(run.mondrianOption);
  EXPECT_TRUE(run.secondaryBootstrap);
  EXPECT_TRUE(run.relDep);
  EXPECT_DOUBLE_EQ(run.relDepMinDistance, 5.0);
  EXPECT_DOUBLE_EQ(run.relDepMaxDistance, 50.0);
  EXPECT_EQ(run.relDepMinPoints, 7);
  EXPECT_DOUBLE_EQ(run.relDepRingWidth, 10.0);
  EXPECT_DOUBLE_EQ(run.relDepRingStep, 5.0);
  EXPECT_EQ(run.relDepRingMinPoints, 1);
}

constexpr char kMagcoefCards[] =
    "# magnitude table\n"
    "MAGCOEF       2\n"
    "            4.0          3.034          0.074          0.019  0.1500  1.0000   3\n"
    "            5.0          3.277          0.103            0.0 NaN     NaN       4\n"
    "M-I0COEF     2500       400\n"
    "OUTPUT    1\n";

TEST(INPUTS, MagcoefReadsItsRowsAndMI0coefItsCoefficients) {
  RunFixture f;
  f.readCards(kMagcoefCards);
  const RunParameters& run = f.run();
  ASSERT_EQ(run.Ierrmod, 0);
  EXPECT_EQ(run.magClassCount, 2);
  EXPECT_TRUE(run.magTableFromCards);
  EXPECT_DOUBLE_EQ(run.magClassIntensity[0], 4.0);
  EXPECT_DOUBLE_EQ(run.magClassCoefficients[0][kMagCoefA], 3.034);
  EXPECT_DOUBLE_EQ(run.magClassCoefficients[0][kMagCoefC], 0.019);
  EXPECT_DOUBLE_EQ(run.magClassStd[0], 0.15);
  EXPECT_DOUBLE_EQ(run.magClassWeight[0], 1.0);
  EXPECT_EQ(run.magClassReg[0], 3);
  EXPECT_DOUBLE_EQ(run.magClassStd[1], 0.0);  // "NaN": the field keeps its value
  EXPECT_EQ(run.magClassReg[1], 4);
  EXPECT_DOUBLE_EQ(run.magClassIntensity[2], 5.5);  // the row after the last
  // F10.3 without a decimal point: thousandths.
  EXPECT_DOUBLE_EQ(run.mI0CoefA, 2.5);
  EXPECT_DOUBLE_EQ(run.mI0CoefB, 0.4);
}

TEST(INPUTS, MagcoefCountsTheTableCannotHoldAreCardErrors) {
  for (const char* cards : {"MAGCOEF      22\n", "MAGCOEF       0\n", "MAGCOEF       3\n            4.0\n"}) {
    RunFixture f;
    f.readCards(cards);
    EXPECT_EQ(f.run().Ierrmod, 1) << cards;
    EXPECT_NE(f.consoleText().find(" ICODE N."), std::string::npos) << cards;
  }
}

// A card file saved in UTF-16 (either byte order, with its mark) is one card error that names the
// mark and says how to save the file; no line of it is read. The same cards in UTF-8, with or
// without the UTF-8 mark, are taken.
TEST(INPUTS, ACardFileInUtf16IsOneCardError) {
  const std::string cards = "OUTPUT    3\nTHRMAG    5.5\n";
  const std::vector<std::pair<std::string, std::string>> files = {
      {test::inUtf16(cards), " inpparm.dat not read: " + test::utf16Refusal("<0xFF><0xFE>")},
      {test::inUtf16(cards, true), " inpparm.dat not read: " + test::utf16Refusal("<0xFE><0xFF>")},
      {cards, ""},
      {"\xEF\xBB\xBF" + cards, ""},
  };
  for (const auto& [text, report] : files) {
    SCOPED_TRACE(report);
    RunFixture f;
    f.readCards(text);
    EXPECT_EQ(f.run().Ierrmod, report.empty() ? 0 : 1);
    EXPECT_EQ(f.run().outputLevel, report.empty() ? 3 : 1);
    EXPECT_EQ(f.run().magnitudeThreshold, report.empty() ? 5.5 : 0.0);
    if (!report.empty()) {
      EXPECT_EQ(test::countLines(f.consoleText(), report), 1) << f.consoleText();
      EXPECT_EQ(test::countLines(f.consoleText(), " WARNING !"), 1) << f.consoleText();
    }
  }
}

TEST(INPUTS, CalibrationCopyLeavesOutTheCardsItRecomputes) {
  RunFixture f;
  f.readCards(std::string("COMPCOEF      3\n") + kMagcoefCards);
  ASSERT_EQ(f.run().Ierrmod, 0);
  EXPECT_EQ(f.run().unitWords.outparm, kCardCopyUnit);
  EXPECT_EQ(f.run().calibrationMinCount, 3);
  f.ctx().units.flushAll();
  std::vector<std::string> copy = test::readLines(f.path("outparm.dat"));  // in the working folder
  for (std::string& line : copy) {
    EXPECT_EQ(line.size(), 200U);
    line = test::rtrim(line);
  }
  EXPECT_EQ(copy, (std::vector<std::string>{"COMPCOEF      3", "# magnitude table", "OUTPUT    1"}));
}

// The report of a character in the keyword columns after the line's first word: "column N" between.
const std::string kKeywordColumnAt = "column ";
const std::string kThrmagNamed = "; columns 1-6 hold the keyword THRMAG, whose values begin in column 11";
const std::string kNoKeywordHoldsIt =
    " holds a character that no keyword holds: columns 1-10 hold a card's keyword, in letters, digits, "
    "blanks, "
    "'-', '&' and '%'";

// The report of line 2, which could be the administrator-password line but is not.
const std::string kPasswordLikeLine2 =
    " Line 2 of inpparm.dat not accepted (it could be the administrator-password line, so it is not shown): "
    "password not recognised; if it is meant as a card, its columns 1-10 hold a character that no keyword "
    "holds: a card's keyword holds columns 1-10, its values begin in column 11";

// A card value is taken when it stands within the columns of its card's field, a value that fills
// its field exactly included, whatever text that is not a number follows after a blank (the
// attenuation calibration writes further values after ATTLCOE's); it is refused, with the card,
// its line, the columns and the text, when a number field holds a blank between two characters,
// when it is written across the border of two fields or into columns that are not read, when it
// runs on past the last field or stands wholly beyond blank fields, and when a number follows the
// fields. The columns of METHODS follow its count, those of BTSTRP its form; the further lines of
// MAGCOEF and FSELECTIONF are checked the same way.
TEST(INPUTS, CardValuesAreTakenWithinTheirColumnsAndRefusedBeyondThem) {
  const std::string row = "            4.0          3.034          0.074          0.019  0.1500  1.0000   3";
  const std::string attloc = "ATTLOC       10    1    1    1    1    1    1       1.0       1.0      30.0";
  const std::string reldep = "RELDEP          5.0      50.0        10      10.0       5.0         1";
  const std::string longBtstrp = "BTSTRP       10  2.0            0.0   10  all";
  struct Case {
    std::string cards;
    std::string refusal;  // the console line of the refusal (after "<card> (line 2 of inpparm.dat): ");
                          // empty: the cards are taken
    std::function<bool(const RunParameters&)> taken = nullptr;  // for cards taken: the values read
  };
  auto line2 = [](std::string_view card, std::string_view why) {
    return " " + std::string(card) + " (line 2 of inpparm.dat): " + std::string(why);
  };
  const Case cases[] = {
      {"ATTLCOE   S    0.00850   1.04900     4.270   0.50000   0.01000   0.02000     0.500   0.01000     40  "
       "  "
       "800\n",
       ""},
      {"OUTPUT    1     the level of the listings\n", "",
       [](const RunParameters& r) { return r.outputLevel == 1; }},
      // Numbers in a note after a word stay in the note.
      {"THRMAG    5.8  magnitude 5.8 and above\n", "",
       [](const RunParameters& r) { return r.magnitudeThreshold == 5.8; }},
      // Values that fill their fields exactly, side by side.
      {"M-I0COEF  -0.4600000.93000000\n", "",
       [](const RunParameters& r) { return r.mI0CoefA == -0.46 && r.mI0CoefB == 0.93; }},
      {"THRMAG    4.555\n", "", [](const RunParameters& r) { return r.magnitudeThreshold == 4.555; }},
      {"AZPAR     1234512345\n", "",
       [](const RunParameters& r) { return r.azimuthMinPoints == 12345; }},  // the second is at most 8
      {attloc + "\n", "", [](const RunParameters& r) { return r.attLocParameters[kAttLocMaxDepth] == 30.0; }},
      {reldep + "\n", "", [](const RunParameters& r) { return r.relDepMinDistance == 5.0; }},
      {"METHODS       2    1    1\n", ""},
      {"BTSTRP       10   50  0.0\n", ""},
      {longBtstrp + "\n", ""},
      {"POLY      zones.txt\n", ""},
      // A value begun in column 10, before its field, or written in columns that no field reads: the
      // value taken beside it.
      {"THRMAG   6.5\n",
       line2("THRMAG",
             "the value \"6.5\" (columns 10-12) begins in column 10, before its field (columns 11-15)")},
      {"THRMAG    6.5\n", "", [](const RunParameters& r) { return r.magnitudeThreshold == 6.5; }},
      // Typed two columns early, or three, the value puts a point in columns 1-10: the line is no card
      // (it cannot be a password of the rule of the setting, which asks small letters too).
      {"THRMAG 6.5\n",
       " Line 2 of inpparm.dat: " + kKeywordColumnAt + "9" + kNoKeywordHoldsIt + kThrmagNamed},
      {"THRMAG  5.5\n",
       " Line 2 of inpparm.dat: " + kKeywordColumnAt + "10" + kNoKeywordHoldsIt + kThrmagNamed},
      // A byte-order mark within the file (a second card file, saved with its mark, joined to the
      // first) is named, with what it is, before a keyword, a number and a format; the same cards
      // without it are taken (above and below).
      {"\xEF\xBB\xBFOUTPUT    2\n",
       " Line 2 of inpparm.dat: " + test::innerMarkMessage(1) + "; did you mean OUTPUT?"},
      {"THRMAG    \xEF\xBB\xBF"
       "6.5\n",
       line2("THRMAG", test::innerMarkMessage(11))},
      {"FORMATI   \xEF\xBB\xBF(2f7.3,1x,a5,1x,a20)\n", line2("FORMATI", test::innerMarkMessage(11))},
      {"OUTPUT   2\n",
       line2("OUTPUT",
             "the text \"2\" (column 10) stands where the card reads nothing: its fields are columns 11-15")},
      {"OUTPUT    2\n", "", [](const RunParameters& r) { return r.outputLevel == 2; }},
      {"THRMAG 6\n",
       line2("THRMAG",
             "the text \"6\" (column 8) stands where the card reads nothing: its fields are columns 11-15")},
      // Letters that go on from the keyword are not read (GMT is compared on three characters); a
      // keyword that ends in a blank has none.
      {"GMTX      0000011\n", "", [](const RunParameters& r) { return r.gmtSwitches[3]; }},
      {"THRDEP X  30\n",
       line2("THRDEP",
             "the text \"X\" (column 8) stands where the card reads nothing: its fields are columns 11-15")},
      // A TAB, a range or a sign inside a number; an exponent written with its letter is taken.
      {"THRMAG    5\t5\n",
       line2("THRMAG", "the value \"5<TAB>5\" (columns 11-13) has a TAB between two of its characters")},
      {"THRMAG    6-7\n",
       line2("THRMAG",
             "the value \"6-7\" (columns 11-13) has a sign between its digits, which a number field reads as "
             "an "
             "exponent: a value is one number, an exponent is written with its letter (5E-1)")},
      {"THRMAG    5.5-1\n",
       line2(
           "THRMAG",
           "the value \"5.5-1\" (columns 11-15) has a sign between its digits, which a number field reads as "
           "an exponent: a value is one number, an exponent is written with its letter (5E-1)")},
      {"THRMAG    55E-1\n", "", [](const RunParameters& r) { return r.magnitudeThreshold == 5.5; }},
      {"M-I0COEF  -0.46000-0.930000\n",
       line2("M-I0COEF",
             "the value \"-0.46000-0\" (columns 11-20) has a sign between its digits, which a number field "
             "reads as an exponent: a value is one number, an exponent is written with its letter (5E-1)")},
      {"CRAMCOEF    -460-930\n",
       line2(
           "CRAMCOEF",
           "the value \"-460-930\" (columns 13-20) has a sign between its digits, which a number field reads "
           "as an exponent: a value is one number, an exponent is written with its letter (5E-1)")},
      // Two values with a sign between them, the second with a point: a field that cannot be read,
      // which the card's reading refuses with the reason.
      {"LENGCOEF     1.2-0.56\n",
       line2("LENGCOEF",
             "the value \"1.2-0.56\" (columns 14-21) runs across the border between the fields of columns "
             "11-20 and 21-30")},
      {"LENGCOEF       1.2     -0.56\n", "",
       [](const RunParameters& r) { return r.lengthCoefA == 1.2 && r.lengthCoefB == -0.56; }},
      // A letter in its column, and beside it.
      {"COMPCATT      5    S\n", "", [](const RunParameters& r) { return r.attLetterGiven; }},
      {"COMPCATT      5   S\n",
       line2(
           "COMPCATT",
           "the text \"S\" (column 19) stands where the card reads nothing: its fields are columns 11-15 and "
           "20")},
      {"COMPCATT      5     S\n",
       line2("COMPCATT",
             "the letter \"S\" (column 21) stands beside its column: the card reads it in column 20")},
      {"PARREGR   E\n",
       line2("PARREGR",
             "the text \"E\" (column 11) stands where the card reads nothing: its field is column 15")},
      {"PARREGR       E\n", "",
       [](const RunParameters& r) { return r.cardLawLetters[kParregrLetter].view() == "E"; }},
      // Letters in a number field: refused with their columns when the card reads them.
      {"ATTLOC       10    1    1    1    1    1    1      note\n",
       line2("ATTLOC", "the value \"note\" (columns 52-55): letters in a number")},
      {attloc + "  note\n", "",
       [](const RunParameters& r) { return r.attLocParameters[kAttLocMaxDepth] == 30.0; }},
      // Thresholds that the tag of the output folder cannot hold.
      {"THRMAG    -1.0\n",
       line2(
           "THRMAG",
           "the threshold \"-1.0\" (columns 11-15) cannot be written in the tag of the output folder's name, "
           "MWmn and five digits (MWmn00045 for 4.5, ten times the magnitude): the tag holds a magnitude "
           "from 0 "
           "to 9999.9")},
      {"THRDEP    -5\n",
       line2("THRDEP",
             "the threshold \"-5\" (columns 11-15) cannot be written in the tag of the output folder's name, "
             "DPmx and five digits (DPmx00030 for 30 km): the tag holds a depth from 0 to 99999 km")},
      {"THRNINT      -5\n",
       line2(
           "THRNINT",
           "the threshold \"-5\" (columns 11-15) cannot be written in the tag of the output folder's name, "
           "NImn and five digits (NImn00005 for 5): the tag holds a number of data points from 0 to 99999")},
      {"THRNINT       0\n", "",
       [](const RunParameters& r) { return r.thresholdTags[kTagMinIntensityPoints].view() == "NImn00000"; }},
      // A line that no card takes, and a folder that batch lines cannot hold.
      {"OUTFOLDR  RES\n",
       " Line 2 of inpparm.dat: columns 1-8 hold no card's keyword; did you mean OUTFOLDER?"},
      {"OUTFOLDER RES&1\n",
       line2("OUTFOLDER",
             "\"&\" (column 14) refused: the value goes into batch lines, where cmd would act on it")},
      // Counts that no run can use.
      {"BTSTRP       10   -5  0.0\n", line2("BTSTRP",
                                            "the number of samples -5 (columns 16-20) is below 0: a "
                                            "bootstrap draws 0 or more samples, and more "
                                            "per data point with a factor above 0")},
      {"BTSTRP       10    0 -1.0\n",
       line2(
           "BTSTRP",
           "the number of samples 0 (columns 16-20) and a factor of 0 or less draw no sample: the bootstrap "
           "would not run")},
      {"BTSTRP        0    0  0.5\n", "",
       [](const RunParameters& r) { return r.bootstrapSamples == 0 && r.bootstrapDataFactor == 0.5; }},
      {"BTSTRP       10    0  0.0\n", "", [](const RunParameters& r) { return r.bootstrapMinData == 10; }},
      {"BTSTRP       -5  2.0            0.0   10  all\n",
       line2("BTSTRP",
             "the number of samples -5 (columns 11-15) is below 0: a bootstrap draws 0 or more samples, and "
             "more "
             "per data point with a factor above 0")},
      {"METHODS       7    1    1    1    1    1    1\n",
       line2("METHODS", "the number of methods 7 (columns 11-15) is above 6: the methods are 1 to 6")},
      {"MAGCOEF      22\n", line2("MAGCOEF",
                                  "the number of rows 22 (columns 11-15) is outside 1 to 21: the table holds "
                                  "22 rows, the last of them "
                                  "set after the rows of the card")},
      {"MAGCOEF       2\n" + row + "\n",
       " MAGCOEF (line 3 of inpparm.dat): the card file ends after 1 of its 2 rows"},
      {"FSELECTIONF 2501    1\n",
       line2("FSELECTIONF",
             "the number of dates 2501 (columns 13-17) is above 2500, the most that a selection holds")},
      // A value across the border of two fields (the field that the value goes on into then holds a
      // blank between two of its characters).
      {"M-I0COEF         -0.460  0.930\n",
       line2("M-I0COEF",
             "the value \"460  0.930\" (columns 21-30) has a blank between two of its characters")},
      {"CRAMCOEF         -460  930\n",
       line2("CRAMCOEF", "the value \"0  930\" (columns 21-26) has a blank between two of its characters")},
      // A card holds its values apart: two values that meet at the border of two fields without
      // filling either are one value written across it, even where each part would be a value.
      {"CRAMCOEF         -460\n",
       line2("CRAMCOEF",
             "the value \"-460\" (columns 18-21) runs across the border between the fields of columns 11-20 "
             "and 21-30")},
      {"AZPAR       1020\n",
       line2("AZPAR",
             "the value \"1020\" (columns 13-16) runs across the border between the fields of columns 11-15 "
             "and 16-20")},
      {"LENGCOEF         1.2-0.56\n",
       line2("LENGCOEF",
             "the value \"1.2-0.56\" (columns 18-25) runs across the border between the fields of columns "
             "11-20 and 21-30")},
      {"CRAMCOEF          4.60\n",
       line2("CRAMCOEF",
             "the value \"4.60\" (columns 19-22) runs across the border between the fields of columns 11-20 "
             "and 21-30")},
      {"MUSSONDEP         2.0\n",
       line2("MUSSONDEP",
             "the value \"2.0\" (columns 19-21) runs across the border between the fields of columns 11-20 "
             "and 21-30")},
      // A blank between two characters of a number field.
      {"OUTPUT    1 1\n",
       line2("OUTPUT", "the value \"1 1\" (columns 11-13) has a blank between two of its characters")},
      {"NMINXEPIM0-  5\n",
       line2("NMINXEPIM0", "the value \"-  5\" (columns 11-14) has a blank between two of its characters")},
      // A number after the last field.
      {"OUTPUT    1    2\n",
       line2("OUTPUT", "the number \"2\" (column 16) stands beyond the columns 11-15 that are read")},
      {"THRMAG     5.8     9\n",
       line2("THRMAG", "the number \"9\" (column 20) stands beyond the columns 11-15 that are read")},
      {"OUTLOOK       3  1\n",
       line2("OUTLOOK", "the number \"1\" (column 18) stands beyond the columns 11-15 that are read")},
      {"OUTSUMM       3 -1\n",
       line2("OUTSUMM", "the number \"-1\" (columns 17-18) stands beyond the columns 11-15 that are read")},
      {"SELMAG     5.50 .5\n",
       line2("SELMAG", "the number \".5\" (columns 17-18) stands beyond the columns 11-15 that are read")},
      {"NMINXEPIM0    5  3\n",
       line2("NMINXEPIM0", "the number \"3\" (column 18) stands beyond the columns 11-15 that are read")},
      {"ATTMAG       15 15\n",
       line2("ATTMAG", "the number \"15\" (columns 17-18) stands beyond the columns 11-15 that are read")},
      {"AZPAR         5   10    3\n",
       line2("AZPAR", "the number \"3\" (column 25) stands beyond the columns 11-20 that are read")},
      {"CRAMCOEF      -460       930  1\n",
       line2("CRAMCOEF", "the number \"1\" (column 31) stands beyond the columns 11-30 that are read")},
      {"MUSSONDEP       2.0       3.5 1.0\n",
       line2("MUSSONDEP",
             "the number \"1.0\" (columns 31-33) stands beyond the columns 11-30 that are read")},
      {reldep + " 2\n",
       line2("RELDEP", "the number \"2\" (column 71) stands beyond the columns 11-70 that are read")},
      {attloc + " 4\n",
       line2("ATTLOC", "the number \"4\" (column 77) stands beyond the columns 11-75 that are read")},
      {"BTSTRP       10   50  0.0  5\n",
       line2("BTSTRP", "the number \"5\" (column 28) stands beyond the columns 11-25 that are read")},
      {longBtstrp + "  5\n",
       line2("BTSTRP", "the number \"5\" (column 48) stands beyond the columns 11-45 that are read")},
      {"COMPCOEF      3    1\n",
       line2("COMPCOEF", "the number \"1\" (column 20) stands beyond the columns 11-15 that are read")},
      {"METHODS      -1    1\n",
       line2("METHODS", "the number \"1\" (column 20) stands beyond the columns 11-15 that are read")},
      // A value that runs on past the last field, or stands wholly beyond blank fields.
      {"METHODS       2    1    11\n",
       line2("METHODS", "the value \"11\" (columns 25-26) runs on beyond the columns 11-25 that are read")},
      {"BTSTRP       10   50  0.05\n",
       line2("BTSTRP", "the value \"0.05\" (columns 23-26) runs on beyond the columns 11-25 that are read")},
      {"ELLIPCL             2.0\n",
       line2("ELLIPCL", "the number \"2.0\" (columns 21-23) stands beyond the columns 11-20 that are read")},
      {"TEMPREAD  tt\n",
       line2("TEMPREAD", "the value \"tt\" (columns 11-12) runs on beyond the column 11 that is read")},
      // A number begun in the columns that a layout skips before its field.
      {"PALETTEA   10 90   2\n",
       line2("PALETTEA",
             "the value \"90\" (columns 15-16) begins in column 15, before its field (columns 16-18)")},
      // The rows of MAGCOEF: a weight that fills its field exactly stays; a number after the row, a
      // value past column 80 or across the border of two fields does not.
      {"MAGCOEF       1\n" + row + "\n", "",
       [](const RunParameters& r) { return r.magClassCoefficients[0][kMagCoefA] == 3.034; }},
      {"MAGCOEF       1\n" + row.substr(0, 68) + "123.4567   3\n", "",
       [](const RunParameters& r) { return r.magClassWeight[0] == 123.4567; }},
      {"MAGCOEF       1\n" + row + "5\n",
       " MAGCOEF row 1 (line 3 of inpparm.dat): the value in columns 80-81 runs on beyond the columns 1-80 "
       "that are read"},
      {"MAGCOEF       1\n" + row + "  7\n",
       " MAGCOEF row 1 (line 3 of inpparm.dat): the number in column 83 stands beyond the columns 1-80 that "
       "are read"},
      {"MAGCOEF       1\n" + row.substr(0, 15) + "    3.034 0.074" + row.substr(30) + "\n",
       " MAGCOEF row 1 (line 3 of inpparm.dat): columns 16-30 (F15.0) hold no number that can be read: two "
       "decimal points; a number is written in digits, a point, a sign and an exponent letter (E or D)"},
      // The date lines of FSELECTIONF.
      {"FSELECTIONF  1    1\n" + test::dateLine("EVENTSF", "1997 09 26 09 40  Umbria") + "OUTPUT    1\n", "",
       [](const RunParameters& r) { return r.singleEventDates[0].minute == 40; }},
      {"FSELECTIONF  1    1\n" + test::padded("EVENTSF", 46) + "1997 09 26 09 400\n",
       " FSELECTIONF date line (line 3 of inpparm.dat): the value in columns 61-63 runs on beyond the "
       "columns "
       "47-62 that are read"},
      {"FSELECTIONF  1    1\n" + test::dateLine("EVENTSF", "1997 09 26 09 40 25"),
       " FSELECTIONF date line (line 3 of inpparm.dat): the number in columns 64-65 stands beyond the "
       "columns "
       "47-62 that are read"},
      {"FSELECTIONF  1    1\n" + test::dateLine("EVENTSF", "1997 9 26 09 40"),
       " FSELECTIONF date line (line 3 of inpparm.dat): the value in columns 54-55 begins in column 54, "
       "before its field (columns 55-56)"},
      // The formats of the input records.
      {"FORMATE\n",
       " FORMATE (line 2 of inpparm.dat): the format cannot be read: a format must begin with '(' "
       "(column 11)"},
      {"FORMATI   (2f7.3)\n",
       " FORMATI (line 2 of inpparm.dat): the format gives the intensity no field in the record"},
      // Each item read with a descriptor of its kind: the default formats, wide fields, the
      // intensity read as A, G for anything, and the layout of the Indonesian files.
      {"FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5)\nFORMATI   (2f7.3,1x,a5,1x,a20)\n", ""},
      {"FORMATI   (2f8.3,1x,f5.1,1x,a20)\n", ""},
      {"FORMATI   (2f10.4,1x,e10.3,1x,a20)\n", ""},
      {"FORMATI   (2g7.3,1x,g5.1,1x,g20.0)\nFORMATE   (g5.0,5g2.0,15x,g20.0,1x,d5.1,1x,g5.0)\n", ""},
      {"FORMATI   (2i7,1x,f5.1,1x,a20)\n",
       line2("FORMATI",
             "the format reads the latitude (columns 1-7, I7) with I, a descriptor of whole numbers, but the "
             "latitude is a number with decimals (F, E, D or G)")},
      {"FORMATI   (f7.3,a7,1x,f5.1,1x,a20)\n",
       line2("FORMATI",
             "the format reads the longitude (columns 8-14, A7) with A, a descriptor of text, but the "
             "longitude is a number with decimals (F, E, D or G)")},
      {"FORMATI   (2f7.3,1x,L5,1x,a20)\n",
       line2("FORMATI",
             "the format reads the intensity (columns 16-20, L5) with L, a descriptor of logical values, but "
             "the intensity is a number with decimals (F, E, D, G or A)")},
      {"FORMATI   (2f7.3,1x,f5.1,1x,i20)\n",
       line2("FORMATI",
             "the format reads the locality (columns 22-41, I20) with I, a descriptor of whole numbers, but "
             "the locality is a text (A or G)")},
      {"FORMATE   (i5,5i2,15x,a20,1x,i5,1x,i5)\n",
       line2("FORMATE",
             "the format reads the magnitude (columns 52-56, I5) with I, a descriptor of whole numbers, but "
             "the magnitude is a number with decimals (F, E, D or G)")},
      {"FORMATE   (f5.0,5i2,15x,a20,1x,f5.1,1x,i5)\n",
       line2(
           "FORMATE",
           "the format reads the year (columns 1-5, F5.0) with F, a descriptor of numbers with decimals, but "
           "the year is a whole number (I or G)")},
      {"FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,a5)\n",
       line2("FORMATE",
             "the format reads the data count (columns 58-62, A5) with A, a descriptor of text, but the data "
             "count is a whole number (I or G)")},
      {"FORMATE   (i5,5i2,15x,a20,1x,f5.1,1x,i5,2f5.1,2f8.3,i5)\n",
       line2("FORMATE",
             "the format reads the instrumental depth (columns 89-93, I5) with I, a descriptor of whole "
             "numbers, but the instrumental depth is a number with decimals (F, E, D or G)")},
  };
  for (const Case& c : cases) {
    test::CardRun r(c.cards, CardMode::administrator);
    EXPECT_EQ(r.run().Ierrmod, c.refusal.empty() ? 0 : 1) << c.cards << r.console();
    if (!c.refusal.empty()) {
      EXPECT_TRUE(r.consoleHas(c.refusal + "\n")) << c.cards << r.console();
    }
    if (c.taken) {
      EXPECT_TRUE(c.taken(r.run())) << c.cards;
    }
  }
}

}  // namespace
}  // namespace quelt
