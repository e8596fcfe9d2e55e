#include "methods/maxlik.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "methods/likel_sim6.h"
#include "platform/bounded_min.h"

namespace quelt {

MaxlikResult MAXLIK(LocationData& data, const MaxlikStart& start) {
  MaxlikResult result;
  const int k = start.k;
  const int nv = data.likelihoodFlag == 1 ? k + 1 : k;
  result.nv = nv;

  std::array<double, 7> x0{};
  std::array<double, 7> lower{};
  std::array<double, 7> upper{};
  auto set = [&](int i, double value, double lo, double hi) {
    x0[i] = value;
    lower[i] = lo;
    upper[i] = hi;
  };
  set(0, start.latitude, start.latitude - start.latHalfRange, start.latitude + start.latHalfRange);
  set(1, start.longitude, start.longitude - start.lonHalfRange, start.longitude + start.lonHalfRange);
  if (start.method >= 3) {
    set(2, start.intensity, -1.0, 14.0);
  } else if (start.method == 2) {
    set(2, start.depth, 1.0, start.maxDepth);
  }
  if (k >= 4) set(3, start.depth, 1.0, start.maxDepth);
  if (k >= 5) set(4, start.a, 1e-5, 0.15);
  if (k >= 6) set(5, start.b, 0.25, 4.0);
  if (nv > k) set(k, 1.0, 0.1, 4.0);

  ParameterVector xv(nv);
  ParameterVector lo(nv);
  ParameterVector hi(nv);
  for (int i = 0; i < nv; ++i) {
    xv[i] = x0[i];
    lo[i] = lower[i];
    hi[i] = upper[i];
  }
  const int method = start.method;
  auto objective = [&data, method, nv](Eigen::Ref<const Eigen::VectorXd> x) {
    return locationObjective(data, method, nv, std::span<const double>(x.data(), nv));
  };
  QuasiNewtonOptions options;
  options.limits.maxIterations = 100;
  options.limits.maxFunctionEvaluations = 800;
  options.limits.maxGradientEvaluations = 800;
  // A start outside its bounds (the intensity is not clamped by the caller) is moved onto them.
  const MinimizerResult fit = minimizeBounded(objective, xv, lo, hi, options);
  for (int i = 0; i < nv; ++i) result.x[i] = fit.x[i];
  result.f = fit.value;
  result.iterations = fit.iterations;
  result.functionEvaluations = fit.functionEvaluations;
  result.gradientEvaluations = fit.gradientEvaluations;
  result.objectiveCalls = fit.objectiveCalls;
  // Leave the record as at the best point (the last trial may have been another depth).
  objective(fit.x);
  return result;
}

}  // namespace quelt
