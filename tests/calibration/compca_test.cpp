/*
 * Checks the fit of magnitude against epicentral intensity, from the grouping of the pairs to the
 * parameter card. Pairs are gathered into classes half a degree apart, the class means from 5.5 up
 * go to a least-squares line, and the result is written to the report and as one card. A fit that
 * is not good enough is left out with a reason, and the card then repeats the relation in force.
 * The tests run magnitudeIntensityRelation, or COMPCA with its own heading and card, through
 * RelationTest::run, and compare the files line by line; COMPREG is tested directly.
 */
#include "calibration/compca.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/unit_numbers.h"
#include "support/calibration_synthetic.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// Runs a relation on a fresh set of units and leaves both output files as lines in outfull and
// cards. The body gets the open units and returns the relation. The units are closed before the
// files are read, so that buffered text is not missed. Opening must start the files empty: tests
// that call run twice expect a single card after the second call.
class RelationTest : public ::testing::Test {
 protected:
  template <class Run>
  MagnitudeIntensityRelation run(Run body) {
    FileUnits units(folder.path());
    units.open(kOutfullUnit, "outfull.dat");
    units.open(kCardCopyUnit, "outparm.dat");
    MagnitudeIntensityRelation r = body(units);
    units.closeAll();
    outfull = test::readLines(folder / "outfull.dat");
    cards = test::readLines(folder / "outparm.dat");
    return r;
  }
  test::TempFolder folder;
  std::vector<std::string> outfull, cards;
};

// Intercept first, then slope, the same order as the two number fields of the card.
constexpr RelationInForce kDefaultMI0{2.768, 0.3584};

// The earthquakes of `n` pairs, each of its own: 1, 2, ..., n.
std::vector<int> eachOfItsOwn(std::size_t n) {
  std::vector<int> earthquakes(n);
  for (std::size_t k = 0; k < n; ++k) earthquakes[k] = static_cast<int>(k) + 1;
  return earthquakes;
}

TEST_F(RelationTest, ClassesRegressionPointsAndCard) {
  // Classes reach a quarter degree to each side of their centre, lower edge included: 5.75 opens
  // class 6.0, and 5.2499 is still in class 5.0. The pairs at 0.2 and 15.3 fall in no class. Class
  // 7.0 holds 6.0 and 6.4: mean 6.20 and spread 0.20, the squares being divided by the number of
  // pairs, not by one less.
  const std::vector<double> m = {5.0, 4.0, 3.0, 8.0, 6.0, 6.4};
  const std::vector<double> i = {5.75, 5.2499, 0.2, 15.3, 7.0, 7.1};
  const auto r = run([&](FileUnits& units) {
    return magnitudeIntensityRelation(m, i, eachOfItsOwn(6), 6, 30, "M-I0COEF  ", kDefaultMI0, units,
                                      kOutfullUnit, kCardCopyUnit);
  });
  // Two regression points (centres 6.0 and 7.0): the line passes through both.
  EXPECT_EQ(r.regressionPoints, 2);
  // From (6.0, 5.0) to (7.0, 6.2) the slope is 1.2, and the intercept is 5.0 - 1.2 * 6.0 = -2.2.
  EXPECT_NEAR(r.slope, 1.2, 1e-12);
  EXPECT_NEAR(r.intercept, -2.2, 1e-12);
  // Two points for two parameters leave no degree of freedom, hence the NaN errors and NO RESULTS
  // followed by the number of points. Mcomp is the line at the class centre, also for the class
  // that took no part: 1.2 * 5.0 - 2.2 = 3.80.
  const std::vector<std::string> expected = {
      "   5.0 4.00 0.00    1 (not used in reg.)",
      "   6.0 5.00 0.00    1",
      "   7.0 6.20 0.20    2",
      "",
      " Regression results for I0>  5.5",
      "",
      " Coefficient          :  1.2000",
      " Coefficient std      :     NaN",
      " Intercept            : -2.2000",
      " Intercept std        :     NaN",
      " R2                   :  1.0000",
      " Regression std       : NO RESULTS   2",
      "",
      "  I0    M  Mer    N Mcomp",
      "",
      "   5.0 4.00 0.00    1 3.80 (not used in reg.)",
      "   6.0 5.00 0.00    1 5.00",
      "   7.0 6.20 0.20    2 6.20",
      "",
      " M-I0COEF left out: 2 regression points for 2 parameters; the card keeps the values in force",
      " New parameter card in OutParams.dat",
      "",
      " M-I0COEF     2.76800   0.35840",
  };
  EXPECT_EQ(outfull, expected);
  EXPECT_EQ(r.leftOut, "2 regression points for 2 parameters");
  // A line through two points is no fit: the card carries the relation in force, and the card
  // reader (keyword in 1-10, two F10.3 fields from column 11) takes it back unchanged.
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0], "M-I0COEF     2.76800   0.35840");
  std::string keyword(10, ' ');
  double a = 0.0, b = 0.0;
  ASSERT_EQ(readRecord(Format("(A10,2F10.3)"), cards[0], keyword, a, b), ReadStatus::ok);
  EXPECT_EQ(keyword, "M-I0COEF  ");
  // Exact equality holds because the card has five decimals, enough for both values, and a written
  // decimal point overrides the three decimals of the F10.3 field.
  EXPECT_EQ(a, kDefaultMI0.intercept);
  EXPECT_EQ(b, kDefaultMI0.slope);
}

