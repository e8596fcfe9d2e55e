#pragma once
// The shared record of the attenuation-function location: the decrement-law coefficients, the
// selected data points and the settings that the objective functions read during a fit.
#include <array>

namespace quelt {

// Largest number of macroseismic data points of one earthquake (and of one fit).
inline constexpr int kMaxDataPoints = 2500;

struct LocationData {
  // Log-linear decrement law: a (per km), b (dimensionless), reference depth h0 (km). Set by the
  // run configuration (defaults, then the ATTLCOE card).
  double attenuationLinear = 0.0085;
  double attenuationLog = 1.049;
  double attenuationDepth = 4.27;

  // Selected data points of the current fit; only the first mdpCount entries are meaningful.
  std::array<double, kMaxDataPoints> mdpLatitude{};   // degrees
  std::array<double, kMaxDataPoints> mdpLongitude{};  // degrees
  std::array<double, kMaxDataPoints> mdpDecrement{};  // referenceIntensity minus observed intensity
  std::array<double, kMaxDataPoints> mdpWeight{};     // WGTDIS weight
  int mdpCount = 0;

  // 1: class-probability likelihood with a fitted standard deviation; 0: weighted least squares.
  int likelihoodFlag = 1;
  // a0, a1, a2 of the bilinear law DIEX_BILI.
  std::array<double, 3> bilinearCoeffs{0.53, 0.055, 0.022};
  // Starting epicentral intensity of the current fit.
  double referenceIntensity = 0.0;
  // Hypocentral depth (km) used by DIEX and by the objectives; the objectives overwrite it with
  // the trial depth whenever the depth is a free variable.
  double currentDepth = 4.27;
};

}  // namespace quelt
