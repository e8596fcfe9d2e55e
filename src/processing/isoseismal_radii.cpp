// Isoseismal radii of the intensity classes of a data set, and the two calibration stores of the
// method-0 pass: the class radii for the magnitude calibration (COMPCOEF) and the earthquake with
// its data-point distances for the attenuation calibration (COMPCATT, through STORCOA).

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "calibration/storcoa.h"
#include "methods/trimn.h"
#include "platform/angles.h"
#include "platform/unit_io.h"
#include "processing/result_stages.h"
#include "processing/sample_fits.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kRadiiHeading("(/,1X,A,/)");
const Format kRadiiHead("(1X,A)");
const Format kRadiiRow("(1X,F5.1,1X,F6.1,1X,F8.0,1X,I4,1X,F8.4)");

// Files one earthquake for the magnitude calibration from the classes that isoseismalRadii left in
// work.chain, so it has to run after that method and for the same data set.
void storeMagnitudeCalibration(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  IsoseismalClasses& cl = work.chain.classes;
  const EventHeader& h = work.event.header;
  CalibrationData& data = ctx.calibration;
  // Everything below is stored under the index returned here, so this call comes first.
  const int e = beginCalibrationEvent(data, run.calibrationCounters[kCalibrationEventCount], ctx.console);
  const int unit = run.unitWords.outfull;
  if (run.outputLevel >= 3) {
    ctx.units.write(unit, kRadiiHeading, "isoseismal radii used:");
    ctx.units.write(unit, kRadiiHead, "  i     r     area      n    wgt");
  }
  const auto ei = static_cast<std::size_t>(e);
  data.eventIntensity[ei] = work.dataSet.location.intensity;
  data.eventMagnitude[ei] = h.magnitude;
  data.eventMagnitudeSigma[ei] = h.magnitudeError;
  for (std::size_t k = 0; k < static_cast<std::size_t>(run.magClassCount) && k < kClassSlots; ++k) {
    // The count is stored even for a class that the next line passes over for too few points; such
    // a class gets no radius or weight.
    data.classDataCount[ei][k] = cl.countBelowIe[k];
    if (cl.countBelowIe[k] < run.calibrationMinCount) continue;
    // As isoseismalRadii sets sigma to 1 / sqrt(n), the weight comes back to the number of points
    // in the class: 12 points give sigma 0.289 and weight 12, even if only 9 of them lie below the
    // epicentral intensity.
    const double weight = 1.0 / (cl.sigma[k] * cl.sigma[k]);
    if (run.outputLevel >= 3) {
      ctx.units.write(unit, kRadiiRow, run.magClassIntensity[k], cl.radius[k],
                      kPi * cl.radius[k] * cl.radius[k], cl.countBelowIe[k], weight);
    }
    data.classRadius[ei][k] = cl.radius[k];
    data.classWeight[ei][k] = weight;
    cl.storedWeight[k] = weight;
  }
}

void storeAttenuationCalibration(RunContext& ctx, ProcessWork& work) {
  RunParameters& run = ctx.params;
  const DataSetState& set = work.dataSet;
  const EventHeader& h = work.event.header;
  const auto n = static_cast<std::size_t>(set.points.count);
  AttenuationEventInput in;
  // With attLetterGiven the header's coordinates take the place of the located epicentre; the
  // distances handed over come from the chain's geometry in either case.
  in.epicentreLat = run.attLetterGiven ? h.instLatitude : set.location.latitude;
  in.epicentreLon = run.attLetterGiven ? h.instLongitude : set.location.longitude;
  in.pointCount = set.points.count;
  in.year = h.year;
  in.month = h.month;
  in.day = h.day;
  in.hour = h.hour;
  in.minute = h.minute;
  in.second = h.second;
  in.locality = h.locality;
  in.headerIntensity = h.epicentralIntensity;
  // The spans are views of the working arrays, cut to the point count, and entry i of each belongs
  // to the same data point.
  in.pointLatitudes = std::span(set.points.latitude).first(n);
  in.pointLongitudes = std::span(set.points.longitude).first(n);
  in.distances = std::span(work.chain.geometry.distance).first(n);
  in.intensities = std::span(set.points.intensity).first(n);
  in.epicentralIntensity = set.location.intensity;
  in.magnitude = h.magnitude;
  in.magnitudeError = h.magnitudeError;
  STORCOA(ctx.attenuationStore, run.calibrationCounters[kAttCalibrationEventCount], in, ctx.console);
}

}  // namespace

