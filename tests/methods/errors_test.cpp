/*
 * Checks ELLIPS, ERRORS, MATRIXWR, ellipseEccentricity and locationHessian against values worked
 * out by hand or by a second numerical route. The ellipse tests feed covariances with known axes
 * straight into ELLIPS, while most ERRORS tests start from fitted(), which builds a synthetic
 * quake, weights it and runs MAXLIK, and then hand data, method and solution to ERRORS to fill a
 * covariance and the parameter errors. What ties them together is the variable order: latitude,
 * longitude, intensity, depth, a, b, leaving out those the method lacks, with sigma last when the
 * likelihood flag is 1. Depth is therefore at index 2 for method 2 and at index 3 from method 4
 * up. ReportCapture collects the printed lines for comparison.
 */
#include "methods/errors.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "methods/likel_sim6.h"
#include "methods/maxlik.h"
#include "methods/turned_frame.h"
#include "methods/wgtdis.h"
#include "platform/fd_hessian.h"
#include "platform/linalg.h"
#include "support/angles.h"
#include "support/report_capture.h"
#include "support/synthetic_quake.h"

namespace quelt {
namespace {

using test::kKmPerDegree;

using quelt::testing::ReportCapture;

// Covariance (degrees, km) whose km-covariance at latitude 0 is v (north, east[, depth]); the
// depth at variable d.
Matrix7 covarianceFor(const double v[3][3], int d) {
  // The matrix starts at zero, so variables that are not placed below, such as intensity when d is
  // 3, carry no variance and no correlation.
  Matrix7 C{};
  // Two horizontal indices divide by the square of the kilometres per degree, a horizontal and a
  // depth index divide once, and depth stays in km. No cosine is applied to the east terms, which
  // is why the result fits latitude 0 only.
  C[0][0] = v[0][0] / (kKmPerDegree * kKmPerDegree);
  C[0][1] = C[1][0] = v[0][1] / (kKmPerDegree * kKmPerDegree);
  C[1][1] = v[1][1] / (kKmPerDegree * kKmPerDegree);
  C[0][d] = C[d][0] = v[0][2] / kKmPerDegree;
  C[1][d] = C[d][1] = v[1][2] / kKmPerDegree;
  C[d][d] = v[2][2];
  return C;
}

// The expected axes are square roots of the eigenvalues of v. For "north-east", {{2, 1}, {1, 2}}
// has eigenvalues 3 and 1, so the major semi-axis is sqrt(3) along the diagonal, at 45 degrees
// from north.
TEST(Ellips, AzimuthOfTheMajorAxis) {
  struct Case {
    const char* name;
    double v[3][3];
    double azimuth;
    double major;
  };
  const Case cases[] = {
      {"east", {{1, 0, 0}, {0, 4, 0}, {0, 0, 0}}, 90, 2},
      {"north-east", {{2, 1, 0}, {1, 2, 0}, {0, 0, 0}}, 45, std::sqrt(3.0)},
      {"north-west", {{2, -1, 0}, {-1, 2, 0}, {0, 0, 0}}, 135, std::sqrt(3.0)},
      {"north-south", {{9, 0, 0}, {0, 1, 0}, {0, 0, 0}}, 0, 3},
  };
  for (const auto& cs : cases) {
    ReportCapture report;
    EllipseAxes axes;
    // Method 3 has no depth variable, so ELLIPS yields an ellipse although the helper is given a
    // depth index.
    ELLIPS(3, 3, 1, report.units(), report.unit(), covarianceFor(cs.v, 3), 0.0, axes);
    EXPECT_NEAR(axes.axis[0], cs.major, 1e-9) << cs.name;
    // An axis has no sense of direction, so 0 and 180 degrees are the same azimuth. Adding 1e-9
    // before the fmod carries a result rounded to just below 180 over to about 0, which the
    // "north-south" case expects.
    EXPECT_NEAR(std::fmod(axes.azimuth[0] + 1e-9, 180.0), cs.azimuth, 1e-6) << cs.name;
    EXPECT_GE(axes.azimuth[0], 0.0);
    EXPECT_LT(axes.azimuth[0], 180.0);
    // An ellipse: the second triple is missing, the minor axis is last.
    EXPECT_EQ(axes.axis[1], -1.0);
    EXPECT_EQ(axes.azimuth[1], 0.0);
    EXPECT_EQ(axes.plunge[1], 0.0);
    EXPECT_EQ(axes.plunge[0], 0.0);
    EXPECT_EQ(axes.plunge[2], 0.0);
    // The minor axis is perpendicular to the major one. With the major at 90 the minor is at 0,
    // and 0 + 90 matches; with the major at 0 the minor is at 90, and 180 wraps to 0.
    EXPECT_NEAR(std::fmod(axes.azimuth[2] + 90.0, 180.0), std::fmod(axes.azimuth[0], 180.0), 1e-6) << cs.name;
  }
}

// Builds a covariance from chosen eigenvectors and eigenvalues, so that ELLIPS has to recover
// them. The semi-axes are 3, 2 and 1, the roots of 9, 4 and 1. The plunges follow from the depth
// components: asin(1/2) = 30 for e1, 0 for e2 and asin(sqrt3/2) = 60 for e3, positive because
// depth grows downward.
TEST(Ellips, EllipsoidPlungesPointDown) {
  // Axes (north, east, depth): e1 = (sqrt3/2, 0, 1/2) with 9, e2 = east with 4,
  // e3 = (-1/2, 0, sqrt3/2) with 1.
  const double s3 = std::sqrt(3.0) / 2;
  const double e[3][3] = {{s3, 0, 0.5}, {0, 1, 0}, {-0.5, 0, s3}};
  const double l[3] = {9, 4, 1};
  // Sum of l * e * e^T over the three axes. For instance v[0][0] = 9 * 0.75 + 1 * 0.25 = 7 and
  // v[2][2] = 9 * 0.25 + 1 * 0.75 = 3. The sum needs v to start at zero.
  double v[3][3] = {};
  for (int a = 0; a < 3; ++a)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) v[i][j] += l[a] * e[a][i] * e[a][j];
  for (int m : {2, 4, 5, 6}) {
    // Method 2 has no intensity, so its depth is variable 2 and k is 3; for the other methods
    // listed depth is variable 3 and k equals the method number.
    const int d = m >= 3 ? 3 : 2;
    ReportCapture report;
    EllipseAxes axes;
    ELLIPS(m, m == 2 ? 3 : m, 1, report.units(), report.unit(), covarianceFor(v, d), 0.0, axes);
    EXPECT_NEAR(axes.axis[0], 3.0, 1e-9) << m;
    EXPECT_NEAR(axes.axis[1], 2.0, 1e-9);
    EXPECT_NEAR(axes.axis[2], 1.0, 1e-9);
    EXPECT_NEAR(axes.plunge[0], 30.0, 1e-6);
    EXPECT_NEAR(axes.plunge[1], 0.0, 1e-6);
    EXPECT_NEAR(axes.plunge[2], 60.0, 1e-6);
    EXPECT_NEAR(std::fmod(axes.azimuth[0] + 1e-9, 180.0), 0.0, 1e-6);
    EXPECT_NEAR(axes.azimuth[1], 90.0, 1e-6);
  }
}

// An eigenvalue of -1 has no real square root, so that axis is reported as -1 with azimuth and
// plunge 0, while the valid one still comes out as sqrt(4) = 2.
TEST(Ellips, NegativeEigenvalueGivesAMissingAxis) {
  const double v[3][3] = {{4, 0, 0}, {0, -1, 0}, {0, 0, 0}};
  ReportCapture report;
  EllipseAxes axes;
  ELLIPS(1, 2, 1, report.units(), report.unit(), covarianceFor(v, 2), 0.0, axes);
  EXPECT_NEAR(axes.axis[0], 2.0, 1e-12);
  EXPECT_EQ(axes.axis[2], -1.0);
  EXPECT_EQ(axes.azimuth[2], 0.0);
  EXPECT_EQ(axes.plunge[2], 0.0);
}

// The eccentricity of a figure needs every one of its semi-axes: the two of an ellipse (its slot 2
// is -1 by design), the three of an ellipsoid. A semi-axis of 998 km or more counts like any other.
TEST(EllipseEccentricity, OnlyFromEverySemiAxisOfTheFigure) {
  // The value comes from the major and minor semi-axes alone: sqrt(1 - (3/5)^2) = 0.8 with or
  // without a medium axis. For an ellipsoid the medium one must still be present, so -1 or NaN
  // there gives 999.
  struct Case {
    std::array<double, 3> axis;
    bool ellipsoid;
    double eccentricity;  // 999: none
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {{5.0, -1.0, 3.0}, false, 0.8},           // an ellipse
      {{5.0, 4.0, 3.0}, true, 0.8},             // an ellipsoid
      {{5.0, 5.0, 5.0}, true, 0.0},             // a sphere
      {{1019.7, 500.0, 88.83}, true, 0.99620},  // beyond 998 km: computed
      {{1019.7, -1.0, 88.83}, true, 999.0},     // the medium axis not computed
      {{-1.0, 4.0, 3.0}, true, 999.0},          // the major one
      {{5.0, 4.0, -1.0}, true, 999.0},          // the minor one
      {{5.0, -1.0, 0.0}, false, 999.0},         // a minor axis of 0
      {{-1.0, -1.0, 3.0}, false, 999.0},
      {{nan, 4.0, 3.0}, true, 999.0},
      {{5.0, nan, 3.0}, true, 999.0},
  };
  for (const Case& c : cases) {
    const double e = ellipseEccentricity(c.axis, c.ellipsoid);
    // 999 is a marker and not a computed number, so it is compared exactly; real eccentricities
    // get a tolerance that suits the five decimals of the table.
    if (c.eccentricity == 999.0) {
      EXPECT_EQ(e, 999.0) << c.axis[0] << " " << c.axis[1] << " " << c.axis[2];
    } else {
      EXPECT_NEAR(e, c.eccentricity, 5e-6) << c.axis[0] << " " << c.axis[1] << " " << c.axis[2];
    }
  }
}

// The standard deviations are 0.001 degrees north and 0.01 degrees east, the latter 1.11195 km at
// the equator. At latitude 60 a degree of longitude shrinks by cos(60) = 0.5, to about 0.556 km,
// which is still longer than the 0.111 km north, so the major axis stays at azimuth 90.
TEST(Ellips, LatitudeScalesTheEastAxis) {
  Matrix7 C{};
  C[0][0] = 1e-6;
  C[1][1] = 1e-4;
  ReportCapture report;
  EllipseAxes equator;
  EllipseAxes north;
  ELLIPS(3, 3, 1, report.units(), report.unit(), C, 0.0, equator);
  ELLIPS(3, 3, 1, report.units(), report.unit(), C, 60.0, north);
  EXPECT_NEAR(equator.axis[0], 1.11195, 1e-9);
  EXPECT_NEAR(north.axis[0], 0.5 * 1.11195, 1e-9);
  EXPECT_NEAR(north.azimuth[0], 90.0, 1e-9);
}

// A fitted synthetic earthquake in the record, for the error tests.
struct Fitted {
  // The fit belongs to this data: ERRORS needs both together, since it takes the curvature of the
  // data's objective at fit.x.
  LocationData data;
  MaxlikResult fit;
};

Fitted fitted(int method, int flag) {
  using namespace quelt::testing;
  SyntheticOptions opt;
  opt.count = 150;
  opt.seed = 11;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  Fitted f;
  // Selects the objective, and with it the number of variables: 1 adds sigma after the k variables
  // of the method, 0 is least squares without it.
  f.data.likelihoodFlag = flag;
  f.data.mdpCount = static_cast<int>(q.intensity.size());
  f.data.referenceIntensity = 9.0;
  std::vector<double> d(q.intensity.size());
  for (int i = 0; i < f.data.mdpCount; ++i) {
    f.data.mdpLatitude[i] = q.latitude[i];
    f.data.mdpLongitude[i] = q.longitude[i];
    // The data hold decrements from the reference intensity and not intensities: a point of
    // intensity 6 is stored as 3.
    f.data.mdpDecrement[i] = 9.0 - q.intensity[i];
    d[i] = DISTGEO(43.02, 13.03, q.latitude[i], q.longitude[i]);
  }
  // The weights depend on distances from the start epicentre, so d has to be filled first, and the
  // weights have to be in place before MAXLIK runs.
  WGTDIS(1, f.data.mdpCount, d, f.data.mdpWeight);
  MaxlikStart s;
  s.method = method;
  // k counts the variables without sigma: latitude and longitude for method 1, with depth added
  // for method 2 and intensity for method 3. From method 4 up it equals the method number.
  s.k = method == 1 ? 2 : method == 2 ? 3 : method;
  s.latitude = 43.02;
  s.longitude = 13.03;
  s.intensity = 9.0;
  f.fit = MAXLIK(f.data, s);
  return f;
}

// Errors that a method does not estimate must be recognisable: intensity and depth then read 998
// or more, whereas a and b keep what the caller had put there.
TEST(Errors, WhichErrorsEachMethodWrites) {
  struct Case {
    int method;
    bool intensity, depth, a, b;
  };
  const Case cases[] = {{1, false, false, false, false}, {2, false, true, false, false},
                        {3, true, false, false, false},  {4, true, true, false, false},
                        {5, true, true, true, false},    {6, true, true, true, true}};
  for (int flag : {0, 1}) {
    for (const auto& cs : cases) {
      Fitted f = fitted(cs.method, flag);
      const int k = cs.method == 1 ? 2 : cs.method == 2 ? 3 : cs.method;
      ReportCapture report;
      Matrix7 C{};
      ParameterErrors e;
      // Values that no standard error can take, so any change shows that ERRORS wrote the field.
      e.a = -55.0;  // caller's values
      e.b = -66.0;
      ERRORS(f.data, cs.method, k, 1, report.units(), report.unit(), f.fit.x, C, e);
      // The covariance is in degrees and the reported errors are in km, hence the factor per
      // degree, and for longitude also the cosine of the fitted latitude.
      EXPECT_NEAR(e.latitude, std::sqrt(C[0][0]) * test::kKmPerDegree, 1e-9);
      EXPECT_NEAR(e.longitude,
                  std::sqrt(C[1][1]) * test::kKmPerDegree * std::cos(f.fit.x[0] * test::kRadiansPerDegree),
                  1e-9);
      EXPECT_LT(e.latitude, 20.0) << cs.method;
      EXPECT_EQ(e.intensity < 998.0, cs.intensity) << cs.method << " flag " << flag;
      EXPECT_EQ(e.depth < 998.0, cs.depth) << cs.method << " flag " << flag;
      EXPECT_EQ(e.a != -55.0, cs.a);
      EXPECT_EQ(e.b != -66.0, cs.b);
      if (cs.depth) {
        const int d = cs.method == 2 ? 2 : 3;
        EXPECT_NEAR(e.depth, std::sqrt(C[d][d]), 1e-12);
      }
      // C is the inverse of a symmetric matrix: symmetric to rounding.
      const int nv = flag == 1 ? k + 1 : k;
      // The tolerance scales with both standard deviations because the variables have different
      // units; one absolute bound would be too loose for some pairs and too tight for others.
      for (int i = 0; i < nv; ++i)
        for (int j = 0; j < i; ++j)
          EXPECT_NEAR(C[i][j], C[j][i], 1e-9 * std::sqrt(std::fabs(C[i][i] * C[j][j])));
      EXPECT_TRUE(report.lines().empty());
    }
  }
}

// Multiplies the covariance by a Hessian computed separately at the same point and expects the
// identity. Method 4 with the likelihood flag has 4 + 1 = 5 variables, so the leading 5 by 5 block
// is the one in use.
TEST(Errors, CovarianceIsTheInverseHessian) {
  Fitted f = fitted(4, 1);
  Matrix7 h{};
  const double fx = locationObjective(f.data, 4, 5, std::span<const double>(f.fit.x.data(), 5));
  locationHessian(f.data, 4, 5, f.fit.x, fx, h);
  ReportCapture report;
  Matrix7 C{};
  ParameterErrors e;
  ERRORS(f.data, 4, 4, 1, report.units(), report.unit(), f.fit.x, C, e);
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      double p = 0.0;
      for (int l = 0; l < 5; ++l) p += C[i][l] * h[l][j];
      EXPECT_NEAR(p, i == j ? 1.0 : 0.0, 1e-6) << i << "," << j;
    }
  // Entries outside the leading block keep their values.
  C[6][6] = 42.0;
  ERRORS(f.data, 4, 4, 1, report.units(), report.unit(), f.fit.x, C, e);
  EXPECT_EQ(C[6][6], 42.0);
}

