// The method-6 fit (latitude, longitude, Ie, depth, a, b, sigma) on the 400 shared comparison
// points (perf/m6_400_points.tsv of the shared folder beside the checkout, or the file named by
// QUELT_M6_POINTS), from the start of the scipy reference fit that bench/fit_ratio.py runs beside
// it. Counters: objective calls, iterations and the objective value reached.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "methods/likel_sim6.h"
#include "methods/maxlik.h"

namespace {

using namespace quelt;

struct SharedPoints {
  std::vector<double> lat, lon, intensity;
  std::string error;
};

SharedPoints readSharedPoints() {
  SharedPoints p;
  const char* named = std::getenv("QUELT_M6_POINTS");
  const std::string path = named != nullptr ? named : QUELT_M6_POINTS_DEFAULT;
  std::ifstream in(path);
  if (!in) {
    p.error = "cannot open " + path + " (set QUELT_M6_POINTS)";
    return p;
  }
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    double lat = 0.0, lon = 0.0, intensity = 0.0;
    if (fields >> lat >> lon >> intensity) {
      p.lat.push_back(lat);
      p.lon.push_back(lon);
      p.intensity.push_back(intensity);
    }
  }
  if (p.lat.empty() || p.lat.size() > static_cast<std::size_t>(kMaxDataPoints))
    p.error = "no usable points in " + path;
  return p;
}

// The record as the location loads it, with the largest intensity as reference and start.
double loadSharedPoints(LocationData& data, const SharedPoints& p) {
  double ie0 = p.intensity[0];
  for (double v : p.intensity) ie0 = std::max(ie0, v);
  data.likelihoodFlag = 1;
  data.mdpCount = static_cast<int>(p.lat.size());
  data.referenceIntensity = ie0;
  for (int i = 0; i < data.mdpCount; ++i) {
    data.mdpLatitude[i] = p.lat[i];
    data.mdpLongitude[i] = p.lon[i];
    data.mdpDecrement[i] = ie0 - p.intensity[i];
    data.mdpWeight[i] = 1.0;
  }
  data.currentDepth = data.attenuationDepth;
  return ie0;
}

void BM_Method6FitSharedPoints(benchmark::State& state) {
  const SharedPoints p = readSharedPoints();
  if (!p.error.empty()) {
    state.SkipWithError(p.error.c_str());
    return;
  }
  auto data = std::make_unique<LocationData>();
  // The start of the reference fit (Ie the largest intensity) in MAXLIK's own box.
  const MaxlikStart start{
      .method = 6, .k = 6, .latitude = 43.05, .longitude = 11.95, .intensity = loadSharedPoints(*data, p)};
  auto work = std::make_unique<LocationFitWork>();
  MaxlikResult r;
  for (auto _ : state) {
    data->currentDepth = data->attenuationDepth;
    r = MAXLIK(*data, start, *work);
    benchmark::DoNotOptimize(r);
  }
  state.counters["evaluations"] = r.objectiveCalls;
  state.counters["iterations"] = r.iterations;
  state.counters["objective"] = r.f;
  std::ostringstream x;
  x.precision(6);
  x << "f " << r.f << " at";
  for (int i = 0; i < r.nv; ++i) x << " " << r.x[i];
  state.SetLabel(x.str());
}
BENCHMARK(BM_Method6FitSharedPoints)->Unit(benchmark::kMillisecond);

}  // namespace
