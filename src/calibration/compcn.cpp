/*
 * Turns the stored macroseismic points into an attenuation law and a magnitude relation, and
 * writes both to the report and as parameter cards. Points pass a selection test and are laid out
 * earthquake by earthquake in LikelihoodData, which then serves as the working store: the
 * minimisers' objectives read it and leave terms in it that later steps use. Each earthquake's
 * level is fitted first, then the four common parameters, whose inverse Hessian gives the errors.
 * The order of the steps in COMPCN matters, because distances are converted in place after the
 * global fit and the reason for leaving out the first card decides the fate of the second.
 */
#include "calibration/compcn.h"

#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "calibration/fcn_itgr_imeanlik.h"
#include "calibration/fit_left_out.h"
#include "calibration/report_number.h"
#include "platform/bounded_min.h"
#include "platform/console_io.h"
#include "platform/fd_hessian.h"
#include "platform/fortran_format.h"
#include "platform/free_min.h"
#include "platform/linalg.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kIeError = 0.5;          // error of the fitted epicentral intensity
constexpr double kMagnitudeError = 0.22;  // error of the magnitude
// In the order of the parameter vector, and five characters each to fill the A5 fields of
// writeMatrix.
constexpr const char* kMatrixLabels[4] = {"  a  ", "  b  ", "  h  ", "sigma"};
// The parameters in the lines of a bound, padded to 16 characters as the location block names them.
constexpr const char* kBoundNames[4] = {"Att. coeff. lin.", "Att. coeff. log.", "Ref. depth (km) ",
                                        "Sigma           "};

// The minimiser settings of every fit: 1,000 iterations, 4,000 function and 4,000 gradient
// evaluations, unit scaling.
QuasiNewtonOptions fitOptions() {
  QuasiNewtonOptions options;
  options.limits.maxIterations = 1000;
  options.limits.maxFunctionEvaluations = 4000;
  options.limits.maxGradientEvaluations = 4000;
  options.functionScale = 1.0;
  return options;
}

// The span views the vector's own storage and copies nothing, so it must not outlive the vector.
// Here it is used within a single objective call.
std::span<const double> asSpan(Eigen::Ref<const Eigen::VectorXd> v) {
  return {v.data(), static_cast<std::size_t>(v.size())};
}

