// Location fits: one method-6 fit (7 variables with sigma) on 400 data points, the objective
// alone, and the whole location with errors, ellipses and statistics.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "methods/diex.h"
#include "methods/distgeo.h"
#include "methods/epcsea.h"
#include "methods/likel_sim6.h"
#include "methods/maxlik.h"
#include "methods/wgtdis.h"
#include "platform/file_units.h"
#include "platform/unit_numbers.h"

namespace {

using namespace quelt;

// 400 points around (43, 13) with the default law and Ie 9, noise 0.5, rounded to half degrees.
struct Points {
  // Parallel arrays: one index is one data point in all four, so a point is added to all of them
  // or to none.
  std::vector<double> lat, lon, intensity;
  std::vector<std::string> names;
};

// Draws points until n are kept. Distance is uniform between 0.5 and 120 km, not area, so the
// points crowd towards the centre. The same n and seed give the same points, which lets the three
// benchmarks here work on one data set.
Points makePoints(int n, std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  // The shift keeps the top 53 of the 64 random bits, as many as a double holds exactly, and the
  // factor 2^-53 brings them into 0 <= value < 1.
  auto uniform = [&] { return static_cast<double>(engine() >> 11) * 0x1.0p-53; };
  Points p;
  while (static_cast<int>(p.lat.size()) < n) {
    const double r = 0.5 + 119.5 * uniform();
    const double az = 6.283185307179586 * uniform();
    // Turns kilometres into degrees at 111.195 km a degree. A degree of longitude is shorter by
    // cos(43 degrees), about 81.3 km here, hence the extra divisor on the next line.
    const double lat = 43.0 + r * std::cos(az) / 111.195;
    const double lon = 13.0 + r * std::sin(az) / (111.195 * std::cos(43.0 * 0.017453292519943295));
    // The uniform draw can be exactly 0, whose logarithm is infinite; the floor keeps the noise
    // finite.
    const double u1 = std::max(uniform(), 1e-300);
    // Box-Muller transform: two uniform draws make one normal value, scaled to a standard
    // deviation of 0.5.
    const double noise = 0.5 * std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * uniform());
    const double d = DISTGEO(43.0, 13.0, lat, lon);
    // Doubling, rounding and halving gives half degrees: 6.3 becomes 12.6, then 13, then 6.5.
    const double in = std::round(2.0 * (9.0 - DIEX6(d, 4.27, 0.0085, 1.049) + noise)) / 2.0;
    // A point below 2 is dropped whole and drawn again, which is why the loop tests the number
    // kept and not the number of draws.
    if (in < 2.0) continue;
    p.lat.push_back(lat);
    p.lon.push_back(lon);
    p.intensity.push_back(in);
    p.names.push_back(std::string(20, ' '));
  }
  return p;
}

void loadRecord(LocationData& data, const Points& p, double ie0) {
  data.likelihoodFlag = 1;
  data.mdpCount = static_cast<int>(p.lat.size());
  data.referenceIntensity = ie0;
  std::array<double, kMaxDataPoints> d{};
  for (int i = 0; i < data.mdpCount; ++i) {
    data.mdpLatitude[i] = p.lat[i];
    data.mdpLongitude[i] = p.lon[i];
    data.mdpDecrement[i] = ie0 - p.intensity[i];
    // Distances run from the epicentre where the fits start, not from (43, 13) around which the
    // points were drawn, so the weights belong to that start.
    d[i] = DISTGEO(43.03, 12.98, p.lat[i], p.lon[i]);
  }
  WGTDIS(1, data.mdpCount, d, data.mdpWeight);
  data.currentDepth = data.attenuationDepth;
}

void BM_Method6Fit400(benchmark::State& state) {
  const Points p = makePoints(400, 42);
  auto data = std::make_unique<LocationData>();
  MaxlikStart start;
  start.method = 6;
  start.k = 6;
  // The start lies about 3.3 km north and 1.6 km west of the centre of the points, so the search
  // has some way to go.
  start.latitude = 43.03;
  start.longitude = 12.98;
  start.intensity = 9.0;
  double calls = 0.0;
  double iterations = 0.0;
  double functions = 0.0;
  double gradients = 0.0;
  for (auto _ : state) {
    // Reloaded inside the timed loop so that each fit begins from the same record; the figure
    // therefore includes copying and weighting the 400 points.
    loadRecord(*data, p, 9.0);
    const MaxlikResult r = MAXLIK(*data, start);
    benchmark::DoNotOptimize(r.f);
    calls += r.objectiveCalls;
    iterations += r.iterations;
    functions += r.functionEvaluations;
    gradients += r.gradientEvaluations;
  }
  // The totals are summed over all iterations, and kAvgIterations divides them by their number:
  // 900 calls in 3 iterations show as 300.
  state.counters["evaluations/fit"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
  state.counters["iterations/fit"] = benchmark::Counter(iterations, benchmark::Counter::kAvgIterations);
  state.counters["function evals/fit"] = benchmark::Counter(functions, benchmark::Counter::kAvgIterations);
  state.counters["gradient evals/fit"] = benchmark::Counter(gradients, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Method6Fit400)->Unit(benchmark::kMillisecond);

void BM_Method6Objective400(benchmark::State& state) {
  const Points p = makePoints(400, 42);
  auto data = std::make_unique<LocationData>();
  loadRecord(*data, p, 9.0);
  // One fixed point close to the values behind the data, so each call does the same work and no
  // search is timed.
  const std::array<double, 7> x{43.01, 13.01, 9.0, 5.0, 0.008, 1.1, 0.6};
  for (auto _ : state) benchmark::DoNotOptimize(LIKEL_SIM6(*data, 7, x));
}
BENCHMARK(BM_Method6Objective400)->Unit(benchmark::kMicrosecond);

void BM_Method6Location400(benchmark::State& state) {
  const Points p = makePoints(400, 42);
  auto data = std::make_unique<LocationData>();
  auto work = std::make_unique<EpcseaWork>();
  FileUnits units;
  units.openDiscard(kOutfullBootstrapUnit);
  EpcseaInput in;
  in.settings.method = 6;
  in.count = 400;
  in.latitude = p.lat;
  in.longitude = p.lon;
  in.intensity = p.intensity;
  in.names = p.names;
  double calls = 0.0;
  for (auto _ : state) {
    // The result also carries the starting values in, so it is built afresh each time; reusing it
    // would start the next location from the solution of the last.
    EpcseaResult r;
    r.latitude = 43.03;
    r.longitude = 12.98;
    r.intensity = 9.0;
    EPCSEA(*data, *work, in, r, units, kOutfullBootstrapUnit);
    calls += r.fitEvaluations;
  }
  state.counters["fit evaluations"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Method6Location400)->Unit(benchmark::kMillisecond);

}  // namespace