// A fit seen in a turned frame (the points and the solution turned about a centre 40 km away) has
// the same curvature in its own degrees: ERRORS carries its covariance back to the globe's degrees,
// where the errors and the error ellipse are those of ERRORS in the globe's frame itself.
TEST(Errors, ACovarianceTakenInATurnedFrameIsTheGlobes) {
  for (int method : {1, 4}) {
    SCOPED_TRACE(method);
    Fitted f = fitted(method, 1);
    const int k = method == 1 ? 2 : 4;
    ReportCapture report;
    Matrix7 plain{};
    ParameterErrors plainErrors;
    // This call must come before the points are turned below, because the loop overwrites their
    // coordinates in f.data.
    ERRORS(f.data, method, k, 1, report.units(), report.unit(), f.fit.x, plain, plainErrors);
    const TurnedFrame frame(43.3, 13.2);
    // Copies the whole solution so that intensity, depth and sigma carry over; the turn replaces
    // just the first two entries.
    std::array<double, 7> x = f.fit.x;
    frame.turn(f.fit.x[0], f.fit.x[1], x[0], x[1]);
    for (int i = 0; i < f.data.mdpCount; ++i)
      frame.turn(f.data.mdpLatitude[i], f.data.mdpLongitude[i], f.data.mdpLatitude[i],
                 f.data.mdpLongitude[i]);
    Matrix7 turned{};
    ParameterErrors turnedErrors;
    ERRORS(f.data, method, k, 1, report.units(), report.unit(), x, turned, turnedErrors, &frame);
    EXPECT_NEAR(turnedErrors.latitude, plainErrors.latitude, 1e-4 * plainErrors.latitude);
    EXPECT_NEAR(turnedErrors.longitude, plainErrors.longitude, 1e-4 * plainErrors.longitude);
    // A negative tolerance would make the comparison fail even for equal values, so the absolute
    // value guards against a marker below zero.
    EXPECT_NEAR(turnedErrors.intensity, plainErrors.intensity, 1e-4 * std::abs(plainErrors.intensity));
    EXPECT_NEAR(turnedErrors.depth, plainErrors.depth, 1e-4 * std::abs(plainErrors.depth));
    for (int i = 0; i < k + 1; ++i)
      for (int j = 0; j < k + 1; ++j)
        EXPECT_NEAR(turned[i][j], plain[i][j], 1e-4 * std::sqrt(plain[i][i] * plain[j][j])) << i << "," << j;
    EllipseAxes a, b;
    // Both calls take the latitude of the globe's frame, since the covariance from the turned fit
    // has already been carried back to it.
    ELLIPS(method, k, 1, report.units(), report.unit(), plain, f.fit.x[0], a);
    ELLIPS(method, k, 1, report.units(), report.unit(), turned, f.fit.x[0], b);
    // Slot 1 is left out because for method 1 it is the missing axis: its -1 would also turn the
    // relative tolerance negative.
    for (int i : {0, 2}) {
      EXPECT_NEAR(b.axis[i], a.axis[i], 1e-4 * a.axis[i]);
      // Azimuths are compared modulo 180, as 179.999 and 0.001 describe nearly the same axis: the
      // difference of -179.998 has a remainder of 0.002.
      EXPECT_NEAR(std::remainder(b.azimuth[i] - a.azimuth[i], 180.0), 0.0, 0.01);
    }
  }
}

