// The table layouts: every head has the labels of its rows, and every row format gives the widths
// and the column positions of its table, in the box and in the circle form.
#include "processing/row_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace quelt {
namespace {

// 9 + 31 = 40 characters, the full width of the locality column; the tests compare it as a block
// at its expected position.
const std::string kLocality = std::string("Somewhere").append(31, ' ');
// Zeros for the repeated groups of a row, one array per group length. The number of elements is
// what matters, since the tests check widths and column counts, not these values.
const std::array<double, 9> k9{};
const std::array<double, 5> k5{};
const std::array<double, 4> k4{};
const std::array<double, 22> k22{};
// Integers, because one group of the DEPREL rows is a span of int; s() builds spans of double and
// does not take this array.
const std::array<int, 22> k22i{};
const std::array<double, 12> k12{};

// Wraps an array so that writeText gets it as a list of values. The arrays live at namespace
// scope, so the span stays valid during the call.
std::span<const double> s(const auto& a) { return std::span<const double>(a); }

int tabs(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), '\t')); }

// Builds a final row of the summary table with the same values in both forms, so that differences
// between the two rows come from the layouts.
std::string finalDat(bool circle) {
  if (!circle) {
    return writeText(kSummaryNewFinalBox, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 2.0, 13.0, 1.0, 2.0,
                     "   4.270", "   1.000", " 999.000", ' ', 6.0, 0.2, 0.1, 'o', kLocality, 60, 5, "   20",
                     45.0, 7.0, 999.0, 0.5, 1.0, 9.0, 0.5, 0.4, 9.5, 10.0, 1.0, 7.0, 1.0, 1.0, s(k9), s(k9),
                     s(k5), s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 5.8, 999.0,
                     "  Mw", 0.0);
  }
  // The circle layout takes six arguments fewer: the 5 after the 60, and the five values from 45.0
  // to 1.0 after the sample count. Their columns are dashes in the format itself, so passing them
  // would shift the later values.
  return writeText(kSummaryNewFinalCircle, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 2.0, 13.0, 1.0, 2.0,
                   "   4.270", "   1.000", " 999.000", ' ', 6.0, 0.2, 0.1, 'o', kLocality, 60, "   20", 9.0,
                   0.5, 0.4, 9.5, 10.0, 1.0, 7.0, 1.0, 1.0, s(k9), s(k9), s(k5), s(k5), s(k4), 1.0, 2.0, 3.0,
                   4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 5.8, 999.0, "  Mw", 0.0);
}

TEST(RowLayouts, SummaryHeadPlacesEachLabelOverItsField) {
  const std::string head = summaryNewHead();
  ASSERT_EQ(head.size(), 703U);
  EXPECT_EQ(head.substr(4, 2), "ID");
  EXPECT_EQ(head.substr(145, 8), "LOCALITY");
  EXPECT_EQ(head.substr(699, 2), "Ie");
  // Each pair below holds a label and the 1-based last column of its field, which equals the
  // 0-based position just after it. LAT with 43 is therefore read from positions 40 to 42.
  const std::string row = finalDat(false);
  // Labels that end over the last column of their field (row layout of the final rows).
  for (const auto& [label, last] : std::vector<std::pair<std::string, int>>{{"LAT", 43},
                                                                            {"DEPTH", 102},
                                                                            {"NBSTR", 204},
                                                                            {"KUIPER", 241},
                                                                            {"CONF_LEVEL", 312},
                                                                            {"E2_BECC", 564},
                                                                            {"BATT_ERH", 608},
                                                                            {"MS_T", 697}}) {
    EXPECT_EQ(head.substr(static_cast<std::size_t>(last) - label.size(), label.size()), label) << label;
    // The field must have a character in that same column, which shows that label and value end
    // together; a blank there would mean that head and row had drifted apart.
    EXPECT_NE(row[static_cast<std::size_t>(last) - 1], ' ') << label;
  }
  const std::string sampleHead = summaryNewSampleHead();
  ASSERT_EQ(sampleHead.size(), 483U);
  EXPECT_EQ(sampleHead.substr(108, 8), "LOCALITY");
  EXPECT_EQ(sampleHead.substr(479, 2), "Ie");
}

