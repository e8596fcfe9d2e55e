/*
 * Fits straight lines for the calibrations, chiefly magnitude against epicentral intensity. Pairs
 * are sorted into half-degree intensity classes, the class means from 5.5 up give the line, and a
 * second line through the single pairs serves to judge whether its slope can be relied on. The
 * outcome decides which parameter card is written: the new coefficients, or those in force when
 * the fit is left out. COMPCA runs this with its own heading and card name, while COMPREG is a
 * separate plain fit that shares only the line fitting.
 */
#include "calibration/compca.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <set>
#include <vector>

#include "calibration/fit_left_out.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

constexpr double kClassStep = 0.5;
constexpr double kRegressionStart = 5.5;  // first class centre that is a regression point
// This sizes the class and point arrays, and the class count is clamped to it.
constexpr int kMaxRelationClasses = 30;
constexpr char kNotUsed[] = " (not used in reg.)";

// The spread is taken over the count itself, not the count less one, so a class with a single pair
// has a spread of 0.
struct PairClass {
  double centre = 0.0;
  int count = 0;
  double mean = 0.0;
  double std = 0.0;
};

}  // namespace

MagnitudeIntensityRelation magnitudeIntensityRelation(std::span<const double> magnitudes,
                                                      std::span<const double> intensities,
                                                      std::span<const int> earthquakes, int pairCount,
                                                      int classCount, std::string_view cardKeyword,
                                                      RelationInForce inForce, FileUnits& units,
                                                      int outfullUnit, int cardUnit) {
  const Format classLine("(1X,F5.1,2(1X,F4.2),1X,I4)");
  const Format classLineNotUsed("(1X,F5.1,2(1X,F4.2),1X,I4,A)");
  const Format resultsHead("(' Regression results for I0>',F5.1)");
  const Format labelled("(1X,A,1X,F7.4)");
  const Format labelledStd("(1X,A,1X,3F7.4)");
  const Format noResults("(1X,A,1X,A,1X,I3)");
  const Format tableHead("('  I0    M  Mer    N Mcomp')");
  const Format tableLine("(1X,F5.1,2(1X,F4.2),1X,I4,1X,F4.2)");
  const Format tableLineNotUsed("(1X,F5.1,2(1X,F4.2),1X,I4,1X,F4.2,A)");
  const Format cardEcho("(1X,A10,2F10.3)");
  const Format card("(A10,2F10.3)");
  // The card in force is written with five decimals against three for a new one: a value of
  // 1.23456 stays as it is, where the other layout would give 1.235.
  const Format keptCardEcho("(1X,A10,2F10.5)");
  const Format keptCard("(A10,2F10.5)");

  // The count is held to the shortest of the three spans, and a negative one becomes 0, so the
  // indexing below stays in range.
  const int pairs = std::clamp(
      pairCount, 0, static_cast<int>(std::min({magnitudes.size(), intensities.size(), earthquakes.size()})));
  const int classes = std::clamp(classCount, 0, kMaxRelationClasses);
  // Integer part of 5.5 / 0.5 + 0.0001: the classes from this number on are regression points.
  const int firstRegressionClass = static_cast<int>(kRegressionStart / kClassStep + 0.0001);

  std::array<PairClass, kMaxRelationClasses> table{};
  std::array<double, kMaxRelationClasses> pointX{};
  std::array<double, kMaxRelationClasses> pointY{};
  int points = 0;
  // The pairs of the regression classes, on which the relation rests, and their earthquakes.
  std::vector<double> pairIntensity, pairMagnitude;
  std::set<int> pairEarthquakes;
  for (int j = 1; j <= classes; ++j) {
    PairClass& cls = table[static_cast<std::size_t>(j - 1)];
    cls.centre = kClassStep * j;
    // The classes are half open and adjoin without overlap: class 11 takes 5.25 up to but not
    // including 5.75, and 5.75 belongs to class 12. Intensities under 0.25, or beyond the last
    // class, are in none.
    const double lower = cls.centre - kClassStep / 2.0;
    const double upper = cls.centre + kClassStep / 2.0;
    double sum = 0.0, sumSquares = 0.0;
    for (int p = 0; p < pairs; ++p) {
      const double intensity = intensities[static_cast<std::size_t>(p)];
      if (intensity >= lower && intensity < upper) {
        const double m = magnitudes[static_cast<std::size_t>(p)];
        ++cls.count;
        sum += m;
        sumSquares += m * m;
        if (j >= firstRegressionClass) {
          pairIntensity.push_back(intensity);
          pairMagnitude.push_back(m);
          // The set keeps each earthquake once, so three pairs from two earthquakes count as three
          // pairs but two earthquakes.
          pairEarthquakes.insert(earthquakes[static_cast<std::size_t>(p)]);
        }
      }
    }
    // Empty classes are skipped here and in the second table; a mean of 0 for them would otherwise
    // pull the line down.
    if (cls.count == 0) continue;
    cls.mean = sum / cls.count;
    // Identical magnitudes can leave a variance a rounding error below zero: that is a spread of 0.
    cls.std = std::sqrt(std::max(sumSquares / cls.count - cls.mean * cls.mean, 0.0));
    // The lower classes are listed for information but give no point to the fit.
    if (j < firstRegressionClass) {
      units.write(outfullUnit, classLineNotUsed, cls.centre, cls.mean, cls.std, cls.count, kNotUsed);
    } else {
      units.write(outfullUnit, classLine, cls.centre, cls.mean, cls.std, cls.count);
      pointX[static_cast<std::size_t>(points)] = cls.centre;
      pointY[static_cast<std::size_t>(points)] = cls.mean;
      ++points;
    }
  }

  MagnitudeIntensityRelation result;
  result.regressionPoints = points;
  // Each class mean weighs the same in this line, whether it rests on one pair or on a hundred.
  result.line = fitLine(std::span<const double>(pointX.data(), static_cast<std::size_t>(points)),
                        std::span<const double>(pointY.data(), static_cast<std::size_t>(points)));
  result.intercept = result.line.intercept;
  result.slope = result.line.slope;
  double ss = 0.0;
  for (int i = 0; i < points; ++i) {
    const double residual = pointY[static_cast<std::size_t>(i)] -
                            (result.slope * pointX[static_cast<std::size_t>(i)] + result.intercept);
    ss += residual * residual;
  }
  // Two degrees of freedom go to the slope and the intercept, so the spread needs at least three
  // points. Five points with a residual sum of 0.12 give the root of 0.12 / 3, which is 0.2.
  result.regressionStd = points > 2 ? std::sqrt(ss / (points - 2)) : std::numeric_limits<double>::quiet_NaN();

  units.writeList(outfullUnit);
  units.write(outfullUnit, resultsHead, kClassStep * firstRegressionClass);
  units.writeList(outfullUnit);
  units.write(outfullUnit, labelled, "Coefficient          :", result.slope);
  units.write(outfullUnit, labelled, "Coefficient std      :", result.line.stat(7));
  units.write(outfullUnit, labelled, "Intercept            :", result.intercept);
  units.write(outfullUnit, labelled, "Intercept std        :", result.line.stat(6));
  // Statistic 5 is the correlation coefficient, squared here to give R2; 6 and 7 are the standard
  // errors of intercept and slope.
  units.write(outfullUnit, labelled, "R2                   :", result.line.stat(5) * result.line.stat(5));
  if (points > 2) {
    units.write(outfullUnit, labelledStd, "Regression std       :", result.regressionStd);
  } else {
    units.write(outfullUnit, noResults, "Regression std       :", "NO RESULTS", points);
  }

  units.writeList(outfullUnit);
  units.write(outfullUnit, tableHead);
  units.writeList(outfullUnit);
  for (int j = 1; j <= classes; ++j) {
    const PairClass& cls = table[static_cast<std::size_t>(j - 1)];
    if (cls.count == 0) continue;
    // For the classes below 5.5 this extends the line beyond the points it was fitted to.
    const double computed = result.slope * cls.centre + result.intercept;
    if (j < firstRegressionClass) {
      units.write(outfullUnit, tableLineNotUsed, cls.centre, cls.mean, cls.std, cls.count, computed,
                  kNotUsed);
    } else {
      units.write(outfullUnit, tableLine, cls.centre, cls.mean, cls.std, cls.count, computed);
    }
  }

  // Whether magnitude grows with intensity is decided on the pairs, each one datum: the line through
  // the class means has as many degrees of freedom as classes and is blind to how many pairs each
  // holds. The card carries the line through the class means.
  result.pairLine = fitLine(pairIntensity, pairMagnitude);
  result.regressionPairs = static_cast<int>(pairIntensity.size());
  result.regressionEarthquakes = static_cast<int>(pairEarthquakes.size());
  // Only the pairs of the regression classes enter the test, not every pair of the run.
  const std::string pairsCounted =
      "pairs from I0 " + writeText(Format("(F0.2)"), kClassStep * firstRegressionClass - kClassStep / 2.0) +
      " up (" + std::to_string(result.regressionEarthquakes) +
      (result.regressionEarthquakes == 1 ? " earthquake)" : " earthquakes)");
  // Only the filled part of the point array is examined, since the zeros behind it would pass for
  // a spread of the means.
  const auto usedPoints = static_cast<std::size_t>(points);
  const std::string noSpread =
      withoutSpread({pointY.data(), usedPoints}) ? "every intensity class has the same mean magnitude" : "";
  std::string shape = slopeFault(noSpread,
                                 {"the slope of the magnitude-intensity pairs", result.pairLine.slope,
                                  result.pairLine.stat(7), result.regressionPairs, pairsCounted},
                                 result.line.stat(5) * result.line.stat(5),
                                 "magnitude falls with intensity (slope below zero)");
  // The pair line and the class line can differ in sign, and the card carries the latter, so its
  // slope is tested too. An earlier reason is kept rather than replaced.
  if (shape.empty()) shape = notAboveZero("the slope of the class means", result.slope);
  result.leftOut = fitLeftOutReason(points, "regression points", 2, {result.intercept, result.slope}, shape);
  units.writeList(outfullUnit);
  if (!result.leftOut.empty()) {
    // The card keyword is padded to ten columns for the card layout; the blanks at its end are cut
    // only for the sentence.
    const std::string_view keyword = cardKeyword.substr(0, cardKeyword.find_last_not_of(' ') + 1);
    units.write(outfullUnit, Format("(1X,A)"), leftOutLine(keyword, result.leftOut));
  }
  units.writeList(outfullUnit, "New parameter card in OutParams.dat");
  units.writeList(outfullUnit);
  // One card goes to each unit in either case, so the parameter file has this keyword even when
  // the fit is left out. The result still holds the fitted values then, and a caller must look at
  // leftOut before using them.
  if (result.leftOut.empty()) {
    units.write(outfullUnit, cardEcho, cardKeyword, result.intercept, result.slope);
    units.write(cardUnit, card, cardKeyword, result.intercept, result.slope);
  } else {
    units.write(outfullUnit, keptCardEcho, cardKeyword, inForce.intercept, inForce.slope);
    units.write(cardUnit, keptCard, cardKeyword, inForce.intercept, inForce.slope);
  }
  return result;
}