// Selects the points and fills the per-point tables of LikelihoodData and the used-earthquake list.
void selectPoints(const AttenuationCalibrationData& store, bool acceptAllPoints, LikelihoodData& lik,
                  AttenuationCalibrationResult& result) {
  // The smaller of the two counts bounds both passes, so a stored count larger than the event list
  // cannot index past its end.
  const int stored = std::min(store.storedEventCount, static_cast<int>(store.events.size()));
  // Sizes first, so that nothing grows while the tables are filled or fitted.
  std::size_t selected = 0;
  int used = 0;
  for (int i = 0; i < stored; ++i) {
    const AttenuationCalibrationEvent& event = store.events[static_cast<std::size_t>(i)];
    // This count and the filling pass below must apply the same test to the same points. The
    // tables are sized from it, and the second pass writes by index without checking the size.
    int counted = 0;
    for (int j = 0; j < event.mdpCount; ++j) {
      if (attenuationPointCounts(store.intensity(i, j), store.distance(i, j), event.epicentralIntensity,
                                 acceptAllPoints))
        ++counted;
    }
    if (counted > 0) {
      ++used;
      selected += static_cast<std::size_t>(counted);
    }
  }
  lik.selIntensity.assign(selected, 0.0);
  lik.selDistance.assign(selected, 0.0);
  // The two means and the level receive just their size here. No function in this file fills them
  // later: the per-point terms are left behind by evaluating the likelihood objective, which
  // fitAttenuation does once more at the end.
  lik.selMeanR.assign(selected, 0.0);
  lik.selMeanLnR.assign(selected, 0.0);
  lik.selLevel.assign(selected, 0.0);
  lik.eventLevel.assign(static_cast<std::size_t>(used), 0.0);
  lik.firstSel.assign(static_cast<std::size_t>(used), 0);
  // With first 0 and last -1 an entry describes an empty range, since last - first + 1 is 0, until
  // the second pass fills it.
  lik.lastSel.assign(static_cast<std::size_t>(used), -1);
  result.selMagnitude.assign(selected, 0.0);
  result.usedEvents.clear();
  result.usedEvents.reserve(static_cast<std::size_t>(used));

  lik.usedEventCount = 0;
  lik.selCount = 0;
  int largest = 0;
  for (int i = 0; i < stored; ++i) {
    const AttenuationCalibrationEvent& event = store.events[static_cast<std::size_t>(i)];
    // The points of an earthquake are stored one after another, so a first and a last index
    // describe them. With 3, 0 and 2 counted points in three stored earthquakes, firstSel becomes
    // {0, 3}, lastSel {2, 4} and usedEvents {0, 2}.
    const int first = lik.selCount;
    for (int j = 0; j < event.mdpCount; ++j) {
      const double intensity = store.intensity(i, j);
      const double distance = store.distance(i, j);
      if (!attenuationPointCounts(intensity, distance, event.epicentralIntensity, acceptAllPoints)) continue;
      const auto s = static_cast<std::size_t>(lik.selCount);
      lik.selIntensity[s] = intensity;
      lik.selDistance[s] = distance;
      result.selMagnitude[s] = event.magnitude;
      ++lik.selCount;
    }
    // An earthquake without a counted point gets no entry, in step with the count of used
    // earthquakes in the first pass. Otherwise the per-earthquake tables would be too short.
    if (lik.selCount == first) continue;
    const auto k = static_cast<std::size_t>(lik.usedEventCount);
    lik.firstSel[k] = first;
    lik.lastSel[k] = lik.selCount - 1;
    // Position k here matches position k of firstSel, lastSel and eventLevel. It is the way back
    // from a used earthquake to its record in the store.
    result.usedEvents.push_back(i);
    ++lik.usedEventCount;
    largest = std::max(largest, lik.selCount - first);
  }
  // One buffer, as long as the largest earthquake needs, serves all the level fits in turn.
  lik.fitIntensity.assign(static_cast<std::size_t>(largest), 0.0);
  lik.fitCount = 0;
}

// Intensity level of each used earthquake from its own points.
void fitEventLevels(LikelihoodData& lik) {
  const QuasiNewtonOptions options = fitOptions();
  // Every earthquake starts from this same point rather than from the solution before it, so one
  // fit does not hand its result on as the start of the next.
  Eigen::Vector2d start(8.0, 1.0);
  for (int k = 0; k < lik.usedEventCount; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const int first = lik.firstSel[kk];
    // lastSel is inclusive, hence the + 1: first 3 and last 4 give two points.
    lik.fitCount = lik.lastSel[kk] - first + 1;
    // The objective receives just the trial parameters and lik, so the earthquake's intensities
    // reach it through the front of fitIntensity, with fitCount saying how many are valid. Both
    // must be set before the minimiser runs.
    std::copy_n(lik.selIntensity.begin() + first, lik.fitCount, lik.fitIntensity.begin());
    const MinimizerResult fit =
        minimizeFree([&lik](Eigen::Ref<const Eigen::VectorXd> x) { return FCN_MEDIA_IOSS(lik, asSpan(x)); },
                     start, options);
    // The fit has two parameters, but the first alone is kept, as the level. The second is dropped
    // with the fit.
    lik.eventLevel[kk] = fit.x[0];
    // Clears what this earthquake used, so that a shorter one after it finds no leftovers beyond
    // its own points.
    std::fill_n(lik.fitIntensity.begin(), lik.fitCount, 0.0);
  }
  lik.fitCount = 0;
}