TEST(RowLayouts, SpreadsheetHeadsHaveOneLabelPerColumn) {
  EXPECT_EQ(summaryXlsLabels().size(), 87U);
  EXPECT_EQ(summaryXlsSampleLabels().size(), 61U);
  EXPECT_EQ(deprelLabels(false).size(), 137U);
  EXPECT_EQ(deprelLabels(true).size(), 127U);
  EXPECT_EQ(rosettaLabels(false).size(), 38U);
  EXPECT_EQ(rosettaLabels(true).size(), 29U);
  const std::vector<std::string> deprel = deprelLabels(false);
  // The 22 columns of a group go from 1.0 to 11.5 in steps of 0.5, 1.0 + 21 x 0.5 = 11.5, so RM
  // fills 26 to 47 and MV starts at 48.
  EXPECT_EQ(deprel[26], "RM_1.0I");
  EXPECT_EQ(deprel[47], "RM_11.5I");
  EXPECT_EQ(deprel[48], "MV_1.0I");
  EXPECT_EQ(deprel[136], "MTH");
  // The calibration row has 17 single values before its group of 12, 17 + 12 = 29, so SLOPE at
  // index 17 is the first of that group.
  EXPECT_EQ(rosettaLabels(true)[17], "SLOPE");
  // Summary heads: a blank first and a TAB after every label; DEPREL and ROSETTA heads: TABs between.
  const std::string xls = summaryXlsHead();
  EXPECT_TRUE(xls.starts_with(" ID\tMT\tRLAW\t"));
  EXPECT_TRUE(xls.ends_with("\tMS_T\tIe\t"));
  // 87 labels with a TAB after each give 87 TABs, whereas the 38 ROSETTA labels with TABs between
  // them give 37 and the 127 DEPREL labels 126.
  EXPECT_EQ(tabs(xls), 87);
  const std::string rosetta = rosettaHead(false);
  EXPECT_TRUE(rosetta.starts_with(" ID\t"));
  EXPECT_TRUE(rosetta.ends_with("\tR2_mp"));
  EXPECT_EQ(tabs(rosetta), 37);
  EXPECT_EQ(tabs(deprelHead(true)), 126);
}

TEST(RowLayouts, SummaryRowsHaveTheirWidthsAndTheCircleDashes) {
  const std::string box = finalDat(false);
  const std::string circle = finalDat(true);
  EXPECT_EQ(box.size(), 703U);
  ASSERT_EQ(circle.size(), 703U);
  // NAZ, NBSTR, AZIM, A_ERR, A_BST, RAYLEIGH, KUIPER
  EXPECT_EQ(circle.substr(191, 50),
            std::string("     -") + "     20" + "      -" + "     -" + "     -" + "        -" + "        -");
  EXPECT_EQ(circle.substr(145, 40), kLocality);
  EXPECT_EQ(box.substr(241), circle.substr(241));  // every later column where the box row has it

  // A sample row has no bootstrap spreads: it takes one group of nine and one of five values where
  // the final row takes two of each.
  const std::string sampleBox =
      writeText(kSummaryNewSampleBox, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 13.0, 1.0, "   4.270",
                "   1.000", ' ', 6.0, 0.2, 'o', kLocality, 60, 5, 45.0, 7.0, 0.5, 1.0, 9.0, 0.5, 9.5, 10.0,
                7.0, 1.0, s(k9), s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 5.8, 999.0, "  Mw", 0.0);
  const std::string sampleCircle =
      writeText(kSummaryNewSampleCircle, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 13.0, 1.0, "   4.270",
                "   1.000", ' ', 6.0, 0.2, 'o', kLocality, 60, 9.0, 0.5, 9.5, 10.0, 7.0, 1.0, s(k9), s(k5),
                s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 5.8, 999.0, "  Mw", 0.0);
  EXPECT_EQ(sampleBox.size(), 483U);
  EXPECT_EQ(sampleCircle.size(), 483U);
  EXPECT_EQ(sampleBox.substr(109, 40), kLocality);
  EXPECT_EQ(sampleCircle.substr(157, 4), "   -");

  const std::string xls =
      writeText(kSummaryXlsFinal, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 2.0, 13.0, 1.0, 2.0, 4.27,
                1.0, 999.0, ' ', 6.0, 0.2, 0.1, 'o', kLocality, 60, 5, 20, 45.0, 7.0, 999.0, 0.5, 1.0, 9.0,
                0.5, 0.4, 9.5, 10.0, 1.0, 7.0, 1.0, 1.0, s(k9), s(k9), s(k5), s(k5), s(k4), 1.0, 2.0, 3.0,
                4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 5.8, 999.0, "  Mw", 0.0);
  EXPECT_EQ(xls.size(), 706U);
  EXPECT_EQ(tabs(xls), 86);
  EXPECT_TRUE(xls.starts_with("000001\t 0\tS\t1783\t03\t05\t14\t07\t \t  43.0000\t"));
  const std::string xlsSample =
      writeText(kSummaryXlsSample, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 13.0, 1.0, 4.27, 1.0, ' ',
                6.0, 0.2, 'o', kLocality, 60, 5, 45.0, 7.0, 0.5, 1.0, 9.0, 0.5, 9.5, 10.0, 7.0, 1.0, s(k9),
                s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 5.8, 999.0, "  Mw", 0.0);
  EXPECT_EQ(xlsSample.size(), 487U);
  EXPECT_EQ(tabs(xlsSample), 60);
}

