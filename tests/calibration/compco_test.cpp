#include "calibration/compco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "calibration/fit_left_out.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/numerical_library.h"
#include "platform/unit_numbers.h"
#include "support/calibration_synthetic.h"
#include "support/test_support.h"

namespace quelt {
namespace {

// One row of the MAGCOEF card as the card reader takes it back (first 80 columns).
struct CardRow {
  double intensity = 0.0, a = 0.0, b = 0.0, c = 0.0, std = 0.0, weight = 0.0;
  int reg = 0;
};

class CompcoTest : public ::testing::Test {
 protected:
  CompcoTest() : console(in, out) {
    for (int k = 0; k < kMagClassRows; ++k) magClassIntensity[static_cast<std::size_t>(k)] = 4.0 + 0.5 * k;
  }

  MagnitudeCalibrationResult run(int classes, bool noI0 = false, bool printTables = false) {
    FileUnits units(folder.path());
    units.open(kOutfullUnit, "outfull.dat");
    units.open(kCardCopyUnit, "outparm.dat");
    NumericalLibrary library;
    if (printTables) library.outputUnit = kOutfullUnit;
    MagnitudeCalibrationResult r =
        COMPCO(eventCount, classes, coefficients, minCount, magClassIntensity, pairCount, noI0, kOutfullUnit,
               kCardCopyUnit, data, units, library, inForce);
    units.closeAll();
    outfull = test::readLines(folder / "outfull.dat");
    cards = test::readLines(folder / "outparm.dat");
    return r;
  }

  // The MAGCOEF block of the card file read back with the card reader's layout.
  std::vector<CardRow> readMagcoef() {
    std::vector<CardRow> rows;
    EXPECT_FALSE(cards.empty());
    if (cards.empty()) return rows;
    EXPECT_EQ(cards[0].substr(0, 10), "MAGCOEF   ");
    int n = -1;
    EXPECT_EQ(readRecord(Format("(10X,I5)"), cards[0], n), ReadStatus::ok);
    const Format row("(4F15.0,2F8.0,I4)");  // the card reader refuses a value that is not finite
    for (int i = 1; i <= n && i < static_cast<int>(cards.size()); ++i) {
      CardRow r;
      const std::string line = cards[static_cast<std::size_t>(i)].substr(0, 80);
      EXPECT_EQ(readRecord(row, line, r.intensity, r.a, r.b, r.c, r.std, r.weight, r.reg), ReadStatus::ok)
          << line;
      rows.push_back(r);
    }
    return rows;
  }

  void addEvent(double magnitude, double sigma, double i0, double radius, int count, double weight,
                int k = 0) {
    const int i = beginCalibrationEvent(data, eventCount, console);
    const auto ii = static_cast<std::size_t>(i);
    data.eventMagnitude[ii] = magnitude;
    data.eventMagnitudeSigma[ii] = sigma;
    data.eventIntensity[ii] = i0;
    data.classDataCount[ii][static_cast<std::size_t>(k)] = count;
    data.classRadius[ii][static_cast<std::size_t>(k)] = radius;
    data.classWeight[ii][static_cast<std::size_t>(k)] = weight;
  }

