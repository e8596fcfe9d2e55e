#pragma once
// Magnitude from the attenuation function ("ATN" in the report).
//
// Every usable data point is carried back to the epicentre with the log-linear decrement law
// referred to the reference depth h0 (DIEXM6 at depth h), giving one epicentral intensity per
// point; the distance-declustered mean of these (WGTDIS weights) becomes the magnitude
// M = b Ie_w + a, and the 20% trimmed mean the robust variant M_t = b Ie_t + a.
//
// A point is used when its intensity is above 2.0, a multiple of 0.5, and (law option 1 only)
// Ie - DIEX_BILI(D) >= 4. Status 0 unless the offered and the selected counts both exceed
// `minData`: the results then keep the caller's values, except `dataUsed`, which receives the
// selected count when the selection came out too small. A magnitude above 10 is implausible:
// M and M_t become the missing value 0 and the three errors 999, status still 1 (Ie_w stays); an
// M_t above 10 beside a plausible M is missing alone.
//
// Side effect: the three bilinear coefficients are copied into `location.bilinearCoeffs` on
// every call, before any test. The point list goes to `unit` at `outputLevel` 5 and above.

#include <array>
#include <span>

#include "platform/missing_value.h"
#include "run/location_data.h"

namespace quelt {

class FileUnits;

// A magnitude from the relation M = b Ie + a above this is not a result (the relation is used
// outside the range it was fitted for, the law set S with its ATTLCOE coefficients for instance).
inline constexpr double kIeMagnitudeCeiling = 10.0;

// Whether a magnitude from the M-Ie relation is to be dropped: above the ceiling or NaN.
inline bool ieMagnitudeOutOfRange(double magnitude) { return !(magnitude <= kIeMagnitudeCeiling); }

// A magnitude from the M-Ie relation with its spread: when it is out of range it becomes the missing
// value of a magnitude, 0, and its spread 999. Returns whether it was dropped.
bool dropImplausibleIeMagnitude(double& magnitude, double& spread);

// Whether the relation M = b Ie + a gives a magnitude above the ceiling for some intensity of the
// scale (1 to 12): then magnitudes from Ie are dropped for the intensities where it does.
bool ieRelationExceedsCeiling(double a, double b);

struct AttenuationMagnitudeInput {
  double mIeCoefA = 2.466;            // a of M = b Ie + a
  double mIeCoefB = 1.842;            // b
  double attenuationLinear = 0.0085;  // decrement law a (per km)
  double attenuationLog = 1.049;      // decrement law b
  double attenuationDepth = 4.27;     // reference depth h0, km
  int n = 0;                          // offered points
  std::span<const double> distances;  // epicentral distances, km
  std::span<const double> intensities;
  double epicentralIntensity = 0.0;  // Ie of the data set
  int minData = 10;                  // attMagMinData
  double depth = 4.27;               // h, km
  int weightIntervals = 1;           // distanceWeightIntervals
  int lawOption = 2;                 // 1: law letter S (bilinear selection), 2: otherwise
  std::array<double, 3> bilinearCoeffs{0.53, 0.055, 0.022};
};

struct AttenuationMagnitudeResult {
  double magnitude = 0.0;
  double magnitudeError = kMissing;
  double trimmedMagnitude = kMissing;
  double trimmedError = kMissing;
  double intensity = kMissing;  // weighted mean back-projected epicentral intensity Ie_w
  int dataUsed = 0;
  int status = 0;  // 1 computed, 0 too few data points
};

void MAGNI2(const AttenuationMagnitudeInput& in, LocationData& location, AttenuationMagnitudeResult& out,
            int outputLevel, FileUnits& units, int unit);

}  // namespace quelt
