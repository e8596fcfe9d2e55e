// The epicentre spread of the bootstrap samples of a method pass (latitude and longitude through
// BSDISTR, with the optional per-sample listings), converted to km and stored for the method.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

#include "control/run_context.h"
#include "methods/bsdistr.h"
#include "processing/bootstrap_summary.h"
#include "processing/event_state.h"

namespace quelt {

namespace {

constexpr double kKmPerDegree = 111.195;
constexpr int kLatitudeListingUnit = 230;
constexpr int kLongitudeListingUnit = 240;

std::string namePiece(std::string_view text) {
  std::string piece(text);
  piece.resize(12, ' ');
  return piece;
}

BootstrapQuantity summarise(RunContext& ctx, ProcessWork& work, const SampleReplicates::Series& values,
                            std::string_view quantity, int listingUnit) {
  const RunParameters& run = ctx.params;
  const EventWork& event = work.event;
  const std::string prefix = namePiece("H_");
  const std::string piece = namePiece(quantity);
  const std::string kind = namePiece("bst_");
  ReplicateListing listing;
  listing.advancedMode = run.advancedMode;
  listing.secondaryBootstrap = run.secondaryBootstrap;
  listing.outputPath = run.outputPath.view();
  listing.histogramFolder = ctx.folders.histogramFolder.text.view();
  listing.makeFolders = true;
  listing.localityFileName = event.localityFileName;
  listing.localityLength = event.localityFileNameLength;
  listing.namePrefix = prefix;
  listing.quantityPiece = piece;
  listing.kindPiece = kind;
  listing.methodTag = work.pass.methodTag;
  listing.year = event.yearText;
  listing.month = event.monthText;
  listing.day = event.dayText;
  listing.listingUnit = run.secondaryBootstrap ? listingUnit : 0;
  const int n = std::clamp(work.pass.sampleNumber, 0, kMaxBootstrapSamples);
  ReplicateSummary summary;
  std::string fileName(300, ' ');
  BSDISTR(listing, n, std::span(values).subspan(1, static_cast<std::size_t>(n)), 998.0, 999.0, summary,
          fileName, ctx.units);
  return {summary.mean, summary.spread, summary.count};
}

}  // namespace

void summariseBootstrapEpicentres(RunContext& ctx, ProcessWork& work) {
  BootstrapSummary& b = work.bootstrap;
  MethodResults& r = work.results;
  const auto m = static_cast<std::size_t>(work.pass.methodIndex);

  b.latitude = summarise(ctx, work, work.replicates.latitude, "epi_lat_", kLatitudeListingUnit);
  if (std::fabs(b.latitude.spread) < 998.0) {
    b.latitude.spread *= kKmPerDegree;
    r.latBst[m] = b.latitude.spread;
  }
  b.longitude = summarise(ctx, work, work.replicates.longitude, "epi_lon_", kLongitudeListingUnit);
  if (std::fabs(b.longitude.spread) < 998.0) {
    b.longitude.spread *= kKmPerDegree * std::cos(b.latitude.mean * std::numbers::pi / 180.0);
    r.lonBst[m] = b.longitude.spread;
  }
  b.solutionCount = std::max({b.solutionCount, b.latitude.count, b.longitude.count});
  work.chain.bootstrapSummaryMade = true;
}

}  // namespace quelt