TEST(RowLayouts, OldSummaryAndOutlookRows) {
  // The format takes azimuth and uncertainty as whole numbers, so rounding and the limit of 999
  // must happen before it. 46 and 13 become 046+-013.
  const std::string oldBox = writeText(kSummaryOldBox, 3, 5, 1783, 14, 7, 43.0, 13.0, ' ', 5.67, 'i',
                                       kLocality, 60, 5, 46, 13, " <0.01 ", "uniform", 0.2, 999.0, 8.5);
  ASSERT_EQ(oldBox.size(), 145U);
  EXPECT_EQ(oldBox.substr(0, 17), "03/05/1783  14:07");
  EXPECT_EQ(oldBox.substr(36, 9), "0  5.67i ");
  EXPECT_EQ(oldBox.substr(100, 8), "046+-013");
  const std::string oldCircle =
      writeText(kSummaryOldCircle, 3, 5, 1783, 14, 7, 43.0, 13.0, ' ', 5.67, 'i', kLocality, 60);
  ASSERT_EQ(oldCircle.size(), 122U);
  EXPECT_TRUE(oldCircle.ends_with("   60     -      -        -       -"));

  // The outlook layout takes the two test results as texts where the summary takes the numbers 0.5
  // and 1.0, and it has no Ie value at the end, hence 697 characters.
  const std::string outlookBox =
      writeText(kOutlookNewFinalBox, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 2.0, 13.0, 1.0, 2.0,
                "   4.270", "   1.000", " 999.000", ' ', 6.0, 0.2, 0.1, 'o', kLocality, 60, 5, "   20", 45.0,
                7.0, 999.0, " <0.01 ", "uniform", 9.0, 0.5, 0.4, 9.5, 10.0, 1.0, 7.0, 1.0, 1.0, s(k9), s(k9),
                s(k5), s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 5.8, 999.0, "  Mw");
  ASSERT_EQ(outlookBox.size(), 697U);
  EXPECT_EQ(outlookBox.substr(225, 7), " <0.01 ");
  EXPECT_EQ(outlookBox.substr(234, 7), "uniform");
  const std::string outlookCircle =
      writeText(kOutlookNewFinalCircle, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 2.0, 13.0, 1.0, 2.0,
                "   4.270", "   1.000", " 999.000", ' ', 6.0, 0.2, 0.1, 'o', kLocality, 60, "   20", 9.0, 0.5,
                0.4, 9.5, 10.0, 1.0, 7.0, 1.0, 1.0, s(k9), s(k9), s(k5), s(k5), s(k4), 1.0, 2.0, 3.0, 4.0,
                5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 5.8, 999.0, "  Mw");
  EXPECT_EQ(outlookCircle.size(), 697U);
  const std::string sampleBox = writeText(
      kOutlookNewSampleBox, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 13.0, 1.0, "   4.270", "   1.000",
      ' ', 6.0, 0.2, 'o', kLocality, 60, 5, 45.0, 7.0, " <0.01 ", "uniform", 9.0, 0.5, 9.5, 10.0, 7.0, 1.0,
      s(k9), s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 5.8, 999.0, "  Mw");
  EXPECT_EQ(sampleBox.size(), 477U);
  // This form prints an NBSTR column that the box form of the sample row does not have. Its seven
  // characters make the row 477 + 7 = 484 long.
  const std::string sampleCircle =
      writeText(kOutlookNewSampleCircle, 1, 0, 'S', 1783, 3, 5, 14, 7, ' ', 43.0, 1.0, 13.0, 1.0, "   4.270",
                "   1.000", ' ', 6.0, 0.2, 'o', kLocality, 60, "    -", 9.0, 0.5, 9.5, 10.0, 7.0, 1.0, s(k9),
                s(k5), s(k4), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 5.8, 999.0, "  Mw");
  ASSERT_EQ(sampleCircle.size(), 484U);
  EXPECT_EQ(sampleCircle.substr(155, 13), "     -      -");  // NAZ dash, then NBSTR

  EXPECT_EQ(
      writeText(kShapeNewBox, 1, kShapeBoxText, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 5.0).size(),
      111U);
  const std::string circleLine = writeText(kShapeNewCircle, 1, kShapeCircleText, 43.0, 13.0, 5.0);
  ASSERT_EQ(circleLine.size(), 90U);
  // The last field is five characters wide and closes the line: 85 + 5 = 90 here and 89 + 5 = 94
  // in the old form.
  EXPECT_EQ(circleLine.substr(85), " 5.00");
  EXPECT_EQ(writeText(kShapeOldBox, kShapeBoxText, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 5.0).size(),
            95U);
  const std::string oldCircleLine = writeText(kShapeOldCircle, kShapeCircleText, 43.0, 13.0, 5.0);
  ASSERT_EQ(oldCircleLine.size(), 94U);
  EXPECT_EQ(oldCircleLine.substr(89), " 5.00");
  // Values that do not fit turn into asterisks instead of widening the row: 999.0 in four
  // characters and 1235 in three. The row keeps its 126 characters.
  const std::string oldOutlook = writeText(kOutlookOldRow, 3, 5, 1783, 14, 7, 43.0, 13.0, 999.0, kLocality,
                                           60, 5, 46, 1235, " <0.01 ", "uniform");
  ASSERT_EQ(oldOutlook.size(), 126U);
  EXPECT_EQ(oldOutlook.substr(39, 4), "****");
  EXPECT_EQ(oldOutlook.substr(100, 8), "046+-***");
}

