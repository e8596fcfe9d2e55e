/*
 * Feeds made-up earthquakes to STORCOA one at a time and checks what builds up in the calibration
 * data and on a console that writes to a string. The fixture keeps the data and the running count
 * between calls, so the order of the store calls within a test decides each earthquake's index.
 * Two tests go one past a capacity, of points or of earthquakes, and expect a ProgramStop.
 */
#include "calibration/storcoa.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/program_stop.h"
#include "support/test_support.h"

namespace quelt {
namespace {

class StorcoaTest : public ::testing::Test {
 protected:
  StorcoaTest() : console(in, out) {}

  // Point j lies at distance 3j, and its intensity falls from 8.0 by 0.3 a point, starting again
  // every ten points: point 11 has distance 33.0 and intensity 7.7. A negative n gives empty
  // arrays but reaches pointCount as it is.
  void store(int n, double ie = 8.0, double magnitude = 5.0) {
    distances.resize(static_cast<std::size_t>(std::max(n, 0)));
    intensities.resize(distances.size());
    for (std::size_t j = 0; j < distances.size(); ++j) {
      distances[j] = 3.0 * static_cast<double>(j);
      intensities[j] = 8.0 - 0.3 * static_cast<double>(j % 10);
    }
    AttenuationEventInput input;
    input.epicentreLat = 43.1;
    input.epicentreLon = 12.5;
    input.pointCount = n;
    input.year = 1997;
    input.month = 9;
    input.day = 26;
    input.hour = 9;
    input.minute = 40;
    input.second = 25;
    input.locality = "Umbria-Marche";
    input.distances = distances;
    input.intensities = intensities;
    input.epicentralIntensity = ie;
    input.magnitude = magnitude;
    input.magnitudeError = 999.0;
    STORCOA(data, count, input, console);
  }

  // Both streams are declared before the console, so they exist when the constructor hands them to
  // it.
  std::istringstream in;
  std::ostringstream out;
  Console console;
  AttenuationCalibrationData data;
  int count = 0;
  std::vector<double> distances, intensities;
};

TEST_F(StorcoaTest, StoresEverythingUnchangedAndReportsEachEarthquake) {
  store(12);
  store(0);
  store(5, 7.5, 0.0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(data.storedEventCount, 3);
  ASSERT_EQ(data.events.size(), 3u);
  const AttenuationCalibrationEvent& first = data.events[0];
  // The 13 characters of the name are padded with blanks to 40.
  EXPECT_EQ(first.locality.view(), "Umbria-Marche" + std::string(27, ' '));
  EXPECT_EQ(first.year, 1997);
  EXPECT_EQ(first.second, 25);
  EXPECT_DOUBLE_EQ(first.epicentreLat, 43.1);
  EXPECT_DOUBLE_EQ(first.magnitudeError, 999.0);
  EXPECT_EQ(first.mdpCount, 12);
  // Intensities that are neither whole nor half degrees, and far points, are kept as given.
  EXPECT_DOUBLE_EQ(data.intensity(0, 1), 7.7);
  EXPECT_DOUBLE_EQ(data.distance(0, 11), 33.0);
  EXPECT_EQ(data.events[1].mdpCount, 0);
  EXPECT_EQ(data.events[2].mdpCount, 5);
  // An earthquake without points lies in between, and the third one must still find its own
  // points.
  EXPECT_DOUBLE_EQ(data.distance(2, 4), 12.0);
  EXPECT_DOUBLE_EQ(data.events[2].magnitude, 0.0);

  // The last number never decreases.
  const std::vector<std::string> lines = test::splitLines(out.str());
  ASSERT_EQ(lines.size(), 3u);
  // NPOV is the largest point count so far, not the sum: it stays 12 after 0 and 5 more points.
  EXPECT_EQ(lines[0], " N_EQKS           1 NPOV          12");
  EXPECT_EQ(lines[1], " N_EQKS           2 NPOV          12");
  EXPECT_EQ(lines[2], " N_EQKS           3 NPOV          12");
}

TEST_F(StorcoaTest, PointLimitStopsAfterTheScalarFields) {
  // Exactly the capacity is still accepted.
  store(kAttenuationPointCapacity);
  EXPECT_EQ(data.events[0].mdpCount, 2500);
  out.str("");
  try {
    store(kAttenuationPointCapacity + 1, 9.0);
    FAIL() << "no stop";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.exitStatus(), kExitStopped);
  }
  EXPECT_EQ(out.str(), " npo=        2501\ntoo many data for COMPATT\n");
  // The rejected earthquake is already counted and has its scalar fields, but its point count
  // stays 0.
  EXPECT_EQ(data.storedEventCount, 2);
  EXPECT_DOUBLE_EQ(data.events[1].epicentralIntensity, 9.0);
  EXPECT_EQ(data.events[1].mdpCount, 0);
  EXPECT_EQ(data.mdpDistance.size(), 2500u);  // no point of the rejected earthquake
}

TEST_F(StorcoaTest, EarthquakeLimitStopsAtTheNextOne) {
  for (int i = 0; i < kAttenuationEventCapacity; ++i) store(1);
  EXPECT_EQ(data.storedEventCount, 10000);
  out.str("");
  EXPECT_THROW(store(1), ProgramStop);
  EXPECT_EQ(out.str(), " nter=       10001\ntoo many eartquakes for COMPATT\n");
  // Here, unlike at the point limit, the rejected earthquake adds no record.
  EXPECT_EQ(data.events.size(), 10000u);
}

}  // namespace
}  // namespace quelt
