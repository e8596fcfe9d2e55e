/*
 * Pins the results of a straight-line fit, of a weighted regression with an intercept, and of the
 * text report written from the latter. Data go through fitLine or fitWeightedRegression, and the
 * figures are read back by position: stat(n) and aov(n) count from 1, while coefficients and table
 * rows count from 0 with the intercept first. A figure that cannot be computed is expected as NaN.
 * WeightedData supplies the eight rows behind the weighted and report tests, some of which alter
 * their own copy first.
 */
#include "platform/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace quelt {
namespace {

using test::kNotANumber;

// Reference values in these tests come from a 40-digit computation (normal equations in exact
// arithmetic, t and F probabilities from the regularised incomplete beta function).

TEST(FitLine, InterceptSlopeAndStatistics) {
  // By hand: the means are 3.5 and 7.05, Sxx = 17.5 and Sxy = 35.35, so the slope is 35.35 / 17.5
  // = 2.02 and the intercept 7.05 - 2.02 * 3.5 = -0.02.
  const std::vector<double> x = {1, 2, 3, 4, 5, 6};
  const std::vector<double> y = {2.1, 3.9, 6.2, 7.8, 10.1, 12.2};
  const LineFit fit = fitLine(x, y);
  EXPECT_NEAR(fit.intercept, -0.02, 1e-13);
  EXPECT_NEAR(fit.slope, 2.02, 1e-13);
  EXPECT_NEAR(fit.stat(1), 3.5, 1e-14);
  EXPECT_NEAR(fit.stat(2), 7.05, 1e-14);
  // Sample variances of x and y, divided by n - 1 = 5: 17.5 / 5 = 3.5 and 71.535 / 5 = 14.307.
  EXPECT_NEAR(fit.stat(3), 3.5, 1e-13);
  EXPECT_NEAR(fit.stat(4), 14.307, 1e-12);
  EXPECT_NEAR(fit.stat(5), 0.99910493248081797, 1e-14);
  // Standard errors of intercept and slope, both from the error mean square 0.128 / 4 = 0.032; for
  // the slope, sqrt(0.032 / 17.5) = 0.04276.
  EXPECT_NEAR(fit.stat(6), 0.16653327995729062, 1e-13);
  EXPECT_NEAR(fit.stat(7), 0.042761798705987902, 1e-14);
  // From here to stat(11) the spread of y is split into a regression part with 1 degree of freedom
  // and an error part with 6 - 2 = 4. The sums of squares add up to 71.407 + 0.128 = 71.535, the
  // total behind stat(4).
  EXPECT_EQ(fit.stat(8), 1.0);
  EXPECT_NEAR(fit.stat(9), 71.407, 1e-11);
  EXPECT_EQ(fit.stat(10), 4.0);
  EXPECT_NEAR(fit.stat(11), 0.128, 1e-12);
  EXPECT_EQ(fit.stat(12), 0.0);
}

TEST(FitLine, FewPointsNaNAndZeroSpread) {
  const std::vector<double> two = {1.0, 3.0}, twoY = {2.0, 6.0};
  const LineFit line = fitLine(two, twoY);  // through both points, no error degrees of freedom
  EXPECT_DOUBLE_EQ(line.intercept, 0.0);
  EXPECT_DOUBLE_EQ(line.slope, 2.0);
  EXPECT_DOUBLE_EQ(line.stat(5), 1.0);
  // The standard errors need the error mean square, which has 2 - 2 = 0 degrees of freedom here,
  // so they are undefined although the line itself is exact.
  EXPECT_TRUE(std::isnan(line.stat(6)));
  EXPECT_TRUE(std::isnan(line.stat(7)));

  // The second pair has no x and drops out whole, its y = 5 included. The other three lie on y =
  // x, hence the slope 1, and stat(12) counts the one pair left out.
  const std::vector<double> xNaN = {1.0, kNotANumber, 3.0, 4.0}, yNaN = {1.0, 5.0, 3.0, 4.0};
  const LineFit skipped = fitLine(xNaN, yNaN);
  EXPECT_DOUBLE_EQ(skipped.slope, 1.0);
  EXPECT_EQ(skipped.stat(12), 1.0);

  // Without spread in x the slope would be 0 / 0, and the intercept, which depends on the slope,
  // is NaN with it. Empty input and a single point end the same way.
  const std::vector<double> same = {2.0, 2.0, 2.0}, any = {1.0, 2.0, 3.0};
  EXPECT_TRUE(std::isnan(fitLine(same, any).slope));
  EXPECT_TRUE(std::isnan(fitLine(same, any).intercept));
  EXPECT_TRUE(std::isnan(fitLine(std::vector<double>{}, std::vector<double>{}).slope));
  const std::vector<double> one = {1.0};
  EXPECT_TRUE(std::isnan(fitLine(one, one).slope));
}

// Two regressors, a response and weights, built afresh for each object so that a test can change
// its copy. The comma lists fill x row by row: its first rows are (1, 2) and (2, 1). The weights
// sum to 10, which makes the weighted mean of y 97.75 / 10 = 9.775, the value expected in aov(14).
struct WeightedData {
  // Eigen's comma initialiser needs exactly as many values as these sizes give: 16 for x and 8
  // each for y and w.
  Eigen::MatrixXd x{8, 2};
  Eigen::VectorXd y{8};
  Eigen::VectorXd w{8};
  WeightedData() {
    x << 1, 2, 2, 1, 3, 4, 4, 3, 5, 6, 6, 5, 7, 8, 8, 9;
    y << 3.1, 3.9, 7.2, 7.8, 11.1, 11.9, 15.2, 17.1;
    w << 1, 2, 1, 0.5, 1, 2, 1, 1.5;
  }
};

TEST(FitWeightedRegression, CoefficientsErrorsAndAnalysisOfVariance) {
  const WeightedData d;
  const WeightedRegression fit = fitWeightedRegression(d.x, d.y, d.w);
  // Intercept plus two regressors. The error degrees of freedom come from the number of rows, 8 -
  // 3 = 5, not from the sum of the weights.
  EXPECT_EQ(fit.rank, 3);
  EXPECT_EQ(fit.observations, 8);
  EXPECT_EQ(fit.errorDegreesOfFreedom, 5.0);
  const double coefficients[] = {0.51417233560090703, 1.3757369614512472, 0.62392290249433107};
  const double errors[] = {0.040911328089655185, 0.022364588622997144, 0.019128163578418986};
  const double t[] = {12.567969792477119, 61.514074085699889, 32.618024199576645};
  const double p[] = {5.6618914846773005e-5, 2.1488321477474111e-8, 5.0892290484010726e-7};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(fit.coefficients[j], coefficients[j], 1e-12) << j;
    EXPECT_NEAR(fit.coefficientTable(j, 0), coefficients[j], 1e-12) << j;
    EXPECT_NEAR(fit.coefficientTable(j, 1), errors[j], 1e-12) << j;
    EXPECT_NEAR(fit.coefficientTable(j, 2), t[j], 1e-8) << j;
    // Probabilities this small are compared as a ratio: against 2.1e-8 an absolute tolerance of
    // 1e-8 would accept a value wrong by nearly half.
    EXPECT_NEAR(fit.coefficientTable(j, 3) / p[j], 1.0, 1e-8) << j;
  }
  EXPECT_NEAR(fit.errorSumOfSquares, 0.017165532879818594, 1e-13);
  EXPECT_NEAR(fit.aov(5), 0.017165532879818594, 1e-13);
  EXPECT_NEAR(fit.aov(6), 242.86875, 1e-10);
  EXPECT_NEAR(fit.aov(9), 35369.071581902246, 1e-6);
  EXPECT_NEAR(fit.aov(10) / 4.1996599932716608e-11, 1.0, 1e-8);
  // R^2 in percent is 100 * (1 - 0.0171655 / 242.86875) = 99.9929. The adjusted form first divides
  // the two sums by their degrees of freedom, 5 and 7, and so comes out a little lower.
  EXPECT_NEAR(fit.aov(11), 99.992932177202782, 1e-10);
  EXPECT_NEAR(fit.aov(12), 99.990105048083895, 1e-10);
  // Estimated standard deviation of the error: sqrt(0.0171655 / 5) = 0.058593.
  EXPECT_NEAR(fit.aov(13), 0.058592717772464854, 1e-13);
  EXPECT_NEAR(fit.aov(14), 9.775, 1e-13);
  EXPECT_EQ(fit.aov(1), 2.0);
  EXPECT_EQ(fit.aov(3), 7.0);
  EXPECT_NEAR(fit.covariance(1, 1), errors[1] * errors[1], 1e-15);
  // The extremes have no entry for the intercept: index 1 is the second regressor, which runs from
  // 1 to 9, whereas the first ends at 8.
  EXPECT_EQ(fit.regressorMinimum[1], 1.0);
  EXPECT_EQ(fit.regressorMaximum[1], 9.0);
}

