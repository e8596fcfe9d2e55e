// Error ellipsoid and ellipse of the bootstrap solutions of a method pass (MVARCOV, final pass),
// scaled to the confidence of the run (near a pole in a turned frame), and the growth of the run's
// map extent.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "methods/distgeo.h"
#include "methods/mvarcov.h"
#include "methods/turned_frame.h"
#include "platform/missing_value.h"
#include "platform/unit_io.h"
#include "processing/location_stage.h"
#include "processing/result_stages.h"
#include "run/run_context.h"

namespace quelt {

namespace {

const Format kTextFormat("(A)");
constexpr const char* kCovarianceNearPole =
    " Btstrp ellipse near a pole: in a frame turned off the pole, north and east at the epicentre";

// The samples of the pass that have a solution, compacted in sample order: a failed sample (its
// cells stay 999) has no place in the covariance, whatever its sample number. With `withDepth`
// only the samples that also have a depth.
class SolvedSamples {
 public:
  void add(double latitude, double longitude, double depth) {
    latitude_.push_back(latitude);
    longitude_.push_back(longitude);
    depth_.push_back(depth);
  }
  int count() const { return static_cast<int>(latitude_.size()); }
  std::span<const double> latitudes() const { return latitude_; }
  std::span<const double> longitudes() const { return longitude_; }
  // The samples' places in `frame`.
  void turn(const TurnedFrame& frame) {
    for (std::size_t i = 0; i < latitude_.size(); ++i) {
      frame.turn(latitude_[i], longitude_[i], latitude_[i], longitude_[i]);
    }
  }
  void fill(ReplicateCloud& cloud, int dimensions) const {
    cloud.dimensions = dimensions;
    cloud.n = count();
    cloud.latitudes = latitude_;
    cloud.longitudes = longitude_;
    cloud.depths = depth_;
  }

