/*
 * Turns the curvature of a location fit's objective at its solution into parameter errors, error
 * axes and a printed report. ERRORS takes the Hessian from locationHessian, inverts it into the
 * covariance C and reads the errors off the diagonal. The caller hands that C to ELLIPS, which
 * scales its epicentre and depth part to km and splits it into principal axes; ellipseEccentricity
 * works on the resulting semi-axes. Both matrix routines depend on the variable order, in which
 * slot 2 is Ie or depth according to the method and sigma, when fitted, comes last.
 */
#include "methods/errors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "methods/likel_sim6.h"
#include "methods/turned_frame.h"
#include "platform/angles.h"
#include "platform/fd_hessian.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/linalg.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

// Each label is 11 characters wide, the width of one value in kMatrixRow (1X plus G10.4). MATRIXWR
// and ELLIPS pick labels by index, so the order Lat, Lon, Ie, Dep, a, b, sig must stay the same in
// both tables.
const char* const kColumnLabels[7] = {"        Lat", "        Lon", "         Ie", "        Dep",
                                      "          a", "          b", "        sig"};
const char* const kRowLabels[7] = {"Lat  ", "Lon  ", "Ie   ", "Dep  ", "a    ", "b    ", "sig  "};

const Format kErrorsLine("(A)");
const Format kEllipseHeader("(6A11)");
const Format kMatrixRow("(A5,7(1X,G10.4))");

// Square root of a variance times a factor, or -1 for a variance that is not >= 0.
double errorOf(double variance, double factor) {
  return variance >= 0.0 ? std::sqrt(variance) * factor : -1.0;
}

void blank(FileUnits& units, int unit) { units.writeLine(unit, ""); }

// One labelled row: the label, then the values.
void writeRow(FileUnits& units, int unit, const char* label, std::span<const double> values) {
  units.write(unit, kMatrixRow, std::string(label), values);
}
}  // namespace

double ellipseEccentricity(const std::array<double, 3>& axis, bool ellipsoid) {
  // A NaN fails these tests too.
  if (!(axis[0] > 0.0 && axis[2] > 0.0) || (ellipsoid && !(axis[1] > 0.0))) return kMissing;
  // The medium axis is only checked, never used in the value. Semi-axes 10 and 6 give sqrt(1 - 36
  // / 100) = 0.8.
  return std::sqrt(1.0 - axis[2] * axis[2] / (axis[0] * axis[0]));
}

void locationHessian(LocationData& data, int m, int nv, std::span<const double> x, double /*fx*/,
                     Matrix7& h) {
  ParameterVector xv(nv), gradient(nv);
  for (int i = 0; i < nv; ++i) xv[i] = x[i];
  LocationFitWork work;
  // Unit vectors and intensity classes are computed once here and serve every gradient evaluation
  // below, since only the trial x changes between them.
  bindLocationFit(work, data);
  auto objective = [&data, &work, m, nv](Eigen::Ref<const Eigen::VectorXd> p, Eigen::Ref<Eigen::VectorXd> g) {
    return locationObjectiveGradient(data, work, m, nv, std::span<const double>(p.data(), nv),
                                     std::span<double>(g.data(), nv));
  };
  objective(xv, gradient);
  const ParameterMatrix hm = finiteDifferenceHessian(objective, xv, gradient);
  for (int i = 0; i < nv; ++i)
    for (int j = 0; j < nv; ++j) h[i][j] = hm(i, j);
}

