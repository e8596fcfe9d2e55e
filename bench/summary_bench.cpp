// Zone test and catalogue matching: the two scans that run for every catalogue record and every
// call of the summary writer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>

#include "calibration/initreg_mod.h"
#include "calibration/inout.h"
#include "calibration/reference_catalogue.h"
#include "platform/console.h"
#include "summary/catalogue_comparison.h"

namespace {

using namespace quelt;

// A zone of n vertices around (15, 42) with five lobes (radius 1.5 to 2.5 degrees).
ZoneTable starZone(int n) {
  ZoneTable zones;
  // Zones and vertices are counted from 1 here: entry 0 is a filler, and the vertex lists get one
  // more zero entry after the last vertex.
  zones.zones.resize(2);
  ZonePolygon& z = zones.zones[1];
  z.vertexCount = n;
  z.longitudes.assign(1, 0.0);
  z.latitudes.assign(1, 0.0);
  for (int v = 0; v < n; ++v) {
    const double angle = 2.0 * std::numbers::pi * v / n;
    const double radius = 2.0 + 0.5 * std::sin(5.0 * angle);
    z.longitudes.push_back(15.0 + radius * std::cos(angle));
    // The shift of 1e-7 per vertex keeps mirrored vertices off the same latitude: with n = 100,
    // vertices 10 and 40 both have radius 2 and the same sine, and differ by the shift's 3e-6
    // degrees alone.
    z.latitudes.push_back(42.0 + radius * std::sin(angle) + 1e-7 * v);
  }
  z.longitudes.push_back(0.0);
  z.latitudes.push_back(0.0);
  std::string fault;
  PREPLY(z, fault);
  zones.zoneCount = 1;
  zones.zoneGroupBounds = {0, 1, 1, 1};
  return zones;
}

void BM_Inout(benchmark::State& state) {
  const ZoneTable zones = starZone(static_cast<int>(state.range(0)));
  double y = 40.0;
  int inside = 0;
  for (auto _ : state) {
    inside += INOUT(zones, 1, y, 15.3) ? 0 : 1;
    // The latitude sweeps from 40 to 44 in about 5,700 steps and starts again, so that successive
    // calls do not repeat one point.
    y += 0.0007;
    if (y > 44.0) y = 40.0;
  }
  benchmark::DoNotOptimize(inside);
}
BENCHMARK(BM_Inout)->Arg(100)->Arg(2000);

void BM_MatchReferenceCatalogue(benchmark::State& state) {
  auto catalogue = std::make_unique<ReferenceCatalogue>();
  auto work = std::make_unique<CatalogueMatchWork>();
  auto comparison = std::make_unique<CatalogueComparison>();
  for (int j = 1; j <= 20; ++j) catalogue->catalogueNames[j] = "SRC" + std::to_string(j);
  catalogue->catalogueNameCount = 19;
  catalogue->planeCatalogueNameCount = 20;
  catalogue->catalogueMagnitudeCount = 5;
  for (int r = 1; r <= kCatalogueRecordCapacity; ++r) {
    // The codes run from SRC0 to SRC24 but the names above stop at SRC20, so the records with
    // remainder 0 or 21 to 24 carry a code without a name.
    catalogue->catalogueCode[r] = "SRC" + std::to_string(r % 25);
    // Latitudes cycle through 36.0 to 45.9 and longitudes through 7.0 to 19.9; the two cycles of
    // 100 and 130 records fall together again after 1,300.
    catalogue->catalogueLatitude[r] = 36.0 + (r % 100) * 0.1;
    catalogue->catalogueLongitude[r] = 7.0 + (r % 130) * 0.1;
    catalogue->catalogueJulianTime[r] = 20000.0 + r * 1.37;
    catalogue->catalogueMagnitudes[r][0].value = 3.0 + (r % 30) * 0.1;
  }
  catalogue->loadedRecordCount = kCatalogueRecordCapacity;
  MethodResults results;
  MethodFlags enabled{};
  for (int k = 0; k < kResultMethodCount; ++k) {
    results.lat[k] = 42.0;
    results.lon[k] = 13.0;
    enabled[k] = true;
  }
  ReferenceLocations locations;
  for (auto _ : state) {
    // The time asked for is the one the loop above gives to record 5000, which has the longitude
    // of the results (13.0) but lies at latitude 36.0, six degrees from their 42.0.
    matchReferenceCatalogue(*comparison, *work, *catalogue, {17, 20000.0 + 5000 * 1.37}, results, enabled,
                            locations);
    benchmark::DoNotOptimize(comparison->chosenDepth[1]);
  }
}
BENCHMARK(BM_MatchReferenceCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