// The global fit, its covariance and the refresh of the per-point terms at the fitted h.
void fitAttenuation(LikelihoodData& lik, AttenuationCalibrationResult& result) {
  // The objective holds lik by reference and changes it: each evaluation replaces the per-point
  // terms with those of the parameters just tried.
  auto objective = [&lik](Eigen::Ref<const Eigen::VectorXd> x) { return FCN_ITGR_IMEANLIK(lik, asSpan(x)); };
  ParameterVector x(4);
  ParameterMatrix covariance(4, 4);
  if (lik.selCount == 0) {
    // Nothing to fit: the start values must not pass for a result.
    x.setConstant(kNaN);
    // The NaN carries on through the loop at the end into the standard errors and both matrices,
    // so no separate handling is needed there.
    covariance.setConstant(kNaN);
    result.status = MinimizerStatus::InvalidInput;
    result.objective = kNaN;
  } else {
    const QuasiNewtonOptions options = fitOptions();
    // The start lies inside the box of the bounded refit in all four parameters, for example h = 1
    // within 0.1 to 30, so the same vector can serve both minimisers.
    const Eigen::Vector4d start(kAttenuationStart.data());
    MinimizerResult fit = minimizeFree(objective, start, options);
    // A result with a NaN is refused as well and leads to the refit. The refit begins again from
    // the start values, not from the refused point, and replaces its value and status.
    if (!attenuationFitAccepted({fit.x[0], fit.x[1], fit.x[2], fit.x[3]})) {
      const Eigen::Vector4d lower(kAttenuationLower.data());
      const Eigen::Vector4d upper(kAttenuationUpper.data());
      fit = minimizeBounded(objective, start, lower, upper, options);
      result.boundedRefit = true;
      // Filled in this branch alone: an accepted unconstrained result leaves the list empty, even
      // if a parameter happens to equal a bound.
      result.onBound = attenuationParametersOnBound({fit.x[0], fit.x[1], fit.x[2], fit.x[3]});
    }
    x = fit.x;
    result.status = fit.status;
    result.objective = fit.value;
    // The differences evaluate the objective at parameters displaced from x, which leaves the
    // per-point terms of a displaced h in lik. That is why the plain evaluation at x has to come
    // after this line.
    const ParameterMatrix hessian = finiteDifferenceHessian(objective, x, fit.value);
    objective(x);  // leaves the per-point terms of the fitted h in LikelihoodData
    // The objective is a negative log-likelihood, so the inverse of its second derivatives at the
    // minimum estimates the covariance of the parameters.
    covariance = invertGeneral(hessian);
  }

  const double h = x[2];
  for (int j = 0; j < lik.selCount; ++j) {
    double& d = lik.selDistance[static_cast<std::size_t>(j)];
    // Overwrites the epicentral distance D with R = sqrt(D^2 + h^2): h = 5 and D = 12 give 13. It
    // must happen once, after the last objective call, or h would enter twice. The validation
    // receives these converted distances.
    d = std::sqrt(h * h + d * d);
  }
  for (int i = 0; i < 4; ++i) {
    const auto ii = static_cast<std::size_t>(i);
    result.params[ii] = x[i];
    lik.attParams[ii] = x[i];
    // An inverse Hessian may have a negative diagonal entry. The absolute value keeps the root
    // real in that case, while a NaN still passes through.
    result.stdErrors[ii] = std::sqrt(std::abs(covariance(i, i)));
    for (int j = 0; j < 4; ++j) {
      const auto jj = static_cast<std::size_t>(j);
      result.covariance[ii][jj] = covariance(i, j);
      // The covariance divided by the product of the two standard errors, keeping its sign:
      // variances 4 and 9 with covariance 3 give 3 / 6 = 0.5.
      result.correlation[ii][jj] =
          covariance(i, j) / std::sqrt(std::abs(covariance(i, i) * covariance(j, j)));
    }
  }
}

// The matrix entries in 10 columns with 7 decimals (fewer, or an exponent, where they do not fit).
void writeMatrix(FileUnits& units, int unit, const std::array<std::array<double, 4>, 4>& m) {
  // The seven blanks cover the row label with a blank on each side, and each heading takes 11
  // columns, the 10 of a number and its separating blank. A change to one format needs the same
  // change in the other.
  const Format head("(7X,4(3X,A5,3X))");
  const Format row("(1X,A5,1X,4(A,1X))");
  units.write(unit, head, kMatrixLabels[0], kMatrixLabels[1], kMatrixLabels[2], kMatrixLabels[3]);
  for (std::size_t i = 0; i < 4; ++i) {
    units.write(unit, row, kMatrixLabels[i], reportNumber(m[i][0], 10, 7), reportNumber(m[i][1], 10, 7),
                reportNumber(m[i][2], 10, 7), reportNumber(m[i][3], 10, 7));
  }
}