// Three regression points are enough; a falling line is not taken, whatever its data.
TEST_F(RelationTest, FittedCardAndSlopeOfTheWrongSign) {
  const std::vector<double> i = {5.5, 6.0, 7.0};
  const std::vector<double> rising = {4.9, 5.3, 5.9};
  auto r = run([&](FileUnits& units) {
    return magnitudeIntensityRelation(rising, i, eachOfItsOwn(3), 3, 30, "M-I0COEF  ", kDefaultMI0, units,
                                      kOutfullUnit, kCardCopyUnit);
  });
  EXPECT_TRUE(r.leftOut.empty());
  ASSERT_EQ(cards.size(), 1u);
  // A fitted card has three decimals, about 1.314 and 0.657 here, whereas a card that keeps the
  // relation in force has five.
  EXPECT_EQ(cards[0], writeText(Format("('M-I0COEF  ',2F10.3)"), r.intercept, r.slope));

  // The slope tested is that of the pairs, counted as pairs, with the earthquakes they come from
  // (here two pairs of one earthquake).
  const std::vector<double> falling = {6.6, 6.58, 6.55};
  r = run([&](FileUnits& units) {
    return magnitudeIntensityRelation(falling, i, std::vector<int>{4, 4, 9}, 3, 30, "M-I0COEF  ", kDefaultMI0,
                                      units, kOutfullUnit, kCardCopyUnit);
  });
  EXPECT_LT(r.slope, 0.0);
  // The three pairs carry the earthquake numbers 4, 4 and 9, so they count as three pairs but two
  // distinct earthquakes.
  EXPECT_EQ(r.regressionPairs, 3);
  EXPECT_EQ(r.regressionEarthquakes, 2);
  // The pairs are taken from 5.25 up because that is the lower edge of class 5.5, the first class
  // in the regression.
  EXPECT_EQ(r.leftOut,
            "magnitude falls with intensity (slope below zero): the slope of the magnitude-intensity pairs "
            "-0.03286 +- 0.00247 over 3 pairs from I0 5.25 up (2 earthquakes)");
  EXPECT_EQ(cards, std::vector<std::string>{"M-I0COEF     2.76800   0.35840"});
  EXPECT_GE(test::findLine(outfull, test::leftOutLine("M-I0COEF", r.leftOut)), 0);
}

