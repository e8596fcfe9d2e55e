#pragma once
// CalibrationData: what event processing keeps, earthquake by earthquake, for the magnitude
// calibration COMPCO (card COMPCOEF), and the magnitude/intensity pairs of both calibrations.
//
// Earthquake i (0-based here, in the order of storing) has its epicentral intensity, its header
// magnitude with its error and, per row k of the magnitude-coefficient table (0-based, at most
// kMagClassRows), the number of data points of the class, the isoseismal radius (km) and the
// weight of that radius. The radius and weight of a class are written only where its count reaches
// calibrationMinCount; the other entries keep what they held (0 in a new row).
//
// The pairs (magnitude, epicentral intensity) are addressed by pair number p (1-based, the count
// after storing). The COMPCOEF pairs and the COMPCATT pairs are kept in arrays of their own, each
// kind with its own count in RunParameters::calibrationCounters, so with both cards on neither
// kind overwrites the other.
//
// The counts live in RunParameters::calibrationCounters; the arrays grow with them up to the
// limits, where the storing helpers below stop the run with their message instead of writing past
// the end.

#include <array>
#include <string_view>
#include <vector>

#include "run/run_parameters.h"

namespace quelt {

class Console;

inline constexpr int kCalibrationEventCapacity = 20000;  // earthquakes of the magnitude calibration
inline constexpr int kCalibrationPairCapacity = 20000;   // magnitude/intensity pairs of each kind

// Stop messages of the stores.
inline constexpr std::string_view kTooManyCalibrationEvents = "too many eq to compute coeff.";
inline constexpr std::string_view kTooManyAttenuationPairs = "too many eq to compute coeff. att.";

struct CalibrationData {
  // Per earthquake (index i).
  std::vector<double> eventIntensity;       // epicentral intensity of the method-0 solution
  std::vector<double> eventMagnitude;       // header magnitude (never 0)
  std::vector<double> eventMagnitudeSigma;  // its error from the header (COMPCO floors it at 0.1)
  // Per earthquake and class (index [i][k]).
  std::vector<std::array<int, kMagClassRows>> classDataCount;  // data points of class k
  std::vector<std::array<double, kMagClassRows>> classRadius;  // isoseismal radius, km
  std::vector<std::array<double, kMagClassRows>> classWeight;  // weight of the radius (COMPCO normalises it)
  // Per pair, entry p - 1 for pair number p, with the number of the earthquake it comes from (an
  // earthquake gives a pair for each of its solutions that the calibration takes): the COMPCOEF
  // pairs (read by COMPCO) ...
  std::vector<double> mioMagnitude;
  std::vector<double> mioIntensity;
  std::vector<int> mioEarthquake;
  // ... and the COMPCATT pairs (intensity of the attenuation magnitude).
  std::vector<double> attMioMagnitude;
  std::vector<double> attMioIntensity;
  std::vector<int> attMioEarthquake;
};

// The calibration a magnitude/intensity pair is stored for.
enum class CalibrationPairKind {
  magnitudeCoefficients,  // COMPCOEF: header magnitude and the data set's epicentral intensity
  attenuation,            // COMPCATT: header magnitude and the intensity of the attenuation magnitude
};

// Counts the next earthquake of the magnitude calibration and makes room for it: adds 1 to
// `eventCount` and returns the 0-based index of the new earthquake (eventCount - 1), whose entries
// start at 0. Beyond kCalibrationEventCapacity it writes kTooManyCalibrationEvents on the console
// and stops the run (ProgramStop).
int beginCalibrationEvent(CalibrationData& data, int& eventCount, Console& console);

// Stores one magnitude/intensity pair of `kind`, of earthquake number `earthquake`, under `pairCount`
// (incremented first). Beyond kCalibrationPairCapacity it writes the kind's message on the console
// and stops the run (the COMPCOEF pairs kTooManyCalibrationEvents, the COMPCATT pairs
// kTooManyAttenuationPairs).
void storeMagnitudeIntensityPair(CalibrationData& data, CalibrationPairKind kind, int& pairCount,
                                 double magnitude, double intensity, int earthquake, Console& console);

// The store's stop: the message as one console line, then ProgramStop(kExitStopped).
[[noreturn]] void stopCalibrationStore(Console& console, std::string_view message);

}  // namespace quelt
