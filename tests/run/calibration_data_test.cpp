/*
 * Checks that the calibration data grow entry by entry up to a fixed capacity, and that one entry
 * more ends the run with a message. The caller holds the counter and passes it with the data, so
 * the two have to advance together. Each test puts a Console on string streams to read that
 * message, and expects the call past the limit to throw ProgramStop. Array sizes are compared
 * afterwards, to show that the refused entry added nothing.
 */
#include "run/calibration_data.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/program_stop.h"

namespace quelt {
namespace {

TEST(CalibrationData, EventsGrowToTheLimitThenStop) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  CalibrationData data;
  int count = 0;
  // The return value is the zero-based row of the new event, while count becomes 1.
  EXPECT_EQ(beginCalibrationEvent(data, count, console), 0);
  data.classRadius[0][3] = 12.0;
  // Starts at 1 because the first event already exists; the last pass brings count exactly to the
  // capacity, which is still accepted.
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
  // The limit is tested before the growth, so the refused event leaves the arrays at 20000.
  EXPECT_EQ(data.eventMagnitude.size(), 20000u);
}

TEST(CalibrationData, PairKindsKeepTheirOwnArraysAndStopAtTheirLimit) {
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  CalibrationData data;
  // One counter per kind: a shared one would put the attenuation pair at the wrong index.
  int coefficientPairs = 0, attenuationPairs = 0;
  const auto coefficients = CalibrationPairKind::magnitudeCoefficients;
  const auto attenuation = CalibrationPairKind::attenuation;
  storeMagnitudeIntensityPair(data, coefficients, coefficientPairs, 5.0, 7.0, 3, console);
  storeMagnitudeIntensityPair(data, coefficients, coefficientPairs, 5.5, 8.0, 3, console);
  storeMagnitudeIntensityPair(data, attenuation, attenuationPairs, 6.0, 9.0, 4, console);
  // Attenuation pair number 1 leaves coefficient pair number 1 as it was.
  EXPECT_EQ(coefficientPairs, 2);
  EXPECT_EQ(attenuationPairs, 1);
  EXPECT_EQ(data.mioMagnitude, (std::vector<double>{5.0, 5.5}));
  EXPECT_EQ(data.mioIntensity, (std::vector<double>{7.0, 8.0}));
  EXPECT_EQ(data.attMioMagnitude, (std::vector<double>{6.0}));
  EXPECT_EQ(data.attMioIntensity, (std::vector<double>{9.0}));
  EXPECT_EQ(data.mioEarthquake, (std::vector<int>{3, 3}));
  EXPECT_EQ(data.attMioEarthquake, (std::vector<int>{4}));

  // Each kind stops at its own limit with its own message, without writing past it.
  for (auto [kind, message] : {std::pair{coefficients, "too many eq to compute coeff.\n"},
                               std::pair{attenuation, "too many eq to compute coeff. att.\n"}}) {
    // Clears the previous kind's message, so that each comparison sees its own text alone.
    out.str("");
    int count = 0;
    CalibrationData full;
    for (int p = 0; p < kCalibrationPairCapacity; ++p)
      storeMagnitudeIntensityPair(full, kind, count, 5.0, 7.0, p + 1, console);
    // Filling the last free place is no error and prints nothing.
    EXPECT_EQ(out.str(), "");
    EXPECT_THROW(storeMagnitudeIntensityPair(full, kind, count, 6.0, 9.0, 0, console), ProgramStop);
    EXPECT_EQ(out.str(), message);
    const std::size_t stored = kind == coefficients ? full.mioMagnitude.size() : full.attMioMagnitude.size();
    EXPECT_EQ(stored, static_cast<std::size_t>(kCalibrationPairCapacity));
  }
}

}  // namespace
}  // namespace quelt
