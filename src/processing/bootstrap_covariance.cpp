// Error ellipsoid and ellipse of the bootstrap solutions of a method pass (MVARCOV, final pass),
// scaled to the confidence of the run, and the growth of the run's map extent.

#include <algorithm>
#include <cmath>
#include <span>

#include "control/run_context.h"
#include "methods/mvarcov.h"
#include "processing/result_stages.h"

namespace quelt {

namespace {

// An axis that cannot be computed (negative or above 998) is missing with its angles; the others
// are scaled.
void scaleBootstrapAxis(double scale, double& axis, double& azimuth, double* plunge) {
  if (axis < 0.0 || axis > 998.0) {
    axis = 999.0;
    azimuth = 999.0;
    if (plunge != nullptr) *plunge = 999.0;
  }
  if (axis >= 0.0 && axis < 998.0) axis *= scale;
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
  // A covariance needs at least two sample solutions.
  const BootstrapSummary& b = work.bootstrap;
  const int n = std::clamp(b.solutionCount, 0, kMaxBootstrapSamples);
  if (n < 2) return;

  const SampleReplicates& rep = work.replicates;
  const auto un = static_cast<std::size_t>(n);
  ReplicateCloud cloud;
  cloud.n = n;
  cloud.latitudes = std::span(rep.latitude).subspan(1, un);
  cloud.longitudes = std::span(rep.longitude).subspan(1, un);
  cloud.depths = std::span(rep.depth).subspan(1, un);
  cloud.centreLatitude = b.latitude.mean;
  cloud.centreLongitude = b.longitude.mean;
  cloud.centreDepth = b.depth.mean;
  cloud.referenceLatitude = set.location.latitude;
  const int unit = run.unitWords.outfull;
  const ProcessSetup& setup = work.setup;
  MethodResults& r = work.results;
  const auto slot = static_cast<std::size_t>(m);

  const bool depthFitted = m == 2 || m == 4 || m == 5 || m == 6 || (m == 0 && run.mussonDepth);
  if (depthFitted) {
    cloud.dimensions = 3;
    MVARCOV(cloud, e.hypo, run.outputLevel, false, run.bootstrapEnabled, ctx.units, unit);
    for (std::size_t i = 0; i < 3; ++i) {
      scaleBootstrapAxis(setup.ellipseScale3D, e.hypo.axis[i], e.hypo.azimuth[i], &e.hypo.plunge[i]);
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
  cloud.dimensions = 2;
  ErrorEllipsoid ellipse;
  MVARCOV(cloud, ellipse, run.outputLevel, false, run.bootstrapEnabled, ctx.units, unit);
  e.epiAxisMajor = ellipse.axis[0];
  e.epiAzimuthMajor = ellipse.azimuth[0];
  e.epiAxisMinor = ellipse.axis[2];
  e.epiAzimuthMinor = ellipse.azimuth[2];
  e.epiEccentricity = ellipse.eccentricity;
  scaleBootstrapAxis(setup.ellipseScale2D, e.epiAxisMajor, e.epiAzimuthMajor, nullptr);
  scaleBootstrapAxis(setup.ellipseScale2D, e.epiAxisMinor, e.epiAzimuthMinor, nullptr);
  r.e2Baxmx[slot] = e.epiAxisMajor;
  r.e2Bazmx[slot] = e.epiAzimuthMajor;
  r.e2Baxmi[slot] = e.epiAxisMinor;
  r.e2Bazmi[slot] = e.epiAzimuthMinor;
  r.e2Becc[slot] = e.epiEccentricity;
}

void widenMapExtent(RunParameters& run, double latitude, double longitude) {
  std::array<double, 4>& x = run.geoExtent;
  if (std::fabs(latitude) < 998.0) {
    x[kMaxLatitude] = std::max(x[kMaxLatitude], latitude);
    x[kMinLatitude] = std::min(x[kMinLatitude], latitude);
  }
  if (std::fabs(longitude) < 998.0) {
    x[kMaxLongitude] = std::max(x[kMaxLongitude], longitude);
    x[kMinLongitude] = std::min(x[kMinLongitude], longitude);
  }
}

}  // namespace quelt
