#pragma once
// Synthetic data sets for the calibration tests: earthquakes whose intensities follow a known
// attenuation law, and earthquakes whose magnitudes follow known magnitude coefficients. All
// random numbers come from one seeded minimal-standard generator, so a data set is the same on
// every run.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "run/attenuation_calibration_data.h"
#include "run/calibration_data.h"

namespace quelt::test {

// Seeded uniform and normal deviates (Box-Muller over std::minstd_rand0).
class SyntheticRandom {
 public:
  explicit SyntheticRandom(std::uint32_t seed) : engine_(seed) {}
  double uniform();                      // in (0, 1)
  double uniform(double lo, double hi);  // in (lo, hi)
  double normal();                       // standard normal

 private:
  std::minstd_rand0 engine_;
};

// Intensity decrement a (R - h) + b ln(R / h), R = sqrt(D^2 + h^2) km, with normal scatter sigma.
struct AttenuationLaw {
  double a = 0.004;
  double b = 1.0;
  double h = 8.0;
  double sigma = 0.5;
};

struct SyntheticAttenuationSet {
  int events = 60;
  int pointsPerEvent = 60;
  double maxDistance = 150.0;  // km
  double minIe = 7.0;          // epicentral intensities drawn between these
  double maxIe = 10.0;
  double magnitudeIntercept = 0.5;  // magnitude = intercept + slope * Ie (plus scatter) when given
  double magnitudeSlope = 0.55;
  double magnitudeScatter = 0.0;
  // The Ie of the intensities (and of the store) scatters by this much about the Ie that the
  // magnitude follows: the errors in both variables that the relation of M-IECATT assumes (0.5 in
  // Ie, 0.22 in magnitude, with magnitudeScatter 0.22).
  double ieScatter = 0.0;
  bool halfDegrees = false;  // quantise to half degrees instead of whole ones
};

// Fills `store` through STORCOA with earthquakes of the given law; the observed intensity of a
// point is the continuous intensity rounded to its class (whole, or half degree). Returns the
// epicentral intensities used.
std::vector<double> fillAttenuationStore(AttenuationCalibrationData& store, const AttenuationLaw& law,
                                         const SyntheticAttenuationSet& set, std::uint32_t seed);

// Magnitude coefficients M = a + b x1 + c x2 of one class, x1 = (log10(pi R^2))^2, x2 = I0^2.
struct MagnitudeLaw {
  double a = 1.2;
  double b = 0.12;
  double c = 0.01;
  double scatter = 0.05;  // normal scatter of M
};

// `events` earthquakes in `data` with class 0 filled for every earthquake (count `count`, radius,
// weight 1 + uniform) and magnitudes from the law; the magnitude error of each is `sigma`.
void fillMagnitudeCalibration(CalibrationData& data, int& eventCount, const MagnitudeLaw& law, int events,
                              int count, double sigma, std::uint32_t seed);

// Magnitude/intensity pairs of a known line M = intercept + slope I0 with normal scatter, I0 uniform
// between minI0 and maxI0.
struct MagnitudeIntensityLine {
  double intercept = 0.6;
  double slope = 0.55;
  double scatter = 0.1;
  double minI0 = 5.5;
  double maxI0 = 10.0;
};

// `pairs` pairs of the line stored as COMPCOEF stores them (storeMagnitudeIntensityPair, counted in
// `pairCount`).
void fillMagnitudeIntensityPairs(CalibrationData& data, int& pairCount, const MagnitudeIntensityLine& line,
                                 int pairs, std::uint32_t seed);

// The line of the console and of "outfull.dat" that reports the calibration card `card` left out
// for `reason`.
std::string leftOutLine(std::string_view card, std::string_view reason);

}  // namespace quelt::test
