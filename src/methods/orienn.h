#pragma once
// Fault azimuth (strike) from the layout of the data points around the epicentre.
//
// For growing bounds of the intensity decrement (steps of 0.5 degree) the estimator takes the
// weighted axial mean of the azimuths of the points whose decrement (reference minus observed
// intensity, signed: points above the reference belong to every step) stays within the bound,
// and chooses the step whose mean distance is closest to half the fault length. Point weight:
// distance^(1/3) / ((max(decrement, 0) - cramCoefA) / cramCoefB).
//
// ORIENN (default) and ORIENT (older variant) differ in the Rayleigh statistic (n R^2 against
// 2 n R^2), the circular error, ties of the step choice (ORIENN takes the later step), the Kuiper
// values, two extra rules of ORIENN (return at once when the widest step has no azimuth; force the
// widest step when half the fault length exceeds its mean distance) and the report layout.
//
// Results: status 0 with the chosen step's azimuth in [0, 180), circular error (degrees),
// Rayleigh probability, Kuiper level (0.01, 0.025, 0.05, 0.10 or 1.0) and point count; status 1
// with azimuth 200 and zeros when no step is chosen. ORIENN's early return sets status 1 and
// leaves every other result as it was on entry. The step tables hold 8 steps: more decrement
// steps than that are reduced to 8, fewer than 1 leave no step. The report goes to `unit` at
// `outputLevel` 2 and above (the closing blank record at every level when a step was chosen).

#include <cmath>
#include <span>
#include <string>

#include "platform/angles.h"
#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct AzimuthInput {
  std::span<const double> distances;    // km from the epicentre
  std::span<const double> azimuths;     // axial azimuth, -90..90 degrees; 999 = none
  std::span<const double> intensities;  // observed intensity
  int n = 0;                            // number of points (at most 2500)
  double referenceIntensity = 0.0;      // ORIENN: highest observed; ORIENT: epicentral
  double cramCoefA = -0.46;
  double cramCoefB = 0.93;
  double faultLength = 0.0;  // km (0 when the magnitude is missing)
  int minPoints = 3;         // azimuthMinPoints
  int maxDecrements = 4;     // azimuthMaxDecrements
  int outputLevel = 1;
  std::span<const std::string> localities;  // 20-character names, printed in the point list
  // The terms of each point computed ahead by azimuthTerms (all three empty: computed here).
  std::span<const double> cubeRootDistances;
  std::span<const double> sinDoubled;
  std::span<const double> cosDoubled;
};

// The terms of a point that depend on its distance and azimuth alone: distance^(1/3) and the sine
// and cosine of the doubled azimuth.
inline void azimuthTerms(double distance, double azimuth, double& cubeRootDistance, double& sinDoubled,
                         double& cosDoubled) {
  cubeRootDistance = std::pow(distance, 1.0 / 3.0);
  sinDoubled = std::sin(2.0 * azimuth * kRadiansPerDegree);
  cosDoubled = std::cos(2.0 * azimuth * kRadiansPerDegree);
}

struct AzimuthResult {
  double azimuth = kMissing;        // degrees, [0, 180); 200 when none was found
  double circularError = kMissing;  // degrees
  double rayleighProbability = 0.0;
  double kuiperLevel = 0.0;
  int pointCount = 0;
  int status = 0;  // 0 azimuth found, 1 none
};

void ORIENN(const AzimuthInput& in, AzimuthResult& out, FileUnits& units, int unit);
void ORIENT(const AzimuthInput& in, AzimuthResult& out, FileUnits& units, int unit);

}  // namespace quelt
