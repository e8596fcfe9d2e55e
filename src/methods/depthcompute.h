#pragma once
// Hypocentral depth from the radii of the isoseismals (the report names it the "Musson (1996)
// method"). Every class with a positive radius R and intensity I ties the depth h to
//   I0 - I = B [ log10(r / h) + A c (r - h) ],  r = sqrt(h^2 + R^2),  c = log10(e),
// with the epicentral intensity I0 and the coefficients A, B of the MUSSONDEP card. Each class is
// solved by itself (reported only); with four or more classes one depth is fitted to all of them
// by least squares (a bounded 1-variable fit in [0.1, 250] km from 10 km), its uncertainty taken
// from the curvature of the objective and the rms of the intensity residuals returned.
//
// DepthData is the record through which the objectives get their data; DEPTHCOMPUTE fills it.

#include <Eigen/Core>
#include <array>
#include <span>

#include "platform/missing_value.h"

namespace quelt {

class FileUnits;

inline constexpr int kDepthClasses = 22;

struct DepthData {
  std::array<double, kDepthClasses> depthClassIntensity{};  // selected classes, in order
  std::array<double, kDepthClasses> depthClassRadius{};     // km
  double depthCoefA = 0.0061;
  double depthCoefB = 3.2761;
  double depthIe = 0.0;     // epicentral intensity I0
  int depthClassCount = 0;  // NCL, 0 to 22
};

struct DepthInput {
  double epicentralIntensity = 0.0;        // I0
  bool compute = true;                     // nothing is computed (outputs untouched) when false
  std::span<const double> classIntensity;  // 22 class intensities
  std::span<const double> classRadius;     // 22 isoseismal radii, km; positive = selected
  std::span<const int> classCount;         // 22 data counts, printed only
  double coefA = 0.0061;
  double coefB = 3.2761;
};

struct DepthResult {
  double depth = kMissing;        // km, joint fit (999 with fewer than four classes)
  double uncertainty = kMissing;  // km, from the Hessian; -1 for a negative variance; 999 when the
                                  // curvature is zero or not a number
  double rms = kMissing;          // intensity degrees
};

// The report (heading, one line per class, summary line) goes to `unit` at `outputLevel` 2 and up.
// The summary line holds the mean of the one-class depths, their spread and the error of the mean,
// which needs two classes (999 with one).
void DEPTHCOMPUTE(DepthData& data, const DepthInput& in, DepthResult& out, int outputLevel, FileUnits& units,
                  int unit);

// The inner routines, on the classes held in `data`.
// One-class objective of the class added last, and its minimiser.
double FCOVE(const DepthData& data, double h);
double MINDEPR(const DepthData& data);
// Joint objective (NCL / 2) ln S over all classes (-1e100 for an exact fit), its minimiser with
// the uncertainty and rms, and the uncertainty alone.
double FCOVET(const DepthData& data, double h);
void MINDEPT(const DepthData& data, double& depth, double& uncertainty, double& rms);
void ERRDEPT(const DepthData& data, double h, double& variance, double& uncertainty);
// Variant that also frees the epicentral intensity within I0 +- 0.01 (not used by the driver).
double FCOVES(const DepthData& data, double h, double ie);
void MINDEPS(const DepthData& data, double& depth, double& depthUncertainty, double& ie,
             double& ieUncertainty, double& rms);
// Covariance of (h, Ie) of the variant at (h, ie) and the two uncertainties taken from it.
void ERRDEP(const DepthData& data, double h, double ie, Eigen::Matrix2d& covariance, double& depthUncertainty,
            double& ieUncertainty);

}  // namespace quelt
