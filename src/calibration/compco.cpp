/*
 * Fits one weighted regression of magnitude per intensity class, decides for each whether the fit
 * may replace the coefficients in force, and writes the report and the cards. A class takes two
 * passes over the earthquakes: the first gathers the weight scales, the second normalises the
 * weights and fills the shared matrix, which is then fitted, tested and listed. The cards wait
 * until the class loop has ended, because whether a table is written at all depends on how many
 * classes were left out. The magnitude/intensity relation comes last and draws on its own pairs.
 */
#include "calibration/compco.h"

#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "calibration/fit_left_out.h"
#include "platform/angles.h"
#include "platform/fortran_format.h"
#include "platform/numerical_library.h"
#include "platform/regression.h"
#include "platform/unit_io.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr double kSigmaFloor = 0.1;                         // smallest magnitude error entering a fit
constexpr double kKeepProbability = 0.05;                   // c stays while P(|t| larger) is at most this
// Added before the degrees of freedom are cut to an integer, so that a value just under a whole
// number is not lowered by one: 12.9995 becomes 13.0005 and gives 13, where plain truncation would
// give 12.
constexpr double kDegreesRounding = 0.0010000000474974513;  // 0.001 as a 32-bit float
constexpr int kMagnitudeClassCount = 30;  // magnitude/intensity classes, centres 0.5 to 15.0

// The card layouts and their echoes differ only by the leading blank of the echo, so a change to
// one belongs in the other too. A card row is 4 x 15 + 2 x 8 + 4 = 80 columns wide.
struct Formats {
  Format classHead{"(/,A,/)"};
  Format loopHead{"(/,A,I5,/)"};
  Format classLine{"(/,1X,F7.2,I5,3(F8.3,'+/-',F8.4),3F8.3,/)"};
  Format rangeLine{"(/,1X,A,F5.1,A,F5.1,I6,/)"};
  Format text{"(1X,A)"};
  Format residualLine{"(1X,F5.2,1X,F5.1,1X,F6.1,1X,F8.3,1X,I4,1X,F7.4,1X,F5.2,1X,F7.2)"};
  Format cardHead{"('MAGCOEF   ',I5)"};
  Format cardHeadEcho{"(' MAGCOEF   ',I5)"};
  Format cardRow{"(4F15.5,2F8.4,I4)"};
  Format cardRowEcho{"(1X,4F15.5,2F8.4,I4)"};
  Format classIntensity{"(F6.1)"};
};

// Runs after each fit, so a class that is refitted without x2 leaves two sets of tables. A unit
// number of 0 or a unit that is not open turns the output off.
void printTables(FileUnits& units, const NumericalLibrary& library, const WeightedRegression& fit) {
  if (library.outputUnit == 0 || !units.isOpen(library.outputUnit)) return;
  for (const std::string& line : renderRegressionReport(fit, {"x1", "x2"}))
    units.writeLine(library.outputUnit, line);
}

// Weighted fit of M on the first `regressors` columns of x (rows 0 .. rows - 1).
WeightedRegression fitClass(const Eigen::MatrixXd& x, const Eigen::VectorXd& weight, const Eigen::VectorXd& m,
                            int rows, int regressors) {
  const double tolerance = 100.0 * machineConstant(4);
  // The buffers are sized for all earthquakes and reused from class to class, so rows past `rows`
  // may still hold an earlier class. Cutting to the top left corner keeps them out, and with one
  // regressor it also drops the x2 column.
  return fitWeightedRegression(x.topLeftCorner(rows, regressors), m.head(rows), weight.head(rows), tolerance);
}

}  // namespace