// The Hessian of ERRORS comes from central differences of the analytic gradient: at the fits of
// every method and both objectives it is closer to the curvature (a reference from gradient
// differences extrapolated to step 0) than the central differences of the values were, and the
// standard errors from it are within 3e-5 of the reference's.
TEST(Errors, HessianFromTheGradientIsCloserThanFromTheValues) {
  for (int flag : {0, 1}) {
    for (int method = 1; method <= 6; ++method) {
      Fitted f = fitted(method, flag);
      const int k = method == 1 ? 2 : method == 2 ? 3 : method;
      const int nv = flag == 1 ? k + 1 : k;
      ParameterVector x(nv);
      for (int i = 0; i < nv; ++i) x[i] = f.fit.x[i];
      auto value = [&](Eigen::Ref<const Eigen::VectorXd> p) {
        return locationObjective(f.data, method, nv, std::span<const double>(p.data(), nv));
      };
      auto gradientAt = [&](ParameterVector p) {
        std::array<double, 7> g{};
        locationObjectiveGradient(f.data, method, nv, std::span<const double>(p.data(), nv), g);
        // The explicit ParameterVector copies the numbers out of g, which is local; returning the
        // bare Map would leave a view of a dead array.
        return ParameterVector(Eigen::Map<const Eigen::VectorXd>(g.data(), nv));
      };
      auto central = [&](double scale) {
        ParameterMatrix h(nv, nv);
        for (int i = 0; i < nv; ++i) {
          ParameterVector up = x, down = x;
          // The step is relative for large variables and absolute below 1: at scale 1e-6 a
          // latitude of 43 moves by 4.3e-5 degrees.
          up[i] += scale * std::max(std::abs(x[i]), 1.0);
          // Steps down by the distance that up really moved after rounding, and the next line
          // divides by the actual gap, so rounding of the step does not enter the quotient.
          down[i] -= up[i] - x[i];
          h.col(i) = (gradientAt(up) - gradientAt(down)) / (up[i] - down[i]);
        }
        // Column i uses the step of variable i, so h(i, j) and h(j, i) differ slightly; averaging
        // them restores the symmetry of a Hessian.
        return ParameterMatrix(0.5 * (h + h.transpose()));
      };
      // The error of a central difference grows with the square of the step: if it is c at 1e-6 it
      // is about 4c at 2e-6, and (4c - 4c) / 3 cancels it.
      const ParameterMatrix reference = (4.0 * central(1e-6) - central(2e-6)) / 3.0;
      const ParameterMatrix fromValues = finiteDifferenceHessian(value, x, value(x));
      Matrix7 h{};
      locationHessian(f.data, method, nv, f.fit.x, value(x), h);
      double errorValues = 0.0, errorGradient = 0.0;
      for (int i = 0; i < nv; ++i)
        for (int j = 0; j < nv; ++j) {
          // Dividing by the diagonal curvatures makes the error free of units, so one bound serves
          // entries for degrees, km and intensity alike.
          const double scale = std::sqrt(std::abs(reference(i, i) * reference(j, j)));
          errorValues = std::max(errorValues, std::abs(fromValues(i, j) - reference(i, j)) / scale);
          errorGradient = std::max(errorGradient, std::abs(h[i][j] - reference(i, j)) / scale);
        }
      // Points at 0.5 km from the epicentre, 4 km deep: the values' steps of 0.5 km leave up to
      // 0.7% errors, the gradient's of 30 m about 1e-5.
      EXPECT_LT(errorGradient, 3e-5) << "method " << method << " flag " << flag;
      EXPECT_LT(errorGradient, 0.05 * errorValues) << "method " << method << " flag " << flag;
      ReportCapture report;
      Matrix7 C{};
      ParameterErrors e;
      ERRORS(f.data, method, k, 1, report.units(), report.unit(), f.fit.x, C, e);
      // ERRORS inverts its own Hessian, so the reference has to be inverted too before the
      // standard errors can be compared.
      const ParameterMatrix covariance = invertGeneral(reference);
      for (int i = 0; i < nv; ++i)
        EXPECT_NEAR(std::sqrt(C[i][i]), std::sqrt(covariance(i, i)), 3e-5 * std::sqrt(covariance(i, i)))
            << "method " << method << " flag " << flag << " variable " << i;
    }
  }
}

