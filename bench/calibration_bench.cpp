// Benchmarks of the attenuation calibration: one evaluation of the global likelihood over the
// largest selection the calibration was sized for (80,000 points), and a whole COMPCN run.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "calibration/compcn.h"
#include "calibration/fcn_itgr_imeanlik.h"
#include "calibration/storcoa.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/unit_numbers.h"

namespace quelt {
namespace {

// Earthquakes of the law a = 0.004, b = 1.0, h = 8 km, sigma = 0.5, whole-degree intensities.
void fillStore(AttenuationCalibrationData& store, int events, int points) {
  // Fixed seeds make the store the same at every start of the program, so timings of different
  // builds compare like with like.
  std::minstd_rand0 engine(2468u);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  std::vector<double> distances(static_cast<std::size_t>(points)), intensities(distances.size());
  int count = 0;
  for (int e = 0; e < events; ++e) {
    const double ie = 7.0 + 3.0 * uniform(engine);
    for (std::size_t j = 0; j < distances.size(); ++j) {
      const double d = 150.0 * uniform(engine);
      // The depth of 8 km enters as 64 = 8 * 8, so r is 8 at d = 0 and both distance terms below
      // vanish there, leaving ie plus noise.
      const double r = std::sqrt(d * d + 64.0);
      distances[j] = d;
      // Worked without noise: ie = 9 and d = 60 give r = 60.53, so 9 - 0.210 - 2.024 = 6.77,
      // stored as 7.
      intensities[j] = std::round(ie - 0.004 * (r - 8.0) - std::log(r / 8.0) + 0.5 * normal(engine));
    }
    AttenuationEventInput input;
    input.pointCount = points;
    input.distances = distances;
    input.intensities = intensities;
    input.epicentralIntensity = ie;
    input.magnitude = 0.5 + 0.55 * ie;
    STORCOA(store, count, input, console);
  }
}

void BM_LikelihoodEvaluation80000Points(benchmark::State& state) {
  LikelihoodData data;
  const int events = 1000, points = 80;
  data.usedEventCount = events;
  data.selCount = events * points;
  std::minstd_rand0 engine(1357u);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  for (int k = 0; k < events; ++k) {
    // The first and last indices are both inclusive and the events lie end to end: event 2 owns
    // 160 to 239, and event 999 ends at 79,999, which is selCount - 1. The points pushed below
    // must keep this order and number.
    data.firstSel.push_back(k * points);
    data.lastSel.push_back(k * points + points - 1);
    data.eventLevel.push_back(6.0 + uniform(engine));
  }
  for (int j = 0; j < data.selCount; ++j) {
    data.selDistance.push_back(150.0 * uniform(engine));
    // Two thirds are whole degrees from 4 to 8 and the rest the half degree 6.5. Those take no
    // draw from the engine, so changing the share also changes the random values that follow.
    data.selIntensity.push_back(j % 3 == 0 ? 6.5 : std::round(4.0 + 4.0 * uniform(engine)));
  }
  data.selMeanR.assign(data.selDistance.size(), 0.0);
  data.selMeanLnR.assign(data.selDistance.size(), 0.0);
  data.selLevel.assign(data.selDistance.size(), 0.0);
  const std::array<double, 4> x = {-0.004, -1.0, 8.0, 0.5};
  for (auto _ : state) benchmark::DoNotOptimize(FCN_ITGR_IMEANLIK(data, x));
  // Counts points rather than calls, so the reported rate is data points per second.
  state.SetItemsProcessed(state.iterations() * data.selCount);
}
BENCHMARK(BM_LikelihoodEvaluation80000Points)->Unit(benchmark::kMillisecond);

void BM_CompcnSynthetic120x80(benchmark::State& state) {
  AttenuationCalibrationData store;
  // Filled once, before the timed loop: 120 * 80 = 9,600 points, which each iteration calibrates
  // again.
  fillStore(store, 120, 80);
  std::istringstream in;
  std::ostringstream out;
  Console console(in, out);
  FileUnits units;
  units.openDiscard(kOutfullUnit);
  units.openDiscard(kCardCopyUnit);
  for (auto _ : state) {
    // Made anew in each iteration, so that no run meets what the one before left in it; the store
    // and the units are shared.
    LikelihoodData likelihood;
    benchmark::DoNotOptimize(
        COMPCN('E', 'E', kOutfullUnit, kCardCopyUnit, 1, store, likelihood, units, console));
    // Empties the captured console text, which would otherwise grow with the number of iterations.
    out.str("");
  }
}
BENCHMARK(BM_CompcnSynthetic120x80)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quelt