// Collects the distances of the points whose intensity lies in the class and lets TRIMN reduce
// them to one radius. The intensity and distance spans run in parallel, and both work spans need
// room for as many points as may fall in the class. Fewer than two points give 0.0, which
// isoseismalRadii takes as no radius.
double classRadius(double lower, double upper, std::span<const double> intensity,
                   std::span<const double> distance, std::span<double> classDistances,
                   std::span<double> sorted) {
  int n = 0;
  for (std::size_t i = 0; i < intensity.size(); ++i) {
    // The upper edge is left out so that a value on a shared edge counts once: 5.5 belongs to the
    // class from 5.5 to 6.0, not to the one from 5.0 to 5.5.
    if (intensity[i] < lower || intensity[i] >= upper) continue;
    classDistances[static_cast<std::size_t>(n)] = distance[i];
    ++n;
  }
  if (n < 2) return 0.0;
  const auto un = static_cast<std::size_t>(n);
  return TRIMN(n, classDistances.first(un), sorted.first(un));
}

void isoseismalRadii(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  IsoseismalClasses& cl = work.chain.classes;
  // Every class value of the data set starts empty, with or without a solution: none is an earlier
  // data set's.
  cl.radius.fill(0.0);
  cl.count.fill(0);
  cl.countBelowIe.fill(0);
  cl.magnitude.fill(0.0);
  cl.spread.fill(0.0);
  cl.sigma.fill(0.0);
  cl.storedWeight.fill(0.0);
  cl.relationWeight.fill(0.0);
  cl.radiusFound = false;
  cl.calibrationClassFound = false;
  const DataSetState& set = work.dataSet;
  if (set.epicentreMissing) return;

  const DataPoints& p = set.points;
  const double ie = set.location.intensity;
  // Class k ends at magClassIntensity[k + 1], so one slot is kept for the upper edge of the last
  // class. The floor of 0 keeps a negative count from turning into a huge size_t.
  const int classCount = std::max(std::min(run.magClassCount, kClassSlots - 1), 0);
  const auto count = static_cast<std::size_t>(p.count);
  const std::span<const double> intensities = std::span(p.intensity).first(count);
  // A bootstrap sample's radii may have been computed with its geometry on another thread.
  std::array<double, kClassSlots> ahead{};
  const bool taken = work.sampleFits != nullptr &&
                     work.sampleFits->takeClassRadii(
                         std::span(run.magClassIntensity).first(static_cast<std::size_t>(classCount) + 1),
                         intensities, std::span(ahead).first(static_cast<std::size_t>(classCount)));
  for (std::size_t k = 0; k < static_cast<std::size_t>(classCount); ++k) {
    const double lower = run.magClassIntensity[k];
    const double upper = run.magClassIntensity[k + 1];
    int n = 0;
    int below = 0;
    for (const double intensity : intensities) {
      if (intensity < lower || intensity >= upper) continue;
      ++n;
      // Strictly below: with an epicentral intensity of 7.0, a class from 6.5 to 7.5 that holds
      // 6.5, 7.0 and 7.0 has n = 3 and below = 1.
      if (intensity < ie) ++below;
    }
    if (n < 2) continue;
    const double r =
        taken ? ahead[k]
              : classRadius(lower, upper, intensities, std::span(work.chain.geometry.distance).first(count),
                            cl.classDistances, cl.sorted);
    // A class whose radius comes out as 0 keeps its zero counts and sets neither flag, as if it
    // had no points.
    if (r != 0.0) {
      cl.count[k] = n;
      cl.countBelowIe[k] = below;
      cl.radius[k] = r;
      cl.radiusFound = true;
      if (below >= run.calibrationMinCount) cl.calibrationClassFound = true;
    }
    // The threshold looks at the points below the epicentral intensity, but the sigma comes from
    // all n points of the class.
    if (run.computeMagCoefficients && below >= run.calibrationMinCount) cl.sigma[k] = 1.0 / std::sqrt(n);
  }
}

void storeCalibrationData(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  if (work.pass.methodIndex != 0) return;
  // A header magnitude of 0.0 counts as none. The flag from isoseismalRadii makes sure that at
  // least one class has a radius and enough points before an event is begun in the store.
  if (run.computeMagCoefficients && work.event.header.magnitude != 0.0 &&
      work.chain.classes.calibrationClassFound) {
    storeMagnitudeCalibration(ctx, work);
  }
  // An earthquake without a method-0 epicentre has no distances of its own to store.
  if (run.computeAttCoefficients && !work.dataSet.epicentreMissing) storeAttenuationCalibration(ctx, work);
}

}  // namespace quelt