// Evaluates ERRORS at a hand-picked point without any fit, to reach the branch where variances are
// negative and have no square root. The message about it depends on the print level.
TEST(Errors, NegativeVariancesAtAPointFarFromTheMinimum) {
  // Least squares, method 6, away from the data's minimum: the Hessian is indefinite there.
  using namespace quelt::testing;
  SyntheticOptions opt;
  opt.count = 40;
  opt.seed = 3;
  const SyntheticQuake q = makeSyntheticQuake(SyntheticSource{}, opt);
  LocationData data;
  data.likelihoodFlag = 0;
  data.mdpCount = static_cast<int>(q.intensity.size());
  data.referenceIntensity = 9.0;
  for (int i = 0; i < data.mdpCount; ++i) {
    data.mdpLatitude[i] = q.latitude[i];
    data.mdpLongitude[i] = q.longitude[i];
    data.mdpDecrement[i] = 9.0 - q.intensity[i];
    // Equal weights that add up to 1, so no distances and no WGTDIS call are needed here.
    data.mdpWeight[i] = 1.0 / data.mdpCount;
  }
  const std::array<double, 7> x{43.3, 13.3, 9.0, 10.0, 0.1, 1.0, 0.0};
  for (int level : {1, 2}) {
    ReportCapture report;
    Matrix7 C{};
    ParameterErrors e;
    ERRORS(data, 6, 6, level, report.units(), report.unit(), x, C, e);
    // These are the premise of the test: variances of latitude, a and b. ASSERT stops here if the
    // point no longer gives negative ones, as the expectations below would then mean nothing.
    ASSERT_LT(C[0][0], 0.0);
    ASSERT_LT(C[4][4], 0.0);
    ASSERT_LT(C[5][5], 0.0);
    // The main errors become 999; a and b keep -1.
    EXPECT_EQ(e.latitude, 999.0);
    EXPECT_EQ(e.a, -1.0);
    EXPECT_EQ(e.b, -1.0);
    const std::vector<std::string> lines = report.lines();
    // Level 1 stays silent, and level 2 adds exactly one line, although several variances are
    // negative.
    if (level == 1) {
      EXPECT_TRUE(lines.empty());
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{" Hessian matrix error  : "});
    }
  }
}

