/*
 * Checks how MAGNIT and MAGNI1 turn the radius and point count of each intensity class into class
 * magnitudes, and then into one magnitude with its error. The tests build a coefficient table,
 * pass it through the helper magnit, which runs one of the two routines in a temporary units
 * folder, and compare the row outputs, the combined result and the report lines. Expected numbers
 * are worked out independently from the class formula and the weights, mostly to 1e-12, so
 * constants and rounding must agree with the routines.
 */
#include "methods/magnit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/unit_numbers.h"
#include "support/units_folder.h"

namespace quelt {
namespace {

using test::UnitsFolder;

// Pi in single precision, widened: it is about 9e-8 above the double value. With full pi the
// logarithm of the area would move by about 1e-8, far outside the 1e-12 tolerance of the worked
// example.
constexpr double kPi = static_cast<double>(3.1415927f);

// The run's default table (single-precision values widened), 10 rows in use.
struct DefaultTable {
  std::array<double, 22> intensity{};
  std::array<std::array<double, 3>, 22> coef{};
  DefaultTable() {
    // Each row holds the class intensity and then the three coefficients in the order
    // classMagnitude takes them.
    const float rows[10][4] = {{1.0F, 0.0F, 0.0F, 0.0F},       {2.0F, 3.554F, 0.025F, 0.024F},
                               {3.0F, 3.422F, 0.038F, 0.023F}, {4.0F, 3.034F, 0.074F, 0.019F},
                               {4.6F, 4.340F, 0.022F, 0.015F}, {5.0F, 3.277F, 0.103F, 0.012F},
                               {5.5F, 0.0F, 0.0F, 0.0F},       {6.0F, 3.829F, 0.070F, 0.015F},
                               {6.5F, 4.198F, 0.094F, 0.009F}, {7.0F, 4.394F, 0.091F, 0.009F}};
    for (int r = 0; r < 10; ++r) {
      intensity[r] = rows[r][0];
      coef[r] = {rows[r][1], rows[r][2], rows[r][3]};
    }
  }
  MagnitudeClassTable table() const {
    MagnitudeClassTable t;
    // The arrays have 22 slots but 10 are filled; the count is what marks the rows in use.
    t.count = 10;
    t.coefficients = coef;
    t.classIntensity = intensity;
    return t;
  }
};

// A table whose class magnitude is c1 alone, to drive the combination rules directly.
struct PlainTable {
  std::vector<double> intensity;
  std::vector<std::array<double, 3>> coef;
  std::vector<double> std, weight;
  explicit PlainTable(const std::vector<double>& magnitudes) {
    // With the second and third coefficients 0, neither radius nor epicentral intensity changes
    // the class magnitude. A magnitude of 0 therefore makes a row of zero coefficients, which the
    // routines do not use.
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
      intensity.push_back(5.0 + i);
      coef.push_back({magnitudes[i], 0.0, 0.0});
      // Zeros are enough for MAGNIT, but a MAGNI1 test has to fill in both columns: a class with a
      // zero in either one is not evaluated.
      std.push_back(0.0);
      weight.push_back(0.0);
    }
  }
  MagnitudeClassTable table() const {
    MagnitudeClassTable t;
    t.count = static_cast<int>(coef.size());
    t.coefficients = coef;
    t.classIntensity = intensity;
    t.classStd = std;
    t.classWeight = weight;
    return t;
  }
};

struct MagRun {
  std::vector<double> magnitude, spread;
  MagnitudeResult result;
  std::vector<std::string> lines;
};

MagRun magnit(const MagnitudeClassTable& t, const std::vector<double>& radius, const std::vector<int>& count,
              double ie, int level = 1, bool one = false) {
  MagRun r;
  // Preset to -1, a value no test expects, so that a 0 found later in an unused row proves the
  // routine wrote it.
  r.magnitude.assign(t.count, -1.0);
  r.spread.assign(t.count, -1.0);
  MagnitudeClassData data;
  data.radius = radius;
  data.pointCount = count;
  data.epicentralIntensity = ie;
  UnitsFolder folder;
  if (one) {
    MAGNI1(t, data, r.magnitude, r.spread, r.result, level, folder.units(), kOutfullUnit);
  } else {
    MAGNIT(t, data, r.magnitude, r.spread, r.result, level, folder.units(), kOutfullUnit);
  }
  r.lines = folder.lines(kOutfullUnit);
  return r;
}

// For radius 8 and Ie 8.5 with the last default row: the area is 201.06, its log10 2.3033, and the
// magnitude 4.394 + 0.091 * 5.305 + 0.009 * 72.25 = 5.527.
double classMagnitude(const std::array<double, 3>& c, double radius, double ie) {
  const double l = std::log10(kPi * radius * radius);
  return c[0] + c[1] * l * l + c[2] * ie * ie;
}

TEST(MagnitTest, DefaultTableWorkedExample) {
  const DefaultTable d;
  // Classes 4, 5, 6 and 7 (rows 4, 6, 8 and 10) with points; rows 1 and 7 have zero coefficients
  // and never count even with points.
  std::vector<double> radius{60.0, 0.0, 0.0, 55.0, 0.0, 40.0, 30.0, 22.0, 0.0, 8.0};
  // Rows 0 and 6 have points but zero coefficients, so 4 of the 6 classes with points are used.
  std::vector<int> count{5, 0, 0, 30, 0, 25, 9, 18, 0, 6};
  const double ie = 8.5;
  const MagRun r = magnit(d.table(), radius, count, ie);
  EXPECT_EQ(r.result.classesUsed, 4);
  EXPECT_EQ(r.magnitude[0], 0.0);  // zero coefficients: evaluated but not used
  EXPECT_EQ(r.magnitude[6], 0.0);
  EXPECT_EQ(r.magnitude[1], 0.0);  // no points
  EXPECT_EQ(r.spread[1], 0.0);

  // Relative weights (log10 N / log10 Nmax)^2 with Nmax = 30.
  const int rows[4] = {3, 5, 7, 9};
  double m[4], w[4];
  for (int k = 0; k < 4; ++k) {
    m[k] = classMagnitude(d.coef[rows[k]], radius[rows[k]], ie);
    // The class with 6 points gets (0.778 / 1.477)^2 = 0.278, and its spread is 1 / sqrt(0.278) =
    // 1.90. The class with 30 points has weight 1 and spread 1.
    w[k] = std::pow(std::log10(count[rows[k]]) / std::log10(30.0), 2);
    EXPECT_NEAR(r.magnitude[rows[k]], m[k], 1e-12);
    EXPECT_NEAR(r.spread[rows[k]], 1.0 / std::sqrt(w[k]), 1e-12);
  }
  // Trimmed weighted mean: sorted order drops the smallest and the largest class magnitude.
  std::vector<int> order{0, 1, 2, 3};
  // Sorts indices, not values, so each magnitude keeps its weight. The magnitudes are about 5.578,
  // 5.555, 5.622 and 5.527, which leaves table rows 5 and 3 in the middle, with 25 and 30 points.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return m[a] < m[b]; });
  const double sw = w[order[1]] + w[order[2]];
  EXPECT_NEAR(r.result.magnitude, (w[order[1]] * m[order[1]] + w[order[2]] * m[order[2]]) / sw, 1e-12);
  EXPECT_NEAR(r.result.error, std::sqrt(1.0 / sw), 1e-12);
}

TEST(MagnitTest, CombinationRules) {
  struct Case {
    const char* name;
    std::vector<double> magnitudes;
    std::vector<int> counts;
    int used;
    double magnitude;
    double error;
  };
  const double w10 = 0.25;  // (log10 10 / log10 100)^2
  // The rule depends on the number of classes used. One class needs at least four points; two give
  // a plain mean, weights ignored; three give the median; in all of these the error is 1 /
  // sqrt(sum of the weights used). From four classes on the smallest and largest are dropped from
  // both value and error: here (0.25 * 5.5 + 6.0) / 1.25 = 5.9. A class of one point has weight 0,
  // since log10 1 = 0, yet it still counts as a class and can be the median.
  const Case cases[] = {
      {"no class", {5.0, 6.0}, {0, 0}, 0, 0.0, 999.0},
      {"one class of four points", {5.2, 6.0}, {4, 0}, 1, 5.2, 1.0},
      {"one class of three points", {5.2, 6.0}, {3, 0}, 0, 0.0, 999.0},
      {"two classes: mean of both", {5.0, 6.0}, {100, 10}, 2, 5.5, std::sqrt(1.0 / (1 + w10))},
      {"three classes: median", {6.5, 5.0, 5.8}, {10, 100, 10}, 3, 5.8, std::sqrt(1.0 / (1 + 2 * w10))},
      {"four classes: middle two weighted",
       {5.0, 5.5, 6.0, 6.5},
       {100, 10, 100, 10},
       4,
       (w10 * 5.5 + 6.0) / (1 + w10),
       std::sqrt(1.0 / (1 + w10))},
      {"single-point class counts with weight 0",
       {5.0, 5.4, 7.0},
       {100, 1, 100},
       3,
       5.4,
       std::sqrt(1.0 / 2.0)},
      {"zero class magnitude is not used", {0.0, 5.0, 6.0}, {100, 100, 100}, 2, 5.5, std::sqrt(0.5)},
  };
  for (const Case& c : cases) {
    const PlainTable t(c.magnitudes);
    const std::vector<double> radius(c.magnitudes.size(), 10.0);
    const MagRun r = magnit(t.table(), radius, c.counts, 8.0, 2);
    EXPECT_EQ(r.result.classesUsed, c.used) << c.name;
    EXPECT_NEAR(r.result.magnitude, c.magnitude, 1e-12) << c.name;
    EXPECT_NEAR(r.result.error, c.error, 1e-12) << c.name;
    // Level 2 asks for the report, and it stays empty exactly when no class was used.
    EXPECT_EQ(r.lines.empty(), c.used == 0) << c.name;
  }
}

TEST(MagnitTest, SingleClassOfThreePointsStillReturnsItsRow) {
  const PlainTable t({5.2});
  const MagRun r = magnit(t.table(), {10.0}, {3}, 8.0, 2);
  // The row is filled before the class is rejected for having fewer than four points. Its spread
  // is 1 because its own count is the largest, giving weight 1.
  EXPECT_EQ(r.result.classesUsed, 0);
  EXPECT_EQ(r.magnitude[0], 5.2);
  EXPECT_EQ(r.spread[0], 1.0);
  EXPECT_TRUE(r.lines.empty());
}

TEST(MagnitTest, TiesKeepTheirOwnWeightsInSortOrder) {
  // Equal smallest magnitudes with weights 1 and 0.25: the first in table order is dropped.
  const PlainTable t({5.0, 5.0, 6.0, 7.0});
  // Dropping the 5.0 of weight 1 leaves weights 0.25 and 1, so the result is 7.25 / 1.25 = 5.8. In
  // the second run the 5.0 of weight 0.25 goes instead and the result is 5.5.
  const MagRun r = magnit(t.table(), {10, 10, 10, 10}, {100, 10, 100, 100}, 8.0);
  EXPECT_NEAR(r.result.magnitude, (0.25 * 5.0 + 6.0) / 1.25, 1e-12);
  const PlainTable u({5.0, 5.0, 6.0, 7.0});
  const MagRun s = magnit(u.table(), {10, 10, 10, 10}, {10, 100, 100, 100}, 8.0);
  EXPECT_NEAR(s.result.magnitude, (5.0 + 6.0) / 2.0, 1e-12);
}

TEST(MagnitTest, SinglePointClassesGiveInfinityAndNaNWithoutFailing) {
  const PlainTable t({5.0, 5.5, 6.0, 6.5});
  // All weights are 0, so the weighted mean is 0 / 0 and the error sqrt(1 / 0).
  const MagRun r = magnit(t.table(), {10, 10, 10, 10}, {1, 1, 1, 1}, 8.0, 2);
  EXPECT_EQ(r.result.classesUsed, 4);
  EXPECT_TRUE(std::isnan(r.result.magnitude));
  EXPECT_TRUE(std::isinf(r.result.error));
  ASSERT_GE(r.lines.size(), 8u);
  EXPECT_EQ(r.lines[4], "   5.0   10.0     314.    1 5.00  0.0000");  // weight 0
  EXPECT_EQ(r.lines[9], " Mean and err         :   NaN  NaN");

  const PlainTable two({5.0, 6.0});
  const MagRun s = magnit(two.table(), {10, 10}, {1, 1}, 8.0, 2);
  // Two classes are averaged without weights, so the magnitude stays finite while the error does
  // not.
  EXPECT_EQ(s.result.magnitude, 5.5);
  EXPECT_TRUE(std::isinf(s.result.error));
}

TEST(MagnitTest, ReportLayout) {
  PlainTable t({5.0, 5.5, 6.0, 6.5});
  // The mean in the report covers all four classes: (5.0 + 0.25 * 5.5 + 0.25 * 6.0 + 6.5) / 2.5 =
  // 5.75. The result comes from the middle two alone, and its error is sqrt(1 / 0.5), not the 0.79
  // printed beside the mean.
  const MagRun r = magnit(t.table(), {10, 20, 30, 40}, {100, 10, 10, 100}, 8.0, 2);
  const std::vector<std::string> expected = {
      "",
      " Isoseismal radii to compute magnitude:",
      "",
      "   I      R      area     N  M     Wgt",
      "   5.0   10.0     314.  100 5.00  1.0000",
      "   6.0   20.0    1257.   10 5.50  0.2500",
      "   7.0   30.0    2827.   10 6.00  0.2500",
      "   8.0   40.0    5027.  100 6.50  1.0000",
      "",
      " Mean and err         :  5.75 0.79",
      " Median               :  5.75",
      "",
      " Trimmed mean used ",
      "",
      " m      5.50   6.00",
      " Wgt  0.2500 0.2500",
  };
  EXPECT_EQ(r.lines, expected);
  EXPECT_NEAR(r.result.magnitude, 5.75, 1e-12);
  EXPECT_NEAR(r.result.error, std::sqrt(2.0), 1e-12);
}

TEST(Magni1Test, CardTableWeightsAndSpread) {
  PlainTable t({5.0, 5.4, 6.0, 6.6, 7.0});
  t.std = {0.2, 0.3, 0.0, 0.25, 0.4};  // row 3 has no standard deviation: not evaluated
  t.weight = {1.0, 2.0, 1.0, 1.0, 0.5};
  const std::vector<int> counts{16, 8, 20, 25, 32};
  const MagRun r = magnit(t.table(), {10, 10, 10, 10, 10}, counts, 8.0, 2, true);
  EXPECT_EQ(r.result.classesUsed, 4);
  EXPECT_EQ(r.magnitude[2], 0.0);
  // The spread of a class is its standard deviation times sqrt(weight / N): 0.05, 0.15, 0.05 and
  // 0.05. Row 2 is skipped, so sigma[2] and sigma[3] belong to table rows 3 and 4.
  const double sigma[4] = {0.2 * std::sqrt(1.0 / 16), 0.3 * std::sqrt(2.0 / 8), 0.25 * std::sqrt(1.0 / 25),
                           0.4 * std::sqrt(0.5 / 32)};
  EXPECT_NEAR(r.spread[0], sigma[0], 1e-15);
  EXPECT_NEAR(r.spread[4], sigma[3], 1e-15);
  // Kept: 5.4 and 6.6 with weights 1 / sigma^2.
  const double w1 = 1 / (sigma[1] * sigma[1]), w2 = 1 / (sigma[2] * sigma[2]);
  // The weights are 44.4 and 400, which puts the mean at 6.48, close to the better determined 6.6.
  // The error is then 0.047 and the spread 0.36.
  const double mt = (w1 * 5.4 + w2 * 6.6) / (w1 + w2);
  EXPECT_NEAR(r.result.magnitude, mt, 1e-12);
  EXPECT_NEAR(r.result.error, std::sqrt(1 / (w1 + w2)), 1e-12);
  EXPECT_NEAR(r.result.spread,
              std::sqrt((w1 * (5.4 - mt) * (5.4 - mt) + w2 * (6.6 - mt) * (6.6 - mt)) / (w1 + w2) / 1.0),
              1e-12);
  // The report ends with the magnitudes, their weights and an empty line.
  EXPECT_EQ(r.lines.back(), "");
  EXPECT_EQ(r.lines[r.lines.size() - 3].substr(0, 4), " M  ");
}

TEST(Magni1Test, FewClassesAndNone) {
  PlainTable t({5.0, 5.6});
  t.std = {0.2, 0.3};
  t.weight = {1.0, 1.0};
  MagRun r = magnit(t.table(), {10, 10}, {4, 0}, 8.0, 1, true);
  EXPECT_EQ(r.result.classesUsed, 1);
  EXPECT_EQ(r.result.magnitude, 5.0);
  // A single class keeps its own error, here 0.1, where MAGNIT gives 1. The spread about the mean
  // is reported as missing, 999.
  EXPECT_NEAR(r.result.error, 0.2 * std::sqrt(1.0 / 4), 1e-15);
  EXPECT_EQ(r.result.spread, 999.0);

  t.weight = {0.0, 0.0};  // no positive second value: nothing is evaluated
  // Both classes have 40 points, so a lack of data cannot be what excludes them.
  r = magnit(t.table(), {10, 10}, {40, 40}, 8.0, 2, true);
  EXPECT_EQ(r.result.classesUsed, 0);
  EXPECT_EQ(r.result.magnitude, 0.0);
  EXPECT_EQ(r.result.error, 999.0);
  EXPECT_EQ(r.result.spread, 999.0);
  EXPECT_TRUE(r.lines.empty());
}

TEST(Magni1Test, LongTrimmedListsContinueOnFurtherLines) {
  std::vector<double> m;
  for (int i = 0; i < 20; ++i) m.push_back(4.0 + 0.1 * i);
  PlainTable t(m);
  t.std.assign(20, 0.3);
  t.weight.assign(20, 1.0);
  const std::vector<int> counts(20, 9);
  const MagRun r = magnit(t.table(), std::vector<double>(20, 10.0), counts, 8.0, 2, true);
  EXPECT_EQ(r.result.classesUsed, 20);
  // 18 kept values: 15 on the first "M" line, 3 on a continuation line; the same for the weights.
  const std::size_t n = r.lines.size();
  // Counted from the end: magnitudes, their continuation, weights, their continuation, empty line.
  EXPECT_EQ(r.lines[n - 5].substr(0, 4), " M  ");
  EXPECT_EQ(r.lines[n - 4].substr(0, 4), "    ");
  // A label field of 5 characters and 7 for each of the three values left over.
  EXPECT_EQ(r.lines[n - 4].size(), 5u + 3 * 7);
  EXPECT_EQ(r.lines[n - 3].substr(0, 4), " Wgt");
}

}  // namespace
}  // namespace quelt
