/*
 * Fits straight lines of intensity against distance from an epicentre and writes the results to a
 * report unit. DISINT filters the points by distance, fits the individual values and leaves its
 * selection for DISINTM, which must therefore run after it. DISINTM averages that selection over
 * overlapping distance rings and fits the averages twice, once per choice of ring distance. Both
 * share fit for the line and resultsBlock for the printed table, and both reset their outputs
 * first, so earlier results do not carry over.
 */
#include "methods/disint.h"

#include <algorithm>
#include <cmath>

#include "methods/distgeo.h"
#include "methods/trimn.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/regression.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

const Format kNotEnoughFormat("(' Not enought MDPs for Depth Regr.:',I4)");
const Format kSelectedHeadFormat("(' MDPs selected for Depth Regr.:',I4)");
const Format kSelectedFormat("(2(1X,F9.4),1X,F5.1,1X,A20,1X,F11.6)");
const Format kResultsTitleFormat("(' Depth Regr. results for Mth: ',I2)");
const Format kOneValueFormat("(1X,A,1X,F7.4)");
const Format kOneStdFormat("(1X,A,1X,3F7.4)");
const Format kTwoValuesFormat("(1X,A,2(1X,F7.4))");
const Format kNoResultsFormat("(1X,A,1X,A,1X,I3)");
const Format kRingsTitleFormat("('  Regression Distance-Intensity')");
const Format kRingsHeadFormat("('     Rdist  Mint    N     Mdist     np')");
const Format kRingFormat("(1X,F9.4,1X,F5.1,1X,I5,1X,F9.4,1X,I5)");

// Indices of the line statistics.
constexpr std::size_t kCorrelation = 4;
constexpr std::size_t kInterceptError = 5;
constexpr std::size_t kSlopeError = 6;

// Least-squares line through (x, y); with fewer than two points the presets stay. Returns the
// regression standard deviation sqrt(RSS / (n - 2)) for more than two points, else NaN. Two points
// fix the line and leave nothing to measure its scatter by: the correlation and the standard
// errors are not computed (999).
double fit(std::span<const double> x, std::span<const double> y, RegressionLine& line) {
  const int n = static_cast<int>(x.size());
  // Leaves the line at the 999 presets of the caller, and the NaN is never printed because
  // resultsBlock checks the point count first.
  if (n < 2) return std::nan("");
  const LineFit f = fitLine(x, y);
  line.intercept = f.intercept;
  line.slope = f.slope;
  line.statistics = f.statistics;
  if (n == 2) {
    line.statistics[kCorrelation] = kMissing;
    line.statistics[kInterceptError] = kMissing;
    line.statistics[kSlopeError] = kMissing;
  }
  double rss = 0.0;
  for (int k = 0; k < n; ++k) {
    const double e = y[k] - (line.intercept + line.slope * x[k]);
    rss += e * e;
  }
  // Two degrees of freedom go to intercept and slope: three points with residuals 0.1, -0.2 and
  // 0.1 give sqrt(0.06 / 1), about 0.245.
  return n > 2 ? std::sqrt(rss / (n - 2)) : std::nan("");
}

// The results of `fitted` points (rings). A value that was not computed (no line below two points;
// no error and no R2 below three) reads "NO RESULTS" with the count, as the regression standard
// deviation does.
void resultsBlock(FileUnits& units, int unit, int method, const RegressionLine& a, const RegressionLine* b,
                  double stdA, double stdB, int fitted) {
  units.writeLine(unit, "");
  units.write(unit, kResultsTitleFormat, method);
  units.writeLine(unit, "");
  // Prints one row, with one or two value columns depending on whether a second line was passed.
  // The flag comes first so that a 999 preset is not printed as if it were a result.
  auto line = [&](const char* label, double va, double vb, bool computed) {
    if (!computed) {
      units.write(unit, kNoResultsFormat, label, "NO RESULTS", fitted);
    } else if (b) {
      units.write(unit, kTwoValuesFormat, label, va, vb);
    } else {
      units.write(unit, kOneValueFormat, label, va);
    }
  };
  const bool lineFitted = fitted >= 2;
  const bool withFreedom = fitted > 2;
  // Falls back to the first line so the calls below can read a second value without dereferencing
  // a null pointer; that copy is not printed.
  const RegressionLine& other = b ? *b : a;
  line("Coefficient          :", a.slope, other.slope, lineFitted);
  line("Coefficient std      :", a.statistics[kSlopeError], other.statistics[kSlopeError], withFreedom);
  line("Intercept            :", a.intercept, other.intercept, lineFitted);
  line("Intercept std        :", a.statistics[kInterceptError], other.statistics[kInterceptError],
       withFreedom);
  // R2 is the squared correlation. Without the flag, the 999 preset would be squared to 998001.
  line("R2                   :", a.statistics[kCorrelation] * a.statistics[kCorrelation],
       other.statistics[kCorrelation] * other.statistics[kCorrelation], withFreedom);
  if (fitted > 2) {
    if (b) {
      units.write(unit, kTwoValuesFormat, "Regression std       :", stdA, stdB);
    } else {
      units.write(unit, kOneStdFormat, "Regression std       :", stdA);
    }
  } else {
    units.write(unit, kNoResultsFormat, "Regression std       :", "NO RESULTS", fitted);
  }
}

}  // namespace