TEST(FitWeightedRegression, RankDeficientColumnGetsZeroAndNaNErrors) {
  // x2 = 2 x1: x2 is dependent; the fit is the straight line of y on x1.
  WeightedData d;
  d.x.col(1) = 2.0 * d.x.col(0);
  // An empty weight vector means equal weights: the plain mean of y, 9.6625, less 2.04643 * 4.5
  // gives the intercept 0.45357.
  const WeightedRegression fit = fitWeightedRegression(d.x, d.y, Eigen::VectorXd());
  EXPECT_EQ(fit.rank, 2);
  EXPECT_EQ(fit.errorDegreesOfFreedom, 6.0);
  EXPECT_NEAR(fit.coefficients[0], 0.45357142857142857, 1e-12);
  EXPECT_NEAR(fit.coefficients[1], 2.0464285714285714, 1e-12);
  // The dependent column keeps its place with coefficient 0, so the indexes of the others do not
  // shift. Its error and probability are NaN, which tells this 0 from an estimated one.
  EXPECT_EQ(fit.coefficients[2], 0.0);
  EXPECT_NEAR(fit.coefficientTable(1, 1), 0.10852938826840328, 1e-12);
  EXPECT_TRUE(std::isnan(fit.coefficientTable(2, 1)));
  EXPECT_TRUE(std::isnan(fit.coefficientTable(2, 3)));
  // Column 0 of the sequential table holds the degrees of freedom; 0 marks a regressor that added
  // nothing to the rank.
  EXPECT_EQ(fit.sequential(1, 0), 0.0);
}