void ERRORS(LocationData& data, int m, int k, int outputLevel, FileUnits& units, int unit,
            std::span<const double> x, Matrix7& C, ParameterErrors& errors, const TurnedFrame* turned) {
  // A fitted sigma adds one variable after the k model parameters: k = 3 with likelihoodFlag 1
  // gives nv = 4 and sigma at index 3.
  const int nv = data.likelihoodFlag == 1 ? k + 1 : k;
  Matrix7 h{};
  const double fx = locationObjective(data, m, nv, x.first(nv));
  locationHessian(data, m, nv, x, fx, h);

  ParameterMatrix hm(nv, nv);
  for (int i = 0; i < nv; ++i)
    for (int j = 0; j < nv; ++j) hm(i, j) = h[i][j];
  // A singular Hessian gives NaN variances, which become missing errors below.
  ParameterMatrix inverse = invertGeneral(hm);
  double latitude = x[0];
  if (turned != nullptr) {
    // The variables of the globe are T times the frame's near x (T the derivatives of the latitude
    // and longitude, 1 on the other variables): C = T C' T^t and H = T^-t H' T^-1.
    double longitude = 0.0;
    // The longitude error below needs the cosine of the globe's latitude, not of the frame's.
    turned->turnBack(x[0], x[1], latitude, longitude);
    const auto d = turned->globeDerivatives(x[0], x[1]);
    ParameterMatrix t = ParameterMatrix::Identity(nv, nv);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) t(i, j) = d[i][j];
    const ParameterMatrix tInverse = invertGeneral(t);
    // C and H transform with T and its inverse respectively, so they remain inverses of each
    // other. h is refilled afterwards because the report prints it.
    inverse = t * inverse * t.transpose();
    hm = tInverse.transpose() * hm * tInverse;
    for (int i = 0; i < nv; ++i)
      for (int j = 0; j < nv; ++j) h[i][j] = hm(i, j);
  }
  for (int i = 0; i < nv; ++i)
    for (int j = 0; j < nv; ++j) C[i][j] = inverse(i, j);

  // The variances are in squared degrees, so their roots are scaled to km. A degree of longitude
  // shrinks with the cosine of latitude: at 60 degrees it is half as long as a degree of latitude.
  errors.latitude = errorOf(C[0][0], kKmPerDegree);
  errors.longitude = errorOf(C[1][1], kKmPerDegree * std::cos(latitude * kRadiansPerDegree));
  if (m >= 3) {
    errors.intensity = errorOf(C[2][2], 1.0);
    errors.depth = kMissing;
  } else {
    errors.depth = nv > 2 ? errorOf(C[2][2], 1.0) : kMissing;
    errors.intensity = kMissing;
  }
  // Tests k, not nv, so that sigma's variance is not taken for a depth. Method 1 with a fitted
  // sigma has nv = 3, and the value read from C[2][2] above is discarded here.
  if (k >= 4)
    errors.depth = errorOf(C[3][3], 1.0);
  else if (m != 2)
    errors.depth = kMissing;
  if (k >= 5) errors.a = errorOf(C[4][4], 1.0);
  if (k >= 6) errors.b = errorOf(C[5][5], 1.0);

  // Must run before the loop below, which replaces the -1 markers by kMissing. A depth or
  // intensity that is simply not fitted is already kMissing, which is positive, and raises no
  // message.
  if (outputLevel >= 2 &&
      (errors.depth < 0.0 || errors.intensity < 0.0 || errors.latitude < 0.0 || errors.longitude < 0.0))
    units.write(unit, kErrorsLine, " Hessian matrix error  : ");

  for (double* e : {&errors.latitude, &errors.longitude, &errors.depth, &errors.intensity})
    if (*e < 0.0 || *e > kPresentLimit) *e = kMissing;

  if (outputLevel >= 4) {
    blank(units, unit);
    units.write(unit, kErrorsLine, " Hessian matrix");
    MATRIXWR(m, k, nv, h, units, unit);
    blank(units, unit);
    units.write(unit, kErrorsLine, " Variance/covariance matrix");
    MATRIXWR(m, k, nv, C, units, unit);
    // With k <= 2 there are at most three variables, so these three tests cover the whole diagonal
    // before the square roots. Variances 4 and 9 with covariance 3 give a correlation of 3 / 6 =
    // 0.5.
    if (C[0][0] >= 0.0 && C[1][1] >= 0.0 && C[nv - 1][nv - 1] >= 0.0 && k <= 2) {
      Matrix7 r{};
      for (int i = 0; i < nv; ++i)
        for (int j = 0; j < nv; ++j) r[i][j] = C[i][j] / std::sqrt(C[i][i] * C[j][j]);
      blank(units, unit);
      units.write(unit, kErrorsLine, " Correlation matrix");
      MATRIXWR(m, k, nv, r, units, unit);
    }
    blank(units, unit);
  }
}