TEST(RowLayouts, RelationRowsHaveOneFieldPerLabel) {
  // 26 single values, five groups of 22 and the closing text give 26 + 110 + 1 = 137 columns. The
  // year 999 is written with a leading zero here.
  const std::string plain = writeText(kDeprelPlain, 1, 3, 'S', 999, 3, 5, 14, 7, 'T', 43.0, 13.0, 10.0, 5.8,
                                      0.1, 'F', 43.0, 13.0, 4.27, 6.0, 0.2, 999.0, kLocality, 60, 9.0, 10.0,
                                      5.0, s(k22), s(k22), std::span<const int>(k22i), s(k22), s(k22), "M3");
  EXPECT_EQ(tabs(plain) + 1, 137);
  EXPECT_TRUE(plain.starts_with("000001\t 3\tS\t0999\t03\t"));
  EXPECT_TRUE(plain.ends_with("\tM3"));
  // 17 single values and 110 grouped ones give 127. This format pads the year with a blank, so 999
  // does not become 0999 as in the plain row.
  const std::string calibration =
      writeText(kDeprelCalibration, 1, 999, 3, 5, 14, 7, 'T', 43.0, 13.0, 10.0, 5.8, 0.1, kLocality, 60, 9.0,
                10.0, 5.0, s(k22), s(k22), std::span<const int>(k22i), s(k22), s(k22));
  EXPECT_EQ(tabs(calibration) + 1, 127);
  EXPECT_TRUE(calibration.starts_with("000001\t 999\t03\t"));
  // 26 single values and the group of 12 give 38 columns; the calibration form below has 17 + 12 =
  // 29.
  const std::string rosetta =
      writeText(kRosettaPlain, 1, 3, 'S', 1783, 3, 5, 14, 7, 'T', 43.0, 13.0, 10.0, 5.8, 0.1, 'F', 43.0, 13.0,
                4.27, 6.0, 0.2, 999.0, kLocality, 60, 9.0, 10.0, 5.0, s(k12));
  EXPECT_EQ(tabs(rosetta) + 1, 38);
  const std::string rosettaCal = writeText(kRosettaCalibration, 1, 1783, 3, 5, 14, 7, 'T', 43.0, 13.0, 10.0,
                                           5.8, 0.1, kLocality, 60, 9.0, 10.0, 5.0, s(k12));
  EXPECT_EQ(tabs(rosettaCal) + 1, 29);
}

}  // namespace
}  // namespace quelt
