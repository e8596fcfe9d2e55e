#include "calibration/ncalc_mezzi_alb.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/distributions.h"
#include "platform/file_units.h"
#include "platform/unit_numbers.h"
#include "support/test_support.h"

namespace quelt {
namespace {

struct NcalcPoints {
  std::vector<double> level, intensity, distance, meanR, meanLnR;
  void add(double i, double lvl = 7.0, double r = 10.0) {
    level.push_back(lvl);
    intensity.push_back(i);
    distance.push_back(r);
    meanR.push_back(r);
    meanLnR.push_back(std::log(r));
  }
};

class NcalcTest : public ::testing::Test {
 protected:
  std::array<ValidationRow, 12> run(const NcalcPoints& p, const std::array<double, 4>& params) {
    FileUnits units(folder.path());
    units.open(kOutfullUnit, "outfull.dat");
    auto rows = NCALC_MEZZI_ALB(p.level, p.intensity, p.distance, p.meanR, p.meanLnR, params, 4,
                                static_cast<int>(p.intensity.size()), units, kOutfullUnit);
    units.close(kOutfullUnit);
    lines = test::readLines(folder / "outfull.dat");
    return rows;
  }
  test::TempFolder folder;
  std::vector<std::string> lines;
};

TEST_F(NcalcTest, TenRowsWithTheHeadAndTheCountingRules) {
  NcalcPoints p;
  p.add(6.5);     // 1 in classes 1-6, 0.5 in class 7
  p.add(6.9995);  // within 0.001 of 7: counts fully in class 7
  p.add(6.49);    // nothing in class 7 (below 6.499), 1 in class 6
  p.add(8.0);
  const auto rows = run(p, {-0.005, -1.0, 10.0, 0.8});

  EXPECT_DOUBLE_EQ(rows[6].observed, 0.5 + 1.0 + 0.0 + 1.0);  // class 7
  EXPECT_DOUBLE_EQ(rows[6].observedStd, 0.5);                 // only the 6.5 point adds variance
  EXPECT_DOUBLE_EQ(rows[5].observed, 4.0);                    // class 6: every point
  EXPECT_DOUBLE_EQ(rows[5].observedStd, 0.0);
  EXPECT_DOUBLE_EQ(rows[7].observed, 1.0);  // class 8
  EXPECT_DOUBLE_EQ(rows[8].observed, 0.0);  // class 9: none

  ASSERT_EQ(lines.size(), 3u + 1u + 10u);
  EXPECT_EQ(lines[1], " Validation according to Albarello and D'Amico (2005,BSSA)");
  EXPECT_EQ(lines[3], "       I     Noss  std oss    Ncalc  std cal (Nc-N)/N        z");
  EXPECT_EQ(lines[4].substr(0, 9), "     2.0 ");
  EXPECT_EQ(lines[13].substr(0, 9), "    11.0 ");
  // Class 7: 2.50 observed, std 0.50.
  EXPECT_EQ(lines[9].substr(0, 27), "     7.0     2.50     0.50 ");
  // Class 9 has no observed point: the percentage divides by zero.
  EXPECT_TRUE(std::isinf(rows[8].percent));
  EXPECT_NE(lines[11].find("Infinity"), std::string::npos);
}

TEST_F(NcalcTest, ExpectedCountsFollowTheFittedModel) {
  NcalcPoints p;
  p.add(7.0, 7.0, 10.0);
  p.add(5.0, 6.0, 20.0);
  const std::array<double, 4> params = {-0.005, -1.0, 10.0, 0.8};
  const auto rows = run(p, params);
  // Each point sits at its earthquake's mean distance, so its expected intensity is its level.
  const double p1 = 1.0 - normalCdf((7.0 - 0.5 - 7.0) / 0.8);
  const double p2 = 1.0 - normalCdf((7.0 - 0.5 - 6.0) / 0.8);
  EXPECT_NEAR(rows[6].expected, p1 + p2, 1e-14);
  EXPECT_NEAR(rows[6].expectedStd, std::sqrt(p1 * (1 - p1) + p2 * (1 - p2)), 1e-14);
  // Whole degrees only: std oss is 0, so z = (Ncalc - Noss) / std cal.
  EXPECT_NEAR(rows[6].z, (rows[6].expected - 1.0) / rows[6].expectedStd, 1e-12);
  EXPECT_DOUBLE_EQ(FICALC_ALB(20.0, 6.0, 15.0, std::log(10.0), params),
                   (std::log(20.0) - std::log(10.0)) * -1.0 + 5.0 * -0.005 + 6.0);
}

}  // namespace
}  // namespace quelt