  std::istringstream in;
  std::ostringstream out;
  Console console;
  test::TempFolder folder;
  CalibrationData data;
  int eventCount = 0;
  int pairCount = 0;
  int minCount = 5;
  std::array<double, kMagClassRows> magClassIntensity{};
  std::array<std::array<double, 3>, kMagClassRows> coefficients{};
  MagnitudeCardsInForce inForce;
  std::vector<std::string> outfull, cards;
};

TEST_F(CompcoTest, RecoversKnownCoefficientsAndWritesReadableCards) {
  const test::MagnitudeLaw law{1.2, 0.12, 0.01, 0.05};
  test::fillMagnitudeCalibration(data, eventCount, law, 400, 8, 0.2, 20240611u);
  // A few earthquakes below the class minimum take no part.
  addEvent(9.9, 0.2, 6.0, 50.0, 4, 1.0);
  const std::vector<double> weightsBefore = [&] {
    std::vector<double> w;
    for (const auto& row : data.classWeight) w.push_back(row[0]);
    return w;
  }();
  const MagnitudeCalibrationResult r = run(1);

  ASSERT_EQ(r.classes.size(), 1u);
  const MagnitudeClassFit& fit = r.classes[0];
  EXPECT_EQ(fit.rows, 400);
  EXPECT_EQ(fit.regressors, 2);
  EXPECT_NEAR(fit.a, law.a, 4 * fit.aStdError);
  EXPECT_NEAR(fit.b, law.b, 4 * fit.bStdError);
  EXPECT_NEAR(fit.c, law.c, 4 * fit.cStdError);
  EXPECT_LT(fit.bStdError, 0.003);
  EXPECT_NEAR(fit.residualStd, law.scatter, 0.01);
  EXPECT_EQ(fit.errorDegreesInt, 397);
  EXPECT_DOUBLE_EQ(coefficients[0][kMagCoefA], fit.a);
  EXPECT_DOUBLE_EQ(coefficients[0][kMagCoefC], fit.c);

  // The weights of the class are normalised to a mean of 1; the card carries the mean before.
  double sum = 0.0, sumBefore = 0.0;
  for (int i = 0; i < 400; ++i) {
    sum += data.classWeight[static_cast<std::size_t>(i)][0];
    sumBefore += weightsBefore[static_cast<std::size_t>(i)];
  }
  EXPECT_NEAR(sum / 400.0, 1.0, 1e-12);
  EXPECT_NEAR(fit.meanWeight, sumBefore / 400.0, 1e-12);
  EXPECT_DOUBLE_EQ(data.classWeight[400][0], 1.0);  // the earthquake below the minimum keeps its weight

  const std::vector<CardRow> rows = readMagcoef();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_DOUBLE_EQ(rows[0].intensity, 4.0);
  EXPECT_NEAR(rows[0].a, fit.a, 5e-6);
  EXPECT_NEAR(rows[0].b, fit.b, 5e-6);
  EXPECT_NEAR(rows[0].c, fit.c, 5e-6);
  EXPECT_NEAR(rows[0].std, fit.residualStd, 5e-5);
  EXPECT_NEAR(rows[0].weight, fit.meanWeight, 5e-5);
  EXPECT_EQ(rows[0].reg, 397);
  // The echo in "outfull.dat" is the card row with one leading blank.
  EXPECT_EQ(test::findLine(outfull, " " + cards[1]) >= 0, true);
  EXPECT_EQ(test::findLine(outfull, " MAGCOEF       1") >= 0, true);
  // The M-I0COEF card follows the MAGCOEF block.
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[2].substr(0, 10), "M-I0COEF  ");
}

TEST_F(CompcoTest, ReportLayoutOfAClass) {
  // Three earthquakes with exact magnitudes; sigma 0, 0.05 and NaN are floored at 0.1.
  addEvent(5.0, 0.0, 7.0, 10.0, 6, 2.0);
  addEvent(5.5, 0.05, 8.0, 20.0, 7, 4.0);
  addEvent(6.2, std::numeric_limits<double>::quiet_NaN(), 9.0, 40.0, 5, 6.0);
  addEvent(6.0, 0.0, 8.0, 30.0, 4, 1.0);  // below the minimum: its sigma stays 0
  const MagnitudeCalibrationResult r = run(1, /*noI0=*/true);
  EXPECT_DOUBLE_EQ(data.eventMagnitudeSigma[0], 0.1);
  EXPECT_DOUBLE_EQ(data.eventMagnitudeSigma[1], 0.1);
  EXPECT_DOUBLE_EQ(data.eventMagnitudeSigma[2], 0.1);
  EXPECT_DOUBLE_EQ(data.eventMagnitudeSigma[3], 0.0);
  EXPECT_EQ(r.classes[0].regressors, 1);
  EXPECT_EQ(r.classes[0].c, 0.0);

  const std::vector<std::string> opening = {" ------------------------------------------",
                                            " Computation of magnitude coefficients     ",
                                            " ------------------------------------------",
                                            "",
                                            " Total number of earthquakes used            4",
                                            "",
                                            "",
                                            "***********************************",
                                            "",
                                            "",
                                            " COMPCOEF Loop:     1",
                                            "",
                                            "  COMPCOEF :            3           4           3",
                                            ""};
  ASSERT_GE(outfull.size(), opening.size() + 10);
  EXPECT_EQ(std::vector<std::string>(outfull.begin(), outfull.begin() + static_cast<long>(opening.size())),
            opening);
  const MagnitudeClassFit& fit = r.classes[0];
  EXPECT_EQ(outfull[14],
            writeText(Format("(1X,F7.2,I5,3(F8.3,'+/-',F8.4),3F8.3)"), 4.0, 3, fit.a, fit.aStdError, fit.b,
                      fit.bStdError, 0.0, 0.0, fit.residualStd, fit.rSquaredPercent, 1.0));
  EXPECT_NE(outfull[14].find("   0.000+/-  0.0000"), std::string::npos);
  EXPECT_EQ(outfull[15], "");
  EXPECT_EQ(outfull[16], "");
  EXPECT_EQ(outfull[17], " data used for magnitude range   4.0<=m<  4.5     3");
  EXPECT_EQ(outfull[18], "");
  EXPECT_EQ(outfull[19], "     m    i0      r log area    n     wgt  mcom     res");
  // First residual line: M 5.00, I0 7.0, R 10.0, log10(pi 100) = 2.497, n 6, weight 2 / 4 = 0.5.
  const double x1 = std::pow(std::log10(std::numbers::pi * 100.0), 2);
  const double mcom = fit.a + fit.b * x1;
  EXPECT_EQ(outfull[20],
            writeText(Format("(1X,F5.2,1X,F5.1,1X,F6.1,1X,F8.3,1X,I4,1X,F7.4,1X,F5.2,1X,F7.2)"), 5.0, 7.0,
                      10.0, std::log10(std::numbers::pi * 100.0), 6, 0.5, mcom, 5.0 - mcom));
  EXPECT_EQ(outfull[20].substr(0, 38), "  5.00   7.0   10.0    2.497    6  0.5");
  EXPECT_EQ(outfull[23], " New parameter cards in OutParams.dat");
  EXPECT_EQ(outfull[24], "");
  EXPECT_EQ(outfull[25], " MAGCOEF       1");
  // The card row: c 0, mean weight 4, one error degree of freedom.
  const std::vector<CardRow> rows = readMagcoef();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].c, 0.0);
  EXPECT_DOUBLE_EQ(rows[0].weight, 4.0);
  EXPECT_EQ(rows[0].reg, 1);
  EXPECT_EQ(cards[1].substr(45, 15), "        0.00000");
}

