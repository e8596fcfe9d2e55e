#pragma once
// AttenuationCalibrationData: the earthquakes and data points that STORCOA keeps for the
// attenuation calibration COMPCN (card COMPCATT). Earthquakes are appended in the order of
// storing (index k, 0-based here) and never changed or removed; COMPCN reads them after the batch.
//
// The store grows with the earthquakes up to its limits (kAttenuationEventCapacity earthquakes of
// at most kAttenuationPointCapacity points each): STORCOA stops the run at a limit rather than
// writing past it.

#include <cstddef>
#include <vector>

#include "platform/fixed_text.h"

namespace quelt {

inline constexpr int kAttenuationEventCapacity = 10000;
inline constexpr int kAttenuationPointCapacity = 2500;

// The scalar fields of one stored earthquake, as event processing handed them over.
struct AttenuationCalibrationEvent {
  FixedText<40> locality;  // epicentral area from the header
  int year = 0;            // origin date and time from the header, as read
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  double epicentreLat = 0.0;         // decimal degrees
  double epicentreLon = 0.0;         // decimal degrees
  double epicentralIntensity = 0.0;  // Ie of the method-0 solution
  double magnitude = 0.0;            // header magnitude (0.0 when none)
  double magnitudeError = 0.0;       // its error (0.0 when none; above 998 means missing)
  int mdpCount = 0;                  // data points stored for the earthquake
  std::size_t firstPoint = 0;        // position of its first point in mdpDistance / mdpIntensity
};

struct AttenuationCalibrationData {
  int storedEventCount = 0;  // earthquakes stored so far
  // The stored earthquakes: storedEventCount of them (one fewer after the earthquake-limit stop).
  std::vector<AttenuationCalibrationEvent> events;
  // Points of all earthquakes, earthquake after earthquake: point j of earthquake k is at
  // events[k].firstPoint + j.
  std::vector<double> mdpDistance;   // epicentral distance, km
  std::vector<double> mdpIntensity;  // intensity, degrees
  int largestMdpCount = 0;           // the largest mdpCount stored in the run

  double distance(int k, int j) const {
    return mdpDistance[events[static_cast<std::size_t>(k)].firstPoint + static_cast<std::size_t>(j)];
  }
  double intensity(int k, int j) const {
    return mdpIntensity[events[static_cast<std::size_t>(k)].firstPoint + static_cast<std::size_t>(j)];
  }
};

}  // namespace quelt
