// Loading the TAB-separated merged catalogue "MERGE_CPTIe_csd.txt".
#include "calibration/strhyp2.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>

#include "calibration/reference_catalogue.h"
#include "calibration/strhyp.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/ndays.h"
#include "run/output_folders.h"
#include "run/zone_table.h"
#include "support/catalogue_load.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::MergedLine;

MergedLine fullLine() {
  MergedLine l;
  l[1] = "1905";
  l[2] = "9";
  l[3] = "8";
  l[4] = "1";
  l[5] = " 43 ";
  l[6] = "12.5";
  l[7] = "Calabria";
  l[8] = "38.65";
  l[9] = "0.1";
  l[10] = "16.07";
  l[11] = "0.2";
  l[12] = "15";
  l[13] = "3";
  for (int k = 14; k <= 19; ++k) l[k] = std::to_string(k);
  l[20] = "KOLT";
  for (int t = 0; t < 5; ++t) {
    l[21 + 3 * t] = "6." + std::to_string(t);
    l[22 + 3 * t] = "0.2";
    l[23 + 3 * t] = std::to_string(t + 1);
  }
  l[36] = "1.5E3";
  l[37] = "2.5e-1";
  l[38] = "12";
  l[39] = "7";
  l[40] = "Q";
  l[46] = "46";
  l[57] = "30";
  l[58] = "45";
  l[59] = "-90";
  l[60] = "210";
  l[61] = "45";
  l[62] = "-90";
  l[90] = " T remark";
  return l;
}

class Strhyp2Test : public ::testing::Test, protected test::CatalogueLoad {
 protected:
  void load(const std::string& merged) { CatalogueLoad::load(STRHYP2, "MERGE_CPTIe_csd.txt", merged); }
};

TEST_F(Strhyp2Test, FullLineFillsEveryKeptField) {
  load(fullLine().text(91) + "\n");
  ASSERT_EQ(catalogue.loadedRecordCount, 1);
  EXPECT_EQ(catalogue.catalogueYear[1], 1905);
  EXPECT_EQ(catalogue.catalogueMonth[1], 9);
  EXPECT_EQ(catalogue.catalogueDay[1], 8);
  EXPECT_EQ(catalogue.catalogueHour[1], 1);
  EXPECT_EQ(catalogue.catalogueMinute[1], 43);
  EXPECT_DOUBLE_EQ(catalogue.catalogueSecond[1], 12.5);
  EXPECT_EQ(catalogue.catalogueLocality[1].view(), "Calabria" + std::string(22, ' '));
  EXPECT_DOUBLE_EQ(catalogue.catalogueLatitude[1], 38.65);
  EXPECT_DOUBLE_EQ(catalogue.catalogueLatitudeCompanion[1], 0.1);
  EXPECT_DOUBLE_EQ(catalogue.catalogueLongitude[1], 16.07);
  EXPECT_DOUBLE_EQ(catalogue.catalogueLongitudeCompanion[1], 0.2);
  EXPECT_DOUBLE_EQ(catalogue.catalogueDepth[1], 15.0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueDepthCompanion[1], 3.0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReals[1][5], 19.0);
  EXPECT_EQ(catalogue.catalogueCode[1].view(), "KOLT  ");
  EXPECT_DOUBLE_EQ(catalogue.catalogueMagnitudes[1][4].value, 6.4);
  EXPECT_EQ(catalogue.catalogueMagnitudes[1][2].integer, 3);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal1[1], 1500.0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal2[1], 0.25);
  EXPECT_EQ(catalogue.catalogueExtraInteger[1], 12);
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReal3[1], 7.0);
  EXPECT_EQ(catalogue.catalogueMark[1].view(), "Q");
  EXPECT_EQ(catalogue.catalogueExtraInteger2[1], 46);
  EXPECT_EQ(catalogue.cataloguePlanes[1], (std::array<double, 6>{30, 45, -90, 210, 45, -90}));
  // A TAB after column 90 keeps up to 30 characters.
  EXPECT_EQ(catalogue.catalogueRemark[1].view(), " T remark" + std::string(21, ' '));
  EXPECT_EQ(catalogue.catalogueEventKey[1], 0);
  EXPECT_DOUBLE_EQ(catalogue.catalogueJulianTime[1], NDAYS(8, 9, 1905) + ((43 + 0.5) / 60 + 1) / 24);
  EXPECT_EQ(catalogue.catalogueNameCount, 1);
  EXPECT_EQ(catalogue.planeCatalogueNameCount, 1);
  EXPECT_EQ(catalogue.planeCatalogueNames[1].view(), "KOLT  ");

  const std::vector<std::string> copy = folder.lines("IN/MERGE_CPTIe_test.txt");
  ASSERT_EQ(copy.size(), 1u);
  ASSERT_EQ(copy[0].size(), 304u);
  EXPECT_EQ(copy[0].substr(1, 16), "1905  9  8  1 43");
  EXPECT_EQ(copy[0].substr(87, 10), "          ");  // the tag, never set by this loader
  EXPECT_EQ(copy[0].substr(207, 12), "    46     0");
  EXPECT_EQ(copy[0].substr(219, 18), "   30.000   45.000");
  EXPECT_EQ(copy[0].substr(273), "  T remark" + std::string(21, ' '));
  EXPECT_EQ(consoleLines,
            (std::vector<std::string>{"", " Instrumental hypocenters read=            1",
                                      "  Source:            0 CPTI  ", "  Source:            1 KOLT  ",
                                      "  Planes:            0 CPTI  ", "  Planes:            1 KOLT  "}));
}

