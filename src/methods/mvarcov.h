#pragma once
// Covariance of a set of replicate epicentres (bootstrap solutions) and its error ellipse
// (latitude, longitude) or ellipsoid (latitude, longitude, depth).
//
// Deviations are taken about the centre passed in, not about the replicates' own mean (longitudes
// the short way round, across the 180th meridian where need be); the covariance divides by n - 1
// (by 1 for a single replicate). The kilometre matrix uses 111.195 km per degree and the cosine of
// the reference latitude for longitudes; depths stay in km. Its eigenpairs, in decreasing order of
// magnitude, give the semi-axes (km, largest first), their azimuths (degrees clockwise from north,
// [0, 180)) and plunges (degrees; 0 for an ellipse). A negative or undefined (NaN) eigenvalue gives
// axis -1 with azimuth and plunge 0. An ellipse fills axes 1 and 3; axis 2 is -1. Eccentricity
// sqrt(1 - (axis3 / axis1)^2) when both are positive (and, for an ellipsoid, axis 2), else 999.
//
// Nothing is done (outputs untouched) unless the error flag or the bootstrap flag is set;
// otherwise the outputs start at 999. The report goes to `unit` by `outputLevel` (2: ellipse
// block, 4: also the matrices in degrees and km first).

#include <array>
#include <span>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

struct ReplicateCloud {
  int dimensions = 2;                  // 2 (latitude, longitude) or 3 (and depth)
  int n = 0;                           // replicates
  std::span<const double> latitudes;   // degrees
  std::span<const double> longitudes;  // degrees
  std::span<const double> depths;      // km, read only with 3 dimensions
  double centreLatitude = 0.0;         // deviations are taken about this centre
  double centreLongitude = 0.0;
  double centreDepth = 0.0;
  double referenceLatitude = 0.0;  // degrees, for the kilometre scale of longitudes
};

struct ErrorEllipsoid {
  std::array<double, 3> axis{kMissing, kMissing, kMissing};     // km: max, med, min
  std::array<double, 3> azimuth{kMissing, kMissing, kMissing};  // degrees, [0, 180)
  std::array<double, 3> plunge{kMissing, kMissing, kMissing};   // degrees
  double eccentricity = kMissing;
};

void MVARCOV(const ReplicateCloud& in, ErrorEllipsoid& out, int outputLevel, bool errorFlag,
             bool bootstrapFlag, FileUnits& units, int unit);

}  // namespace quelt
