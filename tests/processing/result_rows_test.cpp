// The rows of a result: outsummary.dat of method 0, the final and sample rows of outsummary_new
// with the MATLAB line, and the outlook rows with their box or circle lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "platform/unit_numbers.h"
#include "processing/cbmatlab.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::tabFields;

// A method-m result of 5 March 1783 14:07 with magnitude 5.67 ('i'), azimuth 45.5 +- 1234.6 and a
// fault length of 10 km.
void result(ChainStage& s, int method, ResultShape shape) {
  s.run().xlsOutput = true;
  // Each data point is latitude, longitude and intensity; the last three numbers are the latitude,
  // longitude and intensity of the epicentre.
  s.finalPass(method, {{43.1, 13.0, 7.0}, {42.9, 13.1, 6.5}}, 43.0, 13.0, 8.0);
  ProcessWork& w = s.work();
  w.dataSet.epicentreMissing = false;
  // The flag in the data set and the shape argument carry the same choice, so the helper derives
  // one from the other and they cannot disagree.
  w.dataSet.circleFlag = shape == ResultShape::circle;
  w.chain.magnitudes.magnitudeUsed = 5.67;
  w.chain.magnitudes.magnitudeUsedError = 0.25;
  w.chain.magnitudes.magnitudeCode = 'i';
  AzimuthCells& az = w.chain.azimuth;
  az.faultAzimuth = 45.5;
  az.azimuthUncertainty = 1234.6;
  az.azimuthDataCount = 7;
  // Both tests are given as a number and as a text because the tables differ: outsummary_new
  // prints 0.004000 and 0.025000, the old summary and the outlook rows print the two texts.
  az.rayleighProbability = 0.004;
  az.kuiperLevel = 0.025;
  az.rayleighCode = " <0.01 ";
  az.kuiperCode = " <0.025";
  // Four different corners, so that the order in which the BOX line prints them can be seen: 42.96
  // of the fourth corner comes before the third corner.
  az.corners.latitude = {42.95, 43.05, 43.06, 42.96};
  az.corners.longitude = {12.9, 12.95, 13.1, 13.05};
  // The CIRCLE line prints half of this length as its last value, 10.0 giving 5.00.
  w.chain.faultLength = 10.0;
  w.chain.faultWidth = 7.0;
  // The fields must be prepared before the rows are written, since this step replaces the values
  // that go with a missing one by 999 and fills the depth texts.
  prepareRowFields(s.ctx(), w, shape);
  writeResultRows(s.ctx(), w, shape);
}

// OUTSUMM 1 and 3 give method 0 its old row. The loop at the end covers two ways to get none:
// OUTSUMM 2 with method 0, and OUTSUMM 3 with method 2.
TEST(ResultRows, OldSummaryRowOfMethodZero) {
  ChainStage s("OUTSUMM       3\n");
  result(s, 0, ResultShape::box);
  const std::vector<std::string> rows = s.writtenUnitLines(kOutsummaryUnit);
  ASSERT_EQ(rows.size(), 1U);
  const std::string& row = rows[0];
  ASSERT_EQ(row.size(), 145U);
  EXPECT_EQ(row.substr(0, 17), "03/05/1783  14:07");
  EXPECT_EQ(row.substr(37, 8), "  5.67i ");
  EXPECT_EQ(row.substr(100, 8), "046+-999");  // the uncertainty capped at 999
  EXPECT_EQ(row.substr(110, 16), " <0.01    <0.025");

  ChainStage circle("OUTSUMM       1\n");
  result(circle, 0, ResultShape::circle);
  const std::vector<std::string> circleRows = circle.writtenUnitLines(kOutsummaryUnit);
  ASSERT_EQ(circleRows.size(), 1U);
  EXPECT_EQ(circleRows[0].size(), 122U);
  EXPECT_TRUE(circleRows[0].ends_with("     -      -        -       -"));

  for (const char* cards : {"OUTSUMM       2\n", "OUTSUMM       3\n"}) {
    ChainStage none(cards);
    result(none, std::string(cards).ends_with("2\n") ? 0 : 2, ResultShape::box);
    EXPECT_TRUE(none.writtenUnitLines(kOutsummaryUnit).empty()) << cards;
  }
}