TEST_F(CompcoTest, InsignificantI0TermIsDroppedAndTheClassRefitted) {
  // A 2 x 2 design in x1 and x2 whose residual pattern is orthogonal to both: c comes out 0, with a
  // probability of a larger |t| near 1.
  const double r1 = 10.0, r2 = 40.0, i1 = 6.0, i2 = 9.0, delta = 0.05;
  auto m = [](double radius) {
    return 1.0 + 0.1 * std::pow(std::log10(std::numbers::pi * radius * radius), 2);
  };
  addEvent(m(r1) + delta, 0.2, i1, r1, 6, 1.0);
  addEvent(m(r1) - delta, 0.2, i2, r1, 6, 1.0);
  addEvent(m(r2) - delta, 0.2, i1, r2, 6, 1.0);
  addEvent(m(r2) + delta, 0.2, i2, r2, 6, 1.0);
  const MagnitudeCalibrationResult r = run(1, false, /*printTables=*/true);
  const MagnitudeClassFit& fit = r.classes[0];
  EXPECT_EQ(fit.regressors, 1);
  EXPECT_EQ(fit.c, 0.0);
  EXPECT_EQ(fit.cStdError, 0.0);
  EXPECT_NEAR(fit.b, 0.1, 1e-12);
  EXPECT_EQ(fit.errorDegreesInt, 2);  // 4 rows, intercept and x1
  // One count record, two sets of printed tables.
  int countRecords = 0, tables = 0;
  for (const std::string& line : outfull) {
    if (line.rfind("  COMPCOEF : ", 0) == 0) ++countRecords;
    if (line.find("Analysis of Variance") != std::string::npos) ++tables;
  }
  EXPECT_EQ(countRecords, 1);
  EXPECT_EQ(tables, 2);
}