// A relation of magnitudes without spread, or with a slope that is not above zero by two standard
// errors, is no fit either.
TEST_F(RelationTest, FlatRelationsAreLeftOut) {
  struct Case {
    std::vector<double> magnitudes, intensities;
    std::vector<int> earthquakes;
    std::string leftOut;
  };
  // Magnitudes 5.0, 6.0, 5.1 give a slope of 0.05, far below twice its error of 0.548. Magnitudes
  // 5.0, 5.6, 6.1 give 0.55 with an error near 0.029, so that last case passes and its reason is
  // empty. Equal magnitudes are reported as lacking spread, not as a slope that is too small.
  const std::vector<Case> cases = {
      {{5.5, 5.5, 5.5, 5.5},
       {5.5, 6.0, 7.0, 8.0},
       eachOfItsOwn(4),
       "no spread: every intensity class has the same mean magnitude"},
      {{5.0, 6.0, 5.0},
       {6.0, 7.0, 8.0},
       eachOfItsOwn(3),
       "the slope of the magnitude-intensity pairs 0.00000 +- 0.57735 over 3 pairs from I0 5.25 up (3 "
       "earthquakes) is not above zero by two standard errors"},
      {{5.0, 6.0, 5.1},
       {6.0, 7.0, 8.0},
       {2, 2, 2},
       "the slope of the magnitude-intensity pairs 0.05000 +- 0.54848 over 3 pairs from I0 5.25 up (1 "
       "earthquake) is not above zero by two standard errors"},
      {{5.0, 5.6, 6.1}, {6.0, 7.0, 8.0}, eachOfItsOwn(3), ""},
  };
  for (const Case& c : cases) {
    const auto r = run([&](FileUnits& units) {
      return magnitudeIntensityRelation(c.magnitudes, c.intensities, c.earthquakes,
                                        static_cast<int>(c.magnitudes.size()), 30, "M-I0COEF  ", kDefaultMI0,
                                        units, kOutfullUnit, kCardCopyUnit);
    });
    EXPECT_EQ(r.leftOut, c.leftOut) << r.slope;
    // An accepted fit writes its own coefficients, so the checks on the kept card and on the
    // reason line do not apply to it.
    if (c.leftOut.empty()) continue;
    EXPECT_EQ(cards, std::vector<std::string>{"M-I0COEF     2.76800   0.35840"});
    EXPECT_GE(
        test::findLine(outfull, " M-I0COEF left out: " + c.leftOut + "; the card keeps the values in force"),
        0);
  }
}

TEST_F(RelationTest, RegressionStdWithMoreThanTwoPointsAndIdenticalMagnitudes) {
  // Three classes from 5.5 on; the class at 6.0 holds three identical magnitudes (spread 0, not NaN).
  const std::vector<double> m = {4.9, 5.3, 5.3, 5.3, 5.9};
  // The values 5.9, 6.0 and 6.1 share class 6.0. For equal magnitudes, a variance taken as the
  // mean square less the squared mean can fall just below zero by rounding, and its root would
  // then be NaN.
  const std::vector<double> i = {5.5, 6.0, 6.1, 5.9, 7.0};
  const auto r = run([&](FileUnits& units) {
    return magnitudeIntensityRelation(m, i, eachOfItsOwn(5), 5, 30, "M-I0COEF  ", kDefaultMI0, units,
                                      kOutfullUnit, kCardCopyUnit);
  });
  EXPECT_EQ(r.regressionPoints, 3);
  EXPECT_EQ(outfull[1], "   6.0 5.30 0.00    3");
  // The residuals are those of the three class means, not of the five pairs: class 6.0 counts once
  // although it holds three. The divisor is 3 points less 2 parameters, that is 1.
  double ss = 0.0;
  const double cx[3] = {5.5, 6.0, 7.0}, cy[3] = {4.9, 5.3, 5.9};
  for (int k = 0; k < 3; ++k) ss += std::pow(cy[k] - (r.intercept + r.slope * cx[k]), 2);
  EXPECT_NEAR(r.regressionStd, std::sqrt(ss / 1.0), 1e-12);
  EXPECT_EQ(outfull[11].substr(0, 24), " Regression std       : ");
  EXPECT_EQ(outfull[11], writeText(Format("(1X,A,1X,3F7.4)"), "Regression std       :", r.regressionStd));
}

