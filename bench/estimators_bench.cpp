// The fault-azimuth estimator and the BeW grid search on 400 data points of a synthetic field
// stretched along a strike of 35 degrees.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "methods/distgeo.h"
#include "methods/orienn.h"
#include "methods/sbew.h"
#include "platform/console.h"
#include "platform/file_units.h"
#include "platform/paths.h"
#include "platform/unit_numbers.h"

namespace {

namespace fs = std::filesystem;

struct Field {
  double lat0 = 43.0, lon0 = 13.0;
  std::vector<double> lat, lon, intensity, distance, azimuth;
  std::vector<std::string> names;
};

// Spreads the points over a disc of 80 km and gives each a noise-free intensity that falls off
// three times as fast across the strike as along it. The seed is fixed, so both benchmarks see the
// same field.
Field makeField(int count) {
  Field f;
  std::mt19937_64 rng(11);
  auto uniform = [&rng] { return static_cast<double>(rng() >> 11) * 0x1.0p-53; };
  const double rad = 0.017453292519943295, s = std::sin(35 * rad), c = std::cos(35 * rad);
  for (int i = 0; i < count; ++i) {
    // The square root makes the density even over the disc: half the points fall beyond 80 *
    // sqrt(0.5) = 56.6 km. The angle t runs clockwise from north, hence sine for east and cosine
    // for north.
    const double r = 80.0 * std::sqrt(uniform()), t = 6.283185307179586 * uniform();
    const double east = r * std::sin(t), north = r * std::cos(t);
    // Rotates into the strike's axes: u along it, v across it. A point exactly on the strike has v
    // = 0.
    const double u = east * s + north * c, v = east * c - north * s;
    // The factor 9 is 3 squared: 20 km across the strike counts like 60 km along it.
    const double re = std::sqrt(u * u + 9.0 * v * v);
    const double R = std::sqrt(re * re + 100.0);
    // For that point re = 60 and R = 60.83, so 9 - 0.432 - 1.894 = 6.67, rounded to the half
    // degree 6.5.
    const double intensity = std::round(2.0 * (9.0 - 0.0085 * (R - 10.0) - 1.049 * std::log(R / 10.0))) / 2.0;
    f.lat.push_back(f.lat0 + north / 111.195);
    f.lon.push_back(f.lon0 + east / (111.195 * std::cos(f.lat0 * rad)));
    // Low values are raised to 2 instead of dropped, so the field has exactly count points.
    f.intensity.push_back(std::max(intensity, 2.0));
    const double d = quelt::DISTGEO(f.lat0, f.lon0, f.lat.back(), f.lon.back());
    f.distance.push_back(d);
    // A point on the centre has no direction, so it gets 999, outside the range of real azimuths.
    f.azimuth.push_back(d != 0.0 ? quelt::AZIMUT(f.lat0, f.lon0, f.lat.back(), f.lon.back(), d) : 999.0);
    std::string name = "BENCH" + std::to_string(i);
    name.resize(20, ' ');
    f.names.push_back(name);
  }
  return f;
}

// A temporary folder that lives as long as the object. Declare it before the FileUnits that use
// it: locals are destroyed in reverse order, so the units go first and the folder is removed after
// them.
struct BenchFolder {
  fs::path dir;
  BenchFolder() {
    // mkdtemp replaces the six X in place with a unique ending, so it needs this writable string;
    // dir is set only when it succeeds.
    std::string pattern = (fs::temp_directory_path() / "quelt-estim-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) dir = pattern;
  }
  ~BenchFolder() {
    // With an error code remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

void BM_ORIENN_400(benchmark::State& state) {
  const Field f = makeField(400);
  BenchFolder folder;
  quelt::FileUnits units(folder.dir, folder.dir);
  units.openDiscard(quelt::kOutfullBootstrapUnit);
  quelt::AzimuthInput in;
  in.distances = f.distance;
  in.azimuths = f.azimuth;
  in.intensities = f.intensity;
  in.n = 400;
  in.referenceIntensity = 9.0;
  in.faultLength = 40.0;
  in.outputLevel = static_cast<int>(state.range(0));
  in.localities = f.names;
  quelt::AzimuthResult out;
  for (auto _ : state) {
    quelt::ORIENN(in, out, units, quelt::kOutfullBootstrapUnit);
    // Makes the compiler treat memory as read and changed, so the writes to the result are not
    // optimised away.
    benchmark::ClobberMemory();
  }
  state.counters["azimuth"] = out.azimuth;
  state.counters["points"] = out.pointCount;
}
BENCHMARK(BM_ORIENN_400)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_SBEW_400(benchmark::State& state) {
  const Field f = makeField(400);
  BenchFolder folder;
  quelt::FileUnits units(folder.dir, folder.dir);
  // The folder is made before the first call, under the same name as input.outputFolder below.
  quelt::createFolder("OUT\\", folder.dir);
  std::istringstream in;
  std::ostringstream out;
  quelt::Console console(in, out);
  quelt::BewState bew;
  quelt::BewInput input;
  input.outputFolder = "OUT\\";
  input.n = 400;
  input.latitudes = f.lat;
  input.longitudes = f.lon;
  input.intensities = f.intensity;
  input.centreLatitude = f.lat0;
  input.centreLongitude = f.lon0;
  input.halfWidth = 100.0;  // the driver's grid: 161 x 161 nodes, step 1.25 km
  // 200 km across at 1.25 km is 160 steps, so 161 nodes a side and 25,921 in all. The nodes
  // counter below is a literal and must change with these two values.
  input.step = 100.0 / 80.0;
  quelt::BewResult result;
  for (auto _ : state) {
    quelt::SBEW(input, result, bew, units, console);
    benchmark::ClobberMemory();
    units.close(quelt::kBewListingUnit, quelt::CloseStatus::Delete);  // keep the listing small
    out.str("");
  }
  state.counters["nodes"] = 161.0 * 161.0;
  state.counters["magnitude"] = result.magnitude;
}
BENCHMARK(BM_SBEW_400)->Unit(benchmark::kMillisecond);

}  // namespace
