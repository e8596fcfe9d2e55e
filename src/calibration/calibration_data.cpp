/*
 * Hands out slots in the growing calibration arrays: each call counts one entry up, stops the
 * program through an exception when the capacity is passed, and lengthens the arrays only if the
 * slot does not exist yet.
 */
#include "calibration/calibration_data.h"

#include <cstddef>
#include <string>

#include "platform/program_stop.h"
#include "platform/console.h"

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
  // Only the first array's length is tested, so the six must keep equal lengths; a slot that
  // already exists keeps its old values until the caller overwrites them.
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

void storeMagnitudeIntensityPair(CalibrationData& data, int& pairCount, double magnitude, double intensity,
                                 Console& console, std::string_view stopMessage) {
  ++pairCount;
  if (pairCount > kCalibrationPairCapacity) stopCalibrationStore(console, stopMessage);
  // The count doubles as the one-based position, so pair 1 goes to index 0.
  const auto size = static_cast<std::size_t>(pairCount);
  if (data.mioMagnitude.size() < size) {
    data.mioMagnitude.resize(size, 0.0);
    data.mioIntensity.resize(size, 0.0);
  }
  data.mioMagnitude[size - 1] = magnitude;
  data.mioIntensity[size - 1] = intensity;
}

}  // namespace quelt