TEST_F(RelationTest, CompcaWithoutPairs) {
  run([&](FileUnits& units) {
    return COMPCA({}, {}, {}, 0, {2.466, 1.842}, units, kOutfullUnit, kCardCopyUnit);
  });
  // With no pairs the class tables are empty and the statistics are NaN, but the headings and the
  // card are still written, so the card file carries a usable M-I0CATT relation.
  const std::vector<std::string> expected = {
      " ------------------------------------------",
      " Computation of magnitude coefficients     ",
      " for attenuation function                  ",
      " ------------------------------------------",
      "",
      " Total number of earthquakes used            0",
      "",
      "",
      " Regression results for I0>  5.5",
      "",
      " Coefficient          :     NaN",
      " Coefficient std      :     NaN",
      " Intercept            :     NaN",
      " Intercept std        :     NaN",
      " R2                   :     NaN",
      " Regression std       : NO RESULTS   0",
      "",
      "  I0    M  Mer    N Mcomp",
      "",
      "",
      " M-I0CATT left out: 0 regression points for 2 parameters; the card keeps the values in force",
      " New parameter card in OutParams.dat",
      "",
      " M-I0CATT     2.46600   1.84200",
  };
  EXPECT_EQ(outfull, expected);
  EXPECT_EQ(cards, std::vector<std::string>{"M-I0CATT     2.46600   1.84200"});
}

TEST_F(RelationTest, CompcaStopsItsClassesAtTwelve) {
  const std::vector<double> m = {6.0, 7.0, 6.5};
  // The class of centre 12.0 ends just below 12.25, so that value would open a class 12.5, which
  // COMPCA does not have; its pair is dropped, not added to class 12.0.
  const std::vector<double> i = {12.2, 12.25, 11.0};
  run([&](FileUnits& units) {
    return COMPCA(m, i, eachOfItsOwn(3), 3, {2.466, 1.842}, units, kOutfullUnit, kCardCopyUnit);
  });
  // 12.2 is in the class of centre 12.0; 12.25 is beyond the last class.
  EXPECT_EQ(outfull[7], "  11.0 6.50 0.00    1");
  EXPECT_EQ(outfull[8], "  12.0 6.00 0.00    1");
  // The blank line straight after class 12.0 shows that no further class was printed for the
  // dropped pair.
  EXPECT_EQ(outfull[9], "");
  EXPECT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].substr(0, 10), "M-I0CATT  ");
}

// A y of exactly zero marks a place without data: it gets a label of nine blanks and stays out of
// the fit. With no points left, the coefficients and the regression std are 999 and the statistics
// are 0.
TEST(Compreg, PointsWithZeroYTakeNoPart) {
  bool fitted = false;
  const std::vector<double> x = {1.0, 2.0, 3.0, 4.0};
  CompregResult none = COMPREG(x, std::vector<double>{0.0, 0.0, 0.0, 0.0}, fitted);
  EXPECT_FALSE(fitted);
  EXPECT_EQ(none.labels, std::vector<std::string>(4, std::string(9, ' ')));
  EXPECT_EQ(none.intercept, 999.0);
  EXPECT_EQ(none.slope, 999.0);
  EXPECT_EQ(none.regressionStd, 999.0);
  for (double s : none.statistics) EXPECT_EQ(s, 0.0);

  // The points left are (2, 3) and (4, 7), so the slope is 4 / 2 = 2 and the intercept 3 - 2 * 2 =
  // -1. The line is fitted, but with no degree of freedom left the regression std stays at 999.
  const CompregResult two = COMPREG(x, std::vector<double>{0.0, 3.0, 0.0, 7.0}, fitted);
  EXPECT_TRUE(fitted);
  EXPECT_NEAR(two.slope, 2.0, 1e-12);
  EXPECT_NEAR(two.intercept, -1.0, 1e-12);
  EXPECT_EQ(two.regressionStd, 999.0);
  EXPECT_EQ(two.labels[0], "         ");
  EXPECT_EQ(two.labels[1], "    3.000");

  // The test for zero is on the value, not on its printed form: 0.0004 takes part although its
  // label reads 0.000. The label of 1.0e7 would need twelve characters, so the nine-column field
  // is filled with asterisks, as in Fortran. Four points leave two degrees of freedom, so the
  // regression std is a computed value.
  const CompregResult small = COMPREG(x, std::vector<double>{0.0004, 1.0, 2.0, 1.0e7}, fitted);
  EXPECT_EQ(small.labels[0], "    0.000");
  EXPECT_EQ(small.labels[3], "*********");
  EXPECT_NE(small.regressionStd, 999.0);
}

}  // namespace
}  // namespace quelt