TEST(FitWeightedRegression, AResponseWithoutSpreadHasNoRSquared) {
  // Every magnitude of a class the same: R^2 (and its adjusted form) is not defined, NaN, whatever
  // the value, the weights or the regressors, rather than a ratio of rounding errors.
  for (const double m : {5.3, 4.7, 6.1}) {
    for (const bool weighted : {false, true}) {
      WeightedData d;
      d.y.setConstant(m);
      const WeightedRegression fit = fitWeightedRegression(d.x, d.y, weighted ? d.w : Eigen::VectorXd());
      EXPECT_TRUE(std::isnan(fit.aov(11))) << m << " " << weighted << ": " << fit.aov(11);
      EXPECT_TRUE(std::isnan(fit.aov(12))) << m << " " << weighted;
      // The total has to be exactly 0, not merely small: 5.3, 4.7 and 6.1 are not exact in binary,
      // and a residue left by a rounded mean would give R^2 a finite value.
      EXPECT_EQ(fit.aov(6), 0.0) << m << " " << weighted;
      EXPECT_NEAR(fit.coefficients[0], m, 1e-9) << m << " " << weighted;
    }
  }
  // And the straight line: no correlation for ordinates (or abscissae) without spread.
  const std::vector<double> x = {4.5, 5.0, 5.5, 6.0, 6.5}, y = {5.3, 5.3, 5.3, 5.3, 5.3};
  EXPECT_TRUE(std::isnan(fitLine(x, y).stat(5)));
  EXPECT_EQ(fitLine(x, y).stat(4), 0.0);
  // With the arguments exchanged the constant column is x, so the slope itself is undefined.
  EXPECT_TRUE(std::isnan(fitLine(y, x).slope));
}

TEST(FitWeightedRegression, MissingRowsTooFewRowsAndNoRows) {
  WeightedData d;
  d.y[3] = kNotANumber;
  d.w[5] = 0.0;   // takes no part
  d.w[6] = -1.0;  // counted as missing
  const WeightedRegression fit = fitWeightedRegression(d.x, d.y, d.w);
  // Rows 3 and 6 are missing. The zero weight takes row 5 out of the observations without making
  // it missing, which leaves 8 - 2 - 1 = 5.
  EXPECT_EQ(fit.missingRows, 2);
  EXPECT_EQ(fit.observations, 5);

  // Three rows for three coefficients: exact fit, no error degrees of freedom.
  const WeightedRegression exact = fitWeightedRegression(d.x.topRows(3), d.y.head(3), Eigen::VectorXd());
  // The first three rows were not altered above and are independent, so all coefficients are
  // determined, but 3 - 3 = 0 leaves nothing to estimate an error from.
  EXPECT_EQ(exact.rank, 3);
  EXPECT_EQ(exact.errorDegreesOfFreedom, 0.0);
  EXPECT_TRUE(std::isnan(exact.coefficientTable(1, 1)));
  EXPECT_TRUE(std::isnan(exact.aov(13)));
  EXPECT_TRUE(std::isfinite(exact.coefficients[1]));

  // Two rows, three coefficients: the last regressor is dependent.
  const WeightedRegression short2 = fitWeightedRegression(d.x.topRows(2), d.y.head(2), Eigen::VectorXd());
  EXPECT_EQ(short2.rank, 2);
  EXPECT_EQ(short2.coefficients[2], 0.0);

  // With no rows at all the coefficients are NaN, unlike that of a dependent column, which is 0.
  const WeightedRegression none = fitWeightedRegression(d.x.topRows(0), d.y.head(0), Eigen::VectorXd());
  EXPECT_EQ(none.rank, 0);
  EXPECT_TRUE(none.coefficients.array().isNaN().all());
  EXPECT_TRUE(std::isnan(none.aov(11)));
}

