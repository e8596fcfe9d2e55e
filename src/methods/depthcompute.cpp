/*
 * Estimates a source depth from isoseismal radii by bounded minimisation. DEPTHCOMPUTE copies the
 * coefficients and the usable classes into DepthData, from which the objectives read, so that
 * record must be filled before an inner routine runs. While classes are being added, MINDEPR
 * solves for the newest one alone; once all are in, MINDEPT fits one depth to the whole set and
 * ERRDEPT takes its uncertainty from the curvature there. MINDEPS and ERRDEP follow the same
 * pattern with the epicentral intensity as a second unknown.
 */
#include "methods/depthcompute.h"

#include <Eigen/Core>
#include <algorithm>
#include <cmath>

#include "platform/bounded_min.h"
#include "platform/fd_hessian.h"
#include "platform/file_units.h"
#include "platform/fortran_format.h"
#include "platform/linalg.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"

namespace quelt {

namespace {

constexpr double kLog10E = 0.4342944819032518;
constexpr double kStartDepth = 10.0;
constexpr double kMinDepth = 0.1;
constexpr double kMaxDepth = 250.0;
// Replaces log(0), which would be minus infinity and unusable for the minimiser. rmsFromObjective
// maps it back to an rms of 0, because the exponential underflows.
constexpr double kExactFit = -1e100;
constexpr int kJointFitClasses = 4;

const Format kClassFormat("(1X,F5.1,1X,F6.1,1X,I4,1X,2F7.2)");
// The 19 skipped columns equal the width of the intensity, radius and count fields of kClassFormat
// with their blanks, so the mean lands under the class depths.
const Format kSummaryFormat("(19X,3F7.2)");

// The evaluation limits are shared by the fits; the iteration limit is the caller's, 200 for a
// single class and 500 for the joint fits.
QuasiNewtonOptions fitOptions(int maxIterations) {
  QuasiNewtonOptions options;
  options.limits.maxIterations = maxIterations;
  options.limits.maxFunctionEvaluations = 800;
  options.limits.maxGradientEvaluations = 800;
  return options;
}

// Sum of squared intensity residuals of the classes for depth h and epicentral intensity ie.
double residualSum(const DepthData& data, double h, double ie) {
  double s = 0.0;
  for (int k = 0; k < data.depthClassCount; ++k) {
    const double r = std::sqrt(h * h + data.depthClassRadius[k] * data.depthClassRadius[k]);
    // Observed minus predicted intensity, zero when the class obeys the law exactly. It equals the
    // unsquared term of FCOVE times B, so the joint fit weighs misfits in intensity degrees.
    const double e = (data.depthClassIntensity[k] - ie) +
                     data.depthCoefB * (std::log10(r / h) + kLog10E * data.depthCoefA * (r - h));
    s += e * e;
  }
  return s;
}

// Despite the name, smaller is better: for normally distributed residuals of unknown variance this
// is the negative log-likelihood up to a constant. That is why the inverse of its second
// derivative can be read as a variance.
double logLikelihood(const DepthData& data, double h, double ie) {
  const double s = residualSum(data, h, ie);
  return s == 0.0 ? kExactFit : (data.depthClassCount / 2.0) * std::log(s);
}

// Undoes the logarithm: exp(2 fmin / ncl) is S again, so the result is sqrt(S / (ncl - 1)). With S
// = 0.12 and 4 classes that is sqrt(0.04) = 0.2. At least two classes are required, or the divisor
// is 0.
double rmsFromObjective(double fmin, int ncl) { return std::sqrt(std::exp(2.0 * fmin / ncl) / (ncl - 1.0)); }

// Uncertainty from a variance: -1 when negative; 999 when the variance is not a number or
// infinite (a flat or undefined curvature), which the library's inverse left undefined.
double uncertaintyOf(double variance) {
  if (std::isnan(variance) || std::isinf(variance)) return kMissing;
  return variance >= 0.0 ? std::sqrt(variance) : -1.0;
}

}  // namespace

double FCOVE(const DepthData& data, double h) {
  const int k = data.depthClassCount - 1;
  const double radius = data.depthClassRadius[k];
  const double r = std::sqrt(h * h + radius * radius);
  const double term = std::log10(r) - std::log10(h) + data.depthCoefA * kLog10E * (r - h) -
                      (data.depthIe - data.depthClassIntensity[k]) / data.depthCoefB;
  return term * term;
}

// With positive A and B the distance terms fall steadily as h grows, so there is at most one exact
// root. A class as strong as I0 or stronger has none, and its objective keeps falling towards the
// 250 km bound.
double MINDEPR(const DepthData& data) {
  Eigen::Matrix<double, 1, 1> start, lower, upper;
  start << kStartDepth;
  lower << kMinDepth;
  upper << kMaxDepth;
  const MinimizerResult fit =
      minimizeBounded([&data](Eigen::Ref<const Eigen::VectorXd> x) { return FCOVE(data, x[0]); }, start,
                      lower, upper, fitOptions(200));
  return fit.x[0];
}

double FCOVET(const DepthData& data, double h) { return logLikelihood(data, h, data.depthIe); }

void ERRDEPT(const DepthData& data, double h, double& variance, double& uncertainty) {
  auto objective = [&data](Eigen::Ref<const Eigen::VectorXd> x) { return FCOVET(data, x[0]); };
  Eigen::Matrix<double, 1, 1> x;
  x << h;
  const double f0 = objective(x);
  const ParameterMatrix hessian = finiteDifferenceHessian(objective, x, f0);
  // With one unknown the inverse is simply the reciprocal of the second derivative: a sharply
  // curved minimum gives a small variance, a flat one a large or undefined one.
  variance = invertGeneral(hessian)(0, 0);
  uncertainty = uncertaintyOf(variance);
}

void MINDEPT(const DepthData& data, double& depth, double& uncertainty, double& rms) {
  Eigen::Matrix<double, 1, 1> start, lower, upper;
  start << kStartDepth;
  lower << kMinDepth;
  upper << kMaxDepth;
  const MinimizerResult fit =
      minimizeBounded([&data](Eigen::Ref<const Eigen::VectorXd> x) { return FCOVET(data, x[0]); }, start,
                      lower, upper, fitOptions(500));
  depth = fit.x[0];
  double variance = 0.0;
  // Must follow the assignment of depth, since the curvature describes the uncertainty only at the
  // fitted minimum.
  ERRDEPT(data, depth, variance, uncertainty);
  rms = rmsFromObjective(fit.value, data.depthClassCount);
}

double FCOVES(const DepthData& data, double h, double ie) { return logLikelihood(data, h, ie); }

void MINDEPS(const DepthData& data, double& depth, double& depthUncertainty, double& ie,
             double& ieUncertainty, double& rms) {
  // The order of the unknowns, depth then intensity, has to match start, bounds and ERRDEP, which
  // reads the depth variance from element (0, 0) and the intensity variance from (1, 1).
  auto objective = [&data](Eigen::Ref<const Eigen::VectorXd> x) { return FCOVES(data, x[0], x[1]); };
  Eigen::Vector2d start(kStartDepth, data.depthIe);
  Eigen::Vector2d lower(kMinDepth, data.depthIe - 0.01);
  Eigen::Vector2d upper(kMaxDepth, data.depthIe + 0.01);
  const MinimizerResult fit = minimizeBounded(objective, start, lower, upper, fitOptions(500));
  depth = fit.x[0];
  ie = fit.x[1];
  rms = rmsFromObjective(fit.value, data.depthClassCount);
  Eigen::Matrix2d covariance;
  ERRDEP(data, depth, ie, covariance, depthUncertainty, ieUncertainty);
}

void ERRDEP(const DepthData& data, double h, double ie, Eigen::Matrix2d& covariance, double& depthUncertainty,
            double& ieUncertainty) {
  // Covariance: inverse of the finite-difference Hessian (symmetric by construction).
  auto objective = [&data](Eigen::Ref<const Eigen::VectorXd> x) { return FCOVES(data, x[0], x[1]); };
  const Eigen::Vector2d x(h, ie);
  const ParameterMatrix hessian = finiteDifferenceHessian(objective, x, objective(x));
  covariance = invertGeneral(hessian).topLeftCorner<2, 2>();
  depthUncertainty = uncertaintyOf(covariance(0, 0));
  ieUncertainty = uncertaintyOf(covariance(1, 1));
}

void DEPTHCOMPUTE(DepthData& data, const DepthInput& in, DepthResult& out, int outputLevel, FileUnits& units,
                  int unit) {
  // Stored even when nothing is computed, so the record carries the current coefficients and I0
  // either way.
  data.depthCoefA = in.coefA;
  data.depthCoefB = in.coefB;
  data.depthIe = in.epicentralIntensity;
  const bool report = outputLevel >= 2;
  if (in.compute) {
    out.rms = kMissing;
    data.depthClassCount = 0;
    if (report) {
      units.writeLine(unit, "");
      units.writeLine(unit, " Used data to compute depth by Musson (1996) method:");
      units.writeLine(unit, "");
      units.writeLine(unit, "   I      R      N   Depth    Res");
    }
    std::array<double, kDepthClasses> classDepth{};
    std::array<int, kDepthClasses> count{};
    double sum = 0.0, sumSquares = 0.0;
    // Limits the scan to the shortest input and to the array size, which also keeps
    // depthClassCount at 22 or less.
    const int scanned = std::min(
        {kDepthClasses, static_cast<int>(in.classRadius.size()), static_cast<int>(in.classIntensity.size())});
    for (int i = 0; i < scanned; ++i) {
      // Written as a negation so that a NaN radius is skipped along with zero and negative ones.
      // Skipped classes leave no gap, so k can lag behind i.
      if (!(in.classRadius[i] > 0.0)) continue;
      // The count is raised and the entry filled before MINDEPR runs, because FCOVE looks at the
      // last stored class. Calling it earlier would solve for the previous class.
      const int k = data.depthClassCount++;
      data.depthClassIntensity[k] = in.classIntensity[i];
      data.depthClassRadius[k] = in.classRadius[i];
      count[k] = i < static_cast<int>(in.classCount.size()) ? in.classCount[i] : 0;
      classDepth[k] = MINDEPR(data);
      sum += classDepth[k];
      sumSquares += classDepth[k] * classDepth[k];
    }
    const int ncl = data.depthClassCount;
    if (ncl >= 1 && report) {
      // Depths of 8 and 12 km give a mean of 10, a spread of sqrt(208 / 2 - 100) = 2 and an error
      // of the mean of 2 / sqrt(1) = 2. With no usable class this block is skipped, which avoids
      // dividing by zero.
      const double mean = sum / ncl;
      // Equal depths can leave a variance a rounding error below zero: that is a spread of 0.
      const double sd = std::sqrt(std::max(sumSquares / ncl - mean * mean, 0.0));
      for (int k = 0; k < ncl; ++k) {
        units.write(unit, kClassFormat, data.depthClassIntensity[k], data.depthClassRadius[k], count[k],
                    classDepth[k], mean - classDepth[k]);
      }
      // The error of the mean needs a second class: with one it is not computed (999).
      const double meanError = ncl > 1 ? sd / std::sqrt(ncl - 1.0) : kMissing;
      units.write(unit, kSummaryFormat, mean, sd, meanError);
    }
    out.depth = kMissing;
    out.uncertainty = kMissing;
    out.rms = kMissing;
    // Runs after the loop because the joint objective sums over every class stored so far. With
    // fewer than four the 999 values set just above remain.
    if (ncl >= kJointFitClasses) MINDEPT(data, out.depth, out.uncertainty, out.rms);
  }
  if (report) units.writeLine(unit, " ");
}

}  // namespace quelt
