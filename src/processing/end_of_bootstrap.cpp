// The epicentre spread of the bootstrap samples of a method pass (latitude and longitude through
// BSDISTR, with the optional per-sample listings), converted to km and stored for the method.

#include <algorithm>
#include <cmath>

#include "methods/distgeo.h"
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

}  // namespace

void summariseBootstrapEpicentres(RunContext& ctx, ProcessWork& work) {
  BootstrapSummary& b = work.bootstrap;
  MethodResults& r = work.results;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);

  b.latitude = summariseReplicates(ctx, work, work.replicates.latitude, kPresentLimit, kLatitudeListing,
                                   kLatitudeListingUnit);
  if (isPresent(std::fabs(b.latitude.spread))) {
    b.latitude.spread *= kKmPerDegree;
    r.latBst[m] = b.latitude.spread;
  }
  b.longitude = summariseReplicates(ctx, work, unwrapped(work.replicates.longitude), kPresentLimit,
                                    kLongitudeListing, kLongitudeListingUnit);
  b.longitude.mean = intoLongitudeRange(b.longitude.mean, longitudeRangeOf(work.replicates.longitude));
  if (isPresent(std::fabs(b.longitude.spread))) {
    b.longitude.spread *= kKmPerDegree * std::cos(b.latitude.mean * kPi / 180.0);
    r.lonBst[m] = b.longitude.spread;
  }
  b.solutionCount = std::max({b.solutionCount, b.latitude.count, b.longitude.count});
  work.chain.bootstrapSummaryMade = true;
}

}  // namespace quelt
