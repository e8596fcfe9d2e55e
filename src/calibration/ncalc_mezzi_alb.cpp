/*
 * Compares, for each intensity class from 1 to 12, how many observations reach the class with how
 * many the attenuation relation predicts. NCALC_MEZZI_ALB first counts the observations, then sums
 * exceedance probabilities around the mean intensity FICALC_ALB gives for each point, and writes a
 * table to the report unit. The counts are cumulative, so one observation adds to every class it
 * reaches.
 */
#include "calibration/ncalc_mezzi_alb.h"

#include <cassert>
#include <cmath>
#include <cstddef>

#include "platform/distributions.h"
#include "platform/fortran_format.h"
#include "platform/unit_io.h"

namespace quelt {

double FICALC_ALB(double r, double level, double meanR, double meanLnR, std::span<const double> attParams) {
  // The level is the intensity where both distance terms vanish; r must be above 0 for the
  // logarithm. With coefficients -0.01 and -1, level 6, r = 100, mean 50 and log mean ln 50, the
  // result is 6 - 0.5 - 0.693 = 4.807.
  return (std::log(r) - meanLnR) * attParams[1] + (r - meanR) * attParams[0] + level;
}

std::array<ValidationRow, 12> NCALC_MEZZI_ALB(std::span<const double> level,
                                              std::span<const double> intensity,
                                              std::span<const double> distance, std::span<const double> meanR,
                                              std::span<const double> meanLnR,
                                              std::span<const double> attParams, int parameterCount,
                                              int pointCount, FileUnits& units, int outfullUnit) {
  const Format head("(7(A8,1X))");
  const Format row("(F8.1,1X,6(F8.2,1X))");
  const auto n = static_cast<std::size_t>(pointCount > 0 ? pointCount : 0);
  assert(level.size() >= n && intensity.size() >= n && distance.size() >= n && meanR.size() >= n &&
         meanLnR.size() >= n);

  units.writeList(outfullUnit);
  units.writeList(outfullUnit, "Validation according to Albarello and D'Amico (2005,BSSA)");
  units.writeList(outfullUnit);

  std::array<ValidationRow, 12> rows{};
  std::array<double, 12> observedVariance{};
  for (std::size_t c = 0; c < rows.size(); ++c) {
    ValidationRow& r = rows[c];
    r.intensity = static_cast<double>(c + 1);
    for (std::size_t j = 0; j < n; ++j) {
      const double value = intensity[j];
      if (value < r.intensity - 0.5 - 0.001) continue;
      // A value halfway between classes counts as half an observation in the upper one, with
      // variance 0.5 * 0.5. So 7.5 adds 1 to classes up to 7, 0.5 to class 8 and nothing to class
      // 9; the 0.001 absorbs rounding.
      if (value < r.intensity - 0.001) {
        r.observed += 0.5;
        observedVariance[c] += 0.25;
      } else {
        r.observed += 1.0;
      }
    }
    r.observedStd = std::sqrt(observedVariance[c]);
  }

  // The standard deviation is the last of the parameters in use, so parameterCount must be at
  // least 1 even without points.
  const double sigma = attParams[static_cast<std::size_t>(parameterCount - 1)];
  units.write(outfullUnit, head, "I", "Noss", "std oss", "Ncalc", "std cal", "(Nc-N)/N", "z");
  for (ValidationRow& r : rows) {
    double expected = 0.0, variance = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
      const double mu = FICALC_ALB(distance[j], level[j], meanR[j], meanLnR[j], attParams);
      // The class begins half a degree below its number: mu = 6 and sigma = 1 give class 6 a
      // probability of about 0.69.
      const double p = 1.0 - normalCdf((r.intensity - 0.5 - mu) / sigma);
      expected += p;
      variance += p * (1.0 - p);
    }
    r.expected = expected;
    r.expectedStd = std::sqrt(variance);
    // With nothing observed this is infinite, or NaN when nothing is expected either, and is
    // returned so.
    r.percent = 100.0 * (r.expected - r.observed) / r.observed;
    r.z =
        (r.expected - r.observed) / std::sqrt(r.observedStd * r.observedStd + r.expectedStd * r.expectedStd);
    // Classes 1 and 12 are returned to the caller but not printed.
    if (r.intensity > 1.0 && r.intensity < 12.0) {
      units.write(outfullUnit, row, r.intensity, r.observed, r.observedStd, r.expected, r.expectedStd,
                  r.percent, r.z);
    }
  }
  return rows;
}

}  // namespace quelt