 private:
  std::vector<double> latitude_, longitude_, depth_;
};

bool present(double x) { return isPresent(std::fabs(x)); }

// Deviations are taken about the mean of the same samples: a covariance of d coordinates needs
// more than d solved samples, or it is singular and gives an axis of 0 km.
bool enoughSamples(const SolvedSamples& solved, int dimensions) { return solved.count() > dimensions; }

// Why the bootstrap ellipse or ellipsoid of a pass that ran samples was not computed.
void writeTooFewSamples(RunContext& ctx, int unit, int solved, int dimensions) {
  const Format line("(A,'not computed, ',I0,' solved samples for ',I0,' coordinates')");
  ctx.units.write(unit, line,
                  dimensions == 3 ? " Btstrp ellipsoid (3D) : " : " Btstrp ellipse (2D)   : ", solved,
                  dimensions);
}

SolvedSamples solvedSamples(const SampleReplicates& rep, int samples, bool withDepth) {
  SolvedSamples solved;
  const auto n = static_cast<std::size_t>(std::clamp(samples, 0, kMaxBootstrapSamples));
  for (std::size_t k = 1; k <= n; ++k) {
    if (!present(rep.latitude[k]) || !present(rep.longitude[k])) continue;
    if (withDepth && !present(rep.depth[k])) continue;
    solved.add(rep.latitude[k], rep.longitude[k], rep.depth[k]);
  }
  return solved;
}

// Within a degree of a pole the covariance of the samples' latitudes and longitudes is no measure
// of their spread (the meridians meet): where a solved sample lies within a degree of a pole, as the
// location turns its own frame there, it is taken in the frame turned off the pole about the
// epicentre of the pass, where north and east are those of the epicentre (about the samples' mean
// place when the pass has no epicentre). Empty elsewhere.
std::optional<TurnedFrame> frameNearPole(const SolvedSamples& solved, const LocationCells& location) {
  if (!anyNearPole(solved.latitudes())) return std::nullopt;
  double latitude = location.latitude;
  double longitude = location.longitude;
  if ((!isPresent(std::fabs(latitude)) || !isPresent(std::fabs(longitude))) &&
      !meanPlace(solved.latitudes(), solved.longitudes(), latitude, longitude))
    return std::nullopt;
  return TurnedFrame(latitude, longitude);
}

// The cloud of `solved` about the samples' mean in `b`, with the kilometres of the epicentre's
// latitude; near a pole in `frame` (the samples, their mean and the epicentre turned into it).
void fillCloud(ReplicateCloud& cloud, SolvedSamples& solved, int dimensions, const BootstrapSummary& b,
               const LocationCells& location, const std::optional<TurnedFrame>& frame) {
  cloud.centreLatitude = b.latitude.mean;
  cloud.centreLongitude = b.longitude.mean;
  cloud.centreDepth = b.depth.mean;
  cloud.referenceLatitude = location.latitude;
  if (frame) {
    solved.turn(*frame);
    if (isPresent(std::fabs(b.latitude.mean)) && isPresent(std::fabs(b.longitude.mean))) {
      frame->turn(b.latitude.mean, b.longitude.mean, cloud.centreLatitude, cloud.centreLongitude);
    }
    if (isPresent(std::fabs(location.latitude)) && isPresent(std::fabs(location.longitude))) {
      double longitude = 0.0;
      frame->turn(location.latitude, location.longitude, cloud.referenceLatitude, longitude);
    }
  }
  solved.fill(cloud, dimensions);
}

}  // namespace

void bootstrapCovariance(RunContext& ctx, ProcessWork& work) {
  const RunParameters& run = ctx.params;
  const PassState& pass = work.pass;
  const DataSetState& set = work.dataSet;
  BootstrapEllipses& e = work.chain.bootstrapEllipses;
  e = BootstrapEllipses{};
  const int m = pass.methodIndex;
  if (!pass.finalPass || pass.samplesRunning || set.epicentreMissing) return;
  if (!(set.attenuationPermitted || (m == 0 && run.bootstrapEnabled))) return;

  const BootstrapSummary& b = work.bootstrap;
  const int unit = run.unitWords.outfull;
  const ProcessSetup& setup = work.setup;
  MethodResults& r = work.results;
  const auto slot = static_cast<std::size_t>(m);
  SolvedSamples solved = solvedSamples(work.replicates, b.sampleCount, false);
  const std::optional<TurnedFrame> frame = frameNearPole(solved, set.location);
  if (frame && run.outputLevel >= 2) ctx.units.write(unit, kTextFormat, kCovarianceNearPole);

  const bool depthFitted = m == 2 || m == 4 || m == 5 || m == 6 || (m == 0 && run.mussonDepth);
  const bool samplesRan = run.bootstrapEnabled && b.sampleCount > 0;
  if (depthFitted) {
    SolvedSamples withDepth = solvedSamples(work.replicates, b.sampleCount, true);
    if (samplesRan && !enoughSamples(withDepth, 3)) writeTooFewSamples(ctx, unit, withDepth.count(), 3);
    if (enoughSamples(withDepth, 3) && isPresent(std::fabs(b.depth.mean))) {
      ReplicateCloud cloud;
      fillCloud(cloud, withDepth, 3, b, set.location, frame);
      MVARCOV(cloud, e.hypo, run.outputLevel, false, run.bootstrapEnabled, ctx.units, unit);
      for (std::size_t i = 0; i < 3; ++i) {
        scaleAxis(setup.ellipseScale3D, e.hypo.axis[i], e.hypo.azimuth[i], &e.hypo.plunge[i]);
      }
      r.elBaxmx[slot] = e.hypo.axis[0];
      r.elBaxmd[slot] = e.hypo.axis[1];
      r.elBaxmi[slot] = e.hypo.axis[2];
      r.elBazmx[slot] = e.hypo.azimuth[0];
      r.elBazmd[slot] = e.hypo.azimuth[1];
      r.elBazmi[slot] = e.hypo.azimuth[2];
      r.elBplmx[slot] = e.hypo.plunge[0];
      r.elBplmd[slot] = e.hypo.plunge[1];
      r.elBplmi[slot] = e.hypo.plunge[2];
      r.elBecc[slot] = e.hypo.eccentricity;
    }
  }
  if (!enoughSamples(solved, 2)) {
    if (samplesRan) writeTooFewSamples(ctx, unit, solved.count(), 2);
    return;
  }
  ReplicateCloud cloud;
  fillCloud(cloud, solved, 2, b, set.location, frame);
  ErrorEllipsoid ellipse;
  MVARCOV(cloud, ellipse, run.outputLevel, false, run.bootstrapEnabled, ctx.units, unit);
  e.epiAxisMajor = ellipse.axis[0];
  e.epiAzimuthMajor = ellipse.azimuth[0];
  e.epiAxisMinor = ellipse.axis[2];
  e.epiAzimuthMinor = ellipse.azimuth[2];
  e.epiEccentricity = ellipse.eccentricity;
  scaleAxis(setup.ellipseScale2D, e.epiAxisMajor, e.epiAzimuthMajor, nullptr);
  scaleAxis(setup.ellipseScale2D, e.epiAxisMinor, e.epiAzimuthMinor, nullptr);
  r.e2Baxmx[slot] = e.epiAxisMajor;
  r.e2Bazmx[slot] = e.epiAzimuthMajor;
  r.e2Baxmi[slot] = e.epiAxisMinor;
  r.e2Bazmi[slot] = e.epiAzimuthMinor;
  r.e2Becc[slot] = e.epiEccentricity;
}

void widenMapExtent(RunParameters& run, double latitude, double longitude) {
  run.geoExtent.add(longitude, latitude);
}

}  // namespace quelt