MagnitudeIntensityRelation COMPCA(std::span<const double> mioMagnitude, std::span<const double> mioIntensity,
                                  std::span<const int> mioEarthquake, int pairCount, RelationInForce inForce,
                                  FileUnits& units, int outfullUnit, int cardUnit) {
  const std::string hyphens(42, '-');
  units.writeList(outfullUnit, hyphens);
  units.writeList(outfullUnit, "Computation of magnitude coefficients     ");
  units.writeList(outfullUnit, "for attenuation function                  ");
  units.writeList(outfullUnit, hyphens);
  units.writeList(outfullUnit);
  units.writeList(outfullUnit, "Total number of earthquakes used ", pairCount);
  units.writeList(outfullUnit);
  // With 24 classes of half a degree the table runs from 0.5 to 12.0, of which classes 11 to 24
  // can give at most 14 regression points.
  return magnitudeIntensityRelation(mioMagnitude, mioIntensity, mioEarthquake, pairCount, 24, "M-I0CATT  ",
                                    inForce, units, outfullUnit, cardUnit);
}

// The flag is only ever set to true here, so the caller has to clear it beforehand.
CompregResult COMPREG(std::span<const double> x, std::span<const double> y, bool& fitted) {
  const Format label("(F9.3)");
  CompregResult result;
  const std::size_t n = std::min(x.size(), y.size());
  result.labels.assign(n, std::string(9, ' '));
  std::vector<double> px, py;
  px.reserve(n);
  py.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    // A y of exactly 0 marks a position without a value. For y of 5.5, 0 and 4.0 the fit uses two
    // points, and the labels read 5.500, blank and 4.000, still in step with the input positions.
    if (y[i] == 0.0) continue;
    px.push_back(x[i]);
    py.push_back(y[i]);
    result.labels[i] = writeText(label, y[i]);
  }
  // With fewer than two points the labels are returned filled while the coefficients keep their
  // defaults.
  if (px.size() < 2) return result;
  fitted = true;
  const LineFit line = fitLine(px, py);
  result.intercept = line.intercept;
  result.slope = line.slope;
  result.statistics = line.statistics;
  double ss = 0.0;
  for (std::size_t i = 0; i < px.size(); ++i) {
    const double residual = py[i] - (result.intercept + result.slope * px[i]);
    ss += residual * residual;
  }
  // Two points leave no degree of freedom, so the spread keeps its default instead of dividing by
  // zero.
  if (px.size() > 2) result.regressionStd = std::sqrt(ss / static_cast<double>(px.size() - 2));
  return result;
}

}  // namespace quelt
