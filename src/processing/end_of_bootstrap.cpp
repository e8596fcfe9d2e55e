// The epicentre spread of the bootstrap samples of a method pass (latitude and longitude through
// BSDISTR, with the optional per-sample listings), converted to km and stored for the method; near a
// pole taken in a frame turned off it.

#include <algorithm>
#include <cmath>
#include <vector>

#include "methods/bsdistr.h"
#include "methods/distgeo.h"
#include "methods/turned_frame.h"
#include "platform/angles.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "processing/bootstrap_summary.h"
#include "processing/earthquake_files.h"
#include "processing/event_state.h"
#include "run/run_context.h"

namespace quelt {

namespace {

// The sample longitudes relative to the first sample that has one, so that samples on both sides of
// the 180th meridian stay together in their mean and spread (missing ones stay 999).
SampleReplicates::Series unwrapped(const SampleReplicates::Series& longitudes) {
  SampleReplicates::Series out = longitudes;
  const auto first = std::find_if(longitudes.begin() + 1, longitudes.end(),
                                  [](double x) { return isPresent(std::fabs(x)); });
  if (first == longitudes.end()) return out;
  for (double& x : out) x = unwrapLongitude(x, *first);
  return out;
}

// Within a degree of a pole the latitudes and longitudes of the samples are no frame to take their
// spread in: the meridians meet, and samples a few km apart stand far apart in longitude. There
// (where one of the located samples lies within a degree of a pole, as the location turns its own
// frame) the mean and the spreads of the samples are taken in the frame turned off the pole about
// their mean place: the spreads north and east there (km), the mean turned back to the globe. False,
// with nothing changed, elsewhere.
bool summariseNearPole(const ProcessWork& work, BootstrapSummary& b) {
  const SampleReplicates& rep = work.replicates;
  const int n = std::clamp(b.sampleCount, 0, kMaxBootstrapSamples);
  std::vector<double> latitudes;
  std::vector<double> longitudes;
  for (int k = 1; k <= n; ++k) {
    if (!isPresent(std::fabs(rep.latitude[k])) || !isPresent(std::fabs(rep.longitude[k]))) continue;
    latitudes.push_back(rep.latitude[k]);
    longitudes.push_back(rep.longitude[k]);
  }
  double centreLat = 0.0, centreLon = 0.0;
  if (!anyNearPole(latitudes) || !meanPlace(latitudes, longitudes, centreLat, centreLon)) return false;
  const TurnedFrame frame(centreLat, centreLon);
  // The samples in the frame, in sample order; one without a place stays missing.
  std::vector<double> north(static_cast<std::size_t>(n), kMissing);
  std::vector<double> east(static_cast<std::size_t>(n), kMissing);
  for (int k = 1; k <= n; ++k) {
    if (!isPresent(std::fabs(rep.latitude[k])) || !isPresent(std::fabs(rep.longitude[k]))) continue;
    const auto i = static_cast<std::size_t>(k - 1);
    frame.turn(rep.latitude[k], rep.longitude[k], north[i], east[i]);
  }
  const ReplicateSummary latitude = BSDISTR(n, north, kPresentLimit, kMissing);
  const ReplicateSummary longitude = BSDISTR(n, east, kPresentLimit, kMissing);
  b.latitude.spread = isPresent(latitude.spread) ? latitude.spread * kKmPerDegree : kMissing;
  b.longitude.spread = isPresent(longitude.spread) && isPresent(latitude.mean)
                           ? longitude.spread * kKmPerDegree * std::cos(latitude.mean * kRadiansPerDegree)
                           : kMissing;
  if (isPresent(latitude.mean) && isPresent(longitude.mean)) {
    frame.turnBack(latitude.mean, longitude.mean, b.latitude.mean, b.longitude.mean);
    b.longitude.mean = intoLongitudeRange(b.longitude.mean, longitudeRangeOf(rep.longitude));
  }
  return true;
}

}  // namespace

void summariseBootstrapEpicentres(RunContext& ctx, ProcessWork& work) {
  BootstrapSummary& b = work.bootstrap;
  MethodResults& r = work.results;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);

  // The listings of the samples' latitudes and longitudes, and their counts, are those of the globe.
  b.latitude = summariseReplicates(ctx, work, work.replicates.latitude, kPresentLimit, kLatitudeListing,
                                   kLatitudeListingUnit);
  b.longitude = summariseReplicates(ctx, work, unwrapped(work.replicates.longitude), kPresentLimit,
                                    kLongitudeListing, kLongitudeListingUnit);
  b.longitude.mean = intoLongitudeRange(b.longitude.mean, longitudeRangeOf(work.replicates.longitude));
  if (summariseNearPole(work, b)) {
    if (isPresent(b.latitude.spread)) r.latBst[m] = b.latitude.spread;
    if (isPresent(b.longitude.spread)) r.lonBst[m] = b.longitude.spread;
  } else {
    if (isPresent(std::fabs(b.latitude.spread))) {
      b.latitude.spread *= kKmPerDegree;
      r.latBst[m] = b.latitude.spread;
    }
    if (isPresent(std::fabs(b.longitude.spread))) {
      b.longitude.spread *= kKmPerDegree * std::cos(b.latitude.mean * kPi / 180.0);
      r.lonBst[m] = b.longitude.spread;
    }
  }
  b.solutionCount = std::max({b.solutionCount, b.latitude.count, b.longitude.count});
  work.chain.bootstrapSummaryMade = true;
}

}  // namespace quelt
