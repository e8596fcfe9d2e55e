// The rows of DEPREL.xls and the ROSETTA tables: which data sets write which rows, in which layout.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "processing/result_stages.h"
#include "run/run_context.h"
#include "support/chain_stage.h"
#include "support/test_support.h"

namespace quelt {
namespace {

using test::ChainStage;
using test::tabFields;

// A data set of method m with a radius in the class [7, 7.5) (row 10 of the default table).
void relationData(ChainStage& s, int method, double headerMagnitude) {
  s.finalPass(method, {}, 43.0, 13.0, 9.0);
  ProcessWork& w = s.work();
  w.event.header.magnitude = headerMagnitude;
  w.event.header.year = 999;
  IsoseismalClasses& c = w.chain.classes;
  c.radius[9] = 30.0;
  c.count[9] = 5;
  c.countBelowIe[9] = 5;
  c.magnitude[9] = 6.2;
  c.radiusFound = true;
  c.calibrationClassFound = true;
  w.chain.disInt.centre[kDisIntEpicentre].selectedLocalities.line.slope = -0.0608;
  w.chain.disInt.centre[kDisIntEpicentre].selectedLocalities.line.statistics[6] = 0.0089;
  w.chain.disInt.centre[kDisIntEpicentre].selectedLocalities.line.statistics[4] = -0.7247;
  w.chain.disInt.centre[kDisIntEpicentre].doughnutCentral.line.statistics.fill(999.0);
}

TEST(RelationRows, PlainRowsOfMethodZeroGoToAllThreeTables) {
  ChainStage s("RELDEP\n");
  relationData(s, 0, 5.8);
  writeRelationRows(s.ctx(), s.work());
  const std::vector<std::string> deprel = s.writtenUnitLines(kDeprelFileUnit);
  ASSERT_EQ(deprel.size(), 1U);
  const std::vector<std::string> f = tabFields(deprel[0]);
  ASSERT_EQ(f.size(), 137U);
  EXPECT_EQ(f[0], "000001");
  EXPECT_EQ(f[3], "0999");        // YEAR with leading zeros
  EXPECT_EQ(f[35], "  30.0");     // RM of row 10
  EXPECT_EQ(f[57], " 6.20");      // MV of row 10
  EXPECT_EQ(f[79], "   5");       // N of row 10
  EXPECT_EQ(f[101], "   0.00");   // ER without the magnitude calibration
  EXPECT_EQ(f[123], "  0.0000");  // W likewise
  EXPECT_EQ(f[47], "   0.0");     // column 11.5I is always zero
  EXPECT_EQ(f[136], "M0");
  ASSERT_EQ(s.writtenUnitLines(kRosettaHFileUnit).size(), 1U);
  const std::vector<std::string> rosetta = s.writtenUnitLines(kRosettaMFileUnit);
  ASSERT_EQ(rosetta.size(), 1U);
  const std::vector<std::string> r = tabFields(rosetta[0]);
  ASSERT_EQ(r.size(), 38U);
  EXPECT_EQ(r[26], " -0.06080");
  EXPECT_EQ(r[27], "  0.00890");
  EXPECT_EQ(r[28], "999.00000");
  EXPECT_EQ(r[29], "  0.52519");
  EXPECT_EQ(r[31], "999.00000");  // S_err of a fit left at 999
  EXPECT_EQ(r[33], "999.00000");  // and its R2 missing too, not the square of 999
}

TEST(RelationRows, LaterMethodsSamplesAndMissingValuesWriteLess) {
  {
    ChainStage s("RELDEP\n");
    relationData(s, 3, 5.8);
    writeRelationRows(s.ctx(), s.work());
    EXPECT_EQ(tabFields(s.writtenUnitLines(kDeprelFileUnit).at(0))[136], "M3");
    EXPECT_TRUE(s.writtenUnitLines(kRosettaHFileUnit).empty());  // no ROSETTAh row outside method 0
    EXPECT_EQ(s.writtenUnitLines(kRosettaMFileUnit).size(), 1U);
  }
  {
    ChainStage s("RELDEP\n");
    relationData(s, 0, 0.0);  // no header magnitude
    writeRelationRows(s.ctx(), s.work());
    EXPECT_TRUE(s.writtenUnitLines(kDeprelFileUnit).empty());
    EXPECT_TRUE(s.writtenUnitLines(kRosettaMFileUnit).empty());
  }
  {
    ChainStage s("RELDEP\n");
    relationData(s, 0, 5.8);
    s.work().chain.classes.radiusFound = false;
    writeRelationRows(s.ctx(), s.work());
    EXPECT_TRUE(s.writtenUnitLines(kDeprelFileUnit).empty());
  }
  {
    ChainStage s("RELDEP\n");
    relationData(s, 0, 5.8);
    s.makeSample(4);
    writeRelationRows(s.ctx(), s.work());
    EXPECT_TRUE(s.writtenUnitLines(kDeprelFileUnit).empty());
  }
}

TEST(RelationRows, MagnitudeCalibrationWritesItsOwnLayoutForMethodZero) {
  ChainStage s("RELDEP\n");
  s.run().computeMagCoefficients = true;
  relationData(s, 0, 5.8);
  IsoseismalClasses& c = s.work().chain.classes;
  c.sigma[9] = 1.0 / std::sqrt(5.0);
  c.storedWeight[9] = 5.0;
  writeRelationRows(s.ctx(), s.work());
  const std::vector<std::string> f = tabFields(s.writtenUnitLines(kDeprelFileUnit).at(0));
  ASSERT_EQ(f.size(), 127U);
  EXPECT_EQ(f[1], " 999");  // YEAR with a leading blank
  EXPECT_EQ(f[92], "  0.4472");
  EXPECT_EQ(f[114], "  5.0000");
  EXPECT_EQ(tabFields(s.writtenUnitLines(kRosettaHFileUnit).at(0)).size(), 29U);
  EXPECT_EQ(tabFields(s.writtenUnitLines(kRosettaMFileUnit).at(0)).size(), 29U);
}

}  // namespace
}  // namespace quelt
