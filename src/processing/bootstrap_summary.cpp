#include "processing/bootstrap_summary.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "methods/angularstd.h"
#include "methods/bsdistr.h"
#include "platform/missing_value.h"
#include "platform/unit_numbers.h"
#include "processing/earthquake_files.h"
#include "processing/event_state.h"
#include "processing/replicate_listing.h"
#include "run/run_context.h"

namespace quelt {

namespace {

constexpr double kAzimuthLimit = 190.0;  // an azimuth below it is a value (200: none found)
constexpr double kAxialLimit = 180.01;
constexpr double kLowestMagnitude = 0.0;  // magnitude estimates strictly between these two
constexpr double kHighestMagnitude = 9.99;

int sampleCount(const ProcessWork& work) {
  return std::clamp(work.pass.sampleNumber, 0, kMaxBootstrapSamples);
}

std::span<const double> replicatesOf(const SampleReplicates::Series& series, int n) {
  return std::span<const double>(series).subspan(1, static_cast<std::size_t>(n));
}

}  // namespace

BootstrapQuantity summariseReplicates(RunContext& ctx, const ProcessWork& work,
                                      const SampleReplicates::Series& series, double limit,
                                      std::string_view quantity, int listingUnit) {
  const int n = sampleCount(work);
  const ReplicateSummary summary = BSDISTR(n, replicatesOf(series, n), limit, kMissing);
  if (!quantity.empty() && ctx.params.secondaryBootstrap) {
    const EventWork& event = work.event;
    const ListingEarthquake earthquake{event.yearText, event.monthText, event.dayText, event.localityFileName,
                                       event.localityFileNameLength};
    ReplicateListing listing = replicateListing(ctx, earthquake, quantity, work.pass.methodTag);
    listing.listingUnit = listingUnit;
    std::string fileName(300, ' ');
    // The export reads the listing back: a restart checks that it still holds these lines.
    if (const long long lines = writeReplicateListing(listing, summary, fileName, ctx.units); lines >= 0) {
      ctx.sampleListings.push_back({replicateListingName(listing), lines});
    }
  }
  return {summary.mean, summary.spread, summary.count};
}

namespace {

// BSERROR over the series of one magnitude estimate: its spread, 999 without a value inside
// (0, 9.99).
double magnitudeSpread(const ProcessWork& work, const SampleReplicates::Series& series) {
  const int n = sampleCount(work);
  const int slot = work.pass.outputMethod;
  std::array<double, 8> means{};
  std::array<double, 8> spreads{};
  means.fill(kMissing);
  spreads.fill(kMissing);
  int count = 0;
  BSERROR(n, replicatesOf(series, n), kLowestMagnitude, kHighestMagnitude, kMissing, count, slot, means,
          spreads);
  return spreads[static_cast<std::size_t>(slot)];
}

}  // namespace

void summariseBootstrapSamples(RunContext& ctx, ProcessWork& work) {
  if (!(work.pass.samplesRunning && ctx.params.bootstrapActive)) return;
  // A pass whose sample file held no sample has nothing to summarise: every mean and spread stays
  // missing and every count 0.
  if (sampleCount(work) == 0) return;
  work.bootstrap.sampleCount = sampleCount(work);
  summariseBootstrapEpicentres(ctx, work);
  summariseFurtherBootstrapValues(ctx, work);
}

void summariseFurtherBootstrapValues(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const SampleReplicates& rep = work.replicates;
  BootstrapSummary& b = work.bootstrap;
  MethodResults& r = work.results;
  const auto m = static_cast<std::size_t>(work.pass.outputMethod);

  // Depth: a location that kept the reference depth did not fit it, so its replicates are not
  // summarised, and its count is 0 for this pass.
  if (work.dataSet.location.depth == run.attenuationDepthCopy) {
    b.depth = BootstrapQuantity{kMissing, kMissing, 0};
  } else {
    b.depth = summariseReplicates(ctx, work, rep.depth, kPresentLimit, kDepthListing, kDepthListingUnit);
  }
  r.depBst[m] = b.depth.spread;

  b.magnitude =
      summariseReplicates(ctx, work, rep.magnitude, kPresentLimit, kMagnitudeListing, kMagnitudeListingUnit);
  r.meBst[m] = b.magnitude.spread;

  r.mmBst[m] = magnitudeSpread(work, rep.momentMagnitude);
  r.mtBst[m] = magnitudeSpread(work, rep.magnitudeFromI0);
  r.mmaBst[m] = magnitudeSpread(work, rep.meanMagnitude);
  r.mtraBst[m] = magnitudeSpread(work, rep.trimmedMagnitude);
  r.mtaBst[m] = magnitudeSpread(work, rep.ieMagnitude);
  r.mm2Bst[m] = magnitudeSpread(work, rep.attenuationMagnitude);
  r.mtr2Bst[m] = magnitudeSpread(work, rep.attenuationTrimmedMagnitude);
  r.mt2Bst[m] = magnitudeSpread(work, rep.spare);

  b.faultLength = summariseReplicates(ctx, work, rep.faultLength, kPresentLimit, "", 0);
  r.lenBst[m] = b.faultLength.spread;
  b.faultWidth = summariseReplicates(ctx, work, rep.faultWidth, kPresentLimit, "", 0);
  r.widBst[m] = b.faultWidth.spread;
  b.intensity = summariseReplicates(ctx, work, rep.intensity, kPresentLimit, "", 0);
  r.i0Bst[m] = b.intensity.spread;

  // Azimuth: the axial spread of the doubled angles when there is one, else missing.
  b.azimuth =
      summariseReplicates(ctx, work, rep.azimuth, kAzimuthLimit, kAzimuthListing, kAzimuthListingUnit);
  const int n = sampleCount(work);
  ANGULARSTD(replicatesOf(rep.azimuth, n), n, kAxialLimit, kMissing, b.azimuthAxialMean, b.azimuth.count,
             b.azimuthAxialSpread);
  if (isPresent(b.azimuthAxialSpread)) {
    b.azimuth.spread = b.azimuthAxialSpread;
  } else if (isPresent(b.azimuth.spread)) {
    b.azimuth.spread = kMissing;
  }
  r.azBst[m] = b.azimuth.spread;

  b.solutionCount = std::max(b.solutionCount, b.depth.count);
}

}  // namespace quelt
