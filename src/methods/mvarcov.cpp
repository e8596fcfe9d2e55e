/*
 * Reduces a cloud of replicate epicentres to the axes of an ellipse or ellipsoid. One pass over
 * the replicates sums products of deviations, which become two matrices: one in degrees, used for
 * printing alone, and one in kilometres, whose eigenpairs supply axes, azimuths and plunges. The
 * eccentricity is worked out from the finished axes, so it has to follow them. The report comes
 * last and reads both matrices and the filled results.
 */
#include "methods/mvarcov.h"

#include <Eigen/Core>
#include <algorithm>
#include <cmath>
#include <string>

#include "methods/distgeo.h"
#include "methods/errors.h"
#include "platform/angles.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/linalg.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

const Format kHeaderFormat("(7X,3(8X,A))");
const Format kRowFormat("(2X,A,2X,3(1X,G10.4))");
const Format kAxisRowFormat("(A,3(1X,G10.4))");
const Format kEccentricityFormat("(A,1X,G10.4)");
const Format kAxisLineFormat("(A,3F9.4)");
const Format kEccentricityLineFormat("(A,F9.4)");

const char* const kLabels[3] = {"Lat", "Lon", "Dep"};

void writeMatrix(FileUnits& units, int unit, const Eigen::Matrix3d& m, int d) {
  if (d == 3) {
    units.write(unit, kHeaderFormat, kLabels[0], kLabels[1], kLabels[2]);
  } else {
    units.write(unit, kHeaderFormat, kLabels[0], kLabels[1]);
  }
  for (int r = 0; r < d; ++r) {
    if (d == 3) {
      units.write(unit, kRowFormat, kLabels[r], m(r, 0), m(r, 1), m(r, 2));
    } else {
      units.write(unit, kRowFormat, kLabels[r], m(r, 0), m(r, 1));
    }
  }
}

}  // namespace

