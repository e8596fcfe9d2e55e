#include "methods/maxlik.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "methods/likel_sim6.h"
#include "platform/bounded_min.h"

namespace quelt {

namespace {
constexpr double kPoleLatitude = 90.0;
}  // namespace

MaxlikBox maxlikBox(const MaxlikStart& start, int likelihoodFlag) {
  MaxlikBox box;
  const int k = start.k;
  box.nv = likelihoodFlag == 1 ? k + 1 : k;
  auto set = [&box](int i, double value, double lo, double hi) {
    box.start[i] = value;
    box.lower[i] = lo;
    box.upper[i] = hi;
  };
  // A box that reaches over a pole holds the cap around it: there every longitude lies within the
  // latitude half-range of the start. Held to a few degrees of longitude, which near a pole are a
  // few kilometres, the fit could reach an epicentre off the start's meridian only by shifting Ie
  // and the depth. Latitudes beyond the pole stand for the other side of it (EPCSEA folds them).
  const double south = start.latitude - start.latHalfRange;
  const double north = start.latitude + start.latHalfRange;
  double lonHalfRange = start.lonHalfRange;
  if (north >= kPoleLatitude || south <= -kPoleLatitude) lonHalfRange = std::max(lonHalfRange, 180.0);
  set(0, start.latitude, south, north);
  set(1, start.longitude, start.longitude - lonHalfRange, start.longitude + lonHalfRange);
  if (start.method >= 3) {
    set(2, start.intensity, -1.0, 14.0);
  } else if (start.method == 2) {
    set(2, start.depth, 1.0, start.maxDepth);
  }
  if (k >= 4) set(3, start.depth, 1.0, start.maxDepth);
  if (k >= 5) set(4, start.a, 1e-5, 0.15);
  if (k >= 6) set(5, start.b, 0.25, 4.0);
  if (box.nv > k) set(k, 1.0, 0.1, 4.0);
  return box;
}

FitVariable fitVariable(int method, int k, int i) {
  if (i >= k) return FitVariable::sigma;
  switch (i) {
    case 0:
      return FitVariable::latitude;
    case 1:
      return FitVariable::longitude;
    case 2:
      return method == 2 ? FitVariable::depth : FitVariable::intensity;
    case 3:
      return FitVariable::depth;
    case 4:
      return FitVariable::linear;
    default:
      return FitVariable::logarithmic;
  }
}

BoundsReached boundsReached(int method, int k, const MaxlikBox& box, const std::array<double, 7>& x) {
  constexpr double kRelativeTolerance = 1e-4;
  BoundsReached reached;
  for (int i = 0; i < box.nv; ++i) {
    const double width = box.upper[i] - box.lower[i];
    if (!(width > 0.0)) continue;
    // A box over a pole has no edge there nor across the longitudes: a latitude beyond the pole is
    // a place of the cap on the meridian opposite, which the box holds on this side too.
    if (i == 1 && width >= 360.0) continue;
    const double tolerance = kRelativeTolerance * width;
    const bool lower =
        std::abs(x[i] - box.lower[i]) <= tolerance && !(i == 0 && box.lower[i] < -kPoleLatitude);
    const bool upper =
        std::abs(x[i] - box.upper[i]) <= tolerance && !(i == 0 && box.upper[i] > kPoleLatitude);
    if (!lower && !upper) continue;
    reached.variable[reached.count++] = {fitVariable(method, k, i), upper,
                                         upper ? box.upper[i] : box.lower[i]};
  }
  return reached;
}

MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start) {
  LocationFitWork work;
  return MAXLIK(data, start, work);
}

MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start, LocationFitWork& work) {
  MaxlikResult result;
  const MaxlikBox box = maxlikBox(start, data.likelihoodFlag);
  const int nv = box.nv;
  result.nv = nv;

  ParameterVector xv(nv);
  ParameterVector lo(nv);
  ParameterVector hi(nv);
  for (int i = 0; i < nv; ++i) {
    xv[i] = box.start[i];
    lo[i] = box.lower[i];
    hi[i] = box.upper[i];
  }
  const int method = start.method;
  bindLocationFit(work, data);
  auto objective = [&data, &work, method, nv](Eigen::Ref<const Eigen::VectorXd> x,
                                              Eigen::Ref<Eigen::VectorXd> gradient) {
    return locationObjectiveGradient(data, work, method, nv, std::span<const double>(x.data(), nv),
                                     std::span<double>(gradient.data(), nv));
  };
  QuasiNewtonOptions options;
  options.limits.maxIterations = 100;
  options.limits.maxFunctionEvaluations = 800;
  options.limits.maxGradientEvaluations = 800;
  // A start outside its bounds (the intensity is not clamped by the caller) is moved onto them.
  const MinimizerResult fit = minimizeBounded(objective, xv, lo, hi, options);
  for (int i = 0; i < nv; ++i) result.x[i] = fit.x[i];
  result.f = fit.value;
  result.status = fit.status;
  result.iterations = fit.iterations;
  result.functionEvaluations = fit.functionEvaluations;
  result.gradientEvaluations = fit.gradientEvaluations;
  result.objectiveCalls = fit.objectiveCalls;
  // Leave the record as at the best point (the last trial may have been another depth).
  for (int i = 0; i < nv; ++i)
    if (fitVariable(method, start.k, i) == FitVariable::depth) data.currentDepth = fit.x[i];
  return result;
}

}  // namespace quelt
