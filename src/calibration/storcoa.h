#pragma once
// STORCOA: appends one earthquake to the attenuation calibration store (card COMPCATT). Event
// processing calls it once per earthquake in the method-0 pass. Everything is stored unchanged:
// no selection, no conversion.
//
// Console lines (list-directed): "N_EQKS", the earthquake's number, "NPOV" and the largest point
// count so far, after every stored earthquake. At the limits it writes "nter=" with the number, or
// "npo=" with the point count, then the stop message "too many eartquakes for COMPATT" or "too
// many data for COMPATT", and stops the run (ProgramStop with kExitStopped). In the second case the
// earthquake's scalar fields are already stored, its points are not.

#include <span>
#include <string_view>

#include "run/attenuation_calibration_data.h"

namespace quelt {

class Console;

// What event processing hands over for one earthquake.
struct AttenuationEventInput {
  double epicentreLat = 0.0;  // degrees: the header's instrumental epicentre or the method-0 one
  double epicentreLon = 0.0;
  int pointCount = 0;  // n: selected data points of the pass
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::string_view locality;                // header locality (cut or padded to 40 characters)
  double headerIntensity = 0.0;             // accepted, not stored
  std::span<const double> pointLatitudes;   // accepted, not stored
  std::span<const double> pointLongitudes;  // accepted, not stored
  std::span<const double> distances;        // km from the method-0 epicentre, at least n entries
  std::span<const double> intensities;      // at least n entries
  double epicentralIntensity = 0.0;         // Ie of method 0
  double magnitude = 0.0;                   // header magnitude (0.0 when none)
  double magnitudeError = 0.0;              // its error (0.0 when none)
};

inline constexpr std::string_view kTooManyAttenuationEvents = "too many eartquakes for COMPATT";
inline constexpr std::string_view kTooManyAttenuationPoints = "too many data for COMPATT";

// Adds 1 to `eventCount` (attEventCount of the caller), copies it to store.storedEventCount and
// stores the earthquake under that number.
void STORCOA(AttenuationCalibrationData& store, int& eventCount, const AttenuationEventInput& input,
             Console& console);

}  // namespace quelt