// A labelled report line: one blank, the label, one blank, the value in 8 columns with 5 decimals
// (fewer, or an exponent, where it does not fit).
void writeLabelled(FileUnits& units, int unit, std::string_view label, double value) {
  units.write(unit, Format("(1X,A,1X,A)"), label, reportNumber(value, 8, 5));
}

// The first two parameters change sign for print, because the model adds alpha and beta terms
// while the law is quoted as a decrement. Their standard errors need no such change: turning a
// sign leaves the spread as it is.
void reportAttenuation(const AttenuationCalibrationResult& result, FileUnits& units, int outfull) {
  const auto& p = result.params;
  const auto& e = result.stdErrors;
  units.writeList(outfull);
  units.writeList(outfull, "Attenuation function");
  units.writeList(outfull);
  // + 0.0: a coefficient fitted on its bound 0 is printed 0.00000, not -0.00000, as on its card.
  writeLabelled(units, outfull, "Linear coeff. (a):", -p[kAttAlpha] + 0.0);
  writeLabelled(units, outfull, "Linear coeff. std:", e[kAttAlpha]);
  writeLabelled(units, outfull, "Log coeff. (b)   :", -p[kAttBeta] + 0.0);
  writeLabelled(units, outfull, "Log coeff. std   :", e[kAttBeta]);
  writeLabelled(units, outfull, "Ref. depth (h)   :", p[kAttDepth]);
  writeLabelled(units, outfull, "Ref. depth std   :", e[kAttDepth]);
  writeLabelled(units, outfull, "Sigma            :", p[kAttSigma]);
  writeLabelled(units, outfull, "Sigma std        :", e[kAttSigma]);
  const Format onBound("(' Parameter on bound    : ',A,F11.5,A)");
  for (const AttenuationParameterOnBound& b : result.onBound) {
    // The bound already comes in printed form, with its sign and side turned for a and b, so
    // nothing is negated here.
    units.write(outfull, onBound, kBoundNames[static_cast<std::size_t>(b.parameter)], b.bound,
                b.upper ? ", upper bound of the bounded refit" : ", lower bound of the bounded refit");
  }
  units.writeList(outfull);
  units.writeList(outfull, "Variance/covariance matrix");
  writeMatrix(units, outfull, result.covariance);
  units.writeList(outfull);
  units.writeList(outfull, "Correlation matrix");
  writeMatrix(units, outfull, result.correlation);
}

// Why ATTLCOE keeps the values in force, empty when it takes the fit. The distance terms are centred
// on each earthquake's own means and its level is fitted from its own points, so each used
// earthquake takes one of the selected points for its level: the four parameters need more points
// than they and the levels together (one-point earthquakes tell nothing of the attenuation). A
// refit that ended on a limit of its box wanted to go beyond it: no result either. A refit that
// ended on a = 0 is a result: the attenuation without anelastic decay, a law in its own right.
std::string attenuationLeftOutReason(const AttenuationCalibrationResult& result, const LikelihoodData& lik) {
  const auto& p = result.params;
  const double a = -p[kAttAlpha] + 0.0;
  const double b = -p[kAttBeta] + 0.0;
  // Three used earthquakes make 4 + 3 = 7 unknowns: 7 selected points are refused and 8 go on to
  // the other tests.
  const int unknowns = kAttParameterCount + lik.usedEventCount;
  // With no used earthquake this test is passed over, and the shared helper at the end words the
  // reason from the zero count and the NaN parameters.
  if (lik.usedEventCount > 0 && lik.selCount <= unknowns) {
    return std::to_string(lik.selCount) + " intensity data for " + std::to_string(kAttParameterCount) +
           " parameters and " + std::to_string(lik.usedEventCount) + " earthquake level" +
           (lik.usedEventCount == 1 ? "" : "s");
  }
  // Collects the bounds that disqualify the refit. A lone a = 0 leaves this list empty and the fit
  // may still be taken.
  std::vector<AttenuationParameterOnBound> boxLimits;
  for (const AttenuationParameterOnBound& bound : result.onBound) {
    if (!attenuationBoundIsPhysical(bound)) boxLimits.push_back(bound);
  }
  // Stays empty when the parameters show no fault of form. A NaN also leaves it empty, as its
  // comparisons with zero are false, so finiteness is left to the helper, which is handed the
  // values.
  std::string shape;
  if (!boxLimits.empty()) {
    shape = "the bounded refit ended on a bound of its box (" + attenuationParametersOnBoundNames(boxLimits) +
            ")";
  } else if (a < 0.0 || b < 0.0) {
    shape = "intensity rises with distance (a or b below zero)";
  }
  return fitLeftOutReason(lik.selCount, "intensity data", kAttParameterCount,
                          {a, b, p[kAttDepth], p[kAttSigma]}, shape);
}