MagnitudeCalibrationResult COMPCO(int calibrationEventCount, int magClassCount,
                                  std::array<std::array<double, 3>, kMagClassRows>& magClassCoefficients,
                                  int calibrationMinCount,
                                  const std::array<double, kMagClassRows>& magClassIntensity,
                                  int mioPairCount, bool noI0, int outfullUnit, int cardUnit,
                                  CalibrationData& data, FileUnits& units, const NumericalLibrary& library,
                                  const MagnitudeCardsInForce& inForce) {
  const Formats fmt;
  // Copied before the class loop writes fitted values into the same array, so that the card rows
  // can still show what was in force at entry.
  const std::array<std::array<double, 3>, kMagClassRows> coefficientsInForce = magClassCoefficients;
  const int events = std::clamp(calibrationEventCount, 0, static_cast<int>(data.eventMagnitude.size()));
  const int classCount = std::clamp(magClassCount, 0, kMagClassRows - 1);

  const std::string hyphens(42, '-');
  units.writeList(outfullUnit, hyphens);
  units.writeList(outfullUnit, "Computation of magnitude coefficients     ");
  units.writeList(outfullUnit, hyphens);
  units.writeList(outfullUnit);
  units.writeList(outfullUnit, "Total number of earthquakes used ", calibrationEventCount);
  units.writeList(outfullUnit);

  MagnitudeCalibrationResult result;
  result.classes.resize(static_cast<std::size_t>(classCount));

  // The fit matrix: x1, x2; the weights and the magnitudes; the earthquake of each row.
  Eigen::MatrixXd x(std::max(events, 1), 2);
  Eigen::VectorXd weight(std::max(events, 1));
  Eigen::VectorXd magnitude(std::max(events, 1));
  std::vector<int> rowEvent(static_cast<std::size_t>(std::max(events, 1)));

  for (int k = 0; k < classCount; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    MagnitudeClassFit& cls = result.classes[kk];
    units.write(outfullUnit, fmt.classHead, std::string(35, '*'));
    units.write(outfullUnit, fmt.loopHead, " COMPCOEF Loop: ", k + 1);

    // First pass: mean class weight and the precision scale q.
    double weightSum = 0.0, precisionSum = 0.0;
    int count = 0;
    for (int i = 0; i < events; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      // The second pass repeats this test unchanged. Both passes must select the same earthquakes,
      // or the weights would no longer add up to the number of rows.
      if (data.classDataCount[ii][kk] < calibrationMinCount) continue;
      double& sigma = data.eventMagnitudeSigma[ii];
      // The negated comparison also catches NaN, which `sigma < kSigmaFloor` would let through. As
      // sigma is a reference into data, the second pass and later classes read the raised value.
      if (!(sigma >= kSigmaFloor)) sigma = kSigmaFloor;
      weightSum += data.classWeight[ii][kk];
      precisionSum += data.classWeight[ii][kk] / (sigma * sigma);
      ++count;
    }
    // With no qualifying earthquake this is 0/0, so the mean weight and q are NaN. The second pass
    // then has no row to apply them to, and the class is left out further down for its count.
    cls.meanWeight = weightSum / count;
    // q is the weighted mean of 1/sigma^2, and dividing by it brings the sum of the fit weights to
    // the row count. Class weights 1 and 3 with sigmas 0.5 and 1 give a mean weight of 2 and q =
    // (4 + 3) / 4 = 1.75; the fit weights are 0.5 x 4 / 1.75 = 1.143 and 1.5 x 1 / 1.75 = 0.857,
    // together 2.
    const double q = precisionSum / weightSum;

    // Second pass: normalised weights and the rows of the fit.
    int rows = 0;
    for (int i = 0; i < events; ++i) {
      const auto ii = static_cast<std::size_t>(i);
      if (data.classDataCount[ii][kk] < calibrationMinCount) continue;
      double& w = data.classWeight[ii][kk];
      // The division is stored in data, so the residual list prints normalised weights; meanWeight
      // keeps the original scale for the card.
      w /= cls.meanWeight;
      const double radius = data.classRadius[ii][kk];
      const double logArea = std::log10(kPi * radius * radius);
      const double sigma = data.eventMagnitudeSigma[ii];
      // The regressor is the square of the logarithm, while the residual list prints the logarithm
      // itself. A radius of 10 km gives log10(314.16) = 2.497 there and 6.236 here.
      x(rows, 0) = logArea * logArea;
      x(rows, 1) = data.eventIntensity[ii] * data.eventIntensity[ii];
      weight[rows] = w / (sigma * sigma) / q;
      magnitude[rows] = data.eventMagnitude[ii];
      // Skipped earthquakes make row and earthquake numbers drift apart: if 0, 2 and 5 qualify,
      // rows 0, 1 and 2 point back to them.
      rowEvent[static_cast<std::size_t>(rows)] = i;
      ++rows;
    }
    cls.rows = rows;
    cls.regressors = noI0 ? 1 : 2;
    cls.name = "MAGCOEF class" + writeText(fmt.classIntensity, magClassIntensity[kk]);

    units.writeList(outfullUnit, " COMPCOEF : ", rows, calibrationEventCount, rows);
    WeightedRegression fit = fitClass(x, weight, magnitude, rows, cls.regressors);
    printTables(units, library, fit);
    // Row 2 of the table belongs to c and column 3 holds its t probability. A NaN probability
    // compares false, so such a class keeps both regressors.
    if (cls.regressors == 2 && fit.coefficientTable(2, 3) > kKeepProbability) {
      cls.regressors = 1;
      // Without x2 the values of a and b change as well, so the coefficients and statistics may be
      // read only after this refit.
      fit = fitClass(x, weight, magnitude, rows, cls.regressors);
      printTables(units, library, fit);
    }
    cls.a = fit.coefficients[0];
    cls.b = fit.coefficients[1];
    cls.aStdError = fit.coefficientTable(0, 1);
    cls.bStdError = fit.coefficientTable(1, 1);
    if (cls.regressors == 2) {
      cls.c = fit.coefficients[2];
      cls.cStdError = fit.coefficientTable(2, 1);
    } else {
      // A zero c lets the residual list and the card use one formula for both kinds of fit.
      cls.c = 0.0;
      cls.cStdError = 0.0;
    }
    cls.residualStd = fit.aov(13);
    cls.rSquaredPercent = fit.aov(11);
    cls.errorDegrees = fit.errorDegreesOfFreedom;
    // The card row carries an integer: a fit without degrees of freedom (no row) writes 0.
    cls.errorDegreesInt =
        std::isfinite(cls.errorDegrees) ? static_cast<int>(cls.errorDegrees + kDegreesRounding) : 0;

    // Written before the tests below, so a class that is left out still shows the figures that led
    // to it.
    units.write(outfullUnit, fmt.classLine, magClassIntensity[kk], rows, cls.a, cls.aStdError, cls.b,
                cls.bStdError, cls.c, cls.cStdError, cls.residualStd, cls.rSquaredPercent, cls.errorDegrees);
    // The spans cover only the rows of this class. Taking column 0 as a plain array relies on
    // Eigen's default column-major storage. With no rows withoutSpread returns true, but its text
    // never reaches the report, since the count is judged first.
    const auto n = static_cast<std::size_t>(rows);
    const std::string noSpread =
        withoutSpread({magnitude.data(), n})  ? "every earthquake has the same magnitude"
        : withoutSpread({x.col(0).data(), n}) ? "every earthquake has the same isoseismal radius"
                                              : "";
    // The slope b is tested first and c only if b passes, so the report names a single fault. For
    // example, b = 0.10 with an error of 0.04 passes (0.10 > 0.08), but with an error of 0.06 it
    // does not.
    std::string shape =
        slopeFault(noSpread, {"the felt-area slope b", cls.b, cls.bStdError, rows, "earthquakes"},
                   cls.rSquaredPercent, "magnitude falls as the felt area grows (b below zero)");
    // A class fitted without the I0 term has no c to test.
    if (shape.empty() && cls.regressors == 2)
      shape = slopeFault("", {"the I0 slope c", cls.c, cls.cStdError, rows, "earthquakes"}, std::nullopt,
                         "magnitude falls with I0 (c below zero)");
    // The number of parameters includes the constant term, and one earthquake more is required: at
    // least 4 with x2 and 3 without. Too few earthquakes take precedence over values that are not
    // finite, and these over the slope faults.
    cls.leftOut = fitLeftOutReason(rows, "earthquakes", cls.regressors + 1,
                                   {cls.a, cls.b, cls.c, cls.residualStd, cls.meanWeight}, shape);
    if (cls.leftOut.empty()) {
      magClassCoefficients[kk][kMagCoefA] = cls.a;
      magClassCoefficients[kk][kMagCoefB] = cls.b;
      magClassCoefficients[kk][kMagCoefC] = cls.c;
    } else {
      ++result.classesLeftOut;
      cls.rowInForceUsable = inForce.deviation[kk] > 0.0 && inForce.weight[kk] > 0.0;
      units.write(outfullUnit, fmt.text,
                  leftOutLine(cls.name, cls.leftOut,
                              cls.rowInForceUsable ? kKeepsValuesInForce : kRowWithoutDeviation));
    }

    units.write(outfullUnit, fmt.rangeLine, "data used for magnitude range ", magClassIntensity[kk], "<=m<",
                magClassIntensity[kk + 1], rows);
    units.write(outfullUnit, fmt.text, "    m    i0      r log area    n     wgt  mcom     res");
    for (int r = 0; r < rows; ++r) {
      const auto ii = static_cast<std::size_t>(rowEvent[static_cast<std::size_t>(r)]);
      const double radius = data.classRadius[ii][kk];
      // x still holds the rows of this class only until the next turn of the loop refills it, so
      // the list has to be written here.
      const double computed = cls.a + cls.b * x(r, 0) + cls.c * x(r, 1);
      units.write(outfullUnit, fmt.residualLine, data.eventMagnitude[ii], data.eventIntensity[ii], radius,
                  std::log10(kPi * radius * radius), data.classDataCount[ii][kk], data.classWeight[ii][kk],
                  computed, data.eventMagnitude[ii] - computed);
    }
  }

  units.writeList(outfullUnit, "New parameter cards in OutParams.dat");
  units.writeList(outfullUnit);
  // Without a fitted class a table of the defaults would switch the next run to the card-table
  // magnitude (MAGNI1), whose rows need a standard deviation and a weight that defaults lack.
  result.tableWritten = inForce.tableFromCards || classCount == 0 || result.classesLeftOut < classCount;
  // With three classes, all left out, and the default table in force, 3 < 3 is false and no card
  // appears. One fitted class is enough for a card with all three rows.
  if (!result.tableWritten) {
    units.write(outfullUnit, fmt.text,
                "MAGCOEF not written: no class fitted; the default table stays in force");
  } else {
    units.write(cardUnit, fmt.cardHead, classCount);
    units.write(outfullUnit, fmt.cardHeadEcho, classCount);
  }
  for (int k = 0; k < classCount && result.tableWritten; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const MagnitudeClassFit& cls = result.classes[kk];
    const std::array<double, 3>& abc = coefficientsInForce[kk];
    // All six values switch together, so a row never mixes fitted coefficients with the deviation
    // or weight of the old table.
    const bool fitted = cls.leftOut.empty();
    const double a = fitted ? cls.a : abc[kMagCoefA];
    const double b = fitted ? cls.b : abc[kMagCoefB];
    const double c = fitted ? cls.c : abc[kMagCoefC];
    const double deviation = fitted ? cls.residualStd : inForce.deviation[kk];
    const double weight = fitted ? cls.meanWeight : inForce.weight[kk];
    const int reg = fitted ? cls.errorDegreesInt : inForce.reg[kk];
    units.write(cardUnit, fmt.cardRow, magClassIntensity[kk], a, b, c, deviation, weight, reg);
    units.write(outfullUnit, fmt.cardRowEcho, magClassIntensity[kk], a, b, c, deviation, weight, reg);
  }
  // The rows left out that a run reading the card cannot use (MAGNI1 needs s and w above 0).
  std::string passedOver;
  // The F6.1 layout pads each intensity to six characters, which separates the entries of the list
  // without further punctuation.
  for (int k = 0; k < classCount && result.tableWritten; ++k) {
    const MagnitudeClassFit& cls = result.classes[static_cast<std::size_t>(k)];
    if (!cls.leftOut.empty() && !cls.rowInForceUsable)
      passedOver += writeText(fmt.classIntensity, magClassIntensity[static_cast<std::size_t>(k)]);
  }
  if (!passedOver.empty())
    units.write(outfullUnit, fmt.text,
                "MAGCOEF rows left out with s = w = 0: a run that reads the card passes over the classes" +
                    passedOver);

  units.writeList(outfullUnit);
  units.writeList(outfullUnit, "Total number of earthquakes used for M-Io", mioPairCount);
  units.writeList(outfullUnit);
  // Called after the MAGCOEF rows so that its card follows them on the same unit. It does not
  // depend on the class fits and runs even if every class was left out.
  result.relation = magnitudeIntensityRelation(data.mioMagnitude, data.mioIntensity, data.mioEarthquake,
                                               mioPairCount, kMagnitudeClassCount, "M-I0COEF  ", inForce.mI0,
                                               units, outfullUnit, cardUnit);
  return result;
}

// Of the table in ctx.params only the coefficients are updated, through the reference passed on.
// The new deviations, weights and integers go to the result and the card, while inForce holds
// copies of the old ones.
MagnitudeCalibrationResult COMPCO(RunContext& ctx) {
  RunParameters& run = ctx.params;
  MagnitudeCardsInForce inForce;
  inForce.tableFromCards = run.magTableFromCards;
  inForce.deviation = run.magClassStd;
  inForce.weight = run.magClassWeight;
  inForce.reg = run.magClassReg;
  inForce.mI0 = {run.mI0CoefA, run.mI0CoefB};
  return COMPCO(run.calibrationCounters[kCalibrationEventCount], run.magClassCount, run.magClassCoefficients,
                run.calibrationMinCount, run.magClassIntensity, run.calibrationCounters[kMioPairCount],
                run.noI0, run.unitWords.outfull, run.unitWords.outparm, ctx.calibration, ctx.units,
                ctx.numerics, inForce);
}

}  // namespace quelt