TEST_F(Strhyp2Test, EmptyColumnsAndShortLines) {
  MergedLine l = fullLine();
  l[3] = "";  // empty day: 0, then the missing code 99
  l[8] = "";  // empty latitude and longitude stay 0.0 (no replacement here)
  l[10] = "";
  l[7] = "";
  // Nineteen columns: code, magnitudes, planes and remark keep what the slot held.
  catalogue.catalogueCode[1] = "OLD";
  catalogue.catalogueMagnitudes[1][0].value = 4.4;
  catalogue.catalogueRemark[1] = "kept";
  load(l.text(19) + "\n");
  EXPECT_EQ(catalogue.catalogueDay[1], 99);
  EXPECT_EQ(catalogue.catalogueLatitude[1], 0.0);
  EXPECT_EQ(catalogue.catalogueLongitude[1], 0.0);
  EXPECT_EQ(catalogue.catalogueLocality[1].view(), std::string(30, ' '));
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReals[1][4], 18.0);
  // Column 19 is the last: the 8 characters after the last TAB.
  EXPECT_DOUBLE_EQ(catalogue.catalogueExtraReals[1][5], 19.0);
  EXPECT_EQ(catalogue.catalogueCode[1].view(), "OLD   ");
  EXPECT_DOUBLE_EQ(catalogue.catalogueMagnitudes[1][0].value, 4.4);
  EXPECT_EQ(catalogue.catalogueRemark[1].view().substr(0, 4), "kept");
}

TEST_F(Strhyp2Test, LastColumnIsCutToEightCharacters) {
  MergedLine l = fullLine();
  l[90] = "ABCDEFGHIJKL";
  load(l.text(90) + "\n");
  EXPECT_EQ(catalogue.catalogueRemark[1].view(), "ABCDEFGH" + std::string(22, ' '));
}

// A text column longer than its field is cut between characters: a UTF-8 character that would be
// split at the cut becomes blanks; one that ends at the cut is kept.
TEST_F(Strhyp2Test, TextsAreCutBetweenCharacters) {
  MergedLine l = fullLine();
  l[7] = std::string(29, 'a') + "\xC3\xA0 Messina";  // the locality (30 bytes): "à" in bytes 30-31
  l[90] = "ABCDEFG\xC3\xA0";                         // the remark (8 bytes): "à" in bytes 8-9
  l[20] = "ABCD\xC3\xA0";                            // the code (6 bytes): "à" ends at the cut
  load(l.text(90) + "\n");
  EXPECT_EQ(catalogue.catalogueLocality[1].view(), std::string(29, 'a') + " ");
  EXPECT_EQ(catalogue.catalogueRemark[1].view(), "ABCDEFG" + std::string(23, ' '));
  EXPECT_EQ(catalogue.catalogueCode[1].view(), "ABCD\xC3\xA0");
}

TEST_F(Strhyp2Test, PlaneListNeedsBothStrikesBetweenZeroAnd998) {
  std::string text;
  for (const char* strike : {"0.0", "999", "120"}) {
    MergedLine l = fullLine();
    l[20] = std::string("S") + strike;
    l[57] = strike;
    text += l.text(91) + "\n";
  }
  MergedLine cpti = fullLine();
  cpti[20] = "CPTI15";
  text += cpti.text(91) + "\n";
  load(text);
  EXPECT_EQ(catalogue.catalogueNameCount, 3);
  ASSERT_EQ(catalogue.planeCatalogueNameCount, 1);
  EXPECT_EQ(catalogue.planeCatalogueNames[1].view(), "S120  ");
}

TEST_F(Strhyp2Test, MergedRecordsReplaceTheFixedListFromIndexOne) {
  // A fixed-column list of three records, then a merged file of two.
  std::string merge2;
  for (int i = 0; i < 3; ++i) {
    std::string line(207, ' ');
    line.replace(1, 4, "1950");
    line.replace(81, 6, "FIXED" + std::to_string(i));
    line.replace(87, 10, "TAG" + std::to_string(i) + "      ");
    merge2 += line + "\n";
  }
  CatalogueLoad::load(STRHYP, "merge2.prn", merge2);
  load(fullLine().text(91) + "\n" + fullLine().text(91) + "\n");
  EXPECT_EQ(catalogue.loadedRecordCount, 3);
  EXPECT_EQ(catalogue.catalogueCode[2].view(), "KOLT  ");
  EXPECT_EQ(catalogue.catalogueTag[2].view(), "TAG1      ");  // the merged loader keeps the tag
  EXPECT_EQ(catalogue.catalogueCode[3].view(), "FIXED2");
  EXPECT_EQ(catalogue.catalogueYear[3], 1950);
  EXPECT_EQ(catalogue.catalogueNameCount, 1);  // rebuilt from the merged file only
}