// An error of the card that cannot be computed is the missing value.
double cardError(double error) { return std::isfinite(error) ? error : kMissing; }

// Stores the reason in result.attenuationLeftOut before writing anything. magnitudeRelation reads
// that field, so this has to run first.
void writeAttenuationCard(AttenuationCalibrationResult& result, const LikelihoodData& lik, char lawLetter,
                          const AttenuationCardsInForce& inForce, FileUnits& units, int outfull,
                          int cardUnit) {
  const Format echo("(1X,A10,A1,4X,2F10.5,F10.3)");
  // Law letter in column 11, a, b and h in columns 16 to 45, then sigma, the four errors and the
  // two counts up to column 109. The shorter keptCard shares the first 45 columns, so both kinds
  // read alike up to h.
  const Format card("(A10,A1,4X,2F10.5,F10.3,F10.5,2F10.5,F10.3,F10.5,2I7)");
  const Format keptCard("(A10,A1,4X,2F10.5,F10.3)");
  const auto& p = result.params;
  const auto& e = result.stdErrors;
  // + 0.0: a coefficient fitted on its bound 0 is written 0.00000, not -0.00000.
  const double a = -p[kAttAlpha] + 0.0;
  const double b = -p[kAttBeta] + 0.0;
  result.attenuationLeftOut = attenuationLeftOutReason(result, lik);
  units.writeList(outfull);
  if (!result.attenuationLeftOut.empty())
    units.write(outfull, Format("(1X,A)"), leftOutLine("ATTLCOE", result.attenuationLeftOut));
  units.writeList(outfull, "New parameter card in OutParams.dat");
  units.writeList(outfull);
  // The kept card ends after h: sigma, errors and counts describe the fit that was refused and
  // would not belong to the values in force.
  if (!result.attenuationLeftOut.empty()) {
    units.write(outfull, echo, "ATTLCOE   ", lawLetter, inForce.linear, inForce.logarithmic, inForce.depth);
    units.write(cardUnit, keptCard, "ATTLCOE   ", lawLetter, inForce.linear, inForce.logarithmic,
                inForce.depth);
    return;
  }
  units.write(outfull, echo, "ATTLCOE   ", lawLetter, a, b, p[kAttDepth]);
  units.write(cardUnit, card, "ATTLCOE   ", lawLetter, a, b, p[kAttDepth], p[kAttSigma],
              cardError(e[kAttAlpha]), cardError(e[kAttBeta]), cardError(e[kAttDepth]),
              cardError(e[kAttSigma]), lik.usedEventCount, lik.selCount);
}