TEST_F(CompcoTest, ClassesWithTooFewEarthquakesKeepTheRowsInForce) {
  // The table in force, as MAGCOEF cards gave it.
  inForce.tableFromCards = true;
  coefficients[0] = {3.034, 0.074, 0.019};
  coefficients[1] = {4.340, 0.022, 0.015};
  inForce.deviation[0] = 0.15;
  inForce.weight[0] = 1.0;
  inForce.reg[0] = 3;
  inForce.deviation[1] = 0.2;
  inForce.weight[1] = 0.5;
  inForce.reg[1] = 7;
  addEvent(5.0, 0.2, 7.0, 10.0, 6, 1.0, /*k=*/0);
  pairCount = 0;
  const MagnitudeCalibrationResult r = run(2);
  // Class 2 has nobody: NaN coefficients and mean weight in its report; class 1 has one earthquake
  // for three coefficients: the intercept takes its magnitude, the unresolved regressors 0, and no
  // error degree of freedom is left. Neither is a fit.
  EXPECT_TRUE(std::isnan(r.classes[1].a));
  EXPECT_TRUE(std::isnan(r.classes[1].meanWeight));
  EXPECT_EQ(r.classes[1].rows, 0);
  EXPECT_DOUBLE_EQ(r.classes[0].a, 5.0);
  EXPECT_TRUE(std::isnan(r.classes[0].aStdError));
  EXPECT_EQ(r.classes[0].leftOut, "1 earthquake for 3 parameters");
  EXPECT_EQ(r.classes[1].leftOut, "0 earthquakes for 3 parameters");
  EXPECT_EQ(r.classesLeftOut, 2);
  EXPECT_GE(test::findLine(outfull, " data used for magnitude range   4.5<=m<  5.0     0"), 0);
  EXPECT_GE(test::findLine(outfull,
                           " MAGCOEF class   4.0 left out: 1 earthquake for 3 parameters; the card keeps "
                           "the values in force"),
            0);
  // The rows in force stay, in the table of the run and on the card, and read back unchanged.
  EXPECT_EQ(coefficients[0], (std::array<double, 3>{3.034, 0.074, 0.019}));
  EXPECT_EQ(coefficients[1], (std::array<double, 3>{4.340, 0.022, 0.015}));
  const std::vector<CardRow> rows = readMagcoef();
  ASSERT_EQ(rows.size(), 2u);
  for (std::size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(rows[k].intensity, magClassIntensity[k]);
    EXPECT_EQ(rows[k].a, coefficients[k][kMagCoefA]);
    EXPECT_EQ(rows[k].b, coefficients[k][kMagCoefB]);
    EXPECT_EQ(rows[k].c, coefficients[k][kMagCoefC]);
    EXPECT_EQ(rows[k].std, inForce.deviation[k]);
    EXPECT_EQ(rows[k].weight, inForce.weight[k]);
    EXPECT_EQ(rows[k].reg, inForce.reg[k]);
  }
  // No regression point: M-I0COEF keeps the relation in force too. No "NaN" in any card.
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[3], "M-I0COEF     2.76800   0.35840");
  for (const std::string& card : cards) EXPECT_EQ(card.find("NaN"), std::string::npos) << card;

  // The same without MAGCOEF cards: a table of the defaults would not give the run's magnitudes
  // back (the card table takes another route), so no MAGCOEF card at all.
  inForce.tableFromCards = false;
  const MagnitudeCalibrationResult d = run(2);
  EXPECT_FALSE(d.tableWritten);
  EXPECT_EQ(cards, std::vector<std::string>{"M-I0COEF     2.76800   0.35840"});
  EXPECT_GE(
      test::findLine(outfull, " MAGCOEF not written: no class fitted; the default table stays in force"), 0);

  // No class at all: the head carries 0 and the magnitude-intensity stage still runs.
  data = CalibrationData{};
  eventCount = 0;
  run(0);
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0], "MAGCOEF       0");
  EXPECT_EQ(cards[1].substr(0, 10), "M-I0COEF  ");
  EXPECT_GE(test::findLine(outfull, " Total number of earthquakes used for M-Io           0"), 0);
}

