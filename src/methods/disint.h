#pragma once
// Intensity-distance regressions near an epicentre (reported as "Depth Regr." results).
//
// DISINT selects, in input order, the points whose great-circle distance D from the centre lies
// in [minDistance, maxDistance) and fits intensity = intercept + slope D by least squares when at
// least `minPoints` were selected (with fewer: one "Not enought MDPs" line, results stay 999; the
// selection is returned all the same).
//
// DISINTM groups the selected points into overlapping rings: ring k spans [r1, r1 + w) with
// r1 = minDistance + (k - 1) p^2 / w (w ring width, p ring step), centre halfway; the rings stop
// before the first centre beyond maxDistance. Rings with at least one point are kept in order;
// their mean intensities are rounded to one decimal (INT((mean + 0.05) 10) / 10) and fitted twice:
// on the ring centres and on the rings' mean distances. The ring lines of the report show only
// rings with at least `ringMinPoints` points; the ring number keeps counting over empty rings.
//
// A fit needs two points (rings): below that the results keep their preset 999. Two points fix
// the line and leave no freedom: its correlation and standard errors are 999 too. The report reads
// "NO RESULTS" with the count for every value not computed. At most 500 rings are built (the
// callers' lists); settings that would give more stop at 500.
// Both routines write their report to `unit` whatever the output level.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct DisIntSettings {
  double minDistance = 0.0;   // km, included
  double maxDistance = 50.0;  // km, excluded
  int minPoints = 10;
  double ringWidth = 10.0;  // w, km
  double ringStep = 5.0;    // p: rings start p^2 / w km apart
  int ringMinPoints = 1;
};

// The points DISINT selected, in the order of the offered points (at most 2500).
struct DisIntSelection {
  int count = 0;
  std::vector<double> longitude, latitude, intensity, distance;  // degrees, degrees, -, km
  std::vector<std::string> locality;                             // 20 characters each
};

struct DisIntRings {
  int count = 0;  // rings kept (with at least one point)
  std::vector<int> points;
  std::vector<double> meanIntensity;   // rounded to one decimal
  std::vector<double> centreDistance;  // km
  std::vector<double> meanDistance;    // km
};

// Least-squares line with the line-fit statistics (12 values; element 5 (index 4) the
// correlation coefficient, 6 and 7 (indices 5, 6) the standard errors of intercept and slope).
struct RegressionLine {
  double slope = kMissing;
  double intercept = kMissing;
  std::array<double, 12> statistics{kMissing, kMissing, kMissing, kMissing, kMissing, kMissing,
                                    kMissing, kMissing, kMissing, kMissing, kMissing, kMissing};
};

inline constexpr int kMaxDisIntRings = 500;

void DISINT(int method, int n, double centreLatitude, double centreLongitude,
            std::span<const double> latitudes, std::span<const double> longitudes,
            std::span<const double> intensities, std::span<const std::string> localities,
            const DisIntSettings& settings, DisIntSelection& selection, RegressionLine& fit, FileUnits& units,
            int unit);

void DISINTM(int method, const DisIntSelection& selection, const DisIntSettings& settings, DisIntRings& rings,
             RegressionLine& centralFit, RegressionLine& meanFit, FileUnits& units, int unit);

}  // namespace quelt