// The fitted epicentral intensities, the table of used earthquakes, the magnitude relation and
// its card.
void magnitudeRelation(const AttenuationCalibrationData& store, const LikelihoodData& lik,
                       AttenuationCalibrationResult& result, const AttenuationCardsInForce& inForce,
                       FileUnits& units, int outfull, int cardUnit) {
  const Format text("(A)");
  const Format tableRow("(1X,I4,1X,I4,5(1X,I2),1X,A40,2(1X,F9.4),2(1X,F5.2),1X,I4,2(1X,F5.2))");
  const Format rounding("(2F5.1)");
  const Format echo("(1X,A10,2F10.5)");
  const Format card("(A10,2F10.5)");
  const int table = lik.tableUnit;
  // The separate table is optional: with unit 0 or a closed unit the rows go to the report alone.
  const bool tableOpen = table != 0 && units.isOpen(table);

  const double alpha = lik.attParams[kAttAlpha];
  const double beta = lik.attParams[kAttBeta];
  const double h = lik.attParams[kAttDepth];
  result.fittedIe.assign(static_cast<std::size_t>(lik.selCount), 0.0);
  for (int j = 0; j < lik.selCount; ++j) {
    const auto s = static_cast<std::size_t>(j);
    // The model evaluated at R = h, where the decrement is zero. With h = 5, mean R 25, mean ln R
    // 3, alpha -0.01, beta -1 and level 6 it gives 1.39 + 0.20 + 6 = 7.59. The means depend on h,
    // so they must be those of the fitted h.
    result.fittedIe[s] =
        (std::log(h) - lik.selMeanLnR[s]) * beta + (h - lik.selMeanR[s]) * alpha + lik.selLevel[s];
  }

  const char* head =
      "  eqk year mm dd ho mi se epicentral area                              lon       lat    mag   err   "
      "npo  "
      "I0    Ie";
  units.write(outfull, text, head);
  if (tableOpen) units.write(table, text, head);

  result.regressionIe.clear();
  result.regressionMagnitude.clear();
  for (int k = 0; k < lik.usedEventCount; ++k) {
    // All points of an earthquake share its means and level, and so its fitted Ie. The first point
    // can therefore stand for the whole earthquake.
    const auto s = static_cast<std::size_t>(lik.firstSel[static_cast<std::size_t>(k)]);
    const AttenuationCalibrationEvent& event =
        store.events[static_cast<std::size_t>(result.usedEvents[static_cast<std::size_t>(k)])];
    // An earthquake without a positive magnitude stays out of the regression but still gets its
    // row in the table.
    if (result.selMagnitude[s] > 0.0) {
      double ie = result.fittedIe[s];
      double magnitude = result.selMagnitude[s];
      // Rounds to one decimal by writing the pair as F5.1 and reading it back, so the regression
      // sees exactly the digits such a field holds: 7.59 becomes 7.6. The table row below prints
      // the unrounded Ie with two decimals.
      const std::string rounded = writeText(rounding, ie, magnitude);
      readRecord(rounding, rounded, ie, magnitude);
      result.regressionIe.push_back(ie);
      result.regressionMagnitude.push_back(magnitude);
    }
    // An error above kPresentLimit counts as absent and is printed as 0.00.
    const double magnitudeError = event.magnitudeError > kPresentLimit ? 0.0 : event.magnitudeError;
    // The first column numbers the used earthquakes from 1 and is not the index in the store. The
    // point count is that of the stored points, which can exceed the number selected.
    const std::string row =
        writeText(tableRow, k + 1, event.year, event.month, event.day, event.hour, event.minute, event.second,
                  event.locality.view(), event.epicentreLon, event.epicentreLat, event.magnitude,
                  magnitudeError, event.mdpCount, event.epicentralIntensity, result.fittedIe[s]);
    units.writeLine(outfull, row);
    if (tableOpen) units.writeLine(table, row);
  }
  result.regressionPairs = static_cast<int>(result.regressionIe.size());

  units.writeList(outfull);
  units.writeList(outfull, "Mw-Ie GOR regression");
  units.writeList(outfull);
  // r refers to the field just assigned, not to a temporary. The regression is run and reported
  // even when its card will be left out, so the report shows the values that were refused.
  const OrthogonalRegression& r = result.magnitudeRelation = GORREG(
      result.regressionIe, result.regressionMagnitude, result.regressionPairs, kIeError, kMagnitudeError);
  writeLabelled(units, outfull, "Ie err               :", kIeError);
  writeLabelled(units, outfull, "Magnitude err        :", kMagnitudeError);
  writeLabelled(units, outfull, "eta                  :", r.eta);
  writeLabelled(units, outfull, "Coefficient (d)      :", r.coefficient);
  writeLabelled(units, outfull, "Coefficient std      :", r.coefficientStdError);
  writeLabelled(units, outfull, "Intercept (c)        :", r.intercept);
  writeLabelled(units, outfull, "Intercept std        :", r.interceptStdError);
  writeLabelled(units, outfull, "Regression std       :", r.regressionStd);

  // The fitted Ie come from the attenuation fit: left out with it.
  const std::string noSpread =
      withoutSpread(result.regressionMagnitude) ? "every earthquake has the same magnitude"
      : withoutSpread(result.regressionIe)      ? "every earthquake has the same fitted Ie"
                                                : "";
  // The dependence on ATTLCOE is tested first: once that fit is refused, the quality of this
  // regression no longer matters and its own tests are skipped.
  result.relationLeftOut =
      !result.attenuationLeftOut.empty()
          ? "its fitted Ie come from ATTLCOE, which is left out"
          : fitLeftOutReason(
                result.regressionPairs, "earthquakes", 2, {r.intercept, r.coefficient},
                slopeFault(noSpread,
                           {"the coefficient d", r.coefficient, r.coefficientStdError, result.regressionPairs,
                            "earthquakes"},
                           std::nullopt, "magnitude falls with intensity (coefficient below zero)"));
  units.writeList(outfull);
  if (!result.relationLeftOut.empty())
    units.write(outfull, Format("(1X,A)"), leftOutLine("M-IECATT", result.relationLeftOut));
  units.writeList(outfull, "New parameter card in OutParms.dat");
  units.writeList(outfull);
  // Intercept and coefficient switch together, so the card carries either the fitted pair or the
  // pair in force and not a mixture. Report and card get the same two numbers.
  const bool fitted = result.relationLeftOut.empty();
  const double intercept = fitted ? r.intercept : inForce.magnitude.intercept;
  const double coefficient = fitted ? r.coefficient : inForce.magnitude.slope;
  units.write(outfull, echo, "M-IECATT  ", intercept, coefficient);
  units.write(cardUnit, card, "M-IECATT  ", intercept, coefficient);
}

}  // namespace

