/*
 * Builds calibration data from known laws, so that a test can compare fitted coefficients with the
 * ones behind the data. Each fill function seeds its own generator, draws the inputs of a record,
 * computes the dependent value from the law with normal scatter and stores the record. The console
 * passed to the storing routines works on local strings, so their messages never reach the test
 * output. The order of the draws is part of the result: adding, removing or moving one changes the
 * later values for the same seed.
 */
#include "support/calibration_synthetic.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "calibration/storcoa.h"
#include "platform/console.h"

namespace quelt::test {

double SyntheticRandom::uniform() {
  // The engine yields 1 to modulus - 1, so taking off 0.5 keeps the result strictly between 0 and
  // 1 and normal() never takes the logarithm of zero.
  return (static_cast<double>(engine_()) - 0.5) / static_cast<double>(std::minstd_rand0::modulus - 1);
}

double SyntheticRandom::uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

double SyntheticRandom::normal() {
  // Two separate statements fix which draw becomes u1; inside one expression the order of the
  // calls would be unspecified.
  const double u1 = uniform();
  const double u2 = uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

std::vector<double> fillAttenuationStore(AttenuationCalibrationData& store, const AttenuationLaw& law,
                                         const SyntheticAttenuationSet& set, std::uint32_t seed) {
  SyntheticRandom random(seed);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  int eventCount = store.storedEventCount;
  std::vector<double> ies;
  std::vector<double> distances(static_cast<std::size_t>(set.pointsPerEvent));
  std::vector<double> intensities(static_cast<std::size_t>(set.pointsPerEvent));
  const double step = set.halfDegrees ? 0.5 : 1.0;
  for (int e = 0; e < set.events; ++e) {
    const double magnitudeIe = random.uniform(set.minIe, set.maxIe);
    // No draw without a scatter: the data sets without one stay as they were.
    const double ie = set.ieScatter > 0.0 ? magnitudeIe + set.ieScatter * random.normal() : magnitudeIe;
    for (int j = 0; j < set.pointsPerEvent; ++j) {
      const double d = random.uniform(0.0, set.maxDistance);
      const double r = std::sqrt(d * d + law.h * law.h);
      // At the epicentre r equals h and both terms vanish, so the mean is ie. With a 0.004, b 1, h
      // 8 and d 6, r is 10 and the decrement is 0.008 + 0.223 = 0.231.
      const double mean = ie - law.a * (r - law.h) - law.b * std::log(r / law.h);
      const double observed = mean + law.sigma * random.normal();
      distances[static_cast<std::size_t>(j)] = d;
      // With step 0.5 an intensity of 6.3 becomes 13 steps, 6.5; with step 1 it becomes 6.
      intensities[static_cast<std::size_t>(j)] = std::round(observed / step) * step;
    }
    AttenuationEventInput input;
    input.epicentreLat = 40.0 + e * 0.01;
    input.epicentreLon = 14.0 + e * 0.01;
    input.pointCount = set.pointsPerEvent;
    input.year = 1900 + e;
    input.month = 1 + e % 12;
    // Days stop at 28, which keeps the date valid in any month.
    input.day = 1 + e % 28;
    input.hour = e % 24;
    input.minute = e % 60;
    input.second = 0;
    const std::string locality = "Synthetic " + std::to_string(e + 1);
    input.locality = locality;
    input.distances = distances;
    input.intensities = intensities;
    input.epicentralIntensity = ie;
    // The normal deviate is drawn even when magnitudeScatter is zero, so changing that scatter
    // leaves the intensities as they were.
    input.magnitude =
        set.magnitudeIntercept + set.magnitudeSlope * magnitudeIe + set.magnitudeScatter * random.normal();
    input.magnitudeError = 0.2;
    STORCOA(store, eventCount, input, console);
    ies.push_back(ie);
  }
  return ies;
}

void fillMagnitudeCalibration(CalibrationData& data, int& eventCount, const MagnitudeLaw& law, int events,
                              int count, double sigma, std::uint32_t seed) {
  SyntheticRandom random(seed);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  for (int e = 0; e < events; ++e) {
    const int i = beginCalibrationEvent(data, eventCount, console);
    const auto ii = static_cast<std::size_t>(i);
    const double i0 = random.uniform(5.0, 10.0);
    const double radius = random.uniform(5.0, 120.0);
    const double logArea = std::log10(std::numbers::pi * radius * radius);
    data.eventIntensity[ii] = i0;
    data.eventMagnitudeSigma[ii] = sigma;
    // A radius of 10 km gives logArea 2.497; with the default law and i0 8 the magnitude before
    // scatter is 1.2 + 0.748 + 0.64 = 2.588.
    data.eventMagnitude[ii] =
        law.a + law.b * logArea * logArea + law.c * i0 * i0 + law.scatter * random.normal();
    data.classDataCount[ii][0] = count;
    data.classRadius[ii][0] = radius;
    data.classWeight[ii][0] = 1.0 + random.uniform();
  }
}

void fillMagnitudeIntensityPairs(CalibrationData& data, int& pairCount, const MagnitudeIntensityLine& line,
                                 int pairs, std::uint32_t seed) {
  SyntheticRandom random(seed);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  for (int p = 0; p < pairs; ++p) {
    const double i0 = random.uniform(line.minI0, line.maxI0);
    const double magnitude = line.intercept + line.slope * i0 + line.scatter * random.normal();
    storeMagnitudeIntensityPair(data, CalibrationPairKind::magnitudeCoefficients, pairCount, magnitude, i0,
                                pairCount + 1, console);
  }
}

std::string leftOutLine(std::string_view card, std::string_view reason) {
  return " " + std::string(card) + " left out: " + std::string(reason) +
         "; the card keeps the values in force";
}

}  // namespace quelt::test