TEST_F(Strhyp2Test, FaultyLinesAreReportedWithFileAndLineAndLeftOut) {
  MergedLine bad = fullLine();
  bad[2] = "Sep";
  MergedLine badHour = fullLine();
  badHour[4] = "27";
  MergedLine badDay = fullLine();
  badDay[2] = "2";
  badDay[3] = "30";
  load("Y head\tline\n\n" + bad.text(91) + "\nno tab here\n" + badHour.text(91) + "\n" + badDay.text(3) +
       "\n" + fullLine().text(91) + "\n\t\t\n  \t \n");  // blank lines of TABs: no remark
  EXPECT_EQ(catalogue.loadedRecordCount, 1);
  EXPECT_EQ(read.records, 1);
  EXPECT_EQ(catalogue.catalogueMonth[1], 9);
  EXPECT_EQ(catalogue.catalogueHour[1], 1);
  const std::vector<std::string> copy = folder.lines("IN/MERGE_CPTIe_test.txt");
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0].size(), 2000u);  // a "Y" line is copied as its whole buffer
  EXPECT_EQ(copy[0].substr(0, 11), "Y head\tline");
  ASSERT_GE(consoleLines.size(), 5u);
  const std::string file = "(\"IN/MERGE_CPTIe_csd.txt\", line ";
  // The line echoed with its TABs named.
  const auto named = [](std::string text) {
    for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at))
      text.replace(at, 1, "<TAB>");
    return text;
  };
  EXPECT_EQ(consoleLines[0], " Catalogue line not read " + file + "3): " + named(test::rtrim(bad.text(91))));
  EXPECT_EQ(consoleLines[1], " column 2 (month, characters 6-8 of the line): \"Sep\": letters in a number");
  EXPECT_EQ(consoleLines[2], " Catalogue line without TAB left out " + file + "4): no tab here");
  EXPECT_EQ(consoleLines[3], " Catalogue line not read " + file +
                                 "5, impossible hour 27): " + named(test::rtrim(badHour.text(91))));
  EXPECT_EQ(consoleLines[4],
            " Catalogue line not read " + file + "6, impossible day 30 of February 1905): 1905<TAB>2<TAB>30");
  // Each remark goes to outfull.dat too.
  EXPECT_EQ(narrativeLines, std::vector<std::string>(consoleLines.begin(), consoleLines.begin() + 5));
}

// A number stands anywhere within its column, as written: blanks around it are passed over; a blank
// inside it, a sign without digits and a number that goes on past the 8 characters of the last
// column (which would be read cut) are refused. Each refused line is left out with the column, where
// it stands in the line, its text and why.
TEST_F(Strhyp2Test, NumbersAreTakenAsWrittenWithinTheirColumns) {
  struct Case {
    const char* name;
    int column;
    std::string text;
    int columns;        // of the line
    std::string fault;  // empty: the line is taken
  };
  const Case cases[] = {
      {"blanks around", 8, "  38.65  ", 91, ""},
      {"at the right", 8, "   38.65", 91, ""},
      {"a blank inside", 8, "38 .65", 91,
       "column 8 (latitude, characters 31-36 of the line): \"38 .65\": a blank between two of its "
       "characters, "
       "which a number field would leave out (reading \"38.65\")"},
      {"a sign alone", 12, " - ", 91,
       "column 12 (depth, characters 51-53 of the line): \"-\": a sign or a point without digits, which a "
       "number field would read as 0"},
      {"8 characters in the last column", 57, "123.4567", 57, ""},
      {"more than 8 characters in the last column", 57, "123.45678", 57,
       "column 57 (strike of plane A, characters 167-174 of the line): \"123.4567\": the value goes on past "
       "the 8 characters that the last column of a line holds (\"123.45678\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MergedLine line = fullLine();
    line[c.column] = c.text;
    load(line.text(c.columns) + "\n");
    EXPECT_EQ(read.records, c.fault.empty() ? 1 : 0);
    if (c.fault.empty()) {
      EXPECT_TRUE(consoleLines.empty() || consoleLines[0].find("not read") == std::string::npos);
    } else {
      ASSERT_GE(consoleLines.size(), 2u);
      EXPECT_EQ(consoleLines[1], " " + c.fault);
    }
  }
  MergedLine last = fullLine();
  last[57] = "123.4567";
  load(last.text(57) + "\n");
  EXPECT_DOUBLE_EQ(catalogue.cataloguePlanes[1][0], 123.4567);
}

TEST_F(Strhyp2Test, MissingFileLoadsNothingAndGivesTheReason) {
  EXPECT_EQ(runLoader(STRHYP2), "");
  EXPECT_EQ(read.openError, ENOENT);
  EXPECT_EQ(read.path, "IN\\MERGE_CPTIe_csd.txt");
  EXPECT_FALSE(folder.exists("IN/MERGE_CPTIe_test.txt"));
}

}  // namespace
}  // namespace quelt