TEST(ResultRows, FinalSummaryRowsInBoxAndCircleForm) {
  ChainStage s;
  result(s, 2, ResultShape::box);
  const std::vector<std::string> dat = s.writtenUnitLines(kOutsummaryNewUnit);
  ASSERT_EQ(dat.size(), 1U);
  ASSERT_EQ(dat[0].size(), 703U);
  EXPECT_EQ(dat[0].substr(199, 5), "    -");         // NBSTR without bootstrap
  EXPECT_EQ(dat[0].substr(206, 11), " 45.5 999.0");  // A_ERR limited to 999.0
  EXPECT_EQ(dat[0].substr(224, 17), "0.004000 0.025000");
  const std::vector<std::string> xls = tabFields(s.writtenUnitLines(kOutsummaryXlsUnit).at(0));
  ASSERT_EQ(xls.size(), 87U);
  EXPECT_EQ(xls[26], "    0");  // NBSTR
  EXPECT_EQ(xls[28], "999.0");  // A_ERR
  EXPECT_EQ(xls[30], "    0.004000");

  ChainStage circle;
  result(circle, 2, ResultShape::circle);
  const std::vector<std::string> circleDat = circle.writtenUnitLines(kOutsummaryNewUnit);
  ASSERT_EQ(circleDat.at(0).size(), 703U);
  EXPECT_EQ(circleDat[0].substr(193, 4), "   -");
  EXPECT_EQ(circleDat[0].substr(232, 9), "        -");
  // The dashes of the circle row take the same widths as the fields of the box row, so from
  // position 241 on the two rows are identical.
  EXPECT_EQ(circleDat[0].substr(241), dat[0].substr(241));
  const std::vector<std::string> circleXls = tabFields(circle.writtenUnitLines(kOutsummaryXlsUnit).at(0));
  EXPECT_EQ(circleXls[30], "  999.000000");  // a circle result has no test values
  EXPECT_EQ(circleXls[31], "  999.000000");
}

TEST(ResultRows, OutlookRowsFollowTheOutlookFormat) {
  struct Case {
    const char* cards;
    int method;
    // True where the card and method also write to the old outlook table; the new table gets its
    // two lines in all four cases.
    bool old;
  };
  for (const Case& c : {Case{"OUTLOOK       1\n", 0, true}, Case{"OUTLOOK       2\n", 0, false},
                        Case{"OUTLOOK       3\n", 0, true}, Case{"OUTLOOK       3\n", 3, false}}) {
    ChainStage s(c.cards);
    result(s, c.method, ResultShape::box);
    const std::vector<std::string> old = s.writtenUnitLines(kOutlookUnit);
    EXPECT_EQ(old.size(), c.old ? 2U : 0U) << c.cards << c.method;
    if (c.old) {
      EXPECT_EQ(old[0].size(), 126U);
      EXPECT_EQ(old[0].substr(100, 8), "046+-***");  // not capped in the old outlook row
      EXPECT_EQ(old[1].substr(0, 8), " BOX    ");
      EXPECT_EQ(old[1].size(), 95U);
    }
    const std::vector<std::string> lines = s.writtenUnitLines(kOutlookNewUnit);
    ASSERT_EQ(lines.size(), 2U);
    // Six characters less than the 703 of the summary row, because the outlook row has no Ie
    // column at its end.
    EXPECT_EQ(lines[0].size(), 697U);
    EXPECT_EQ(lines[0].substr(225, 16), " <0.01    <0.025");
    // Corners in the order 1, 2, 4, 3.
    EXPECT_EQ(lines[1].substr(0, 64), "000001 BOX       42.9500   12.9000   43.0500   12.9500   42.9600");
  }
  ChainStage circle("OUTLOOK       3\n");
  result(circle, 0, ResultShape::circle);
  const std::vector<std::string> old = circle.writtenUnitLines(kOutlookUnit);
  ASSERT_EQ(old.size(), 2U);
  EXPECT_EQ(old[1].substr(89), " 5.00");
  const std::vector<std::string> lines = circle.writtenUnitLines(kOutlookNewUnit);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1].size(), 90U);
  EXPECT_EQ(lines[1].substr(0, 14), "000001 CIRCLE ");
  EXPECT_EQ(lines[1].substr(85), " 5.00");
}

