/*
 * Grows the calibration arrays under counts that the caller owns and passes by reference. Both
 * storing functions raise the count first, test it against its limit, enlarge the arrays if they
 * are shorter than the count, and then use entry count - 1. A count over the limit ends in the
 * shared stop, which throws, so no array is touched for it.
 */
#include "run/calibration_data.h"

#include <cstddef>
#include <string>

#include "platform/console.h"
#include "platform/program_stop.h"

namespace quelt {

void stopCalibrationStore(Console& console, std::string_view message) {
  console.line(message);
  throw ProgramStop(kExitStopped, std::string(message));
}

int beginCalibrationEvent(CalibrationData& data, int& eventCount, Console& console) {
  ++eventCount;
  if (eventCount > kCalibrationEventCapacity) stopCalibrationStore(console, kTooManyCalibrationEvents);
  const int index = eventCount - 1;
  const auto size = static_cast<std::size_t>(eventCount);
  // The length of eventIntensity stands for all six arrays, so they must be resized together. A
  // count raised from 4 to 5 gives size 5 and index 4.
  if (data.eventIntensity.size() < size) {
    data.eventIntensity.resize(size, 0.0);
    data.eventMagnitude.resize(size, 0.0);
    data.eventMagnitudeSigma.resize(size, 0.0);
    data.classDataCount.resize(size, std::array<int, kMagClassRows>{});
    data.classRadius.resize(size, std::array<double, kMagClassRows>{});
    data.classWeight.resize(size, std::array<double, kMagClassRows>{});
  }
  return index;
}

void storeMagnitudeIntensityPair(CalibrationData& data, CalibrationPairKind kind, int& pairCount,
                                 double magnitude, double intensity, int earthquake, Console& console) {
  const bool coefficients = kind == CalibrationPairKind::magnitudeCoefficients;
  ++pairCount;
  if (pairCount > kCalibrationPairCapacity) {
    stopCalibrationStore(console, coefficients ? kTooManyCalibrationEvents : kTooManyAttenuationPairs);
  }
  std::vector<double>& magnitudes = coefficients ? data.mioMagnitude : data.attMioMagnitude;
  std::vector<double>& intensities = coefficients ? data.mioIntensity : data.attMioIntensity;
  std::vector<int>& earthquakes = coefficients ? data.mioEarthquake : data.attMioEarthquake;
  const auto size = static_cast<std::size_t>(pairCount);
  if (magnitudes.size() < size) {
    magnitudes.resize(size, 0.0);
    intensities.resize(size, 0.0);
  }
  // Tested apart from the other two arrays, whose common length is judged by magnitudes alone.
  if (earthquakes.size() < size) earthquakes.resize(size, 0);
  magnitudes[size - 1] = magnitude;
  intensities[size - 1] = intensity;
  earthquakes[size - 1] = earthquake;
}

}  // namespace quelt
