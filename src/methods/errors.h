#pragma once
// Parameter errors of a location fit from the curvature of its objective, error ellipses and
// ellipsoids from the covariance, and the labelled matrix printout of the diagnostic report.
#include <array>
#include <span>

#include "platform/missing_value.h"
#include "run/location_data.h"

namespace quelt {

class FileUnits;
class TurnedFrame;

// 7 x 7 matrix of the fit variables (lat, lon, [Ie], [depth], [a], [b], [sigma]); only the
// leading nv x nv block is used. Element [i][j] is row i, column j.
using Matrix7 = std::array<std::array<double, 7>, 7>;

// Errors of the fitted parameters. latitude and longitude in km; an error that cannot be
// computed is 999 (negative variance, or above 998), except a and b, which keep -1 for a
// negative variance. a and b are written only for m5, m6 (b only for m6).
struct ParameterErrors {
  double latitude = kMissing;
  double longitude = kMissing;
  double intensity = kMissing;
  double depth = kMissing;
  double a = kMissing;
  double b = kMissing;
};

// Semi-axes (km), azimuths (degrees clockwise from north, [0, 180)) and plunges (degrees) of
// the first, second and last axis. An axis that cannot be computed is (-1, 0, 0); an ellipse
// has its second axis (-1, 0, 0).
struct EllipseAxes {
  std::array<double, 3> axis{-1.0, -1.0, -1.0};
  std::array<double, 3> azimuth{};
  std::array<double, 3> plunge{};
};

// Eccentricity sqrt(1 - minor^2 / major^2) of an ellipse (semi-axes in slots 1 and 3, slot 2
// unused) or an ellipsoid (all three slots), however long its semi-axes; 999 unless every semi-axis
// of the figure was computed (above 0). An ellipsoid whose medium axis was not computed (a
// covariance with a negative eigenvalue) is no ellipsoid: its major and minor axes give none.
double ellipseEccentricity(const std::array<double, 3>& axis, bool ellipsoid);

// Covariance C := inverse of the Hessian of the method's objective at x (locationHessian),
// and the errors from its diagonal. The Hessian evaluations write trial depths into
// data.currentDepth (the caller sets it afterwards). Reports on `unit`: " Hessian matrix
// error  : " at outputLevel >= 2 when a main variance is negative; the matrices at >= 4.
// Entries of C outside the leading block keep their values. Never throws.
// With a turned frame (`turned` not null) the data points of `data` and the latitude and longitude
// of x are the frame's: the Hessian and C are carried over to the globe's latitude and longitude at
// the place of x (TurnedFrame::globeDerivatives), and the errors and the report are the globe's.
void ERRORS(LocationData& data, int m, int k, int outputLevel, FileUnits& units, int unit,
            std::span<const double> x, Matrix7& C, ParameterErrors& errors,
            const TurnedFrame* turned = nullptr);

// Error ellipse (m1, m3) or ellipsoid (m2, m4..m6) of the epicentre (and depth) from C, in km,
// at the fitted latitude (degrees). m = 3, k = 3 always gives the horizontal ellipse.
// With outputLevel >= 4 the covariance block is listed on `unit`.
void ELLIPS(int m, int k, int outputLevel, FileUnits& units, int unit, const Matrix7& C, double latitude,
            EllipseAxes& axes);

// Prints the leading block of a matrix of the fit variables with its labels (nv variables, k of
// them model parameters, sigma last).
void MATRIXWR(int m, int k, int nv, const Matrix7& a, FileUnits& units, int unit);

// Hessian of the method's objective at x, nv x nv: central differences of its analytic gradient
// (2 nv gradients; the value fx at x is not needed). Probes lie on both sides of x, also beyond the
// bounds of the fit.
void locationHessian(LocationData& data, int m, int nv, std::span<const double> x, double fx, Matrix7& h);

}  // namespace quelt