bool attenuationPointCounts(double intensity, double distance, double epicentralIntensity,
                            bool acceptAllPoints) {
  // Halves are exact in binary, so the comparison with zero is reliable: 6.5 leaves 0 and passes,
  // 6.25 leaves 0.25 and fails. A NaN fails too. The test comes before acceptAllPoints, which
  // lifts the distance test alone.
  if (std::fmod(intensity, 0.5) != 0.0) return false;
  if (acceptAllPoints) return true;
  const double r0 = std::sqrt(distance * distance + kSelectionDepthSquared);
  // The min and max split the distance at the hinge so that the two slopes join without a step. At
  // 30 km r0 is 31.62 and the decrement 2.27: Ie 7 predicts 4.73 and counts, Ie 6 predicts 3.73
  // and does not.
  const double decrement = kBilinearC0 + kBilinearC1 * std::min(r0, kBilinearHinge) +
                           kBilinearC2 * std::max(r0 - kBilinearHinge, 0.0);
  return epicentralIntensity - decrement > kSelectionMinIntensity;
}

std::vector<AttenuationParameterOnBound> attenuationParametersOnBound(const std::array<double, 4>& params) {
  constexpr double kRelativeTolerance = 1e-4;
  std::vector<AttenuationParameterOnBound> onBound;
  for (int p = 0; p < kAttParameterCount; ++p) {
    const auto i = static_cast<std::size_t>(p);
    // The tolerance scales with the box because the parameters differ widely in size: 0.000001 for
    // alpha, but about 0.003 km for h.
    const double tolerance = kRelativeTolerance * (kAttenuationUpper[i] - kAttenuationLower[i]);
    const bool lower = std::abs(params[i] - kAttenuationLower[i]) <= tolerance;
    const bool upper = std::abs(params[i] - kAttenuationUpper[i]) <= tolerance;
    if (!lower && !upper) continue;
    // a and b are printed with their signs turned: their bounds change places.
    const bool negated = p == kAttAlpha || p == kAttBeta;
    const double bound = upper ? kAttenuationUpper[i] : kAttenuationLower[i];
    // Reports the bound itself, not the fitted value near it. Beta at its lower bound -3 becomes b
    // at its upper bound 3, and alpha at 0 becomes a at its lower bound 0. Adding 0.0 removes the
    // minus sign of a negative zero.
    onBound.push_back({p, negated ? lower : upper, negated ? -bound + 0.0 : bound});
  }
  return onBound;
}

bool attenuationBoundIsPhysical(const AttenuationParameterOnBound& bound) {
  // The exact comparison works because the bound is copied from the box constants and carries no
  // rounding of the fit.
  return bound.parameter == kAttAlpha && !bound.upper && bound.bound == 0.0;
}