// Enough earthquakes, but the magnitude falls as the felt area grows: reported, and the row in force
// stays; a class fitted beside it takes its fit.
TEST_F(CompcoTest, SlopeOfTheWrongSignIsLeftOut) {
  inForce.tableFromCards = false;
  coefficients[0] = {3.034, 0.074, 0.019};
  coefficients[1] = {4.340, 0.022, 0.015};
  for (int i = 0; i < 12; ++i) {
    const double radius = 10.0 + 5.0 * i;
    const double logArea = std::log10(std::numbers::pi * radius * radius);
    addEvent(7.0 - 0.05 * logArea * logArea + 0.01 * (i % 3), 0.2, 7.0, radius, 6, 1.0, 0);
    addEvent(3.0 + 0.08 * logArea * logArea + 0.01 * (i % 2), 0.2, 7.0, radius, 6, 1.0, 1);
  }
  const MagnitudeCalibrationResult r = run(2, true);
  EXPECT_LT(r.classes[0].b, 0.0);
  EXPECT_EQ(
      r.classes[0].leftOut,
      "magnitude falls as the felt area grows (b below zero): the felt-area slope b -0.04938 +- 0.00076 "
      "over 12 earthquakes");
  EXPECT_TRUE(r.classes[1].leftOut.empty());
  EXPECT_EQ(coefficients[0], (std::array<double, 3>{3.034, 0.074, 0.019}));
  EXPECT_NEAR(coefficients[1][kMagCoefB], 0.08, 0.005);
  const std::vector<CardRow> rows = readMagcoef();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].b, 0.074);
  EXPECT_NEAR(rows[1].b, 0.08, 0.005);
  // The default table has no s and w: the card carries the row with s = w = 0, which a run that
  // reads the card passes over, and the report says so.
  EXPECT_EQ(rows[0].std, 0.0);
  EXPECT_EQ(rows[0].weight, 0.0);
  EXPECT_FALSE(r.classes[0].rowInForceUsable);
  const int line = test::findLine(outfull, " MAGCOEF class   4.0 left out: " + r.classes[0].leftOut +
                                               "; the row in force has no s and w");
  EXPECT_GE(line, 0);
  EXPECT_GT(test::findLine(outfull,
                           " MAGCOEF rows left out with s = w = 0: a run that reads the card passes over the "
                           "classes   4.0",
                           line),
            line);
}

// A class whose earthquakes all have the same magnitude (R2 of 0/0, a slope of 0 or of rounding
// noise), or the same isoseismal radius (b cannot be told), is no fit: its row keeps the values in
// force, and the report says why.
TEST_F(CompcoTest, ClassesWithoutSpreadAreLeftOut) {
  inForce.tableFromCards = true;
  // The first row came with its s and w, the second without (a run that reads the card passes
  // its class over).
  inForce.deviation[0] = 0.25;
  inForce.weight[0] = 1.5;
  coefficients[0] = {3.034, 0.074, 0.019};
  coefficients[1] = {4.340, 0.022, 0.015};
  for (int i = 0; i < 12; ++i) {
    addEvent(5.5, 0.2, 7.0 + 0.1 * i, 10.0 + 5.0 * i, 6, 1.0, 0);
    addEvent(4.0 + 0.1 * i, 0.2, 7.0 + 0.1 * i, 30.0, 6, 1.0, 1);
  }
  for (const bool noI0 : {true, false}) {
    const MagnitudeCalibrationResult r = run(2, noI0);
    EXPECT_EQ(r.classes[0].leftOut, "no spread: every earthquake has the same magnitude") << noI0;
    EXPECT_EQ(r.classes[1].leftOut, "no spread: every earthquake has the same isoseismal radius") << noI0;
    EXPECT_EQ(coefficients[0], (std::array<double, 3>{3.034, 0.074, 0.019}));
    EXPECT_EQ(coefficients[1], (std::array<double, 3>{4.340, 0.022, 0.015}));
    const std::vector<CardRow> rows = readMagcoef();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].b, 0.074);
    EXPECT_EQ(rows[1].b, 0.022);
    EXPECT_EQ(rows[0].std, 0.25);
    EXPECT_EQ(rows[1].std, 0.0);
    EXPECT_GE(
        test::findLine(outfull,
                       " MAGCOEF class   4.0 left out: no spread: every earthquake has the same magnitude; "
                       "the card keeps the values in force"),
        0);
    EXPECT_TRUE(r.classes[0].rowInForceUsable);
    EXPECT_FALSE(r.classes[1].rowInForceUsable);
    EXPECT_GE(test::findLine(outfull, " " + leftOutLine(r.classes[1].name, r.classes[1].leftOut,
                                                        "the row in force has no s and w")),
              0);
    EXPECT_EQ(
        test::linesStartingWith(outfull, " MAGCOEF rows left out with s = w = 0: "),
        std::vector<std::string>{" MAGCOEF rows left out with s = w = 0: a run that reads the card passes "
                                 "over the classes   4.5"});
  }
}

}  // namespace
}  // namespace quelt