void DISINT(int method, int n, double centreLatitude, double centreLongitude,
            std::span<const double> latitudes, std::span<const double> longitudes,
            std::span<const double> intensities, std::span<const std::string> localities,
            const DisIntSettings& settings, DisIntSelection& selection, RegressionLine& fitResult,
            FileUnits& units, int unit) {
  // Reset before any return, so a call that finds too few points hands back 999 values and not an
  // earlier fit.
  fitResult = RegressionLine{};
  selection.count = 0;
  selection.longitude.clear();
  selection.latitude.clear();
  selection.intensity.clear();
  selection.distance.clear();
  selection.locality.clear();
  for (int i = 0; i < n; ++i) {
    const double d = DISTGEO(centreLatitude, centreLongitude, latitudes[i], longitudes[i]);
    // Half-open interval: a point exactly at minDistance is kept, one at maxDistance is not. The
    // negated form also drops a NaN distance.
    if (!(settings.minDistance <= d && d < settings.maxDistance)) continue;
    selection.longitude.push_back(longitudes[i]);
    selection.latitude.push_back(latitudes[i]);
    selection.intensity.push_back(intensities[i]);
    // Only the localities may be fewer than n; a point without one gets an empty name, which keeps
    // the selection vectors equally long. The coordinate and intensity spans must hold n values.
    selection.locality.push_back(i < static_cast<int>(localities.size()) ? localities[i] : std::string());
    selection.distance.push_back(d);
    ++selection.count;
  }
  const int count = selection.count;
  // Returns without a results block, but the selection stays filled and can still be passed to
  // DISINTM.
  if (count < settings.minPoints) {
    units.write(unit, kNotEnoughFormat, count);
    return;
  }
  units.writeLine(unit, "");
  units.write(unit, kSelectedHeadFormat, count);
  units.writeLine(unit, "");
  for (int k = 0; k < count; ++k) {
    units.write(unit, kSelectedFormat, selection.longitude[k], selection.latitude[k], selection.intensity[k],
                selection.locality[k], selection.distance[k]);
  }
  const double regressionStd = fit(selection.distance, selection.intensity, fitResult);
  // No second line is passed, so the table has one column and the 0.0 is not printed.
  resultsBlock(units, unit, method, fitResult, nullptr, regressionStd, 0.0, count);
}

void DISINTM(int method, const DisIntSelection& selection, const DisIntSettings& settings, DisIntRings& rings,
             RegressionLine& centralFit, RegressionLine& meanFit, FileUnits& units, int unit) {
  units.writeLine(unit, "");
  units.write(unit, kRingsTitleFormat);
  units.writeLine(unit, "");
  units.write(unit, kRingsHeadFormat);
  units.writeLine(unit, "");
  centralFit = RegressionLine{};
  meanFit = RegressionLine{};
  rings.count = 0;
  rings.points.clear();
  rings.meanIntensity.clear();
  rings.centreDistance.clear();
  rings.meanDistance.clear();

  const double w = settings.ringWidth;
  // Dividing the step by q makes successive rings start ringStep * ringStep / w apart. With width
  // 10 and step 5, q is 2 and the rings start every 2.5 km: 0 to 10, 2.5 to 12.5, and so on. Width
  // and step must be positive.
  const double q = w / settings.ringStep;
  const int n = selection.count;
  std::vector<double> memberIntensity, memberDistance;
  memberIntensity.reserve(n);
  memberDistance.reserve(n);
  for (int k = 1; k <= kMaxDisIntRings; ++k) {
    const double r1 = settings.minDistance + (k - 1) * settings.ringStep / q;
    const double r2 = r1 + w;
    const double centre = (r1 + r2) / 2.0;
    // Centres grow with k, so no later ring can qualify. With the default settings the centres run
    // from 5 to 50 km, which makes 19 rings; the last reaches out to 55 km although the selection
    // ends before 50.
    if (centre > settings.maxDistance) break;
    memberIntensity.clear();
    memberDistance.clear();
    for (int i = 0; i < n; ++i) {
      const double d = selection.distance[i];
      // Rings overlap, so a point is normally counted in several: with starts 2.5 km apart and
      // width 10, a point at 21 km falls in four of them.
      if (r1 <= d && d < r2) {
        memberIntensity.push_back(selection.intensity[i]);
        memberDistance.push_back(d);
      }
    }
    const int np = static_cast<int>(memberIntensity.size());
    // An empty ring has no mean and is left out of the fits, while k still advances to the next
    // position.
    if (np <= 0) continue;
    const double meanIntensity = MEAN(np, memberIntensity);
    const double meanDistance = MEAN(np, memberDistance);
    // This minimum affects the printed row only; a ring with fewer points is still stored below
    // and takes part in both fits with the same weight.
    if (np >= settings.ringMinPoints) {
      units.write(unit, kRingFormat, centre, meanIntensity, np, meanDistance, k);
    }
    rings.points.push_back(np);
    // Adds half a tenth and truncates, which rounds a non-negative mean to one decimal: 6.47
    // becomes 65.2, then 65, then 6.5, and 6.44 becomes 6.4. The fits use this value, whereas the
    // row above is given the unrounded mean.
    rings.meanIntensity.push_back(static_cast<int>((meanIntensity + 0.05) * 10.0) / 10.0);
    rings.centreDistance.push_back(centre);
    rings.meanDistance.push_back(meanDistance);
    ++rings.count;
  }

  // Both fits use the same intensities and differ only in the distance given to a ring: its
  // geometric centre, or the mean distance of its members, which shifts to where the points lie.
  const double stdCentral = fit(rings.centreDistance, rings.meanIntensity, centralFit);
  const double stdMean = fit(rings.meanDistance, rings.meanIntensity, meanFit);
  // One count serves both columns because the two fits have one point per stored ring.
  resultsBlock(units, unit, method, centralFit, &meanFit, stdCentral, stdMean, rings.count);
}

}  // namespace quelt