std::string attenuationParametersOnBoundNames(const std::vector<AttenuationParameterOnBound>& onBound) {
  constexpr const char* kNames[4] = {"a", "b", "h", "sigma"};
  std::string names;
  for (const AttenuationParameterOnBound& b : onBound) {
    if (!names.empty()) names += ", ";
    names += kNames[static_cast<std::size_t>(b.parameter)];
  }
  return names;
}

bool attenuationFitAccepted(const std::array<double, 4>& params) {
  for (std::size_t p = 0; p < params.size(); ++p) {
    // Written as a negated "inside" test on purpose: comparisons with NaN are false, so a NaN is
    // refused, whereas testing for "outside" would let it through.
    if (!(params[p] >= kAttenuationLower[p] && params[p] <= 2.0 * kAttenuationUpper[p])) return false;
  }
  return true;
}

AttenuationCalibrationResult COMPCN(char lawLetter, char markerLetter, int outfullUnit, int cardUnit,
                                    int /*outputLevel*/, const AttenuationCalibrationData& store,
                                    LikelihoodData& likelihood, FileUnits& units, Console& console,
                                    const AttenuationCardsInForce& inForce) {
  AttenuationCalibrationResult result;
  console.list();
  const std::string percents(42, '%');
  const std::string hyphens(42, '-');
  units.writeList(outfullUnit, percents);
  units.writeList(outfullUnit);
  units.writeList(outfullUnit, hyphens);
  units.writeList(outfullUnit, "Computation of Pasolini et al (2008) attn.");
  units.writeList(outfullUnit, "function and Mw-Ie regression coefficients");
  units.writeList(outfullUnit, hyphens);

  // The distance test applies with the law letter S (either case) and to the M and V markers.
  const bool acceptAllPoints =
      !(markerLetter == 'M' || markerLetter == 'V' || lawLetter == 'S' || lawLetter == 's');

  selectPoints(store, acceptAllPoints, likelihood, result);
  units.writeList(outfullUnit);
  units.writeList(outfullUnit, "Total number of earthquakes used ", likelihood.usedEventCount);
  units.writeList(outfullUnit, "Total number of int. data   used ", likelihood.selCount);
  units.writeList(outfullUnit);

  // The levels come first because the global fit varies just four parameters and does not adjust
  // the levels itself.
  fitEventLevels(likelihood);
  fitAttenuation(likelihood, result);

  const auto& cov = result.covariance;
  console.list(4);
  // These are the diagonal entries as they stand, variances and not standard errors.
  console.list("b", cov[0][0]);
  console.list("n", cov[1][1]);
  console.list("h", cov[2][2]);
  console.list("sig", cov[3][3]);
  for (std::size_t i = 0; i < 4; ++i) console.list("cov", cov[i][i]);

  reportAttenuation(result, units, outfullUnit);
  // Needs the fitted parameters, the per-point terms of the fitted h and the distances already
  // converted to R, so it cannot move ahead of fitAttenuation.
  result.validation = NCALC_MEZZI_ALB(likelihood.selLevel, likelihood.selIntensity, likelihood.selDistance,
                                      likelihood.selMeanR, likelihood.selMeanLnR, likelihood.attParams,
                                      kAttParameterCount, likelihood.selCount, units, outfullUnit);
  writeAttenuationCard(result, likelihood, lawLetter, inForce, units, outfullUnit, cardUnit);
  magnitudeRelation(store, likelihood, result, inForce, units, outfullUnit, cardUnit);
  return result;
}

AttenuationCalibrationResult COMPCN(RunContext& ctx) {
  // Gathers the coefficients the run is using, so that a card left out repeats them. Without this
  // the defaults of the struct would be written, whatever the run had been given.
  AttenuationCardsInForce inForce;
  inForce.linear = ctx.location.attenuationLinear;
  inForce.logarithmic = ctx.location.attenuationLog;
  inForce.depth = ctx.location.attenuationDepth;
  inForce.magnitude = {ctx.params.mIeCoefA, ctx.params.mIeCoefB};
  return COMPCN(ctx.folders.lawLetter[0], ctx.folders.eventCodeLetter[0], ctx.params.unitWords.outfull,
                ctx.params.unitWords.outparm, ctx.params.outputLevel, ctx.attenuationStore, ctx.likelihood,
                ctx.units, ctx.console, inForce);
}

}  // namespace quelt
