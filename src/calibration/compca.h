#pragma once
// The linear magnitude-intensity relation M = B0 + B1 I0 from class means of magnitude/intensity
// pairs, shared by COMPCO (its second stage, card M-I0COEF) and COMPCA (card M-I0CATT), and the
// straight-line helper COMPREG. COMPCA and COMPREG have no caller in a run.
//
// The relation: intensity classes of width 0.5 with centres c_j = 0.5 j (j = 1 .. classCount); a
// pair belongs to class j when c_j - 0.25 <= I < c_j + 0.25. Per class with pairs: the mean
// magnitude and its standard deviation (division by the count); the classes from centre 5.5 on
// are the regression points of an unweighted least-squares line (fitLine). Everything goes to
// "outfull.dat" (class lines, labelled results, class table), then the card echo and the card,
// whose keyword is in columns 1-10 and B0, B1 in columns 11-20 and 21-30 (F10.3).
//
// With fewer than two regression points the line is NaN; with two or fewer the regression
// standard deviation reads "NO RESULTS" with the number of points. With fewer than three
// regression points, a line that is not finite, regression points without spread (every class the
// same mean magnitude), an R2 that is not finite, a slope that is not above zero by two standard
// errors (fit_left_out.h; below zero: magnitude falling with intensity), or a line through the class
// means that does not rise, the relation is left out: a report line says why, and the card carries
// the relation in force for the run (2F10.5, so that it reads back unchanged). The slope tested and
// its standard error are those of the ordinary least-squares line through the magnitude-intensity
// pairs of the regression classes, each pair one datum (an earthquake gives a pair for each of its
// solutions that the calibration takes); the report line names it the slope of the pairs, and gives
// the number of pairs and of the earthquakes they come from. The card that takes the fit carries
// the line through the class means, which "Coefficient" reports: the two slopes may differ, even in
// sign.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/missing_value.h"
#include "platform/regression.h"

namespace quelt {

class FileUnits;

struct MagnitudeIntensityRelation {
  double intercept = 0.0;      // B0
  double slope = 0.0;          // B1
  LineFit line;                // the line fit over the regression points
  int regressionPoints = 0;    // P
  double regressionStd = 0.0;  // sqrt(SS / (P - 2)), NaN when P <= 2
  // The ordinary least-squares line through the pairs (I0, M) of the regression classes, their
  // number and the number of earthquakes they come from: the data that decide whether the card
  // takes the relation.
  LineFit pairLine;
  int regressionPairs = 0;
  int regressionEarthquakes = 0;
  std::string leftOut;  // why the card keeps the relation in force; empty when it takes the fit
};

// The relation M = intercept + slope I0 in force for the run (M-I0COEF or its default).
struct RelationInForce {
  double intercept = 0.0;
  double slope = 0.0;
};

// Steps of the relation after the count record: classes, line, report, class table, the closing
// "New parameter card in OutParams.dat" and the card (echo to outfull first). `earthquakes` gives
// the number of the earthquake of each pair. `cardKeyword` is the 10-character keyword field
// ("M-I0COEF  " or "M-I0CATT  ").
MagnitudeIntensityRelation magnitudeIntensityRelation(std::span<const double> magnitudes,
                                                      std::span<const double> intensities,
                                                      std::span<const int> earthquakes, int pairCount,
                                                      int classCount, std::string_view cardKeyword,
                                                      RelationInForce inForce, FileUnits& units,
                                                      int outfullUnit, int cardUnit);

// COMPCA: the relation over 24 classes (centres 0.5 to 12.0) for the attenuation function, after
// its own opening in "outfull.dat"; card M-I0CATT.
MagnitudeIntensityRelation COMPCA(std::span<const double> mioMagnitude, std::span<const double> mioIntensity,
                                  std::span<const int> mioEarthquake, int pairCount, RelationInForce inForce,
                                  FileUnits& units, int outfullUnit, int cardUnit);

// COMPREG: the line through the points whose y is not exactly 0 (NaN counts as not 0).
struct CompregResult {
  std::vector<std::string> labels;  // per point: y with F9.3, or nine blanks for a y of 0
  double intercept = kMissing;      // 999 when no line is fitted
  double slope = kMissing;
  std::array<double, 12> statistics{};  // the line statistics, all 0 when no line is fitted
  double regressionStd = kMissing;      // sqrt(SS / (points - 2)); 999 with fewer than 3 points
};
// `fitted` is set to true when a line is fitted (two points or more) and left alone otherwise.
CompregResult COMPREG(std::span<const double> x, std::span<const double> y, bool& fitted);

}  // namespace quelt