// The entries encode their position, so a listing that picks a wrong row or column shows it:
// a[1][3] = 20 + 3 + 0.5 = 23.5. The diagonal is lowered by 100 to get negative numbers, a[0][0] =
// 10.5 - 100 = -89.5. The matrix is deliberately not symmetric, which would expose a swap of rows
// and columns.
Matrix7 sampleMatrix() {
  Matrix7 a{};
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) a[i][j] = (i + 1) * 10.0 + j + 0.5 - (i == j ? 100.0 : 0.0);
  // The replaced entries exercise the number format: very small and very large values switch to an
  // exponent, and zero prints as 0.000.
  a[0][1] = 1e-5;
  a[1][0] = -2.5e-7;
  a[3][3] = 123456.0;
  a[2][2] = 0.0;
  return a;
}

// Both calls print the same 4 by 4 block, so only the labels differ. With k = 3 and 4 variables
// the extra last one is sigma; with k = 4 there is none, and row 2 is Ie for method 4 where it was
// Dep for method 2.
TEST(Matrixwr, LabelsFollowTheMethodAndSigmaIsLast) {
  ReportCapture report;
  const Matrix7 a = sampleMatrix();
  MATRIXWR(2, 3, 4, a, report.units(), report.unit());  // m2 with sigma
  MATRIXWR(4, 4, 4, a, report.units(), report.unit());  // m4 least squares
  const std::vector<std::string> expected = {
      "        Lat        Lon        Dep        sig",
      "Lat   -89.50     0.1000E-04  12.50      13.50    ",
      "Lon   -.2500E-06 -78.50      22.50      23.50    ",
      "Dep    30.50      31.50      0.000      33.50    ",
      "sig    40.50      41.50      42.50     0.1235E+06",
      "        Lat        Lon         Ie        Dep",
      "Lat   -89.50     0.1000E-04  12.50      13.50    ",
      "Lon   -.2500E-06 -78.50      22.50      23.50    ",
      "Ie     30.50      31.50      0.000      33.50    ",
      "Dep    40.50      41.50      42.50     0.1235E+06",
  };
  EXPECT_EQ(report.lines(), expected);
}

// The listing holds the rows and columns the ellipsoid uses, 0, 1 and 3 for method 4, skipping
// intensity at index 2. Thus the Lat row ends in a[0][3] = 13.50 and the Dep row starts with
// a[3][0] = 40.50. The entries appear as passed in, before any conversion to km.
TEST(Ellips, CovarianceListingAtLevelFour) {
  ReportCapture report;
  EllipseAxes axes;
  ELLIPS(4, 4, 4, report.units(), report.unit(), sampleMatrix(), 0.0, axes);
  ELLIPS(3, 3, 2, report.units(), report.unit(), sampleMatrix(), 0.0, axes);  // nothing at level 2
  const std::vector<std::string> expected = {
      "",
      " Ellipse Variance/covariance matrix",
      "        Lat        Lon        Dep",
      "Lat   -89.50     0.1000E-04  13.50    ",
      "Lon   -.2500E-06 -78.50      23.50    ",
      "Dep    40.50      41.50     0.1235E+06",
      "",
  };
  EXPECT_EQ(report.lines(), expected);
}

}  // namespace
}  // namespace quelt