void ELLIPS(int m, int k, int outputLevel, FileUnits& units, int unit, const Matrix7& C, double latitude,
            EllipseAxes& axes) {
  const int d = m >= 3 ? 3 : 2;  // position of the depth (0-based)
  const double c = kKmPerDegree;
  const double g = std::cos(latitude * kRadiansPerDegree);
  double v[3][3];
  // Rows and columns are scaled by c for latitude, c * g for longitude and 1 for depth, which puts
  // all entries in km squared. Without this the axes would mix degrees and km.
  v[0][0] = c * c * C[0][0];
  v[0][1] = v[1][0] = c * c * g * C[0][1];
  v[1][1] = (c * g) * (c * g) * C[1][1];
  v[0][2] = v[2][0] = c * C[0][d];
  v[1][2] = v[2][1] = c * g * C[1][d];
  v[2][2] = C[d][d];

  // For m >= 3 the dimension follows k: k = 3 gives 2 (no depth variable), k = 4 or more gives 3.
  // Methods 1 and 2 have no Ie, so k - 1 would be one too small and the value is set directly.
  int ne = std::min({k - 1, m, 3});
  if (m == 1) ne = 2;
  if (m == 2) ne = 3;

  if (outputLevel >= 4) {
    blank(units, unit);
    units.write(unit, kErrorsLine, " Ellipse Variance/covariance matrix");
    const int index[3] = {0, 1, d};
    if (ne == 3)
      units.write(unit, kEllipseHeader, kColumnLabels[0], kColumnLabels[1], kColumnLabels[3]);
    else
      units.write(unit, kEllipseHeader, kColumnLabels[0], kColumnLabels[1]);
    const char* rowLabels[3] = {kRowLabels[0], kRowLabels[1], kRowLabels[3]};
    for (int i = 0; i < ne; ++i) {
      double row[3];
      // The listing shows entries of C itself, with latitude and longitude in degrees, not the
      // km-scaled v.
      for (int j = 0; j < ne; ++j) row[j] = C[index[i]][index[j]];
      writeRow(units, unit, rowLabels[i], std::span<const double>(row, ne));
    }
    blank(units, unit);
  }

  // Eigenvalues in decreasing order of magnitude with unit eigenvectors (north, east, depth).
  ParameterMatrix vm(ne, ne);
  for (int i = 0; i < ne; ++i)
    for (int j = 0; j < ne; ++j) vm(i, j) = v[i][j];
  const SymmetricEigen eigen = symmetricEigen(vm);
  double lambda[3] = {0.0, 0.0, 0.0};
  double vec[3][3] = {};
  for (int j = 0; j < ne; ++j) {
    lambda[j] = eigen.values[j];
    // Eigenvectors are columns in eigen.vectors but rows in vec, so that axisOf can take one by
    // pointer.
    for (int i = 0; i < ne; ++i) vec[j][i] = eigen.vectors(i, j);
  }
  const int order[3] = {0, 1, 2};

  auto axisOf = [&](int j, int slot) {
    const double l = lambda[order[j]];
    double* e = vec[order[j]];
    // Also catches NaN.
    if (!(l >= 0.0)) {
      axes.axis[slot] = -1.0;
      axes.azimuth[slot] = 0.0;
      axes.plunge[slot] = 0.0;
      return;
    }
    double plunge = 0.0;
    if (ne == 3) {
      // An eigenvector's sign is arbitrary. Flipping it to a depth component <= 0 keeps the plunge
      // within 0 to 90 degrees, and the azimuth is unaffected because it is reduced modulo 180.
      if (e[2] > 0.0)
        for (int i = 0; i < 3; ++i) e[i] = -e[i];
      plunge = std::fmod(std::asin(-e[2]) / kRadiansPerDegree + 360.0, 360.0);
    }
    // theta runs anticlockwise from east, while the azimuth runs clockwise from north, hence 90 -
    // theta with full turns added to keep it positive. An axis due east has theta = 0: 450 becomes
    // 90, then 450 again, and modulo 180 gives 90.
    const double theta = std::atan2(e[0], e[1]) / kRadiansPerDegree;
    axes.axis[slot] = std::sqrt(l);
    axes.azimuth[slot] = std::fmod(std::fmod(450.0 - theta, 360.0) + 360.0, 180.0);
    axes.plunge[slot] = plunge;
  };
  // The minor axis of an ellipse goes into the last slot, where ellipseEccentricity looks for it,
  // and the middle slot is marked as not computed.
  if (ne == 2) {
    axisOf(0, 0);
    axes.axis[1] = -1.0;
    axes.azimuth[1] = 0.0;
    axes.plunge[1] = 0.0;
    axisOf(1, 2);
  } else {
    for (int j = 0; j < 3; ++j) axisOf(j, j);
  }
}

void MATRIXWR(int m, int k, int nv, const Matrix7& a, FileUnits& units, int unit) {
  // Labels of the model parameters in variable order.
  int labelIndex[6] = {0, 1, 2, 3, 4, 5};
  if (m < 3) labelIndex[2] = 3;  // method 2: the third variable is the depth
  const char* header[7];
  int n = 0;
  for (int j = 0; j < k; ++j) header[n++] = kColumnLabels[labelIndex[j]];
  // Runs at most once with the nv that ERRORS passes (k or k + 1). The arrays here hold up to 6
  // model parameters plus sigma.
  for (int j = k; j < nv; ++j) header[n++] = kColumnLabels[6];
  std::string headerText;
  for (int j = 0; j < n; ++j) headerText += header[j];
  units.write(unit, kErrorsLine, headerText);

  double row[7];
  for (int i = 0; i < k; ++i) {
    int c = 0;
    for (int j = 0; j < k; ++j) row[c++] = a[i][j];
    for (int j = k; j < nv; ++j) row[c++] = a[i][nv - 1];
    writeRow(units, unit, kRowLabels[labelIndex[i]], std::span<const double>(row, c));
  }
  // Sigma's row is written separately because its label is not among the model parameters in
  // labelIndex.
  if (nv > k) {
    int c = 0;
    for (int j = 0; j < k; ++j) row[c++] = a[nv - 1][j];
    row[c++] = a[nv - 1][nv - 1];
    writeRow(units, unit, kRowLabels[6], std::span<const double>(row, c));
  }
}

}  // namespace quelt