TEST(ResultRows, SampleRowsOnlyWithSecbtstrpAndTheMatlabLineWithMatlab) {
  {
    ChainStage s("SECBTSTRP\nMATLAB\n");
    s.run().xlsOutput = true;
    // The last argument is the event number, 42, which the rows print as 000042. makeSample then
    // turns the prepared final pass into sample 17, so it comes second.
    s.finalPass(0, {{43.1, 13.0, 7.0}}, 43.0, 13.0, 8.0, 42);
    s.makeSample(17);
    ProcessWork& w = s.work();
    w.chain.magnitudes.magnitudeUsed = 5.67;
    w.chain.azimuth.faultAzimuth = 44.5;
    w.chain.faultLength = 10.0;
    w.dataSet.circleFlag = false;
    prepareRowFields(s.ctx(), w, ResultShape::box);
    writeResultRows(s.ctx(), w, ResultShape::box);
    const std::vector<std::string> dat = s.writtenUnitLines(kOutsummaryNewUnit);
    ASSERT_EQ(dat.size(), 1U);
    EXPECT_EQ(dat[0].size(), 483U);
    EXPECT_TRUE(dat[0].starts_with("000042  0"));
    EXPECT_EQ(tabFields(s.writtenUnitLines(kOutsummaryXlsUnit).at(0)).size(), 61U);
    const std::vector<std::string> matlab = s.writtenUnitLines(kMatlabBootstrapUnit);
    ASSERT_EQ(matlab.size(), 1U);
    EXPECT_EQ(matlab[0].size(), 70U);
    // Event number and sample number take six digits each and run together, followed by the method
    // in two characters and the code letter, blank here.
    EXPECT_EQ(matlab[0].substr(0, 15), "000042000017 0 ");
    EXPECT_EQ(matlab[0].substr(37, 3), "045");
    EXPECT_TRUE(matlab[0].ends_with("   "));
    const std::vector<std::string> outlook = s.writtenUnitLines(kOutlookNewUnit);
    ASSERT_EQ(outlook.size(), 2U);
    EXPECT_EQ(outlook[0].size(), 477U);
    EXPECT_TRUE(s.writtenUnitLines(kOutsummaryUnit).empty());
  }
  {
    // MATLAB alone is not enough: without SECBTSTRP a sample writes no MATLAB line either, and no
    // outlook line.
    ChainStage s("MATLAB\n");
    s.finalPass(0, {{43.1, 13.0, 7.0}}, 43.0, 13.0, 8.0, 42);
    s.makeSample(17);
    prepareRowFields(s.ctx(), s.work(), ResultShape::circle);
    writeResultRows(s.ctx(), s.work(), ResultShape::circle);
    for (const int unit : {kOutsummaryNewUnit, kOutsummaryXlsUnit, kMatlabBootstrapUnit, kOutlookNewUnit})
      EXPECT_TRUE(s.writtenUnitLines(unit).empty()) << unit;
  }
}

// CBMATLAB both fills the caller's line and writes it to the unit. Four calls leave three lines in
// the file, so the disabled call blanks the line and writes nothing.
TEST(Cbmatlab, AzimuthRoundingAndTheDisabledLine) {
  test::TempFolder folder;
  FileUnits units(folder.path());
  MatlabSampleValues v;
  v.eventNumber = 42;
  v.sampleNumber = 17;
  std::string line = "left over";
  // 44.5 rounds up to 045, 44.49 goes down to 044, and the missing value 999.0 stays 999 in whole
  // degrees and 999.000 in the decimal field.
  for (const double azimuth : {44.5, 44.49, 999.0}) {
    v.azimuth = azimuth;
    CBMATLAB(true, line, v, kMatlabBootstrapUnit, units);
    ASSERT_EQ(line.size(), 70U);
  }
  CBMATLAB(false, line, v, kMatlabBootstrapUnit, units);
  EXPECT_EQ(line, std::string(70, ' '));
  units.close(kMatlabBootstrapUnit);
  // The unit was not opened under a name, so its lines are in fort.70, named after unit 70; it is
  // closed before the file is read.
  const std::vector<std::string> lines = test::readLines(folder / "fort.70");
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0].substr(37, 3), "045");
  EXPECT_EQ(lines[1].substr(37, 3), "044");
  EXPECT_EQ(lines[2].substr(37, 3), "999");
  EXPECT_EQ(lines[2].substr(15, 8), " 999.000");
}

}  // namespace
}  // namespace quelt