TEST(RenderRegressionReport, ListsTheTablesWithTheValues) {
  const WeightedData d;
  const WeightedRegression fit = fitWeightedRegression(d.x, d.y, d.w);
  const std::vector<std::string> lines = renderRegressionReport(fit, {"logA2", "I0sq"});
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_NE(text.find("Analysis of Variance"), std::string::npos);
  EXPECT_NE(text.find("Inference on Coefficients"), std::string::npos);
  EXPECT_NE(text.find(" logA2"), std::string::npos);
  EXPECT_NE(text.find("1.375737E+00"), std::string::npos);  // the x1 coefficient
  EXPECT_NE(text.find("99.9929"), std::string::npos);       // R^2 in percent

  // Equal columns make the second one dependent, so its NaN entries have to pass through the
  // report. No names are given here either.
  WeightedData dependent;
  dependent.x.col(1) = dependent.x.col(0);
  const std::vector<std::string> withNaN =
      renderRegressionReport(fitWeightedRegression(dependent.x, dependent.y, dependent.w));
  bool sawNaN = false;
  for (const std::string& line : withNaN) sawNaN = sawNaN || line.find("NaN") != std::string::npos;
  EXPECT_TRUE(sawNaN);
  // The C and C++ formatting functions usually write a NaN in lower case, so a value that bypassed
  // the report's own handling would show up here.
  for (const std::string& line : withNaN) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

// A fit made by hand so that the report shows every kind of value it edits: integral and
// fractional degrees of freedom, three-digit exponents, values that round up to a new power of
// ten, signed zeros, NaN and infinities, long and missing names.
WeightedRegression handMadeFit() {
  using test::kInfinity;
  WeightedRegression fit;
  // Fifteen values in the order aov(1) to aov(15). They do not agree with each other (the error
  // mean square is 0 while F is 35369); what matters is how each prints. 5.5 becomes 5.50, and
  // -3.5e150 fills its 14-character field and touches the NaN before it.
  fit.anova = {2.0,        5.5,     kNotANumber, 242.851584, 1.7e-102,  -3.5e150,  121.425792, 0.0,
               35369.0716, 4.2e-11, 99.99293,    -0.0,       1234567.0, 0.0001234, kNotANumber};
  fit.coefficients = Eigen::Vector3d(0.514172, -1.37574, 0.0);
  fit.sequential.resize(2, 4);
  // One row per regressor: degrees of freedom, sum of squares, F and probability. F is shown with
  // six significant digits, so 999999.5 rounds up to 1E+06.
  fit.sequential << 1.0, 242.8, 999999.5, 0.5, 0.0, 0.0, kNotANumber, kInfinity;
  fit.coefficientTable.resize(3, 5);
  // Columns: estimate, standard error, t, probability, variance inflation. The intercept's NaN
  // inflation is expected as a blank, while the NaN error in the last row is printed.
  fit.coefficientTable << 0.514172, 0.0409113, 12.568, 5.66e-5, kNotANumber,  //
      -1.37574, 2.2e-308, 1e-5, 1.0, 100000.0,                                //
      0.0, kNotANumber, -kInfinity, kNotANumber, 1e200;
  fit.covariance.resize(3, 3);
  // The matrix is not symmetric, so swapped rows and columns would show in the text. 5e-324 is
  // stored as the smallest positive double and therefore prints as 4.940656E-324.
  fit.covariance << -0.0, 9.9999995e99, 1e-100,  //
      5e-324, -2.5, 0.000123456789,              //
      123456789.0, -9.99999949e-5, kInfinity;
  return fit;
}

// The report's text in full, for the hand-made fit and for a real one.
TEST(RenderRegressionReport, WritesTheTablesColumnByColumn) {
  const std::vector<std::string> handMade = {
      "",
      "                    * * * Analysis of Variance * * *",
      "",
      "                            Sum of            Mean                     Prob. of",
      " Source            DF      Squares          Square     Overall F     Larger F",
      " Regression         2  2.428516E+02    1.214258E+02       35369.1       0.0000",
      " Error           5.50 1.700000E-102    0.000000E+00",
      " Total            NaN-3.500000E+150",
      "",
      "                 * * * Information about the Model * * *",
      "",
      "   Multiple R-squared (%)    Adjusted R-squared (%)    Est. Std. Dev. of Model Error",
      "                  99.9929                   -0.0000                      1.23457E+06",
      "   Overall Mean of Y         Coefficient of Variation (%)",
      "                0.0001234                       NaN",
      "",
      "                   * * * Sequential Statistics * * *",
      "",
      " Variable         DF  Sum of Squares             F  Prob. of Larger F",
      " x1                1    2.428000E+02         1E+06             0.5000",
      " a-very-long-      0    0.000000E+00           NaN           Infinity",
      "",
      "                  * * * Inference on Coefficients * * *",
      "",
      " Coefficient        Estimate    Std. Error   t-statistic  Prob. of Larger |t|  Variance Inflation",
      " intercept     5.141720E-01  4.091130E-02        12.568               0.0001",
      " x1           -1.375740E+00 2.200000E-308         1E-05               1.0000              100000",
      " a-very-long-  0.000000E+00           NaN     -Infinity                  NaN              1E+200",
      "",
      "    * * * Estimated Variance-Covariance Matrix of the Estimated Coefficients * * *",
      "",
      "                  intercept            x1 a-very-long-n",
      " intercept    -0.000000E+00  9.999999E+99 1.000000E-100",
      " x1           4.940656E-324 -2.500000E+00  1.234568E-04",
      " a-very-long-  1.234568E+08 -9.999999E-05      Infinity",
      "",
  };
  // The empty name falls back to x1. The long one is cut to 12 characters in the row labels and to
  // 13 in the covariance heading.
  EXPECT_EQ(renderRegressionReport(handMadeFit(), {"", "a-very-long-name-x2"}), handMade);

  // The figures hang together: the sequential sums 239.1990 + 3.652604 give the regression sum
  // 242.8516, and for the regressor entered last F is the square of its t, 32.618 * 32.618 =
  // 1063.94.
  const std::vector<std::string> real = {
      "",
      "                    * * * Analysis of Variance * * *",
      "",
      "                            Sum of            Mean                     Prob. of",
      " Source            DF      Squares          Square     Overall F     Larger F",
      " Regression         2  2.428516E+02    1.214258E+02       35369.1       0.0000",
      " Error              5  1.716553E-02    3.433107E-03",
      " Total              7  2.428688E+02",
      "",
      "                 * * * Information about the Model * * *",
      "",
      "   Multiple R-squared (%)    Adjusted R-squared (%)    Est. Std. Dev. of Model Error",
      "                  99.9929                   99.9901                        0.0585927",
      "   Overall Mean of Y         Coefficient of Variation (%)",
      "                    9.775                    0.5994",
      "",
      "                   * * * Sequential Statistics * * *",
      "",
      " Variable         DF  Sum of Squares             F  Prob. of Larger F",
      " logA2             1    2.391990E+02       69674.2             0.0000",
      " I0sq              1    3.652604E+00       1063.94             0.0000",
      "",
      "                  * * * Inference on Coefficients * * *",
      "",
      " Coefficient        Estimate    Std. Error   t-statistic  Prob. of Larger |t|  Variance Inflation",
      " intercept     5.141723E-01  4.091133E-02        12.568               0.0001",
      " logA2         1.375737E+00  2.236459E-02       61.5141               0.0000             8.21701",
      " I0sq          6.239229E-01  1.912816E-02        32.618               0.0000             8.21701",
      "",
      "    * * * Estimated Variance-Covariance Matrix of the Estimated Coefficients * * *",
      "",
      "                  intercept         logA2          I0sq",
      " intercept     1.673737E-03 -4.164880E-04  1.245572E-04",
      " logA2        -4.164880E-04  5.001748E-04 -4.009183E-04",
      " I0sq          1.245572E-04 -4.009183E-04  3.658866E-04",
      "",
  };
  const WeightedData d;
  EXPECT_EQ(renderRegressionReport(fitWeightedRegression(d.x, d.y, d.w), {"logA2", "I0sq"}), real);
}

}  // namespace
}  // namespace quelt
