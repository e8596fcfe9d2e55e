/*
 * Checks how the calibration arrays grow and how they stop at capacity, with a Console on string
 * streams so that the stop message can be compared. Each test keeps its own counters and passes
 * them to the storing calls, which advance them.
 */
#include "calibration/calibration_data.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/program_stop.h"
#include "platform/console.h"

namespace quelt {
namespace {

TEST(CalibrationData, EventsGrowToTheLimitThenStop) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  CalibrationData data;
  int count = 0;
  EXPECT_EQ(beginCalibrationEvent(data, count, console), 0);
  data.classRadius[0][3] = 12.0;
  // Starts at 1 because one event is already stored: 19999 more calls make 20000.
  for (int i = 1; i < kCalibrationEventCapacity; ++i) beginCalibrationEvent(data, count, console);
  EXPECT_EQ(count, 20000);
  EXPECT_EQ(data.classDataCount.size(), 20000u);
  EXPECT_DOUBLE_EQ(data.classRadius[0][3], 12.0);  // earlier rows survive the growth
  EXPECT_EQ(data.classWeight[19999][21], 0.0);
  try {
    beginCalibrationEvent(data, count, console);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitStatus(), kExitStopped);
  }
  EXPECT_EQ(out.str(), "too many eq to compute coeff.\n");
  // The refused event has not lengthened the arrays.
  EXPECT_EQ(data.eventMagnitude.size(), 20000u);
}

TEST(CalibrationData, PairKindsShareTheArraysAndStopAtTheirLimit) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  CalibrationData data;
  int coefficientPairs = 0, attenuationPairs = 0;
  storeMagnitudeIntensityPair(data, coefficientPairs, 5.0, 7.0, console, kTooManyCalibrationEvents);
  storeMagnitudeIntensityPair(data, coefficientPairs, 5.5, 8.0, console, kTooManyCalibrationEvents);
  // Its own counter is still 0, so this pair lands in slot 0, and slot 1 keeps 8.0.
  storeMagnitudeIntensityPair(data, attenuationPairs, 6.0, 9.0, console, kTooManyAttenuationPairs);
  // The attenuation pair number 1 replaces the coefficient pair number 1.
  EXPECT_DOUBLE_EQ(data.mioMagnitude[0], 6.0);
  EXPECT_DOUBLE_EQ(data.mioIntensity[0], 9.0);
  EXPECT_DOUBLE_EQ(data.mioIntensity[1], 8.0);

  // Raising the counter alone is enough to reach the limit, with just two pairs in the arrays.
  attenuationPairs = kCalibrationPairCapacity;
  EXPECT_THROW(
      storeMagnitudeIntensityPair(data, attenuationPairs, 6.0, 9.0, console, kTooManyAttenuationPairs),
      ProgramStop);
  EXPECT_EQ(out.str(), "too many eq to compute coeff. att.\n");
  EXPECT_EQ(data.mioMagnitude.size(), 2u);
}

}  // namespace
}  // namespace quelt
