#pragma once
// Validation of the fitted attenuation function (after Albarello and D'Amico, 2005): for each
// intensity degree c = 1 .. 12, the number of data points observed at or above c (a half degree
// c - 0.5 counted as one half) against the number the fitted model expects, with their standard
// deviations. The table goes to "outfull.dat" for the classes 2 to 11.
//
// FICALC_ALB(R, level, mean R, mean ln R): the expected intensity
//   (ln R - mean ln R) beta + (R - mean R) alpha + level, with alpha and beta from attParams.
//
// Nothing is validated: a class without observed points gives an infinite or NaN percentage, a
// class whose two standard deviations are 0 an infinite or NaN z; they are written as they come.

#include <array>
#include <span>

namespace quelt {

class FileUnits;

double FICALC_ALB(double r, double level, double meanR, double meanLnR, std::span<const double> attParams);

struct ValidationRow {
  double intensity = 0.0;    // c
  double observed = 0.0;     // Noss
  double observedStd = 0.0;  // std oss
  double expected = 0.0;     // Ncalc
  double expectedStd = 0.0;  // std cal
  double percent = 0.0;      // 100 (Ncalc - Noss) / Noss
  double z = 0.0;            // (Ncalc - Noss) / sqrt(std oss^2 + std cal^2)
};

// Per selected point j < pointCount: level, intensity, hypocentral distance R (km), mean R and mean
// ln R of its earthquake. attParams holds alpha, beta, h, sigma; sigma is attParams[parameterCount - 1].
// Returns the 12 classes (all computed; classes 2 to 11 written).
std::array<ValidationRow, 12> NCALC_MEZZI_ALB(std::span<const double> level,
                                              std::span<const double> intensity,
                                              std::span<const double> distance, std::span<const double> meanR,
                                              std::span<const double> meanLnR,
                                              std::span<const double> attParams, int parameterCount,
                                              int pointCount, FileUnits& units, int outfullUnit);

}  // namespace quelt
