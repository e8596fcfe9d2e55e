#pragma once
// Magnitude from isoseismal classes.
//
// Every row of the magnitude-coefficient table is an intensity class. A class with data points
// gives the class magnitude M_i = c1 + c2 (log10(pi R_i^2))^2 + c3 Ie^2 (pi in single precision,
// R_i in km). The event magnitude is the median of the class magnitudes when fewer than four
// classes are used, otherwise their weighted mean without the smallest and the largest sorted
// value (each sorted value keeps its own weight). A single used class needs at least four points.
//
// MAGNIT (the default table) weights a class by (log10 N_i / log10 N_max)^2: class spreads are
// divided by the smallest one, so a class with one point has weight 0. MAGNI1 (a table from the
// MAGCOEF card) weights a class by N_i / (s_i^2 q_i) with the card's standard deviation s_i and
// second value q_i. Nothing is trapped: a weight sum of 0 gives an infinite error and, with four
// or more classes, an undefined (NaN) trimmed mean.
//
// Results when no class qualifies: magnitude 0, error 999 (MAGNI1 also spread 999), classes 0,
// and no report. The report goes to `unit` at `outputLevel` 2 and above.

#include <array>
#include <span>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct MagnitudeClassTable {
  int count = 0;                                        // n, rows of the table (at most 22)
  std::span<const std::array<double, 3>> coefficients;  // c1, c2, c3 of each row
  std::span<const double> classIntensity;               // n, shown in the report only
  std::span<const double> classStd;                     // n, MAGNI1 only (s_i)
  std::span<const double> classWeight;                  // n, MAGNI1 only (q_i)
};

struct MagnitudeClassData {
  std::span<const double> radius;    // n isoseismal radii, km
  std::span<const int> pointCount;   // n data-point counts
  double epicentralIntensity = 0.0;  // Ie
};

struct MagnitudeResult {
  double magnitude = 0.0;
  double error = kMissing;  // MAGNIT: from the weights; MAGNI1: sqrt(1 / sum of kept weights)
  int classesUsed = 0;
  double spread = kMissing;  // MAGNI1 only: spread of the kept class magnitudes (4 or more)
};

// classMagnitude and classSpread (n each) receive the per-row magnitude and spread (0 for a row
// that is not evaluated): MAGNIT the relative spread t_i, MAGNI1 the absolute spread sigma_i.
void MAGNIT(const MagnitudeClassTable& table, const MagnitudeClassData& data,
            std::span<double> classMagnitude, std::span<double> classSpread, MagnitudeResult& result,
            int outputLevel, FileUnits& units, int unit);

void MAGNI1(const MagnitudeClassTable& table, const MagnitudeClassData& data,
            std::span<double> classMagnitude, std::span<double> classSpread, MagnitudeResult& result,
            int outputLevel, FileUnits& units, int unit);

}  // namespace quelt
