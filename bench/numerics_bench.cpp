// Timings of the numerical services. The location-fit cases compare, on the seven-variable
// stand-in likelihood (400 points) with the limits of the location fit (100 iterations, 800
// function and 800 gradient evaluations): engine 0, the program's bounded minimiser (projected
// BFGS, finite-difference starting Hessian, longer steps after full steps); engine 1, the L-BFGS-B
// solver of LBFGSpp with the same finite-difference gradient; engine 2, the projected BFGS with a
// scaled identity as starting Hessian and no longer steps. Counters give the objective calls, the
// counted function and gradient evaluations, the iterations, and the excess of the final value over
// the best value of two long reference fits.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "../tests/support/location_standin.h"
#include "lbfgsb/bounded_min_lbfgsb.h"
#include "platform/bounded_min.h"
#include "platform/distributions.h"
#include "platform/fd_hessian.h"
#include "platform/quadrature.h"
#include "platform/random.h"

namespace {

using quelt::testing::StandInLocationLikelihood;
using quelt::testing::StandInSource;

// Fit cases: 0 interior, 1 a on its lower bound, 2 depth on its lower bound, 3 small sigma,
// 4 latitude on its upper bound (box moved south of the source, start outside the box),
// 5 a and depth on their bounds, 6 b on its lower bound.
struct FitCase {
  StandInSource source;
  double boxShift = 0.0;
};

FitCase fitCase(int index) {
  FitCase c;
  switch (index) {
    case 1:
      c.source.linear = 0.0;
      c.source.logarithmic = 1.6;
      break;
    case 2:
      c.source.depth = 0.3;
      break;
    case 3:
      c.source.sigma = 0.02;
      break;
    case 4:
      c.boxShift = 2.35;
      break;
    case 5:
      c.source.linear = 0.0;
      c.source.depth = 0.3;
      break;
    case 6:
      c.source.logarithmic = 0.1;
      c.source.linear = 0.02;
      break;
    default:
      break;
  }
  return c;
}

void BM_LocationFit(benchmark::State& state) {
  const int engine = static_cast<int>(state.range(0));
  const FitCase c = fitCase(static_cast<int>(state.range(1)));
  const StandInLocationLikelihood likelihood(c.source, 777);
  const Eigen::Matrix<double, 7, 1> start = likelihood.start();
  Eigen::Matrix<double, 7, 1> lower = likelihood.lower(), upper = likelihood.upper();
  lower[0] -= c.boxShift;
  upper[0] -= c.boxShift;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return likelihood(x); };

  quelt::QuasiNewtonOptions reference;
  reference.limits = {5000, 100000, 100000};
  reference.gradientRule = quelt::GradientRule::Central;
  const double best = std::min(quelt::minimizeBounded(f, start, lower, upper, reference).value,
                               quelt::minimizeBoundedLbfgsb(f, start, lower, upper, reference).value);

  quelt::QuasiNewtonOptions options;
  options.limits = {100, 800, 800};
  if (engine == 2) {
    options.initialHessian = quelt::InitialHessian::ScaledIdentity;
    options.extrapolate = false;
  }
  quelt::MinimizerResult r;
  for (auto _ : state) {
    r = engine == 1 ? quelt::minimizeBoundedLbfgsb(f, start, lower, upper, options)
                    : quelt::minimizeBounded(f, start, lower, upper, options);
    benchmark::DoNotOptimize(r.value);
  }
  state.counters["calls"] = r.objectiveCalls;
  state.counters["fevals"] = r.functionEvaluations;
  state.counters["gevals"] = r.gradientEvaluations;
  state.counters["iters"] = r.iterations;
  state.counters["f_minus_best"] = r.value - best;
  state.counters["status"] = static_cast<double>(r.status);
  const char* names[] = {"projected-bfgs ", "lbfgspp-lbfgsb ", "plain-projected-bfgs "};
  state.SetLabel(std::string(names[engine]) + quelt::minimizerStatusName(r.status));
}
BENCHMARK(BM_LocationFit)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3, 4, 5, 6}})
    ->ArgNames({"engine", "case"})
    ->Unit(benchmark::kMillisecond);

void BM_LocationObjective(benchmark::State& state) {
  const StandInLocationLikelihood likelihood;
  const Eigen::Matrix<double, 7, 1> x = likelihood.start();
  for (auto _ : state) benchmark::DoNotOptimize(likelihood(x));
}
BENCHMARK(BM_LocationObjective);

void BM_HessianAtFit(benchmark::State& state) {
  const StandInLocationLikelihood likelihood;
  auto f = [&](Eigen::Ref<const Eigen::VectorXd> x) { return likelihood(x); };
  const quelt::MinimizerResult fit =
      quelt::minimizeBounded(f, likelihood.start(), likelihood.lower(), likelihood.upper());
  for (auto _ : state) benchmark::DoNotOptimize(quelt::finiteDifferenceHessian(f, fit.x, fit.value));
}
BENCHMARK(BM_HessianAtFit)->Unit(benchmark::kMillisecond);

void BM_NormalCdf(benchmark::State& state) {
  double z = -8.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(quelt::normalCdf(z));
    z = z > 8.0 ? -8.0 : z + 0.001;
  }
}
BENCHMARK(BM_NormalCdf);

void BM_ChiSquareOneDegreeQuadrature(benchmark::State& state) {
  auto density = [](double t) { return std::exp(-t / 2.0) / std::sqrt(2.0 * M_PI * t); };
  quelt::QuadratureResult r;
  for (auto _ : state) {
    r = quelt::integrateAdaptive(density, 0.0, 3.84, 0.0, 1e-6);
    benchmark::DoNotOptimize(r.value);
  }
  state.counters["evaluations"] = r.evaluations;
}
BENCHMARK(BM_ChiSquareOneDegreeQuadrature);

void BM_UniformSample(benchmark::State& state) {
  quelt::UniformRandom generator(12345);
  std::array<double, 2500> values{};
  for (auto _ : state) {
    generator.fill(values);
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_UniformSample);

}  // namespace