void MVARCOV(const ReplicateCloud& in, ErrorEllipsoid& out, int outputLevel, bool errorFlag,
             bool bootstrapFlag, FileUnits& units, int unit) {
  if (!errorFlag && !bootstrapFlag) return;
  const std::string label = bootstrapFlag ? "Bootstrap" : "Error std";
  out.axis = {kMissing, kMissing, kMissing};
  out.azimuth = {kMissing, kMissing, kMissing};
  out.plunge = {kMissing, kMissing, kMissing};
  out.eccentricity = kMissing;
  const int d = in.dimensions == 3 ? 3 : 2;

  double s11 = 0.0, s22 = 0.0, s12 = 0.0, s33 = 0.0, s13 = 0.0, s23 = 0.0;
  std::size_t available = std::min(in.latitudes.size(), in.longitudes.size());
  if (d == 3) available = std::min(available, in.depths.size());
  // The count is held to the shortest span in use, so the loop cannot read past an end, and a
  // negative count becomes 0.
  const int n = std::clamp(in.n, 0, static_cast<int>(available));
  for (int i = 0; i < n; ++i) {
    const double dLat = in.latitudes[i] - in.centreLatitude;
    const double dLon = longitudeDifference(in.longitudes[i], in.centreLongitude);
    s11 += dLat * dLat;
    s22 += dLon * dLon;
    s12 += dLat * dLon;
    if (d == 3) {
      const double dDep = in.depths[i] - in.centreDepth;
      s33 += dDep * dDep;
      s13 += dDep * dLat;
      s23 += dDep * dLon;
    }
  }
  // With n = 0 the divisor is -1, but the sums are zero and so are the covariances.
  const double divisor = n == 1 ? 1.0 : n - 1.0;
  const double v11 = s11 / divisor, v22 = s22 / divisor, v12 = s12 / divisor;
  const double v33 = s33 / divisor, v13 = s13 / divisor, v23 = s23 / divisor;

  Eigen::Matrix3d g = Eigen::Matrix3d::Zero();
  Eigen::Matrix3d k = Eigen::Matrix3d::Zero();
  g(0, 0) = v11;
  g(0, 1) = g(1, 0) = v12;
  g(1, 1) = v22;
  const double c = kKmPerDegree;
  const double cosLat = std::cos(in.referenceLatitude * kRadiansPerDegree);
  // A longitude factor brings one cosine, so v12 takes one and v22 two. At reference latitude 60
  // the cosine is 0.5, and a longitude variance of 0.0004 square degrees becomes 111.195^2 * 0.25
  // * 0.0004 = 1.24 km^2.
  k(0, 0) = c * c * v11;
  k(0, 1) = k(1, 0) = c * c * cosLat * v12;
  k(1, 1) = c * c * cosLat * cosLat * v22;
  if (d == 3) {
    g(0, 2) = g(2, 0) = v13;
    g(1, 2) = g(2, 1) = v23;
    g(2, 2) = v33;
    // Depth is already in km, so the cross terms take a single degree-to-km factor and v33 takes
    // none.
    k(0, 2) = k(2, 0) = c * v13;
    k(1, 2) = k(2, 1) = c * cosLat * v23;
    k(2, 2) = v33;
  }

  // Eigenpairs in decreasing order of magnitude; columns are unit vectors (north, east, down).
  const SymmetricEigen eig = symmetricEigen(ParameterMatrix(k.topLeftCorner(d, d)));
  auto fill = [&](int pair, int slot, bool ellipsoid) {
    const double lambda = eig.values[pair];
    // The test is negated because a NaN would slip past lambda < 0.
    if (!(lambda >= 0.0)) {  // negative or not a number
      out.axis[slot] = -1.0;
      out.azimuth[slot] = 0.0;
      out.plunge[slot] = 0.0;
      return;
    }
    double north = eig.vectors(0, pair), east = eig.vectors(1, pair);
    double down = ellipsoid ? eig.vectors(2, pair) : 0.0;
    // An eigenvector and its negative mark the same axis. Taking the upward one puts the plunge in
    // 0 to 90: (0.6, 0, 0.8) becomes (-0.6, 0, -0.8), with plunge asin(0.8) = 53.1.
    if (ellipsoid && down > 0.0) {
      north = -north;
      east = -east;
      down = -down;
    }
    out.axis[slot] = std::sqrt(lambda);
    // atan2(north, east) runs counterclockwise from east; 450 minus it runs clockwise from north
    // and stays positive for fmod. A south-west vector has atan2 = -135, giving 585, then 225, and
    // the fold to 180 leaves 45.
    const double a = std::fmod(450.0 - std::atan2(north, east) / kRadiansPerDegree, 360.0);
    out.azimuth[slot] = std::fmod(a + 360.0, 180.0);
    out.plunge[slot] = ellipsoid ? std::fmod(std::asin(-down) / kRadiansPerDegree + 360.0, 360.0) : 0.0;
  };
  if (d == 2) {
    fill(0, 0, false);
    // The smaller eigenpair goes to the last slot, because the eccentricity compares slots 0 and 2
    // in both cases; axes of 5 and 3 km give 0.8.
    fill(1, 2, false);
    out.axis[1] = -1.0;
    out.azimuth[1] = 0.0;
    out.plunge[1] = 0.0;
  } else {
    fill(0, 0, true);
    fill(1, 1, true);
    fill(2, 2, true);
  }
  out.eccentricity = ellipseEccentricity(out.axis, d == 3);

  if (outputLevel >= 4) {
    units.writeLine(unit, "            " + label);
    units.writeLine(unit, "             Degrees");
    writeMatrix(units, unit, g, d);
    units.writeLine(unit, "                Km  ");
    writeMatrix(units, unit, k, d);
  }
  if (outputLevel >= 2) {
    const std::string title = label + " Epicenter Error Ellipse";
    units.writeLine(unit, "");
    units.writeLine(unit, title);
    writeMatrix(units, unit, g, d);
    units.writeLine(unit, "");
    units.writeLine(unit, title);
    writeMatrix(units, unit, k, d);
    units.writeLine(unit, "");
    units.writeLine(unit, "         Max        Med        Min");
    units.write(unit, kAxisRowFormat, "   Er  ", out.axis[0], out.axis[1], out.axis[2]);
    units.write(unit, kAxisRowFormat, "   Az  ", out.azimuth[0], out.azimuth[1], out.azimuth[2]);
    units.write(unit, kAxisRowFormat, "   Pl  ", out.plunge[0], out.plunge[1], out.plunge[2]);
    units.write(unit, kEccentricityFormat, "  Ecc  ", out.eccentricity);
    units.write(unit, kAxisLineFormat, " Epi. semi-major axis  : ", out.axis[0], out.azimuth[0],
                out.plunge[0]);
    units.write(unit, kAxisLineFormat, " Epi. semi-medium axis : ", out.axis[1], out.azimuth[1],
                out.plunge[1]);
    units.write(unit, kAxisLineFormat, " Epi. semi-minor axis  : ", out.axis[2], out.azimuth[2],
                out.plunge[2]);
    units.write(unit, kEccentricityLineFormat, " Epi. eccentricity     : ", out.eccentricity);
  }
}

}  // namespace quelt
